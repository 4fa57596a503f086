// The data fields of the QV B737 ND: distances, speeds, heading, ETA, wind, sources, traffic.
#include "tests/nd/b737nd_fixture.h"

#include <cstring>

#include "display/display_state.h"
#include "flightplan/route.h"
#include "guidance/vnav_plan.h"

namespace vyr::test {
namespace {

using gp::RecordKind;

// The inputs sit between display steps so that rounding shows: 12.34 reads 12.3, 100.6 rounds up
// to 101 and 245.4 rounds down to 245.
TEST_F(B737nd, DistanceSpeedsAndWindInMap) {
  b737nd_mode = 5;
  active_wpt_index = 1;
  dist_to_active_wpt = 12.34;
  true_airspeed = 100.6;
  ground_speed = 245.4;
  wind_direction_magnetic = 270.0;
  wind_speed = 15.0;
  draw();
  expect_text_at(text("12.3"), 10, 8);
  // The unit follows the number, so its x comes from the text length: four characters of "12.3" at
  // 8 units each, plus the left margin of 10.
  expect_text_at(text("NM"), 8 * 4 + 10, 10);
  expect_text_at(text("101"), 34, 20);
  expect_text_at(text("TAS"), 10, 23);
  expect_text_at(text("245"), 206, 18);
  expect_text_at(text("GS"), 190, 20);
  const gp::DrawRecord* wind = text("270\xC2\xB0/15");  // the degree sign, as UTF-8
  expect_text_at(wind, 10, 255);
  EXPECT_EQ(wind->font.pixel_size, 12.0f);
  // The wind arrow points where the wind blows to: from 270, so towards 090, right of the nose.
  const auto heads = rec_.of_kind(RecordKind::FillPolygon);
  bool arrow = false;
  for (const gp::DrawRecord* r : heads) {
    // The first of the head's four points lies 9 units to the right of x 15 at y 247. Checking the
    // colour and point count as well keeps other filled polygons from matching.
    if (r->color == kWhite && r->device.size() == 4 && std::fabs(r->device[0].X - (15 + 9)) < 0.05 &&
        std::fabs(r->device[0].Y - 247) < 0.05)
      arrow = true;
  }
  EXPECT_TRUE(arrow) << dump();
}

TEST_F(B737nd, PlaceholdersWithoutData) {
  b737nd_mode = 4;
  true_airspeed = 100.0;
  // Both speeds are low but not zero: 0.5 still gives the wind placeholder, and exactly 100 still
  // gives the airspeed placeholder, while 100.6 above is shown as a number.
  wind_speed = 0.5;
  sim_.set_token_raw(49, 0.0);
  draw();
  expect_text_at(text("- - -"), 30, 8);  // the DME distance without reception
  EXPECT_NE(text("---\xC2\xB0/---"), nullptr);
  EXPECT_NE(text("------"), nullptr);  // the NAV1 frequency without a signal
  EXPECT_EQ(text("NM"), nullptr);
  b737nd_mode = 5;
  draw();
  expect_text_at(text("- - -"), 34, 20);  // true airspeed of 100 kt
}

TEST_F(B737nd, HeadingReadsWholeDegreesWithZeroAs360) {
  struct Case {
    double heading;
    const char* text;
  };
  // The heading is cut to whole degrees, not rounded like the speeds: 359.9 stays 359 and 5.7
  // becomes 005 with leading zeros. 0.4 is cut to 0, which reads 360.
  for (const Case c : {Case{0.4, "360"}, Case{359.9, "359"}, Case{5.7, "005"}}) {
    heading_magnetic = c.heading;
    b737nd_mode = 1;
    draw();
    expect_text_at(text(c.text), 107, 30 - 1);
    b737nd_mode = 5;
    draw();
    expect_text_at(text(c.text), 107, 5 - 1);
  }
}

TEST_F(B737nd, EtaWrapsMinutesAndHours) {
  b737nd_mode = 5;
  active_wpt_index = 1;
  ete_active_wpt_hours = 0.0;
  ete_active_wpt_minutes = 45.0;
  ete_active_wpt_tenths = 5.0;
  zulu_hour = 23.0;
  zulu_minute = 30.0;
  draw();
  // 23:30 plus 45 minutes passes both the hour and midnight: 75 minutes become 1 hour 15, and hour
  // 24 becomes 00. The tenths come from their own variable.
  const gp::DrawRecord* eta = text("0015.5");
  expect_text_at(eta, 190, 8);
  expect_text_at(text("Z"), 190 + 6.5 * 6, 10);
  // A fraction of a minute is not counted twice: 12.7 minutes are 12 and 7 tenths.
  ete_active_wpt_minutes = 12.7;
  ete_active_wpt_tenths = 7.0;
  zulu_hour = 10.0;
  zulu_minute = 0.0;
  draw();
  EXPECT_NE(text("1012.7"), nullptr);
  // A long ETE stays within the day.
  ete_active_wpt_hours = 50.0;
  draw();
  EXPECT_NE(text("1212.7"), nullptr);
}

TEST_F(B737nd, VorIlsSourceAndFrequencies) {
  b737nd_mode = 2;
  sim_.set_token_raw(49, 1.0);
  sim_.set_token_integer(46, 0xC0);  // localizer with glideslope
  // Each hex digit is one decimal digit of the frequency: 0x1090 reads 110.90 with a leading 1
  // added, and 0x0350 below reads 350.0.
  sim_.set_token_integer(24, 0x1090);
  adf_signal = 2.0;
  sim_.set_token_integer(16, 0x0350);
  draw();
  expect_text_at(text("ILS 1"), 10, 285);
  expect_text_at(text("110.90"), 190, 285);
  const gp::DrawRecord* adf = text("ADF 1");
  expect_text_at(adf, 10, 270);
  EXPECT_EQ(adf->color, kCyan);
  expect_text_at(text("350.0"), 190, 270);
  // Only bit 0x40 is dropped from the 0xC0 above, and that alone changes the source label from ILS
  // 1 to VOR 1.
  sim_.set_token_integer(46, 0x80);  // localizer without glideslope
  draw();
  EXPECT_NE(text("VOR 1"), nullptr);
  // The ADF signal is still 2.0 here, so it is the mode that removes the ADF line.
  b737nd_mode = 1;
  draw();
  EXPECT_NE(text("NAV"), nullptr);
  EXPECT_EQ(text("ADF 1"), nullptr);
}

TEST_F(B737nd, TrafficStatusByModeAndSwitch) {
  nd_tcas_on = 1;
  b737nd_mode = 6;
  draw();
  const gp::DrawRecord* tfc = text("TFC");
  expect_text_at(tfc, 10, 33);
  EXPECT_EQ(tfc->color, kGreen);
  nd_tcas_on = 0;
  b737nd_mode = 5;
  draw();
  expect_text_at(text("TCAS"), 10, 95);
  expect_text_at(text("OFF"), 10, 105);
  // The switch is still off, so mode 1 hides the OFF status as well as TFC.
  b737nd_mode = 1;
  draw();
  EXPECT_EQ(text("TCAS"), nullptr);
  EXPECT_EQ(text("TFC"), nullptr);
}

// A target record as the other module lays it out: the ident in the standard string layout at
// byte 136, the altitude at 200 and the ground speed at 216.
struct TargetBlock {
  unsigned char bytes[240] = {};
  // Writes a short ident in place. The capacity of 15 marks it as such, and the text must fit the
  // 16 bytes before the length field, or the length written next would overwrite its end.
  void set(const char* ident, double alt, double gs) {
    const uint64_t len = std::strlen(ident);
    const uint64_t cap = 15;
    std::memcpy(bytes + 136, ident, len);
    std::memcpy(bytes + 136 + 16, &len, 8);
    std::memcpy(bytes + 136 + 24, &cap, 8);
    std::memcpy(bytes + 200, &alt, 8);
    std::memcpy(bytes + 216, &gs, 8);
  }
};

TEST_F(B737nd, FirstTrafficTargetInFullNav) {
  TargetBlock block;
  block.set("N123AB", 11500.7, 230.9);
  int32_t count = 3;
  // The blocks are supplied before the bind, and the update then fills the list and count. The
  // list points straight into the block, so the block must outlive the draws below.
  sim_.supply_module_block("tcas_targets", block.bytes);
  sim_.supply_module_block("tcas_target_cnt", &count);
  bind_b737nd_traffic_variables();
  update_b737nd_traffic();
  EXPECT_EQ(tcas_target_list, block.bytes);
  EXPECT_EQ(tcas_target_count, 3);
  b737nd_mode = 1;
  draw();
  // Altitude and speed are cut to whole numbers: 11500.7 reads 11500 and 230.9 reads 230. The
  // count of 3 is shown as published, although only one record is laid out.
  expect_text_at(text("ALT 11500"), 70, 240);
  expect_text_at(text("GSP 230"), 70, 250);
  expect_text_at(text("Id N123AB"), 70, 260);
  const gp::DrawRecord* items = text("TCAS Items 3");
  expect_text_at(items, 70, 270);
  EXPECT_EQ(items->color, kYellow);
  // Other modes show no target.
  b737nd_mode = 2;
  draw();
  EXPECT_EQ(text("TCAS Items 3"), nullptr);
}

TEST_F(B737nd, TrafficWithoutPublisherOrTargets) {
  bind_b737nd_traffic_variables();  // nobody published the variables
  update_b737nd_traffic();
  EXPECT_EQ(tcas_target_list, nullptr);
  EXPECT_EQ(tcas_target_count, 0);
  b737nd_mode = 1;
  draw();
  EXPECT_TRUE(rec_.find_texts_containing("TCAS Items").empty());
  // Published but empty: the count is shown, no record is read.
  TargetBlock block;
  int32_t count = 0;
  sim_.supply_module_block("tcas_targets", block.bytes);
  sim_.supply_module_block("tcas_target_cnt", &count);
  // Bound again because the first bind ran before the variables were published.
  bind_b737nd_traffic_variables();
  update_b737nd_traffic();
  draw();
  EXPECT_NE(text("TCAS Items 0"), nullptr);
  EXPECT_TRUE(rec_.find_texts_containing("ALT").empty());
}

TEST_F(B737nd, LongTrafficIdentIsReadThroughItsPointerAndCut) {
  TargetBlock block;
  const std::string ident(40, 'X');
  const char* chars = ident.c_str();
  const uint64_t len = ident.size();
  const uint64_t cap = 40;
  // Copies the pointer itself, not the characters. With a capacity above 15 the first 8 bytes are
  // read as an address, so the string must stay alive until the read.
  std::memcpy(block.bytes + 136, &chars, sizeof chars);
  std::memcpy(block.bytes + 152, &len, 8);
  std::memcpy(block.bytes + 160, &cap, 8);
  // Sets the list and count directly, so this test needs neither the bind nor the update.
  tcas_target_list = block.bytes;
  tcas_target_count = 1;
  TrafficTarget t;
  ASSERT_TRUE(read_first_traffic_target(&t));
  // The 40 characters are cut to the first 32.
  EXPECT_EQ(t.ident, std::string(32, 'X'));
}

TEST_F(B737nd, VerticalPathDeviationPointer) {
  b737nd_mode = 5;
  active_wpt_index = 1;
  descent_planned = 1;
  tod_to_constraint_dist = 50.0;
  dist_to_vnav_target = 20.0;
  vnav_path_altitude = 10000.0;
  struct Case {
    double altitude;
    int32_t top;
    const char* text;
  };
  // Above the path the pointer moves down the screen, to a larger y: 250 ft high gives 244, 200 ft
  // low gives 211. The 500 ft and 2000 ft cases also print the deviation, without a sign.
  for (const Case c : {Case{10250.0, 244, nullptr}, Case{10500.0, 258, " 500"}, Case{9800.0, 211, nullptr},
                       Case{8000.0, 194, "2000"}}) {
    indicated_altitude = c.altitude;
    draw();
    bool found = false;
    for (const gp::DrawRecord* r : strokes(RecordKind::DrawLines, kMagenta)) {
      // Five points starting at x 235 tell the pointer from other magenta polylines, such as the
      // waypoint star.
      if (r->world.size() == 5 && r->world[0].X == 235 && r->world[0].Y == c.top) found = true;
    }
    EXPECT_TRUE(found) << c.altitude;
    // A null text means the number is not checked in that case, not that it must be absent.
    if (c.text != nullptr) { EXPECT_NE(text(c.text), nullptr) << c.altitude; }
  }
}

TEST_F(B737nd, HeadingBugAndPlanNorthArrow) {
  b737nd_mode = 5;
  heading_bug = 30.0;
  draw();
  EXPECT_EQ(strokes(RecordKind::DrawLine, kMagenta, gp::DashStyleDash).size(), 1u);
  // The bug is still set to 30, so the missing dashed line comes from the plan format alone.
  b737nd_mode = 7;
  draw();
  EXPECT_TRUE(strokes(RecordKind::DrawLine, kMagenta, gp::DashStyleDash).empty());
  const gp::DrawRecord* north = text("N");
  expect_text_at(north, 222, 201);
  EXPECT_EQ(north->color, kGreen);
  EXPECT_EQ(text("---\xC2\xB0/---"), nullptr);  // no wind in the plan format
}

}  // namespace
}  // namespace vyr::test
