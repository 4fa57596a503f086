// The MD-11 ND data fields through the recorder: texts, their positions and colours by mode.
#include "frame/config.h"
#include "tests/nd/md11nd_fixture.h"

namespace vyr::test {
namespace {

constexpr const char* kDeg = "\xC2\xB0";  // the degree sign as the recorder keeps it (UTF-8)

// Puts the sign between the two halves, so deg("270", "/20") is the wind text for 270 degrees at
// 20 knots.
std::string deg(const std::string& before, const std::string& after) { return before + kDeg + after; }

// The time to go is appended only when the aircraft moves fast enough: at 25 the field is
// "12.3NM", at 250 it becomes "12.3NM/3.0" at the same position. The limit lies somewhere between
// the two.
TEST_F(Md11nd, WaypointDistanceAloneAtLowGroundSpeed) {
  set_leg(0, "ORIG", 0, 0);
  set_leg(1, "ALPHA", 0.2, 0);
  active_route_last = 1;
  active_wpt_index = 1;
  dist_to_active_wpt = 12.3;
  ete_active_wpt_minutes = 3.0;
  ground_speed = 25.0;
  draw();
  expect_text_at(text("12.3NM"), 194, 9);
  EXPECT_EQ(text("12.3NM")->color, kMagenta);
  const gp::DrawRecord* ident = nullptr;
  // The ident may be drawn on the map as well, so the field's copy is picked out by its x of 159.
  // If none is there the pointer stays null and the assertion stops the test before it is read.
  for (const gp::DrawRecord* r : rec_.find_texts_containing("ALPHA")) {
    if (r->device[0].X == 159) ident = r;
  }
  ASSERT_NE(ident, nullptr);
  EXPECT_EQ(ident->device[0].Y, 7);
  ground_speed = 250.0;
  draw();
  expect_text_at(text("12.3NM/3.0"), 194, 9);
  expect_text_at(text("250"), 30, 0);
  expect_text_at(text("GS"), 10, 0);
}

TEST_F(Md11nd, NoActiveWaypointNoDistanceAndNoElapsedTime) {
  flight_time_seconds = 3725.0;
  dist_to_active_wpt = 12.3;
  draw();
  EXPECT_EQ(text("12.3NM"), nullptr);
  EXPECT_NE(text("00:00"), nullptr);
  // A route holding a single leg at index 0 counts as having an active waypoint; zero does not
  // mean none. The elapsed time then appears: 3725 s is 62 full minutes, shown as "01:02" with the
  // seconds dropped.
  set_leg(0, "ORIG", 0, 0);
  active_route_last = 0;
  active_wpt_index = 0;
  draw();
  expect_text_at(text("01:02"), 210, 38);
  EXPECT_EQ(text("01:02")->color, kCyan);
  flight_time_seconds = -99.0;
  draw();
  EXPECT_NE(text("00:00"), nullptr);
}

TEST_F(Md11nd, PlanRingLabels) {
  md11nd_mode = 2;
  struct Case {
    double range;
    const char* full;
    const char* half;
  };
  // The cases cover how the half range is written: whole numbers carry no decimals, 5 gives "2.5"
  // and 0.5 gives "0.25".
  for (const Case c : {Case{80, "80", "40"}, Case{5, "5", "2.5"}, Case{0.5, "0.5", "0.25"}, Case{160, "160", "80"}}) {
    md11nd_range = c.range;
    draw();
    // Labels are centred by moving left 2 units per character. The anchors 24, 212, 71 and 165 lie
    // 2 units left of where the rings of radius 94 and 47 cross the line through x 120. For "160"
    // the outer labels start at 18 and 206.
    const double nf = std::string(c.full).size(), nh = std::string(c.half).size();
    bool left_full = false, right_full = false, left_half = false, right_half = false;
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind != gp::RecordKind::DrawString || r.device[0].Y != 125) continue;
      if (r.text == c.full && r.device[0].X == 24 - 2 * nf) left_full = true;
      if (r.text == c.full && r.device[0].X == 212 - 2 * nf) right_full = true;
      if (r.text == c.half && r.device[0].X == 71 - 2 * nh) left_half = true;
      if (r.text == c.half && r.device[0].X == 165 - 2 * nh) right_half = true;
    }
    EXPECT_TRUE(left_full && right_full && left_half && right_half) << c.range << "\n" << dump();
    // The right inner label stands on a background box.
    bool box = false;
    // The box is 6 units wide per character and starts 1 unit right of its text: for "40" it runs
    // from x 162 for 12 units, while the text starts at 161.
    for (const gp::DrawRecord* r : fills(gp::RecordKind::FillRectangle, 0xFF000000u)) {
      box = box || (r->args.size() == 4 && r->args[0] == 166 - 2 * nh && r->args[1] == 125 && r->args[2] == 6 * nh);
    }
    EXPECT_TRUE(box) << c.range;
  }
  expect_text_at(text("N"), 215, 200);
  // None of the fields of the other modes.
  EXPECT_EQ(text("HDG"), nullptr);
  EXPECT_EQ(rec_.find_texts_containing("RNG").size(), 0u);
  EXPECT_EQ(text("MAP"), nullptr);
  // The fields of every mode.
  EXPECT_NE(text("R/I"), nullptr);
  EXPECT_NE(text("NAV"), nullptr);
  EXPECT_NE(text(deg("---", "/---")), nullptr);
}

// The bottom label is half the range, and a single digit is padded to two characters. Hence the
// blank in " 5", which starts at 116 where "80" starts at 114.
TEST_F(Md11nd, MapHalfRangeAtTheBottom) {
  md11nd_mode = 3;
  md11nd_range = 160;
  draw();
  expect_text_at(text("80"), 114, 248);
  md11nd_range = 10;
  draw();
  expect_text_at(text(" 5"), 116, 248);
  expect_text_at(text("MAP"), 205, 215);
  expect_text_at(text("RNG 10"), 205, 205);
}

TEST_F(Md11nd, RoseRangeTextsAndModeLabels) {
  md11nd_mode = 4;
  md11nd_range = 160;
  draw();
  int at220 = 0, at4 = 0;
  for (const gp::DrawRecord& r : rec_.records) {
    // The range is written on both sides at y 60, so the height and the exact text are matched
    // first and the two x positions are counted separately.
    if (r.kind != gp::RecordKind::DrawString || r.text != "160" || r.device[0].Y != 60) continue;
    at220 += r.device[0].X == 220;
    at4 += r.device[0].X == 4;
  }
  EXPECT_EQ(at220, 1);
  EXPECT_EQ(at4, 1);
  expect_text_at(text("VOR"), 205, 215);
  expect_text_at(text("VOR1"), 0, 215);
  md11nd_range = 80;
  md11nd_mode = 5;
  draw();
  const auto eighty = rec_.find_texts_containing("80");
  bool left = false;
  // The search above also returns texts that merely contain "80", so equality is tested again
  // here. The shorter text starts at 8 on the left where "160" starts at 4.
  for (const gp::DrawRecord* r : eighty) left = left || (r->text == "80" && r->device[0].X == 8);
  EXPECT_TRUE(left);
  expect_text_at(text("APPR"), 205, 215);
  expect_text_at(text("LOC1"), 0, 215);
  md11nd_mode = 1;
  draw();
  EXPECT_EQ(text("MAP"), nullptr);
  EXPECT_EQ(text("APPR"), nullptr);
}

TEST_F(Md11nd, HeadingReadout) {
  heading_magnetic = 7.4;
  draw();
  expect_text_at(text("007"), 104, 5);
  EXPECT_EQ(text("007")->font.family, "QV Arial");
  EXPECT_FLOAT_EQ(text("007")->font.size, 15.0f);
  expect_text_at(text("HDG"), 82, 9);
  expect_text_at(text("MAG"), 135, 9);
}

// The field shows the magnetic bearing to the station, not the relative one: heading 20 plus 350
// is 370, wrapped to 010. A distance of 0 counts as no DME and turns into dashes, with the ident
// still last.
TEST_F(Md11nd, FirstPointerSourceNav1) {
  md11nd_vor1_pointer_on = 1;
  sim_.set_token_raw(kNav1SignalToken, 1.0);
  sim_.set_token_text(kNav1IdentToken, "SEA");
  nav1_relative_bearing = 350.0;
  heading_magnetic = 20.0;
  nav1_dme_distance = 12.3;
  draw();
  const gp::DrawRecord* r = text(deg("010", " / 12.3NM  SEA"));
  expect_text_at(r, 0, 248);
  EXPECT_EQ(r->color, kCyan);
  EXPECT_NE(line_near(kCyan, 80, 252, 100, 252, 0.01), nullptr);
  nav1_dme_distance = 0.0;
  draw();
  EXPECT_NE(text(deg("010", " / ---  SEA")), nullptr);
}

TEST_F(Md11nd, FirstPointerSourceAdf) {
  md11nd_adf1_pointer_on = 1;
  adf_signal = 1.0;
  sim_.set_token_raw(kAdfSignalToken, 1.0);
  sim_.set_token_text(kAdfIdentToken, "NB");
  adf_relative_bearing = 300.0;
  heading_magnetic = 200.0;
  draw();
  // Here 200 + 300 = 500 wraps to 140. The ADF text has no distance part, as only the ident
  // follows the bearing.
  expect_text_at(text(deg("140", " / NB")), 0, 248);
  // A huge bearing still comes out as a bearing, quickly.
  adf_relative_bearing = 1e15;
  draw();
  // Taking 360 off 1e15 step by step would need trillions of rounds, so the wrap must use a
  // remainder. The digits are left unchecked; only the field's presence matters.
  EXPECT_EQ(rec_.find_texts_containing(" / NB").size(), 1u);
}

// The layout changes with the DME, unlike the first pointer's: without it the ident comes last,
// after the dashes, and with it the ident moves to the front. The bearing is 300 + 90 = 390,
// wrapped to 030.
TEST_F(Md11nd, SecondPointerSourceWithoutDme) {
  md11nd_vor2_pointer_on = 1;
  sim_.set_token_raw(kNav2SignalToken, 1.0);
  sim_.set_token_text(kNav2IdentToken, "OLM");
  nav2_relative_bearing = 90.0;
  heading_magnetic = 300.0;
  nav2_dme_distance = 0.0;
  draw();
  const gp::DrawRecord* r = text(deg("030", " / ---  OLM"));
  expect_text_at(r, 165, 248);
  EXPECT_EQ(r->color, kGreen);
  nav2_dme_distance = 8.0;
  draw();
  EXPECT_NE(text("OLM " + deg("030", " / 8.0NM")), nullptr);
}

// Each hex digit of 0x1090 is one decimal digit, and the leading 1 of the frequency is not stored:
// 1, 0, 9, 0 becomes 110.90. The distance 7.25 shows as 7.2, so an exact half is not rounded up.
TEST_F(Md11nd, Nav1FrequencyFromBcd) {
  md11nd_mode = 4;
  sim_.set_token_integer(kNav1FrequencyToken, 0x1090);
  nav1_dme_distance = 7.25;
  draw();
  expect_text_at(text("110.90"), 0, 225);
  expect_text_at(text("7.2NM"), 0, 235);
}

// The single navaid switch brings up two legends, VOR and NDB. LNAV engaged is not enough for its
// own text, which also needs the display option, as the second draw shows.
TEST_F(Md11nd, OverlayLegendsAndStatus) {
  md11nd_navaids_on = 1;
  md11nd_airports_on = 1;
  md11nd_intersections_on = 1;
  nd_tcas_on = 1;
  lnav_engaged = 1;
  display_lnav_status_on_md11nd = 0;
  draw();
  expect_text_at(text("WPT"), 0, 205);
  expect_text_at(text("VOR"), 0, 215);
  expect_text_at(text("NDB"), 0, 225);
  expect_text_at(text("ARPT"), 0, 235);
  expect_text_at(text("TRFC"), 0, 195);
  EXPECT_EQ(text("LNAV"), nullptr);
  expect_text_at(text("G/I"), 40, 225);
  EXPECT_EQ(text("R/I"), nullptr);
  display_lnav_status_on_md11nd = 1;
  draw();
  expect_text_at(text("LNAV"), 0, 212);
  // These switches are globals and not members of the fixture, so the test puts them back itself.
  md11nd_navaids_on = md11nd_airports_on = md11nd_intersections_on = 0;
  lnav_engaged = 0;
  display_lnav_status_on_md11nd = 0;
}

// Below some small speed, shown here with 0.5, the wind counts as absent and both numbers become
// dashes. The direction is where the wind comes from, so the arrow points the opposite way.
TEST_F(Md11nd, WindTextAndArrow) {
  wind_speed = 0.5;
  draw();
  expect_text_at(text(deg("---", "/---")), 0, 40);
  wind_speed = 20.0;
  wind_direction_magnetic = 270.0;
  heading_magnetic = 0.0;
  draw();
  expect_text_at(text(deg("270", "/20")), 0, 40);
  // From the west: the arrow's shaft runs from its centre toward the east.
  EXPECT_NE(line_near(kWhite, 15, 30, 25, 30, 0.01), nullptr);
  wind_speed = 0.0;
}

TEST_F(Md11nd, ClockFace) {
  zulu_hour = 9.0;
  zulu_minute = 5.0;
  draw();
  expect_text_at(text("09:05"), 210, 30);
  bool circle = false;
  // The circle is identified by its bounding box, left 205, top 23 and width 30, which puts its
  // middle at x 220. The digital time at (210, 30) therefore stands inside the face.
  for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawEllipse, kWhite)) {
    circle = circle || (r->args.size() == 4 && r->args[0] == 205 && r->args[1] == 23 && r->args[2] == 30);
  }
  EXPECT_TRUE(circle);
}

}  // namespace
}  // namespace vyr::test
