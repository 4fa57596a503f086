// A route with a DISCO and a THEN row among real legs, and the checks every route layer must
// pass with it: the rows draw nothing and no line runs to them (they lie at 0/0, far off any
// map of the legs around them).
#pragma once
#include <string>

#include "flightplan/route.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::test {

// ORIG 1 nm behind (lat, lon), then A, DISCO, B, THEN, C and DEST ahead, one nm apart to the
// north; A is active.
inline void set_route_with_marker_rows(double lat, double lon) {
  const char* idents[] = {"ORIG", "A", "DISCO", "B", "THEN", "C", "DEST"};
  const double north_nm[] = {-1, 1, 0, 2, 0, 3, 4};
  for (int i = 0; i < 7; ++i) {
    RouteLeg& leg = active_route[i];
    leg = RouteLeg{};
    leg.ident = idents[i];
    const bool marker = leg.ident == "DISCO" || leg.ident == "THEN";
    leg.lat = marker ? 0.0 : lat + north_nm[i] / 60.0;
    leg.lon = marker ? 0.0 : lon;
    leg.type = i == 0 || i == 6 ? "APT" : marker ? "" : "INT";
  }
  active_route_last = 6;
  active_wpt_index = 1;
  route_state = 3;
}

// Lines with an end far outside a w x h surface.
inline int far_lines(const gdiplus::Recorder& rec, int w, int h) {
  int n = 0;
  for (const gdiplus::DrawRecord& r : rec.records) {
    if (r.kind != gdiplus::RecordKind::DrawLine && r.kind != gdiplus::RecordKind::DrawLines) continue;
    for (const gdiplus::PointF& p : r.device) {
      if (p.X < -2.0f * w || p.X > 3.0f * w || p.Y < -2.0f * h || p.Y > 3.0f * h) {
        ++n;
        break;
      }
    }
  }
  return n;
}

inline bool marker_row_text_drawn(const gdiplus::Recorder& rec) {
  for (const gdiplus::DrawRecord& r : rec.records) {
    if (r.kind == gdiplus::RecordKind::DrawString && (r.text == "DISCO" || r.text == "THEN")) return true;
  }
  return false;
}

}  // namespace vyr::test
