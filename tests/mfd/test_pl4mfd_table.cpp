// The data header and waypoint table of the PROLINE4 MFD map and plan formats through the
// recorder: the rows' dashed forms, distances along the route, times to go and of arrival, the
// fuel on arrival, the first leg, a discontinuity after the active waypoint and the plan's rows.
#include "frame/config.h"
#include "guidance/vnav_plan.h"
#include "tests/mfd/pl4mfd_fixture.h"

namespace vyr::test {
namespace {

class Pl4mfdTable : public Pl4mfd {
 protected:
  void SetUp() override {
    Pl4mfd::SetUp();
    pl4mfd_mode = 3;
    pl4mfd_range = 40.0;
    weight_unit = "LBS";
    toc_passed = 0;
    zulu_hour = 14.0;
    zulu_minute = 45.0;
    // Five legs along the equator, one degree (60 nm) apart; the aircraft near leg 1.
    const char* idents[5] = {"ORIG", "ALPHA", "BRAVO", "CHARL", "DEST"};
    for (int i = 0; i < 5; ++i) set_leg(i, idents[i], 0.0, i);
    active_route_last = 4;
    aircraft_lat = 0.0;
    aircraft_lon = 1.2;
  }
  std::string at(double x, double y) const {
    const gp::DrawRecord* r = text_at(x, y);
    return r == nullptr ? std::string("<none>") : r->text;
  }
  // A right-aligned column: the text moves left 6.4 units for every character after the first.
  std::string right(double x, double y, const std::string& expected) const {
    return at(x - 6.4 * (static_cast<double>(expected.size()) - 1.0), y);
  }
  gp::ARGB colour_at(double x, double y) const {
    const gp::DrawRecord* r = text_at(x, y);
    return r == nullptr ? 0u : r->color;
  }
};

TEST_F(Pl4mfdTable, WithoutAnActiveWaypointEveryRowShowsItsDashedForm) {
  active_route_last = -1;
  for (const char* unit : {"LBS", "KGS"}) {
    weight_unit = unit;
    draw();
    const struct {
      double y;
      const char* text;
      gp::ARGB colour;
    } rows[] = {{20, "-----   ---    -:--", kCyan},
                {30, "-----   ---    -:-- --:--", kMagenta},
                {40, "-----   ---    -:-- --:--", kWhite},
                {50, "-----   ---    -:-- --:-- ----", kWhite}};
    for (const auto& r : rows) {
      EXPECT_EQ(at(0, r.y), r.text) << r.y;
      EXPECT_EQ(text_at(0, r.y)->font.family, "Courier New");
      EXPECT_EQ(colour_at(0, r.y), r.colour);
      EXPECT_EQ(at(81, r.y), "NM");
      EXPECT_EQ(colour_at(81, r.y), r.colour);
    }
    EXPECT_EQ(at(225, 50), std::string(unit) == "KGS" ? "KG" : "LB");
  }
}

TEST_F(Pl4mfdTable, HeaderLineAndWindLine) {
  true_airspeed = 301.0;
  ground_speed = 288.0;
  outside_air_temp = -12.0;
  sim_.set_token(350, -3.0);  // total air temperature
  wind_direction_magnetic = 45.0;
  wind_speed = 7.0;
  draw();
  EXPECT_EQ(at(0, 0), "WX");
  EXPECT_EQ(colour_at(0, 0), kCyan);
  EXPECT_EQ(at(0, 10), "UTC");
  EXPECT_EQ(at(21, 10), "14:45");
  EXPECT_EQ(at(55, 10), "TAS");
  EXPECT_EQ(colour_at(55, 10), kGreen);
  EXPECT_EQ(at(82, 10), "301");
  EXPECT_EQ(at(139, 10), "288");
  EXPECT_EQ(at(186, 10), "-12");
  EXPECT_EQ(at(226, 10), " -3");
  EXPECT_EQ(at(0, 60), "045/7 ");
  pl4mfd_mode = 2;
  draw();
  EXPECT_EQ(at(20, 9), "14:45");
  EXPECT_EQ(at(180, 9), "-12");
  EXPECT_EQ(at(220, 9), " -3");
  EXPECT_EQ(at(0, 58), "045 / 7 ");
}

TEST_F(Pl4mfdTable, TimesToGoAndOfArrival) {
  active_wpt_index = 4;  // the destination: the TO and DEST rows show the same distance
  struct Case {
    double dist, gs, zh, zm;
    const char *h, *m, *ah, *am;
  };
  const Case cases[] = {
      {90, 180, 14, 45, "0", "30", "15", "15"},
      {90, 90, 14, 45, "1", "00", "15", "45"},
      {60, 180, 23, 50, "0", "20", "00", "10"},    // past midnight
      {199, 200, 10, 30, "1", "00", "11", "30"},   // 59.7 minutes: one hour, never 0:60
      {1500, 60, 20, 0, "25", "00", "21", "00"},   // a day and more still gives a clock hour
  };
  for (const Case& c : cases) {
    dist_to_active_wpt = c.dist;
    ground_speed = c.gs;
    zulu_hour = c.zh;
    zulu_minute = c.zm;
    draw();
    for (const double y : {30.0, 50.0}) {
      EXPECT_EQ(right(113, y, c.h), c.h) << c.dist << " " << y;
      EXPECT_EQ(at(119, y), ":");
      EXPECT_EQ(at(127, y), c.m) << c.dist;
      EXPECT_EQ(at(150, y), c.ah) << c.dist;
      EXPECT_EQ(at(164, y), ":");
      EXPECT_EQ(at(171, y), c.am) << c.dist;
    }
  }
  // At 30 kt or less no times; just above they appear.
  dist_to_active_wpt = 10.0;
  ground_speed = 30.0;
  draw();
  EXPECT_EQ(at(97, 30), "  -:-- --:--");
  EXPECT_EQ(at(97, 50), "  -:-- --:-- ----");
  EXPECT_EQ(at(225, 50), "LB");
  ground_speed = 30.1;
  draw();
  EXPECT_EQ(at(97, 30), "<none>");
  EXPECT_EQ(at(127, 30), "20");
}

TEST_F(Pl4mfdTable, RowDistancesFollowTheRouteFromTheActiveWaypoint) {
  dist_to_active_wpt = 10.0;
  ground_speed = 0.0;
  struct Case {
    int32_t active;
    const char* next;  // "" for the dashed row
    const char* next_d;
    const char* dest_d;
  };
  const Case cases[] = {{2, "CHARL ", "70", "130"}, {3, "", "", "70"}, {4, "", "", "10"}};
  for (const Case& c : cases) {
    active_wpt_index = c.active;
    draw();
    EXPECT_EQ(at(0, 30), std::string(active_route[c.active].ident) + std::string(6 - active_route[c.active].ident.size(), ' '));
    EXPECT_EQ(colour_at(0, 30), kMagenta);
    EXPECT_EQ(right(73, 30, "10"), "10");
    if (*c.next != '\0') {
      EXPECT_EQ(at(0, 40), c.next) << c.active;
      EXPECT_EQ(right(73, 40, c.next_d), c.next_d) << c.active;
    } else {
      EXPECT_EQ(at(0, 40), "-----   ---    -:-- --:--") << c.active;
    }
    EXPECT_EQ(at(0, 50), "DEST  ");
    EXPECT_EQ(right(73, 50, c.dest_d), c.dest_d) << c.active;
  }
}

TEST_F(Pl4mfdTable, FromRowShowsThePassedWaypointOnlyOnceItHasATime) {
  active_wpt_index = 2;
  draw();
  EXPECT_EQ(at(0, 20), "-----");
  EXPECT_EQ(at(73, 20), "0");
  EXPECT_EQ(at(80, 20), "NM");
  EXPECT_EQ(at(97, 20), "  -:--");
  active_route[1].ata = "14:02";
  draw();
  EXPECT_EQ(at(0, 20), "ALPHA ");
  EXPECT_EQ(colour_at(0, 20), kCyan);
  EXPECT_EQ(right(73, 20, "12"), "12");  // from the aircraft at 1.2 degrees east back to leg 1
  EXPECT_EQ(at(97, 20), "  -:--");
  EXPECT_EQ(at(150, 20), "14:02");
  // The first leg active: no leg before the origin is read; the row shows its empty form.
  active_wpt_index = 0;
  active_route[0].ata = "13:00";
  draw();
  EXPECT_EQ(at(0, 20), "-----");
  EXPECT_EQ(at(0, 30), "ORIG  ");
  // An active index beyond the route counts as none.
  active_wpt_index = 7;
  draw();
  EXPECT_EQ(at(0, 30), "-----   ---    -:-- --:--");
}

TEST_F(Pl4mfdTable, DiscontinuityRowsAreNotWaypointsOfTheTable) {
  make_disco_leg(active_route[3]);  // ORIG ALPHA BRAVO DISCO DEST
  active_wpt_index = 2;
  dist_to_active_wpt = 10.0;
  draw();
  // After BRAVO comes the destination: no next waypoint, and the destination straight on.
  EXPECT_EQ(at(0, 40), "-----   ---    -:-- --:--");
  EXPECT_EQ(right(73, 50, "130"), "130");
  // A discontinuity just passed has no position to measure to.
  make_disco_leg(active_route[1]);
  active_route[1].ata = "14:00";
  set_leg(3, "CHARL", 0.0, 3.0);
  draw();
  EXPECT_EQ(at(0, 20), "-----");
  EXPECT_EQ(at(0, 40), "CHARL ");
}

TEST_F(Pl4mfdTable, FuelOnArrivalAfterTheTopOfClimb) {
  active_wpt_index = 4;
  dist_to_active_wpt = 200.0;
  ground_speed = 400.0;
  descent_ias = 250;
  sim_.set_token(421, 2000.0);
  for (const uint32_t t : {460u, 499u, 538u}) sim_.set_token(t, 0.0);
  sim_.set_token(386, 1000.0);  // gallons
  sim_.set_token(306, 10.0);    // pounds per gallon
  draw();
  EXPECT_EQ(at(190, 50), "---LB");
  toc_passed = 1;
  draw();
  EXPECT_EQ(at(190, 50), "9000LB");
  weight_unit = "KGS";
  draw();
  EXPECT_EQ(at(190, 50), "4082KG");
  // Not enough fuel shows the shortfall with its sign.
  weight_unit = "LBS";
  sim_.set_token(386, 65.0);
  draw();
  EXPECT_EQ(at(190, 50), "-350LB");
}

TEST_F(Pl4mfdTable, PlanFormatRowsSitAtTheirOwnHeights) {
  pl4mfd_mode = 2;
  active_wpt_index = 2;
  dist_to_active_wpt = 10.0;
  draw();
  EXPECT_EQ(at(0, 31), "BRAVO ");
  EXPECT_EQ(at(0, 40), "CHARL ");
  EXPECT_EQ(at(0, 49), "DEST  ");
  EXPECT_EQ(at(0, 22), "-----");
}

}  // namespace
}  // namespace vyr::test
