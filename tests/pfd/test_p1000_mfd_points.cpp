// The P1000 MFD's map layers agree on where a position lies: an airport, a VOR and a route
// waypoint at one point are drawn at one pixel, at the display's own size and at twice it.
#include <cmath>

#include "flightplan/route.h"
#include "navdb/nav_tables.h"
#include "navdb/nearby_lists.h"
#include "tests/pfd/p1000_fixture.h"

namespace vyr::test {
namespace {

class P1000Points : public P1000 {
 protected:
  void SetUp() override {
    P1000::SetUp();
    aircraft_lat = 0.0;
    aircraft_lon = 0.0;
    p1000mfd_range = 12.5;
    p1000mfd_navaids_on = 1;
    p1000mfd_airports_on = 1;
    // One point 8 nm ahead and 3 nm right of the aircraft, which heads north.
    const double lat = 8.0 / 60.0, lon = 3.0 / 60.0;
    NavRecord vor;
    set_text(vor.ident, "VVV");
    set_text(vor.kind, "V");
    vor.latitude = lat;
    vor.longitude = lon;
    navaid_table[++navaid_count] = vor;
    NavRecord apt = vor;
    set_text(apt.ident, "KAAA");
    set_text(apt.kind, "APT");
    airport_table[++airport_count] = apt;
    active_route[0] = RouteLeg{};
    active_route[0].ident = "ORIG";
    active_route[1] = RouteLeg{};
    active_route[1].ident = "WPT";
    active_route[1].lat = lat;
    active_route[1].lon = lon;
    active_route_last = 1;
    active_wpt_index = 1;
  }
};

TEST_F(P1000Points, AirportVorAndWaypointAtOnePointShareOnePixel) {
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    draw(1, 272 * scale, 314 * scale);
    // The route's line from the aircraft ends at the waypoint.
    const gp::DrawRecord* leg = nullptr;
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, kP1000White)) {
      if (r->pen.width == 16.0f * scale) leg = r;
    }
    ASSERT_NE(leg, nullptr) << rec_.dump();
    const gp::PointF wpt = leg->device[1];
    // The airport's circle has its corner at the point; the VOR's outline starts there.
    const gp::DrawRecord* circle = nullptr;
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawEllipse)) {
      if (r->pen.color == 0xFF02A7EBu) circle = r;
    }
    ASSERT_NE(circle, nullptr) << rec_.dump();
    const gp::DrawRecord* vor = nullptr;
    for (const gp::DrawRecord& r : rec_.records) {
      if (vor == nullptr && r.has_pen && r.pen.color == 0xFF00FA00u && !r.device.empty()) vor = &r;
    }
    ASSERT_NE(vor, nullptr) << rec_.dump();
    // 8.54 nm at 53 / 12.5 px per nm: well away from the centre, so a scale error would show.
    EXPECT_GT(std::hypot(wpt.X - 134.0 * scale, wpt.Y - 148.0 * scale), 30.0 * scale);
    EXPECT_NEAR(circle->device[0].X, wpt.X, 1.0);
    EXPECT_NEAR(circle->device[0].Y, wpt.Y, 1.0);
    EXPECT_NEAR(vor->device[0].X, wpt.X, 1.0);
    EXPECT_NEAR(vor->device[0].Y, wpt.Y, 1.0);
  }
}

}  // namespace
}  // namespace vyr::test
