// A PROLINE4 panel on the desk host (the module linked in, the example simulator folder): the MFD
// in its bezel, the bezel-less MFD at twice its size, the EICAS strip at its size and at half of
// it, and the two control panels, all at their real sizes unless said; the popup window 4018
// holds one more bezel-less MFD.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "flightplan/route.h"
#include "flightplan/route_files.h"
#include "tests/support/desk_bench.h"

namespace vyr::test {

inline constexpr const char* kPl4mfdPanel =
    "[Window00]\n"
    "ident=MAIN_PANEL\n"
    "size_mm=1400,800\n"
    "visible=1\n"
    "gauge00=vyr1!PROLINE4_MFD, 0, 0\n"
    "gauge01=vyr1!PROLINE4_MFD_CTRL, 330, 0\n"
    "gauge02=vyr1!PROLINE4_AUX_CTRL, 330, 100\n"
    "gauge03=vyr1!PROLINE_EICAS, 0, 380\n"
    "gauge04=vyr1!PROLINE4_MFD_NB, 660, 0, 494, 570\n"
    "gauge05=vyr1!PROLINE_EICAS, 0, 500, 243, 55\n"
    "[Window01]\n"
    "ident=4018\n"
    "size_mm=247,285\n"
    "visible=0\n"
    "gauge00=vyr1!PROLINE4_MFD_NB, 0, 0, 247, 285, WN\n";

class Pl4mfdDesk : public DeskBench {
 protected:
  void SetUp() override {
    ASSERT_TRUE(load(kPl4mfdPanel)) << why_;
    // South of Seattle on the way to Olympia: 200 degrees true, 15 degrees east variation.
    sim_.fm.latitude = 47.25;
    sim_.fm.longitude = -122.55;
    sim_.fm.heading_true = 215.0;
    sim_.fm.heading_bug = 200.0;
    sim_.fm.magnetic_variation = 15.0;
    sim_.fm.altitude = 9000.0;
    sim_.fm.altitude_lock = 9000.0;
    sim_.fm.wind_direction = 270.0;
    sim_.fm.wind_speed = 25.0;
    runner_.start();
  }

  // The example plan KSEA SEA OLM BTG KPDX, with a discontinuity after OLM; OLM active.
  void load_route_with_disco() {
    route_file_name = "KSEAKPDX.RTE";
    load_route_file(0);
    ASSERT_EQ(active_route_last, 4);
    for (int32_t i = active_route_last; i >= 3; --i) copy_leg_whole(active_route[i + 1], active_route[i]);
    make_disco_leg(active_route[3]);
    active_route_last = 5;
    active_wpt_index = 2;
  }

  // Element n of a gauge's chain of first children (0: the first element).
  ElementHeader* element(const char* name, int n) {
    host::GaugeInstance* g = gauge(name);
    if (g == nullptr) return nullptr;
    ElementHeader* e = g->list[0];
    for (int i = 0; i < n && e != nullptr; ++i) e = e->next_element ? e->next_element[0] : nullptr;
    return e;
  }
  // A PNG of the gauge as the host shows it, in the build folder's card directory.
  std::string card(const char* name, const std::string& file, int instance = 1) {
    return snapshot(name, "pl4mfd_cards", file, instance);
  }
};

}  // namespace vyr::test
