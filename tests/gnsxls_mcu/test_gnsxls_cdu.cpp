/*
 * Drives the GNSXLS unit through its mouse rectangles and key functions, then checks the shared
 * globals and the texts a recorder logs while a page is painted. A click on a line key only leaves
 * a pending number that the next draw consumes, so the tests draw between pressing a line key and
 * typing or pressing ENTER. Two plans are in play: active_route is the one being flown, while
 * mod_route holds a DIRECT plan or a plan opened from the list, with edit_in_mod_route marking the
 * latter. Pages are known by the number in gnsxls_page, and gnsxls_line_state holds what each line
 * key has selected. An entered waypoint is normally shown on page 8 first and goes into the plan
 * with a second ENTER.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/flightplan/proc_fixture.h"
#include "tests/flightplan/route_fixture.h"
#include "tests/support/route_legs.h"
#include "display/display_state.h"
#include "display/label_text.h"
#include "flightplan/exec_erase.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "flightplan/stored_plans.h"
#include "flightplan/selection_lists.h"
#include "navdb/airport_slots.h"
#include "navdb/geodesy.h"
#include "frame/gauge_frame.h"
#include "frame/gauge_table.h"
#include "gnsxls_mcu/gnsxls_enter.h"
#include "gnsxls_mcu/gnsxls_keys.h"
#include "gnsxls_mcu/gnsxls_mcu_draw.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/gnsxls_page_text.h"
#include "gnsxls_mcu/gnsxls_pages.h"
#include "guidance/fms_state.h"
#include "frame/config.h"
#include "frame/aircraft_settings.h"
#include "guidance/vnav_plan.h"
#include "platform/win32/files.h"
#include "guidance/flight_log.h"
#include "flightplan/approach_lists.h"
#include "flightplan/messages.h"
#include "navdb/airway_fixes.h"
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

// Fields not named here keep the defaults of NavRecord. Callers store the result with a
// pre-increment of the table's count, so the tables are filled from index 1 and the count is the
// index of the last record.
NavRecord record(const char* ident, double lat, double lon, const char* kind) {
  NavRecord r;
  set_text(r.ident, ident);
  r.latitude = lat;
  r.longitude = lon;
  set_text(r.kind, kind);
  return r;
}

// Holds the simulation, a temporary simulator folder and a recorded 495 x 400 surface. The helpers
// are static where they touch only the unit's globals; the drawing and lookup helpers need the
// recorder and so are members.
class Gnsxls : public ::testing::Test {
 protected:
  void SetUp() override {
    sim_.install();
    ASSERT_EQ(gp::GdiplusStartup(&token_, nullptr, nullptr), gp::Ok);
    display_power = 1;
    // Six dashes stand for a field with nothing in it; FLYOVER and DIRECTION start at the choices
    // the pages show before a pilot changes them.
    gnsxls_entry = "------";
    gnsxls_flyover_text = "NO";
    wpt_turn_direction = "DEFAULT";
    surface_.set_recorder(&rec_);
  }
  void TearDown() override { gp::GdiplusShutdown(token_); }

  // Clicks the GNSXLS gauge at a point of its own area through its mouse rectangles.
  static bool click(int32_t x, int32_t y) {
    // A parent entry carries a rectangle and the child entries after it carry the handlers, so
    // `inside` has to survive from the parent to its children. The first handler below a rectangle
    // that holds the point is called and the walk ends. False means that no rectangle was hit or
    // the gauge has none.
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
    // Keys 1 to 5 are the left column, 6 to 10 the right one, top to bottom; ys[0] is a filler so
    // that a key number can index directly. Key 8 becomes column 391 and ys[3], a click at (392-1,
    // 161). The added 1 puts the point just inside the rectangle's top edge.
    static const int32_t ys[6] = {0, 70, 115, 160, 204, 247};
    ASSERT_TRUE(click(n <= 5 ? (n == 5 ? 58 : 61) : 391, ys[n <= 5 ? n : n - 5] + 1));
  }
  // Letters, "*" and digits through their mouse rectangles.
  static void key(char c) {
    // Each keyboard row has four keys left of a gap, at the listed positions, and the rest right
    // of it at 46 a step. "N" is place 5 of the second row, so x is 230 + 46 = 276. Digits lie in
    // a 3 by 3 block: "8" is offset 7, column 1 and row 2, at (462, 174).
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
    // A character with no key, such as a blank or a small letter, leaves x at -1 and is reported
    // here instead of clicking somewhere arbitrary.
    ASSERT_GE(x, 0) << c;
    ASSERT_TRUE(click(x + 1, y + 1)) << c;
  }
  // No frame is drawn between the keys. Tests whose field must take each key in its own frame loop
  // over key() and draw() themselves.
  static void type(const std::string& s) {
    for (char c : s) key(c);
  }
  static void enter() { ASSERT_TRUE(click(243, 311)); }
  static void fpl() { ASSERT_TRUE(click(189, 12)); }
  static void direct() { ASSERT_TRUE(click(19, 229)); }
  static void back() { ASSERT_TRUE(click(431, 263)); }

  // The recorder is emptied first, so a lookup sees one frame and cannot find a text left from an
  // earlier page. At 495 x 400 the page scale is 1, so grid points and recorded positions are the
  // same numbers.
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
  // Text and position must match exactly, padding included: "W1" does not find "W1    ". The
  // result points into the recorder's list, so it must not be used after the next draw().
  const gp::DrawRecord* text_at(const std::string& t, float x, float y) const {
    for (const auto& r : rec_.records) {
      if (r.kind == gp::RecordKind::DrawString && r.text == t && !r.world.empty() && r.world[0].X == x &&
          r.world[0].Y == y) {
        return &r;
      }
    }
    return nullptr;
  }

  // DATABASE WPT showing the candidate NEWPT for insertion into the active plan at the cursor.
  static void show_database_candidate_for_active_fpl(int32_t cursor) {
    test::set_candidate(1, "NEWPT", 41.0, -79.0, "I");
    gnsxls_fpl_mode = 1;
    gnsxls_page = 8;
    gnsxls_return_page = 1;
    gnsxls_database_wpt_index = 1;
    mod_wpt_index = cursor;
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
  // Without an open field the keys were ignored above. With one open, the row of asterisks counts
  // as empty, so the first letter starts the text at the left.
  gnsxls_entry_open = 1;
  type("ABCDEFGH");
  EXPECT_EQ(gnsxls_entry, "ABCDEF") << "the marker row is emptied, the seventh key dropped";
  // The key text "*1" deletes one character. The freed place becomes a blank, so the field keeps
  // its six places and the next letter goes back to exactly that spot.
  type_into_gnsxls_entry("*1", 0);
  EXPECT_EQ(gnsxls_entry, "ABCDE ");
  type_into_gnsxls_entry("WXYZWXYZ", 0);
  EXPECT_EQ(gnsxls_entry, "ABCDEW") << "a long key text fills the field and no more";
  // The pending mark makes the next key empty the field before it is stored, which is how a shown
  // value is replaced rather than extended.
  gnsxls_entry_clear_pending = 1;
  type("K");
  EXPECT_EQ(gnsxls_entry, "K     ");
  // On page 14 the field is ten places long. "K" is already there, so the digits 0 to 8 fill it
  // and 9, A and B are dropped.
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
    // Adds one for each entry that has a handler. The gauge may carry handlers beyond the unit's
    // own keys, so the count is compared as a minimum.
    for (const MouseRect* r = h->mouse_rect; r->rect_type != kMouseEnd; ++r) handlers += r->handler != nullptr;
    EXPECT_GE(handlers, n) << name;
  }
  // Line keys are numbered 1 to 10; 0, 11 and -3 lie just outside or below and must leave no
  // pending key for the next frame.
  press_gnsxls_line_key(0);
  press_gnsxls_line_key(11);
  press_gnsxls_line_key(-3);
  EXPECT_EQ(gnsxls_lsk, 0) << "an index out of range does nothing";
}

TEST_F(Gnsxls, EveryPageNumberIsSafeToDraw) {
  four_leg_route();
  // Numbers without a page of their own, with both integer extremes. A page number used as a table
  // index unchecked would read outside the table, both in the draw and in the four key functions
  // called after it.
  for (int32_t page : {INT_MIN, -1, 0, 2, 3, 6, 17, 22, 999, INT_MAX}) {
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
  // With the power off the draw stops before it reaches the pending keys, so the line key is still
  // there. An unknown page with the power on does consume it, as the test above shows.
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
  // The comparisons count as 0 or 1, so the sums are the numbers of "<" and ">" markers drawn on
  // the left and right edges.
  int left = 0, right = 0;
  for (const auto& t : texts()) {
    left += t == "<";
    right += t == ">";
  }
  EXPECT_EQ(left, 2);
  EXPECT_EQ(right, 2);
  // Drawing keeps an open row of asterisks behind the last leg. With the last index at -1 that row
  // is index 0.
  EXPECT_EQ(active_route[0].ident, "******");
}

TEST_F(Gnsxls, ActiveFplRowsThroughTheRecorder) {
  four_leg_route();
  active_route[3].altitude = 5000.0;
  lnav_engaged = 1;
  // With 5 of 10 still to go, and 5 degrees between track and bearing, the aircraft counts as
  // being on the leg to W1. That is what lets row 0 show "FR" and row 1 "TO ".
  leg_length = 10.0;
  dist_to_active_wpt = 5.0;
  desired_track = 90.0;
  bearing_to_active_wpt = 95.0;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  // Column 4 shows altitudes at x 300. Rows are 40 apart from y 40, and here the first row is leg
  // 0, so leg 3 with its 5000 ft is found at y 160 and the open row at y 200.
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
  // The aircraft is put west of W1 by the flying time: 90 minutes at 120 kt are 180 NM, or 3
  // degrees of latitude, and the division by the cosine turns that into degrees of longitude at
  // W1's latitude. The 45.4 minute case shows that part minutes are cut.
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
  // The ground speed stays at 120, so the dashes come from the missing airspeed alone.
  true_airspeed = 0.0;
  draw();
  EXPECT_NE(text_at("------", 300, 80), nullptr) << "no airspeed: no time";
}

TEST_F(Gnsxls, TypedWaypointIsEnteredIntoTheActivePlan) {
  four_leg_route();
  // The waypoint goes into the intersection table, where the lookup made by ENTER finds it; its
  // type in the route is then the record's kind, "I".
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
  // The second ENTER, on page 8, does the insertion. The cursor stays with the leg it was on, so
  // W1, now at index 2, is still selected and shown in the field.
  enter();
  EXPECT_EQ(gnsxls_page, 1);
  EXPECT_EQ(active_idents(), (std::vector<std::string>{"ORIG", "ABCDE", "W1", "W2", "DEST"}));
  EXPECT_EQ(active_route[5].ident, "******");
  EXPECT_EQ(active_route[1].type, "I");
  // No EXEC follows: the active route is planned again at once, the new leg with the others.
  EXPECT_EQ(active_route[1].altitude_set, 0);
  EXPECT_GT(active_route[1].altitude, -999.0) << "the new leg has its predicted altitude";
  EXPECT_GT(active_route[1].speed, 0.0) << "and its predicted speed";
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
  // Cursor and active waypoint are both 2 here. W2 stays the waypoint being flown and moves to 3,
  // while an insertion at row 1 makes the new leg active. The vertical target lies behind the
  // insertion and moves along from 3 to 4.
  show_database_candidate_for_active_fpl(2);
  vnav_target_index = 3;
  press_gnsxls_enter_key();
  EXPECT_EQ(active_idents(), (std::vector<std::string>{"ORIG", "W1", "NEWPT", "W2", "DEST"}));
  EXPECT_EQ(active_wpt_index, 3);
  EXPECT_EQ(vnav_target_index, 4);
}

TEST_F(Gnsxls, FullRouteRefusesTheInsertion) {
  // The route has kRouteLastMax + 1 legs, so its last index is already the highest allowed and the
  // insertion must change neither the legs nor the page.
  set_active(test::numbered_route(kRouteLastMax + 1));
  active_wpt_index = 5;
  show_database_candidate_for_active_fpl(3);
  const std::vector<std::string> before = active_idents();
  press_gnsxls_enter_key();
  EXPECT_EQ(active_idents(), before);
  EXPECT_EQ(active_route_last, kRouteLastMax);
  EXPECT_EQ(gnsxls_page, 8);
  // A cursor and a candidate number far out of range follow on the same full plan. Neither may be
  // used as an index.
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
  // No table holds ZZZZ, so ENTER offers to define it as a pilot waypoint. The padding blanks of
  // the field are not part of the name carried over.
  gnsxls_entry = "ZZZZ  ";
  enter();
  EXPECT_EQ(gnsxls_page, 20);
  EXPECT_EQ(pilot_wpt_name, "ZZZZ");
  EXPECT_EQ(gnsxls_line_state[8], 1);
  intersection_table[++intersection_count] = record("ABCDE", 40.1, -79.9, "I");
  gnsxls_page = 1;
  // An asterisk behind a known ident asks for a point at an offset from it. The reference keeps
  // the ident without the asterisk, and the radial starts empty.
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
  // On a field that was just opened and not typed into, BACK means the leg and not a character. It
  // only asks the question; the plan changes with the ENTER that follows.
  back();
  EXPECT_EQ(gnsxls_delete_pending, 1);
  draw();
  EXPECT_NE(text_at("DELETE?", 230, 80), nullptr) << rec_.dump();
  enter();
  EXPECT_EQ(active_idents(), (std::vector<std::string>{"ORIG", "W1", "DEST"}));
  EXPECT_EQ(active_route[3].ident, "******");
  EXPECT_EQ(active_wpt_index, 2) << "the active leg was the deleted one: the next leg takes its place";
  EXPECT_EQ(gnsxls_delete_pending, 0);
  // The cursor index stays at 2, so the field now shows the leg that moved up into that place.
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
  // Legs 1 and 2 belong to the SID. Deleting one of them leaves an incomplete procedure, so the
  // remaining leg loses its mark and counts as an ordinary leg.
  active_route[1].segment = "SID";
  active_route[2].segment = "SID";
  enter();
  EXPECT_EQ(active_idents(), (std::vector<std::string>{"ORIG", "W2", "DEST"}));
  // The deleted leg lay before the active one. W2 stays the waypoint being flown, and its index
  // drops from 2 to 1 with the shift.
  EXPECT_EQ(active_wpt_index, 1);
  EXPECT_EQ(active_route[1].segment, "") << "an edit inside the SID ends it";
}

TEST_F(Gnsxls, DirectToALegOfThePlan) {
  four_leg_route();
  aircraft_lat = 39.0;
  aircraft_lon = -81.0;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  // DIRECT works on a copy: the four legs go to mod_route with an open row at index 4, and the
  // active waypoint is offered as the target. The active route is unchanged until ENTER.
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
  // The leg DIRECT, at the aircraft's own position, goes in before the chosen W2, so the target
  // moves to index 3. W1 stays in the list behind the aircraft, and the open row of the copy is
  // not carried into the active route.
  EXPECT_EQ(active_idents(), (std::vector<std::string>{"ORIG", "W1", "DIRECT", "W2", "DEST"}));
  EXPECT_EQ(active_wpt_index, 3);
  EXPECT_DOUBLE_EQ(active_route[2].lat, 39.0);
  EXPECT_EQ(active_route[2].segment, "DCT");
  EXPECT_DOUBLE_EQ(active_wpt_lat, active_route[3].lat);
  EXPECT_EQ(active_procedure_inserted, 1u);
  EXPECT_EQ(direct_turn_direction, 0);
  EXPECT_TRUE(sim_.keys_sent(0x101FA).empty()) << "DEFAULT sends no heading";
}

// A plan picked from the list and left without SELECT: the DIRECT plan replaces it, and nothing
// of it (its approach, its new-route mark) waits for a later EXEC.
TEST_F(Gnsxls, DirectReplacesAPickedPlan) {
  four_leg_route();
  route_state = 3;
  plan_approach_info = "ILS10R_10R";
  new_plan_pending = 1;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  direct();
  EXPECT_EQ(gnsxls_page, 7);
  EXPECT_EQ(plan_approach_info, "");
  EXPECT_EQ(new_plan_pending, 0u);
}

// DIRECT begun, then another unit's first edit starts its modification from the flown route:
// the DIRECT page then holds no plan of its own, and its ENTER leaves the flown route whole
// (it never drops the destination as the DIRECT plan's "******" row).
TEST_F(Gnsxls, DirectAfterAnotherUnitsEditLeavesTheRouteWhole) {
  four_leg_route();
  route_state = 3;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  direct();
  // The open row at the end marks the copy that DIRECT made. The test depends on it being there,
  // since the next two calls replace that copy.
  ASSERT_EQ(mod_route[mod_route_last].ident, "******");
  follow_active_route();  // a SMITHS_FMS or C-17 line key, before its page acts
  route_state_step();     // and its entry: a modification is pending
  lsk(2);
  draw();
  enter();
  EXPECT_EQ(active_idents(), (std::vector<std::string>{"ORIG", "W1", "W2", "DEST"}));
  EXPECT_EQ(active_wpt_index, 1);
}

TEST_F(Gnsxls, DirectToWithAForcedTurn) {
  // A forced turn is sent as a heading 160 degrees from the present one, on the chosen side: 180 +
  // 160 = 340, and 0 - 160 wraps to 200. This leads the autopilot the long way round. Turn code 1
  // is left and 2 is right; 0 means that nothing needs forcing, because the short turn already
  // goes that way or DEFAULT is chosen.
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
    // The key log runs on across the cases, so it is emptied to see what this one sends.
    sim_.key_log.clear();
    set_active({"ORIG", "EAST"});
    active_route[1].lat = 0.0;
    active_route[1].lon = 1.0;
    active_wpt_index = 1;
    aircraft_lat = 0.0;
    aircraft_lon = 0.0;
    // With no variation the course of about 90 to the target can be compared directly with the
    // magnetic headings of the table.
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
  // Index 999 stands for no active waypoint. The key must also leave no pending mark, or the press
  // would act later, once a waypoint exists.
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
  // The list is stored with the nearest airport last: index 9 is KNEAR and index 8 KFAR. On the
  // page the order is nearest first, so the first line key picks KNEAR.
  EXPECT_STREQ(gnsxls_closest_airports[9].ident, "KNEAR");
  EXPECT_STREQ(gnsxls_closest_airports[8].ident, "KFAR");
  lsk(1);
  draw();
  EXPECT_EQ(gnsxls_entry, "KNEAR");
  enter();
  EXPECT_EQ(gnsxls_page, 1);
  // An airport from this list is a new destination. The legs W1, W2 and DEST are gone, and the
  // plan is the direct leg followed by KNEAR.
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
  // These two presses go from page 2 to page 3 and then leave the active plan for the list.
  fpl();
  fpl();
  EXPECT_EQ(gnsxls_fpl_mode, 2) << "past the last ACTIVE FPL page: the list";
  // With a plan open from the list, the key first goes back to the list and closes that plan. It
  // takes another press to return to the active plan, at its first page.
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
  // Four legs and the open row make five rows. The fourth left key has no sixth row to select, so
  // its first press goes straight to the DEPART prompt, state 2, with no field opened.
  active_route_last = 3;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  draw();
  lsk(4);
  draw();
  EXPECT_EQ(gnsxls_line_state[4], 2);
  EXPECT_EQ(gnsxls_entry_open, 0);
  EXPECT_NE(rec_.find_text("DEPART?"), nullptr);
  // Five legs and the open row make six, and the same key now selects a row first, which is state
  // 1.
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
  // The index is that of the page's first entry. Page 2 starts at 9, and its rows at y 80, 120 and
  // 160 are entries 9, 10 and 11.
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
  // The key serves two rows, so the second press moves on from entry 11 to entry 12. There are 11
  // entries, and the selection is dropped instead of pointing past the list.
  lsk(8);  // row 3, entry 12: there is none
  draw();
  EXPECT_EQ(gnsxls_line_state[8], 0);
}

// A listed plan whose file has gone, or was cut, emptied or overwritten since the list was built:
// ENTER changes nothing and the list says so.
TEST_F(Gnsxls, APlanThatCannotBeReadIsReportedAndChangesNothing) {
  for (const auto& f : test::kUnloadablePlanFiles) {
    SCOPED_TRACE(f.what);
    // The list is built before the file is removed or rewritten, so the entry on show no longer
    // agrees with the folder. A null text in the case table stands for a file that is gone.
    fill_catalogue(2);  // P2.RTE is not in the folder
    if (f.text == nullptr) std::filesystem::remove(temp_.path("\\vyr\\flightplans\\P1.RTE"));
    else temp_.write("\\vyr\\flightplans\\P1.RTE", f.text);
    set_active({"ORIG", "W1", "DEST"});
    // The modified route gets contents of its own, so that a load which fails halfway would show
    // up as changed idents there.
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
    // Gives the list page a frame after ENTER before the plans are compared; the message is then
    // looked for in a further frame.
    draw();
    EXPECT_EQ(edit_in_mod_route, 0u);
    EXPECT_EQ(test::mod_idents(), (std::vector<std::string>{"KSEA", "W1", "KPDX"}));
    EXPECT_EQ(active_idents(), (std::vector<std::string>{"ORIG", "W1", "DEST"}));
    EXPECT_EQ(route_state, state);
    EXPECT_EQ(gnsxls_page, 1);
    draw();
    EXPECT_NE(text_at("Unable to load FP", 45, 40), nullptr) << rec_.dump();
    // Listed afresh, the catalogue leaves the file out.
    build_stored_plan_list();
    EXPECT_EQ(stored_plan_count, 1);
    EXPECT_EQ(stored_flight_plans[1].name, "NEW FPL");
  }
}

TEST_F(Gnsxls, NextFplStartsAnEmptyPlanWithItsFieldOpen) {
  fill_catalogue(2);
  // Read before anything is pressed, to compare with at the end, since the new plan is built in
  // mod_route.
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
  // A last index of -1 is an empty plan. Its open row becomes index 0 when the page is drawn, and
  // the queued line key opens the field on it in the same frame.
  EXPECT_EQ(mod_route_last, -1);
  EXPECT_EQ(gnsxls_lsk, 1) << "1L queued for the next frame";
  draw();
  EXPECT_NE(text_at("FLIGHT PLAN 3  1/1", 30, 0), nullptr) << rec_.dump();
  EXPECT_EQ(gnsxls_line_state[1], 1);
  EXPECT_EQ(gnsxls_entry_open, 1);
  EXPECT_NE(text_at("******", 96, 40), nullptr);
  type("ABCDE");
  // The record is added after typing and before ENTER. Typing looks nothing up, so that order is
  // enough.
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
  // The list page and the number 4 are set by hand, as if the fourth plan had been opened; the
  // title repeats that number.
  gnsxls_stored_fpl_page = 1;
  gnsxls_stored_fpl_index = 4;
  draw();
  EXPECT_NE(text_at("FLIGHT PLAN 4  1/1", 30, 0), nullptr) << rec_.dump();
  EXPECT_NE(text_at("KPDX", 280, 40), nullptr);
  EXPECT_NE(rec_.find_text("ERASE"), nullptr);
  // The last right key asks "SELECT?" first, and the active route is replaced when ENTER confirms
  // it.
  lsk(10);
  draw();
  EXPECT_NE(rec_.find_text("SELECT?"), nullptr);
  enter();
  draw();
  EXPECT_EQ(active_idents(), (std::vector<std::string>{"KSEA", "W1", "W2", "KPDX"}));
  // The file's altitude is no constraint; the plan made at SELECT predicts the leg's own.
  EXPECT_EQ(active_route[1].altitude_set, 0);
  EXPECT_NE(active_route[1].altitude, 7000.0);
  EXPECT_GT(active_route[1].altitude, -999.0);
  EXPECT_GT(active_route[1].speed, 0.0);
  EXPECT_EQ(route_state, 3u);
  // A plan made active starts with the first leg after its origin, so the active waypoint is 1.
  // Origin and destination are taken from the two ends of the route.
  EXPECT_EQ(active_wpt_index, 1);
  EXPECT_EQ(gnsxls_fpl_mode, 1);
  EXPECT_EQ(dest_ident, "KPDX");
  EXPECT_EQ(origin_ident, "KSEA");
  EXPECT_EQ(gnsxls_line_state[10], 0);
  draw();
  EXPECT_NE(rec_.find_text("ACTIVE FPL   1/1"), nullptr) << rec_.dump();
}

// SELECT takes the plan's own approach text as EXEC would and leaves none pending, and the
// approach chosen at the old destination goes: a later EXEC of another plan selects nothing of it.
TEST_F(Gnsxls, SelectTakesThePlansApproachAndLeavesNothingPending) {
  temp_.write("\\vyr\\navdata\\apts.txt",
              "KSEA SEATTLE 430 47.45 -122.31 16C_9426_47.46_-122.31_162_110.90_ILS_162\n"
              "KPDX PORTLAND 29 45.59 -122.60 10R_9000_45.59_-122.62_102_110.50_ILS_102\n");
  temp_.write("\\vyr\\navdata\\apps.txt", "[KPDX]\n10R ILS10R FF10R FAF 2300 45.64 -122.74\n"
                                         "[KSEA]\n16C ILS16C FF16C FAF 2300 47.6 -122.31\n");
  // Runs once with a plan that names its approach and runway, joined by an underscore, and once
  // with a plan that names none. In the second pass the old approach has to go without a new one
  // replacing it.
  for (const char* info : {"ILS10R_10R", ""}) {
    SCOPED_TRACE(info);
    // Cleared so that the selection made by the previous pass cannot satisfy the ASSERT further
    // down.
    selected_approach_index = 0;
    // The last flight ended at Seattle with its ILS 16C.
    test::set_mod({"KPDX", "KSEA"});
    mod_route[0].type = mod_route[1].type = "APT";
    dest_ident = "KSEA";
    // Slot 2 is the destination's. It has to be loaded before the approach can be found by name.
    load_airport_slot("KSEA", 2);
    approach_name = "ILS16C";
    star_legs_runway = "16C";
    // State 4 followed by activate_mod_route() is how the tests carry out an EXEC without the
    // unit's keys.
    route_state = 4;
    activate_mod_route();
    ASSERT_EQ(selected_approach_index, 1);
    // The stored plan to Portland, selected.
    test::set_mod({"KSEA", "W1", "KPDX"});
    mod_route[0].type = mod_route[2].type = "APT";
    plan_approach_info = info;
    // The approach text and the new-plan mark are what picking a plan from the list leaves
    // waiting. SELECT has to use up both.
    new_plan_pending = 1;
    gnsxls_page = 1;
    gnsxls_fpl_mode = 2;
    edit_in_mod_route = 1;
    gnsxls_stored_fpl_page = 1;
    gnsxls_stored_fpl_index = 1;
    draw();
    lsk(10);
    draw();
    enter();
    draw();
    ASSERT_EQ(dest_ident, "KPDX");
    EXPECT_EQ(plan_approach_info, "");
    EXPECT_EQ(new_plan_pending, 0u);
    if (*info != '\0') {
      EXPECT_EQ(approach_name, "ILS10R");
      EXPECT_EQ(selected_approach_index, 1);
      // Both indexes count from 1, and each airport file line has a single runway and approach. A
      // value of 0, expected below, means that nothing is selected.
      EXPECT_EQ(selected_approach_runway, 1);
    } else {
      EXPECT_EQ(selected_approach_index, 0);
      EXPECT_EQ(selected_approach_runway, 0);
    }
    // A modification of the active plan afterwards flies on from its waypoint.
    active_wpt_index = 2;
    copy_active_to_mod_route();
    route_state = 4;
    activate_mod_route();
    EXPECT_EQ(active_wpt_index, 2);
  }
}

TEST_F(Gnsxls, StoredPlanPageCount) {
  struct Case {
    int legs;
    int pages;
  } cases[] = {{5, 1}, {6, 2}, {1, 1}};
  // Counted with the open row, five legs fill a page of six rows and a sixth leg needs a second
  // page.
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
  // A1 serves both runways and has two transitions, with a runway leg for 16L only. B2 is there so
  // that the list has a second name. T2 is listed before T1, so the test cannot rely on file
  // order.
  temp_.write("\\vyr\\navdata\\sids.txt",
              "[KTST]\n"
              "T A1 --- 16L,16R\n"
              "A1 RWA 1000 16L 47.40 -122.31\n"
              "A1 COMM 3000 --- 47.30 -122.31\n"
              "A1.T2 X2 5000 --- 47.20 -122.40\n"
              "A1.T1 X1 5000 --- 47.20 -122.20\n"
              "B2 B2FIX 3000 --- 47.6 -122.3\n");
  // Dashes mean not chosen yet. The page decides what to ask for next from these values, so a name
  // left from another test would make it skip a step.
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
  // Makes the first letter of KTST replace the rejected KXXX. Without it the new letters would
  // follow the old ones in the field.
  gnsxls_entry_clear_pending = 1;
  type("KTST");
  enter();
  ASSERT_EQ(gnsxls_page, 8) << "the airport is shown for confirmation";
  enter();
  ASSERT_EQ(gnsxls_page, 10);
  draw();  // the SID list, cursor on its first name
  EXPECT_NE(text_at("A1    ?", 40, 160), nullptr) << rec_.dump();
  EXPECT_NE(text_at("B2", 40, 200), nullptr);
  // A SID with a single transition could take it at once; A1 has two, so none is chosen and the
  // second right key's line goes to state 2, the transition list.
  enter();  // A1: two transitions, so the transition list opens
  EXPECT_EQ(gnsxls_sid_name, "A1");
  EXPECT_EQ(sid_legs_transition, "------");
  EXPECT_EQ(gnsxls_line_state[7], 2);
  // The cursor keys walk the transition list: 3L rows 1 and 2, 4L rows 3 and 4.
  int t1 = 0;
  // Looks up where T1 landed in the slot instead of assuming a position, because the order of the
  // transitions is not part of what is tested.
  for (int i = 1; i <= airport_slots[1].transition_count; ++i) {
    if (std::string(airport_slots[1].transitions[i].text) == "T1") t1 = i;
  }
  ASSERT_GE(t1, 1);
  ASSERT_LE(t1, 4);
  // Each cursor key covers two places, and a further press moves to the second. The count is 1 for
  // places 1 and 3 and 2 for places 2 and 4: for t1 = 2 it is (2 + 1) % 2 + 1 = 2 presses of the
  // third key.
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
  // The legs are built as soon as SID, transition and runway are known. They are only previewed on
  // this page; SELECT puts them into the plan.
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
  // Three legs gave a last index of 2. More than that shows that SID legs were added, while the
  // checks on both ends show that origin and destination kept their places.
  EXPECT_GT(active_route_last, 2) << test::active_idents().size();
  EXPECT_EQ(active_route[0].ident, "KTST");
  EXPECT_EQ(active_route[active_route_last].ident, "DEST");
}

TEST_F(Gnsxls, DepartureWithoutAirportOpensNoList) {
  gnsxls_departure_airport = sid_legs_runway = sid_legs_transition = "------";
  gnsxls_page = 10;
  // The pending key is set directly, without a click. The draw has to find that there is no
  // airport and open no list for it.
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
  // The arrival airport is loaded into slot 2 here, and the destination is already KTST, so the
  // page can go straight to the procedures without asking for an airport.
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
  // The fifth left key is ARRIVE, and the ENTER after the draw confirms its prompt.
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
  // S1 has one transition, so it is filled in without a list and the runway is asked for next.
  // That is one step less than in the departure test.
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
  // The STAR goes in before the destination: KTST remains the last leg, and the last index grows
  // beyond the original 2.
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
  // The picture goes to the folder named by the environment variable so that it can be looked at
  // afterwards, or else to the test's temporary folder.
  const char* dir = std::getenv("GNSXLS_PNG_DIR");
  const std::string path = std::string(dir != nullptr ? dir : temp_.root().c_str()) + "/gnsxls_flight_plan.png";
  EXPECT_TRUE(gp::write_png(surface_.context(), path));
  // Also asks that no drawing call of the frame was logged as failed.
  EXPECT_TRUE(rec_.failures().empty()) << rec_.dump();
}


TEST_F(Gnsxls, DirectToARowThatIsNoWaypointLeavesTheActiveRouteAlone) {
  struct Case {
    // The asterisk row is the one DIRECT itself appends at index 4. The other texts are written
    // over row 2 of the copy, so the active route still has its W2 there.
    const char* ident;
    int32_t row;
  } cases[] = {{"******", 4}, {"DISCO", 2}, {"THEN", 2}, {"---", 2}, {"", 2}};
  for (const Case& c : cases) {
    four_leg_route();
    gnsxls_page = 1;
    gnsxls_fpl_mode = 1;
    direct();
    draw();
    if (c.row != 4) mod_route[c.row].ident = c.ident;
    mod_wpt_index = c.row;
    // Marks the field as not typed into, so ENTER takes the row under the cursor rather than
    // looking up the text in the field.
    gnsxls_entry_clear_pending = 1;
    enter();
    EXPECT_EQ(active_idents(), (std::vector<std::string>{"ORIG", "W1", "W2", "DEST"})) << c.ident;
    EXPECT_EQ(active_wpt_index, 1) << c.ident;
    EXPECT_EQ(gnsxls_page, 7) << c.ident;
  }
}

TEST_F(Gnsxls, DatabaseDirectTargetIsPutAtTheCursor) {
  four_leg_route();
  intersection_table[++intersection_count] = record("ABCDE", 40.1, -79.9, "I");
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  direct();
  draw();
  // Index 3 is DEST. A cleared pending mark tells ENTER that the text was typed, so it searches
  // for ABCDE and does not take the row under the cursor.
  mod_wpt_index = 3;
  gnsxls_entry = "ABCDE ";
  gnsxls_entry_clear_pending = 0;
  // Three ENTERs follow one another: this one finds the waypoint and shows it, the second puts it
  // into the DIRECT copy before DEST, and the third flies to it and changes the active route.
  enter();
  ASSERT_EQ(gnsxls_page, 8);
  enter();
  ASSERT_EQ(gnsxls_page, 7);
  EXPECT_EQ(test::mod_idents(), (std::vector<std::string>{"ORIG", "W1", "W2", "ABCDE", "DEST", "******"}))
      << "the legs from the cursor on make room; none is doubled or lost";
  enter();
  EXPECT_EQ(active_idents(), (std::vector<std::string>{"ORIG", "W1", "W2", "DIRECT", "ABCDE", "DEST"}));
}

TEST_F(Gnsxls, InsertionsKeepTwoSpareRows) {
  // An insertion may leave the last index at 198 at most: from 197 it becomes 198, while a plan
  // already at 198 is refused although the array has room.
  struct Case {
    int32_t last;
    bool inserted;
  } cases[] = {{196, true}, {197, true}, {198, false}, {kRouteLastMax, false}};
  for (const Case& c : cases) {
    set_active(test::numbered_route(c.last + 1));
    // Marks the unused slots, so that a placeholder written behind the plan shows up as a changed
    // ident in the last one.
    for (int32_t i = c.last + 1; i < kRouteSlots; ++i) active_route[i].ident = "SPARE";
    active_wpt_index = 5;
    show_database_candidate_for_active_fpl(3);
    press_gnsxls_enter_key();
    EXPECT_EQ(active_route_last, c.inserted ? c.last + 1 : c.last) << c.last;
    EXPECT_EQ(active_route[3].ident, c.inserted ? "NEWPT" : "W3") << c.last;
    EXPECT_EQ(active_route[kRouteSlots - 1].ident, "SPARE")
        << "no placeholder is written past index 200 (" << c.last << ")";
  }
  // A full plan drawn on ACTIVE FPL keeps its spare slot.
  set_active(test::numbered_route(kRouteLastMax + 1));
  active_route[kRouteSlots - 1].ident = "SPARE";
  // An active waypoint close to the end brings the end of the plan onto the page, where the open
  // row would be written if there were room for it.
  active_wpt_index = kRouteLastMax - 2;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  gnsxls_active_fpl_page = 1;
  draw();
  EXPECT_EQ(active_route[kRouteSlots - 1].ident, "SPARE");
  // The DIRECT key copies a full plan up to index 200 and writes nothing behind it.
  set_active(test::numbered_route(kRouteLastMax + 1));
  mod_route[kRouteSlots - 1].ident = "SPARE";
  active_wpt_index = 5;
  gnsxls_page = 1;
  direct();
  EXPECT_EQ(mod_route_last, kRouteLastMax);
  EXPECT_EQ(mod_route[kRouteSlots - 1].ident, "SPARE");
}

// The DIRECT leg is an insertion like any other: a direct-to that would take the last index past
// the insertion limit is refused and the flown route keeps every leg, its destination last. A
// database target on the DIRECT page is one leg more.
TEST_F(Gnsxls, DirectToKeepsTheInsertionLimit) {
  intersection_table[++intersection_count] = record("ABCDE", 40.1, -79.9, "I");
  // A plain direct-to adds one leg, so it fits up to one below the limit. With a target from the
  // database it adds two, so it fits up to two below. At one below, the target would fit but not
  // the DIRECT leg together with it.
  const struct {
    int32_t last;
    bool from_database;
    bool flown;
  } cases[] = {
      {kInsertionLastMax - 2, false, true},  {kInsertionLastMax - 1, false, true},
      {kInsertionLastMax, false, false},     {kRouteLastMax, false, false},
      {kInsertionLastMax - 2, true, true},   {kInsertionLastMax - 1, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.last) + (c.from_database ? " with a database target" : ""));
    set_active(test::numbered_route(c.last + 1));
    make_disco_leg(active_route[20]);  // a discontinuity further on stays where it is
    active_wpt_index = 5;
    active_wpt_lat = active_route[5].lat;
    active_wpt_lon = active_route[5].lon;
    const std::vector<std::string> before = active_idents();
    gnsxls_page = 1;
    gnsxls_fpl_mode = 1;
    direct();
    ASSERT_EQ(gnsxls_page, 7);
    if (c.from_database) {
      gnsxls_entry = "ABCDE ";
      gnsxls_entry_clear_pending = 0;
      enter();
      ASSERT_EQ(gnsxls_page, 8);
      enter();  // the target is put at the cursor of the DIRECT plan, when it fits
    }
    enter();  // fly direct
    if (c.flown) {
      // The cursor starts at the active waypoint, 5. DIRECT goes to 5, the target ends up at 6,
      // which is W5 or the new ABCDE, and the discontinuity at 20 moves by the number of legs
      // added.
      const int32_t added = c.from_database ? 2 : 1;
      EXPECT_EQ(active_route_last, c.last + added);
      EXPECT_EQ(active_route[5].ident, "DIRECT");
      EXPECT_EQ(active_route[6].ident, c.from_database ? "ABCDE" : "W5");
      EXPECT_EQ(active_wpt_index, 6);
      EXPECT_EQ(active_route[20 + added].ident, "DISCO");
      EXPECT_EQ(active_route[active_route_last].ident, "DEST");
      EXPECT_EQ(gnsxls_page, 1);
    } else {
      // On a refusal the route must read as before, leg by leg, with the same active waypoint and
      // the destination still last.
      EXPECT_EQ(active_idents(), before);
      EXPECT_EQ(active_wpt_index, 5);
      EXPECT_EQ(active_route[active_route_last].ident, "DEST");
    }
  }
}

TEST_F(Gnsxls, AListWithoutAnItemUnderTheCursorOffersNothingToEnter) {
  four_leg_route();
  struct Case {
    int32_t page, line, state;
    std::string* choice;
  } cases[] = {{10, 6, 2, &sid_legs_runway}, {10, 7, 1, &gnsxls_sid_name}, {11, 6, 2, &star_legs_runway},
               {11, 7, 2, &gnsxls_star_name}, {12, 6, 2, &star_legs_runway}, {12, 7, 1, &approach_name}};
  // Each row names a page, the line whose list is open, the state of that line, and the choice
  // ENTER would store. All eight choices are set back to dashes first, so a value from the case
  // before cannot count.
  for (const Case& c : cases) {
    for (std::string* t : {&sid_legs_runway, &gnsxls_sid_name, &sid_legs_transition, &star_legs_runway,
                           &gnsxls_star_name, &star_legs_transition, &approach_name, &approach_transition})
      *t = "------";
    gnsxls_departure_airport = gnsxls_arrival_airport = "KXXX";
    gnsxls_page = c.page;
    clear_gnsxls_line_keys();
    gnsxls_line_state[c.line] = c.state;
    gnsxls_list_mode = 1;  // the cursor on place 1 of an empty list
    draw();
    // The field holds the airport's ident. With no item under the cursor, that text must not be
    // taken for a runway or procedure name either.
    gnsxls_entry = "KXXX  ";
    enter();
    EXPECT_EQ(*c.choice, "------") << "page " << c.page << " line " << c.line;
  }
}

TEST_F(Gnsxls, AProcedureInsertedIntoAListPlanKeepsItsChoicesPending) {
  for (std::string* t : {&star_name, &star_transition, &arr_runway, &pending_star_name, &pending_star_transition,
                         &pending_arr_runway, &gnsxls_approach_name, &pending_approach_name})
    *t = "------";
  test::set_mod({"ORIG", "W1", "DEST"});
  // Mode 2 with the edit mark set means that a plan from the list is open. Its choices belong to
  // the pending variables until that plan becomes active.
  gnsxls_fpl_mode = 2;
  edit_in_mod_route = 1;
  gnsxls_star_name = "S1";
  star_legs_transition = "AAA";
  star_legs_runway = "34L";
  gnsxls_arrival_airport = "DEST";
  star_legs_built = 1;
  gnsxls_page = 11;
  clear_gnsxls_line_keys();
  // State 1 on the fifth left key stands for SELECT on a finished STAR; the page would reach it
  // after the three choices were made.
  gnsxls_line_state[5] = 1;
  enter();
  EXPECT_EQ(pending_star_name, "S1");
  EXPECT_EQ(pending_star_transition, "AAA");
  EXPECT_EQ(pending_arr_runway, "34L");
  EXPECT_EQ(star_name, "------") << "the active plan's STAR is not touched";
  approach_name = "ILS34L";
  approach_transition = "AAA";
  // Marks an approach as chosen and waiting for ENTER, as the flow on page 12 would leave it.
  gnsxls_apch_pending = 1;
  gnsxls_page = 12;
  clear_gnsxls_line_keys();
  enter();
  EXPECT_EQ(pending_approach_name, "ILS34L");
  EXPECT_EQ(gnsxls_approach_name, "------");
}

// A plan saved on SAVE ACTIVE FPL is on the FLIGHT PLAN LIST at once, without the MCU's FPLN key.
TEST_F(Gnsxls, ASavedPlanIsListedAtOnce) {
  std::filesystem::create_directories(temp_.path("\\vyr\\flightplans"));
  temp_.write("\\vyr\\flightplans\\A.RTE", "[FlightPlan]\nKBFI 47.53 -122.30 APT ---\nKOLM 46.97 -122.90 APT ---\n");
  // The list starts with one file and the new-plan row. It is not rebuilt by the test again, so
  // the count of 3 below has to come from the save itself.
  build_stored_plan_list();
  ASSERT_EQ(stored_plan_count, 2);
  set_active({"KSEA", "W1", "KPDX"});
  active_route[0].type = active_route[2].type = "APT";
  active_wpt_index = 1;
  gnsxls_page = 14;
  // With the field closed a single ENTER saves under the name shown. While a field is open, the
  // first ENTER only confirms the text.
  gnsxls_entry_open = 0;
  gnsxls_entry = "TRIP1";
  enter();
  ASSERT_EQ(gnsxls_page, 1);
  ASSERT_EQ(stored_plan_count, 3);
  // The new plan takes its place after A.RTE and before the new-plan row, and the extension is
  // added to the typed name.
  EXPECT_EQ(stored_flight_plans[2].name, "TRIP1.RTE");
  EXPECT_EQ(stored_flight_plans[3].name, "NEW FPL");
  gnsxls_fpl_mode = 2;
  gnsxls_plan_list_page = 1;
  draw();
  EXPECT_NE(text_at("KBFI", 30, 80), nullptr) << rec_.dump();
  EXPECT_NE(text_at("KSEA", 30, 120), nullptr) << rec_.dump();
  EXPECT_NE(text_at("KPDX", 220, 120), nullptr);
}

TEST_F(Gnsxls, SaveActiveFplNamesAreCheckedAndAFailedSaveSaysSo) {
  std::filesystem::create_directories(temp_.path("\\vyr\\flightplans"));
  set_active({"KSEA", "W1", "KPDX"});
  active_route[0].type = active_route[2].type = "APT";
  active_wpt_index = 1;
  // Letters, digits, "#", "-" and "_" are accepted. Asterisks alone are an empty field and give no
  // name. TEMP is refused because the folder's temp.rte is the same name in a different case.
  struct Case {
    const char* typed;
    const char* saved;  // "" = nothing written
  } cases[] = {{"TRIP#1", "TRIP#1"}, {"A-B_C", "A-B_C"}, {"**", ""}, {"TEMP", ""}};
  // temp.rte is the file the .PLN import writes: a plan saved under it would be overwritten.
  std::filesystem::create_directories(temp_.path("\\vyr\\flightplans"));
  write_file_atomic(temp_.path("\\vyr\\flightplans\\temp.rte"), "[FlightPlan]\r\n");
  for (const Case& c : cases) {
    // A successful save leaves for page 1, so each case sets up page, field and name again.
    gnsxls_page = 14;
    save_file_name = "KSEAKPDX";
    gnsxls_entry_open = 1;
    gnsxls_entry = c.typed;
    enter();  // confirms the field
    enter();  // saves
    if (*c.saved != '\0') {
      EXPECT_EQ(gnsxls_page, 1) << c.typed;
      EXPECT_TRUE(std::filesystem::exists(temp_.path(std::string("\\vyr\\flightplans\\") + c.saved + ".RTE")))
          << c.typed;
    } else {
      EXPECT_EQ(gnsxls_page, 14) << c.typed << " is refused";
      draw();
      EXPECT_NE(rec_.find_text("NOT SAVED"), nullptr) << rec_.dump();
    }
  }
  std::string temp_rte;
  // Reads the import file back to prove that the refused save did not write to it before refusing.
  ASSERT_TRUE(read_file(temp_.path("\\vyr\\flightplans\\temp.rte"), temp_rte));
  EXPECT_EQ(temp_rte, "[FlightPlan]\r\n");
  // A write that fails (no flight plan folder) stays on the page and says so until the next key.
  std::filesystem::remove_all(temp_.path("\\vyr\\flightplans"));
  gnsxls_page = 14;
  gnsxls_entry_open = 0;
  gnsxls_entry = "TRIP2";
  enter();
  EXPECT_EQ(gnsxls_page, 14);
  draw();
  EXPECT_NE(rec_.find_text("NOT SAVED"), nullptr) << rec_.dump();
  back();
  draw();
  EXPECT_EQ(rec_.find_text("NOT SAVED"), nullptr);
  std::filesystem::create_directories(temp_.path("\\vyr\\flightplans"));
  // Closing the field with 2L shows and keeps the name shown.
  gnsxls_page = 14;
  save_file_name = "KSEAKPDX";
  clear_gnsxls_line_keys();
  gnsxls_entry_open = 0;
  lsk(2);
  draw();
  type("XYZ");
  // The second press of the same key closes the field without ENTER. XYZ is thrown away, and the
  // following ENTER saves under the name shown again.
  lsk(2);
  draw();
  EXPECT_EQ(gnsxls_entry, "KSEAKPDX");
  enter();
  EXPECT_TRUE(std::filesystem::exists(temp_.path("\\vyr\\flightplans\\KSEAKPDX.RTE")));
}

TEST_F(Gnsxls, PilotWaypointPositionsOutOfRangeAreRefused) {
  // Limits are 90 degrees of latitude and 180 of longitude, both still allowed, and minutes must
  // stay below 60. The refused cases break one of these each: 95 degrees, 60 minutes, 181 degrees
  // and 75 minutes.
  struct Case {
    const char* lat;
    const char* lon;
    bool inserted;
  } cases[] = {{"N 45 30.00", "W122 30.00", true}, {"N 90 00.00", "E180 00.00", true},
               {"N 95 00.00", "W122 30.00", false}, {"S 45 60.00", "W122 30.00", false},
               {"N 45 30.00", "E181 00.00", false}, {"N 45 30.00", "W122 75.00", false}};
  for (const Case& c : cases) {
    four_leg_route();
    gnsxls_fpl_mode = 1;
    gnsxls_page = 20;
    gnsxls_return_page = 1;
    pilot_wpt_name = "PILOT";
    mod_wpt_index = 2;
    entry_lat = entry_lon = 0.0;
    clear_gnsxls_line_keys();
    pilot_wpt_lat_text = c.lat;
    pilot_wpt_lon_text = c.lon;
    // The two fields are confirmed one after the other, latitude first, and the waypoint is
    // inserted once both are valid. The last index then goes from 3 to 4.
    pilot_wpt_field = 1;
    press_gnsxls_enter_key();
    pilot_wpt_field = 2;
    press_gnsxls_enter_key();
    EXPECT_EQ(active_route_last, c.inserted ? 4 : 3) << c.lat << " " << c.lon;
  }
}

TEST_F(Gnsxls, HoldFieldsOpenBlankWhenTheirValueDoesNotFitAndCoursesStayInRange) {
  set_active({"ORIG", "W1", "DEST"});
  hold_list[1].active_leg = 1;
  hold_list[1].leg_minutes = 12.5;  // more than the field's one digit before the point
  hold_list[1].inbound_course = 90.0;
  gnsxls_page = 18;
  clear_gnsxls_line_keys();
  lsk(9);
  draw();
  EXPECT_EQ(gnsxls_hold_time_text, " . ");
  // A course of 360 is stored as 0, and anything above it is held at 359. The field keeps the
  // digits as typed until ENTER, so the text and the stored value differ for 400 and 999.
  struct Case {
    const char* typed;
    double stored;
  } cases[] = {{"360", 0.0}, {"359", 359.0}, {"400", 359.0}, {"999", 359.0}};
  for (const Case& c : cases) {
    clear_gnsxls_line_keys();
    lsk(7);
    draw();
    for (const char* ch = c.typed; *ch != '\0'; ++ch) {
      key(*ch);
      draw();
    }
    EXPECT_EQ(gnsxls_hold_course_text, c.typed);
    enter();
    EXPECT_DOUBLE_EQ(hold_list[1].inbound_course, c.stored) << c.typed;
  }
}

TEST_F(Gnsxls, FromMarkNeedsARealTrackDifference) {
  // Tracks 355 and 5 are 10 degrees apart across north, in either order; plain subtraction would
  // give 350. A difference of 30 is too much. In the last case 10 are still to go on a leg only 1
  // long, so the aircraft is not on it yet.
  struct Case {
    double track, bearing, leg_len;
    bool fr;
  } cases[] = {{355.0, 5.0, 20.0, true}, {5.0, 355.0, 20.0, true}, {100.0, 130.0, 20.0, false},
               {355.0, 5.0, 1.0, false}};
  for (const Case& c : cases) {
    four_leg_route();
    lnav_engaged = 1;
    desired_track = c.track;
    bearing_to_active_wpt = c.bearing;
    leg_length = c.leg_len;
    dist_to_active_wpt = 10.0;
    gnsxls_page = 1;
    gnsxls_fpl_mode = 1;
    draw();
    EXPECT_EQ(rec_.find_text("FR") != nullptr, c.fr) << c.track << " " << c.bearing << " " << c.leg_len;
  }
}

TEST_F(Gnsxls, ClockTimesAreWholeMinutesCarriedAndWrapped) {
  // Minutes are cut to whole ones and carried into hours, and hours wrap at 24. 23 h and 65 min
  // are 24:05, shown as 00:05; 1500 min are 25 h, shown as 01:00; 59.9 min stay 59.
  struct Case {
    double hours, minutes;
    const char* text;
  } cases[] = {{23, 65.0, "00:05"}, {10, 60.0, "11:00"}, {9, 59.9, "09:59"}, {23, 50 + 75.0, "01:05"},
               {0, 1500.0, "01:00"}};
  for (const Case& c : cases) EXPECT_EQ(gnsxls_clock_text(c.hours, c.minutes), c.text) << c.hours << " " << c.minutes;
  EXPECT_EQ(gnsxls_clock_text(NAN, 1.0), "--:--");
  // The ACTIVE FPL ETA column on the zulu clock adds the zulu minutes.
  set_active({"ORIG", "W1"});
  active_wpt_index = 1;
  aircraft_lat = active_route[1].lat;
  // Places the aircraft 30 minutes from W1 at 120 kt, by the same conversion as in the ETE test.
  // From 10:40 that gives 11:10; the local clock would have given 03:35, so the text also shows
  // which clock was used.
  aircraft_lon = active_route[1].lon - 30.0 / 60.0 * 120.0 / 60.0 / std::cos(active_route[1].lat / 57.29578);
  true_airspeed = ground_speed = 120.0;
  zulu_hour = 10.0;
  zulu_minute = 40.0;
  local_hour = 3.0;
  local_minute = 5.0;
  disp_eta_local_time = 0;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  gnsxls_fpl_column = 2;
  draw();
  EXPECT_NE(text_at("11:10", 300, 80), nullptr) << rec_.dump();
}

TEST_F(Gnsxls, DivisionsByNoSpeedOrFlowShowDashes) {
  four_leg_route();
  ground_speed = 100.0;
  true_airspeed = 0.0;
  // A fuel flow of zero would be the divisor for endurance, and range follows from endurance, so
  // both rows show dashes.
  sim_.fm.fuel_flow_per_engine = 0.0;
  gnsxls_page = 19;
  gnsxls_plan_subpage = 1;
  draw();
  EXPECT_NE(text_at("-----", 360, 280), nullptr) << "no fuel flow: no endurance\n" << rec_.dump();
  EXPECT_NE(text_at("-----", 360, 320), nullptr);
  gnsxls_page = 16;
  ground_speed = 100.0;
  draw();
  EXPECT_NE(text_at("------", 360, 320), nullptr) << "no true airspeed: no time\n" << rec_.dump();
  gnsxls_page = 9;
  gnsxls_nav_subpage = 1;
  holds_present = 1;
  // Sets up a hold in progress on page 9, so that the page works out a time for the rest of the
  // pattern. That time divides by the ground speed, which is zero here.
  pattern_leg_index = 2;
  hold_exit_mode = 2;
  hold_list[1].active_leg = 1;
  ground_speed = 0.0;
  draw();
  EXPECT_NE(text_at("-----", 360, 100), nullptr) << "no ground speed: no pattern time\n" << rec_.dump();
}

TEST_F(Gnsxls, PagingWithNothingToPageChangesNothing) {
  candidate_count = 0;
  gnsxls_page = 8;
  // The index is 3 while the list is empty. NEXT and PREV must neither wrap on a count of zero nor
  // move, and the page must not show the stale entry.
  gnsxls_database_wpt_index = 3;
  press_gnsxls_next_key(0, 0, 0);
  press_gnsxls_prev_key(0, 0, 0);
  EXPECT_EQ(gnsxls_database_wpt_index, 3);
  draw();
  EXPECT_EQ(rec_.find_text("FREQ"), nullptr) << "an index past the list shows no candidate";
  gnsxls_page = 21;
  gnsxls_offset_ref_index = 2;
  press_gnsxls_next_key(0, 0, 0);
  EXPECT_EQ(gnsxls_offset_ref_index, 2);
}

TEST_F(Gnsxls, AirwayEndingOutsideTheListInsertsNothing) {
  set_active({"ORIG", "W1", "DEST"});
  active_wpt_index = 1;
  for (int32_t i = 1; i <= 3; ++i) test::set_candidate(i, ("F" + std::to_string(i)).c_str(), 40.0 + i, -80.0, "I");
  gnsxls_fpl_mode = 1;
  edit_in_mod_route = 0;
  mod_wpt_index = 1;
  airway_entry_candidate = 1;
  gnsxls_page = 13;
  // The list has the fixes 1 to 3, so 0 and 4 lie just outside it and 250 and -3 far outside. Page
  // and entry fix are set again after each ENTER because ENTER may have left the page.
  for (int32_t sel : {0, 4, 250, -3}) {
    airway_fix_sel_index = sel;
    enter();
    EXPECT_EQ(active_idents(), (std::vector<std::string>{"ORIG", "W1", "DEST"})) << sel;
    gnsxls_page = 13;
    airway_entry_candidate = 1;
  }
  airway_fix_sel_index = 3;
  enter();
  // The entry F1 itself is not inserted, as the leg under the cursor already stands for it. F2 up
  // to the chosen F3 follow behind W1.
  EXPECT_EQ(active_idents(), (std::vector<std::string>{"ORIG", "W1", "F2", "F3", "DEST"}));
}

// Every text of every page lies on the one grid scale, also after the wind arrows' turned
// transforms of NAVIGATION 2/4.
TEST_F(Gnsxls, EveryPageOfTheTableDrawsOnOneScaleAtTwoSizes) {
  four_leg_route();
  hold_list[1].active_leg = 1;
  headwind = 12.7;
  crosswind = -3.2;
  gnsxls_nav_subpage = 2;
  for (int32_t page : {1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21}) {
    // 297 wide gives 297 * 400 / 495 = 240 high, so both axes scale by 0.6. A text drawn under a
    // transform left over from a turned arrow would show another factor.
    for (int32_t w : {495, 297}) {
      gp::PixelSurface s(w, w * 400 / 495);
      gp::Recorder r;
      s.set_recorder(&r);
      gnsxls_page = page;
      draw_gnsxls_display(&gnsxls_state, s.hdc(), w, w * 400 / 495);
      size_t strings = 0;
      for (const auto& rec : r.records) {
        if (rec.kind != gp::RecordKind::DrawString) continue;
        ++strings;
        EXPECT_NEAR(rec.transform[0], w / 495.0, 1e-6) << page;
        EXPECT_NEAR(rec.transform[3], (w * 400 / 495) / 400.0, 1e-6) << page;
      }
      EXPECT_GT(strings, 0u) << page;
      // Guards the loop above: with nothing recorded, the scale checks would pass without having
      // looked at a text.
      ASSERT_FALSE(r.records.empty());
    }
  }
}


// The digit fields of HOLDING PATTERN, PILOT ENTERED WPT and OFFSET WPT, typed key by key ("<" is
// BACK), each key drawn in its own frame.
TEST_F(Gnsxls, DigitFieldsFillFromTheRightAndBackTakesTheLastDigit) {
  // Digits enter at the right and push earlier ones left across the fixed point: "2705" makes
  // "270.5", and BACK shifts it to " 27.0". A digit too many is dropped. A letter the field cannot
  // use leaves it as it was. Two line keys in a row reach the second field of the same line.
  struct Case {
    int32_t page;
    std::vector<int32_t> line_keys;
    const char* keys;
    const std::string* field;
    const char* expected;
  } cases[] = {
      {18, {7}, "0", &gnsxls_hold_course_text, "  0"},
      {18, {7}, "09", &gnsxls_hold_course_text, " 09"},
      {18, {7}, "0909", &gnsxls_hold_course_text, "090"},
      {18, {7}, "090<", &gnsxls_hold_course_text, " 09"},
      {18, {9}, "2", &gnsxls_hold_time_text, " .2"},
      {18, {9}, "25", &gnsxls_hold_time_text, "2.5"},
      {18, {9}, "25<", &gnsxls_hold_time_text, " .2"},
      {18, {9, 9}, "125", &gnsxls_hold_dist_text, "12.5"},
      {18, {7}, "A", &gnsxls_hold_course_text, "270"},
      {20, {8}, "N333650", &pilot_wpt_lat_text, "N 33 36.50"},
      {20, {8}, "N3336507", &pilot_wpt_lat_text, "N 33 36.50"},
      {20, {8}, "N333650<", &pilot_wpt_lat_text, "N  3 33.65"},
      {20, {8}, "N33E", &pilot_wpt_lon_text, "----------"},
      {21, {8}, "2", &offset_radial_saved, "   .2"},
      {21, {8}, "2705", &offset_radial_saved, "270.5"},
      {21, {8}, "2705<", &offset_radial_saved, " 27.0"},
      {21, {8, 8}, "125", &offset_distance_text, "  12.5"},
  };
  for (const Case& c : cases) {
    set_active({"ORIG", "W1", "DEST"});
    hold_list[1].active_leg = 1;
    hold_list[1].inbound_course = 270.0;
    hold_list[1].leg_minutes = 1.0;
    hold_list[1].leg_nm = 5.0;
    // Every field the table points at is put back, since each case starts from an untouched value
    // and the cases share the globals.
    pilot_wpt_lat_text = pilot_wpt_lon_text = "----------";
    pilot_wpt_field = 0;
    offset_radial_text = offset_radial_saved = "-----";
    offset_distance_text = offset_distance_saved = "------";
    gnsxls_entry.clear();
    gnsxls_entry_open = 0;
    clear_gnsxls_line_keys();
    gnsxls_page = c.page;
    draw();
    for (int32_t k : c.line_keys) {
      lsk(k);
      draw();
    }
    for (const char* ch = c.keys; *ch != '\0'; ++ch) {
      if (*ch == '<') back();
      else key(*ch);
      // Each key gets a frame of its own, so the page has taken in one key before the next
      // arrives.
      draw();
    }
    EXPECT_EQ(*c.field, c.expected) << "page " << c.page << " keys " << c.keys;
  }
}


TEST_F(Gnsxls, PositionFieldsPlaceDegreesMinutesAndSeconds) {
  // The two places behind the point are whole seconds, not hundredths of a minute: 26 min 58.5 s
  // is "26.58". The inputs lie on half seconds, so a small rounding error in the double cannot tip
  // the cut value. The flag chooses between "W098" and "W 98" for longitudes.
  struct Case {
    double lat, lon;
    bool three_digit_lon;
    const char* lat_text;
    const char* lon_text;
  } cases[] = {
      {47.0 + 26 / 60.0 + 58.5 / 3600.0, -(98.0 + 5 / 60.0 + 7.5 / 3600.0), true, "N 47 26.58", "W098 05.07"},
      {47.0 + 26 / 60.0 + 58.5 / 3600.0, -(98.0 + 5 / 60.0 + 7.5 / 3600.0), false, "N 47 26.58", "W 98 05.07"},
      {-(33.0 + 36 / 60.0 + 7.5 / 3600.0), 8.0 + 32 / 60.0 + 5.5 / 3600.0, false, "S 33 36.07", "E 08 32.05"},
      {5.0 + 1 / 60.0 + 2.5 / 3600.0, -(122.0 + 18 / 60.0 + 27.5 / 3600.0), true, "N 05 01.02", "W122 18.27"},
  };
  for (const Case& c : cases) {
    std::string lat, lon;
    gnsxls_position_fields(c.lat, c.lon, c.three_digit_lon, lat, lon);
    EXPECT_EQ(lat, c.lat_text) << c.lat;
    EXPECT_EQ(lon, c.lon_text) << c.lon;
  }
}


// The HOLD key at a leg behind a "DISCO" row holds on the course from the leg before the row; at
// the row itself (no position) nothing is set up and the page stays.
TEST_F(Gnsxls, HoldKeyBehindADiscoTakesTheCourseFromTheLastPlacedLeg) {
  // Leg 3 stands right behind the discontinuity, so its inbound course must come from W1, index 1.
  // Leg 2 is the discontinuity itself.
  for (int32_t leg : {3, 2}) {
    SCOPED_TRACE(leg);
    set_active({"ORIG", "W1", "DISCO", "W3", "DEST"});
    make_disco_leg(active_route[2]);
    hold_count = 0;
    hold_list[1] = HoldEntry{};
    // With no variation the stored course can be compared with the bearing from the geodesy
    // function directly.
    magnetic_variation = 0.0;
    gnsxls_page = 1;
    gnsxls_fpl_mode = 1;
    clear_gnsxls_line_keys();
    gnsxls_line_state[2] = 1;  // a leg line selected
    gnsxls_selected_active_leg = leg;
    ASSERT_TRUE(click(428 + 18, 48 + 14));  // HOLD
    if (leg == 2) {
      EXPECT_EQ(hold_count, 0);
      EXPECT_EQ(gnsxls_page, 1);
      // No hold was made for this leg, so there is no course to compare.
      continue;
    }
    ASSERT_EQ(hold_count, 1);
    EXPECT_EQ(gnsxls_page, 18);
    double d = 0, b = 0;
    great_circle_dist_brg(active_route[1].lat, active_route[1].lon, active_route[3].lat, active_route[3].lon, d, b);
    EXPECT_NEAR(hold_list[1].inbound_course, b, 1e-9);
  }
}

// The VNAV DATA cruise altitude takes what the SMITHS_FMS takes: above 0 and below 99999 ft.
TEST_F(Gnsxls, VnavDataCruiseAltitudeKeepsTheCduRange) {
  four_leg_route();
  const struct {
    const char* typed;
    int32_t stored;  // -1: unchanged
  } cases[] = {{"31000", 31000}, {"0", -1}, {"99999", -1}, {"99998", 99998}, {"1", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Starts each case from a valid altitude, so a refused entry is seen as 24000 still in place.
    // 99998 and 1 are the outermost values accepted.
    cruise_altitude = 24000;
    gnsxls_page = 16;
    clear_gnsxls_line_keys();
    lsk(7);
    draw();
    type(c.typed);
    enter();
    EXPECT_EQ(cruise_altitude, c.stored >= 0 ? c.stored : 24000);
  }
}

// An offset radial is 0 up to 360; 360 or more computes no point (450 was flown as 090).
TEST_F(Gnsxls, OffsetPointRefusesARadialOfThreeSixtyOrMore) {
  const struct {
    const char* radial;
    bool made;
  } cases[] = {{"  0.0", true}, {"359.9", true}, {"360.0", false}, {"450.0", false}, {"999.9", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radial);
    test::set_candidate(1, "ABCDE", 45.0, -100.0, "I");
    candidate_count = 1;
    gnsxls_offset_ref_index = 1;
    offset_radial_text = c.radial;
    offset_distance_text = offset_distance_saved = "  10.0";
    // Zeroed so that a refusal can be seen: the point must stay unwritten. When it is made, 10 NM
    // on a radial close to north raise the latitude by 10 / 60 of a degree.
    offset_wpt_lat = offset_wpt_lon = 0.0;
    magnetic_variation = 0.0;
    EXPECT_EQ(gnsxls_offset_point(), c.made);
    if (c.made) {
      EXPECT_NEAR(offset_wpt_lat, 45.0 + 10.0 / 60.0, 0.01);
    } else {
      EXPECT_EQ(offset_wpt_lat, 0.0);
    }
  }
}

TEST_F(Gnsxls, VnavDataAndPlanEntriesAreStoredOnEnter) {
  four_leg_route();
  climb_ias = 220;
  descent_ias = 220;
  struct Case {
    const char* typed;
    double fpa_stored;
    int32_t climb;  // -1: unchanged
  } cases[] = {{"30", 3.0, 1400}, {"7", 6.0, -1}, {"00", 0.0, -1}};
  for (const Case& c : cases) {
    climb_rate = 1800;
    fpa = 3.0;
    gnsxls_page = 16;
    clear_gnsxls_line_keys();
    lsk(8);
    draw();
    type(c.typed);
    draw();
    enter();
    EXPECT_DOUBLE_EQ(fpa, c.fpa_stored) << c.typed;
    // For "7" neither branch applies: the angle is positive and no rate is given, so only the
    // stored angle is checked in that case.
    if (c.climb >= 0) {
      EXPECT_EQ(climb_rate, c.climb) << c.typed;
    } else if (c.fpa_stored <= 0.0) {
      EXPECT_EQ(climb_rate, 1800) << "no path angle leaves the rates";
    }
  }
  // Cruise altitude, then the transition level on the second press of 2R.
  gnsxls_page = 16;
  clear_gnsxls_line_keys();
  lsk(7);
  draw();
  EXPECT_EQ(gnsxls_entry, format_label(16, "%6d", cruise_altitude));
  type("31000");
  enter();
  EXPECT_EQ(cruise_altitude, 31000);
  // The second right key serves two values. One press opens the cruise altitude and another moves
  // on to the transition level.
  lsk(7);
  draw();
  lsk(7);
  draw();
  type("18000");
  enter();
  EXPECT_EQ(trans_alt, 18000);
  // The reserve in kilograms is stored in pounds.
  weight_unit = "KGS";
  gnsxls_page = 19;
  gnsxls_plan_subpage = 1;
  clear_gnsxls_line_keys();
  lsk(7);
  draw();
  type("1000");
  enter();
  // 1000 kg times 2.20462262 is the stored value; the field is read in the weight unit on show,
  // and the reserve is kept in pounds.
  EXPECT_NEAR(fuel_reserve, 2204.62262, 1e-6);
}


TEST_F(Gnsxls, AnAirwayOpensOnThePageOfItsEntryFixWithNothingChosen) {
  std::string awys;
  // Writes an airway of twenty fixes, one line each with its sequence number, going north along
  // one meridian. The route's FX18 is one of them.
  for (int32_t i = 1; i <= 20; ++i) awys += "J9 " + std::to_string(i) + " FX" + std::to_string(i) + " " + std::to_string(40.0 + i * 0.1) + " -80.0\n";
  temp_.write("\\vyr\\navdata\\awys.txt", awys);
  set_active({"ORIG", "FX18", "DEST"});
  active_wpt_index = 1;
  gnsxls_fpl_mode = 1;
  gnsxls_page = 1;
  gnsxls_airway_list_page = 1;
  clear_gnsxls_line_keys();
  gnsxls_line_state[2] = 1;  // the FX18 leg line
  mod_wpt_index = 1;
  gnsxls_entry_open = 1;
  // "#" in front of the text asks for an airway. The leg under the cursor must lie on it, and that
  // leg becomes the entry.
  gnsxls_entry = "#J9   ";
  enter();
  ASSERT_EQ(gnsxls_page, 13);
  EXPECT_EQ(airway_entry_candidate, 18u);
  // A page shows sixteen fixes, so number 18 is the second place of page 2. The page was set to 1
  // above to show that opening the airway moves it.
  EXPECT_EQ(gnsxls_airway_list_page, 2) << "the entry fix's page";
  EXPECT_EQ(gnsxls_line_state[2], 0);
  draw();
  EXPECT_NE(text_at("FR", 20, 80), nullptr) << rec_.dump();
  EXPECT_NE(text_at("AIRWAY", 32, 0), nullptr);
  EXPECT_NE(text_at("2/2", 340, 0), nullptr);
  // Page 2 holds fixes 17..20: markers for 1L, 2L and 3L only.
  EXPECT_NE(text_at(">", 0, 30), nullptr);
  EXPECT_NE(text_at(">", 0, 98), nullptr);
  EXPECT_NE(text_at(">", 0, 178), nullptr);
  EXPECT_EQ(text_at(">", 0, 265), nullptr);
  EXPECT_EQ(text_at("<", 460, 30), nullptr);
  // Rows are 40 apart from y 40, so fixes 17 to 20 are at y 40, 80, 120 and 160. The third key
  // reaches place 4, which is 16 + 4 = 20.
  lsk(3);  // place 4 of the page: fix 20
  draw();
  EXPECT_EQ(airway_fix_sel_index, 20);
  EXPECT_NE(text_at("FX20?", 75, 160), nullptr) << rec_.dump();
  EXPECT_NE(text_at("FX19", 75, 120), nullptr);
  EXPECT_EQ(text_at("FX19", 75, 120)->color, kGnsxlsYellow) << "the fixes between are yellow";
  enter();
  // FX18 is already in the plan and appears once; the fixes behind it up to the chosen one are
  // inserted after it.
  EXPECT_EQ(active_idents(), (std::vector<std::string>{"ORIG", "FX18", "FX19", "FX20", "DEST"}));
}


// Every page with out-of-range state: indexes, counts and values the pages must bound.
TEST_F(Gnsxls, EveryPageStaysInBoundsWithAbsurdState) {
  set_active(test::numbered_route(kRouteLastMax + 1));
  for (int32_t variant = 0; variant < 3; ++variant) {
    // The integer extremes make an added or subtracted 1 overflow, so they reveal arithmetic done
    // before a bounds check. 5000 adds without overflow but lies beyond the route array.
    const int32_t big = variant == 0 ? INT_MAX : variant == 1 ? INT_MIN : 5000;
    active_wpt_index = variant == 2 ? 999 : big;
    vnav_target_index = big;
    candidate_count = big;
    gnsxls_database_wpt_index = gnsxls_database_wpt_shown = big;
    gnsxls_offset_ref_index = big;
    hold_list[1].active_leg = big;
    pattern_leg_index = big;
    holds_present = 1;
    hold_exit_mode = 2;
    airway_entry_candidate = static_cast<uint32_t>(big);
    airway_fix_sel_index = big;
    airway_selected_slot = big;
    gnsxls_list_mode = big;
    gnsxls_apch_list_page = gnsxls_airway_list_page = gnsxls_departure_list_page = big;
    gnsxls_vnav_subpage = gnsxls_plan_subpage = gnsxls_nav_subpage = big;
    // The first pass also feeds NaN and infinity into the values that are divided, rounded and
    // printed; the others use a speed of zero and a very large negative number.
    ground_speed = true_airspeed = variant == 0 ? NAN : 0.0;
    headwind = crosswind = variant == 0 ? INFINITY : -1e300;
    fpa = variant == 0 ? NAN : 1e300;
    hold_list[1].inbound_course = hold_list[1].leg_minutes = hold_list[1].leg_nm = variant == 0 ? NAN : -1e300;
    pilot_wpt_lat_text = "N";
    pilot_wpt_lon_text = "";
    offset_radial_saved = offset_distance_text = "x";
    gnsxls_hold_course_text = gnsxls_hold_time_text = gnsxls_hold_dist_text = "";
    approach_built_leg_count = big;
    message_count = big;
    for (int32_t page : {1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21}) {
      for (int32_t key = 1; key <= 10; ++key) {
        gnsxls_page = page;
        gnsxls_lsk = key;
        // Even keys meet a single digit and odd keys a text longer than the field, so each page
        // sees both a short entry and an overlong one.
        gnsxls_entry = key % 2 == 0 ? "7" : "ABCDEFGHIJKLMNOP";
        gnsxls_key_enter = gnsxls_key_back = 1;
        draw();
        // A key may leave the page, so the page is set again before each press; otherwise the
        // later calls would test whatever page the first one opened.
        gnsxls_page = page;
        press_gnsxls_enter_key();
        gnsxls_page = page;
        press_gnsxls_back_key(0, 0, 0);
        gnsxls_page = page;
        press_gnsxls_next_key(0, 0, 0);
        gnsxls_page = page;
        press_gnsxls_prev_key(0, 0, 0);
      }
    }
  }
  SUCCEED() << "no access outside a table (the sanitizers watch)";
}


// The cursor-key markers of a transition list follow the items drawn, with each page's glyphs.
TEST_F(Gnsxls, TransitionListMarkersFollowTheItemsDrawn) {
  // A cursor key covers two items: five items need the left keys 3, 4 and 5, the last for a single
  // item, and eight go on to the right key 8 for items 7 and 8. The departure page draws ">" on
  // the left and "<" on the right; the approach page has them the other way round.
  struct Case {
    int32_t page, slot, items;
    const char* left;
    std::vector<int32_t> keys;  // cursor keys with a marker
  } cases[] = {{10, 1, 5, ">", {3, 4, 5}}, {12, 2, 4, "<", {3, 4}}, {10, 1, 8, ">", {3, 4, 5, 8}}};
  // Marker heights by line, used with indexes 1 to 5. Index 0 is a filler, and a right key's line
  // is its number less 5.
  static const float kY[6] = {0, 30, 98, 178, 265, 340};
  for (const Case& c : cases) {
    AirportSlot& slot = airport_slots[c.slot];
    // Both kinds of list are filled because the departure page reads the SID transitions and page
    // 12 the approach transitions.
    slot.transition_count = slot.approach_transition_count = c.items;
    for (int32_t i = 1; i <= c.items; ++i) {
      set_text(slot.transitions[i].text, "T" + std::to_string(i));
      set_text(slot.approach_transitions[i].text, "T" + std::to_string(i));
    }
    gnsxls_departure_airport = gnsxls_arrival_airport = dest_ident = "KXXX";
    gnsxls_page = c.page;
    clear_gnsxls_line_keys();
    gnsxls_line_state[7] = 2;
    draw();
    for (int32_t key : {3, 4, 5, 8, 9, 10}) {
      const bool left = key <= 5;
      const bool want = std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end();
      const char* glyph = left ? c.left : (std::string(c.left) == ">" ? "<" : ">");
      EXPECT_EQ(text_at(glyph, left ? 0.0f : 460.0f, kY[left ? key : key - 5]) != nullptr, want)
          << "page " << c.page << " items " << c.items << " key " << key << "\n" << rec_.dump();
    }
  }
}


TEST_F(Gnsxls, NavigationRowsWithoutAndWithAnActiveWaypoint) {
  gnsxls_page = 9;
  gnsxls_nav_subpage = 1;
  active_route_last = -1;
  // Without an active waypoint each row keeps its place and shows dashes of the value's own width.
  // The ground speed is set, so missing speed is not the reason for them.
  active_wpt_index = 999;
  ground_speed = 300.0;
  draw();
  const struct {
    const char* text;
    float x, y;
  } empty_rows[] = {{"NAVIGATION   1/4", 90, 0}, {"FR", 30, 40},  {"------", 90, 40},  {"-----", 360, 40},
                    {"TO", 30, 80},               {"------", 90, 80}, {"-----", 360, 80}, {"-------", 320, 160},
                    {"-------", 320, 200},        {"---", 400, 240}};
  for (const auto& r : empty_rows) EXPECT_NE(text_at(r.text, r.x, r.y), nullptr) << r.text << "\n" << rec_.dump();
  EXPECT_EQ(rec_.find_text("NX"), nullptr);
  // 60 kt shows no speed, 61 kt does.
  four_leg_route();
  // The limit is tested from both sides: 60 kt still shows dashes and 61 kt is the first speed
  // shown here.
  for (const auto& [gs, text] : {std::pair{60.0, "---"}, std::pair{61.0, " 61"}}) {
    ground_speed = gs;
    draw();
    EXPECT_NE(text_at(text, 400, 280), nullptr) << gs << "\n" << rec_.dump();
  }
  // The variation: east shown for a negative value, the whole degrees without sign.
  gnsxls_nav_subpage = 3;
  // The sign goes into the letter and the fraction is cut: -7.6 is east 7 and not 8, and 0.4 is
  // west 0.
  for (const auto& [var, text] : {std::pair{-7.6, "E   7"}, std::pair{0.4, "W   0"}}) {
    magnetic_variation = var;
    draw();
    EXPECT_NE(text_at(text, 360, 200), nullptr) << var << "\n" << rec_.dump();
  }
}

TEST_F(Gnsxls, NavigationWindArrowsAndTheTimeFieldChoice) {
  four_leg_route();
  gnsxls_page = 9;
  gnsxls_nav_subpage = 2;
  headwind = 12.7;
  crosswind = -3.2;
  draw();
  EXPECT_NE(text_at(" 12", 170, 160), nullptr) << rec_.dump();
  EXPECT_NE(text_at("  3", 370, 160), nullptr);
  // The arrows are the page's only DrawLines records. The pointers are used before the next draw,
  // which would empty the list they point into.
  std::vector<const gp::DrawRecord*> arrows;
  for (const auto& r : rec_.records) {
    if (r.kind == gp::RecordKind::DrawLines) arrows.push_back(&r);
  }
  ASSERT_EQ(arrows.size(), 2u) << rec_.dump();
  // Head wind: head down at (160, 187); cross wind from the left: head right at (390, 176).
  EXPECT_NEAR(arrows[0]->transform[0], -1.0, 1e-6);
  EXPECT_NEAR(arrows[0]->transform[4], 160.0, 1e-4);
  EXPECT_NEAR(arrows[0]->transform[5], 187.0, 1e-4);
  EXPECT_NEAR(arrows[1]->transform[0], 0.0, 1e-6);
  EXPECT_NEAR(arrows[1]->transform[4], 390.0, 1e-4);
  EXPECT_NEAR(arrows[1]->transform[5], 176.0, 1e-4);
  // -0.4 has no whole knot, so the value shows dashes and its arrow is left out. The head wind is
  // unchanged and accounts for the one that remains.
  crosswind = -0.4;
  draw();
  EXPECT_NE(text_at("---", 370, 160), nullptr);
  size_t lines = 0;
  for (const auto& r : rec_.records) lines += r.kind == gp::RecordKind::DrawLines;
  EXPECT_EQ(lines, 1u) << "no arrow for a cross wind below one knot";
  // 2R twice: unselected; 2R and BACK: "ALT?", BACK again "ETA?"; ENTER changes nothing.
  gnsxls_nav_subpage = 1;
  lsk(7);
  draw();
  lsk(7);
  draw();
  EXPECT_EQ(gnsxls_line_state[7], 0);
  lsk(7);
  draw();
  back();
  draw();
  EXPECT_NE(text_at("ALT?", 360, 80), nullptr) << rec_.dump();
  back();
  draw();
  EXPECT_NE(text_at("ETA?", 360, 80), nullptr);
  // The choice on this field has nothing to store. The route is kept to show that ENTER does not
  // treat it as a waypoint entry.
  const auto route = active_idents();
  enter();
  EXPECT_EQ(active_idents(), route);
  EXPECT_EQ(gnsxls_page, 9);
}

TEST_F(Gnsxls, VnavListsTheLegsOverItsSubPages) {
  // Eleven legs give a last index of 10. Sub-page 1 shows the present situation, and the legs are
  // listed from sub-page 2 on, five to a step: leg 1 first, then leg 6.
  set_active(test::numbered_route(11));
  active_wpt_index = 1;
  toc_passed = tod_passed = 0;
  cruise_altitude = 24000;
  // Top of climb and of descent far away: no marker row among the legs.
  toc_lat = -40.0;
  toc_lon = 100.0;
  tod_dist_from_destination = 1.0e6;
  aircraft_lat = active_route[0].lat;
  aircraft_lon = active_route[0].lon;
  gnsxls_page = 15;
  gnsxls_vnav_subpage = 2;
  draw();
  EXPECT_EQ(gnsxls_vnav_pages, 3) << "12 rows: legs 1..10, TOC and TOD";
  EXPECT_NE(text_at("VNAV   2/3", 90, 0), nullptr) << rec_.dump();
  EXPECT_NE(text_at("W1", 30, 80), nullptr) << "sub-page 2 starts at leg 1";
  gnsxls_vnav_subpage = 3;
  draw();
  EXPECT_NE(text_at("W6", 30, 80), nullptr) << "sub-page 3 starts at leg 6\n" << rec_.dump();
  // Sub-page 1 without an active waypoint.
  active_wpt_index = 999;
  gnsxls_vnav_subpage = 1;
  // A descent is shown by the letters DN, with the rate printed without its sign. With no active
  // waypoint no required rate can be worked out, so that line is missing.
  vertical_speed = -1500.0;
  draw();
  EXPECT_NE(text_at("INVALID", 30, 40), nullptr) << rec_.dump();
  EXPECT_NE(text_at("TO ------", 30, 80), nullptr);
  EXPECT_NE(text_at("ACTUAL   FPM DN", 30, 240), nullptr);
  EXPECT_NE(text_at("1500", 400, 240), nullptr);
  EXPECT_EQ(rec_.find_text("REQUIRED FPM    "), nullptr);
}

TEST_F(Gnsxls, PlanFuelStatusTripAndTimes) {
  four_leg_route();
  // Divided by the weight of a gallon so that exactly 10000 lb are on board. The expected 04:00
  // means 2500 lb an hour in total, and 4 h at 400 kt are the 1600 NM. 2500 / 400 is 6.25, shown
  // as 6.
  sim_.fm.fuel_gallons = 10000.0 / sim_.fm.fuel_weight_per_gallon;
  sim_.fm.fuel_flow_per_engine = 1250.0;
  ground_speed = 400.0;
  fuel_reserve = 2000.0;
  weight_unit = "LBS";
  gnsxls_page = 19;
  gnsxls_plan_subpage = 1;
  draw();
  EXPECT_NE(text_at("04:00", 360, 280), nullptr) << rec_.dump();
  EXPECT_NE(text_at(" 1600", 360, 320), nullptr);
  EXPECT_NE(text_at("   6", 380, 360), nullptr);
  weight_unit = "KGS";
  draw();
  // 2000 lb are 907.18 kg, shown and opened for editing as 907.
  EXPECT_NE(text_at("   907", 340, 120), nullptr) << rec_.dump();
  lsk(7);
  draw();
  EXPECT_EQ(gnsxls_entry, "   907");
  enter();
  // Entering the shown 907 unchanged gives 1999.6 lb back. The tolerance of 1.1 lb allows for half
  // a kilogram lost in the display.
  EXPECT_NEAR(fuel_reserve, 2000.0, 1.1) << "the reserve kept within the entry's rounding";
  // The flight time runs from the takeoff to the present zulu time, over midnight too.
  gnsxls_plan_subpage = 5;
  takeoff_time_text = "23:40";
  takeoff_zulu_hour = 23.0;
  takeoff_zulu_minute = 40.0;
  // From 23:40 to 00:25 the plain difference is negative; a day is added and 45 minutes remain.
  zulu_hour = 0.0;
  zulu_minute = 25.0;
  draw();
  EXPECT_NE(text_at("00:45", 380, 320), nullptr) << rec_.dump();
  // An empty takeoff text means that the aircraft has not taken off. The page writes dashes into
  // it and shows no flight time, although the takeoff clock values are still set.
  takeoff_time_text.clear();
  draw();
  EXPECT_EQ(takeoff_time_text, "-----");
  EXPECT_NE(text_at("-----", 380, 320), nullptr);
}


TEST_F(Gnsxls, DatabaseWptShowsWhatItsCandidateHasAndTheDirectionOnlyFromDirect) {
  // Airports show no frequency, and the direction line belongs to candidates opened from DIRECT,
  // return page 7. A kind that is not known still draws its type, as an empty text.
  struct Case {
    const char* kind;
    int32_t return_page;
    bool freq, direction;
    const char* type;
  } cases[] = {{"APT", 1, false, false, "APT"}, {"V", 1, true, false, "VOR"}, {"N", 7, true, true, "NDB"},
               {"I", 7, true, true, "INT"},     {"X", 1, true, false, ""}};
  for (const Case& c : cases) {
    // Starts the list again for each case, so the title counts 1/1.
    candidate_count = 0;
    test::set_candidate(1, "FIX1", 47.0 + 26 / 60.0 + 58.5 / 3600.0, -(98.0 + 5 / 60.0 + 7.5 / 3600.0), c.kind, "116.80");
    gnsxls_page = 8;
    gnsxls_return_page = c.return_page;
    gnsxls_database_wpt_index = gnsxls_database_wpt_shown = 1;
    clear_gnsxls_line_keys();
    draw();
    EXPECT_NE(text_at("DATABASE WPT 1/1", 75, 0), nullptr) << c.kind << "\n" << rec_.dump();
    EXPECT_NE(text_at("N 47 26.58", 200, 160), nullptr) << c.kind;
    EXPECT_NE(text_at("W098 05.07", 200, 200), nullptr) << c.kind;
    EXPECT_NE(text_at(c.type, 300, 120), nullptr) << c.kind;
    EXPECT_EQ(text_at("116.80", 300, 240) != nullptr, c.freq) << c.kind;
    EXPECT_EQ(text_at("DIRECTION:", 30, 360) != nullptr, c.direction) << c.kind;
    // The rest concerns the fifth right key and is checked for the kinds that show a frequency;
    // the airport case ends here.
    if (!c.freq) continue;
    // 5R: FLYOVER selected, then DIRECTION (from DIRECT only), then nothing.
    lsk(10);
    draw();
    EXPECT_NE(text_at("NO?", 320, 320), nullptr) << c.kind << "\n" << rec_.dump();
    // With a choice selected, BACK steps to its next value instead of deleting: NO becomes YES.
    back();
    draw();
    EXPECT_NE(text_at("YES?", 320, 320), nullptr) << c.kind;
    lsk(10);
    draw();
    // The second press moves on to DIRECTION where that line is shown, which is state 2. Otherwise
    // it goes back to nothing selected.
    EXPECT_EQ(gnsxls_line_state[10], c.direction ? 2 : 0) << c.kind;
    if (c.direction) {
      EXPECT_NE(text_at("DEFAULT?", 320, 360), nullptr) << c.kind;
    }
  }
}

TEST_F(Gnsxls, HoldingPatternWithoutAHoldShowsDashes) {
  set_active({"ORIG", "W1", "DEST"});
  // A leg index of 0 means that the entry holds no hold. The labels stay, the values become
  // dashes, and no entry type is worked out.
  hold_list[1].active_leg = 0;
  gnsxls_page = 18;
  draw();
  EXPECT_NE(text_at("AT ---", 30, 40), nullptr) << rec_.dump();
  EXPECT_EQ(rec_.find_text("DIRECT ENTRY"), nullptr);
  EXPECT_NE(text_at("----", 360, 240), nullptr);
  EXPECT_NE(text_at("----", 360, 280), nullptr);
  hold_list[1].active_leg = 1;
  hold_list[1].leg_kind = 2;
  hold_list[1].leg_minutes = 1.5;
  hold_list[1].leg_nm = 6.0;
  gnsxls_hold_leg_kind_shown = 1;
  draw();
  EXPECT_NE(text_at("AT W1", 30, 40), nullptr);
  EXPECT_NE(text_at("(1.5)", 350, 240), nullptr) << "a measured hold shows its time in parentheses\n" << rec_.dump();
  EXPECT_NE(text_at("(6.0)", 340, 280), nullptr);
}


// Each page function leaves the frame's world transform as the draw entry gave it (the identity),
// also the NAVIGATION page after its turned wind arrows.
TEST_F(Gnsxls, EveryPageFunctionLeavesTheWorldTransformAsItFoundIt) {
  four_leg_route();
  headwind = 12.7;
  crosswind = 5.0;
  gnsxls_nav_subpage = 2;
  using PageFn = void (*)(DisplayState*, gp::Graphics*);
  const PageFn pages[] = {gnsxls_flight_plan_page,   gnsxls_direct_page,       gnsxls_database_wpt_page,
                          gnsxls_navigation_page,    gnsxls_departure_page,    gnsxls_arrival_page,
                          gnsxls_apch_page,          gnsxls_airway_page,       gnsxls_save_active_fpl_page,
                          gnsxls_vnav_page,          gnsxls_vnav_data_page,    gnsxls_holding_pattern_page,
                          gnsxls_plan_page,          gnsxls_pilot_entered_wpt_page, gnsxls_offset_wpt_page};
  // The page functions are called without the draw entry that would set the size, so the test sets
  // it. A size other than 495 x 400 matters, because at scale 1 a scaling left behind would look
  // like the identity.
  gnsxls_state.pixel_width = 297;
  gnsxls_state.pixel_height = 240;
  for (size_t k = 0; k < sizeof pages / sizeof pages[0]; ++k) {
    // A fresh Graphics for each page starts with the identity, so a transform left by one page
    // cannot be blamed on the next.
    gp::Graphics g(surface_.hdc());
    pages[k](&gnsxls_state, &g);
    gp::Matrix m;
    g.GetTransform(&m);
    EXPECT_TRUE(m.IsIdentity()) << "page function " << k;
  }
}

}  // namespace
}  // namespace vyr

namespace vyr {
namespace {

// SELECT on DEPARTURE and ARRIVAL and ENTER on APCH near the plan's limit, into the active plan
// and into a plan edited from the list: a procedure goes in whole, or the page says "FLIGHT PLAN
// FULL" and the plan, the page and every choice stay as they were.
TEST_F(Gnsxls, AProcedureThatDoesNotFitThePlanIsRefusedWhole) {
  enum Kind { kSid, kStar, kApproach };
  const char* kNames[] = {"SID", "STAR", "approach"};
  for (const bool active : {true, false}) {
    for (const Kind kind : {kSid, kStar, kApproach}) {
      // The SID merges at W1 (one leg more), the STAR adds two; the approach joins the plan at
      // its first fix, the active plan as a list plan.
      const int32_t most = kind == kSid ? 197 : kind == kStar ? 196 : 197;
      // Runs from a plan that still has room for each procedure to one at the highest index. The
      // cases on either side of `most` show that the limit counts the legs a procedure really
      // adds.
      for (int32_t last = 196; last <= kRouteLastMax; ++last) {
        SCOPED_TRACE(std::string(kNames[kind]) + (active ? " into the active plan" : " into a list plan") +
                     " at last index " + std::to_string(last));
        test::set_airport_slots();
        std::vector<std::string> legs = test::numbered_route(last + 1);
        // A discontinuity far from the change is part of the idents compared, so it would show if
        // a refused insertion had already moved legs.
        legs[20] = "DISCO";
        if (active) {
          set_active(legs);
          make_disco_leg(active_route[20]);
          active_wpt_index = 5;
          gnsxls_fpl_mode = 1;
          edit_in_mod_route = 0;
        } else {
          test::set_mod(legs);
          make_disco_leg(mod_route[20]);
          active_wpt_index = 999;
          mod_wpt_index = 1;
          gnsxls_fpl_mode = 2;
          edit_in_mod_route = 1;
        }
        const RouteLeg* plan = active ? active_route : mod_route;
        // A reference and not a copy: it has to show the new last index after ENTER.
        const int32_t& plan_last = active ? active_route_last : mod_route_last;
        const std::vector<std::string> before = test::idents(plan, plan_last);
        for (std::string* t : {&sid_name, &pending_sid_name, &star_name, &pending_star_name, &gnsxls_approach_name,
                               &pending_approach_name})
          *t = "------";
        gnsxls_departure_airport = "ORIG";
        gnsxls_arrival_airport = "DEST";
        clear_gnsxls_line_keys();
        if (kind == kSid) {
          test::set_sid({"S1", "W1"});
          gnsxls_sid_name = "S1";
          sid_legs_built = 1;
          gnsxls_page = 10;
          gnsxls_line_state[5] = 1;
        } else if (kind == kStar) {
          test::set_star({"U1", "U2"});
          gnsxls_star_name = "A1";
          star_legs_built = 1;
          gnsxls_page = 11;
          gnsxls_line_state[5] = 1;
        } else {
          // The first approach fix has the ident of the leg before the destination, so the
          // approach joins there and that leg is not doubled.
          test::set_approach({{"W" + std::to_string(last - 1), "IAF", ""}, {"FF10R", "FAF", ""}, {"RW10R", "MAP", ""}});
          approach_name = "I10R";
          approach_transition = "------";
          gnsxls_apch_pending = 1;
          gnsxls_page = 12;
        }
        const int32_t page = gnsxls_page;
        enter();
        draw();
        // Looks in the latest frame, so it has to be called again after each draw.
        auto full_shown = [&] {
          const std::vector<std::string> drawn = texts();
          return std::find(drawn.begin(), drawn.end(), "FLIGHT PLAN FULL") != drawn.end();
        };
        const bool shown = full_shown();
        // When it fits, the plan has grown and stays within the insertion limit. The approach page
        // keeps its page and clears its mark, while SID and STAR return to page 1.
        if (last <= most) {
          if (kind == kApproach)
            EXPECT_EQ(gnsxls_apch_pending, 0u);
          else
            EXPECT_EQ(gnsxls_page, 1);
          EXPECT_LE(plan_last, kInsertionLastMax);
          EXPECT_GT(plan_last, last);
          EXPECT_FALSE(shown);
          continue;
        }
        // A refusal is whole: idents, page, names and the approach's pending mark are as before
        // ENTER, so the pilot can make room and press it again.
        EXPECT_EQ(test::idents(plan, plan_last), before);
        EXPECT_EQ(gnsxls_page, page);
        EXPECT_TRUE(shown);
        for (const std::string* t : {&sid_name, &pending_sid_name, &star_name, &pending_star_name,
                                     &gnsxls_approach_name, &pending_approach_name})
          EXPECT_EQ(*t, "------");
        if (kind == kApproach) { EXPECT_EQ(gnsxls_apch_pending, 1u); }
        // The notice goes with the next ENTER or another page.
        fpl();
        draw();
        EXPECT_FALSE(full_shown());
      }
    }
  }
}

}  // namespace
}  // namespace vyr

namespace vyr {
namespace {

// ACTIVE FPL: a long ident is cut before the fly-over column with the continues mark (one more
// character on an en-route row than on a procedure row, which starts further right); a DISCO row
// shows no time or distance in any column, and the row after it measures no distance from it.
TEST_F(Gnsxls, ActiveFplCutsLongIdentsAndMeasuresNothingFromADisco) {
  const std::string mark = "\xE2\x80\xA6";  // "…" as the recorder logs it
  set_active({"ORIG", "LONGINTERSECTN", "DISCO", "W3", "LONGPROCEDUREFIX", "DEST"});
  make_disco_leg(active_route[2]);
  // The mark makes leg 4 a procedure row. Its ident starts at x 116 instead of 96, so it has one
  // place less before the fly-over column.
  active_route[4].segment = "APPR";
  active_route[1].flyover = 1;
  active_wpt_index = 1;
  lnav_engaged = 0;
  true_airspeed = 120.0;
  ground_speed = 120.0;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  gnsxls_active_fpl_page = 1;
  // Time, arrival time and distance in turn. They share the place at x 300, so one position check
  // serves the three columns.
  for (const int32_t column : {1, 2, 3}) {
    SCOPED_TRACE(column);
    gnsxls_fpl_column = column;
    draw();
    EXPECT_NE(text_at("LONGIN" + mark, 96, 80), nullptr) << rec_.dump();  // 7 places before the F at 240
    EXPECT_NE(text_at("F", 240, 80), nullptr);
    EXPECT_NE(text_at("LONGP" + mark, 116, 200), nullptr);  // 6 places from 116
    EXPECT_NE(text_at("DISCO", 96, 120), nullptr);
    for (const auto& r : rec_.records) {
      if (r.kind != gp::RecordKind::DrawString || r.world.empty()) continue;
      EXPECT_FALSE(r.world[0].X == 300.0f && r.world[0].Y == 120.0f) << "DISCO row: " << r.text;
      // The full ident must not be drawn anywhere on the page, which would happen if the cut text
      // were painted beside the long one.
      EXPECT_EQ(r.text.find("LONGINTERSECTN"), std::string::npos);
    }
    if (column == 3) { EXPECT_NE(text_at("----", 300, 160), nullptr) << "W3 after the DISCO\n" << rec_.dump(); }
  }
}

}  // namespace
}  // namespace vyr

namespace vyr {
namespace {

// A waypoint from DATABASE WPT refused for want of room says FLIGHT PLAN FULL and leaves the plan
// whole: its procedure legs keep their kinds (the refusal comes before they are broken up).
TEST_F(Gnsxls, ARefusedWaypointLeavesThePlansProceduresWhole) {
  // The last index is at the insertion limit itself, so there is no room for even one more leg.
  set_active(test::numbered_route(kInsertionLastMax + 1));
  for (int32_t i = 1; i <= 4; ++i) active_route[i].segment = "SID";
  make_disco_leg(active_route[30]);
  active_wpt_index = 5;
  const std::vector<std::string> before = active_idents();
  // An accepted insertion at index 3 would split the SID and clear the marks of its legs. That
  // step must come after the check for room, and the four marks below show that it did.
  show_database_candidate_for_active_fpl(3);  // the cursor on a SID leg
  press_gnsxls_enter_key();
  draw();
  EXPECT_EQ(active_idents(), before);
  for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(active_route[i].segment, "SID") << i;
  const std::vector<std::string> drawn = texts();
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "FLIGHT PLAN FULL"), drawn.end());
}

}  // namespace
}  // namespace vyr
