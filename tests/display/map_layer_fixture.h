// A recording surface for the map layer tests: one graphics object on a context without pixels,
// a display state of the design grid's size (so design units and device pixels agree), and
// helpers that fill the navigation tables and find what was drawn.
#pragma once

#include "navdb/geodesy.h"
#include "navdb/nav_tables.h"
#include "tests/support/display_bench.h"

namespace vyr::test {

class MapLayerTest : public DisplayBench {
 protected:
  void SetUp() override {
    DisplayBench::SetUp();
    surface(244, 302);
  }

  // Where the layer tests put the aircraft.
  static constexpr double kLat = 47.0, kLon = -122.0;
  // The aircraft there, heading north (true and magnetic).
  static void aircraft_north_up() {
    aircraft_lat = kLat;
    aircraft_lon = kLon;
    heading_true = 0.0;
    heading_magnetic = 0.0;
  }

  // A new recording surface of w by h pixels; the state carries the same size.
  void surface(int32_t w, int32_t h) { layer_graphics(w, h); }
  gp::Graphics* g() { return layer_graphics(); }

  // Drawing records (no transform or state calls).
  std::vector<const gp::DrawRecord*> drawn() const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord& r : rec.records) {
      switch (r.kind) {
        case gp::RecordKind::DrawLine:
        case gp::RecordKind::DrawLines:
        case gp::RecordKind::DrawPolygon:
        case gp::RecordKind::DrawEllipse:
        case gp::RecordKind::DrawArc:
        case gp::RecordKind::FillPolygon:
        case gp::RecordKind::FillEllipse:
        case gp::RecordKind::DrawString:
          out.push_back(&r);
          break;
        default:
          break;
      }
    }
    return out;
  }
  int texts() const { return rec.count(gp::RecordKind::DrawString); }

  static NavRecord record(const char* ident, double lat, double lon, const char* kind = "") {
    NavRecord r;
    set_text(r.ident, ident);
    set_text(r.kind, kind);
    r.latitude = lat;
    r.longitude = lon;
    return r;
  }
  // The point at a true course and distance from (lat, lon).
  static void offset(double lat, double lon, double course, double nm, double* out_lat, double* out_lon) {
    destination_point(lat, lon, course, nm, *out_lat, *out_lon);
  }

  gp::Recorder& rec = rec_;
  DisplayState& state = state_;
};

}  // namespace vyr::test
