// Flight logs: "\vyr\FlightLog\fpl.log" follows one flight line by line through its phases
// (InitLoad .. End_Flight); "\vyr\FlightLog\Flight.log" gets one summary record per ended
// flight. The folder is not created here: without it no log is written.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vyr {

// Events: 0 ordinary call (every FMS tick, and after a route load or activation), 1 waypoint
// passage (writes a line with the waypoint's ident), 3 the start-up weight read.
void flight_log_update(int32_t mode);
// Appends the summary of fpl.log to Flight.log; run when the flight reaches End_Flight.
void append_flight_log_summary();

// 1 once the start-up weight read (event 3) has run; POST_INSTALL calls it while 0.
extern uint32_t flight_log_prepared;

// Weights from the simulator (zero_fuel_weight and payload_refresh_done are FMS state).
extern double payload_station_count;
extern double payload_weight;        // lb, sum of the payload stations at the last read
extern double start_fuel_on_board;   // lb, when the log restarted
extern double takeoff_zulu_hour;
extern double takeoff_zulu_minute;
extern std::string landing_time_text;  // "HH:MM" zulu when Landing was entered
extern double last_log_time;           // flight_time_seconds of the last line
extern double last_log_vs;             // vertical_speed of the last line
extern double arrival_stop_time;       // flight_time_seconds when the aircraft stopped

// The segment text of a flight phase in fpl.log ("" for the idle and restart values).
std::string flight_phase_text(int32_t phase);

// The Flight.log record of a flight from the fpl.log text (readable false: the log could not
// be read, so the record has no flight time, no fuel used and no phase lines).
std::string flight_log_summary_record(std::string_view fpl_log, bool readable,
                                      const std::string& origin, const std::string& destination,
                                      const std::string& aircraft, const std::string& date);

}  // namespace vyr
