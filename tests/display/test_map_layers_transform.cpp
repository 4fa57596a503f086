// Every member of every shared map layer leaves the world transform as it found it: a later
// layer of the same display (the runways, the route) must draw where it would have without it.
// Each member draws here with everything it shows in view, from a transform that is not the
// identity, as a display's frame would have set it.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "display/display_state.h"
#include "display/map_layers.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "mfd/mfd_state.h"
#include "navdb/atc_boundaries.h"
#include "navdb/nav_tables.h"
#include "nd/nd_state.h"
#include "pfd/pfd_state.h"
#include "tests/display/map_layer_fixture.h"

namespace vyr {
namespace {

using test::MapLayerTest;
namespace gp = gdiplus;

// Runs the shared map layers one after another from a moved, scaled and turned transform and
// compares its six elements before and after the call. SetUp fills the global tables and switches
// on the overlays so that the layers have something to draw within a few miles; a layer that
// returned early would leave the transform alone and prove nothing, which is why the tests also
// demand that something was drawn. The first test walks a table of callables, the second goes
// through the marker styles. A new layer needs its data, flag, range and mode in SetUp and an
// entry in that table.
class LayerTransform : public MapLayerTest {
 protected:
  void SetUp() override {
    MapLayerTest::SetUp();
    aircraft_north_up();
    magnetic_variation = 0.0;
    // Something for every layer a few miles ahead.
    airport_table[++airport_count] = record("KAAA", kLat + 3.0 / 60.0, kLon, "APT");
    navaid_table[++navaid_count] = record("VVV", kLat + 4.0 / 60.0, kLon, "V");
    // A second station of another kind, set a little apart, gives the displays that switch NDBs
    // separately something to draw under that switch too.
    navaid_table[++navaid_count] = record("NNN", kLat + 4.5 / 60.0, kLon + 0.02, "N");
    airway_fix_table[++airway_fix_count] = record("IIIII", kLat + 2.0 / 60.0, kLon, "I");
    atc_boundaries_loaded = 1;
    AtcBoundary& b = atc_boundaries[++atc_boundary_count];
    b.name = "ZSE";
    b.type = "ARTCC";
    b.point_count = 0;
    // The count is raised before the write, so the points start at index 1. The two points lie 3
    // nm south and 3 nm north of the aircraft's latitude, 0.04 degrees east, which makes one line
    // passing beside it.
    for (const double d : {-0.05, 0.05}) {
      ++b.point_count;
      b.points[b.point_count].latitude = kLat + d;
      b.points[b.point_count].longitude = kLon + 0.04;
    }
    FixInfoEntry& f = fix_info_table[1];
    f.ident = "FIXA";
    f.lat = kLat + 3.0 / 60.0;
    f.lon = kLon;
    f.kind = "I";
    f.rings[1] = {90.0, 2.0};
    hold_count = 1;
    active_wpt_index = 1;
    HoldEntry& h = hold_list[1];
    // Resetting the entry first leaves every field that is not set below at its default. The hold
    // sits on leg 2, one past the active waypoint set above.
    h = HoldEntry{};
    h.active_leg = 2;
    h.committed = 1;
    h.leg_nm = 2.0;
    h.inbound_course = 360.0;
    h.points[0].lat = kLat + 2.0 / 60.0;
    h.points[0].lon = kLon;
    airport_runway_count = 1;
    RunwayRecord& r = airport_runways[1];
    r = RunwayRecord{};
    set_text(r.designator, "01");
    r.latitude = kLat + 1.0 / 60.0;
    r.longitude = kLon;
    // Both headings get the same value, and the variation is zero, so it makes no difference here
    // which of them a layer turns by.
    r.heading = r.display_heading = 10.0;
    r.length_ft = 6076;
    // This is the index into airport_runways. Without a valid one the centreline layer draws
    // nothing, and its case would fail the check for an empty drawing.
    selected_runway = 1;
    // Descending towards the selected altitude: the level-off arc shows.
    indicated_altitude = 12000.0;
    // There are 2000 ft to lose at 1000 ft a minute, which takes 2 minutes; at 300 kt that is 10
    // nm ahead, just the range set below. The vertical speed has to point towards the selected
    // altitude, or the level would not be reached at all.
    ap_altitude_bug = 10000.0;
    vertical_speed = -1000.0;
    ground_speed = 300.0;
    // Every overlay on, short ranges, map modes.
    nd_navaids_on = nd_airports_on = nd_intersections_on = nd_boundaries_on = 1;
    md11nd_navaids_on = md11nd_airports_on = md11nd_intersections_on = 1;
    md80_navaids_on = md80_airports_on = md80_intersections_on = md80_boundaries_on = 1;
    du1000_navaids_on = du1000_airports_on = du1000_intersections_on = du1000_ndbs_on = 1;
    pl4mfd_navaids_on = pl4mfd_airports_on = pl4mfd_intersections_on = pl4mfd_ndbs_on = 1;
    p1000mfd_navaids_on = p1000mfd_airports_on = p1000mfd_intersections_on = 1;
    // 10 nm takes in the points placed 1 to 4.5 nm from the aircraft. A shorter range here could
    // push some of them out of view and leave a layer with nothing to draw.
    b737nd_range = md11nd_range = md80_range = du1000_range = efs50_range = 10.0;
    pl4mfd_range = c17mfd_range = p1000mfd_range = 10.0;
    b737nd_mode = 5;
    b737nd_center_y = 249;
    // 217 units over 10 nm is the scale of 21.7 that the B737 entries in the table pass, so change
    // the radius, the range and those entries together.
    b737nd_radius_px = 217;
    md11nd_mode = 3;
    md80_mode = 3;
    du1000_mode = 3;
    pl4mfd_mode = 1;
  }

  // The transform a display's frame might have left: scaled, moved and turned.
  static gp::Matrix start_transform() {
    // The calls prepend by default, so a point is turned first, then scaled, then moved. The
    // elements come to about 1.231, 0.139, -0.217, 0.788, 7 and -5. None is 0 or 1 and no two are
    // alike, so a reset to the identity shows up just as a leftover move or turn does.
    gp::Matrix m;
    m.Translate(7.0f, -5.0f);
    m.Scale(1.25f, 0.8f);
    m.Rotate(10.0f);
    return m;
  }
  // Reads the matrix back from the graphics object and copies its elements out, in the order of
  // the two scale and turn rows followed by the shift, so that a later draw cannot change a stored
  // result.
  std::vector<float> transform_now() {
    gp::Matrix m;
    g()->GetTransform(&m);
    std::vector<float> e(6);
    m.GetElements(e.data());
    return e;
  }
};

// Gives layers with different parameter lists one common shape. The lambdas fill in the extra
// arguments, and those for layers that take no display state ignore it.
struct Member {
  const char* name;
  std::function<void(DisplayState*, gp::Graphics*)> draw;
};

TEST_F(LayerTransform, EveryMemberLeavesTheTransformAsItFoundIt) {
  // The scales match the 10 nm range: 21.7 units per nm for the B737 and 15.0 for the other
  // displays. Layers that take a radius and a range get the pair instead, as the centreline does
  // with 150 and 10.0, again 15 per nm.
  const Member members[] = {
      {"boundaries_b737nd", [](DisplayState* s, gp::Graphics* g) { draw_boundaries_b737nd(s, g); }},
      {"fix_info_b737nd", [](DisplayState* s, gp::Graphics* g) { draw_fix_info_b737nd(s, g, 21.7); }},
      {"navaids_b737nd", [](DisplayState* s, gp::Graphics* g) { draw_navaids_b737nd(s, g, 21.7); }},
      {"airports_b737nd", [](DisplayState* s, gp::Graphics* g) { draw_airports_b737nd(s, g, 21.7); }},
      {"intersections_b737nd", [](DisplayState* s, gp::Graphics* g) { draw_intersections_b737nd(s, g, 21.7); }},
      {"holding_b737nd", [](DisplayState* s, gp::Graphics* g) { draw_holding_b737nd(s, g, 122, 249, 21.7); }},
      {"altitude_arc_b737nd", [](DisplayState* s, gp::Graphics* g) { draw_altitude_arc_b737nd(s, g, 21.7); }},
      {"airports_md11nd", [](DisplayState* s, gp::Graphics* g) { draw_airports_md11nd(s, g, 15.0); }},
      {"airports_md80", [](DisplayState* s, gp::Graphics* g) { draw_airports_md80(s, g, 15.0); }},
      {"airports_p1000mfd", [](DisplayState* s, gp::Graphics* g) { draw_airports_p1000mfd(s, g, 15.0); }},
      {"airports_du1000",
       [](DisplayState*, gp::Graphics* g) { draw_airports_du1000(g, kLat, kLon, 15.0, 1.0, 1.0, 10.0, 0.0); }},
      {"airports_c17mfd",
       [](DisplayState* s, gp::Graphics* g) { draw_airports_c17mfd(s, g, 1.0, 1.0, kLat, kLon, 0.0, 15.0); }},
      {"airports_pl4mfd", [](DisplayState* s, gp::Graphics* g) { draw_airports_pl4mfd(s, g, kLat, kLon, 15.0); }},
      {"navaids_md11nd", [](DisplayState* s, gp::Graphics* g) { draw_navaids_md11nd(s, g, 15.0); }},
      {"navaids_md80", [](DisplayState* s, gp::Graphics* g) { draw_navaids_md80(s, g, 15.0); }},
      {"navaids_p1000mfd", [](DisplayState* s, gp::Graphics* g) { draw_navaids_p1000mfd(s, g); }},
      {"navaids_du1000",
       [](DisplayState*, gp::Graphics* g) { draw_navaids_du1000(g, kLat, kLon, 15.0, 1.0, 1.0, 10.0, 0.0, 1, 1); }},
      {"navaids_c17mfd",
       [](DisplayState* s, gp::Graphics* g) { draw_navaids_c17mfd(s, g, 1.0, 1.0, kLat, kLon, 0.0, 15.0); }},
      {"navaids_pl4mfd", [](DisplayState* s, gp::Graphics* g) { draw_navaids_pl4mfd(s, g, kLat, kLon, 15.0); }},
      {"intersections_md11nd", [](DisplayState* s, gp::Graphics* g) { draw_intersections_md11nd(s, g, 15.0); }},
      {"intersections_md80", [](DisplayState* s, gp::Graphics* g) { draw_intersections_md80(s, g, 15.0); }},
      {"intersections_du1000",
       [](DisplayState*, gp::Graphics* g) { draw_intersections_du1000(g, kLat, kLon, 15.0, 1.0, 1.0, 10.0, 0.0); }},
      {"intersections_c17mfd",
       [](DisplayState* s, gp::Graphics* g) { draw_intersections_c17mfd(s, g, 1.0, 1.0, kLat, kLon, 0.0, 15.0); }},
      {"atc_boundaries", [](DisplayState*, gp::Graphics* g) { draw_atc_boundaries(g, 150, 122, 150, 10.0, 0.0); }},
      {"boundaries_md11nd", [](DisplayState* s, gp::Graphics* g) { draw_boundaries_md11nd(s, g); }},
      {"boundaries_md80", [](DisplayState* s, gp::Graphics* g) { draw_boundaries_md80(s, g); }},
      {"boundaries_du1000", [](DisplayState* s, gp::Graphics* g) { draw_boundaries_du1000(s, g); }},
      {"boundaries_pl4mfd", [](DisplayState* s, gp::Graphics* g) { draw_boundaries_pl4mfd(s, g); }},
      {"fix_info_c17mfd", [](DisplayState* s, gp::Graphics* g) { draw_fix_info_c17mfd(s, g, 15.0); }},
      {"fix_info_du1000", [](DisplayState* s, gp::Graphics* g) { draw_fix_info_du1000(s, g, 15.0); }},
      {"fix_info_p1000mfd", [](DisplayState* s, gp::Graphics* g) { draw_fix_info_p1000mfd(s, g, 15.0); }},
      {"fix_info_md11nd", [](DisplayState* s, gp::Graphics* g) { draw_fix_info_md11nd(s, g, 15.0); }},
      {"altitude_arc_md11nd", [](DisplayState* s, gp::Graphics* g) { draw_altitude_arc_md11nd(s, g, 15.0); }},
      {"altitude_arc_efs50", [](DisplayState* s, gp::Graphics* g) { draw_altitude_arc_efs50(s, g, 15.0); }},
      {"altitude_arc_md80", [](DisplayState* s, gp::Graphics* g) { draw_altitude_arc_md80(s, g, 15.0); }},
      {"altitude_arc_c17mfd", [](DisplayState* s, gp::Graphics* g) { draw_altitude_arc_c17mfd(s, g, 15.0); }},
      {"altitude_arc_pl4mfd", [](DisplayState* s, gp::Graphics* g) { draw_altitude_arc_pl4mfd(s, g, 15.0); }},
      {"altitude_arc_p1000mfd", [](DisplayState* s, gp::Graphics* g) { draw_altitude_arc_p1000mfd(s, g, 15.0); }},
      {"holding_p1000mfd", [](DisplayState* s, gp::Graphics* g) { draw_holding_p1000mfd(s, g, 136, 157, 15.0); }},
      {"holding_pl4mfd", [](DisplayState* s, gp::Graphics* g) { draw_holding_pl4mfd(s, g, 123, 220, 15.0); }},
      {"holding_md11nd",
       [](DisplayState* s, gp::Graphics* g) { draw_holding_md11nd(s, g, 0, 0, 1.0, 1.0, 15.0); }},
      {"holding_md80", [](DisplayState* s, gp::Graphics* g) { draw_holding_md80(s, g, 0, 0, 1.0, 1.0, 15.0); }},
      {"holding_c17mfd",
       [](DisplayState* s, gp::Graphics* g) { draw_holding_c17mfd(s, g, 1.0, 1.0, kLat, kLon, 0.0, 15.0); }},
      {"holding_efs50", [](DisplayState* s, gp::Graphics* g) { draw_holding_efs50(s, g, 100, 129, 114, 15.0); }},
      {"holding_du1000",
       [](DisplayState*, gp::Graphics* g) { draw_holding_du1000(g, kLat, kLon, 150, 10.0, 1.0, 1.0, 0.0); }},
      {"runways", [](DisplayState*, gp::Graphics* g) { draw_runways(g, 150, 0, 0, 2.0); }},
      {"runway_centerline",
       [](DisplayState*, gp::Graphics* g) { draw_runway_centerline(g, 150, 0, 0, 10.0, 1.0, 1.0); }},
  };
  for (const Member& m : members) {
    SCOPED_TRACE(m.name);
    // Without this the records of the previous member would satisfy the check that something was
    // drawn.
    rec.clear();
    const gp::Matrix start = start_transform();
    // Setting the transform anew for each member keeps a fault in one from spoiling the result of
    // the next, so the trace names the member that caused it.
    g()->SetTransform(&start);
    const std::vector<float> before = transform_now();
    m.draw(&state, g());
    EXPECT_FALSE(drawn().empty()) << "drew nothing: the case shows no fault";
    const std::vector<float> after = transform_now();
    // The small tolerance leaves room for float rounding where a layer undoes its moves step by
    // step, and is still far below any shift or turn that would be visible.
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(after[i], before[i], 1e-4) << "element " << i;
  }
}

// The TOD/TOC markers in every style of the displays that draw them.
TEST_F(LayerTransform, TodTocMarkersInEveryStyleLeaveTheTransform) {
  // The two points lie 2 and 4 nm north, well inside the 10 nm range passed below.
  toc_lat = kLat + 2.0 / 60.0;
  toc_lon = kLon;
  tod_lat = kLat + 4.0 / 60.0;
  tod_lon = kLon;
  // With a cruise altitude of zero the path marks are left out, as the marker tests show, so it
  // has to be set for the styles to draw them.
  cruise_altitude = 30000;
  // The style picks the symbols and with them the drawing steps: the marker tests count two
  // circles for style 8, six lines for 10 and twelve for 9. A transform restored in one style says
  // nothing about another.
  for (const uint32_t style : {2u, 5u, 8u, 9u, 10u}) {
    SCOPED_TRACE(style);
    rec.clear();
    const gp::Matrix start = start_transform();
    g()->SetTransform(&start);
    const std::vector<float> before = transform_now();
    // Radius 150 over 10 nm is 15 units per nm, so the marks fall 30 and 60 units above the
    // centre.
    draw_tod_toc_markers(g(), 150, 10.0, 122, 150, style, 1.0, 1.0, kLat, kLon, 0.0);
    EXPECT_FALSE(drawn().empty());
    const std::vector<float> after = transform_now();
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(after[i], before[i], 1e-4) << "element " << i;
  }
}

}  // namespace
}  // namespace vyr
