// Hand-over to the simulator: the AceXML flight plan file as text, its load through SimConnect as
// the desk simulation records it, the GPS route import from a supplied block, and the fuel load.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cdu/cdu_state.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_files.h"
#include "flightplan/route_selections.h"
#include "flightplan/sim_handover.h"
#include "flightplan/exec_erase.h"
#include "frame/config.h"
#include "frame/fsuipc_offsets.h"
#include "frame/gauge_frame.h"
#include "guidance/vnav_plan.h"
#include "tests/flightplan/route_files_fixture.h"

using namespace vyr;
using vyr::test::make_leg;
using vyr::test::RouteFilesTest;
using vyr::test::set_active_legs;

namespace {

// The coordinates are picked so that the written texts come out exact: 32.125 degrees is 32
// degrees 07' 30.00" and -110.9375 is W110 degrees 56' 15.00", so no rounding blurs the file
// comparison.
void phx_tus_route() {
  set_active_legs({make_leg("KPHX", 33.5, -112.0, "APT"), make_leg("TFD", 32.885, -111.908, "V"),
                   make_leg("KTUS", 32.125, -110.9375, "APT")});
  active_route[0].dep_position = "08";
  cruise_altitude = 17000;
}

// A GPS block as the simulator's GPS module publishes it.
struct GpsBlock {
  // 184 bytes hold the fields this struct fills: size at 0, entry count at 168 and the array's
  // address at 176, whose 8 bytes end exactly at 184.
  std::vector<unsigned char> header = std::vector<unsigned char>(184, 0);
  // Entries lie back to back, 72 bytes each. finish() stores the address of this storage, so
  // entries are added before it, and the block has to outlive the import that reads it.
  std::vector<unsigned char> entries;

  // Builds one 72-byte entry: latitude at offset 12, longitude at 16 and the UTF-16 ident from 56.
  // The entry starts zeroed, so a short ident is followed by zeros.
  void add(const std::u16string& ident, int32_t lat_m, int64_t lon_raw) {
    std::vector<unsigned char> e(72, 0);
    std::memcpy(&e[12], &lat_m, 4);
    std::memcpy(&e[16], &lon_raw, 8);
    // The bound leaves room for eight characters: index 7 fills bytes 70 and 71, and a ninth would
    // run past the entry and is dropped.
    for (size_t i = 0; i < ident.size() && 56 + 2 * i + 1 < e.size(); ++i) std::memcpy(&e[56 + 2 * i], &ident[i], 2);
    entries.insert(entries.end(), e.begin(), e.end());
  }
  // Latitude counts metres along a full circle of 40007000, so 36 degrees gives 4000700. The cast
  // drops the fraction, an error below one metre or about 0.000009 degrees, which is why the
  // import test compares with a tolerance of 1e-5.
  static int32_t lat_metres(double deg) { return static_cast<int32_t>(deg / 360.0 * 40007000.0); }
  // A full circle is 2 to the power 64, so 90 degrees is 2 to the power 62 and negative values are
  // west. The angle must stay below 180, whose value of 2 to the power 63 no longer fits the
  // signed type.
  static int64_t lon_raw(double deg) { return static_cast<int64_t>(deg / 360.0 * 18446744073709551616.0); }
  void add_deg(const std::u16string& ident, double lat, double lon) { add(ident, lat_metres(lat), lon_raw(lon)); }
  // Fills size, count and array pointer.
  void* finish(uint32_t size = 184, int64_t count = -1) {
    // A negative count means the number of entries really added; an explicit one lets a test
    // announce entries that are not there.
    uint32_t n = count < 0 ? static_cast<uint32_t>(entries.size() / 72) : static_cast<uint32_t>(count);
    // An empty vector's data() need not be null, so the null array pointer is set explicitly.
    const unsigned char* p = entries.empty() ? nullptr : entries.data();
    std::memcpy(&header[0], &size, 4);
    std::memcpy(&header[168], &n, 4);
    // Copies the pointer itself, not the entries, and takes 8 bytes, so this needs a 64-bit build.
    std::memcpy(&header[176], &p, 8);
    return header.data();
  }
};

}  // namespace

TEST_F(RouteFilesTest, FlightPlanFileText) {
  phx_tus_route();
  active_wpt_index = 1;
  route_state = 3;
  ASSERT_TRUE(write_tmpfplan_pln());
  const std::string text = read(tmpfplan_path());
  // Lines end in CR LF, and the degree sign is the single byte B0 of the Windows-1252 encoding
  // named in the first line, not a UTF-8 pair. The departure and destination positions have a
  // space before the comma, the waypoint positions have none.
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\r\n"
      "\r\n"
      "<SimBase.Document Type=\"AceXML\" version=\"1,0\">\r\n"
      "    <Descr>AceXML Document</Descr>\r\n"
      "    <FlightPlan.FlightPlan>\r\n"
      "        <Title>KPHX to KTUS</Title>\r\n"
      "        <FPType>IFR</FPType>\r\n"
      "        <RouteType>HighAlt</RouteType>\r\n"
      "        <CruisingAlt>17000</CruisingAlt>\r\n"
      "        <DepartureID>KPHX</DepartureID>\r\n"
      "        <DepartureLLA>N33\xB0 30' 00.00\" , W112\xB0 00' 00.00\",</DepartureLLA>\r\n"
      "        <DestinationID>KTUS</DestinationID>\r\n"
      "        <DestinationLLA>N32\xB0 07' 30.00\" , W110\xB0 56' 15.00\",</DestinationLLA>\r\n"
      "        <Descr>KPHX, KTUS</Descr>\r\n"
      "        <DeparturePosition>08</DeparturePosition>\r\n"
      "        <DepartureName>KPHX</DepartureName>\r\n"
      "        <DestinationName>KTUS</DestinationName>\r\n"
      "        <AppVersion>\r\n"
      "            <AppVersionMajor>10</AppVersionMajor>\r\n"
      "            <AppVersionBuild>60905</AppVersionBuild>\r\n"
      "        </AppVersion>\r\n"
      "        <ATCWaypoint id=\"KPHX\">\r\n"
      "             <ATCWaypointType>Airport</ATCWaypointType>\r\n"
      "             <WorldPosition>N33\xB0 30' 00.00\",W112\xB0 00' 00.00\",</WorldPosition>\r\n"
      "             <ICAO>\r\n"
      "                 <ICAOIdent>KPHX</ICAOIdent>\r\n"
      "             </ICAO>\r\n"
      "        </ATCWaypoint>\r\n";
  // This has to stop the test on a short text: the subtraction for the tail below would wrap
  // around if the text were shorter than the tail.
  ASSERT_GE(text.size(), expected.size());
  EXPECT_EQ(text.substr(0, expected.size()), expected);
  // The leg has the one-letter type V, which is written as VOR.
  EXPECT_NE(text.find("<ATCWaypoint id=\"TFD\">\r\n             <ATCWaypointType>VOR</ATCWaypointType>"),
            std::string::npos);
  EXPECT_NE(text.find("<ATCWaypoint id=\"KTUS\">\r\n             <ATCWaypointType>Airport</ATCWaypointType>"),
            std::string::npos);
  const std::string tail = "    </FlightPlan.FlightPlan>\r\n</SimBase.Document>\r\n";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  // Three waypoint groups.
  size_t groups = 0;
  // The search string includes the id attribute, so neither the closing tags nor the
  // ATCWaypointType elements are counted.
  for (size_t p = text.find("<ATCWaypoint id="); p != std::string::npos; p = text.find("<ATCWaypoint id=", p + 1)) ++groups;
  EXPECT_EQ(groups, 3u);
}

TEST_F(RouteFilesTest, FlightPlanFileStartsBeforeTheActiveWaypoint) {
  set_active_legs({make_leg("A", 1, 1, "APT"), make_leg("B", 1, 2, "VOR"), make_leg("C", 1, 3, "NDB"),
                   make_leg("D", 1, 4, "N"), make_leg("E", 1, 5, "WPT")});
  // With leg 3 active the groups begin at leg 2, the start of the leg being flown, so A and B are
  // left out and C is the first one written.
  active_wpt_index = 3;
  std::string text = format_tmpfplan_pln();
  EXPECT_EQ(text.find("<ATCWaypoint id=\"A\">"), std::string::npos);
  EXPECT_EQ(text.find("<ATCWaypoint id=\"B\">"), std::string::npos);
  // The one-letter type N is what yields NDB; a leg whose type is the word NDB comes out as
  // Intersection, just like WPT.
  EXPECT_NE(text.find("<ATCWaypoint id=\"C\">\r\n             <ATCWaypointType>Intersection<"), std::string::npos);
  EXPECT_NE(text.find("<ATCWaypoint id=\"D\">\r\n             <ATCWaypointType>NDB<"), std::string::npos);
  EXPECT_NE(text.find("<ATCWaypoint id=\"E\">\r\n             <ATCWaypointType>Intersection<"), std::string::npos);
  // No active waypoint: no waypoint groups; an index of 0 starts at leg 0.
  active_wpt_index = 999;
  EXPECT_EQ(format_tmpfplan_pln().find("<ATCWaypoint"), std::string::npos);
  active_wpt_index = 0;
  EXPECT_NE(format_tmpfplan_pln().find("<ATCWaypoint id=\"A\">"), std::string::npos);
  // Reserved characters of an ident are written as entities.
  active_route[0].ident = "A&<B>";
  // The ampersand must be escaped before the angle brackets, or in one pass; otherwise the
  // ampersand of an entity just written would be escaped again.
  EXPECT_NE(format_tmpfplan_pln().find("<DepartureID>A&amp;&lt;B&gt;</DepartureID>"), std::string::npos);
}

// DISCO and THEN rows are no waypoints: the simulator's plan joins the legs around them.
TEST_F(RouteFilesTest, MarkerRowsAreLeftOutOfTheFlightPlanFile) {
  set_active_legs({make_leg("A", 1, 1, "APT"), make_leg("B", 1, 2, "VOR"), make_leg("DISCO", 0, 0, ""),
                   make_leg("C", 1, 3, "NDB"), make_leg("THEN", 0, 0, ""), make_leg("D", 1, 4, "WPT"),
                   make_leg("E", 1, 5, "APT")});
  make_disco_leg(active_route[2]);
  // Leg 1 active means the groups start at leg 0, so all five real legs are expected and only the
  // two marker rows may be missing.
  active_wpt_index = 1;
  const std::string text = format_tmpfplan_pln();
  std::vector<std::string> ids;
  for (size_t at = text.find("<ATCWaypoint id=\""); at != std::string::npos;
       at = text.find("<ATCWaypoint id=\"", at + 1)) {
    // 17 is the length of the search string up to and including the opening quote, so the ident
    // begins here and runs to the next quote.
    const size_t from = at + 17;
    ids.push_back(text.substr(from, text.find('"', from) - from));
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(text.find("<WorldPosition>N0\xB0"), std::string::npos) << "a waypoint at 0/0 was written";
}

TEST(SimHandover, PositionTexts) {
  std::string lat, lon;
  // The results end after the seconds: the closing quote and comma seen in the file are not part
  // of them. Whole seconds gain two decimals, and leading zeros of the input are kept.
  pln_latlon_text("N47:26:57", "W122:18:33", lat, lon);
  EXPECT_EQ(lat, "N47\xB0 26' 57.00");
  EXPECT_EQ(lon, "W122\xB0 18' 33.00");
  pln_latlon_text("S05:02:59", "E07:00:01", lat, lon);
  EXPECT_EQ(lat, "S05\xB0 02' 59.00");
  EXPECT_EQ(lon, "E07\xB0 00' 01.00");
}

TEST_F(RouteFilesTest, SimulatorLoadsTheWrittenPlan) {
  simconnect_open(&simconnect_handle, "System Event", nullptr, 0, nullptr, 0);
  phx_tus_route();
  active_wpt_index = 1;
  // In state 3 the file is written afresh from the active route before the simulator is asked to
  // load it; in state 2, used further down, the writing step is left out.
  route_state = 3;
  load_flight_plan_into_sim();
  ASSERT_EQ(desk.simconnect.plan_loads, std::vector<std::string>{tmpfplan_path()});
  EXPECT_NE(read(tmpfplan_path()).find("<Title>KPHX to KTUS</Title>"), std::string::npos);

  // While a route is being entered the file written earlier is loaded as it is.
  set_active_legs({make_leg("KSEA", 47.45, -122.31, "APT"), make_leg("KPDX", 45.59, -122.60, "APT")});
  route_state = 2;
  load_flight_plan_into_sim();
  // The second call does ask for a load, but of the same file, which still holds the Phoenix plan
  // because the new legs were not written.
  EXPECT_EQ(desk.simconnect.plan_loads.size(), 2u);
  EXPECT_NE(read(tmpfplan_path()).find("<Title>KPHX to KTUS</Title>"), std::string::npos);
}

TEST_F(RouteFilesTest, SimulatorIsNotAskedToLoadAPlanThatIsNotThere) {
  simconnect_open(&simconnect_handle, "System Event", nullptr, 0, nullptr, 0);
  // State 2 skips the writing, so the only thing that can prevent the request is the check that
  // the file exists.
  route_state = 2;
  load_flight_plan_into_sim();  // no file yet
  EXPECT_TRUE(desk.simconnect.plan_loads.empty());
  // A file that cannot be written is not replaced by an older one.
  phx_tus_route();
  active_wpt_index = 1;
  route_state = 3;
  // A directory at the file's own path makes the write fail while something still exists under
  // that name, so an existence check alone would not stop the load.
  std::filesystem::create_directories(tmpfplan_path());
  load_flight_plan_into_sim();
  EXPECT_TRUE(desk.simconnect.plan_loads.empty());
  // An empty active route writes nothing.
  std::filesystem::remove(tmpfplan_path());
  // The value is the index of the last leg, so -1 stands for a route without legs; 0 would still
  // be one leg.
  active_route_last = -1;
  EXPECT_FALSE(write_tmpfplan_pln());
  load_flight_plan_into_sim();
  EXPECT_TRUE(desk.simconnect.plan_loads.empty());
}

// Imports seven points that each take a different way through the classification, then checks the
// types, the state of the replaced plan that must be reset, and the activation.
TEST_F(RouteFilesTest, GpsRouteImport) {
  GpsBlock gps;
  gps.add(u"KSEA", GpsBlock::lat_metres(47.450182), GpsBlock::lon_raw(-122.312332));
  // One minute of latitude is one nautical mile, so 3/60 of a degree puts the point 3 nm from the
  // fix, near enough to be taken as that intersection.
  gps.add(u"ABCDEF", GpsBlock::lat_metres(46.0 + 3.0 / 60.0), GpsBlock::lon_raw(-122.0));  // 3 nm off
  gps.add(u"LACEE1", GpsBlock::lat_metres(46.5), GpsBlock::lon_raw(-122.8));              // no such fix
  gps.add(u"SEA", GpsBlock::lat_metres(47.435), GpsBlock::lon_raw(-122.31));
  gps.add(u"TWN", GpsBlock::lat_metres(46.5), GpsBlock::lon_raw(-122.5));
  gps.add(u"NONE", GpsBlock::lat_metres(46.0), GpsBlock::lon_raw(-121.0));
  gps.add(u"KPDX", GpsBlock::lat_metres(45.588684), GpsBlock::lon_raw(-122.598171));
  desk.supply_module_block("FS2002 GPS DATA", gps.finish());
  dest_ident = "KPDX";
  // The hold list is used from index 1. This leftover hold belongs to the old route and has to be
  // gone after the import, as its leg number would point into the new one.
  hold_count = 1;
  hold_list[1].active_leg = 2;
  // The plan being replaced was flown past its TOC and TOD.
  route_state = 3;
  toc_passed = 1;
  tod_passed = 1;
  import_sim_gps_route(0);
  // Seven points give last index 6.
  ASSERT_EQ(mod_route_last, 6);
  EXPECT_EQ(toc_passed, 0);  // the imported plan climbs again
  EXPECT_EQ(tod_passed, 0);
  std::vector<std::string> types;
  for (int32_t i = 0; i <= 6; ++i) types.push_back(mod_route[i].type);
  EXPECT_EQ(types, (std::vector<std::string>{"APT", "INT", "WPT", "VOR", "VOR", "WPT", "APT"}));
  EXPECT_EQ(mod_route[3].frequency, "116.80");
  EXPECT_EQ(mod_route[4].frequency, "112.10");  // the VOR right after the NDB of that ident
  EXPECT_NEAR(mod_route[0].lat, 47.450182, 1e-5);
  EXPECT_NEAR(mod_route[0].lon, -122.312332, 1e-5);
  EXPECT_EQ(origin_ident, "KSEA");
  EXPECT_EQ(dep_airport_ident, "KSEA");
  EXPECT_EQ(hold_count, 0);
  EXPECT_EQ(smiths_message, "ACTIVE DUZURIZOR RTE LOADED");
  // The block's address stays stored after an import, so a test that supplies another block clears
  // this pointer first.
  EXPECT_NE(gps_data_ptr, nullptr);
  // The route was activated by EXEC.
  EXPECT_EQ(active_route_last, 6);
  EXPECT_EQ(active_route[6].ident, "KPDX");
}

TEST_F(RouteFilesTest, GpsPositionsAndIdents) {
  GpsBlock gps;
  // 4000700 is a tenth of the 40007000 metre circle, hence 36 degrees, and 2 to the power 62 is a
  // quarter of the longitude circle, hence 90. Both are exact, which allows the strict comparisons
  // below.
  gps.add(u"AAAA", 4000700, int64_t{1} << 62);
  gps.add(u"BBBBBBBB", 0, 0);  // eight characters fill the entry: no terminator
  // The added 7FFF lies wholly in the low 16 bits. If they were kept, the longitude would be off
  // by about 6e-13 degrees, which is more than EXPECT_DOUBLE_EQ accepts near 90.
  gps.add(u"C\u00E9", -4000700, -(int64_t{1} << 62) + 0x7FFF);  // the low 16 bits do not count
  desk.supply_module_block("FS2002 GPS DATA", gps.finish());
  import_sim_gps_route(7);
  ASSERT_EQ(mod_route_last, 2);
  EXPECT_DOUBLE_EQ(mod_route[0].lat, 36.0);
  EXPECT_DOUBLE_EQ(mod_route[0].lon, 90.0);
  EXPECT_EQ(mod_route[1].ident, "BBBBBBBB");
  // The character becomes one byte in the Windows-1252 ident, not two as in UTF-8.
  EXPECT_EQ(mod_route[2].ident, "C\xE9");
  EXPECT_DOUBLE_EQ(mod_route[2].lat, -36.0);
  EXPECT_DOUBLE_EQ(mod_route[2].lon, -90.0);
  EXPECT_EQ(smiths_message, "");  // mode 7 shows no message
}

TEST_F(RouteFilesTest, GpsRouteOfTwoHundredFiftyWaypoints) {
  GpsBlock gps;
  // The idents repeat after 26 points, but each point has its own latitude, 0.01 degrees further
  // north.
  for (int i = 0; i < 250; ++i) gps.add_deg(u"P" + std::u16string(1, u'A' + i % 26), 40.0 + i * 0.01, -120.0);
  desk.supply_module_block("FS2002 GPS DATA", gps.finish());
  import_sim_gps_route(0);
  // The import stops at index 200, so 201 of the 250 points are kept and the rest are dropped
  // without refusing the route.
  EXPECT_EQ(mod_route_last, 200);
}

TEST_F(RouteFilesTest, GpsBlockThatCannotBeUsed) {
  // Not published: nothing happens.
  mod_route_last = 3;
  import_sim_gps_route(0);
  EXPECT_EQ(mod_route_last, 3);
  EXPECT_EQ(gps_data_ptr, nullptr);
  EXPECT_EQ(smiths_message, "");
  // Too small: nothing happens either.
  GpsBlock small;
  small.add_deg(u"A", 1, 1);
  small.add_deg(u"B", 2, 2);
  // The buffer is full length but announces 100 bytes, which would not even reach the count at
  // 168. The announced size decides, and the block is refused without a message.
  desk.supply_module_block("FS2002 GPS DATA", small.finish(100));
  import_sim_gps_route(0);
  EXPECT_EQ(mod_route_last, 3);
  EXPECT_EQ(smiths_message, "");
  // One waypoint, or no array: no GPS route.
  gps_data_ptr = nullptr;
  GpsBlock one;
  one.add_deg(u"A", 1, 1);
  // A single point has no leg to fly, so a usable block needs at least two.
  desk.supply_module_block("FS2002 GPS DATA", one.finish());
  import_sim_gps_route(0);
  EXPECT_EQ(smiths_message, "NO ACTIVE GPS RTE");
  EXPECT_EQ(mod_route_last, 3);
  gps_data_ptr = nullptr;
  GpsBlock none;
  // Five entries are announced but the array pointer is null: the count alone must not lead to
  // reading the array.
  desk.supply_module_block("FS2002 GPS DATA", none.finish(184, 5));
  // The previous case left the same text here, which would let the check below pass without a new
  // message.
  smiths_message.clear();
  import_sim_gps_route(0);
  EXPECT_EQ(smiths_message, "NO ACTIVE GPS RTE");
}

TEST_F(RouteFilesTest, ImportedIntersectionWithinFiveMiles) {
  struct Case {
    double offset_nm;
    const char* type;
  };
  for (Case c : {Case{3.0, "INT"}, Case{6.0, "WPT"}}) {
    SCOPED_TRACE(c.offset_nm);
    mod_route_last = 2;
    mod_route[0] = make_leg("KSEA", 47.45, -122.31, "");
    // The offset in minutes of latitude equals miles: 3 is inside the five mile limit and 6
    // outside. The frequency is filled in to show that classification clears it in both cases.
    mod_route[1] = make_leg("ABCDEF", 46.0 + c.offset_nm / 60.0, -122.0, "", "123.4");
    mod_route[2] = make_leg("ZZZZ", 45.0, -122.0, "");
    classify_imported_points();
    EXPECT_EQ(mod_route[1].type, c.type);
    EXPECT_EQ(mod_route[1].frequency, "");
    EXPECT_EQ(mod_route[0].type, "APT");
    EXPECT_EQ(mod_route[2].type, "");  // not an airport of the table
  }
}

TEST_F(RouteFilesTest, FuelGoesIntoTheTanksMainsFirst) {
  desk.set_token(306, 1.0);  // lb per gallon
  desk.set_token(292, 3000.0);
  desk.set_token(298, 3000.0);
  desk.set_token(290, 8000.0);
  // The mains hold 3000 + 3000 gallons at 1 lb each and take 6000 lb; the remaining 4000 lb half
  // fill the 8000 lb centre tank.
  load_fuel_into_tanks(10000.0);
  namespace off = fsuipc_offset;
  EXPECT_EQ(desk.fsuipc.get<int32_t>(off::kLeftMainTank), 0x800000);
  EXPECT_EQ(desk.fsuipc.get<int32_t>(off::kRightMainTank), 0x800000);
  // Half of 0x800000, the level of a full tank.
  EXPECT_EQ(desk.fsuipc.get<int32_t>(off::kCentreTank), 4194304);
  // The auxiliary tank gets no fuel but is still written once, with zero, so that fuel from an
  // earlier load does not stay in it.
  EXPECT_EQ(desk.fsuipc.writes_at(off::kLeftAuxTank).size(), 1u);
  EXPECT_EQ(desk.fsuipc.get<int32_t>(off::kLeftAuxTank), 0);
  EXPECT_EQ(desk.fsuipc.get<int32_t>(off::kLeftTipTank), 0);
  // One connection serves the whole load and is closed again, however many tanks are written.
  EXPECT_EQ(desk.fsuipc.opens, 1);
  EXPECT_EQ(desk.fsuipc.closes, 1);

  // Less than the mains hold: both are filled to the same two thirds, and the centre tank, half
  // full from the first load, is emptied.
  load_fuel_into_tanks(4000.0);
  EXPECT_EQ(desk.fsuipc.get<int32_t>(off::kLeftMainTank), fsuipc_tank_level(4000.0 / 6000.0));
  EXPECT_EQ(desk.fsuipc.get<int32_t>(off::kRightMainTank), fsuipc_tank_level(4000.0 / 6000.0));
  EXPECT_EQ(desk.fsuipc.get<int32_t>(off::kCentreTank), 0);
}

TEST_F(RouteFilesTest, FuelBeyondMainsAndCentreFillsAuxThenTips) {
  desk.set_token(306, 2.0);  // capacities in gallons, 2 lb each
  desk.set_token(292, 1000.0);
  desk.set_token(298, 1000.0);   // mains 4000 lb
  desk.set_token(290, 0.0);      // no centre tank
  desk.set_token(294, 500.0);
  desk.set_token(300, 500.0);    // aux 2000 lb
  desk.set_token(296, 250.0);
  desk.set_token(302, 250.0);    // tips 1000 lb
  // Of 6500 lb the mains take 4000 and the auxiliary tanks 2000; the last 500 lb fill the 1000 lb
  // tip tanks to one half.
  load_fuel_into_tanks(6500.0);
  namespace off = fsuipc_offset;
  EXPECT_EQ(desk.fsuipc.get<int32_t>(off::kLeftMainTank), 0x800000);
  // A tank the aircraft does not have stays empty.
  EXPECT_EQ(desk.fsuipc.get<int32_t>(off::kCentreTank), 0);
  EXPECT_EQ(desk.fsuipc.get<int32_t>(off::kRightAuxTank), 0x800000);
  EXPECT_EQ(desk.fsuipc.get<int32_t>(off::kLeftTipTank), fsuipc_tank_level(0.5));
  // A negative amount counts as no fuel, so the tanks filled above go back to zero.
  load_fuel_into_tanks(-5.0);
  EXPECT_EQ(desk.fsuipc.get<int32_t>(off::kLeftMainTank), 0);
}

TEST_F(RouteFilesTest, NoFsuipcNoTankChanges) {
  desk.fsuipc.present = false;
  load_fuel_into_tanks(5000.0);
  EXPECT_TRUE(desk.fsuipc.writes.empty());
}

TEST_F(RouteFilesTest, ExecOfALoadedPlanHandsItToTheSimulator) {
  simconnect_open(&simconnect_handle, "System Event", nullptr, 0, nullptr, 0);
  // With this set, activating a route also writes the plan file and has the simulator load it.
  synch_fplan_with_fsgps = 1;
  plan("SEAPDX.RTE", test::kSeaPdxRte);
  route_state = 0;
  load_route_file_cdu("SEAPDX.RTE", 0);
  ASSERT_EQ(mod_route_last, 4);
  activate_mod_route();
  EXPECT_EQ(cruise_altitude, 24000);
  EXPECT_EQ(active_route_last, 4);
  // One EXEC leads to exactly one load request.
  ASSERT_EQ(desk.simconnect.plan_loads, std::vector<std::string>{tmpfplan_path()});
  const std::string text = read(tmpfplan_path());
  EXPECT_NE(text.find("<Title>KSEA to KPDX</Title>"), std::string::npos);
  // The altitude comes from the loaded plan, so activation must set cruise_altitude before the
  // file is written, or the simulator would get the old value.
  EXPECT_NE(text.find("<CruisingAlt>24000</CruisingAlt>"), std::string::npos);
  EXPECT_NE(text.find("<ATCWaypoint id=\"OLM\">"), std::string::npos);
}
