// PLN import: both dialects into "temp.rte", the position texts, the failure paths, and a
// hand-written plan loaded through the route-file readers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flightplan/pln_import.h"
#include "flightplan/route.h"
#include "flightplan/route_files.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "platform/win32/text.h"
#include "tests/flightplan/route_files_fixture.h"

using namespace vyr;
using vyr::test::RouteFilesTest;

namespace {

// Checks a plan converter by feeding it short plan texts and comparing either the raw result
// string or the legs read back from it. An accepted plan comes back as the text of a route file: a
// marker line, then one line per waypoint with ident, signed degrees and type. A refused plan
// comes back as an empty string, so nothing is left that could pass for a shorter route. The
// fixture tests go on through files, where import_pln_to_rte writes "temp.rte" and the two loaders
// fill mod_route and active_route. Those routes and mcu_entry are globals, so the failure tests
// preset them before each call.
struct OutLeg {
  std::string ident;
  // Signed degrees: the output carries no hemisphere letter, so south and west show up as negative
  // numbers.
  double lat;
  double lon;
  // The type as the converter wrote it: APT, VOR, NDB or INT, or the bare "I" given when no known
  // type came before.
  std::string type;
};

// The legs of a converted file, read back by its own fields.
std::vector<OutLeg> legs_of(const std::string& rte) {
  // An empty input gives no legs and no failure here, so a refused plan is noticed only because
  // the callers check the size before they index the result.
  std::vector<OutLeg> out;
  size_t start = 0;
  bool first = true;
  while (start < rte.size()) {
    size_t end = rte.find('\n', start);
    // A last line without a newline still counts. start then becomes size + 1, which ends the
    // loop; with a closing newline it becomes size, so no empty leg is added.
    if (end == std::string::npos) end = rte.size();
    std::string line = rte.substr(start, end - start);
    start = end + 1;
    if (first) {
      // The split is at the newline alone, so the carriage return is still on the line and the
      // CRLF ending is checked too. A function that returns a value can't use ASSERT_EQ, so a
      // wrong marker is reported and the reading goes on.
      EXPECT_EQ(line, "[FlightPlan]\r");
      first = false;
      continue;
    }
    // The columns are found by splitting, not by position. A blank inside an ident would therefore
    // move the latitude out of token 1.
    auto t = split_tokens(line);
    out.push_back({std::string(token_at(t, 0)), parse_double(token_at(t, 1)), parse_double(token_at(t, 2)),
                   std::string(trim(token_at(t, 3)))});
  }
  return out;
}

// Five waypoints with UTF-8 degree signs, shared by the type test and the file tests. USR1 has the
// type "User", which the converter doesn't map, and stands between a VOR and an intersection so
// that the type it inherits can be told from the one that follows.
const char* kAceXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<SimBase.Document Type=\"AceXML\" version=\"1,0\">\n"
    "    <FlightPlan.FlightPlan>\n"
    "        <DepartureID>KSEA</DepartureID>\n"
    "        <ATCWaypoint id=\"KSEA\">\n"
    "            <ATCWaypointType>Airport</ATCWaypointType>\n"
    "            <WorldPosition>N47\xC2\xB0 27' 0.66\",W122\xC2\xB0 18' 43.20\",+000433.00</WorldPosition>\n"
    "        </ATCWaypoint>\n"
    "        <ATCWaypoint id=\"SEA\">\n"
    "            <ATCWaypointType>VOR</ATCWaypointType>\n"
    "            <WorldPosition>N47\xC2\xB0 26' 7.43\",W122\xC2\xB0 18' 35.99\",+000000.00</WorldPosition>\n"
    "        </ATCWaypoint>\n"
    "        <ATCWaypoint id=\"USR1\">\n"
    "            <ATCWaypointType>User</ATCWaypointType>\n"
    "            <WorldPosition>N46\xC2\xB0 30' 00.00\",W122\xC2\xB0 30' 00.00\",+000000.00</WorldPosition>\n"
    "        </ATCWaypoint>\n"
    "        <ATCWaypoint id=\"LACEE\">\n"
    "            <ATCWaypointType>Intersection</ATCWaypointType>\n"
    "            <WorldPosition>N46\xC2\xB0 30' 00.00\",W122\xC2\xB0 48' 00.00\",+000000.00</WorldPosition>\n"
    "        </ATCWaypoint>\n"
    "        <ATCWaypoint id=\"KPDX\">\n"
    "            <ATCWaypointType>Airport</ATCWaypointType>\n"
    "            <WorldPosition>N45\xC2\xB0 35' 19.26\",W122\xC2\xB0 35' 53.42\",+000029.00</WorldPosition>\n"
    "        </ATCWaypoint>\n"
    "    </FlightPlan.FlightPlan>\n"
    "</SimBase.Document>\n";

}  // namespace

// The minutes are turned into whole seconds before the degrees are formed: 26.13' is 26' 7.8",
// rounded to 8", which gives 47.43556. Without that rounding the latitude would be 47.43550,
// outside the tolerance.
TEST(PlnImport, KeyValueWaypointLine) {
  auto legs = legs_of(convert_pln_text("waypoint.1=SEA, V, N47* 26.13', W122* 18.57', +000000.00,\n"));
  ASSERT_EQ(legs.size(), 1u);
  EXPECT_EQ(legs[0].ident, "SEA");
  EXPECT_NEAR(legs[0].lat, 47.43556, 0.000005);
  EXPECT_NEAR(legs[0].lon, -122.30944, 0.000005);
  EXPECT_EQ(legs[0].type, "VOR");
  // The exact line layout: ident in 8 columns, five decimals, two blanks before the type.
  EXPECT_EQ(convert_pln_text("waypoint.1=SEA, V, N47* 26.13', W122* 18.57', +000000.00,\n"),
            "[FlightPlan]\r\nSEA      47.43556 -122.30944  VOR\r\n");
}

TEST(PlnImport, KeyValueTypesAndHemispheres) {
  auto legs = legs_of(convert_pln_text(
      "waypoint.0=KSEA, A, N47* 27.01', W122* 18.74', +000433.00,\n"
      "waypoint.1=GR, N, N47* 9.01', W122* 36.30', +000000.00,\n"
      "waypoint.2=FIXA, I, S33* 30.00', E151* 12.00', +000000.00,\n"));
  ASSERT_EQ(legs.size(), 3u);
  EXPECT_EQ(legs[0].type, "APT");
  EXPECT_EQ(legs[1].type, "NDB");
  EXPECT_EQ(legs[2].type, "INT");
  // The tight tolerance works because 30.00' and 12.00' make -33.5 and 151.2, which five decimals
  // hold without loss.
  EXPECT_NEAR(legs[2].lat, -33.5, 1e-9);
  EXPECT_NEAR(legs[2].lon, 151.2, 1e-9);
}

// Tests the step that rewrites degrees and decimal minutes as letter, degrees, minutes and seconds
// parted by colons, the form dms_text_to_degrees reads.
TEST(PlnImport, KeyValuePositionNormalisation) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The hundredths are rounded to the nearest second: .96 is 57.6" and gives 58, .99 is 59.4" and
  // gives 59. Two decimals can't reach 60, so no carry into the minutes is needed. Degrees are
  // padded to two digits, for longitudes as well: W7 becomes W07, while W122 keeps its three.
  for (Case c : {Case{"N47* 26.96'", "N47:26:58"}, Case{"N47* 26.99'", "N47:26:59"}, Case{"N47* 26.00'", "N47:26:00"},
                 Case{"N7* 5.00'", "N07:05:00"}, Case{"W122* 18.57'", "W122:18:34"}, Case{"W7* 5.00'", "W07:05:00"},
                 Case{"E8* 30.50'", "E08:30:30"}, Case{"N47* 5.10'", "N47:05:06"}}) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(normalize_kv_position(c.in), c.out);
  }
}

// The result is a magnitude. S05:02:59 gives +5.04972 and W122:18:33 a positive longitude, so the
// hemisphere sign has to be applied by the caller.
TEST(PlnImport, DmsTextToDegrees) {
  double lat = 0, lon = 0;
  dms_text_to_degrees("N47:26:58", "W122:18:33", lat, lon);
  EXPECT_NEAR(lat, 47 + 26 / 60.0 + 58 / 3600.0, 1e-12);
  EXPECT_NEAR(lon, 122 + 18 / 60.0 + 33 / 3600.0, 1e-12);
  dms_text_to_degrees("S05:02:59", "E07:05:00", lat, lon);
  EXPECT_NEAR(lat, 5 + 2 / 60.0 + 59 / 3600.0, 1e-12);
  EXPECT_NEAR(lon, 7 + 5 / 60.0, 1e-12);
  // Short or empty texts read as zeros, never past their end.
  dms_text_to_degrees("N4", "", lat, lon);
  // Both outputs are written even for short texts: the longitude left at 7.08333 by the call
  // before must become 0.
  EXPECT_DOUBLE_EQ(lat, 4.0);
  EXPECT_DOUBLE_EQ(lon, 0.0);
}

// Some plans put a region before the ident, which moves the later fields along by one. The second
// waypoint here is shifted too, though neither of its first two fields is the departure ident.
TEST(PlnImport, KeyValueRegionFieldBeforeTheIdent) {
  auto legs = legs_of(convert_pln_text(
      "[flightplan]\n"
      "departure_id=KSEA, N47* 27.01', W122* 18.74', +000433.00\n"
      "waypoint.0=K1, KSEA, A, N47* 27.01', W122* 18.74', +000433.00,\n"
      "waypoint.1=K1, SEA, V, N47* 26.13', W122* 18.57', +000000.00,\n"));
  // Two legs, not three: the departure_id line has a position of its own but makes no leg.
  ASSERT_EQ(legs.size(), 2u);
  EXPECT_EQ(legs[0].ident, "KSEA");
  EXPECT_EQ(legs[0].type, "APT");
  EXPECT_EQ(legs[1].ident, "SEA");
  EXPECT_EQ(legs[1].type, "VOR");
  // Without the region field the first field is the ident.
  legs = legs_of(convert_pln_text(
      "departure_id=SEA, N47* 26.13', W122* 18.57'\n"
      "waypoint.0=SEA, V, N47* 26.13', W122* 18.57', +000000.00,\n"));
  // Here the first waypoint field equals the departure ident, and nothing is shifted.
  ASSERT_EQ(legs.size(), 1u);
  EXPECT_EQ(legs[0].ident, "SEA");
}

// The degree sign may be the single byte B0 or the UTF-8 pair C2 B0, and both must give the same
// leg. Seconds are given directly in this dialect: 26' 57" is 0.44917 of a degree.
TEST(PlnImport, AceXmlPositionsWithEitherDegreeSign) {
  for (const char* deg : {"\xB0", "\xC2\xB0"}) {
    // The byte count, 1 or 2, names the failing variant, since a lone B0 byte may not print
    // readably.
    SCOPED_TRACE(std::string(deg).size());
    std::string pln = std::string("<DepartureID>KSEA</DepartureID>\n<ATCWaypoint id=\"ALPHA\">\n"
                                  "<ATCWaypointType>Intersection</ATCWaypointType>\n<WorldPosition>N47") +
                      deg + " 26' 57.00\",W122" + deg + " 18' 33.00\",+000000.00</WorldPosition>\n</ATCWaypoint>\n";
    auto legs = legs_of(convert_pln_text(pln));
    ASSERT_EQ(legs.size(), 1u);
    EXPECT_EQ(legs[0].ident, "ALPHA");
    EXPECT_EQ(legs[0].type, "INT");
    EXPECT_NEAR(legs[0].lat, 47.44917, 0.000005);
    EXPECT_NEAR(legs[0].lon, -122.30917, 0.000005);
  }
  // Single digits are padded in the degrees and in the minutes, giving the same colon form as the
  // key=value dialect.
  EXPECT_EQ(normalize_acexml_position("N5\xB0 2' 59.00\""), "N05:02:59");
}

TEST(PlnImport, AceXmlTypesFollowThePreviousOne) {
  auto legs = legs_of(convert_pln_text(kAceXml));
  ASSERT_EQ(legs.size(), 5u);
  std::vector<std::string> types;
  for (auto& l : legs) types.push_back(l.type);
  // The third entry is USR1: its "User" type is replaced by the VOR of the leg before. LACEE then
  // brings its own INT, so the carried type lasts only until the next known one.
  EXPECT_EQ(types, (std::vector<std::string>{"APT", "VOR", "VOR", "INT", "APT"}));
  // A waypoint without a type before the first known one takes "I".
  legs = legs_of(convert_pln_text("<DepartureID>X</DepartureID>\n<ATCWaypoint id=\"U\">\n"
                                  "<ATCWaypointType>User</ATCWaypointType>\n"
                                  "<WorldPosition>N01\xB0 00' 00.00\",E001\xB0 00' 00.00\",</WorldPosition>\n"
                                  "</ATCWaypoint>\n"));
  ASSERT_EQ(legs.size(), 1u);
  // The fallback is the bare letter, not the "INT" that a real intersection gets.
  EXPECT_EQ(legs[0].type, "I");
}

// A waypoint without an ident cannot be read: the plan is refused rather than flown without it.
TEST(PlnImport, AceXmlWaypointWithoutIdentRefusesThePlan) {
  // The ident is two blanks, which counts as none. The refusal is an empty string without even the
  // marker line.
  EXPECT_EQ(convert_pln_text("<DepartureID>X</DepartureID>\n<ATCWaypoint id=\"  \">\n"
                             "<ATCWaypointType>VOR</ATCWaypointType>\n"
                             "<WorldPosition>N01\xB0 00' 00.00\",E001\xB0 00' 00.00\",</WorldPosition>\n"
                             "</ATCWaypoint>\n"),
            "");
}

TEST(PlnImport, NeitherDialectGivesTheMarkerOnly) {
  // Text with no waypoints of either dialect is not a refusal: the marker is still written, and
  // the result is a route file without legs.
  EXPECT_EQ(convert_pln_text("hello\nworld\n"), "[FlightPlan]\r\n");
}

TEST_F(RouteFilesTest, HandWrittenPlnLoadsThroughTheReaders) {
  plan("KSEAKPDX.PLN", kAceXml);
  load_route_file_cdu("KSEAKPDX.PLN", 0);
  // mod_route_last is the index of the last leg, so five waypoints give 4. It is asserted because
  // the lines below index up to it.
  ASSERT_EQ(mod_route_last, 4);
  EXPECT_EQ(mod_route[0].ident, "KSEA");
  EXPECT_EQ(mod_route[0].type, "APT");
  EXPECT_EQ(mod_route[1].ident, "SEA");
  EXPECT_EQ(mod_route[1].frequency, "116.80");  // completed from the navaid table
  EXPECT_EQ(mod_route[4].ident, "KPDX");
  EXPECT_TRUE(file_exists(plans_path("temp.rte")));

  // The MCU's reader takes a lower-case extension and reads the converted file.
  route_file_name = "kseakpdx.pln";
  // This reader takes its file from the global route_file_name and fills the active route, whereas
  // load_route_file_cdu takes the name as an argument and fills mod_route.
  load_route_file(1);
  // The reader leaves the converted file's name in the global, in place of the PLN name it was
  // given.
  EXPECT_EQ(route_file_name, "Temp.RTE");
  EXPECT_EQ(active_route_last, 4);
  EXPECT_EQ(active_route[4].ident, "KPDX");
}

TEST_F(RouteFilesTest, MissingPlnLeavesTheRoutesAlone) {
  // Two different preset counts, so that a cleared route or one copied over the other would show.
  mod_route_last = 2;
  active_route_last = 3;
  // Cleared so that the message checked below must come from this call.
  mcu_entry.clear();
  EXPECT_EQ(import_pln_to_rte("NONE.PLN"), -99);
  EXPECT_EQ(mcu_entry, "Unable to load FP");
  route_file_name = "NONE.PLN";
  load_route_file(1);
  EXPECT_EQ(active_route_last, 3);
  EXPECT_EQ(mod_route_last, 2);
  load_route_file_cdu("NONE.PLN", 0);
  EXPECT_EQ(mod_route_last, 2);
  // A failed import must not leave a converted file behind, which a later load could take for a
  // real route.
  EXPECT_FALSE(file_exists(plans_path("temp.rte")));
}

// A waypoint whose position is not in the plans' form, with its hemisphere letter and minutes and
// seconds below 60, cannot be read: the plan is refused, never read as another number ("N100" is
// not N10) and never loaded without the waypoint.
TEST_F(RouteFilesTest, AWaypointThatCannotBeReadRefusesThePlan) {
  // The text stops inside the second waypoint's open WorldPosition, and each case supplies the
  // rest. The first waypoint is good, so a converter that merely skipped the bad one would return
  // a route with one leg instead of an empty string.
  const std::string acexml_head =
      "<DepartureID>KSEA</DepartureID>\n"
      "<ATCWaypoint id=\"KSEA\">\n<ATCWaypointType>Airport</ATCWaypointType>\n"
      "<WorldPosition>N47\xB0 27' 0.65\",W122\xB0 18' 44.40\",+000433.00</WorldPosition>\n</ATCWaypoint>\n"
      "<ATCWaypoint id=\"BAD\">\n<ATCWaypointType>Intersection</ATCWaypointType>\n<WorldPosition>";
  // The same arrangement for the other dialect: one good waypoint, then a second one cut off just
  // before its latitude.
  const std::string kv_head = "waypoint.0=KSEA, A, N47* 27.01', W122* 18.74', +000433.00,\nwaypoint.1=BAD, I, ";
  // The bad forms are grouped by dialect. Several sit right next to an accepted form: minutes with
  // one decimal are refused while whole minutes pass, and one second beyond N90 is refused while
  // the pole itself passes.
  const struct {
    const char* what;
    std::string pln;
  } cases[] = {
      {"AceXML latitude degrees of three digits",
       acexml_head + "N100\xB0 40' 48.00\",W122\xB0 18' 33.00\",+0</WorldPosition>\n</ATCWaypoint>\n"},
      {"AceXML longitude degrees of four digits",
       acexml_head + "N47\xB0 40' 48.00\",W1220\xB0 18' 33.00\",+0</WorldPosition>\n</ATCWaypoint>\n"},
      {"AceXML minutes of three digits",
       acexml_head + "N47\xB0 400' 48.00\",W122\xB0 18' 33.00\",+0</WorldPosition>\n</ATCWaypoint>\n"},
      {"AceXML degrees that are no digits",
       acexml_head + "Nxy\xB0 40' 48.00\",W122\xB0 18' 33.00\",+0</WorldPosition>\n</ATCWaypoint>\n"},
      {"key=value latitude degrees of three digits", kv_head + "N100* 40.80', W122* 18.57', +0,\n"},
      {"key=value longitude degrees of four digits", kv_head + "N46* 40.80', W1122* 18.57', +0,\n"},
      // Not the plans' form with its hemisphere letter: refused, never read as another number.
      {"AceXML hemisphere after the seconds",
       acexml_head + "47\xB0 26' 57\" N,122\xB0 18' 33\" W,+0</WorldPosition>\n</ATCWaypoint>\n"},
      {"AceXML hemisphere after the seconds, UTF-8 degree sign",
       acexml_head + "47\xC2\xB0 26' 57\" N,122\xC2\xB0 18' 33\" W,+0</WorldPosition>\n</ATCWaypoint>\n"},
      {"AceXML latitude without its letter",
       acexml_head + "47\xB0 26' 57.00\",W122\xB0 18' 33.00\",+0</WorldPosition>\n</ATCWaypoint>\n"},
      {"AceXML longitude without its letter",
       acexml_head + "N47\xB0 26' 57.00\",122\xB0 18' 33.00\",+0</WorldPosition>\n</ATCWaypoint>\n"},
      {"AceXML latitude signed",
       acexml_head + "-47\xB0 26' 57.00\",W122\xB0 18' 33.00\",+0</WorldPosition>\n</ATCWaypoint>\n"},
      {"AceXML letter and sign",
       acexml_head + "S-47\xB0 26' 57.00\",W122\xB0 18' 33.00\",+0</WorldPosition>\n</ATCWaypoint>\n"},
      {"AceXML hemispheres swapped",
       acexml_head + "W47\xB0 26' 57.00\",N122\xB0 18' 33.00\",+0</WorldPosition>\n</ATCWaypoint>\n"},
      {"AceXML minutes of 60",
       acexml_head + "N47\xB0 60' 00.00\",W122\xB0 18' 33.00\",+0</WorldPosition>\n</ATCWaypoint>\n"},
      {"AceXML seconds of 60",
       acexml_head + "N47\xB0 26' 60.00\",W122\xB0 18' 33.00\",+0</WorldPosition>\n</ATCWaypoint>\n"},
      {"AceXML longitude seconds of 75",
       acexml_head + "N47\xB0 26' 57.00\",W122\xB0 18' 75.00\",+0</WorldPosition>\n</ATCWaypoint>\n"},
      {"AceXML latitude past the pole",
       acexml_head + "N90\xB0 00' 01.00\",W122\xB0 18' 33.00\",+0</WorldPosition>\n</ATCWaypoint>\n"},
      {"AceXML another degree sign",
       acexml_head + "N47\xBA 26' 57.00\",W122\xBA 18' 33.00\",+0</WorldPosition>\n</ATCWaypoint>\n"},
      {"AceXML without seconds", acexml_head + "N47\xB0 26',W122\xB0 18',+0</WorldPosition>\n</ATCWaypoint>\n"},
      {"AceXML first waypoint without a position",
       "<DepartureID>KSEA</DepartureID>\n<ATCWaypoint id=\"KSEA\">\n<ATCWaypointType>Airport</ATCWaypointType>\n"
       "</ATCWaypoint>\n"},
      {"AceXML cut inside the position", acexml_head + "N47\xB0 26' 5"},
      {"AceXML cut inside a waypoint", acexml_head + "N47\xB0 26' 57.00\",W122\xB0 18' 33.00\",+0</WorldPosition>\n"},
      {"key=value minutes with a comma", kv_head + "N47* 26,13', W122* 18.57', +0,\n"},
      {"key=value degree sign, CP1252", kv_head + "N47\xB0 26.13', W122\xB0 18.57', +0,\n"},
      {"key=value degree sign, UTF-8", kv_head + "N47\xC2\xB0 26.13', W122\xC2\xB0 18.57', +0,\n"},
      {"key=value latitude without its letter", kv_head + "47* 26.13', W122* 18.57', +0,\n"},
      {"key=value longitude without its letter", kv_head + "N47* 26.13', 122* 18.57', +0,\n"},
      {"key=value latitude signed", kv_head + "-47* 26.13', W122* 18.57', +0,\n"},
      {"key=value minutes of 60", kv_head + "N47* 60.00', W122* 18.57', +0,\n"},
      {"key=value minutes of one decimal", kv_head + "N47* 26.9', W122* 18.57', +0,\n"},
      {"key=value minutes with a stray letter", kv_head + "N47* 26.1x', W122* 18.57', +0,\n"},
      {"key=value latitude past the pole", kv_head + "N91* 00.00', W122* 18.57', +0,\n"},
      {"key=value without a longitude", kv_head + "N47* 26.13'\n"},
      {"key=value without a position", kv_head + "+000000.00,\n"},
      {"key=value cut inside the position", kv_head + "N47* 26.1"},
  };
  // Each text is checked at three levels: the conversion returns nothing, the import returns -99
  // with its message, and the loader returns 0 and leaves the route alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(convert_pln_text(c.pln), "");
    plan("BAD.PLN", c.pln);
    // The case before left the same message, so without this a missing one would go unnoticed.
    mcu_entry.clear();
    EXPECT_EQ(import_pln_to_rte("BAD.PLN"), -99);
    EXPECT_EQ(mcu_entry, "Unable to load FP");
    // A preset that neither an emptied route nor one loaded with both waypoints would match, as
    // those two legs would make it 1 only by keeping BAD, which the first check already rules out.
    mod_route_last = 1;
    EXPECT_EQ(load_route_file_cdu("BAD.PLN", 0), 0);
    EXPECT_EQ(mod_route_last, 1);
  }
  // Two-digit latitudes and two- or three-digit longitudes still convert, so do whole minutes,
  // the poles and the antimeridian.
  auto legs = legs_of(convert_pln_text(kv_head + "S05* 02.98', E07* 05.00', +0,\n"));
  ASSERT_EQ(legs.size(), 2u);
  // 2.98' is 2' 58.8", rounded to 59". The sign is now applied, unlike in the bare
  // dms_text_to_degrees result.
  EXPECT_NEAR(legs[1].lat, -(5 + 2 / 60.0 + 59 / 3600.0), 0.000005);
  EXPECT_NEAR(legs[1].lon, 7 + 5 / 60.0, 0.000005);
  // The longitude lacks its closing minute mark and the last waypoint has no altitude field; both
  // are accepted.
  legs = legs_of(convert_pln_text(kv_head + "N47* 26', W122* 18.57, +0,\nwaypoint.2=P, I, S90* 00.00', E180* 00.00',\n"));
  ASSERT_EQ(legs.size(), 3u);
  EXPECT_NEAR(legs[1].lat, 47 + 26 / 60.0, 0.000005);
  EXPECT_NEAR(legs[1].lon, -(122 + 18 / 60.0 + 34 / 3600.0), 0.000005);
  // An exact comparison is possible because the limits are whole degrees.
  EXPECT_EQ(legs[2].lat, -90.0);
  EXPECT_EQ(legs[2].lon, 180.0);
  // Whole seconds and a missing altitude are accepted in this dialect too. The letters S and E
  // here give the signs opposite to those of the other AceXML positions.
  legs = legs_of(convert_pln_text(acexml_head + "S47\xC2\xB0 26' 57\",E122\xC2\xB0 18' 33\"</WorldPosition>\n</ATCWaypoint>\n"));
  ASSERT_EQ(legs.size(), 2u);
  EXPECT_NEAR(legs[1].lat, -47.44917, 0.000005);
  EXPECT_NEAR(legs[1].lon, 122.30917, 0.000005);
}

TEST_F(RouteFilesTest, UnwritableConversionIsAFailure) {
  // An older converted plan must not be read in place of this one.
  plan("NEW.PLN", kAceXml);
  // A directory of that name stands where the converted file should go, so it can't be opened for
  // writing.
  std::filesystem::create_directories(plans_path("temp.rte"));
  mcu_entry.clear();
  EXPECT_EQ(import_pln_to_rte("NEW.PLN"), -99);
  EXPECT_EQ(mcu_entry, "Unable to load FP");
  mod_route_last = 1;
  load_route_file_cdu("NEW.PLN", 0);
  // The loader must stop at the failed import instead of going on to read "temp.rte".
  EXPECT_EQ(mod_route_last, 1);
}

TEST_F(RouteFilesTest, PlnNameMustStayInThePlansFolder) {
  // The plan itself is valid and is refused only for where its name leads, not for its contents.
  sim.write("\\vyr\\OUT.PLN", kAceXml);
  EXPECT_EQ(import_pln_to_rte("../OUT.PLN"), -99);
  EXPECT_FALSE(file_exists(plans_path("temp.rte")));
}

// Blanks inside the ident are removed as well as those around it, because the output columns are
// parted by blanks.
TEST(PlnImport, IdentsLoseBlanksAndControlCharacters) {
  const std::string kv = "waypoint.1=S E\tA\x01, V, N47* 26.13', W122* 18.57',\n";
  auto legs = legs_of(convert_pln_text(kv));
  ASSERT_EQ(legs.size(), 1u);
  EXPECT_EQ(legs[0].ident, "SEA");
  // The position is checked to show that the cleaned ident has not shifted the columns.
  EXPECT_NEAR(legs[0].lat, 47.43556, 0.000005);
  // The ident of NUL bytes alone is no ident: the waypoint cannot be read and the plan is refused.
  EXPECT_EQ(convert_pln_text(kv + std::string("waypoint.2=\0\0, V, N47* 26.13', W122* 18.57',\n", 46)), "");
}
