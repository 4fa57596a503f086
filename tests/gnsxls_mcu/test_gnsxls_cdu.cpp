#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/flightplan/route_fixture.h"
#include "display/display_state.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "flightplan/stored_plans.h"
#include "flightplan/selection_lists.h"
#include "navdb/airport_slots.h"
#include "frame/gauge_frame.h"
#include "frame/gauge_table.h"
#include "gnsxls_mcu/gnsxls_enter.h"
#include "gnsxls_mcu/gnsxls_keys.h"
#include "gnsxls_mcu/gnsxls_mcu_draw.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/gnsxls_pages.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "navdb/nav_tables.h"
#include "navdb/waypoint_lookup.h"
#include "platform/gdiplus/gdiplus.h"
#include "tests/support/temp_sim.h"

namespace vyr {
namespace {

namespace gp = gdiplus;
using test::active_idents;
using test::set_active;

NavRecord record(const char* ident, double lat, double lon, const char* kind) {
  NavRecord r;
  set_text(r.ident, ident);
  r.latitude = lat;
  r.longitude = lon;
  set_text(r.kind, kind);
  return r;
}

class Gnsxls : public ::testing::Test {
 protected:
  void SetUp() override {
    sim_.install();
    ASSERT_EQ(gp::GdiplusStartup(&token_, nullptr, nullptr), gp::Ok);
    display_power = 1;
    gnsxls_entry = "------";
    gnsxls_flyover_text = "NO";
    wpt_turn_direction = "DEFAULT";
    surface_.set_recorder(&rec_);
  }
  void TearDown() override { gp::GdiplusShutdown(token_); }

  // Clicks the GNSXLS gauge at a point of its own area through its mouse rectangles.
  static bool click(int32_t x, int32_t y) {
    const GaugeHeader* h = find_gauge("GNSXLS");
    if (h == nullptr || h->mouse_rect == nullptr) return false;
    bool inside = false;
    for (const MouseRect* r = h->mouse_rect; r->rect_type != kMouseEnd; ++r) {
      if (r->rect_type == kMouseParent) {
        inside = x >= r->x && x < r->x + r->width && y >= r->y && y < r->y + r->height;
      } else if (r->rect_type == kMouseChild && inside && r->handler != nullptr) {
        r->handler(0, 0, kMouseLeftSingle);
        return true;
      }
    }
    return false;
  }
  static void lsk(int32_t n) {
    static const int32_t ys[6] = {0, 70, 115, 160, 204, 247};
    ASSERT_TRUE(click(n <= 5 ? (n == 5 ? 58 : 61) : 391, ys[n <= 5 ? n : n - 5] + 1));
  }
  // Letters, "*" and digits through their mouse rectangles.
  static void key(char c) {
    static const std::string kRow1 = "ABCDEFGH", kRow2 = "IJKLMNOPQR", kRow3 = "STUVWXYZ*";
    static const int32_t kRow1X[8] = {48, 94, 138, 184, 322, 368, 414, 460};
    int32_t x = -1, y = -1;
    if (size_t i = kRow1.find(c); i != std::string::npos) {
      x = kRow1X[i];
      y = 310;
    } else if (size_t j = kRow2.find(c); j != std::string::npos) {
      x = j < 4 ? kRow1X[j] : 230 + 46 * static_cast<int32_t>(j - 4);
      y = 350;
    } else if (size_t k = kRow3.find(c); k != std::string::npos) {
      x = k < 4 ? kRow1X[k] : 230 + 46 * static_cast<int32_t>(k - 4);
      y = 392;
    } else if (c >= '1' && c <= '9') {
      static const int32_t kColX[3] = {428, 462, 498};
      static const int32_t kRowY[3] = {84, 130, 174};
      x = kColX[(c - '1') % 3];
      y = kRowY[(c - '1') / 3];
    } else if (c == '0') {
      x = 462;
      y = 218;
    }
    ASSERT_GE(x, 0) << c;
    ASSERT_TRUE(click(x + 1, y + 1)) << c;
  }
  static void type(const std::string& s) {
    for (char c : s) key(c);
  }
  static void enter() { ASSERT_TRUE(click(243, 311)); }
  static void fpl() { ASSERT_TRUE(click(189, 12)); }
  static void direct() { ASSERT_TRUE(click(19, 229)); }
  static void back() { ASSERT_TRUE(click(431, 263)); }

  void draw() {
    rec_.clear();
    draw_gnsxls_display(&gnsxls_state, surface_.hdc(), 495, 400);
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& r : rec_.records) {
      if (r.kind == gp::RecordKind::DrawString) out.push_back(r.text);
    }
    return out;
  }
  const gp::DrawRecord* text_at(const std::string& t, float x, float y) const {
    for (const auto& r : rec_.records) {
      if (r.kind == gp::RecordKind::DrawString && r.text == t && !r.world.empty() && r.world[0].X == x &&
          r.world[0].Y == y) {
        return &r;
      }
    }
    return nullptr;
  }

  // ORIG W1 W2 DEST, flying to W1.
  static void four_leg_route() {
    set_active({"ORIG", "W1", "W2", "DEST"});
    active_wpt_index = 1;
    active_wpt_lat = active_route[1].lat;
    active_wpt_lon = active_route[1].lon;
  }

  host::DeskSim sim_;
  test::TempSim temp_;
  gp::ULONG_PTR token_ = 0;
  gp::PixelSurface surface_{495, 400};
  gp::Recorder rec_;
};

TEST_F(Gnsxls, EntryLineIsBoundedAndPadded) {
  gnsxls_page = 1;
  type("AB");
  EXPECT_EQ(gnsxls_entry, "------") << "no field open: typing changes nothing";
  gnsxls_entry = "******";
  gnsxls_entry_open = 1;
  type("ABCDEFGH");
  EXPECT_EQ(gnsxls_entry, "ABCDEF") << "the marker row is emptied, the seventh key dropped";
  type_into_gnsxls_entry("*1", 0);
  EXPECT_EQ(gnsxls_entry, "ABCDE ");
  type_into_gnsxls_entry("WXYZWXYZ", 0);
  EXPECT_EQ(gnsxls_entry, "ABCDEW") << "a long key text fills the field and no more";
  gnsxls_entry_clear_pending = 1;
  type("K");
  EXPECT_EQ(gnsxls_entry, "K     ");
  gnsxls_page = 14;
  type("0123456789AB");
  EXPECT_EQ(gnsxls_entry, "K012345678");
  gnsxls_entry.clear();
  for (int i = 0; i < 5; ++i) type_into_gnsxls_entry("*1", 0);
  EXPECT_EQ(gnsxls_entry, std::string(10, ' ')) << "deleting from an empty entry stays empty";
}

TEST_F(Gnsxls, EveryKeyHasItsRectangleOnBothGauges) {
  int32_t n = 0;
  gnsxls_key_rects(&n);
  EXPECT_EQ(n, 58);
  for (const char* name : {"GNSXLS", "GNSXLS_LM"}) {
    const GaugeHeader* h = find_gauge(name);
    ASSERT_NE(h, nullptr);
    int handlers = 0;
    for (const MouseRect* r = h->mouse_rect; r->rect_type != kMouseEnd; ++r) handlers += r->handler != nullptr;
    EXPECT_GE(handlers, n) << name;
  }
  press_gnsxls_line_key(0);
  press_gnsxls_line_key(11);
  press_gnsxls_line_key(-3);
  EXPECT_EQ(gnsxls_lsk, 0) << "an index out of range does nothing";
}

TEST_F(Gnsxls, EveryPageNumberIsSafeToDraw) {
  four_leg_route();
  for (int32_t page : {INT_MIN, -1, 0, 2, 3, 6, 8, 9, 17, 22, 999, INT_MAX}) {
    gnsxls_page = page;
    gnsxls_lsk = 3;
    gnsxls_key_enter = 1;
    draw();
    EXPECT_TRUE(texts().empty()) << page;
    EXPECT_EQ(gnsxls_lsk, 0) << "the pending line key lives one frame";
    EXPECT_EQ(gnsxls_key_enter, 0);
    press_gnsxls_enter_key();
    press_gnsxls_back_key(0, 0, 0);
    press_gnsxls_next_key(0, 0, 0);
    press_gnsxls_prev_key(0, 0, 0);
  }
}

TEST_F(Gnsxls, PowerOffClearsAndKeepsTheKeys) {
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  display_power = 0;
  gnsxls_lsk = 2;
  draw();
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(gnsxls_lsk, 2);
}

TEST_F(Gnsxls, EmptyActiveFplShowsPromptsAndFourMarkers) {
  active_wpt_index = 999;
  active_route_last = -1;
  gnsxls_page = 3;
  fpl();
  EXPECT_EQ(gnsxls_page, 1);
  EXPECT_EQ(gnsxls_fpl_mode, 1);
  draw();
  EXPECT_NE(text_at("ACTIVE FPL   1/1", 90, 0), nullptr) << rec_.dump();
  for (const char* p : {"DEPART", "SAVE FPL", "ARRIVE", "ETE", "APPROACH", "LOAD ATC RTE"}) {
    EXPECT_NE(rec_.find_text(p), nullptr) << p;
  }
  int left = 0, right = 0;
  for (const auto& t : texts()) {
    left += t == "<";
    right += t == ">";
  }
  EXPECT_EQ(left, 2);
  EXPECT_EQ(right, 2);
  EXPECT_EQ(active_route[0].ident, "******");
}

TEST_F(Gnsxls, ActiveFplRowsThroughTheRecorder) {
  four_leg_route();
  active_route[3].altitude = 5000.0;
  lnav_engaged = 1;
  leg_length = 10.0;
  dist_to_active_wpt = 5.0;
  desired_track = 90.0;
  bearing_to_active_wpt = 95.0;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  gnsxls_fpl_column = 4;
  draw();
  EXPECT_NE(text_at("ACTIVE FPL   1/1", 90, 0), nullptr);
  const gp::DrawRecord* fr = text_at("FR", 30, 40);
  ASSERT_NE(fr, nullptr);
  EXPECT_EQ(fr->color, kGnsxlsYellow);
  const gp::DrawRecord* to = text_at("TO ", 30, 80);
  ASSERT_NE(to, nullptr);
  EXPECT_EQ(to->color, kGnsxlsMagenta);
  ASSERT_NE(text_at("W1", 96, 80), nullptr);
  EXPECT_EQ(text_at("W1", 96, 80)->color, kGnsxlsMagenta);
  ASSERT_NE(text_at("W2", 96, 120), nullptr);
  EXPECT_EQ(text_at("W2", 96, 120)->color, kGnsxlsGreen);
  EXPECT_NE(text_at("DEST", 96, 160), nullptr);
  EXPECT_NE(text_at("******", 96, 200), nullptr);
  const gp::DrawRecord* alt = text_at(" 5000", 300, 160);
  ASSERT_NE(alt, nullptr) << rec_.dump();
  EXPECT_EQ(alt->color, kGnsxlsYellow);
  EXPECT_NE(text_at("-----", 300, 80), nullptr);
  EXPECT_NE(text_at("DEST", 280, 40), nullptr) << "leg 0 names the destination";
  EXPECT_EQ(gnsxls_active_fpl_pages, 1);
  EXPECT_EQ(edit_in_mod_route, 0);
}

TEST_F(Gnsxls, EteColumnHoursAndMinutes) {
  struct Case {
    double minutes;
    const char* text;
  } cases[] = {{90.0, "01:30"}, {45.4, "00:45"}, {0.0, "00:00"}};
  for (const Case& c : cases) {
    set_active({"ORIG", "W1"});
    active_wpt_index = 1;
    aircraft_lat = active_route[1].lat;
    aircraft_lon = active_route[1].lon - c.minutes / 60.0 * 120.0 / 60.0 / std::cos(active_route[1].lat / 57.29578);
    true_airspeed = 120.0;
    ground_speed = 120.0;
    gnsxls_page = 1;
    gnsxls_fpl_mode = 1;
    gnsxls_fpl_column = 1;
    draw();
    EXPECT_NE(text_at(c.text, 300, 80), nullptr) << c.minutes << "\n" << rec_.dump();
  }
  true_airspeed = 0.0;
  draw();
  EXPECT_NE(text_at("------", 300, 80), nullptr) << "no airspeed: no time";
}

TEST_F(Gnsxls, TypedWaypointIsEnteredIntoTheActivePlan) {
  four_leg_route();
  intersection_table[++intersection_count] = record("ABCDE", 40.1, -79.9, "I");
  gnsxls_page = 5;
  fpl();
  draw();
  lsk(2);  // row 1: the leg W1
  draw();
  EXPECT_EQ(gnsxls_line_state[2], 1);
  EXPECT_EQ(gnsxls_entry, "W1    ");
  EXPECT_EQ(mod_wpt_index, 1);
  EXPECT_EQ(gnsxls_selected_active_leg, 1);
  EXPECT_NE(text_at("W1    ", 96, 80), nullptr) << "the field shows in black on its box";
  type("ABCDE");
  EXPECT_EQ(gnsxls_entry, "ABCDE ");
  enter();
  ASSERT_EQ(gnsxls_page, 8) << "the candidate is shown first";
  EXPECT_EQ(candidate_count, 1);
  enter();
  EXPECT_EQ(gnsxls_page, 1);
  EXPECT_EQ(active_idents(), (std::vector<std::string>{"ORIG", "ABCDE", "W1", "W2", "DEST"}));
  EXPECT_EQ(active_route[5].ident, "******");
  EXPECT_EQ(active_route[1].type, "I");
  EXPECT_DOUBLE_EQ(active_route[1].altitude, -999.0);
  EXPECT_EQ(active_wpt_index, 1) << "inserted at row 1, the new leg becomes the active waypoint";
  EXPECT_DOUBLE_EQ(active_wpt_lat, 40.1);
  EXPECT_EQ(mod_wpt_index, 2);
  EXPECT_EQ(gnsxls_entry, "W1    ");
  EXPECT_EQ(gnsxls_line_state[2], 2) << "the selection moves one row down";
  draw();
  EXPECT_NE(text_at("ABCDE", 96, 80), nullptr);
}

TEST_F(Gnsxls, InsertionFurtherDownKeepsTheActiveLeg) {
  four_leg_route();
  set_active({"ORIG", "W1", "W2", "DEST"});
  active_wpt_index = 2;
  test::set_candidate(1, "NEWPT", 41.0, -79.0, "I");
  gnsxls_fpl_mode = 1;
  gnsxls_page = 8;
  gnsxls_return_page = 1;
  gnsxls_database_wpt_index = 1;
  mod_wpt_index = 2;
  vnav_target_index = 3;
  press_gnsxls_enter_key();
  EXPECT_EQ(active_idents(), (std::vector<std::string>{"ORIG", "W1", "NEWPT", "W2", "DEST"}));
  EXPECT_EQ(active_wpt_index, 3);
  EXPECT_EQ(vnav_target_index, 4);
}

TEST_F(Gnsxls, FullRouteRefusesTheInsertion) {
  set_active(test::numbered_route(kRouteLastMax + 1));
  active_wpt_index = 5;
  test::set_candidate(1, "NEWPT", 41.0, -79.0, "I");
  gnsxls_fpl_mode = 1;
  gnsxls_page = 8;
  gnsxls_return_page = 1;
  gnsxls_database_wpt_index = 1;
  mod_wpt_index = 3;
  const std::vector<std::string> before = active_idents();
  press_gnsxls_enter_key();
  EXPECT_EQ(active_idents(), before);
  EXPECT_EQ(active_route_last, kRouteLastMax);
  EXPECT_EQ(gnsxls_page, 8);
  mod_wpt_index = 5000;
  gnsxls_database_wpt_index = 77;  // past the candidates
  press_gnsxls_enter_key();
  EXPECT_EQ(active_idents(), before);
}

TEST_F(Gnsxls, UnknownIdentOpensPilotWaypointAndStarOpensOffset) {
  four_leg_route();
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  gnsxls_entry_open = 1;
  mod_wpt_index = 1;
  gnsxls_entry = "ZZZZ  ";
  enter();
  EXPECT_EQ(gnsxls_page, 20);
  EXPECT_EQ(pilot_wpt_name, "ZZZZ");
  EXPECT_EQ(gnsxls_line_state[8], 1);
  intersection_table[++intersection_count] = record("ABCDE", 40.1, -79.9, "I");
  gnsxls_page = 1;
  gnsxls_entry = "ABCDE*";
  enter();
  EXPECT_EQ(gnsxls_page, 21);
  EXPECT_EQ(gnsxls_offset_ref_ident, "ABCDE");
  EXPECT_EQ(offset_radial_text, "-----");
}

TEST_F(Gnsxls, BackOnAnUntouchedLegAsksToDeleteIt) {
  four_leg_route();
  active_wpt_index = 2;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  draw();
  lsk(2);  // first leg of the page is 1: row 1 is leg 2
  draw();
  EXPECT_EQ(mod_wpt_index, 2);
  back();
  EXPECT_EQ(gnsxls_delete_pending, 1);
  draw();
  EXPECT_NE(text_at("DELETE?", 230, 80), nullptr) << rec_.dump();
  enter();
  EXPECT_EQ(active_idents(), (std::vector<std::string>{"ORIG", "W1", "DEST"}));
  EXPECT_EQ(active_route[3].ident, "******");
  EXPECT_EQ(active_wpt_index, 2) << "the active leg was the deleted one: the next leg takes its place";
  EXPECT_EQ(gnsxls_delete_pending, 0);
  EXPECT_EQ(gnsxls_entry, "DEST");
}

TEST_F(Gnsxls, DeletingBeforeTheActiveLegMovesItDown) {
  four_leg_route();
  active_wpt_index = 2;
  gnsxls_fpl_mode = 1;
  gnsxls_page = 1;
  gnsxls_entry_open = 1;
  gnsxls_delete_pending = 1;
  mod_wpt_index = 1;
  active_route[1].segment = "SID";
  active_route[2].segment = "SID";
  enter();
  EXPECT_EQ(active_idents(), (std::vector<std::string>{"ORIG", "W2", "DEST"}));
  EXPECT_EQ(active_wpt_index, 1);
  EXPECT_EQ(active_route[1].segment, "") << "an edit inside the SID ends it";
}

TEST_F(Gnsxls, DirectToALegOfThePlan) {
  four_leg_route();
  aircraft_lat = 39.0;
  aircraft_lon = -81.0;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  direct();
  EXPECT_EQ(gnsxls_page, 7);
  EXPECT_EQ(mod_route_last, 4);
  EXPECT_EQ(mod_route[4].ident, "******");
  EXPECT_EQ(gnsxls_entry, "W1    ");
  draw();
  EXPECT_NE(text_at("DIRECT 1/2", 90, 0), nullptr) << rec_.dump();
  EXPECT_NE(text_at("TO ", 30, 40), nullptr);
  EXPECT_NE(text_at("W2", 90, 80), nullptr);
  lsk(2);  // list index 2: W2
  draw();
  EXPECT_EQ(mod_wpt_index, 2);
  EXPECT_EQ(gnsxls_entry, "W2    ");
  enter();
  EXPECT_EQ(gnsxls_page, 1);
  EXPECT_EQ(gnsxls_fpl_mode, 1);
  EXPECT_EQ(active_idents(), (std::vector<std::string>{"ORIG", "W1", "DIRECT", "W2", "DEST"}));
  EXPECT_EQ(active_wpt_index, 3);
  EXPECT_DOUBLE_EQ(active_route[2].lat, 39.0);
  EXPECT_EQ(active_route[2].segment, "DCT");
  EXPECT_DOUBLE_EQ(active_wpt_lat, active_route[3].lat);
  EXPECT_EQ(active_procedure_inserted, 1u);
  EXPECT_EQ(direct_turn_direction, 0);
  EXPECT_TRUE(sim_.keys_sent(0x101FA).empty()) << "DEFAULT sends no heading";
}

TEST_F(Gnsxls, DirectToWithAForcedTurn) {
  struct Case {
    const char* choice;
    double heading;
    int32_t turn;
    std::vector<uint32_t> sent;
  } cases[] = {
      // The target lies east (course about 90): from heading 180 the short turn is left.
      {"RIGHT", 180.0, 2, {340}},
      {"RIGHT", 250.0, 2, {50}},  // 410 wraps to 50
      {"LEFT", 0.0, 1, {200}},    // -160 wraps to 200
      {"LEFT", 180.0, 0, {}},     // the short turn is already left
      {"DEFAULT", 180.0, 0, {}},
  };
  for (const Case& c : cases) {
    sim_.key_log.clear();
    set_active({"ORIG", "EAST"});
    active_route[1].lat = 0.0;
    active_route[1].lon = 1.0;
    active_wpt_index = 1;
    aircraft_lat = 0.0;
    aircraft_lon = 0.0;
    magnetic_variation = 0.0;
    heading_magnetic = c.heading;
    wpt_turn_direction = c.choice;
    gnsxls_page = 1;
    direct();
    enter();
    EXPECT_EQ(direct_turn_direction, c.turn) << c.choice << " " << c.heading;
    std::vector<uint32_t> values;
    for (const auto& k : sim_.keys_sent(0x101FA)) values.push_back(k.value);
    EXPECT_EQ(values, c.sent) << c.choice << " " << c.heading;
  }
}

TEST_F(Gnsxls, DirectKeyWithoutActiveWaypointDoesNothing) {
  active_wpt_index = 999;
  gnsxls_page = 1;
  direct();
  EXPECT_EQ(gnsxls_page, 1);
  EXPECT_EQ(gnsxls_key_direct, 0);
}

TEST_F(Gnsxls, DirectToTheClosestAirport) {
  airport_table[++airport_count] = record("KNEAR", 40.05, -80.0, "APT");
  airport_table[++airport_count] = record("KFAR", 40.5, -80.0, "APT");
  four_leg_route();
  aircraft_lat = 40.0;
  aircraft_lon = -80.0;
  gnsxls_page = 1;
  direct();
  draw();
  direct();  // on the DIRECT page: the next list page, the closest airports
  EXPECT_EQ(gnsxls_direct_list_page, 2);
  draw();
  EXPECT_NE(rec_.find_text("DIR CLOSEST ARP 2/2"), nullptr) << rec_.dump();
  EXPECT_STREQ(gnsxls_closest_airports[9].ident, "KNEAR");
  EXPECT_STREQ(gnsxls_closest_airports[8].ident, "KFAR");
  lsk(1);
  draw();
  EXPECT_EQ(gnsxls_entry, "KNEAR");
  enter();
  EXPECT_EQ(gnsxls_page, 1);
  EXPECT_EQ(active_route_last, 1);
  EXPECT_EQ(active_route[1].ident, "KNEAR");
  EXPECT_EQ(dest_ident, "KNEAR");
}

TEST_F(Gnsxls, FplKeyCyclesActivePagesAndTheList) {
  set_active(test::numbered_route(14));
  active_wpt_index = 1;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  draw();
  EXPECT_EQ(gnsxls_active_fpl_pages, 3);  // 15 rows
  fpl();
  EXPECT_EQ(gnsxls_active_fpl_page, 2);
  fpl();
  fpl();
  EXPECT_EQ(gnsxls_fpl_mode, 2) << "past the last ACTIVE FPL page: the list";
  edit_in_mod_route = 1;
  fpl();
  EXPECT_EQ(edit_in_mod_route, 0);
  EXPECT_EQ(gnsxls_plan_list_page, 1);
  fpl();
  EXPECT_EQ(gnsxls_fpl_mode, 1);
  EXPECT_EQ(gnsxls_active_fpl_page, 1);
}

TEST_F(Gnsxls, FourthLeftKeyGoesToDepartWhenNoSixthRow) {
  four_leg_route();
  active_route_last = 3;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  draw();
  lsk(4);
  draw();
  EXPECT_EQ(gnsxls_line_state[4], 2);
  EXPECT_EQ(gnsxls_entry_open, 0);
  EXPECT_NE(rec_.find_text("DEPART?"), nullptr);
  set_active({"ORIG", "W1", "W2", "W3", "DEST"});
  clear_gnsxls_line_keys();
  lsk(4);
  draw();
  EXPECT_EQ(gnsxls_line_state[4], 1) << "six rows: the first press selects the sixth row";
  lsk(2);
  lsk(7);
  draw();
  lsk(8);
  draw();
  EXPECT_EQ(gnsxls_line_state[8], 1);
}

// A catalogue of `files` plans and the final "NEXT FPL" entry.
void fill_catalogue(int32_t files) {
  for (int32_t n = 1; n <= files; ++n) {
    stored_flight_plans[n].name = "P" + std::to_string(n) + ".RTE";
    stored_flight_plans[n].origin = "KA" + std::to_string(n);
    stored_flight_plans[n].destination = "KB" + std::to_string(n);
  }
  stored_flight_plans[files + 1].name = "NEW FPL";
  stored_flight_plans[files + 1].origin = "NEXT FPL";
  stored_flight_plans[files + 1].destination = "";
  stored_plan_count = files + 1;
  stored_plan_pages = (stored_plan_count + 7) / 8;
}

TEST_F(Gnsxls, PlanListRowsAndStaleSelections) {
  fill_catalogue(10);  // 11 entries: page 2 shows 9..11
  gnsxls_page = 1;
  gnsxls_fpl_mode = 2;
  edit_in_mod_route = 0;
  gnsxls_plan_list_page = 2;
  draw();
  EXPECT_NE(text_at("FLIGHT PLAN LIST 2/2", 45, 0), nullptr) << rec_.dump();
  EXPECT_EQ(stored_plan_index, 9);
  EXPECT_NE(text_at("KA9", 30, 80), nullptr);
  EXPECT_NE(text_at("10", 395, 120), nullptr);
  EXPECT_EQ(rec_.find_text("NEXT FPL"), nullptr) << "unselected, the new-plan row shows no origin";
  EXPECT_EQ(rec_.find_text("11"), nullptr);
  lsk(8);  // 3R: row 2, entry 11
  draw();
  EXPECT_EQ(gnsxls_line_state[8], 1);
  EXPECT_NE(text_at("NEXT FPL", 30, 160), nullptr);
  EXPECT_NE(text_at("11", 400, 160), nullptr);
  lsk(8);  // row 3, entry 12: there is none
  draw();
  EXPECT_EQ(gnsxls_line_state[8], 0);
}

// A listed plan whose file has gone: ENTER changes nothing and the list says so.
TEST_F(Gnsxls, APlanThatCannotBeReadIsReportedAndChangesNothing) {
  fill_catalogue(2);  // P1.RTE and P2.RTE are not in the folder
  test::set_mod({"KSEA", "W1", "KPDX"});
  const uint32_t state = route_state;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 2;
  edit_in_mod_route = 0;
  gnsxls_plan_list_page = 1;
  draw();
  lsk(7);  // 2R: entry 1
  draw();
  enter();
  draw();
  EXPECT_EQ(edit_in_mod_route, 0u);
  EXPECT_EQ(test::mod_idents(), (std::vector<std::string>{"KSEA", "W1", "KPDX"}));
  EXPECT_EQ(route_state, state);
  EXPECT_EQ(gnsxls_page, 1);
  draw();
  EXPECT_NE(text_at("Unable to load FP", 45, 40), nullptr) << rec_.dump();
}

TEST_F(Gnsxls, NextFplStartsAnEmptyPlanWithItsFieldOpen) {
  fill_catalogue(2);
  const int32_t active_last_before = active_route_last;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 2;
  edit_in_mod_route = 0;
  gnsxls_plan_list_page = 1;
  draw();
  lsk(8);  // 3R: row 2 = entry 3, NEXT FPL
  draw();
  enter();
  draw();
  EXPECT_EQ(edit_in_mod_route, 1);
  EXPECT_EQ(mod_route_last, -1);
  EXPECT_EQ(gnsxls_lsk, 1) << "1L queued for the next frame";
  draw();
  EXPECT_NE(text_at("FLIGHT PLAN 3  1/1", 30, 0), nullptr) << rec_.dump();
  EXPECT_EQ(gnsxls_line_state[1], 1);
  EXPECT_EQ(gnsxls_entry_open, 1);
  EXPECT_NE(text_at("******", 96, 40), nullptr);
  type("ABCDE");
  intersection_table[++intersection_count] = record("ABCDE", 40.1, -79.9, "I");
  enter();
  EXPECT_EQ(gnsxls_page, 8);
  enter();
  EXPECT_EQ(test::mod_idents(), (std::vector<std::string>{"ABCDE"}));
  EXPECT_EQ(active_route_last, active_last_before) << "editing a stored plan leaves the active route alone";
}

TEST_F(Gnsxls, SelectMakesTheStoredPlanActive) {
  test::set_mod({"KSEA", "W1", "W2", "KPDX"});
  mod_route[1].altitude = 7000.0;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 2;
  edit_in_mod_route = 1;
  gnsxls_stored_fpl_page = 1;
  gnsxls_stored_fpl_index = 4;
  draw();
  EXPECT_NE(text_at("FLIGHT PLAN 4  1/1", 30, 0), nullptr) << rec_.dump();
  EXPECT_NE(text_at("KPDX", 280, 40), nullptr);
  EXPECT_NE(rec_.find_text("ERASE"), nullptr);
  lsk(10);
  draw();
  EXPECT_NE(rec_.find_text("SELECT?"), nullptr);
  enter();
  draw();
  EXPECT_EQ(active_idents(), (std::vector<std::string>{"KSEA", "W1", "W2", "KPDX"}));
  EXPECT_DOUBLE_EQ(active_route[1].altitude, -999.0);
  EXPECT_EQ(route_state, 3u);
  EXPECT_EQ(active_wpt_index, 1);
  EXPECT_EQ(gnsxls_fpl_mode, 1);
  EXPECT_EQ(dest_ident, "KPDX");
  EXPECT_EQ(origin_ident, "KSEA");
  EXPECT_EQ(gnsxls_line_state[10], 0);
  draw();
  EXPECT_NE(rec_.find_text("ACTIVE FPL   1/1"), nullptr) << rec_.dump();
}

TEST_F(Gnsxls, StoredPlanPageCount) {
  struct Case {
    int legs;
    int pages;
  } cases[] = {{5, 1}, {6, 2}, {1, 1}};
  for (const Case& c : cases) {
    test::set_mod(test::numbered_route(c.legs));
    gnsxls_page = 1;
    gnsxls_fpl_mode = 2;
    edit_in_mod_route = 1;
    draw();
    EXPECT_EQ(gnsxls_stored_fpl_pages, c.pages) << c.legs;
  }
}

TEST_F(Gnsxls, DepartureChosenStepByStepAndInserted) {
  temp_.write("\\vyr\\navdata\\apts.txt",
              "KTST TEST 100 47.5 -122.3 16L_9000_47.46_-122.31_163 16R_9000_47.46_-122.32_163\n");
  temp_.write("\\vyr\\navdata\\sids.txt",
              "[KTST]\n"
              "T A1 --- 16L,16R\n"
              "A1 RWA 1000 16L 47.40 -122.31\n"
              "A1 COMM 3000 --- 47.30 -122.31\n"
              "A1.T2 X2 5000 --- 47.20 -122.40\n"
              "A1.T1 X1 5000 --- 47.20 -122.20\n"
              "B2 B2FIX 3000 --- 47.6 -122.3\n");
  for (std::string* t : {&origin_ident, &sid_name, &sid_transition, &dep_runway, &sid_legs_runway,
                         &sid_legs_transition})
    *t = "------";
  set_active({"KTST", "W1", "DEST"});
  active_route[0].lat = 47.5;
  active_route[0].lon = -122.3;
  active_wpt_index = 1;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  draw();
  lsk(4);  // three rows only: straight to DEPART?
  draw();
  ASSERT_EQ(gnsxls_line_state[4], 2);
  enter();
  ASSERT_EQ(gnsxls_page, 10);
  draw();
  EXPECT_NE(text_at("DEPARTURE", 32, 0), nullptr) << rec_.dump();
  EXPECT_NE(rec_.find_text("ENTER AIRPORT ID"), nullptr);
  type("KXXX");
  enter();
  EXPECT_EQ(gnsxls_airport_not_found, 1);
  draw();
  EXPECT_NE(text_at("AIRPORT NOT FOUND", 53, 340), nullptr);
  gnsxls_entry_clear_pending = 1;
  type("KTST");
  enter();
  ASSERT_EQ(gnsxls_page, 8) << "the airport is shown for confirmation";
  enter();
  ASSERT_EQ(gnsxls_page, 10);
  draw();  // the SID list, cursor on its first name
  EXPECT_NE(text_at("A1    ?", 40, 160), nullptr) << rec_.dump();
  EXPECT_NE(text_at("B2", 40, 200), nullptr);
  enter();  // A1: two transitions, so the transition list opens
  EXPECT_EQ(gnsxls_sid_name, "A1");
  EXPECT_EQ(sid_legs_transition, "------");
  EXPECT_EQ(gnsxls_line_state[7], 2);
  // The cursor keys walk the transition list: 3L rows 1 and 2, 4L rows 3 and 4.
  int t1 = 0;
  for (int i = 1; i <= airport_slots[1].transition_count; ++i) {
    if (std::string(airport_slots[1].transitions[i].text) == "T1") t1 = i;
  }
  ASSERT_GE(t1, 1);
  ASSERT_LE(t1, 4);
  for (int i = 1; i <= (t1 + 1) % 2 + 1; ++i) {
    lsk(t1 <= 2 ? 3 : 4);
    draw();
  }
  EXPECT_EQ(gnsxls_entry, "T1");
  enter();
  EXPECT_EQ(sid_legs_transition, "T1");
  EXPECT_EQ(gnsxls_line_state[6], 2) << "then the runway list";
  lsk(3);
  draw();
  EXPECT_NE(rec_.find_text("RW16L?"), nullptr) << rec_.dump();
  enter();
  EXPECT_EQ(sid_legs_runway, "16L");
  EXPECT_EQ(sid_legs_built, 1);
  draw();
  EXPECT_NE(rec_.find_text("WAYPOINTS OF SID:"), nullptr);
  EXPECT_NE(rec_.find_text("SELECT?"), nullptr) << rec_.dump();
  enter();
  EXPECT_EQ(gnsxls_page, 1);
  EXPECT_EQ(sid_name, "A1");
  EXPECT_EQ(sid_transition, "T1");
  EXPECT_EQ(dep_runway, "16L");
  EXPECT_EQ(origin_ident, "KTST");
  EXPECT_GT(active_route_last, 2) << test::active_idents().size();
  EXPECT_EQ(active_route[0].ident, "KTST");
  EXPECT_EQ(active_route[active_route_last].ident, "DEST");
}

TEST_F(Gnsxls, DepartureWithoutAirportOpensNoList) {
  mod_origin_ident = sid_legs_runway = sid_legs_transition = "------";
  gnsxls_page = 10;
  gnsxls_lsk = 7;
  draw();
  EXPECT_EQ(gnsxls_line_state[7], 0);
  EXPECT_NE(text_at("------", 230, 0), nullptr) << rec_.dump();
  EXPECT_NE(text_at("------", 292, 40), nullptr) << "no runway: no RW";
}

TEST_F(Gnsxls, ArrivalStarWithOneTransitionTakesIt) {
  temp_.write("\\vyr\\navdata\\apts.txt",
              "KTST TEST 100 47.5 -122.3 16L_9000_47.46_-122.31_163 34L_9000_47.43_-122.31_343\n");
  temp_.write("\\vyr\\navdata\\stars.txt",
              "[KTST]\n"
              "T S1 --- 34L\n"
              "AAA.S1 AAA 9000 --- 47.9 -122.3\n"
              "S1 MMM 5000 --- 47.7 -122.3\n");
  ASSERT_EQ(load_airport_slot("KTST", 2), 1);
  for (std::string* t : {&star_name, &star_transition, &arr_runway, &star_legs_runway, &star_legs_transition})
    *t = "------";
  dest_ident = "KTST";
  set_active({"ORIG", "W1", "KTST"});
  active_route[2].lat = 47.5;
  active_route[2].lon = -122.3;
  active_wpt_index = 1;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  draw();
  lsk(5);
  draw();
  enter();
  ASSERT_EQ(gnsxls_page, 11);
  draw();  // STAR missing: the page acts on 2R, the transition list
  EXPECT_NE(text_at("ARRIVAL", 32, 0), nullptr) << rec_.dump();
  EXPECT_EQ(gnsxls_line_state[7], 1);
  lsk(7);  // the STAR list
  draw();
  EXPECT_EQ(gnsxls_line_state[7], 2);
  lsk(3);
  draw();
  EXPECT_NE(text_at("S1    ?", 30, 160), nullptr) << rec_.dump();
  enter();
  EXPECT_EQ(gnsxls_star_name, "S1");
  EXPECT_EQ(star_legs_transition, "AAA") << "the STAR's only transition";
  EXPECT_EQ(gnsxls_line_state[6], 2);
  lsk(3);
  draw();
  EXPECT_NE(rec_.find_text("RW34L?"), nullptr) << rec_.dump();
  enter();
  EXPECT_EQ(star_legs_built, 1);
  draw();
  EXPECT_NE(rec_.find_text("WAYPOINTS OF STAR:"), nullptr) << rec_.dump();
  enter();
  EXPECT_EQ(gnsxls_page, 1);
  EXPECT_EQ(star_name, "S1");
  EXPECT_EQ(star_transition, "AAA");
  EXPECT_EQ(arr_runway, "34L");
  EXPECT_EQ(active_route[active_route_last].ident, "KTST");
  EXPECT_GT(active_route_last, 2);
}

TEST_F(Gnsxls, FlightPlanPagePng) {
  four_leg_route();
  lnav_engaged = 1;
  leg_length = 10.0;
  dist_to_active_wpt = 5.0;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  gnsxls_fpl_column = 4;
  active_route[3].altitude = 1200.0;
  draw();
  lsk(3);
  draw();
  const char* dir = std::getenv("GNSXLS_PNG_DIR");
  const std::string path = std::string(dir != nullptr ? dir : temp_.root().c_str()) + "/gnsxls_flight_plan.png";
  EXPECT_TRUE(gp::write_png(surface_.context(), path));
  EXPECT_TRUE(rec_.failures().empty()) << rec_.dump();
}

}  // namespace
}  // namespace vyr
