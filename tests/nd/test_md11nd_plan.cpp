// The MD-11 ND plan format: the clip, the range rings and the aircraft symbol placed relative to
// the plan's centre waypoint.
#include "cdu/cdu_state.h"
#include "tests/nd/md11nd_fixture.h"

namespace vyr::test {
namespace {

// The aircraft outline's nose: the first point of the white polyline of 18 points.
const gp::DrawRecord* aircraft_outline(const std::vector<const gp::DrawRecord*>& lines) {
  for (const gp::DrawRecord* r : lines) {
    if (r->world.size() == 18) return r;
  }
  return nullptr;
}

TEST_F(Md11nd, PlanAircraftFortyMilesSouthOfTheActiveWaypoint) {
  md11nd_mode = 2;
  md11nd_range = 80.0;
  set_leg(0, "ORIG", -1.0, 0.0);
  set_leg(1, "WPT1", 0.0, 0.0);
  active_route_last = 1;
  active_wpt_index = 1;
  aircraft_lat = -40.0 / 60.0;
  heading_true = 90.0;
  heading_magnetic = 74.0;  // a variation of 16 degrees east
  draw();
  const gp::DrawRecord* ac = aircraft_outline(strokes(gp::RecordKind::DrawLines, kWhite));
  ASSERT_NE(ac, nullptr);
  // 47 units below the plan centre, on the half-range ring, the nose pointing east: the north-up
  // plan turns the symbol by the true heading.
  EXPECT_NEAR(ac->device[0].X, 120 + 15, 1.01);
  EXPECT_NEAR(ac->device[0].Y, 129 + 47, 1.01);
  EXPECT_EQ(md11nd_center_y, 129);
  EXPECT_EQ(md11nd_radius_px, 94);
}

TEST_F(Md11nd, PlanCentredOnALaterLeg) {
  md11nd_mode = 2;
  md11nd_range = 80.0;
  for (int i = 0; i <= 5; ++i) set_leg(i, "L", i * 10.0 / 60.0, 0.0);
  active_route_last = 5;
  active_wpt_index = 1;
  plan_center_leg = 4;  // 40 nm north of the aircraft
  draw();
  const gp::DrawRecord* ac = aircraft_outline(strokes(gp::RecordKind::DrawLines, kWhite));
  ASSERT_NE(ac, nullptr);
  EXPECT_NEAR(ac->device[0].X, 120, 0.01);
  EXPECT_NEAR(ac->device[0].Y, 129 + 47 - 15, 1.01);
  plan_center_leg = 0;
}

TEST_F(Md11nd, PlanWithoutRouteRingsAndSymbolAtTheCentre) {
  md11nd_mode = 2;
  draw();
  const gp::DrawRecord* ac = aircraft_outline(strokes(gp::RecordKind::DrawLines, kWhite));
  ASSERT_NE(ac, nullptr);
  EXPECT_NEAR(ac->device[0].X, 120, 0.01);
  EXPECT_NEAR(ac->device[0].Y, 114, 0.01);
  // Four ring arcs round (120, 129): 94 and 47 in radius, gaps at the sides.
  std::vector<std::vector<double>> arcs;
  for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawArc, kWhite)) {
    if (r->args.size() == 6) arcs.push_back(r->args);
    EXPECT_NEAR(r->transform[4], 120, 1e-4);
    EXPECT_NEAR(r->transform[5], 129, 1e-4);
  }
  const std::vector<std::vector<double>> expected = {{-94, -94, 188, 188, 5, 170},
                                                     {-94, -94, 188, 188, 185, 170},
                                                     {-47, -47, 94, 94, 5, 168},
                                                     {-47, -47, 94, 94, 187, 170}};
  EXPECT_EQ(arcs, expected);
}

TEST_F(Md11nd, PlanClipHangsFromTheCompassCentre) {
  md11nd_mode = 2;
  draw();
  const gp::DrawRecord* clip = nullptr;
  for (const gp::DrawRecord& r : rec_.records) {
    if (r.kind == gp::RecordKind::SetClipPath) clip = &r;
  }
  ASSERT_NE(clip, nullptr);
  // Top of the arc of radius 150 round (120, 178), the sides at x 0 and 240, the bottom at 258.
  EXPECT_NEAR(clip->clip_device_bounds.Y, 28, 0.6);
  EXPECT_NEAR(clip->clip_device_bounds.X, 0, 0.6);
  EXPECT_NEAR(clip->clip_device_bounds.X + clip->clip_device_bounds.Width, 240, 0.6);
  EXPECT_NEAR(clip->clip_device_bounds.Y + clip->clip_device_bounds.Height, 258, 0.6);
}

}  // namespace
}  // namespace vyr::test
