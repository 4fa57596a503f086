// SID, STAR and approach loading from airport sections: headers, transitions and marker legs,
// computed legs, the "_user" files and the capacities.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "navdb/airport_slots.h"
#include "navdb/geodesy.h"
#include "navdb/procedure_legs.h"
#include "navdb/procedures.h"
#include "platform/win32/files.h"
#include "tests/support/temp_sim.h"

using namespace vyr;

namespace {

constexpr double kTol = 1e-6;

const char* kApts =
    "KTST TEST 400 47.5 -122.3 16L_11900_47.46_-122.31_163_110.30 16R_8500_47.47_-122.32_163 "
    "34L_11900_47.43_-122.31_343_111.30\n";

const char* kSids =
    "; departures\n"
    "[KAAA]\n"
    "T AAA1 --- 01\n"
    "AAA1 FIXA 5000 --- 47.0 -122.0\n"
    "[ktst]\n"
    "T SEA1 --- 16L\n"
    "SEA1 /T163/UA 1400 16L 0 0\n"
    "SEA1 FIXB 5000 --- 47.2 -122.3\n"
    "SEA1.XYZ XYZ 9000 --- 47.0 -122.0 fo\n"
    "SEA1.XYZ QQQ 10000 --- 46.9 -122.0\n"
    "T SEA2 --- 34L\n"
    "SEA2 /RT/H200/UA 2000 34L\n"
    "SEA2 /H160/VT 000 ---\n"
    "SEA2 FIXC 3000 --- 47.6 -122.4\n"
    "* end of SEA2\n"
    "SEA3 RW16R /T163/UA 1900 16R 47.47 -122.32\n"
    "SEA3 /X/UD60 0 --- 0 0\n"
    "SEA3 --- 0 --- 1 1\n"
    "[KZZZ]\n"
    "T ZZZ1 --- 01\n";

const AirportSlot& dep() { return airport_slots[1]; }
const AirportSlot& arr() { return airport_slots[2]; }

struct P {
  double lat, lon;
};
P dest(P p, double course, double nm) {
  P q{};
  destination_point(p.lat, p.lon, course, nm, q.lat, q.lon);
  return q;
}

}  // namespace

TEST(SidLoad, SectionHeadersTransitionsAndMarkers) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  sim.write("\\vyr\\navdata\\sids.txt", kSids);
  ASSERT_EQ(load_airport_slot("KTST", 1), 1);
  const double v = departure_magvar;
  ASSERT_EQ(dep().sid_count, 3);

  const ProcedureRecord& s1 = dep().sids[1];
  EXPECT_STREQ(s1.name, "SEA1");
  EXPECT_EQ(s1.runways, "16L");
  ASSERT_EQ(s1.leg_count, 4);
  // Climb from the threshold of 16L to 1,400 ft at an airport of 400 ft.
  EXPECT_STREQ(s1.legs[1].fix, "TR163");
  P want = dest({47.46, -122.31}, 163.0 + v, 1000.0 / 1500.0 * 3.1666666666666665);
  EXPECT_NEAR(s1.legs[1].latitude, want.lat, kTol);
  EXPECT_NEAR(s1.legs[1].longitude, want.lon, kTol);
  EXPECT_STREQ(s1.legs[1].altitude_text, "1400");
  EXPECT_EQ(s1.legs[1].runway, "16L");
  // The common-route leg before the first transition leg is the marker leg.
  EXPECT_STREQ(s1.legs[2].fix, "FIXB");
  EXPECT_STREQ(s1.legs[2].transition, "FIXB");
  EXPECT_STREQ(s1.legs[2].marker, "*");
  EXPECT_STREQ(s1.legs[3].transition, "XYZ");
  EXPECT_EQ(s1.legs[3].flyover, 1u);
  EXPECT_STREQ(s1.legs[3].marker, "");
  // A SID ending with a transition leg keeps no marker at its end.
  EXPECT_STREQ(s1.legs[4].transition, "XYZ");
  EXPECT_STREQ(s1.legs[4].marker, "");

  const ProcedureRecord& s2 = dep().sids[2];
  EXPECT_STREQ(s2.name, "SEA2");
  // The "/VT" line adds nothing.
  ASSERT_EQ(s2.leg_count, 2);
  EXPECT_STREQ(s2.legs[1].fix, "HD200");
  EXPECT_STREQ(s2.legs[2].fix, "FIXC");
  // Without transitions the last leg becomes the marker leg at the comment after it.
  EXPECT_STREQ(s2.legs[2].transition, "FIXC");
  EXPECT_STREQ(s2.legs[2].marker, "*");

  // No header: the SID is made by its first leg line; "RWnnX" gives the runway position and
  // the leg text moves into place.
  const ProcedureRecord& s3 = dep().sids[3];
  EXPECT_STREQ(s3.name, "SEA3");
  EXPECT_EQ(s3.runways, "");
  ASSERT_EQ(s3.leg_count, 1);  // the "/X/UD3" leg finds no end point; the "---" line is ignored
  EXPECT_STREQ(s3.legs[1].fix, "TR163");
  EXPECT_STREQ(s3.legs[1].altitude_text, "1900");
  EXPECT_EQ(s3.legs[1].runway, "16R");
  want = dest({47.47, -122.32}, 163.0 + v, 3.1666666666666665);
  EXPECT_NEAR(s3.legs[1].latitude, want.lat, kTol);
  EXPECT_NEAR(s3.legs[1].longitude, want.lon, kTol);
  EXPECT_STREQ(s3.legs[1].marker, "*");
}

TEST(SidLoad, ClimbAfterTurnFromTheRunwayHeading) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  sim.write("\\vyr\\navdata\\sids.txt", kSids);
  ASSERT_EQ(load_airport_slot("KTST", 1), 1);
  const ProcedureLeg& leg = dep().sids[2].legs[1];
  double lat = 47.43, lon = -122.31;
  procedure_leg_anchor = {47.43, -122.31};
  ASSERT_EQ(parse_sid_leg("/RT/H200/UA", 47.43, -122.31, lat, lon, 2000, 343.0), 0);
  EXPECT_NEAR(leg.latitude, lat, kTol);
  EXPECT_NEAR(leg.longitude, lon, kTol);
}

TEST(SidLoad, UserFileOnlyWithoutASection) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  sim.write("\\vyr\\navdata\\sids_user.txt", "[KTST]\nUSR1 FIXU 5000 --- 47.1 -122.1\n");
  sim.write("\\vyr\\navdata\\sids.txt", "[KOTHER]\nOTH1 FIXO 5000 --- 1 1\n");
  ASSERT_EQ(load_airport_slot("KTST", 1), 1);
  ASSERT_EQ(dep().sid_count, 1);
  EXPECT_STREQ(dep().sids[1].name, "USR1");
  // An empty section in sids.txt is still a section: the user file is not read.
  sim.write("\\vyr\\navdata\\sids.txt", "[KTST]\n[KOTHER]\nOTH1 FIXO 5000 --- 1 1\n");
  ASSERT_EQ(load_airport_slot("KTST", 1), 1);
  EXPECT_EQ(dep().sid_count, 0);
  // A file without section lines loads nothing.
  sim.write("\\vyr\\navdata\\sids.txt", "ABC1 FIX 5000 --- 1 1\n");
  sim.write("\\vyr\\navdata\\sids_user.txt", "ABC1 FIX 5000 --- 1 1\n");
  ASSERT_EQ(load_airport_slot("KTST", 1), 1);
  EXPECT_EQ(dep().sid_count, 0);
}

TEST(SidLoad, Capacities) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  std::string text = "[KTST]\n";
  for (int i = 1; i <= 150; ++i) text += "S" + std::to_string(i) + " FIX 5000 --- 47 -122\n";
  for (int i = 1; i <= 410; ++i) text += "S1 F" + std::to_string(i) + " 5000 --- 47 -122\n";
  sim.write("\\vyr\\navdata\\sids.txt", text);
  ASSERT_EQ(load_airport_slot("KTST", 1), 1);
  EXPECT_EQ(dep().sid_count, 140);
  EXPECT_STREQ(dep().sids[140].name, "S140");
  EXPECT_EQ(dep().sids[1].leg_count, 400);
  EXPECT_STREQ(dep().sids[1].legs[400].fix, "F399");
}

namespace {

const char* kStars =
    "[KTST]\n"
    "T GLASR1 --- 16L\n"
    "ABC.GLASR1 ABC 11000 --- 47.9 -121.5\n"
    "ABC.GLASR1 DEF 9000 --- 47.8 -121.8\n"
    "GLASR1 GLASR 7000 --- 47.7 -122.0\n"
    "GLASR1 /H250/IC163 5000 16L\n"
    "; a comment between does not complete it\n"
    "GLASR1 FINAL 3000 16L 47.6 -122.3 FO\n"
    "HAWK1 HAWK 8000 --- 48.0 -122.5\n"
    "HAWK1 NAMED /H180/UD10.05 6000 --- 0 0\n"
    "HAWK1 JJJ 5000 --- 47.7 -122.5\n"
    "HAWK1 ZIP /H180/VT 4000 --- 0 0\n"
    "HAWK1 /H090/IC360 4000 ---\n"
    "[KZZZ]\n"
    "ZZZ1 ZED 1 --- 1 1\n";

}  // namespace

TEST(StarLoad, TransitionsMarkersAndIntercepts) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  sim.write("\\vyr\\navdata\\stars.txt", kStars);
  ASSERT_EQ(load_airport_slot("KTST", 2), 1);
  const double v = arrival_magvar;
  ASSERT_EQ(arr().star_count, 2);
  const ProcedureRecord& g = arr().stars[1];
  EXPECT_STREQ(g.name, "GLASR1");
  EXPECT_EQ(g.runways, "16L");
  ASSERT_EQ(g.leg_count, 5);
  EXPECT_STREQ(g.legs[1].transition, "ABC");
  EXPECT_STREQ(g.legs[2].transition, "ABC");
  // The first common-route leg after the transition is the marker leg, listed as a transition.
  EXPECT_STREQ(g.legs[3].fix, "GLASR");
  EXPECT_STREQ(g.legs[3].transition, "GLASR");
  EXPECT_STREQ(g.legs[3].marker, "*");
  // The intercept ends on the inbound course 163 to FINAL and takes FINAL's line tokens.
  const ProcedureLeg& ic = g.legs[4];
  EXPECT_STREQ(ic.fix, "HD250");
  EXPECT_STREQ(ic.altitude_text, "3000");
  EXPECT_EQ(ic.runway, "16L");
  EXPECT_EQ(ic.flyover, 1u);
  EXPECT_STREQ(ic.marker, "");
  double dist = 0, brg = 0;
  great_circle_dist_brg(47.8, -121.8, 47.7, -122.0, dist, brg);
  double inbound = brg - v;
  if (inbound < 0) inbound += 360;
  if (inbound >= 360) inbound -= 360;
  double lat = 47.6, lon = -122.3;
  ASSERT_EQ(parse_star_leg("/H250/IC163", 47.7, -122.0, lat, lon, inbound), 0);
  EXPECT_NEAR(ic.latitude, lat, kTol);
  EXPECT_NEAR(ic.longitude, lon, kTol);
  // The end point lies on the inbound course 163 (magnetic) to FINAL.
  great_circle_dist_brg(ic.latitude, ic.longitude, 47.6, -122.3, dist, brg);
  EXPECT_NEAR(brg - v, 163.0, 0.2);
  EXPECT_STREQ(g.legs[5].fix, "FINAL");

  ASSERT_EQ(arr().transition_count, 3);
  EXPECT_STREQ(arr().transitions[1].text, "ABC");
  EXPECT_STREQ(arr().transitions[2].text, "GLASR");
  // A STAR that starts without transition: its first leg is a marker leg, its fix listed.
  EXPECT_STREQ(arr().transitions[3].text, "HAWK");
  const ProcedureRecord& h = arr().stars[2];
  EXPECT_STREQ(h.legs[1].marker, "*");
  EXPECT_STREQ(h.legs[1].transition, "HAWK");
  // A name in token 2 with the leg text in token 3: the 10.0 nm step on true 180 + V from HAWK.
  ASSERT_GE(h.leg_count, 3);
  EXPECT_STREQ(h.legs[2].fix, "HD180");
  P want = dest({48.0, -122.5}, 180.0 + v, 10.0);
  EXPECT_NEAR(h.legs[2].latitude, want.lat, kTol);
  EXPECT_NEAR(h.legs[2].longitude, want.lon, kTol);
  // The "/VT" in token 3 skips its line; the intercept left pending at the end of the section
  // is dropped rather than kept at 0 N 0 E.
  EXPECT_EQ(h.leg_count, 3);
  EXPECT_STREQ(h.legs[3].fix, "JJJ");
}

TEST(StarLoad, FailedInterceptIsDroppedAndTheLineStillCounts) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  // TWO lies on ONE itself: no crossing can be computed.
  sim.write("\\vyr\\navdata\\stars.txt",
            "[KTST]\nS1 ONE 1 --- 10 10\nS1 /H090/IC090 2 ---\nS1 TWO 3 --- 10 10\n");
  ASSERT_EQ(load_airport_slot("KTST", 2), 1);
  const ProcedureRecord& s = arr().stars[1];
  ASSERT_EQ(s.leg_count, 2);
  EXPECT_STREQ(s.legs[1].fix, "ONE");
  EXPECT_STREQ(s.legs[2].fix, "TWO");
}

TEST(StarLoad, FirstComputedLegIsAFixAndUserFile) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  sim.write("\\vyr\\navdata\\stars.txt", "[KOTHER]\n");
  sim.write("\\vyr\\navdata\\stars_user.txt", "[KTST]\nS1 /H090/UD5 1 --- 10 10\n");
  ASSERT_EQ(load_airport_slot("KTST", 2), 1);
  ASSERT_EQ(arr().star_count, 1);
  EXPECT_STREQ(arr().stars[1].legs[1].fix, "/H090/UD5");
  EXPECT_DOUBLE_EQ(arr().stars[1].legs[1].latitude, 10.0);
}

TEST(StarLoad, Capacities) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  std::string text = "[KTST]\n";
  for (int i = 1; i <= 100; ++i) text += "T" + std::to_string(i) + ".S" + std::to_string(i) + " F 1 --- 1 1\n";
  for (int i = 1; i <= 30; ++i) text += "X" + std::to_string(i) + ".S1 F 1 --- 1 1\n";
  for (int i = 1; i <= 410; ++i) text += "S2 F 1 --- 1 1\n";
  sim.write("\\vyr\\navdata\\stars.txt", text);
  ASSERT_EQ(load_airport_slot("KTST", 2), 1);
  EXPECT_EQ(arr().star_count, 90);
  EXPECT_EQ(arr().transition_count, 120);
  EXPECT_STREQ(arr().transitions[120].text, "X30");
  EXPECT_EQ(arr().stars[2].leg_count, 400);
}

namespace {

const char* kApps =
    "[KTST]\n"
    "16L ILS16L /H160/IC163 FAF 3000 47.46 -122.31\n"
    "16L ILS16L CIVIC IAF 6000 47.80 -122.30\n"
    "16L ILS16L OLM IAF 7000 47.00 -122.90 OLMTR\n"
    "16L ILS16L OLM OLMTR 7000 47.00 -122.90\n"
    "16L ILS16L FOURT FAF 2200 47.60 -122.31\n"
    "16L ILS16L MID --- 2000 47.55 -122.31 VIA\n"
    "16L ILS16L RW16L MAP 450 47.46 -122.31\n"
    "16L ILS16L MISSD /H163/UD5 MAF 2000 47.46 -122.31\n"
    "16L ILS16L HD163 XXX 1 1 1 MAF\n"
    "16R ILS16L FOURT FAF 2200 47.60 -122.32\n"
    "16R ils16L FOURT FAF 2200 47.60 -122.32\n"
    "--- VOR-A VOR IAF 5000 47.50 -122.30\n"
    "[KZZZ]\n"
    "01 ILS01 ZED IAF 1 1 1\n";

}  // namespace

TEST(ApproachLoad, RecordsNamesRolesAndTransitions) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  sim.write("\\vyr\\navdata\\apps.txt", kApps);
  ASSERT_EQ(load_airport_slot("KTST", 2), 1);
  const double v = arrival_magvar;
  // Same name on two runways, and a name written in other case: separate approaches.
  ASSERT_EQ(arr().approach_count, 4);
  const ProcedureRecord& a = arr().approaches[1];
  EXPECT_STREQ(a.proc_name, "ILS16L");
  EXPECT_EQ(a.runways, "16L");
  EXPECT_EQ(arr().approaches[2].runways, "16R");
  EXPECT_STREQ(arr().approaches[3].proc_name, "ils16L");
  EXPECT_EQ(arr().approaches[4].runways, "");
  // Names compare without regard to case in the name list.
  ASSERT_EQ(arr().approach_name_count, 2);
  EXPECT_STREQ(arr().approach_names[1].list_name, "ILS16L");
  EXPECT_STREQ(arr().approach_names[2].list_name, "VOR-A");

  // A computed first leg starts at the runway threshold, not at 0 N 0 E.
  ASSERT_EQ(a.leg_count, 8);
  const ProcedureLeg& first = a.legs[1];
  EXPECT_STREQ(first.fix, "HD160");
  EXPECT_GT(first.latitude, 40.0);
  EXPECT_NEAR(first.latitude, 47.46, 0.5);

  struct Want {
    int leg;
    const char* fix;
    const char* role;
    const char* transition;
  } wants[] = {
      {2, "CIVIC", "IAF", "CIVIC"},  {3, "OLM", "IAF", "OLMTR"}, {4, "OLM", "OLMTR", "OLMTR"},
      {5, "FOURT", "FAF", ""},       {6, "MID", "---", "VIA"},   {7, "RW16L", "MAP", ""},
      {8, "HD163", "MAF", ""},
  };
  for (const Want& w : wants) {
    SCOPED_TRACE(w.leg);
    EXPECT_STREQ(a.legs[w.leg].fix, w.fix);
    EXPECT_STREQ(a.legs[w.leg].role, w.role);
    EXPECT_STREQ(a.legs[w.leg].transition, w.transition);
    EXPECT_STREQ(a.legs[w.leg].proc_name, "ILS16L");
    EXPECT_EQ(a.legs[w.leg].runway, "16L");
  }
  // The computed leg after the token-3 name: 5 nm from the line's position on 163 + V.
  double lat = 47.46, lon = -122.31;
  ASSERT_EQ(parse_approach_leg("/H163/UD5", 47.46, -122.31, lat, lon, 1, "", "16L"), 1);
  EXPECT_NEAR(a.legs[8].latitude, lat, kTol);
  EXPECT_NEAR(a.legs[8].longitude, lon, kTol);
  EXPECT_STREQ(a.legs[8].altitude_text, "2000");
  (void)v;

  // approach_name_list: one row per run of the same name and runway.
  ASSERT_EQ(approach_name_list_count, 4);
  EXPECT_STREQ(approach_name_list[1].name, "ILS16L");
  EXPECT_EQ(approach_name_list[1].runway, "16L");
  EXPECT_EQ(approach_name_list[2].runway, "16R");
  EXPECT_STREQ(approach_name_list[4].name, "VOR-A");
  build_approach_name_list("16R");
  ASSERT_EQ(approach_name_list_count, 2);
  EXPECT_STREQ(approach_name_list[2].name, "ils16L");
}

TEST(ApproachLoad, FirstComputedLegWithoutRunwayStartsAtTheAirport) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  sim.write("\\vyr\\navdata\\apps.txt", "[KTST]\n--- VOR-A /H090/IC180 IAF 5000 47.5 -122.3\n");
  ASSERT_EQ(load_airport_slot("KTST", 2), 1);
  const ProcedureLeg& leg = arr().approaches[1].legs[1];
  EXPECT_DOUBLE_EQ(leg.latitude, 47.5);
  EXPECT_DOUBLE_EQ(leg.longitude, -122.3);
}

TEST(ApproachLoad, Capacities) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  std::string text = "[KTST]\n";
  for (int i = 1; i <= 150; ++i) text += "16L A" + std::to_string(i) + " F" + " IAF 1 1 1\n";
  for (int i = 1; i <= 410; ++i) text += "16L A1 G" + std::to_string(i) + " IAF 1 1 1\n";
  sim.write("\\vyr\\navdata\\apps.txt", text);
  ASSERT_EQ(load_airport_slot("KTST", 2), 1);
  EXPECT_EQ(arr().approach_count, 140);
  EXPECT_EQ(arr().approach_name_count, 20);
  EXPECT_EQ(arr().approaches[1].leg_count, 400);
  EXPECT_EQ(approach_name_list_count, 50);
}

TEST(StarLoad, InboundCourseResetsForANewStarAndPendingDropsAtEndOfFile) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  // A1 leaves an inbound course of about 031 - V; B1's intercept turns from 0, its own.
  sim.write("\\vyr\\navdata\\stars.txt",
            "[KTST]\n"
            "A1 P1 1 --- 10 10\n"
            "A1 P2 1 --- 10.5 10.3\n"
            "B1 Q1 1 --- 20 20\n"
            "B1 /RT/H090/IC360 1 ---\n"
            "B1 Q2 1 --- 21 21\n"
            "B1 /H090/IC360 1 ---\n");
  ASSERT_EQ(load_airport_slot("KTST", 2), 1);
  const double v = arrival_magvar;
  const ProcedureRecord& b = arr().stars[2];
  ASSERT_STREQ(b.name, "B1");
  // The intercept left pending at the end of the file is dropped.
  ASSERT_EQ(b.leg_count, 3);
  EXPECT_STREQ(b.legs[3].fix, "Q2");
  double lat = 21.0, lon = 21.0;
  ASSERT_EQ(parse_star_leg("/RT/H090/IC360", 20.0, 20.0, lat, lon, 0.0), 0);
  EXPECT_NEAR(b.legs[2].latitude, lat, kTol);
  EXPECT_NEAR(b.legs[2].longitude, lon, kTol);
  // With A1's inbound course the point would lie elsewhere.
  double d = 0, brg = 0;
  great_circle_dist_brg(10, 10, 10.5, 10.3, d, brg);
  double a_inbound = brg - v < 0 ? brg - v + 360 : brg - v;
  double lat2 = 21.0, lon2 = 21.0;
  ASSERT_EQ(parse_star_leg("/RT/H090/IC360", 20.0, 20.0, lat2, lon2, a_inbound), 0);
  EXPECT_GT(std::abs(lat2 - lat), 1e-3);
}

namespace {

struct OffTheEarthCase {
  const char* file;
  int32_t slot;
  const char* section;  // lines of the airport's section; the bad ones name their fix "BAD..."
  const char* fixes;    // fixes of the first procedure, in order
  int32_t procedures;
};

std::string fixes_of(const ProcedureRecord& p) {
  std::string out;
  for (int32_t k = 1; k <= p.leg_count; ++k) out += std::string(k > 1 ? " " : "") + p.legs[k].fix.c_str();
  return out;
}

}  // namespace

// A procedure leg whose position is not finite or lies off the earth is skipped as if the line
// were not there: it adds no leg, no procedure and no name, and the legs around it load as before.
TEST(ProcedureLoad, LegsWithoutAPlaceOnEarthAreSkipped) {
  const OffTheEarthCase cases[] = {
      {"\\vyr\\navdata\\sids.txt", 1,
       "SEA1 FIXA 5000 --- 47.0 -122.0\n"
       "SEA1 BADA 5000 --- 91.0 -122.0\n"
       "SEA1 BADB 5000 --- 47.0 1e400\n"
       "SEA1 RW16R /T163/UA 1900 16R 47.47 -190\n"  // the runway form: tokens one place right
       "SEA1 FIXB 5000 --- 47.2 -122.3\n"
       "BAD1 BADD 5000 --- -95 0\n",
       "FIXA FIXB", 1},
      {"\\vyr\\navdata\\stars.txt", 2,
       "GLS1 FIXA 11000 --- 47.9 -121.5\n"
       "GLS1 BADA 9000 --- 47.8 -1e999\n"
       "GLS1 /H250/IC163 5000 16L\n"
       "GLS1 BADB 3000 16L 47.6 181\n"  // the intercept before it loses its fix and is dropped
       "GLS1 FIXB 3000 16L 47.6 -122.3\n"
       "BAD1 BADC 8000 --- 90.5 -122.5\n",
       "FIXA FIXB", 1},
      {"\\vyr\\navdata\\apps.txt", 2,
       "16L ILS16L FIXA IAF 6000 47.80 -122.30\n"
       "16L ILS16L BADA FAF 2200 1e400 -122.31\n"
       "16L ILS16L BADB /H163/UD5 MAF 2000 47.46 200\n"
       "16L ILS16L FIXB MAP 450 47.46 -122.31\n"
       "16R BADAPP BADC FAF 2200 -90.01 -122.32\n",
       "FIXA FIXB", 1},
  };
  for (const OffTheEarthCase& c : cases) {
    SCOPED_TRACE(c.file);
    test::TempSim sim;
    sim.write("\\vyr\\navdata\\apts.txt", kApts);
    sim.write(c.file, std::string("[KTST]\n") + c.section);
    ASSERT_EQ(load_airport_slot("KTST", c.slot), 1);
    const AirportSlot& slot = airport_slots[c.slot];
    const ProcedureRecord* procs = c.slot == 1 ? slot.sids : nullptr;
    int32_t count = slot.sid_count;
    if (c.slot == 2) {
      const bool stars = std::string(c.file).find("stars") != std::string::npos;
      procs = stars ? slot.stars : slot.approaches;
      count = stars ? slot.star_count : slot.approach_count;
      if (!stars) { EXPECT_EQ(slot.approach_name_count, 1); }
    }
    ASSERT_EQ(count, c.procedures);
    EXPECT_EQ(fixes_of(procs[1]), c.fixes);
    for (int32_t k = 1; k <= procs[1].leg_count; ++k) {
      EXPECT_TRUE(is_valid_position(procs[1].legs[k].latitude, procs[1].legs[k].longitude));
    }
  }
}

namespace {

std::string with_position(std::string section, const std::string& position) {
  for (size_t at; (at = section.find('@')) != std::string::npos;) section.replace(at, 1, position);
  return section;
}

}  // namespace

// A position that is not wholly numbers (or is no place on earth, or is cut off) skips the leg
// line in each loader; a fix needs its position, a computed leg may go without one.
TEST(ProcedureLoad, LegsWhosePositionIsNoNumberAreSkipped) {
  const char* const bad[] = {"nan -122.0", "47.0 inf",  "1e400 -122.0", "0x2F -122.0", "47.0 -122.0W",
                             "N47 -122.0", "95.45 -122.0", "47.0",      ""};
  const OffTheEarthCase loaders[] = {
      {"\\vyr\\navdata\\sids.txt", 1,
       "SEA1 FIXA 5000 --- 47.0 -122.0\n"
       "SEA1 BADA 5000 --- @\n"
       "SEA1 /H180/UD6 4000 --- #\n"
       "SEA1 FIXB 5000 --- 47.2 -122.3\n",
       "FIXA FIXB", 1},
      {"\\vyr\\navdata\\stars.txt", 2,
       "GLS1 FIXA 11000 --- 47.9 -121.5\n"
       "GLS1 BADA 9000 --- @\n"
       "GLS1 /H250/UD6 5000 16L #\n"
       "GLS1 FIXB 3000 16L 47.6 -122.3\n",
       "FIXA FIXB", 1},
      {"\\vyr\\navdata\\apps.txt", 2,
       "16L ILS16L FIXA IAF 6000 47.80 -122.30\n"
       "16L ILS16L BADA FAF 2200 @\n"
       "16L ILS16L /H163/UD5 MAF 2000 #\n"
       "16L ILS16L FIXB MAP 450 47.46 -122.31\n",
       "FIXA FIXB", 1},
  };
  for (const OffTheEarthCase& c : loaders) {
    for (const char* position : bad) {
      SCOPED_TRACE(std::string(c.file) + " '" + position + "'");
      std::string section = with_position(c.section, position);
      // A computed leg without any position is placed from the leg before it: kept, so it is
      // damaged only by the texts that give a bad one.
      const std::string computed = *position ? position : "nan -122.0";
      for (size_t at; (at = section.find('#')) != std::string::npos;) section.replace(at, 1, computed);
      test::TempSim sim;
      sim.write("\\vyr\\navdata\\apts.txt", kApts);
      sim.write(c.file, "[KTST]\n" + section);
      ASSERT_EQ(load_airport_slot("KTST", c.slot), 1);
      const AirportSlot& slot = airport_slots[c.slot];
      const bool stars = std::string(c.file).find("stars") != std::string::npos;
      const ProcedureRecord& p = c.slot == 1 ? slot.sids[1] : stars ? slot.stars[1] : slot.approaches[1];
      EXPECT_EQ(fixes_of(p), c.fixes);
    }
  }
}

// A climb leg to an altitude that is not a number has no end: the line adds no leg.
TEST(SidLoad, ClimbToAnAltitudeThatIsNoNumberIsLeftOut) {
  for (const char* altitude : {"abc", "1500x", "1e400", "nan", "0x5DC"}) {
    SCOPED_TRACE(altitude);
    test::TempSim sim;
    sim.write("\\vyr\\navdata\\apts.txt", kApts);
    sim.write("\\vyr\\navdata\\sids.txt", std::string("[KTST]\nT SEA1 --- 16L\nSEA1 /T163/UA ") + altitude +
                                              " 16L 0 0\nSEA1 /T163/UA 1500 16L 0 0\nSEA1 FIXB 5000 --- 47.2 -122.3\n");
    ASSERT_EQ(load_airport_slot("KTST", 1), 1);
    EXPECT_EQ(fixes_of(dep().sids[1]), "TR163 FIXB");
  }
}

// The example STARs of KSEA with OLM4's last fix FOURT damaged or gone: the intercept HD090 that
// ends on FOURT's inbound course has no fix and is dropped; it never takes OLM5's first fix.
TEST(StarLoad, PendingInterceptNeverCrossesIntoTheNextStar) {
  std::string apts, stars;
  ASSERT_TRUE(read_file(test::example_sim_folder() + "/vyr/navdata/apts.txt", apts));
  ASSERT_TRUE(read_file(test::example_sim_folder() + "/vyr/navdata/stars.txt", stars));
  const std::string fourt = "OLM4 FOURT 3000 34L,34C,34R 47.335600 -122.301200\n";
  const std::string header = "T OLM5 --- 16L,16C,16R\n";
  ASSERT_NE(stars.find(fourt), std::string::npos);
  ASSERT_NE(stars.find(header), std::string::npos);
  auto load = [&](const std::string& text) {
    test::TempSim sim;
    sim.write("\\vyr\\navdata\\apts.txt", apts);
    sim.write("\\vyr\\navdata\\stars.txt", text);
    ASSERT_EQ(load_airport_slot("KSEA", 2), 1);
  };
  load(stars);
  ASSERT_EQ(arr().star_count, 2);
  const std::string sound_olm4 = fixes_of(arr().stars[1]), sound_olm5 = fixes_of(arr().stars[2]);
  EXPECT_EQ(sound_olm4, "BTG QUINT PAKKN HQM OLM OSWEG HD030 HD090 FOURT");
  const double btg_lat = arr().stars[2].legs[1].latitude, btg_lon = arr().stars[2].legs[1].longitude;

  const std::string damaged[] = {"OLM4 FOURT 3000 34L,34C,34R nan -122.301200\n",
                                 "OLM4 FOURT 3000 34L,34C,34R 47.335600 -122.301200W\n",
                                 "OLM4 FOURT 3000 34L,34C,34R 95.45 -122.301200\n",
                                 "OLM4 FOURT 3000 34L,34C,34R 47.335600\n", ""};
  for (const std::string& line : damaged) {
    for (bool with_header : {true, false}) {
      SCOPED_TRACE(line + (with_header ? " with the OLM5 header" : " without it"));
      std::string text = stars;
      text.replace(text.find(fourt), fourt.size(), line);
      if (!with_header) text.erase(text.find(header), header.size());
      load(text);
      ASSERT_EQ(arr().star_count, 2);
      EXPECT_EQ(fixes_of(arr().stars[1]), "BTG QUINT PAKKN HQM OLM OSWEG HD030");
      EXPECT_EQ(fixes_of(arr().stars[2]), sound_olm5);
      EXPECT_EQ(arr().stars[2].legs[1].latitude, btg_lat);
      EXPECT_EQ(arr().stars[2].legs[1].longitude, btg_lon);
    }
  }
}

// KSEA's runway 16L with a threshold that is no number is left out of the slot; SEA3's first leg,
// a climb from 16L, then starts at the airport, not at latitude 0 or at the damaged threshold.
TEST(SidLoad, ClimbFromARunwayLeftOutStartsAtTheAirport) {
  std::string apts, sids;
  ASSERT_TRUE(read_file(test::example_sim_folder() + "/vyr/navdata/apts.txt", apts));
  ASSERT_TRUE(read_file(test::example_sim_folder() + "/vyr/navdata/sids.txt", sids));
  const std::string threshold = "16L_11901_47.463799_-122.307999";
  ASSERT_NE(apts.find(threshold), std::string::npos);
  for (const char* damaged : {"16L_11901_1e400_-122.307999", "16L_11901_47.463799_nan", "16L_11901_95.45_-122.307999"}) {
    SCOPED_TRACE(damaged);
    std::string text = apts;
    text.replace(text.find(threshold), threshold.size(), damaged);
    test::TempSim sim;
    sim.write("\\vyr\\navdata\\apts.txt", text);
    sim.write("\\vyr\\navdata\\sids.txt", sids);
    ASSERT_EQ(load_airport_slot("KSEA", 1), 1);
    for (int32_t r = 1; r <= dep().runway_count; ++r) EXPECT_STRNE(dep().runways[r].designator, "16L");
    ASSERT_GE(dep().sid_count, 1);
    const ProcedureRecord& sea3 = dep().sids[1];
    ASSERT_STREQ(sea3.name, "SEA3");
    ASSERT_GE(sea3.leg_count, 1);
    EXPECT_STREQ(sea3.legs[1].fix.c_str(), "TR162");
    double d = 0.0, b = 0.0;
    great_circle_dist_brg(dep().latitude, dep().longitude, sea3.legs[1].latitude, sea3.legs[1].longitude, d, b);
    EXPECT_LT(d, 10.0);
  }
}
