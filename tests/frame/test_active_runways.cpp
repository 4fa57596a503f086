// Active runways asked of the simulator and the tower view told to it, through the desk
// simulation's FSUIPC memory with scripted answers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "frame/active_runways.h"
#include "frame/fsuipc_offsets.h"
#include "frame/module_state.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "navdb/geodesy.h"
#include "tests/support/temp_sim.h"

using namespace vyr;
namespace off = vyr::fsuipc_offset;

namespace {

// Two runways fit in one answer, each as a number followed by a letter code. The tests below show
// 1 as L, 2 as R, 3 as C and 4 as W; 7 gives no letter.
struct Answer {
  uint8_t bytes[4];
};

struct ActiveRunways : ::testing::Test {
  host::DeskSim sim;
  void SetUp() override { sim.install(); }
  // Returns the values written to the request offset in the order they were sent. The bytes are
  // copied out with memcpy because the recorded buffer holds raw bytes, not an int32_t.
  std::vector<int32_t> request_values() const {
    std::vector<int32_t> out;
    for (const auto& w : sim.fsuipc.writes_at(off::kRunwayRequest)) {
      int32_t v = 0;
      std::memcpy(&v, w.bytes.data(), sizeof v);
      out.push_back(v);
    }
    return out;
  }
  std::vector<std::string> texts() const {
    return {active_runway_texts[0], active_runway_texts[1], active_runway_texts[2], active_runway_texts[3]};
  }
};

// The answer is scripted for process 4, which is the third poll. The request value goes out with
// the request and again with each of the three polls, and the finish writes 0 to end it. The
// airport ident accompanies the first four but not the finish, hence four ident writes against
// five request writes.
TEST_F(ActiveRunways, AnAnswerAtTheThirdPollGivesTheRunwayTexts) {
  // Process 1 carries the request; polls are processes 2 onwards.
  sim.fsuipc.answer_at(4, off::kRunwayAnswer12, Answer{{22, 1, 4, 2}});
  query_active_runways("KPDX");
  EXPECT_EQ(texts(), (std::vector<std::string>{"22L\n", "04R\n", "", ""}));
  EXPECT_EQ(mcu_apt_subpages, 2);
  EXPECT_EQ(sim.fsuipc.processes, 5);  // request, three polls, finish
  EXPECT_EQ(request_values(), (std::vector<int32_t>{19417, 19417, 19417, 19417, 0}));
  const auto idents = sim.fsuipc.writes_at(off::kRunwayAirport);
  ASSERT_EQ(idents.size(), 4u);
  EXPECT_EQ(std::string(idents.back().bytes.begin(), idents.back().bytes.end()), "KPDX");
  EXPECT_FALSE(sim.fsuipc.is_open);
  EXPECT_EQ(sim.fsuipc.closes, 1);
}

// The two answer offsets fill texts 0 to 1 and 2 to 3. A runway number of 0 means an empty slot
// whatever its code, so the pair 0, 1 gives no text, and 9 is padded to 09.
TEST_F(ActiveRunways, FourRunwaysAndCodesWithoutALetter) {
  sim.fsuipc.answer_at(2, off::kRunwayAnswer12, Answer{{10, 7, 28, 3}});
  sim.fsuipc.answer_at(2, off::kRunwayAnswer34, Answer{{9, 4, 0, 1}});
  query_active_runways("KSEA");
  EXPECT_EQ(texts(), (std::vector<std::string>{"10\n", "28C\n", "09W\n", ""}));
  EXPECT_EQ(mcu_apt_subpages, 2);
}

// 32 processes are the request, thirty polls and the finish. Giving up still writes 0 to the
// request offset and closes the connection, and the texts of an earlier query must not survive as
// if they were current.
TEST_F(ActiveRunways, ThirtyUnansweredPollsFinishTheRequestAndFindNothing) {
  active_runway_texts[0] = "16L\n";  // from an earlier query
  mcu_apt_subpages = 2;
  query_active_runways("KSEA");
  EXPECT_EQ(texts(), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(mcu_apt_subpages, 1);
  EXPECT_EQ(sim.fsuipc.processes, 32);
  EXPECT_EQ(request_values().back(), 0);
  EXPECT_FALSE(sim.fsuipc.is_open);
}

// Texts and subpage count are reset even though the connection is never opened, so old runways
// don't stay on show.
TEST_F(ActiveRunways, WithoutFsuipcOnlyTheTextsAreEmptied) {
  sim.fsuipc.present = false;
  active_runway_texts[1] = "34R\n";
  mcu_apt_subpages = 2;
  query_active_runways("KSEA");
  EXPECT_EQ(texts(), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(mcu_apt_subpages, 1);
  EXPECT_TRUE(sim.fsuipc.writes.empty());
  EXPECT_EQ(sim.fsuipc.opens, 0);
}

// The field has a fixed width and no terminator: short idents are filled up with zeros and long
// ones are cut after four characters. An empty ident still sends its four zero bytes.
TEST_F(ActiveRunways, TheIdentGoesAsFourBytes) {
  struct Case {
    const char* ident;
    std::vector<uint8_t> bytes;
  } cases[] = {{"K1", {'K', '1', 0, 0}}, {"ABCDEF", {'A', 'B', 'C', 'D'}}, {"", {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    // Cleared for each case because the front write is the one compared; an older one would
    // otherwise be found first.
    sim.fsuipc.writes.clear();
    query_active_runways(c.ident);
    const auto idents = sim.fsuipc.writes_at(off::kRunwayAirport);
    ASSERT_FALSE(idents.empty());
    EXPECT_EQ(idents.front().bytes, c.bytes) << c.ident;
  }
}

// --- tower view ---

struct TowerView : ::testing::Test {
  // Holds the navdata text files that a test writes, while the desk simulation below holds the
  // FSUIPC memory the result lands in.
  test::TempSim folder;
  host::DeskSim sim;
  void SetUp() override {
    sim.install();
    active_route[0].ident = "KSEA";
    active_route[1].ident = "KPDX";
    active_route[1].lat = 45.588684;
    active_route[1].lon = -122.598171;
    active_route_last = 1;
    // No runway is selected, so a test that finds no position in the file falls through to the
    // destination airport unless it chooses a runway itself.
    selected_runway = -999;
    magnetic_variation = 0.0;
  }
  void info(const std::string& text) { folder.write("\\vyr\\Navdata\\apt_additional_info.txt", text); }
  // Expects exactly one latitude write, so a test that sets the tower repeatedly must clear the
  // writes in between. The expected values pass through the module's own conversions: this checks
  // which position was chosen, not how it is encoded.
  void expect_tower(double lat, double lon, double alt) {
    ASSERT_EQ(sim.fsuipc.writes_at(off::kTowerLatitude).size(), 1u);
    EXPECT_EQ(sim.fsuipc.get<int64_t>(off::kTowerLatitude), fsuipc_tower_latitude(lat));
    EXPECT_EQ(sim.fsuipc.get<int64_t>(off::kTowerLongitude), fsuipc_tower_longitude(lon));
    EXPECT_EQ(sim.fsuipc.get<int64_t>(off::kTowerAltitude), fsuipc_tower_altitude(alt));
    EXPECT_FALSE(sim.fsuipc.is_open);
  }
};

// Section and key names match without regard to case. The KSEA section comes first and has an
// altitude of 500, which must not leak into the KPDX result: the missing altitude becomes 0.
TEST_F(TowerView, TheDestinationsSectionGivesThePosition) {
  info("[KSEA]\nTowerViewLat=47.0\nTowerViewLon=-122.0\nTowerViewAlt=500\n]\n"
       "[kpdx]\n; a comment\nRWY10L=RIGHTPATTERN\ntowerviewlat=45.59\nTowerViewLon=-122.6\nTowerViewLat=45.58\n");
  set_tower_view();
  expect_tower(45.58, -122.6, 0.0);  // the last latitude wins; no altitude given
}

// The values under [KPDX2] come after the closing bracket and are not taken. With no position from
// the file, the tower goes to the destination's coordinates, 100 feet above the airport's
// elevation: 29 + 100 = 129.
TEST_F(TowerView, ASectionEndsAtALineBeginningWithTheClosingBracket) {
  info("[KPDX]\nRWY28R=RIGHTPATTERN\n]\n[KPDX2]\nTowerViewLat=1.0\nTowerViewLon=2.0\n");
  folder.write("\\vyr\\Navdata\\apts.txt", "KPDX PORTLAND_INTL 29 45.588684 -122.598171\n");
  set_tower_view();
  expect_tower(45.588684, -122.598171, 129.0);
}

TEST_F(TowerView, AKeyWithABlankBeforeTheEqualsSignIsNotRecognised) {
  info("[KPDX]\nTowerViewLat =45.0\nTowerViewLon= -122.0\n");
  set_tower_view();
  // Only the longitude counts (a blank after '=' is read by the number conversion), and a
  // longitude alone is no tower position: the destination places the tower, never latitude 0.
  expect_tower(45.588684, -122.598171, 100.0);
}

// A tower value whose first word is not wholly a number is absent; a section left without both coordinates
// gives no position, and the destination places the tower.
TEST_F(TowerView, AValueThatIsNotANumberIsAbsent) {
  // The expected altitude tells which source won: 129 is the airport fallback (29 + 100), while 0
  // is a position from the file without a usable altitude. In the third row a bad later latitude
  // leaves the earlier good one standing, and 95.0 is refused because it is beyond the range of a
  // latitude.
  const struct {
    const char* section;
    double lat, lon, alt;
  } cases[] = {
      {"TowerViewLat=45.59\nTowerViewLon=-122.6\nTowerViewAlt=40\n", 45.59, -122.6, 40.0},
      {"TowerViewLat=45.59\nTowerViewLon=-122.6\nTowerViewAlt=40ft\n", 45.59, -122.6, 0.0},
      {"TowerViewLat=45.59\nTowerViewLon=-122.6\nTowerViewLat=N45.5\n", 45.59, -122.6, 0.0},
      {"TowerViewLat=abc\nTowerViewLon=-122.6\n", 45.588684, -122.598171, 129.0},
      {"TowerViewLat=45.59\nTowerViewLon=122.6W\n", 45.588684, -122.598171, 129.0},
      {"TowerViewLat=nan\nTowerViewLon=inf\n", 45.588684, -122.598171, 129.0},
      {"TowerViewLat=95.0\nTowerViewLon=-122.6\n", 45.588684, -122.598171, 129.0},
      // What follows a blank after the number is a comment, as in the settings files.
      {"TowerViewLat=45.59 ; tower\nTowerViewLon=-122.6\tW\nTowerViewAlt=40 ft\n", 45.59, -122.6, 40.0},
  };
  folder.write("\\vyr\\Navdata\\apts.txt", "KPDX PORTLAND_INTL 29 45.588684 -122.598171\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    sim.fsuipc.writes.clear();
    info(std::string("[KPDX]\n") + c.section);
    set_tower_view();
    expect_tower(c.lat, c.lon, c.alt);
  }
}

// Runways count from 1, so index 3 is valid with a count of 3. For heading 100 and variation 15
// the tower lies on bearing 130 from the runway's position, at altitude 0 and not at the airport's
// elevation plus 100.
TEST_F(TowerView, WithoutAFilePositionTheSelectedRunwayPlacesIt) {
  airport_runway_count = 3;
  airport_runways[3].latitude = 45.6;
  airport_runways[3].longitude = -122.6;
  airport_runways[3].heading = 100.0;
  magnetic_variation = 15.0;
  runway_list_first = 2;  // the list scrolled: the selection is still the runway's index
  selected_runway = 3;
  set_tower_view();
  double lat = 0.0, lon = 0.0;
  destination_point(45.6, -122.6, 130.0, 0.21, lat, lon);
  expect_tower(lat, lon, 0.0);
}

// Index 3 exceeds the count of 2, and the scrolled list doesn't make it valid. The user airport
// file supplies only the elevation, 5000 + 100 = 5100; the coordinates remain those of the route's
// last leg, not the 45.5 and -122.5 in the file.
TEST_F(TowerView, ARunwayIndexOutsideTheListFallsBackToTheAirport) {
  airport_runway_count = 2;
  runway_list_first = 2;
  selected_runway = 3;
  folder.write("\\vyr\\Navdata\\apts_user.txt", "; user airports\nkpdx PORTLAND 5000 45.5 -122.5\n");
  set_tower_view();
  expect_tower(45.588684, -122.598171, 5100.0);
}

// The file exists but has no line for KPDX, so the elevation counts as 0 and only the 100 feet
// remain.
TEST_F(TowerView, AnAirportInNeitherFileIsOneHundredFeetUp) {
  folder.write("\\vyr\\Navdata\\apts.txt", "KSEA SEATTLE 430 47.45 -122.31\n");
  set_tower_view();
  expect_tower(45.588684, -122.598171, 100.0);
}

TEST_F(TowerView, WithoutFsuipcOrWithoutADestinationNothingIsSet) {
  sim.fsuipc.present = false;
  set_tower_view();
  EXPECT_TRUE(sim.fsuipc.writes.empty());
  sim.fsuipc.present = true;
  // A last index of -1 means an empty route, so there is no destination to look up and nothing may
  // be written even with FSUIPC present.
  active_route_last = -1;
  set_tower_view();
  EXPECT_TRUE(sim.fsuipc.writes.empty());
  EXPECT_FALSE(sim.fsuipc.is_open);
}

// Lines before the wanted header are ignored, and [KPDXX] is no match because the whole name must
// agree. Blanks before the header and text after it are accepted. Once the line beginning with the
// closing bracket is read the section is done, so the final latitude of 6 changes nothing.
TEST(TowerViewSectionReader, HeadersCommentsAndTheSectionEnd) {
  TowerViewSection s("KPDX");
  for (const char* line : {"TowerViewLat=9", "[KPDXX]", "TowerViewLat=8", "  [KPDX]  extra", "[KSEA]",
                           ";TowerViewLat=7", "TowerViewLat=45.5", "TOWERVIEWALT=30", "]end",
                           "TowerViewLat=6"}) {
    s.line(line);
  }
  EXPECT_TRUE(s.done());
  EXPECT_DOUBLE_EQ(s.lat, 45.5);  // a later header in the section does not end it
  EXPECT_DOUBLE_EQ(s.lon, 0.0);
  EXPECT_DOUBLE_EQ(s.alt, 30.0);
}

// The first word must equal the ident apart from case, and the third word must be wholly a number.
// When either fails the function returns false and leaves the caller's value alone, which is why
// the -1 set before the loop is still there at the end.
TEST(AirportLineElevation, FirstWordAndThirdWord) {
  double e = -1.0;
  EXPECT_TRUE(airport_line_elevation("kpdx PORTLAND 29 45.5 -122.5", "KPDX", e));
  EXPECT_DOUBLE_EQ(e, 29.0);
  EXPECT_FALSE(airport_line_elevation("KPDXX PORTLAND 29", "KPDX", e));
  EXPECT_FALSE(airport_line_elevation("", "KPDX", e));
  // No elevation word, or one that is not a number: no elevation from this line.
  e = -1.0;
  for (const char* line : {"KPDX", "KPDX PORTLAND", "KPDX PORTLAND abc 45.5", "KPDX PORTLAND 29ft 45.5",
                           "KPDX PORTLAND nan 45.5"}) {
    EXPECT_FALSE(airport_line_elevation(line, "KPDX", e)) << line;
  }
  EXPECT_DOUBLE_EQ(e, -1.0);
}

}  // namespace
