// The MCU under test: a small navigation data set around Seattle and Portland, a flight plans
// folder, the desk simulation (window toggles, key events, keyboard device), an MCU gauge
// instance whose keys are clicked, and a recorded 420 x 159 screen that draw() paints.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "flightplan/route.h"
#include "frame/gauge_frame.h"
#include "gnsxls_mcu/gnsxls_mcu_draw.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/mcu_keys.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "navdb/nav_tables.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win32/files.h"
#include "tests/frame/gauge_instance.h"
#include "tests/support/route_legs.h"
#include "tests/support/temp_sim.h"

namespace vyr::test {

inline const char* kMcuNavs =
    "SEA SEATTLE 47.435398 -122.309998 VOR 116.80\n"
    "OLM OLYMPIA 46.971600 -122.902000 VOR 113.40\n"
    "BTG BATTLE_GROUND 45.747799 -122.592003 VOR 116.60\n"
    "TWN TWINNDB 46.500000 -122.500000 NDB 330\n"
    "TWN TWINVOR 46.510000 -122.500000 VOR 112.10\n";
inline const char* kMcuInts =
    "LACEE K1 46.500000 -122.800000\n"
    "TWN K1 46.600000 -122.700000\n";
inline const char* kMcuApts =
    "KSEA SEATTLE-TACOMA_INTL 430 47.450182 -122.312332 16C_9426_47.463799_-122.310997_162_110.90_ILS_162 "
    "16L_11901_47.463799_-122.307997_162_111.70_ILS_162\n"
    "KPDX PORTLAND_INTL 29 45.588684 -122.598171 10L_9825_45.596537_-122.600062_102_110.50_ILS_102\n";

inline std::string rte_file(const std::string& origin, const std::string& dest) {
  return "CruiseAlt=24000\r\n[FlightPlan]\r\n" + origin +
         "             47.45018  -122.31233  APT ---    \r\n"
         "SEA              47.43540  -122.31000  VOR 116.80 J1      \r\n"
         "OLM              46.97160  -122.90200  INT ---    J1      \r\n" +
         dest + "             45.58868  -122.59817  APT ---    \r\n";
}

// KSEA SEA OLM BTG KPDX as the active route, leg 1 active.
inline void set_sea_pdx_route() {
  const RouteLeg legs[] = {make_leg("KSEA", 47.450182, -122.312332, "APT"),
                           make_leg("SEA", 47.435398, -122.309998, "VOR", "116.80"),
                           make_leg("OLM", 46.971600, -122.902000, "VOR", "113.40"),
                           make_leg("BTG", 45.747799, -122.592003, "VOR", "116.60"),
                           make_leg("KPDX", 45.588684, -122.598171, "APT")};
  for (int i = 0; i < 5; ++i) active_route[i] = legs[i];
  active_route_last = 4;
  active_wpt_index = 1;
  route_state = 3;
  copy_active_to_mod_route();
}

class McuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.write("\\vyr\\navdata\\navs.txt", kMcuNavs);
    sim.write("\\vyr\\navdata\\ints.txt", kMcuInts);
    sim.write("\\vyr\\navdata\\apts.txt", kMcuApts);
    make_directories(sim.path("\\vyr\\flightplans"));
    load_nav_database();
    desk.install();
    gdiplus::GdiplusStartupInput in;
    ASSERT_EQ(gdiplus::GdiplusStartup(&token, &in, nullptr), gdiplus::Ok);
    surface.set_recorder(&rec);
    display_power = 1;
    aircraft_lat = 47.45;
    aircraft_lon = -122.31;
    magnetic_variation = 0.0;
  }
  void TearDown() override { gdiplus::GdiplusShutdown(token); }

  std::string plan(const std::string& name, const std::string& text) {
    return sim.write("\\vyr\\flightplans\\" + name, text);
  }

  // A click on the key with this label (its rectangle's centre), through the gauge's areas.
  void press(const char* label) {
    for (const McuKeyArea& k : mcu_key_areas) {
      if (std::strcmp(k.label, label) != 0) continue;
      ASSERT_TRUE(mcu.click(k.x + k.width / 2, k.y + k.height / 2)) << label;
      return;
    }
    FAIL() << "no key " << label;
  }
  // Presses a key n times with a frame after each (key flags last one frame).
  void press_times(const char* label, int n) {
    for (int i = 0; i < n; ++i) {
      press(label);
      draw();
    }
  }

  // One frame of the screen, recorded from scratch.
  void draw() {
    rec.clear();
    draw_mcu_display(&mcu_state, surface.hdc(), surface.width(), surface.height());
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const gdiplus::DrawRecord* r : rec.of_kind(gdiplus::RecordKind::DrawString)) out.push_back(r->text);
    return out;
  }
  // The text drawn with its top-left corner at grid point (x, y), or null.
  const gdiplus::DrawRecord* text_at(float x, float y) const {
    for (const gdiplus::DrawRecord* r : rec.of_kind(gdiplus::RecordKind::DrawString)) {
      if (!r->world.empty() && std::abs(r->world[0].X - x) < 0.01f && std::abs(r->world[0].Y - y) < 0.01f) return r;
    }
    return nullptr;
  }
  std::string text_string_at(float x, float y) const {
    const gdiplus::DrawRecord* r = text_at(x, y);
    return r ? r->text : std::string("<none>");
  }
  // The characters of the edited entry line (drawn one by one from x 17).
  std::string edited_entry() const {
    std::string out;
    for (int i = 0; i < 40; ++i) {
      const gdiplus::DrawRecord* r = text_at(17.0f + 9.0f * i, 61.0f);
      if (r == nullptr) break;
      out += r->text;
    }
    return out;
  }

  TempSim sim;
  host::DeskSim desk;
  gdiplus::ULONG_PTR token = 0;
  gdiplus::PixelSurface surface{420, 159};
  gdiplus::Recorder rec;
  GaugeInstance mcu{"MCU", "", false};
};

}  // namespace vyr::test
