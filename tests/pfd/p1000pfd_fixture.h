// The P1000 PFD drawn through the recorder on the display bench, onto a surface that keeps its
// picture between frames as the image surface of a gauge would, of the design grid's size
// (272 x 314) unless a test asks for another.
#pragma once
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/tick_actions.h"
#include "pfd/p1000pfd.h"
#include "pfd/pfd_state.h"
#include "tests/support/display_bench.h"

namespace vyr::test {

class P1000Pfd : public DisplayBench {
 protected:
  void SetUp() override {
    DisplayBench::SetUp();
    display_refresh_tick = 0;
    active_wpt_index = 999;
  }

  // One frame; the surface is kept while its size stays.
  void draw(int32_t w = 272, int32_t h = 314) { draw_kept(draw_p1000pfd_display, w, h); }
  // The tick's previous samples equal to the values: nothing changed since the last frame.
  static void settle() {
    prev_ap_altitude_bug = ap_altitude_bug;
    prev_ap_speed_bug = ap_speed_bug;
    prev_ap_vs_bug = ap_vs_bug;
    prev_vertical_speed = vertical_speed;
    prev_indicated_altitude = indicated_altitude;
    prev_heading_bug = heading_bug;
    prev_altimeter_setting_mb = altimeter_setting_mb;
    prev_nav1_glideslope_deviation = nav1_glideslope_deviation;
    prev_desired_track = desired_track;
    prev_dist_to_active_wpt = dist_to_active_wpt;
  }

  // A black erase rectangle at (x, y, w, h) of the design grid.
  bool erased(double x, double y, double w, double h) const {
    for (const gp::DrawRecord* r : fills(gp::RecordKind::FillRectangle, kP1000pfdBlack)) {
      if (r->args.size() >= 4 && r->args[0] == x && r->args[1] == y && r->args[2] == w && r->args[3] == h) return true;
    }
    return false;
  }
};

}  // namespace vyr::test
