#include "guidance/flight_log.h"
#include "guidance/guidance_reset.h"

#include <cmath>
#include <optional>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <vector>

#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "frame/fsuipc_offsets.h"
#include "frame/module_state.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "platform/fsuipc/fsuipc.h"
#include "platform/win32/files.h"
#include "platform/win32/number_field.h"
#include "platform/win32/text.h"

namespace vyr {

uint32_t flight_log_prepared = 0;
double payload_station_count = 0.0;
double payload_weight = 0.0;
double start_fuel_on_board = 0.0;
double takeoff_zulu_hour = 0.0;
double takeoff_zulu_minute = 0.0;
std::string landing_time_text;
double last_log_time = 0.0;
double last_log_vs = 0.0;
double arrival_stop_time = 0.0;

namespace {

constexpr const char* kFplLog = "\\vyr\\FlightLog\\fpl.log";
constexpr const char* kFlightLog = "\\vyr\\FlightLog\\Flight.log";
constexpr const char* kRule =
    ";--------------------------------------------------------------------------\n";
constexpr const char* kColumns =
    "; TIME   Segment  Waypoint   GSP   TAS       V/S    ALT    FF     FOB       ZFW     PLD  IAS\n";

// Phases of the logged flight.
constexpr int32_t kInitLoad = 0;
constexpr int32_t kTakeoff = 3;
constexpr int32_t kClimb = 4;
constexpr int32_t kCruise = 5;
constexpr int32_t kDescent = 6;
constexpr int32_t kApproach = 7;
constexpr int32_t kLanding = 8;
constexpr int32_t kArrTaxi = 9;
constexpr int32_t kStopped = 10;
constexpr int32_t kEndFlight = 11;

// The summary's table capacities: altitude bands per phase, weight bands per row.
constexpr size_t kSummaryRows = 9;
constexpr size_t kWeightCells = 20;

// printf-style formatting into a string of whatever length the values need.
__attribute__((format(printf, 1, 2))) std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string out;
  if (n > 0) {
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), fmt, args);
    out.resize(static_cast<size_t>(n));
  }
  va_end(args);
  return out;
}

std::string leg_ident(int32_t index) {
  if (index < 0 || index > active_route_last || index > kRouteLastMax) return "";
  return active_route[index].ident;
}

void read_weights() {
  uint32_t result = 0;
  fsuipc_open_ok = fsuipc_open(0, &result, fsuipc_buffer, sizeof fsuipc_buffer) ? 1 : 0;
  if (fsuipc_open_ok == 0) return;
  int32_t zfw_raw = 0;
  int32_t count = 0;
  fsuipc_read(fsuipc_offset::kZeroFuelWeight, sizeof zfw_raw, &zfw_raw, &result);
  fsuipc_read(fsuipc_offset::kPayloadStationCount, sizeof count, &count, &result);
  fsuipc_process(&result);
  payload_station_count = count;
  double stations[fsuipc_offset::kMaxPayloadStations] = {};
  const int read = count < fsuipc_offset::kMaxPayloadStations ? count : fsuipc_offset::kMaxPayloadStations;
  if (count >= 1) {
    for (int i = 0; i < read; ++i) {
      fsuipc_read(fsuipc_payload_station_offset(i + 1), sizeof stations[i], &stations[i], &result);
    }
    fsuipc_process(&result);
  }
  fsuipc_close();
  zero_fuel_weight = fsuipc_zero_fuel_weight(zfw_raw);
  if (count >= 1) {
    double sum = 0.0;
    // A station that does not read as a weight adds nothing.
    for (int i = 0; i < read; ++i) {
      if (std::isfinite(stations[i])) sum += stations[i];
    }
    payload_weight = sum;
  }
}

std::string two_digit_time(double hour, double minute) { return format("%02.0f:%02.0f", hour, minute); }

// The phase machine on this call's values; true when a line is due.
bool advance_phase() {
  const double gs = ground_speed;
  const double vs = vertical_speed;
  const double t = flight_time_seconds;
  bool due = false;
  bool again = true;
  // Moves to a phase with a line due; then_test: that phase's row is tested in this call too.
  auto enter = [&](int32_t phase, bool then_test) {
    flight_phase = phase;
    due = true;
    again = then_test;
  };
  while (again) {
    again = false;
    switch (flight_phase) {
      case kInitLoad:
        if (gs > 2.0) enter(1, true);
        break;
      case 1:
        if (gs > 10.0) enter(2, true);
        break;
      case 2:
        if (gs > 60.0 && radio_altitude > 50.0) {
          enter(kTakeoff, false);
          takeoff_zulu_hour = get_zulu_hour();
          takeoff_zulu_minute = get_zulu_minute();
          takeoff_time_text = two_digit_time(takeoff_zulu_hour, takeoff_zulu_minute);
          if (active_route_last >= 0) active_route[0].ata = takeoff_time_text;
        }
        break;
      case kTakeoff:
        if (vs > 400.0) enter(kClimb, true);
        break;
      case kClimb:
        if (vs > 400.0 && t - last_log_time > 5.0) due = true;
        if (vs > -50.0 && vs < 50.0) enter(kCruise, true);
        break;
      case kCruise:
        if (t - last_log_time > 60.0) due = true;
        if (vs < -400.0 && last_log_vs < -400.0 && t - last_log_time > 20.0) enter(kDescent, true);
        break;
      case kDescent: {
        if (vs < -400.0 && t - last_log_time > 5.0) due = true;
        // Without a destination there is nothing to approach.
        if (active_route_last >= 0 && active_route_last <= kRouteLastMax) {
          double distance = 0.0;
          double bearing = 0.0;
          const RouteLeg& dest = active_route[active_route_last];
          great_circle_dist_brg(aircraft_lat, aircraft_lon, dest.lat, dest.lon, distance, bearing);
          if (distance < 20.0) enter(kApproach, true);
        }
        break;
      }
      case kApproach:
        if (t - last_log_time > 5.0) due = true;
        if (gs < 60.0) {
          enter(kLanding, true);
          landing_time_text = two_digit_time(zulu_hour, zulu_minute);
        }
        break;
      case kLanding:
        if (gs < 40.0) enter(kArrTaxi, true);
        break;
      case kArrTaxi:
        if (gs < 5.0) {
          flight_phase = kStopped;
          arrival_stop_time = t;
          again = true;
        }
        break;
      case kStopped:
        if (gs > 10.0) {
          flight_phase = kArrTaxi;
        } else if (t - arrival_stop_time > 120.0 || get_flight_end_switch() == 0.0) {
          enter(kEndFlight, false);
        }
        break;
      default:
        break;
    }
  }
  return due;
}

std::string header_text() {
  std::string text = format("FlightPlan=%s-%s\n", leg_ident(0).c_str(), leg_ident(active_route_last).c_str());
  text += format("Aircraft=%s\n", aircraft_name.c_str());
  text += kRule;
  text += kRule;
  text += kColumns;
  text += kRule;
  return text;
}

std::string data_line(const std::string& waypoint, double fuel_flow, double fuel_on_board) {
  const int32_t seconds = saturate_i32(flight_time_seconds);
  return format("%02d:%02d:%02d %-10s %6s %5.0f  %5.0f   %5.0f  %6.0f  %5.0f %7.0f  %7.0f %7.0f %-3.0f\n",
                seconds / 3600, seconds % 3600 / 60, seconds % 60, flight_phase_text(flight_phase).c_str(),
                waypoint.c_str(), ground_speed, true_airspeed, vertical_speed, indicated_altitude, fuel_flow,
                fuel_on_board, zero_fuel_weight, payload_weight, indicated_airspeed);
}

std::string parent_folder(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string local_date_text() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return "0/00/00";
  return format("%d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// --- summary tables ---

struct WeightCell {
  double weight_band = 0.0;
  double fuel_flow_sum = 0.0;
  double line_count = 0.0;
};

struct SummaryRow {
  double altitude_band = 0.0;
  double tas_sum = 0.0;
  double vs_sum = 0.0;
  int32_t line_count = 0;
  std::vector<WeightCell> cells;  // Climb and Cruise, at most kWeightCells
  double fuel_flow_sum = 0.0;     // Descent: one cell for the whole row
  double cell_count = 0.0;
};

// The row of an altitude band, opened at the end when new; null when the table is full.
SummaryRow* find_row(std::vector<SummaryRow>& table, double band) {
  for (SummaryRow& row : table) {
    if (row.altitude_band == band) return &row;
  }
  if (table.size() >= kSummaryRows) return nullptr;
  table.push_back(SummaryRow{});
  table.back().altitude_band = band;
  return &table.back();
}

WeightCell* find_cell(SummaryRow& row, double band) {
  for (WeightCell& cell : row.cells) {
    if (cell.weight_band == band) return &cell;
  }
  if (row.cells.size() >= kWeightCells) return nullptr;
  row.cells.push_back(WeightCell{});
  row.cells.back().weight_band = band;
  return &row.cells.back();
}

struct LogColumns {
  std::string_view time, segment;
  double gsp = 0, tas = 0, vs = 0, alt = 0, ff = 0, fob = 0, zfw = 0, pld = 0;
  bool numbers = true;  // every column read is wholly a number
};

// The columns of a data line. The numbers never hold a blank, so on a line with all its
// columns they are read from the line's end: a waypoint ident with a blank (HOLD PPOS) or an
// empty one shifts nothing. A shorter line is read token by token.
LogColumns split_log_line(std::string_view line) {
  const std::vector<std::string_view> t = split_tokens(line);
  LogColumns c;
  c.time = token_at(t, 0);
  c.segment = token_at(t, 1);
  size_t first = 3;                             // GSP
  if (t.size() >= 11) first = t.size() - 9;     // GSP of the last nine numbers
  auto num = [&](size_t k) {
    const std::optional<double> v = number_field(token_at(t, first + k));
    if (!v) c.numbers = false;
    return v.value_or(0.0);
  };
  c.gsp = num(0);
  c.tas = num(1);
  c.vs = num(2);
  c.alt = num(3);
  c.ff = num(4);
  c.fob = num(5);
  c.zfw = num(6);
  c.pld = num(7);
  return c;
}

}  // namespace

std::string flight_phase_text(int32_t phase) {
  switch (phase) {
    case 0: return "InitLoad";
    case 1: return "PushBack";
    case 2: return "Taxi";
    case 3: return "Takeoff";
    case 4: return "Climb";
    case 5: return "Cruise";
    case 6: return "Descent";
    case 7: return "Approach";
    case 8: return "Landing";
    case 9: return "Arr_Taxi";
    case 10: return "          ";
    case 11: return "End_Flight";
    default: return "";
  }
}

std::string flight_log_summary_record(std::string_view fpl_log, bool readable, const std::string& origin,
                                      const std::string& destination, const std::string& aircraft,
                                      const std::string& date) {
  std::vector<SummaryRow> climb, cruise, descent;
  double start_fuel = 0.0;
  double fuel_used = 0.0;
  std::string flight_time;
  if (readable) {
    size_t pos = 0;
    while (pos < fpl_log.size()) {
      size_t end = fpl_log.find('\n', pos);
      if (end == std::string_view::npos) end = fpl_log.size();
      std::string_view line = fpl_log.substr(pos, end - pos);
      pos = end + 1;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (!line.empty() && line[0] == ';') continue;
      // The two header lines are no data, whatever words an aircraft name brings into them.
      if (line.rfind("FlightPlan=", 0) == 0 || line.rfind("Aircraft=", 0) == 0) continue;
      const LogColumns c = split_log_line(line);
      // A line whose columns are not all numbers (cut, or damaged) counts in no table.
      if (!c.numbers) continue;
      const double alt_band = std::fmax(5000.0, std::trunc(std::trunc(c.alt / 5000.0 + 0.5) * 5000.0));
      const double gross = c.fob + c.zfw + c.pld;
      const double weight_band = gross >= 95500.0 ? std::trunc(gross / 10000.0 + 0.5) * 10000.0
                                                  : std::trunc(gross / 5000.0 + 0.5) * 5000.0;
      if (c.time == "00:00:00") start_fuel = c.fob;
      if (iequals(c.segment, "Climb") || iequals(c.segment, "Cruise")) {
        const bool is_climb = iequals(c.segment, "Climb");
        SummaryRow* row = find_row(is_climb ? climb : cruise, alt_band);
        if (row == nullptr) continue;
        WeightCell* cell = find_cell(*row, weight_band);
        if (cell == nullptr) continue;
        row->tas_sum += c.tas;
        if (is_climb) row->vs_sum += c.vs;
        ++row->line_count;
        cell->fuel_flow_sum += c.ff;
        cell->line_count += 1.0;
      } else if (iequals(c.segment, "Descent")) {
        SummaryRow* row = find_row(descent, alt_band);
        if (row == nullptr) continue;
        row->tas_sum += c.tas;
        row->vs_sum += c.vs;
        ++row->line_count;
        row->fuel_flow_sum += c.ff;
        row->cell_count += 1.0;
      } else if (c.segment == "End_Flight") {
        flight_time = std::string(c.time.substr(0, 5));
        fuel_used = start_fuel - c.fob;
      }
    }
  }

  std::string record = format("[%s-%s]\n", origin.c_str(), destination.c_str());
  record += "Date=" + date + "\n";
  record += "FlightTime=" + flight_time + "\n";
  record += format("Aircraft=%s\n", aircraft.c_str());
  record += format("FuelUsed=%.0f\n", fuel_used);
  // Rows and cells exist only with at least one line, so no average divides by zero.
  if (!climb.empty()) {
    record += "Climb=";
    for (const SummaryRow& row : climb) {
      for (const WeightCell& cell : row.cells) {
        record += format("%.0f_%.0f_%.0f_%.0f_%.0f ", row.altitude_band, row.tas_sum / row.line_count,
                         row.vs_sum / row.line_count, cell.weight_band, cell.fuel_flow_sum / cell.line_count);
      }
    }
    record += "\n";
  }
  if (!cruise.empty()) {
    record += "Cruise=";
    for (const SummaryRow& row : cruise) {
      for (const WeightCell& cell : row.cells) {
        record += format("%.0f_%.0f_%.0f_%.0f ", row.altitude_band, row.tas_sum / row.line_count, cell.weight_band,
                         cell.fuel_flow_sum / cell.line_count);
      }
    }
    record += "\n";
  }
  if (!descent.empty()) {
    record += "Descent=";
    for (const SummaryRow& row : descent) {
      record += format("%.0f_%.0f_%d_%.0f ", row.altitude_band, row.tas_sum / row.line_count,
                       saturate_i32(std::fabs(row.vs_sum / row.line_count)), row.fuel_flow_sum / row.cell_count);
    }
    record += "\n";
  }
  record += "\n";
  return record;
}

void append_flight_log_summary() {
  std::string fpl;
  const bool readable = read_file(sim_path(kFplLog), fpl);
  if (aircraft_name.empty()) return;
  const std::string path = sim_path(kFlightLog);
  std::string log;
  // The record goes in with the file rewritten whole, so a crash leaves the old file or the
  // new one; a file that exists but cannot be read is left alone rather than replaced.
  if (file_exists(path) && !read_file(path, log)) return;
  log += flight_log_summary_record(fpl, readable, origin_ident, dest_ident, aircraft_name, local_date_text());
  write_file_atomic(path, log);
}

void flight_log_update(int32_t mode) {
  if (payload_refresh_done == 0.0) {
    read_weights();
    if (mode == 3) {
      flight_log_prepared = 1;
      return;
    }
    payload_refresh_done = 1.0;
  }

  bool due = false;
  bool restarted = false;
  if (flight_phase == -1) {
    flight_phase = kInitLoad;
    due = true;
    restarted = true;
    start_fuel_on_board = get_fuel_on_board();
  }
  if (advance_phase()) due = true;

  std::string waypoint = "---";
  if (mode == 1) {
    if (active_wpt_index >= 0 && active_wpt_index <= active_route_last && active_wpt_index <= kRouteLastMax) {
      waypoint = active_route[active_wpt_index].ident;
    }
  } else if (!due) {
    return;
  }

  const double t = flight_time_seconds;
  const double vs = vertical_speed;
  const std::string path = sim_path(kFplLog);
  bool written = false;
  // A new flight replaces the log whole by its header and first line, also when the aircraft
  // was already rolling and the restart went on past InitLoad: the old flight's lines would
  // otherwise end up in this flight's summary.
  if (flight_phase == kInitLoad || restarted) {
    if (is_directory(parent_folder(path))) {
      const double ff = get_total_fuel_flow();
      const double fob = get_fuel_on_board();
      written = write_file_atomic(path, header_text() + data_line(waypoint, ff, fob));
    }
  } else if (std::FILE* f = std::fopen(path.c_str(), "ab")) {
    const double ff = get_total_fuel_flow();
    const double fob = get_fuel_on_board();
    // One write of the whole line, so the log never ends in part of one.
    const std::string line = data_line(waypoint, ff, fob);
    written = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    if (std::fclose(f) != 0) written = false;
  }
  if (written && flight_phase == kEndFlight) append_flight_log_summary();
  last_log_time = t;
  last_log_vs = vs;
}

}  // namespace vyr

namespace vyr {

void reset_flight_log_globals() {
  flight_log_prepared = 0;
  payload_station_count = 0.0;
  payload_weight = 0.0;
  start_fuel_on_board = 0.0;
  takeoff_zulu_hour = 0.0;
  takeoff_zulu_minute = 0.0;
  reset_value(landing_time_text);
  last_log_time = 0.0;
  last_log_vs = 0.0;
  arrival_stop_time = 0.0;
}

}  // namespace vyr
