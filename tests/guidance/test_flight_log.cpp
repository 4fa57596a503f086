// The flight logs: fpl.log line by line through a scripted flight, and the Flight.log summary
// record built from it.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "frame/fsuipc_offsets.h"
#include "frame/module_state.h"
#include "guidance/flight_log.h"
#include "guidance/fms_state.h"
#include "guidance_fixture.h"
#include "host/desk_sim.h"
#include "platform/win32/files.h"
#include "platform/win32/text.h"
#include "tests/support/temp_sim.h"

using namespace vyr;
using Strings = std::vector<std::string>;

namespace {

// Raw value 0 of this token is what ends a flight at the next stop. SetUp gives it 1, so that
// otherwise the 120 second stop timer has to run out.
constexpr uint32_t kFlightEndSwitchToken = 323;

// Calls the logger directly with scripted values, inside a temporary simulator folder. The log
// directory is made first because the logger does not create it: without it, nothing is written.
// Control passes through flight_phase, which tests also set by hand to jump into the middle of a
// flight.
struct FlightLog : ::testing::Test {
  test::TempSim folder;
  host::DeskSim sim;
  void SetUp() override {
    make_directories(folder.path("\\vyr\\FlightLog"));
    sim.install();
    sim.set_token_raw(kFlightEndSwitchToken, 1.0);  // the flight-end switch is not at 0
    aircraft_name = "TESTJET";
    origin_ident = "ORIG";
    dest_ident = "DEST";
    test::set_active_route({{"ORIG", 0.0, 0.0}, {"WPT1", 0.0, 1.0}, {"DEST", 0.0, 2.0}});
    indicated_altitude = 430.0;
    // 999 is the idle phase, in which no flight is being logged; restart() replaces it with -1 to
    // begin one.
    flight_phase = 999;
  }
  // One ordinary call with these values.
  void at(double t, double gs, double vs = 0.0, int32_t event = 0) {
    flight_time_seconds = t;
    ground_speed = gs;
    // True airspeed runs 10 kt above ground speed so that the two columns can be told apart: a
    // cruise at 250 kt must average 260 in the summary. At 25 kt and below it is 0, as in the FMS
    // tick.
    true_airspeed = gs > 25.0 ? gs + 10.0 : 0.0;
    indicated_airspeed = gs;
    vertical_speed = vs;
    flight_log_update(event);
  }
  std::string fpl() const {
    std::string text;
    read_file(folder.path("\\vyr\\FlightLog\\fpl.log"), text);
    return text;
  }
  // The result of read_file is dropped, so a file that does not exist yet reads as empty text.
  // Tests use this to show that no summary record has been written.
  std::string flight_log() const {
    std::string text;
    read_file(folder.path("\\vyr\\FlightLog\\Flight.log"), text);
    return text;
  }
  // The data lines of fpl.log (the header and rule lines left out).
  std::vector<std::string> data_lines() const {
    std::vector<std::string> out;
    const std::string text = fpl();
    size_t pos = 0;
    while (pos < text.size()) {
      size_t end = text.find('\n', pos);
      // A last line without a newline runs to the end of the text; pos then lies past the size and
      // the loop stops.
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(pos, end - pos);
      pos = end + 1;
      // rfind with position 0 matches at the start of the line only, so a data line that merely
      // contains such a word is kept.
      if (!line.empty() && line[0] != ';' && line.rfind("FlightPlan=", 0) != 0 && line.rfind("Aircraft=", 0) != 0) {
        out.push_back(line);
      }
    }
    return out;
  }
  // Segment and waypoint of each data line.
  Strings segments() const {
    Strings out;
    for (const std::string& line : data_lines()) {
      // Token 0 is the time. A blank segment text, as phase 10 has, would leave no token of its
      // own and shift the waypoint into its place.
      const auto t = split_tokens(line);
      out.push_back(std::string(token_at(t, 1)) + "/" + std::string(token_at(t, 2)));
    }
    return out;
  }
  // Phase -1 asks for a new log. The call at standstill then replaces fpl.log, writes the header
  // and the InitLoad line, and moves to phase 0.
  void restart() {
    flight_phase = -1;
    at(0.0, 0.0);
  }
};

TEST_F(FlightLog, ARestartOnTheGroundWritesTheHeaderAndTheInitLoadLine) {
  // The zero fuel weight is stored in 1/256 lb, so the log must divide to print 120000. Payload
  // stations lie 48 bytes apart; their 1000 and 500 lb add up to the 1500 in the PLD column.
  sim.fsuipc.put<int32_t>(fsuipc_offset::kZeroFuelWeight, 120000 * 256);
  sim.fsuipc.put<int32_t>(fsuipc_offset::kPayloadStationCount, 2);
  sim.fsuipc.put<double>(fsuipc_offset::kPayloadStations, 1000.0);
  sim.fsuipc.put<double>(fsuipc_offset::kPayloadStations + 48, 500.0);
  // The restart must replace this text, not append to it: the exact comparison below fails if any
  // of it survives.
  folder.write("\\vyr\\FlightLog\\fpl.log", "an old flight\n");
  restart();
  EXPECT_EQ(fpl(),
            "FlightPlan=ORIG-DEST\n"
            "Aircraft=TESTJET\n"
            ";--------------------------------------------------------------------------\n"
            ";--------------------------------------------------------------------------\n"
            "; TIME   Segment  Waypoint   GSP   TAS       V/S    ALT    FF     FOB       ZFW     PLD  IAS\n"
            ";--------------------------------------------------------------------------\n"
            "00:00:00 InitLoad      ---     0      0       0     430   5000   33500   120000    1500 0  \n");
  EXPECT_EQ(flight_phase, 0);
  EXPECT_DOUBLE_EQ(start_fuel_on_board, 33500.0);
  EXPECT_DOUBLE_EQ(payload_refresh_done, 1.0);
  EXPECT_DOUBLE_EQ(payload_station_count, 2.0);
}

// The times probe both sides of each limit, and reaching a limit is not enough. After a climb line
// at 41 s, 46 s writes nothing and 47 s does; cruise lines need more than 60 s, the change to
// descent more than 20 s, and the end of the flight more than 120 s standing still.
TEST_F(FlightLog, AScriptedFlightWritesOneLinePerEventAndTheSummary) {
  restart();
  at(10.0, 1.0);            // still InitLoad
  at(20.0, 15.0);           // PushBack and Taxi in one call: one line
  at(30.0, 65.0);           // 65 kt but only 40 ft: still Taxi
  radio_altitude = 40.0;
  at(31.0, 65.0);
  radio_altitude = 60.0;
  at(40.0, 150.0);          // Takeoff
  EXPECT_EQ(takeoff_time_text, "12:00");
  // The takeoff time is also stored in the route's first leg, so it has to match the text above.
  EXPECT_EQ(active_route[0].ata, "12:00");
  at(41.0, 160.0, 1500.0);  // Climb
  at(46.0, 170.0, 1500.0);  // 5 s: no line
  at(47.0, 170.0, 1500.0);  // 6 s: a climb line
  at(60.0, 250.0, 300.0);   // slow climb: no line
  at(70.0, 250.0, 0.0);     // Cruise
  at(130.0, 250.0, 0.0);    // 60 s: no line
  at(131.0, 250.0, 0.0);    // 61 s: a cruise line
  active_wpt_index = 1;
  at(150.0, 250.0, 0.0, 1);  // waypoint passage: a line with its ident
  at(212.0, 250.0, -1000.0);  // a cruise line written while descending
  at(232.0, 250.0, -1000.0);  // 20 s: not yet
  at(233.0, 250.0, -1000.0);  // 21 s: Descent
  // DEST lies at longitude 2 on the equator, so 19 minutes of longitude short of it is 19 nm to
  // go.
  aircraft_lon = 2.0 - 19.0 / 60.0;
  at(234.0, 200.0, -800.0);   // within 20 nm: Approach
  zulu_hour = 13.0;
  zulu_minute = 5.0;
  at(300.0, 50.0, -500.0);    // Landing
  EXPECT_EQ(landing_time_text, "13:05");
  at(310.0, 30.0);            // Arr_Taxi
  at(320.0, 3.0);             // stopped: no line
  at(330.0, 12.0);            // moving again: back to Arr_Taxi without a line
  // The stop timer starts again here. At 460 s the first stop is 140 s old, yet the flight goes
  // on, because the 120 s count from 340 s.
  at(340.0, 3.0);
  at(460.0, 0.0);             // 120 s: still waiting
  EXPECT_TRUE(flight_log().empty());
  // Set before the last call because End_Flight logs the fuel of that moment. The summary takes it
  // from the 33500 lb of the InitLoad line: 33500 - 26800 = 6700.
  sim.fm.fuel_gallons = 4000.0;  // 26800 lb left
  at(461.0, 0.0);             // End_Flight
  EXPECT_EQ(segments(), (Strings{"InitLoad/---", "Taxi/---", "Takeoff/---", "Climb/---", "Climb/---",
                                 "Cruise/---", "Cruise/---", "Cruise/WPT1", "Cruise/---", "Descent/---",
                                 "Approach/---", "Landing/---", "Arr_Taxi/---", "End_Flight/---"}));
  EXPECT_EQ(flight_phase, 11);
  EXPECT_EQ(data_lines().back().substr(0, 8), "00:07:41");

  // The climb lines at 41 and 47 s carry 170 and 180 kt true, which average 175. An altitude of
  // 430 ft falls into the lowest band, 5000, and 33500 lb into weight band 35000. The date is
  // matched by its shape alone.
  const std::string record = flight_log();
  const std::regex shape(
      "\\[ORIG-DEST\\]\nDate=\\d{4}/\\d\\d/\\d\\d\nFlightTime=00:07\nAircraft=TESTJET\nFuelUsed=6700\n"
      "Climb=5000_175_1500_35000_5000 \nCruise=5000_260_35000_5000 \nDescent=5000_260_1000_5000 \n\n");
  EXPECT_TRUE(std::regex_match(record, shape)) << record;
}

TEST_F(FlightLog, ARestartWhileRollingStillStartsTheLogAfresh) {
  // This Cruise line belongs to an earlier flight. If the restart left it in place, the summary
  // would count it into the new flight's tables.
  folder.write("\\vyr\\FlightLog\\fpl.log", "00:05:00 Cruise        ---   450    460       0   35000\n");
  flight_phase = -1;
  at(0.0, 4.0);  // below the 5 kt of a restart, above the 2 kt of PushBack
  EXPECT_EQ(flight_phase, 1);
  EXPECT_EQ(segments(), (Strings{"PushBack/---"}));
  EXPECT_EQ(fpl().rfind("FlightPlan=ORIG-DEST\n", 0), 0u);
  EXPECT_EQ(data_lines().front().substr(0, 8), "00:00:00");  // the summary's start fuel line
}

TEST_F(FlightLog, TheFlightEndSwitchEndsTheFlightWhenTheAircraftStops) {
  restart();
  flight_phase = 7;
  at(100.0, 50.0);
  at(110.0, 30.0);
  // With the switch at 0 the stop one second later ends the flight in the same call, without the
  // 120 s wait.
  sim.set_token_raw(kFlightEndSwitchToken, 0.0);
  at(111.0, 2.0);
  EXPECT_EQ(flight_phase, 11);
  EXPECT_EQ(segments().back(), "End_Flight/---");
  EXPECT_FALSE(flight_log().empty());
}

// Flight.log gains one record per flight, while fpl.log starts again at each restart. If the first
// flight's lines stayed, the second record would average 260 and 310 kt instead of giving 310.
TEST_F(FlightLog, ASecondFlightIsSummarisedAlone) {
  for (double gs : {250.0, 300.0}) {
    restart();
    flight_phase = 5;
    at(100.0, gs, 0.0);
    at(161.0, gs, 0.0);  // a cruise line
    // Jumps to the taxi after landing. The first call at 2 kt starts the stop timer, and the
    // second, 200 s later, ends the flight and writes the record.
    flight_phase = 9;
    at(200.0, 2.0);
    at(400.0, 2.0);
  }
  // The pattern between the header and the Cruise line cannot cross a bracket, so each Cruise line
  // has to stand in its own record.
  const std::regex two_records(
      "\\[ORIG-DEST\\]\n[^\\[]*\nCruise=5000_260_35000_5000 \n\n"
      "\\[ORIG-DEST\\]\n[^\\[]*\nCruise=5000_310_35000_5000 \n\n");
  EXPECT_TRUE(std::regex_match(flight_log(), two_records)) << flight_log();
}

TEST_F(FlightLog, WithoutAnAircraftNameOnlyFplLogIsWritten) {
  aircraft_name.clear();
  restart();
  flight_phase = 9;
  at(10.0, 2.0);
  at(200.0, 2.0);
  // A missing name does not hold up the phases or the line log; the summary record alone depends
  // on it.
  EXPECT_EQ(flight_phase, 11);
  EXPECT_EQ(segments().back(), "End_Flight/---");
  EXPECT_FALSE(file_exists(folder.path("\\vyr\\FlightLog\\Flight.log")));
}

TEST_F(FlightLog, WithoutTheFolderNothingIsWrittenAndTheTimersMoveOn) {
  test::TempSim bare;  // sim_folder now points at a folder without FlightLog
  restart();
  flight_phase = 4;
  at(50.0, 200.0, 1500.0);  // a climb line is due
  // The timers advance although no line could be written. Otherwise the line would stay due and be
  // tried again on the following calls.
  EXPECT_DOUBLE_EQ(last_log_time, 50.0);
  EXPECT_DOUBLE_EQ(last_log_vs, 1500.0);
  // Phase 10 is the wait after stopping. With the stop at 0 s, the call at 200 s is past the 120 s
  // limit and ends the flight even without a log.
  flight_phase = 10;
  arrival_stop_time = 0.0;
  at(200.0, 0.0);
  EXPECT_EQ(flight_phase, 11);
  EXPECT_FALSE(is_directory(bare.path("\\vyr\\FlightLog")));
}

TEST_F(FlightLog, WithoutFsuipcTheWeightsKeepTheirValuesAndTheReadIsNotRepeated) {
  sim.fsuipc.present = false;
  zero_fuel_weight = 90000.0;  // entered on PERF INIT
  payload_weight = 0.0;
  // Event 3 prepares the log at start-up. It sets flight_log_prepared but leaves
  // payload_refresh_done at 0, so the restart still makes its own attempt to read the weights.
  flight_log_update(3);
  EXPECT_EQ(flight_log_prepared, 1u);
  EXPECT_DOUBLE_EQ(payload_refresh_done, 0.0);  // the start-up read does not count
  restart();
  // The attempt counts as done even though FSUIPC was absent, which keeps the following calls from
  // repeating it. The weights entered by hand stay in force.
  EXPECT_DOUBLE_EQ(payload_refresh_done, 1.0);
  EXPECT_DOUBLE_EQ(zero_fuel_weight, 90000.0);
  const std::string line = data_lines().back();
  const auto t = split_tokens(line);
  EXPECT_EQ(token_at(t, 9), "90000");
  EXPECT_EQ(token_at(t, 10), "0");
  // FSUIPC comes back: no new read until a route load asks for one.
  sim.fsuipc.present = true;
  sim.fsuipc.put<int32_t>(fsuipc_offset::kZeroFuelWeight, 50000 * 256);
  at(5.0, 20.0);
  EXPECT_DOUBLE_EQ(zero_fuel_weight, 90000.0);
  // Clearing this flag is the request for a new read, and the next call carries it out: 50000 *
  // 256 in the offset becomes 50000 lb.
  payload_refresh_done = 0.0;
  at(6.0, 20.0);
  EXPECT_DOUBLE_EQ(zero_fuel_weight, 50000.0);
}

TEST_F(FlightLog, PayloadStationsPastThe61stAreNotRead) {
  sim.fsuipc.put<int32_t>(fsuipc_offset::kPayloadStationCount, 70);
  for (int n = 1; n <= 70; ++n) {
    sim.fsuipc.put<double>(fsuipc_offset::kPayloadStations + 48 * static_cast<uint32_t>(n - 1), 10.0);
  }
  restart();
  // The reported count stays at 70; the limit applies to the stations summed. 61 stations of 10 lb
  // give 610, where reading them all would give 700.
  EXPECT_DOUBLE_EQ(payload_station_count, 70.0);
  EXPECT_DOUBLE_EQ(payload_weight, 610.0);
}

// Probes the band edges with neighbouring values. 7499 ft counts in altitude band 5000 and 7500 ft
// in 10000. Gross weight is fuel, zero fuel weight and payload together: 34499 + 60000 + 1000 =
// 95499 falls into band 95000, and one pound more into 100000.
TEST(FlightLogSummary, BandsAveragesAndTheFlightTotals) {
  const std::string fpl =
      "FlightPlan=A-B\n"
      "Aircraft=X\n"
      ";--------------------------------------------------------------------------\n"
      "00:00:00 InitLoad      ---     0      0       0     430   5000   30000   60000    1000 0  \n"
      "00:01:00 Climb         ---   250    260    1500    2400   6000   29000   60000    1000 250\n"
      "00:01:06 Climb         ---   250    280    1700    7499   6000   29000   60000    1000 250\n"
      "00:01:12 Climb         ---   250    300    1900    7500   8000   29000   60000    1000 250\n"
      "00:10:00 Cruise        ---   450    460       0   35000   5000   34499   60000    1000 280\n"
      "00:11:01 Cruise        ---   450    470       0   35000   4000   34500   60000    1000 280\n"
      "00:12:00 Cruise    HOLD PPOS   450    465       0   35000   5000   34000   60000    1000 280\n"
      "00:13:00 Descent       ---   400    400   -1800.4  20000   2000   30000   60000    1000 280\n"
      "00:13:06 Descent       ---   400    420   -1901.0  20000   3000   30000   60000    1000 280\n"
      "01:20:00                ---     3      0       0     430      0   12000   60000    1000 3\n"
      "01:23:45 End_Flight    ---     0      0       0     430      0   12000   60000    1000 0\n";
  // Both cruise cells show 465 kt although the heavier one holds a single line of 470: true
  // airspeed is averaged over the altitude band, fuel flow over the weight band. Descent rates
  // lose their sign and fraction. The flight time comes from the End_Flight line, not from the
  // blank-segment line at 01:20:00.
  EXPECT_EQ(flight_log_summary_record(fpl, true, "ORIG", "DEST", "JET", "2026/12/27"),
            "[ORIG-DEST]\n"
            "Date=2026/12/27\n"
            "FlightTime=01:23\n"
            "Aircraft=JET\n"
            "FuelUsed=18000\n"
            "Climb=5000_270_1600_90000_6000 10000_300_1900_90000_8000 \n"
            "Cruise=35000_465_95000_5000 35000_465_100000_4000 \n"
            "Descent=20000_410_1850_2500 \n"
            "\n");
}

// A data line whose columns are not all numbers (a log cut inside a line, or damaged) counts in no
// table and gives no start fuel or flight end: the summary is the one of the sound lines.
TEST(FlightLogSummary, ALineThatIsNotInNumbersCountsNowhere) {
  const std::string sound =
      "00:00:00 InitLoad      ---     0      0       0     430   5000   30000   60000    1000 0  \n"
      "00:01:00 Climb         ---   250    260    1500    2400   6000   29000   60000    1000 250\n"
      "00:10:00 Cruise        ---   450    460       0   35000   5000   34499   60000    1000 280\n"
      "00:13:00 Descent       ---   400    400   -1800.4  20000   2000   30000   60000    1000 280\n"
      "01:23:45 End_Flight    ---     0      0       0     430      0   12000   60000    1000 0\n";
  // The damaged lines carry values that would show if they were counted: the climb line at 300 kt
  // would lift the average from 260 to 280. "nan" and "6e4x" are the subtle ones, since common
  // number parsers accept the first whole and the start of the second.
  const std::string damaged =
      "00:00:00 InitLoad      ---     0      0       0     430   5000   3x000   60000    1000 0  \n"
      "00:00:00 InitLoad      ---     0      0       0     430   5000   30000   60000    1000 0  \n"
      "00:01:00 Climb         ---   250    260    1500    2400   6000   29000   60000    1000 250\n"
      "00:01:06 Climb         ---   250    nan    1700    2400   6000   29000   60000    1000 250\n"
      "00:01:12 Climb         ---   250    300    1900    24,00  8000   29000   60000    1000 250\n"
      "00:10:00 Cruise        ---   450    460       0   35000   5000   34499   60000    1000 280\n"
      "00:11:00 Cruise        ---   450    470       0   35000   4000   34500   6e4x    1000 280\n"
      "00:12:00 Cruise        ---   450    4\n"
      "00:13:00 Descent       ---   400    400   -1800.4  20000   2000   30000   60000    1000 280\n"
      "00:13:06 Descent       ---   400    420   -1901.0  20000   3o00   30000   60000    1000 280\n"
      "01:20:00 End_Flight    ---     0      0       0     430      0   1200O   60000    1000 0\n"
      "01:23:45 End_Flight    ---     0      0       0     430      0   12000   60000    1000 0\n";
  EXPECT_EQ(flight_log_summary_record(damaged, true, "A", "B", "J", "D"),
            flight_log_summary_record(sound, true, "A", "B", "J", "D"));
  // Two records without data would also be equal, so this checks that the sound log does yield its
  // totals: 30000 - 12000 = 18000.
  EXPECT_NE(flight_log_summary_record(sound, true, "A", "B", "J", "D").find("FuelUsed=18000"), std::string::npos);
}

// Split into tokens, the aircraft line has "Climb" in the segment's place, so it must be
// recognised as a header first. With no End_Flight line the flight time stays empty and the fuel
// used 0.
TEST(FlightLogSummary, TheHeaderLinesAreNoData) {
  const std::string fpl =
      "FlightPlan=A-B\n"
      "Aircraft=Twin Climb 2\n"
      "00:00:00 InitLoad      ---     0      0       0     430   5000   30000   60000    1000 0  \n";
  EXPECT_EQ(flight_log_summary_record(fpl, true, "A", "B", "Twin Climb 2", "D"),
            "[A-B]\nDate=D\nFlightTime=\nAircraft=Twin Climb 2\nFuelUsed=0\n\n");
}

// The false argument says that the log could not be read. The text then counts for nothing, even
// though it holds a climb line.
TEST(FlightLogSummary, AnUnreadableLogGivesARecordWithoutFlightData) {
  EXPECT_EQ(flight_log_summary_record("00:01:00 Climb --- 1 2 3 4 5 6 7 8 9\n", false, "A", "B", "J", "2026/01/02"),
            "[A-B]\nDate=2026/01/02\nFlightTime=\nAircraft=J\nFuelUsed=0\n\n");
}

TEST(FlightLogSummary, TablesStopAtNineAltitudeBandsAndTwentyWeightBands) {
  std::string fpl;
  // Eleven climb altitude bands; in the first band 25 weight bands.
  for (int band = 1; band <= 11; ++band) {
    fpl += "00:01:00 Climb --- 250 300 1000 " + std::to_string(band * 5000) + " 6000 0 " +
           std::to_string(band * 5000) + " 0 250\n";
  }
  // Starts at 2 because the loop above already put weight band 5000 into altitude band 5000. With
  // fuel and payload at 0, the zero fuel weight column alone decides the band.
  for (int w = 2; w <= 25; ++w) {
    fpl += "00:01:00 Climb --- 250 300 1000 5000 6000 0 " + std::to_string(w * 5000) + " 0 250\n";
  }
  const std::string record = flight_log_summary_record(fpl, true, "A", "B", "J", "D");
  const size_t start = record.find("Climb=");
  ASSERT_NE(start, std::string::npos);
  const std::string climb = record.substr(start, record.find('\n', start) - start);
  const std::string cells_text = climb.substr(6);
  // Cells per altitude band, in order: band 5000 keeps 20 weight bands, bands 10000..45000 one
  // each; the tenth and eleventh altitude bands are left out.
  std::vector<std::pair<std::string, int>> bands;
  for (std::string_view cell : split_tokens(cells_text)) {
    const std::string band(cell.substr(0, cell.find('_')));
    // Cells of one altitude band stand next to each other, so a change of the leading number
    // starts a new band and counting runs is enough.
    if (bands.empty() || bands.back().first != band) bands.emplace_back(band, 0);
    ++bands.back().second;
  }
  ASSERT_EQ(bands.size(), 9u);
  EXPECT_EQ(bands[0], (std::pair<std::string, int>{"5000", 20}));
  EXPECT_EQ(bands[8], (std::pair<std::string, int>{"45000", 1}));
  EXPECT_NE(climb.find("45000_300_1000_45000_6000"), std::string::npos);
}

// Phase 10 gives ten blanks, the width of "End_Flight", so a line written in that phase keeps its
// columns. The idle value 999 and the restart value -1 give an empty text.
TEST(FlightLogSummary, PhaseTextsOfTheLog) {
  EXPECT_EQ(flight_phase_text(0), "InitLoad");
  EXPECT_EQ(flight_phase_text(9), "Arr_Taxi");
  EXPECT_EQ(flight_phase_text(10), "          ");
  EXPECT_EQ(flight_phase_text(11), "End_Flight");
  EXPECT_EQ(flight_phase_text(999), "");
  EXPECT_EQ(flight_phase_text(-1), "");
}

}  // namespace
