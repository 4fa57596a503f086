// The leg intents several control units share: the inbound course of a leg for an intercept and
// for a hold, and where a constraint may go, on routes with "DISCO" and "THEN" rows.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "flightplan/leg_intents.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"

namespace vyr {
namespace {

// Legs on a line at about 019 degrees; "DISCO" and "THEN" rows as the edits make them (0/0);
// "" an origin that was never set.
void build(RouteLeg* route, int32_t& last, const std::vector<std::string>& idents) {
  for (size_t i = 0; i < idents.size(); ++i) {
    RouteLeg leg;
    leg.ident = idents[i];
    leg.lat = 47.0 + 0.2 * static_cast<double>(i);
    leg.lon = -122.0 + 0.1 * static_cast<double>(i);
    if (leg.ident.empty()) leg.lat = leg.lon = 0.0;
    if (leg.ident == "DISCO" || leg.ident == "THEN") {
      const std::string ident = leg.ident;
      make_disco_leg(leg);
      leg.ident = ident;
    }
    route[i] = leg;
  }
  last = static_cast<int32_t>(idents.size()) - 1;
}

double bearing(const RouteLeg& a, const RouteLeg& b) {
  double d = 0.0, brg = 0.0;
  great_circle_dist_brg(a.lat, a.lon, b.lat, b.lon, d, brg);
  return brg;
}

TEST(LegIntents, InboundCourseFromTheNearestEarlierLegWithAPlace) {
  const int32_t kRefused = -1, kAircraft = -2;
  const struct {
    std::vector<std::string> route;
    int32_t leg;
    int32_t intercept_from;  // leg the intercept course comes from (or the aircraft, or refused)
    int32_t hold_from;
  } cases[] = {
      {{"ORIG", "A", "B", "DEST"}, 2, 1, 1},
      {{"ORIG", "A", "DISCO", "B", "DEST"}, 3, 1, 1},
      {{"ORIG", "A", "THEN", "B", "DEST"}, 3, 1, 1},
      {{"ORIG", "A", "DISCO", "THEN", "B", "DEST"}, 4, 1, 1},
      {{"ORIG", "DISCO", "B", "DEST"}, 2, 0, 0},
      {{"", "A", "DEST"}, 1, kAircraft, kRefused},
      {{"", "DISCO", "B", "DEST"}, 2, kAircraft, kRefused},
      {{"ORIG", "A", "DEST"}, 0, kAircraft, kAircraft},  // the origin is reached from the aircraft
      {{"ORIG", "A", "DISCO", "B", "DEST"}, 2, kRefused, kRefused},
      {{"ORIG", "A", "THEN", "B", "DEST"}, 2, kRefused, kRefused},
      {{"ORIG", "A", "DEST"}, 3, kRefused, kRefused},
      {{"ORIG", "A", "DEST"}, -1, kRefused, kRefused},
  };
  aircraft_lat = 46.0;
  aircraft_lon = -123.0;
  magnetic_variation = 15.0;
  RouteLeg route[kRouteSlots];
  int32_t last = -1;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.route.size() << " legs, leg " << c.leg << " after "
                                    << (c.leg >= 1 ? c.route[c.leg - 1] : "-"));
    build(route, last, c.route);
    auto expect = [&](LegIntentResult r, double course, int32_t from) {
      if (from == kRefused) {
        EXPECT_EQ(r, LegIntentResult::kRefused);
        EXPECT_EQ(course, -7.0);  // untouched
        return;
      }
      ASSERT_EQ(r, LegIntentResult::kDone);
      RouteLeg ac;
      ac.lat = aircraft_lat;
      ac.lon = aircraft_lon;
      double want = bearing(from == kAircraft ? ac : route[from], route[c.leg]) - 15.0;
      if (want < 0.0) want += 360.0;
      EXPECT_NEAR(course, want, 1e-9);
    };
    double course = -7.0;
    LegIntentResult r = intercept_course(route, last, c.leg, course);
    expect(r, course, c.intercept_from);
    course = -7.0;
    r = hold_inbound_course(route, last, c.leg, course);
    expect(r, course, c.hold_from);
    EXPECT_EQ(leg_constraint_allowed(route, last, c.leg),
              c.leg >= 0 && c.leg <= last && leg_has_position(route[c.leg]) ? LegIntentResult::kDone
                                                                             : LegIntentResult::kRefused);
  }
}

TEST(LegIntents, MarkerRowsAndAnUnsetOriginHaveNoPosition) {
  RouteLeg leg;
  EXPECT_FALSE(leg_has_position(leg));
  leg.ident = "DISCO";
  EXPECT_FALSE(leg_has_position(leg));
  leg.ident = "THEN";
  EXPECT_FALSE(leg_has_position(leg));
  leg.ident = "HOLD PPOS";
  EXPECT_TRUE(leg_has_position(leg));
  leg.lat = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(leg_has_position(leg));
}

}  // namespace
}  // namespace vyr
