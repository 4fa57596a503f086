// The SMITHS_FMS CDU on a test bench: GDI+ started, a screen surface of the gauge's size with a
// recorder, the keys pressed through their mouse-area handlers, and a small navigation world.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cdu/cdu_state.h"
#include "cdu/smiths_draw.h"
#include "cdu/smiths_keys.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "frame/gauge_frame.h"
#include "guidance/fms_state.h"
#include "navdb/nav_tables.h"
#include "navdb/waypoint_lookup.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::test {

inline NavRecord nav_record(const char* ident, double lat, double lon, const char* kind, const char* freq = "") {
  NavRecord r;
  set_text(r.ident, ident);
  r.latitude = lat;
  r.longitude = lon;
  set_text(r.kind, kind);
  set_text(r.frequency, freq);
  return r;
}

// Navaids and intersections near 47N 122W: "ABC" twice (a VOR and an intersection), "DEF" and
// "GHI" once each.
inline void small_nav_world() {
  navaid_count = intersection_count = airport_count = 0;
  navaid_table[++navaid_count] = nav_record("ABC", 47.5, -122.0, "V", "113.10");
  navaid_table[++navaid_count] = nav_record("DEF", 47.2, -121.5, "V", "115.20");
  navaid_table[++navaid_count] = nav_record("QRS", 46.9, -122.9, "N", "350");
  intersection_table[++intersection_count] = nav_record("ABC", 46.5, -121.0, "I");
  intersection_table[++intersection_count] = nav_record("GHI", 47.0, -122.5, "I");
  airport_table[++airport_count] = nav_record("KSEA", 47.45, -122.31, "APT");
  build_navaid_letter_index();
  aircraft_lat = 47.0;
  aircraft_lon = -122.0;
}

// A route of named legs at made-up positions (leg 0 and the last are airports).
inline void fill_legs(RouteLeg* route, int32_t& last, const std::vector<std::string>& idents) {
  for (size_t i = 0; i < idents.size(); ++i) {
    RouteLeg leg;
    leg.ident = idents[i];
    leg.lat = 47.0 + 0.2 * static_cast<double>(i);
    leg.lon = -122.0 + 0.1 * static_cast<double>(i);
    leg.type = i == 0 || i + 1 == idents.size() ? "APT" : "INT";
    // "DISCO" and "THEN" rows are what the route edits make of them: no position (0/0).
    if (leg.ident == "DISCO" || leg.ident == "THEN") {
      make_disco_leg(leg);
      if (idents[i] == "THEN") {
        leg.ident = "THEN";
        leg.type = "OAWY";
      }
    }
    route[i] = leg;
  }
  last = static_cast<int32_t>(idents.size()) - 1;
}

// An active route with its copy in mod_route, state 3, leg 1 active, its end points as the
// route's origin and destination.
inline void active_plan(const std::vector<std::string>& idents) {
  origin_ident = idents.front();
  dest_ident = idents.back();
  fill_legs(active_route, active_route_last, idents);
  fill_legs(mod_route, mod_route_last, idents);
  active_wpt_index = 1;
  mod_wpt_index = 1;
  route_state = 3;
}

inline std::vector<std::string> legs_of(const RouteLeg* route, int32_t last) {
  std::vector<std::string> out;
  for (int32_t i = 0; i <= last; ++i) out.push_back(route[i].ident);
  return out;
}

class SmithsCdu : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(gdiplus::GdiplusStartup(&token_, nullptr, nullptr), gdiplus::Ok);
    surface_.set_recorder(&rec_);
    smiths_page = 25;
  }
  void TearDown() override { gdiplus::GdiplusShutdown(token_); }

  // A key by its name on the bezel ("A", "1L", "EXEC", "SP", "+/-", ...), as its area calls it.
  static void key(const char* name) {
    const SmithsKeyArea* a = find_smiths_key_area(name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->handler(0, 0, kMouseLeftSingle), 0);
  }
  // Types a text on the keyboard: letters, digits, "." and "/", blanks as SP, "-" as +/-.
  static void type(const std::string& text) {
    for (char c : text) {
      if (c == ' ') {
        key("SP");
      } else if (c == '-') {
        key("+/-");
      } else {
        const std::string name(1, c);
        key(name.c_str());
      }
    }
  }
  // One frame of the unit: its draw entry on the screen surface, recorded afresh.
  void draw() {
    rec_.clear();
    draw_smiths_display(&smiths_state, surface_.hdc(), surface_.width(), surface_.height());
  }
  // Texts drawn in the last frame.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const gdiplus::DrawRecord* r : rec_.of_kind(gdiplus::RecordKind::DrawString)) out.push_back(r->text);
    return out;
  }
  bool drew(const std::string& text) const { return rec_.find_text(text) != nullptr; }
  // The text drawn at a grid point (the layout origin), "" when none.
  std::string text_at(float x, float y) const {
    for (const gdiplus::DrawRecord* r : rec_.of_kind(gdiplus::RecordKind::DrawString)) {
      if (!r->world.empty() && std::abs(r->world[0].X - x) < 0.01f && std::abs(r->world[0].Y - y) < 0.01f)
        return r->text;
    }
    return "";
  }
  std::string dump() const { return rec_.dump(); }

  gdiplus::ULONG_PTR token_ = 0;
  gdiplus::Recorder rec_;
  gdiplus::PixelSurface surface_{284, 233};
};

}  // namespace vyr::test
