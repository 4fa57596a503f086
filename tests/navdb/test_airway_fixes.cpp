/*
 * Checks how the fixes of an airway are gathered from awys.txt into the candidate list, and how a
 * keyed value of an airport is looked up in vyr_apts.txt. The airway tests put a reference fix on
 * leg 1 of a short route, call list_airway_fixes and then read its results from globals: the
 * candidates, the selection, the page and the title. The route must therefore be set before the
 * call. The last test carries such a list on into insert_airway_fixes and compares it with the fix
 * table loaded from the same text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "cdu/cdu_state.h"
#include "flightplan/airway_insert.h"
#include "flightplan/route.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "navdb/airway_fixes.h"
#include "navdb/nav_tables.h"
#include "navdb/waypoint_lookup.h"
#include "platform/win32/files.h"
#include "tests/support/temp_sim.h"

using namespace vyr;

namespace {

// Reference fix: leg 1 of mod_route.
void reference(const char* ident) {
  // The index chosen here picks the leg in either route: a test that asks for the active route
  // sets active_route[1] and still relies on mod_wpt_index being 1.
  gnsxls_fpl_mode = 2;
  mod_route[0].ident = "KORG";
  mod_route[1].ident = ident;
  mod_route[2].ident = "KDST";
  mod_route_last = 2;
  mod_wpt_index = 1;
}

// Candidates are numbered from 1, so the loop starts there and includes candidate_count itself; an
// empty list gives an empty vector.
std::vector<std::string> listed() {
  std::vector<std::string> out;
  for (int32_t i = 1; i <= candidate_count; ++i) out.emplace_back(candidate_waypoints[i].ident);
  return out;
}

// J1 stands in two blocks with V2 between them: AAAA to CCCC, then DDDD and EEEE. Whether the
// second block is listed depends on where the reference fix is found. AAAA is on both airways, so
// a fix must be taken by its airway and not by its ident alone.
const char* kAirways =
    "; airways\n"
    "J1 1 AAAA 40.0 -80.0\n"
    "J1 2 BBB 40.5 -80.5\n"
    "J1 3 CCCC 41.0 -81.0\n"
    "V2 1 XXXX 30.0 -90.0\n"
    "V2 2 AAAA 40.0 -80.0\n"
    "J1 4 DDDD 42.0 -82.0\n"
    "J1 5 EEEE 43.0 -83.0\n"
    "Q9 1 QQQQ 10.0 10.0\n";

}  // namespace

// BBB is in the first J1 block, so the list ends with that block and DDDD and EEEE stay out. The
// candidate number, the selection and the cursor all become 2, on page 1. A leading # on the
// airway name makes no difference to the list or to the title.
TEST(AirwayFixes, ListsTheAirwayAndFindsTheReferenceFix) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\awys.txt", kAirways);
  reference("BBB");
  list_airway_fixes("#J1");
  EXPECT_EQ(listed(), (std::vector<std::string>{"AAAA", "BBB", "CCCC"}));
  EXPECT_EQ(airway_entry_candidate, 2u);
  EXPECT_EQ(airway_fix_sel_index, 2);
  EXPECT_EQ(gnsxls_airway_cursor, 2);
  EXPECT_EQ(gnsxls_airway_page_no, 1);
  EXPECT_EQ(gnsxls_airway_title, "J1");
  EXPECT_STREQ(candidate_waypoints[2].airway, "J1");
  EXPECT_STREQ(candidate_waypoints[2].kind, "");
  EXPECT_DOUBLE_EQ(candidate_waypoints[3].latitude, 41.0);
  EXPECT_DOUBLE_EQ(candidate_waypoints[3].longitude, -81.0);
  std::vector<std::string> with_hash = listed();
  list_airway_fixes("J1");
  EXPECT_EQ(listed(), with_hash);
}

// The first block does not hold EEEE, so reading goes on past V2 and the second block is appended
// to the first. EEEE is then candidate 5, counted over both blocks.
TEST(AirwayFixes, ReferenceInTheSecondBlockListsBoth) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\awys.txt", kAirways);
  reference("EEEE");
  list_airway_fixes("J1");
  EXPECT_EQ(listed(), (std::vector<std::string>{"AAAA", "BBB", "CCCC", "DDDD", "EEEE"}));
  EXPECT_EQ(airway_entry_candidate, 5u);
  EXPECT_EQ(gnsxls_airway_title, "J1");
}

TEST(AirwayFixes, ReferenceAsLastFixAtTheEndOfTheFile) {
  test::TempSim sim;
  // The last line has no line break, so the block is ended by the end of the file and not by a
  // line of another airway. The reference fix on it must still count as found.
  sim.write("\\vyr\\navdata\\awys.txt", "J1 1 AAAA 1 1\nJ1 2 BBBB 2 2");
  reference("BBBB");
  list_airway_fixes("J1");
  EXPECT_EQ(listed(), (std::vector<std::string>{"AAAA", "BBBB"}));
  EXPECT_EQ(gnsxls_airway_title, "J1");
}

// Without the reference fix the airway is still listed, but the entry candidate and the selection
// are 0 and the title gains (N/A). An unknown airway gets the same title with an empty list.
TEST(AirwayFixes, AirwayWithoutTheReferenceFix) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\awys.txt", kAirways);
  reference("ZZZZ");
  list_airway_fixes("V2");
  EXPECT_EQ(listed(), (std::vector<std::string>{"XXXX", "AAAA"}));
  EXPECT_EQ(airway_entry_candidate, 0u);
  EXPECT_EQ(airway_fix_sel_index, 0);
  EXPECT_EQ(gnsxls_airway_title, "V2 (N/A)");
  list_airway_fixes("J99");
  EXPECT_EQ(candidate_count, 0);
  EXPECT_EQ(gnsxls_airway_title, "J99 (N/A)");
}

// Rows 1 to 16 are page 1, so the page is the row divided by 16, rounded up: 16 gives 31 / 16 = 1,
// 17 gives 32 / 16 = 2 and 33 gives 48 / 16 = 3, in whole numbers.
TEST(AirwayFixes, PagesOfSixteenRows) {
  for (int ref : {16, 17, 33}) {
    SCOPED_TRACE(ref);
    test::TempSim sim;
    std::string file;
    for (int i = 1; i <= 40; ++i) file += "J5 " + std::to_string(i) + " F" + std::to_string(i) + " 1 1\n";
    sim.write("\\vyr\\navdata\\awys.txt", file);
    std::string id = "F" + std::to_string(ref);
    reference(id.c_str());
    list_airway_fixes("J5");
    EXPECT_EQ(gnsxls_airway_cursor, ref);
    EXPECT_EQ(gnsxls_airway_page_no, (ref + 15) / 16);
    EXPECT_EQ(candidate_count, 40);
  }
}

TEST(AirwayFixes, At250FixesTheListStops) {
  test::TempSim sim;
  std::string file;
  for (int i = 1; i <= 300; ++i) file += "J5 " + std::to_string(i) + " F" + std::to_string(i) + " 1 1\n";
  sim.write("\\vyr\\navdata\\awys.txt", file);
  // F260 lies beyond the 250 fixes the list takes, so it is not found although the file holds it.
  reference("F260");
  list_airway_fixes("J5");
  EXPECT_EQ(candidate_count, 250);
  EXPECT_EQ(airway_entry_candidate, 0u);
}

TEST(AirwayFixes, ActivePlanModeTakesTheActiveRoute) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\awys.txt", kAirways);
  reference("BBB");
  active_route[1].ident = "CCCC";
  active_route_last = 2;
  gnsxls_fpl_mode = 1;
  // The active route has CCCC at leg 1 while the modified route has BBB there, so candidate 3
  // proves which route was read.
  list_airway_fixes("J1", AirwayReference::ActiveRoute);
  EXPECT_EQ(airway_entry_candidate, 3u);
  // The CDU pages take the modified route, also while the GNSXLS shows its active plan.
  mod_route[1].ident = "BBB";
  mod_route_last = 2;
  list_airway_fixes("J1");
  EXPECT_EQ(airway_entry_candidate, 2u);
  // An index outside the route gives no reference fix.
  mod_wpt_index = 999;
  list_airway_fixes("J1", AirwayReference::ActiveRoute);
  EXPECT_EQ(airway_entry_candidate, 0u);
  // With no reference fix to stop at, both J1 blocks are listed, hence all five fixes.
  EXPECT_EQ(candidate_count, 5);
}

TEST(AirwayFixes, MissingFileKeepsTitleAndPage) {
  test::TempSim sim;
  reference("BBB");
  gnsxls_airway_title = "OLD";
  gnsxls_airway_page_no = 3;
  // A stale count, to show that the list is emptied even when the file cannot be read, while the
  // title and page are left alone.
  candidate_count = 4;
  list_airway_fixes("J1");
  EXPECT_EQ(candidate_count, 0);
  EXPECT_EQ(gnsxls_airway_title, "OLD");
  EXPECT_EQ(gnsxls_airway_page_no, 3);
}

// Inside the block: a blank line, the airway alone, a line without a fix, a fix without its
// position. A token a line lacks is empty: nothing repeats the fix before it, the lines without
// a fix or without a position (which the fix table skips too) are passed over and the block goes
// on after them.
TEST(AirwayFixes, ShortLinesTakeNothingFromTheLineBefore) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\awys.txt",
            "J1 1 AAAA 1 1\n\nJ1\nJ1 2\nJ1 3 CCCC\nJ1 4 BBBB 2 2\nV5 1 X 0 0\n");
  reference("BBBB");
  list_airway_fixes("J1");
  EXPECT_EQ(listed(), (std::vector<std::string>{"AAAA", "BBBB"}));
  EXPECT_DOUBLE_EQ(candidate_waypoints[2].latitude, 2.0);
  EXPECT_DOUBLE_EQ(candidate_waypoints[2].longitude, 2.0);
  // The candidate number counts the fixes kept and not the sequence number in the file: BBBB has
  // number 4 there but is candidate 2.
  EXPECT_EQ(airway_entry_candidate, 2u);
  EXPECT_EQ(gnsxls_airway_title, "J1");
}

namespace {

const char* kApts =
    "KSEA a b c d 16L_ILS_CAT3 34R 16C_VOR-A _X_Y __Z\n"
    "KPDX a b c d 10R_ILS\n"
    "KPDX a b c d 10R_RNAV 28L_VIS\n"
    "kpdx a b c d 10R_LOWER\n"
    "KBFI a b c d e f g h i j k l m n o p q r s t u v w x 17_ILS\n";

std::string info(const std::string& ident, const std::string& key) {
  // The marker tells a value that was left untouched from one that was found empty, as for the key
  // 34R.
  ref_nav_runway_data = "(none)";
  smiths_message.clear();
  smiths_scratchpad = key;
  lookup_airport_info(ident, key);
  return ref_nav_runway_data;
}

}  // namespace

// A key found clears the scratchpad and leaves no message. The key ends at the first underscore
// after its first character, so __Z is key _ with value Z.
TEST(AirportInfo, KeysAndValues) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\vyr_apts.txt", kApts);
  const struct {
    const char* ident;
    const char* key;
    const char* value;
  } cases[] = {
      {"KSEA", "16L", "ILS"},       // the value ends at the second underscore
      {"KSEA", "34R", ""},          // a key alone
      {"KSEA", "16C", "VOR-A"},
      {"KSEA", "_X", "Y"},          // a leading underscore belongs to the key
      {"KSEA", "_", "Z"},
      {"KPDX", "10R", "RNAV"},      // the last matching line wins
      {"KPDX", "28L", "VIS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ident) + " " + c.key);
    EXPECT_EQ(info(c.ident, c.key), c.value);
    EXPECT_EQ(smiths_scratchpad, "");
    EXPECT_EQ(smiths_message, "");
  }
}

TEST(AirportInfo, NotFound) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\vyr_apts.txt", kApts);
  // The key a fails because it is one of the four fields before the keys, and ILS because it is a
  // value and not a key. A failed lookup leaves the scratchpad as typed.
  const struct {
    const char* ident;
    const char* key;
  } cases[] = {{"KSEA", "99"}, {"KXXX", "16L"}, {"KBFI", "17"}, {"KSEA", "a"}, {"KSEA", "ILS"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ident) + " " + c.key);
    EXPECT_EQ(info(c.ident, c.key), "(none)");
    EXPECT_EQ(smiths_message, "NOT FOUND IN DATABASE");
    EXPECT_EQ(smiths_scratchpad, c.key);
  }
}

// A missing file is not reported as NOT FOUND IN DATABASE: the message stays empty and the key
// stays in the scratchpad.
TEST(AirportInfo, MissingFileChangesNothing) {
  test::TempSim sim;
  EXPECT_EQ(info("KSEA", "16L"), "(none)");
  EXPECT_EQ(smiths_message, "");
  EXPECT_EQ(smiths_scratchpad, "16L");
}

namespace {

// The example awys.txt with the lines of some V23 fixes damaged: the airway list must pass over
// exactly the lines the fix table skips, and an airway entry must not insert their fixes.
std::string example_airways_with(const std::vector<std::pair<std::string, std::string>>& damage) {
  std::string text;
  vyr::read_file(test::example_sim_folder() + "/vyr/navdata/awys.txt", text);
  for (const auto& [line, with] : damage) {
    const size_t at = text.find(line);
    // A line that is no longer in the example file gives an empty text, which the test asserts
    // against; otherwise the fix would stay undamaged and the test would check less than it says.
    if (at == std::string::npos) return {};
    text.replace(at, line.size(), with);
  }
  return text;
}

}  // namespace

TEST(AirwayFixes, SkipsTheFixesTheFixTableSkips) {
  // One kind of damage for each fix: a latitude beyond 90, nan, inf, a hexadecimal number, a
  // letter after the number, a missing longitude and a number too large for a double.
  const std::string text = example_airways_with({
      {"V23 9 PAKKN 46.563760 -122.797117", "V23 9 PAKKN 95.56 -122.797117"},
      {"V23 10 QUINT 46.155825 -122.693800", "V23 10 QUINT nan -122.693800"},
      {"V23 12 RADDY 45.550661 -122.785677", "V23 12 RADDY 45.550661 inf"},
      {"V23 13 UBG 45.353199 -122.977997", "V23 13 UBG 0x2D -122.977997"},
      {"V23 14 SAVVY 44.942491 -123.060831", "V23 14 SAVVY 44.942491 -123.060831W"},
      {"V23 15 TIMBR 44.531724 -123.142487", "V23 15 TIMBR 44.531724"},
      {"V23 16 EUG 44.120899 -123.223000", "V23 16 EUG 1e400 -123.223000"},
  });
  ASSERT_FALSE(text.empty());
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\awys.txt", text);
  load_nav_database();
  reference("SEA");
  list_airway_fixes("V23");
  EXPECT_EQ(listed(), (std::vector<std::string>{"HUH", "LOFAL", "MALAY", "PAE", "NORMY", "SEA", "OSWEG", "OLM", "BTG"}));
  // Every listed fix the table holds (idents of four characters or more) stands there at the same
  // place, and every V23 fix of the table is listed.
  std::vector<std::string> in_table;
  for (int32_t i = 1; i <= airway_fix_count; ++i) {
    const NavRecord& r = airway_fix_table[i];
    for (int32_t c = 1; c <= candidate_count; ++c) {
      if (candidate_waypoints[c].ident.view() != r.ident.view()) continue;
      in_table.emplace_back(r.ident.view());
      EXPECT_EQ(candidate_waypoints[c].latitude, r.latitude) << r.ident.view();
      EXPECT_EQ(candidate_waypoints[c].longitude, r.longitude) << r.ident.view();
    }
  }
  // UBG and EUG are damaged too but are not looked for here, since their three-letter idents would
  // be absent from the table in any case.
  for (const char* skipped : {"PAKKN", "QUINT", "RADDY", "SAVVY", "TIMBR"}) {
    for (int32_t i = 1; i <= airway_fix_count; ++i) EXPECT_NE(airway_fix_table[i].ident.view(), skipped);
  }
  for (const char* kept : {"LOFAL", "MALAY", "NORMY", "OSWEG"})
    EXPECT_NE(std::find(in_table.begin(), in_table.end(), kept), in_table.end()) << kept;

  // The RTE entry of V23 from SEA to BTG inserts what lies between them on the list.
  ASSERT_EQ(airway_entry_candidate, 6u);
  // SEA is candidate 6 and BTG candidate 9, so candidates 7 to 9 go in behind SEA: OSWEG, OLM and
  // BTG. SEA is not repeated, and KDST moves from leg 2 to leg 5.
  airway_fix_sel_index = 9;
  edit_in_mod_route = 1;
  insert_airway_fixes();
  std::vector<std::string> route;
  for (int32_t i = 0; i <= mod_route_last; ++i) route.push_back(mod_route[i].ident);
  EXPECT_EQ(route, (std::vector<std::string>{"KORG", "SEA", "OSWEG", "OLM", "BTG", "KDST"}));
}
