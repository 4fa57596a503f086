// The P1000 keys: bezel, bezel strip and control panel, through their click areas.
#include <gtest/gtest.h>

#include <cmath>

#include "display/display_state.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "mfd/mfd_state.h"
#include "navdb/geodesy.h"
#include "pfd/p1000mfd.h"
#include "pfd/pfd_state.h"
#include "tests/frame/gauge_instance.h"

namespace vyr::test {
namespace {

TEST(P1000Keys, ControlPanelRangeKeysFollowTheLadderBothWays) {
  GaugeInstance panel("P1000_MFD_CNTR");
  ASSERT_TRUE(panel.valid());
  // The ladder has 160 at both ends, so the ninth press down, from 0.5, must wrap. Read backwards
  // the same table serves the up key, whose first press wraps from 160 to 0.5.
  const double down[] = {160, 80, 40, 25, 12.5, 5, 2.5, 1, 0.5, 160};
  p1000mfd_range = 160;
  for (int i = 1; i < 10; ++i) {
    ASSERT_TRUE(panel.click(75, 170));  // lower half of the range key
    EXPECT_EQ(p1000mfd_range, down[i]) << i;
  }
  for (int i = 8; i >= 0; --i) {
    ASSERT_TRUE(panel.click(75, 140));  // upper half
    EXPECT_EQ(p1000mfd_range, down[i]) << i;
  }
  EXPECT_EQ(p1000mfd_range, 160);
  panel.click(75, 140);
  EXPECT_EQ(p1000mfd_range, 0.5);
  // A range that is not on the ladder is not moved to a neighbour: up restarts at 0.5 and down at
  // 160, the same results as wrapping at the ends.
  p1000mfd_range = 7.0;  // off the ladder
  panel.click(75, 140);
  EXPECT_EQ(p1000mfd_range, 0.5);
  p1000mfd_range = 7.0;
  panel.click(75, 170);
  EXPECT_EQ(p1000mfd_range, 160);
}

// While the TCAS window is on and enabled, the range handlers step its range and leave the map's
// 12.5 alone. Both conditions are needed: clearing the setting alone sends the next step to the
// map, 12.5 to 25.
TEST(P1000Keys, TcasWindowRangeWrapsBetween5And40) {
  nd_tcas_on = 1;
  draw_tcas_window_on_p1000mfd = 1;
  p1000mfd_tcas_range = 40;
  p1000mfd_range = 12.5;
  p1000mfd_range_up();
  EXPECT_EQ(p1000mfd_tcas_range, 5);
  p1000mfd_range_down();
  EXPECT_EQ(p1000mfd_tcas_range, 40);
  EXPECT_EQ(p1000mfd_range, 12.5);
  // With the window disabled by the setting the map range steps.
  draw_tcas_window_on_p1000mfd = 0;
  p1000mfd_range_up();
  EXPECT_EQ(p1000mfd_range, 25);
  EXPECT_EQ(p1000mfd_tcas_range, 40);
}

TEST(P1000Keys, PanelTogglesPlanViewTcasAndOverlays) {
  GaugeInstance panel("P1000_MFD_CNTR");
  display_refresh_tick = 5;
  ASSERT_TRUE(panel.click(70, 30));
  EXPECT_EQ(p1000mfd_plan_view, 1u);
  EXPECT_EQ(display_refresh_tick, 999);
  // These are the centre and radius of the plan view, set by hand because no frame is drawn here.
  // The key itself must put back the normal geometry when it leaves the plan view.
  p1000mfd_center_y = 116;
  p1000mfd_radius_px = 75;
  panel.click(70, 30);
  EXPECT_EQ(p1000mfd_plan_view, 0u);
  EXPECT_EQ(p1000mfd_center_x, 134);
  EXPECT_EQ(p1000mfd_center_y, 148);
  EXPECT_EQ(p1000mfd_radius_px, 53);

  display_refresh_tick = 5;
  panel.click(140, 30);  // TCAS on: no repaint request
  EXPECT_EQ(nd_tcas_on, 1u);
  EXPECT_EQ(display_refresh_tick, 5);
  // Switching TCAS off does request a repaint, unlike switching it on, so the tick goes from 5 to
  // 999.
  panel.click(140, 30);
  EXPECT_EQ(nd_tcas_on, 0u);
  EXPECT_EQ(display_refresh_tick, 999);

  panel.click(160, 170);
  EXPECT_EQ(p1000mfd_airports_on, 1u);
  panel.click(220, 120);
  EXPECT_EQ(p1000mfd_navaids_on, 1u);
}

TEST(P1000Keys, BezelSoftKeysAreOverlayKeysWhileThePanelIsNotInUse) {
  GaugeInstance bezel("P1000_MFD");
  GaugeInstance strip("P1000_MFD_NB_CNTR");
  ASSERT_TRUE(bezel.valid());
  ASSERT_TRUE(strip.valid());
  display_refresh_tick = 5;
  ASSERT_TRUE(bezel.click(75, 390));  // soft key 1
  EXPECT_EQ(p1000mfd_airports_on, 1u);
  EXPECT_EQ(display_refresh_tick, 999);
  bezel.click(110, 390);
  EXPECT_EQ(p1000mfd_navaids_on, 1u);
  // Soft key 3 of the bezel switches only the P1000 flag; the strip's every display's flag.
  bezel.click(150, 390);
  EXPECT_EQ(p1000mfd_intersections_on, 1u);
  EXPECT_EQ(pl4mfd_intersections_on, 0u);
  // The P1000 flag is on and the other display's is off at this point. One press flips both, so
  // they end up opposite instead of being brought to a common value.
  ASSERT_TRUE(strip.click(150, 20));
  EXPECT_EQ(p1000mfd_intersections_on, 0u);
  EXPECT_EQ(pl4mfd_intersections_on, 1u);
  bezel.click(185, 390);
  EXPECT_EQ(nd_tcas_on, 1u);
  bezel.click(225, 390);
  EXPECT_EQ(nd_boundaries_on, 1u);
}

TEST(P1000Keys, RangeKnobLeavesTheP1000AloneWhileThePanelIsInUse) {
  GaugeInstance bezel("P1000_MFD");
  p1000mfd_range = 12.5;
  ASSERT_TRUE(bezel.click(300, 400));  // right half: up
  EXPECT_EQ(p1000mfd_range, 25);
  // This flag is normally raised by the control panel's first drawn frame; setting it directly
  // avoids needing the panel gauge here.
  p1000mfd_cntr_active = 1;
  bezel.click(280, 400);
  EXPECT_EQ(p1000mfd_range, 25);
}

// Page 1 is the menu and page 2 the VNAV page, and the same soft keys change meaning with the
// page. The steps build on each other: a value must be selected with its key before the SET knob
// acts on it.
TEST(P1000Keys, VnavPageKeysWithThePanelInUse) {
  GaugeInstance bezel("P1000_MFD");
  p1000mfd_cntr_active = 1;
  bezel.click(75, 390);  // key 1 on the menu: nothing
  EXPECT_EQ(p1000mfd_vnav_page, 1u);
  EXPECT_EQ(p1000mfd_airports_on, 0u);
  bezel.click(110, 390);  // "VNAV"
  EXPECT_EQ(p1000mfd_vnav_page, 2u);
  // "TO"/"FM" alternates.
  bezel.click(110, 390);
  EXPECT_EQ(p1000mfd_vnav_dist_edit, 1);
  bezel.click(110, 390);
  EXPECT_EQ(p1000mfd_vnav_dist_edit, 2);
  bezel.click(110, 390);
  EXPECT_EQ(p1000mfd_vnav_dist_edit, 1);
  // Distance 10 nm with the SET knob, then ST EL 5000 ft.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(bezel.click(40, 400));  // right half: increment
  EXPECT_EQ(p1000mfd_vnav_dist, 10.0);
  // Selecting ST EL drops the distance selection, so the knob now changes the altitude by 100 ft a
  // click; 50 clicks make 5000.
  bezel.click(150, 390);
  EXPECT_EQ(p1000mfd_vnav_alt_edit, 1u);
  EXPECT_EQ(p1000mfd_vnav_dist_edit, 0);
  for (int i = 0; i < 50; ++i) bezel.click(40, 400);
  EXPECT_EQ(p1000mfd_vnav_alt, 5000.0);
  indicated_altitude = 15000.0;
  descent_ias = 220;
  // Altitude and speed were changed after the target was dialled in. One step up and one back
  // recompute the vertical speed from them with the target still at 5000.
  bezel.click(40, 400);
  bezel.click(25, 400);  // back to 5000
  const double tas = ias_to_tas(220.0, 15000.0);
  // The height to lose is divided by the minutes needed to fly the distance. At a true airspeed of
  // 300 kt, for example, 10 nm take 2 minutes, and losing 10000 ft gives -5000 ft/min.
  EXPECT_NEAR(p1000mfd_vnav_vs, (5000.0 - 15000.0) / (10.0 / (tas / 60.0)), 1e-6);
  EXPECT_LT(p1000mfd_vnav_vs, 0.0);
  // "RTN" clears the selections.
  bezel.click(75, 390);
  EXPECT_EQ(p1000mfd_vnav_page, 1u);
  EXPECT_EQ(p1000mfd_vnav_alt_edit, 0u);
}

TEST(P1000Keys, SetKnobStepsThePathAngleWithinItsLimits) {
  p1000mfd_cntr_active = 1;
  p1000mfd_vnav_page = 2;
  p1000mfd_vnav_dist = 10.0;
  p1000mfd_vnav_alt = 3000.0;
  fpa = 0.0;
  // Choosing the angle clears distance and altitude, so the path is defined by one method at a
  // time.
  p1000mfd_softkey4();  // "VANG"
  EXPECT_EQ(p1000mfd_vnav_fpa_edit, 1u);
  EXPECT_EQ(p1000mfd_vnav_dist, 0.0);
  EXPECT_EQ(p1000mfd_vnav_alt, 0.0);
  for (int i = 0; i < 60; ++i) p1000mfd_set_increment();
  // Sixty steps of about 0.1 add up with floating-point rounding, so only a range is checked here.
  // The further steps, through the strip's handler on the same angle, must stop at exactly 6.0.
  EXPECT_GT(fpa, 5.9);
  EXPECT_LE(fpa, 6.0);
  for (int i = 0; i < 5; ++i) p1000mfd_nb_set_increment();
  EXPECT_EQ(fpa, 6.0);
  const double tas = ias_to_tas(static_cast<double>(descent_ias), 15000.0);
  // The angle in degrees times 100 ft per nm times the miles flown per minute: 6 degrees at 300 kt
  // would give 3000 ft/min. This result is positive, whereas the one from a lower target altitude
  // is negative.
  EXPECT_NEAR(p1000mfd_vnav_vs, 6.0 * 100.0 * tas / 60.0, 1e-9);
  // Ten steps more than the climb from 0 to 6 needs, so the lower limit is reached despite
  // rounding.
  for (int i = 0; i < 70; ++i) p1000mfd_set_decrement();
  EXPECT_EQ(fpa, 0.0);
}

TEST(P1000Keys, DecrementsStopAtZeroAndBelow100) {
  p1000mfd_vnav_page = 2;
  p1000mfd_vnav_dist_edit = 1;
  p1000mfd_set_decrement();
  EXPECT_EQ(p1000mfd_vnav_dist, 0.0);
  p1000mfd_vnav_dist_edit = 0;
  p1000mfd_vnav_alt_edit = 1;
  // An altitude under one full step of 100 ft is left as it is, not pulled down to zero.
  p1000mfd_vnav_alt = 50.0;
  p1000mfd_set_decrement();
  EXPECT_EQ(p1000mfd_vnav_alt, 50.0);
}

TEST(P1000Keys, EveryHandlerReturnsZero) {
  using H = int32_t (*)(int32_t, int32_t, uint32_t);
  // A function pointer carries no default arguments, so the handlers called bare elsewhere need
  // all three values here.
  for (H h : {p1000mfd_set_increment, p1000mfd_softkey5, p1000mfd_nb_softkey5, toggle_p1000mfd_navaids,
              p1000mfd_range_up, p1000mfd_range_knob_up}) {
    EXPECT_EQ(h(1, 2, 3), 0);
  }
}

}  // namespace
}  // namespace vyr::test
