/*
 * Reads an aircraft's performance text into climb, cruise, descent and altitude tables, then plans
 * a cruise altitude and speeds from them. Parser keeps the current section between lines and
 * appends rows to the global tables, which the nearest-row lookups search. max_cruise_altitude
 * simulates climb and descent over half the route, lowers the ceiling until both fit, and repeats
 * with a new weight estimate. The tables must be loaded first; without usable climb, cruise and
 * descent rows the planner returns 0.0 and leaves its outputs alone.
 */
#include "guidance/perf_tables.h"
#include "guidance/guidance_reset.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/module_state.h"
#include "guidance/fms_state.h"
#include "guidance/route_walk.h"
#include "guidance/vnav_plan.h"
#include "flightplan/route.h"
#include "navdb/geodesy.h"
#include "platform/win32/files.h"
#include "platform/win32/number_field.h"
#include "platform/win32/text.h"

namespace vyr {

// The parser raises the count before it writes, so slot 0 keeps its zeros and index 0 can mean
// that no row was found.
ClimbRow perf_climb[kPerfRowMax + 1];
int32_t perf_climb_count = 0;
CruiseRow perf_cruise[kPerfRowMax + 1];
int32_t perf_cruise_count = 0;
DescentRow perf_descent[kPerfRowMax + 1];
int32_t perf_descent_count = 0;
AltitudeRow perf_altitude[kPerfRowMax + 1];
int32_t perf_altitude_count = 0;
double perf_weights[kPerfWeightMax + 1] = {};
int32_t perf_weight_count = 0;

namespace {

// Room for the widest row: altitude, airspeed and the 26 cruise cells.
constexpr size_t kTokenMax = 28;

enum class Section { kNone, kGrwt, kUnits, kClimb, kCruise, kDescent, kAltitude };

Section section_of(std::string_view name) {
  if (name == "GRWT") return Section::kGrwt;
  if (name == "UNITS") return Section::kUnits;
  if (name == "CLIMB") return Section::kClimb;
  if (name == "CRUISE") return Section::kCruise;
  if (name == "DESCENT") return Section::kDescent;
  if (name == "Altitude") return Section::kAltitude;
  return Section::kNone;
}

// Resetting the counts is enough, because the lookups stop at the count and old rows beyond it are
// not reached.
void clear_tables() {
  perf_climb_count = 0;
  perf_cruise_count = 0;
  perf_descent_count = 0;
  perf_altitude_count = 0;
  perf_weight_count = 0;
}

// The tokens are views into the line being read, so they hold good only while that text exists.
struct Parser {
  Section section = Section::kNone;
  std::vector<std::string_view> tokens;

  void line(std::string_view text) {
    if (text.size() > static_cast<size_t>(kPerfLineMax)) text = text.substr(0, kPerfLineMax);
    // A comment is recognised by a semicolon in the very first column, before any splitting.
    if (!text.empty() && text[0] == ';') return;
    split_tokens(text, tokens);
    if (tokens.size() > kTokenMax) tokens.resize(kTokenMax);
    if (tokens.empty()) return;
    if (tokens[0][0] == '[') {
      header(text);
      return;
    }
    data();
  }

  void header(std::string_view text) {
    std::string name;
    for (char c : text) {
      if (c != '[' && c != ']') name.push_back(c);
    }
    // The words are views into name, which has to outlive them. An unknown name selects kNone, so
    // the lines below it are dropped.
    const std::vector<std::string_view> words = split_tokens(name);
    section = section_of(token_at(words, 0));
    if (section == Section::kGrwt) {
      perf_weight_count = 0;
      // Token 0 is the bracketed name, and up to eight weights follow it. They are written in
      // thousands of pounds: 12.5 is stored as 12500.
      for (size_t t = 1; t <= 8 && t < tokens.size(); ++t) {
        // A weight that is not a number is no weight (0), and its column stays in place.
        perf_weights[++perf_weight_count] = number_field(tokens[t]).value_or(0.0) * 1000.0;
      }
      // The weights head the cruise table that follows.
      section = Section::kCruise;
    }
  }

  // The row's leading values (altitude, speeds, rates) must all be numbers, or the row is no
  // row; a cell that is not a number is an empty cell (0), which the lookups pass over.
  bool numbers(size_t count, double* out) const {
    for (size_t t = 0; t < count; ++t) {
      const std::optional<double> v = number_field(token_at(tokens, t));
      if (!v) return false;
      out[t] = *v;
    }
    return true;
  }
  double cell(size_t t) const { return number_field(token_at(tokens, t)).value_or(0.0); }

  void data() {
    double v[4] = {0.0, 0.0, 0.0, 0.0};
    switch (section) {
      case Section::kClimb: {
        // The tests come before the count is raised, so a rejected row takes up no slot.
        if (perf_climb_count >= kPerfRowMax || !numbers(3, v)) return;
        ClimbRow& r = perf_climb[++perf_climb_count];
        // A slot may still hold a row of an earlier load; without the reset, cell_count would go
        // on from its old value.
        r = ClimbRow{};
        r.altitude = v[0];
        r.tas = v[1];
        r.vertical_speed = v[2];
        for (size_t t = 3; t < tokens.size() && r.cell_count < kClimbCellMax; ++t) {
          r.cells[r.cell_count++] = cell(t);
        }
        break;
      }
      case Section::kCruise: {
        if (perf_cruise_count >= kPerfRowMax || !numbers(2, v)) return;
        CruiseRow& r = perf_cruise[++perf_cruise_count];
        r = CruiseRow{};
        r.altitude = v[0];
        r.tas = v[1];
        for (size_t t = 2; t < tokens.size() && r.cell_count < kCruiseCellMax; ++t) {
          r.cells[r.cell_count++] = cell(t);
        }
        break;
      }
      case Section::kDescent: {
        if (perf_descent_count >= kPerfRowMax || !numbers(4, v)) return;
        // No reset is needed here, as the four assignments cover the whole row.
        DescentRow& r = perf_descent[++perf_descent_count];
        r.altitude = v[0];
        r.tas = v[1];
        r.vertical_speed = v[2];
        r.fuel_flow = v[3];
        break;
      }
      case Section::kAltitude: {
        if (perf_altitude_count >= kPerfRowMax || !numbers(1, v)) return;
        AltitudeRow& r = perf_altitude[++perf_altitude_count];
        r.altitude = v[0];
        r.value = cell(1);  // stored, not used
        break;
      }
      default:
        break;  // UNITS entries and lines of unknown sections go nowhere
    }
  }
};

// Whole-number difference of the lookups; ties keep the earlier row.
double whole_diff(double a, double b) { return std::trunc(std::fabs(a - b)); }

// Index 0 doubles as the mark that nothing is chosen yet, which is why the rows must start at 1.
// The strict comparison is what lets the earlier row win a tie.
template <class Row, class Usable>
int32_t nearest_row(const Row* rows, int32_t count, double altitude, Usable usable) {
  int32_t best = 0;
  double best_diff = 0.0;
  for (int32_t i = 1; i <= count; ++i) {
    if (!usable(rows[i])) continue;
    const double d = whole_diff(rows[i].altitude, altitude);
    if (best == 0 || d < best_diff) {
      best = i;
      best_diff = d;
    }
  }
  return best;
}

}  // namespace

void parse_performance_text(std::string_view text) {
  clear_tables();
  Parser p;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    // A last line without a line feed is still read; pos then passes the end and the loop stops.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    p.line(line);
    pos = end + 1;
  }
}

void load_performance_tables() {
  clear_tables();
  if (performance_data.empty()) return;
  std::string text;
  if (!read_file(performance_data, text)) {
    const std::string design = "\\vyr\\aircraft\\" + performance_data;
    const std::string path = sim_path(design.c_str());
    if (!read_file(path, text)) return;
  }
  parse_performance_text(text);
}

int32_t nearest_climb_row(double altitude) {
  return nearest_row(perf_climb, perf_climb_count, altitude,
                     [](const ClimbRow& r) { return r.tas > 0.0 && r.vertical_speed > 0.0; });
}

int32_t nearest_cruise_row(double altitude) {
  return nearest_row(perf_cruise, perf_cruise_count, altitude,
                     [](const CruiseRow& r) { return r.tas > 0.0; });
}

int32_t nearest_descent_row(double altitude) {
  return nearest_row(perf_descent, perf_descent_count, altitude,
                     [](const DescentRow& r) { return r.tas > 0.0 && r.vertical_speed > 0.0; });
}

double nearest_cell(const double* cells, int32_t count, double weight) {
  int32_t best = -1;
  double best_diff = 0.0;
  for (int32_t i = 0; i < count; ++i) {
    if (!(cells[i] > 0.0)) continue;
    const double d = whole_diff(cells[i], weight);
    if (best < 0 || d < best_diff) {
      best = i;
      best_diff = d;
    }
  }
  // With cells present but none above 0, the first is returned as it is; with no cells at all,
  // 0.0.
  if (best < 0) return count > 0 ? cells[0] : 0.0;
  return cells[best];
}

namespace {

// One simulated phase: the recorded segments and the averages over them.
struct Segment {
  double tas, vs, ff, time;
};

struct PhaseResult {
  double tas = 0.0;
  double vs = 0.0;
  double ff = 0.0;
};

// The averaging rule of the planner: (sum of T x sum of x / T) / n / n.
PhaseResult average(const std::vector<Segment>& segs) {
  PhaseResult r;
  const double n = static_cast<double>(segs.size());
  double sum_t = 0.0, tas_t = 0.0, vs_t = 0.0, ff_t = 0.0;
  for (const Segment& s : segs) {
    sum_t += s.time;
    tas_t += s.tas / s.time;
    vs_t += s.vs / s.time;
    ff_t += s.ff / s.time;
  }
  r.tas = sum_t * tas_t / n / n;
  r.vs = sum_t * vs_t / n / n;
  r.ff = sum_t * ff_t / n / n;
  return r;
}

// Climbs (climb table) or "descends upwards" (descent table) from a start altitude in 20 nm
// steps while below the ceiling and inside the half route. The weight falls with the fuel
// burnt. A run that records no segment gives the values of its last step.
PhaseResult simulate(bool climb, double start_alt, double ceiling, double half, double& weight) {
  // weight is changed in place, so the descent run starts from what the climb run left.
  std::vector<Segment> segs;
  double alt = start_alt;
  double dist = 0.0;
  bool first = true;
  Segment prev{0.0, 0.0, 0.0, 0.0};
  Segment last{0.0, 0.0, 0.0, 0.0};
  bool any_step = false;
  // The step values at an altitude.
  auto step_values = [&](double a, Segment& s) {
    double tas, vs, ff;
    if (climb) {
      const ClimbRow& r = perf_climb[nearest_climb_row(a)];
      tas = r.tas;
      vs = r.vertical_speed;
      ff = nearest_cell(r.cells, r.cell_count, weight);
    } else {
      const DescentRow& r = perf_descent[nearest_descent_row(a)];
      tas = r.tas;
      vs = r.vertical_speed;
      ff = r.fuel_flow;
    }
    // Below 10,000 ft the configured restriction comes first, then a cap of 300 kt on the result.
    if (a < 10000.0) {
      if (clb_spd_rest > 0.0 && a < clb_alt_rest) {
        // The climb uses the restriction as an indicated speed, the descent as it stands.
        tas = climb ? ias_to_tas(clb_spd_rest, a) : clb_spd_rest;
      }
      if (tas > 300.0) tas = 300.0;
    }
    s.tas = tas;
    s.vs = vs;
    s.ff = ff;
    // Seconds needed for 20 nm: 300 at 240 kt. A speed of 0 or below gives 0, which makes the loop
    // stop instead of dividing by zero.
    s.time = tas > 0.0 ? 20.0 / tas * 3600.0 : 0.0;
  };
  while (alt < ceiling && dist < half) {
    Segment s;
    step_values(alt, s);
    if (!(s.time > 0.0)) break;  // a restriction speed of 0 or below: no step can be made
    // A segment is recorded when the airspeed changes, not at each step, so steps at one speed
    // count once with the values of the latest.
    if (!first && s.tas != prev.tas) segs.push_back(prev);
    first = false;
    // At 1,500 ft/min a step of 300 s adds 7,500 ft, so the run can end well above the ceiling.
    alt += s.vs / 60.0 * s.time;
    weight -= s.ff / 3600.0 * s.time;
    dist += 20.0;
    prev = s;
    last = s;
    any_step = true;
  }
  // The segment still open is added only if the half route ran out first. A run that reached the
  // ceiling leaves its last speed out of the average.
  if (any_step && alt < ceiling) segs.push_back(last);
  if (segs.empty()) {
    // Without a step, because the start is at or above the ceiling or the speed is not positive,
    // the values at the start altitude are reported.
    if (!any_step) step_values(alt, last);
    PhaseResult r;
    r.tas = last.tas;
    r.vs = last.vs;
    r.ff = last.ff;
    return r;
  }
  return average(segs);
}

// Distance to climb or descend through `alt` feet at a rate and speed; 0 when the rate is not
// positive.
double phase_distance(double alt, const PhaseResult& p) {
  if (!(p.vs > 0.0)) return 0.0;
  // Minutes times miles per minute: 30,000 ft at 1,500 ft/min and 300 kt takes 20 minutes and 100
  // nm.
  return alt / p.vs * p.tas / 60.0;
}

}  // namespace

double max_cruise_altitude() {
  // Altitude 0 is just a probe here: a lookup returns 0 only if no row is usable, whatever the
  // altitude.
  if (nearest_climb_row(0.0) == 0 || nearest_cruise_row(0.0) == 0 ||
      nearest_descent_row(0.0) == 0) {
    return 0.0;
  }
  if (active_route_last < 1) return 0.0;

  const double length = route_length_between(1, active_route_last);
  double dist = 0.0, course = 0.0;
  // Only the course is used, for the semicircular rule at the end; the distances below rest on the
  // length along the route.
  great_circle_dist_brg(active_route[0].lat, active_route[0].lon,
                        active_route[active_route_last].lat, active_route[active_route_last].lon,
                        dist, course);
  // A 1,000 nm route gives 200 nm for each phase, 300 nm gives 135 and 60 nm gives 30. The 15 nm
  // taken off in the middle case leaves some cruise between the phases.
  double half = length / 2.0;
  if (half > 450.0) {
    half = 200.0;
  } else if (half > 35.0) {
    half = length / 2.0 - 15.0;
  }

  // The search starts from the higher of the configured maximum and the table's altitudes, and
  // from then on the ceiling only comes down.
  double ceiling = static_cast<double>(max_cruise);
  for (int32_t i = 1; i <= perf_altitude_count; ++i) {
    if (perf_altitude[i].altitude > ceiling) ceiling = perf_altitude[i].altitude;
  }
  // A file's absurd altitude must not make the 1,000 ft step-down below run for ever.
  if (!(ceiling <= 100000.0)) ceiling = 100000.0;

  double weight = zero_fuel_weight + 100.0;
  // An altitude of -999 or below counts as not set and is replaced by 0.
  const double origin_alt = active_route[0].altitude > -999.0 ? active_route[0].altitude : 0.0;
  const double dest_alt = active_route[active_route_last].altitude > -999.0
                              ? active_route[active_route_last].altitude
                              : 0.0;
  PhaseResult clb, des;
  double cruise_tas = 0.0;
  // Ceiling, fuel and weight depend on one another, so they are refined over six passes. The
  // ceiling carries over from pass to pass, and the weight is rebuilt at the end of each.
  for (int pass = 0; pass < 6; ++pass) {
    clb = simulate(true, origin_alt, ceiling, half, weight);
    double climb_d = phase_distance(ceiling, clb);
    des = simulate(false, dest_alt, ceiling, half, weight);
    double descent_d = phase_distance(ceiling, des);
    const CruiseRow& row = perf_cruise[nearest_cruise_row(ceiling)];
    cruise_tas = row.tas;
    const double cell = nearest_cell(row.cells, row.cell_count, weight);
    for (int step = 0; step < 100 && (climb_d > half || descent_d > half) && ceiling > 3000.0; ++step) {
      // Only a phase that does not fit is measured again. With 135 nm allowed, 2,000 ft/min and
      // 480 kt, 35,000 ft needs 140 nm, 34,000 needs 136 and 33,000 needs 132, which fits.
      ceiling -= 1000.0;
      if (climb_d > half) climb_d = phase_distance(ceiling, clb);
      if (descent_d > half) descent_d = phase_distance(ceiling, des);
    }
    // Zero fuel weight plus the fuel of the three phases, each as hours times pounds per hour: 100
    // nm at 300 kt and 3,000 lb/h adds 1,000 lb.
    double w = zero_fuel_weight;
    if (clb.tas > 0.0) w += climb_d / clb.tas * clb.ff;
    if (cruise_tas > 0.0) w += (length - climb_d - descent_d) / cruise_tas * cell;
    if (des.tas > 0.0) w += std::min(half, descent_d) / des.tas * des.ff;
    weight = w;
  }

  const double result = semicircular_altitude(ceiling, course);
  climb_tas = clb.tas;
  // Climb and descent speeds are converted at a fixed 15,000 ft, the cruise speed at the chosen
  // altitude. The Mach numbers below come from these whole-number speeds, so they must be set
  // first.
  climb_ias = saturate_i32(tas_to_ias(clb.tas, 15000.0));
  cruise_ias = saturate_i32(tas_to_ias(cruise_tas, result));
  descent_ias = saturate_i32(tas_to_ias(des.tas, 15000.0));
  descent_tas = des.tas;
  climb_mach = ias_to_mach(climb_ias, 15000.0);
  cruise_mach = ias_to_mach(cruise_ias, result);
  descent_mach = ias_to_mach(descent_ias, 15000.0);
  climb_rate = saturate_i32(clb.vs);
  descent_rate = des.vs;
  return result;
}

}  // namespace vyr

namespace vyr {

// Unlike clear_tables, this resets the row contents as well as the counts.
void reset_perf_tables_globals() {
  reset_value(perf_climb);
  perf_climb_count = 0;
  reset_value(perf_cruise);
  perf_cruise_count = 0;
  reset_value(perf_descent);
  perf_descent_count = 0;
  reset_value(perf_altitude);
  perf_altitude_count = 0;
  reset_value(perf_weights);
  perf_weight_count = 0;
}

}  // namespace vyr
