#include "flightplan/route_files.h"
#include "flightplan/flightplan_reset.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <ctime>
#include <vector>

#include "cdu/cdu_state.h"
#include "flightplan/exec_erase.h"
#include "flightplan/holds.h"
#include "flightplan/pln_import.h"
#include "flightplan/route_airports.h"
#include "flightplan/route_selections.h"
#include "flightplan/selection_lists.h"
#include "flightplan/sim_handover.h"
#include "frame/aircraft_file.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/key_events.h"
#include "frame/key_values.h"
#include "frame/module_state.h"
#include "frame/panel_services.h"
#include "frame/mcu_keyboard.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/flight_log.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "navdb/airport_slots.h"
#include "navdb/geodesy.h"
#include "navdb/nav_tables.h"
#include "navdb/waypoint_lookup.h"
#include "platform/win32/files.h"
#include "platform/win32/number_field.h"
#include "platform/win32/text.h"

namespace vyr {

std::string route_file_name;
int32_t route_load_request_last = 0;

namespace {

constexpr const char* kNone = "------";

std::string format_text(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string out;
  if (n > 0) {
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    out.assign(buf.data(), static_cast<size_t>(n));
  }
  va_end(args);
  return out;
}

bool ends_with_icase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && iequals(text.substr(text.size() - suffix.size()), suffix);
}

// A configured folder as written: absolute, or relative to the simulator folder (the host's
// current directory).
std::string configured_folder(const std::string& folder) {
  if (!folder.empty() && (folder[0] == '/' || folder[0] == '\\')) return resolve_data_path("/", folder);
  std::string base = sim_folder.empty() ? current_directory() : sim_folder;
  return resolve_data_path(base, folder);
}

std::string default_plans_folder() { return sim_path("\\vyr\\flightplans"); }

// Header keys of a line holding "=": every "=" a blank, then key and value.
bool header_key_value(std::string_view line, std::string& key, std::string& value) {
  if (line.find('=') == std::string_view::npos) return false;
  std::string copy(line);
  for (char& c : copy) {
    if (c == '=') c = ' ';
  }
  auto tokens = split_tokens(copy);
  key.assign(token_at(tokens, 0));
  value.assign(token_at(tokens, 1));
  return !key.empty();
}

bool is_flight_plan_marker(const std::string& first_field) { return iequals(first_field, "[FlightPlan]"); }

// The frequency (and, for an intersection or untyped leg, the navaid type) of a leg that names a
// navaid of the database. Returns the record index, 0 when nothing was completed.
int32_t complete_navaid(RouteLeg& leg) {
  if (!leg.frequency.empty() || leg.type == "APT") return 0;
  int32_t n = find_navaid_by_ident(leg.ident, leg.type, leg.lat, leg.lon);
  if (n < 1 || n > navaid_count) return 0;
  const NavRecord& rec = navaid_table[n];
  leg.frequency = rec.frequency;
  if (leg.type == "INT" || leg.type.empty()) {
    std::string kind = rec.kind;
    if (kind == "V") kind = "VOR";
    else if (kind == "N") kind = "NDB";
    leg.type = kind;
  }
  return n;
}

// A converted .PLN plan is read from the file the conversion wrote.
constexpr const char* kConvertedPlan = "Temp.rte";

// The fields every leg line of a route file holds as the writer writes it: ident, latitude,
// longitude, type and frequency ("---" for none). The converted .PLN plan has no frequency.
constexpr size_t kWrittenLegFields = 5;
constexpr size_t kConvertedLegFields = 4;

// The types each writer gives a leg: the route writer its four kinds and "WPT" for any other, the
// .PLN converter its four kinds and "I" before any waypoint of a known kind.
bool is_written_leg_type(std::string_view type, size_t written_fields) {
  if (type == "APT" || type == "VOR" || type == "NDB" || type == "INT") return true;
  return type == (written_fields >= kWrittenLegFields ? "WPT" : "I");
}

// A leg line holds its written fields, a position on the earth given as numbers and a type its
// writer writes. A line cut short, one whose position is not wholly a number, or one whose fields
// a blank inside its ident moved along ("USR 1 47.1 -122.4 WPT ---"), is no leg a writer wrote.
bool is_sound_leg_line(const RteLineFields& f, size_t written_fields) {
  if (f.ident.empty() || !is_written_leg_type(f.type, written_fields)) return false;
  if (written_fields >= kWrittenLegFields && f.frequency.empty()) return false;
  const std::optional<double> lat = number_field(f.lat);
  const std::optional<double> lon = number_field(f.lon);
  return lat && lon && is_route_position(*lat, *lon);
}

// A header value read as a number, as a setting's value is: one that holds none is no value (and
// is reported).
bool header_number(const KeyValue& value, double& out) {
  const std::optional<double> v = key_value_number(value);
  if (v) out = *v;
  return v.has_value();
}

// A CruiseAlt the cruise-altitude entry would accept; any other value is no cruise altitude.
bool header_cruise_altitude(const KeyValue& value, int32_t& out) {
  const std::optional<int32_t> v = key_value_whole(value);
  if (!v) return false;
  if (!cruise_altitude_acceptable(*v)) {
    report_key_value_not_taken(value);
    return false;
  }
  out = *v;
  return true;
}

// The lines of a route file the readers act on: every line that is neither blank nor a comment,
// up to the one that holds leg 200 (a reader stops there).
struct RouteFileText {
  std::vector<std::string> lines;
  int32_t legs = 0;
  bool sound = true;  // every leg line holds its fields and a position on the earth
};

bool read_route_file_text(const std::string& path, size_t written_fields, RouteFileText& out) {
  if (path.empty()) return false;
  LineReader reader(path);
  if (!reader.is_open()) return false;
  bool in_legs = false;
  RteLineFields f;
  std::string_view line;
  while (out.legs <= kRouteLastMax && reader.next(line)) {
    split_rte_line(line, f);
    if (f.ident.empty() || f.ident[0] == ';') continue;  // blank or comment line
    out.lines.emplace_back(line);
    if (in_legs) {
      ++out.legs;
      if (!is_sound_leg_line(f, written_fields)) out.sound = false;
    } else if (is_flight_plan_marker(f.ident)) {
      in_legs = true;
    }
  }
  return true;
}

// A plan the readers take: it opens, holds an origin and at least one leg more, and every leg
// line is whole and lies on the earth. A file cut short (anywhere, also inside a line), emptied
// or overwritten with junk is refused whole, as a missing one is, so it never replaces the plan
// in hand. The plan converted from a .PLN file is read with the fields its converter writes.
bool read_sound_route_file(const std::string& path, bool converted, RouteFileText& out) {
  return read_route_file_text(path, converted ? kConvertedLegFields : kWrittenLegFields, out) && out.legs >= 2 &&
         out.sound;
}

}  // namespace

bool is_route_position(double lat, double lon) {
  return std::isfinite(lat) && std::isfinite(lon) && lat >= -90.0 && lat <= 90.0 && lon >= -180.0 &&
         lon <= 180.0;
}

void send_utc_time_keys() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  if (gmtime_r(&now, &utc) == nullptr) return;
  trigger_key_event(key::kClockHours, static_cast<uint32_t>(utc.tm_hour));
  trigger_key_event(key::kClockMinutes, static_cast<uint32_t>(utc.tm_min));
}

bool is_plain_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

std::string flight_plans_reader_folder() {
  if (!aircraft_flight_plans_folder.empty()) return configured_folder(aircraft_flight_plans_folder);
  if (!flight_plans_folder.empty()) return configured_folder(flight_plans_folder);
  return default_plans_folder();
}

std::string flight_plans_writer_folder() {
  if (!flight_plans_folder.empty()) return configured_folder(flight_plans_folder);
  return default_plans_folder();
}

std::string flight_plan_file_path(const std::string& folder, std::string_view name) {
  if (!is_plain_file_name(name)) return {};
  return resolve_data_path(folder, name);
}

void split_rte_line(std::string_view line, RteLineFields& out) {
  auto tokens = split_tokens(line);
  out.ident.assign(token_at(tokens, 0));
  out.lat.assign(token_at(tokens, 1));
  out.lon.assign(token_at(tokens, 2));
  out.type.assign(token_at(tokens, 3));
  out.frequency.assign(token_at(tokens, 4));
  out.via.assign(token_at(tokens, 5));
  out.segment.assign(token_at(tokens, 6));
}

RouteLeg rte_fields_to_leg(const RteLineFields& f) {
  RouteLeg leg;
  leg.ident = f.ident;
  leg.lat = number_field(f.lat).value_or(0.0);
  leg.lon = number_field(f.lon).value_or(0.0);
  leg.type = f.type;
  leg.frequency = iequals(f.frequency, "---") ? std::string() : f.frequency;
  leg.via = f.via;
  leg.segment = f.segment;
  return leg;
}

namespace {
// A field as one token of the line: the readers split on blanks, so a text with blanks (an ident
// the simulator's route gave) would shift every field after it, and an empty one would drop one.
std::string leg_line_token(const std::string& text, const char* when_empty) {
  if (text.empty()) return when_empty;
  std::string out = text;
  for (char& c : out)
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') c = '_';
  return out;
}
}  // namespace

std::string format_rte_leg_line(const RouteLeg& leg) {
  const std::string ident = leg_line_token(leg.ident, "---");
  const std::string type = leg_line_token(leg.type, "WPT");
  const std::string freq = leg_line_token(leg.frequency, "---");
  const std::string via = leg_line_token(leg.via, "");
  // A reader must never take the segment kind for the via.
  const std::string segment = via.empty() ? std::string() : leg_line_token(leg.segment, "");
  return format_text("%-16s %-2.5f  %-3.5f  %-3s %-6s %-7s %s\r\n", ident.c_str(), leg.lat, leg.lon,
                     type.c_str(), freq.c_str(), via.c_str(), segment.c_str());
}

std::string format_route_file() {
  std::string out;
  if (save_fpl_cruise_alt == 1) out += format_text("CruiseAlt=%d\r\n", cruise_altitude);
  if (selected_approach_index > 0 && selected_approach_index <= slot_approach_capacity) {
    const AirportSlot& dest = airport_slots[2];
    std::string rwy;
    if (selected_approach_runway >= 1 && selected_approach_runway <= slot_runway_capacity)
      rwy = dest.runways[selected_approach_runway].designator;
    out += format_text("ApproachInfo=%s_%s\r\n", dest.approaches[selected_approach_index].proc_name, rwy.c_str());
  }
  out += "[FlightPlan]\r\n";
  int32_t last = active_route_last > kRouteLastMax ? kRouteLastMax : active_route_last;
  for (int32_t i = 0; i <= last; ++i) {
    RouteLeg leg = active_route[i];
    const std::string& t = leg.type;
    if (t != "APT" && t != "VOR" && t != "NDB" && t != "INT") leg.type = "WPT";
    out += format_rte_leg_line(leg);
  }
  return out;
}

int32_t write_route_file(std::string_view file_name) {
  std::string path = flight_plan_file_path(flight_plans_writer_folder(), file_name);
  if (path.empty()) return 0;
  if (!write_file_atomic(path, format_route_file())) return 0;
  // The saved types become the route's own, as a later save or hand-over sees them.
  int32_t last = active_route_last > kRouteLastMax ? kRouteLastMax : active_route_last;
  for (int32_t i = 0; i <= last; ++i) {
    const std::string& t = active_route[i].type;
    if (t != "APT" && t != "VOR" && t != "NDB" && t != "INT") active_route[i].type = "WPT";
  }
  return 1;
}

void take_loaded_origin(const std::string& ident) {
  origin_ident = ident;
  load_airport_slot(origin_ident, 1);
  build_sid_list(kNone, kNone);
  sid_name = kNone;
  sid_transition = kNone;
  dep_runway = kNone;
  mod_origin_ident = origin_ident;
  dep_airport_ident = origin_ident;
}

void take_loaded_destination(const std::string& ident) {
  load_airport_slot(ident, 2);
  build_star_list(kNone, kNone);
  star_name = kNone;
  star_transition = kNone;
  arr_runway = kNone;
}

void restart_guidance_for_loaded_route() {
  vnav_target_index = active_route_last;
  mcu_selected_leg = 1;
  vnav_speed_set = 0;
  dist_to_active_wpt = 999.0;
  holds_present = 0;
  delete_all_holds();
}

int32_t load_route_file(int32_t request) {
  double fuel_sum = 0.0;
  bool converted = false;
  if (ends_with_icase(route_file_name, ".PLN")) {
    if (import_pln_to_rte(route_file_name) == -99) return 0;
    route_file_name = "Temp.RTE";
    converted = true;
  }
  RouteFileText text;
  if (!read_sound_route_file(flight_plan_file_path(flight_plans_reader_folder(), route_file_name), converted,
                             text)) {
    // A plan file that has gone, or holds no plan, leaves the flown route as it is.
    mcu_entry = "Unable to load FP";
    route_load_request = 0;
    display_refresh_tick = 999;
    return 0;
  }
  // A plan read over a flown route replaces it as an executed change does on the other units.
  const bool replaces_flown_route = route_state >= 3;
  fuel_reserve = 0.0;
  active_route_last = -1;
  mod_route_last = -1;
  wpt_sequenced = 0;
  mcu_direct_only = 0;

  cruise_altitude = 0;
  payload_refresh_done = 0.0;
  takeoff_time_text = "-----";
  bool in_legs = false;
  RteLineFields f;
  std::string key, value;
  for (const std::string& line : text.lines) {
    split_rte_line(line, f);
    if (in_legs) {
      RouteLeg leg = rte_fields_to_leg(f);
      ++active_route_last;
      ++mod_route_last;
      copy_leg_whole(mod_route[mod_route_last], leg);
      if (mod_route_last == 1) mod_wpt_index = 1;
      complete_navaid(mod_route[mod_route_last]);
      RouteLeg& act = active_route[active_route_last];
      copy_leg_whole(act, mod_route[mod_route_last]);
      act.ata.clear();
      if (active_route_last == 0 && iequals(act.type, "APT")) {
        fpl_file_loaded = 1;
        take_loaded_origin(act.ident);
        descent_planned = 0;
      }
      if (active_route_last == 1) {
        active_wpt_index = 1;
        if (direct_leg_active == 1) direct_leg_active = 0;
        active_wpt_lat = act.lat;
        active_wpt_lon = act.lon;
        clear_fix_info(0);
      }
    }
    if (header_key_value(line, key, value)) {
      std::string upper = to_upper_ascii(key);
      const KeyValue header{route_file_name, key, value};
      double fuel = 0.0;
      if (iequals(key, "CruiseAlt")) header_cruise_altitude(header, cruise_altitude);
      else if (iequals(key, "TripFuel")) {
        if (header_number(header, fuel)) fuel_sum += fuel;
      } else if (iequals(key, "ResvFuel")) {
        if (header_number(header, fuel)) {
          fuel_reserve = fuel;
          fuel_sum += fuel_reserve;
        }
      } else if (upper.compare(0, 4, "FUEL") == 0) {
        header_number(header, fuel_sum);
      }
    }
    if (!in_legs && is_flight_plan_marker(f.ident)) in_legs = true;
  }

  if (active_route_last > 0) {
    if (mod_route_last + 1 < kRouteSlots) mod_route[mod_route_last + 1].ident = "******";
    double dist = 0.0, brg = 0.0;
    great_circle_dist_brg(aircraft_lat, aircraft_lon, active_route[0].lat, active_route[0].lon, dist, brg);
    const RouteLeg& last_leg = active_route[active_route_last];
    const bool far_from_origin = dist > 7.0;
    const std::string airport_of_interest = far_from_origin ? last_leg.ident : active_route[0].ident;
    vnav_target_lat = last_leg.lat;
    vnav_target_lon = last_leg.lon;
    dest_ident = last_leg.ident;
    mod_dest_ident = last_leg.ident;
    take_loaded_destination(dest_ident);
    set_route_airport(last_leg.ident, 2);
    planned_descent_rate = descent_rate;
    // This plan replaces one picked for EXEC: that plan's cruise altitude and approach are not its.
    plan_cruise_altitude = 0;
    plan_approach_info.clear();
    route_state = 0;
    restart_guidance_for_loaded_route();
    activate_mod_route();
    // VNAV commands the new plan's altitude and speed now, not the old plan's until a leg changes.
    if (replaces_flown_route) rearm_vnav_commands();
    // EXEC of a new route clears the MCU entry line and re-arms the destination set-up; the
    // airport this load asks the MCU to show, and the set-up it chose, are applied after it.
    dest_airport_setup = far_from_origin ? 2 : 1;
    if (request == 1) {
      mcu_entry = airport_of_interest;
      mcu_key_enter = 1;
    } else if (request == 3) {
      textdisp_entry = airport_of_interest;
      textdisp_key_enter = 1;
    }
  }
  dest_arrival_actions_done = 0;
  route_load_request_last = request;
  if (ground_speed < 5.0) {
    if (set_utc_time_on_fp_load == 1) send_utc_time_keys();
    flight_phase = -1;
    if (load_fuel_on_flight_plan_load == 1 && fuel_sum > 5.0) load_fuel_into_tanks(fuel_sum);
    // A file without CruiseAlt has no altitude to set: 0 would send the MCP to the ground.
    if (set_mcp_crz_alt_on_flight_plan_load == 1 && cruise_altitude > 0)
      send_key_event(key::kApAltitude, cruise_altitude);
    if (set_mcp_spd_on_flight_plan_load > 0) send_key_event(key::kApAirspeed, set_mcp_spd_on_flight_plan_load);
    flight_clock_last = -99.0;
    flight_time_seconds = 0.0;
    flight_log_update(0);
  }

  route_load_request = 0;
  display_refresh_tick = 999;
  if (active_route_last < 0) {
    active_route_last = 0;
  } else {
    fpl_file_loaded = 1;
    gnsxls_route_entered = 1;
    if (active_route_last > 0) {
      route_state = 3;
      if (ground_speed < 50.0) {
        climb_ias = climb_ias_ref;
        cruise_ias = cruise_ias_ref;
        descent_ias = descent_ias_ref;
      }
      if (lnav_set_en_route_freqs == 1) tune_enroute_radios(2);
    }
  }
  // A route without a leg 1 has no waypoint to fly to; an index left from the old route would
  // steer to a leg that is no longer there.
  if (active_route_last < 1) active_wpt_index = 999;
  if (set_wpt_baro == 1) trigger_key_event(key::kBarometricSet, 0);
  follow_active_route();
  return 1;
}

int32_t load_route_file_cdu(std::string_view file_name, uint32_t quiet) {
  if (file_name == "NEXT FPL") {
    plan_cruise_altitude = 0;
    planned_reserve = 0.0;
    for (int32_t i = 0; i <= mod_route_last && i < kRouteSlots; ++i) {
      RouteLeg& leg = mod_route[i];
      leg.type.clear();
      leg.frequency.clear();
      leg.proc_note.clear();
      leg.segment.clear();
      leg.via.clear();
    }
    mod_route_last = -1;
    RouteLeg& leg0 = mod_route[0];
    leg0.ident = "******";
    leg0.lat = 0.0;
    leg0.lon = 0.0;
    leg0.type.clear();
    leg0.frequency.clear();
    leg0.proc_note.clear();
    leg0.segment.clear();
    leg0.via.clear();
    leg0.altitude = -999.0;
    leg0.speed = -999.0;
    leg0.course = -1.0;
    leg0.flyover = 0;
    leg0.altitude_set = 0;
    leg0.hold_number = 0;
    mod_route[1].ident.clear();
    mod_wpt_index = 0;
    return 1;
  }
  std::string name = to_upper_ascii(file_name);
  bool converted = false;
  if (ends_with_icase(name, ".PLN")) {
    if (import_pln_to_rte(name) == -99) return 0;
    name = kConvertedPlan;
    converted = true;
  }
  RouteFileText text;
  // A file that cannot be read, or holds no plan, changes nothing: the plan being built or flown
  // stays.
  if (!read_sound_route_file(flight_plan_file_path(flight_plans_reader_folder(), name), converted, text)) return 0;
  plan_cruise_altitude = 0;
  planned_reserve = 0.0;
  mod_route_last = -1;
  wpt_sequenced = 0;
  new_plan_pending = 1;
  planned_fuel = 0.0;
  bool in_legs = false;
  RteLineFields f;
  std::string key, value;
  for (const std::string& line : text.lines) {
    split_rte_line(line, f);
    if (quiet == 0 && header_key_value(line, key, value)) {
      const KeyValue header{name, key, value};
      double fuel = 0.0;
      if (iequals(key, "CruiseAlt")) header_cruise_altitude(header, plan_cruise_altitude);
      else if (iequals(key, "TripFuel")) {
        if (header_number(header, fuel)) planned_fuel += fuel;
      } else if (iequals(key, "ResvFuel")) {
        if (header_number(header, fuel)) {
          planned_reserve = fuel;
          planned_fuel += planned_reserve;
        }
      } else if (iequals(key, "Fuel")) header_number(header, planned_fuel);
      else if (iequals(key, "ApproachInfo")) plan_approach_info = value;
    }
    if (in_legs) {
      ++mod_route_last;
      copy_leg_whole(mod_route[mod_route_last], rte_fields_to_leg(f));
      if (mod_route_last == 1) mod_wpt_index = 1;
      complete_navaid(mod_route[mod_route_last]);
    } else if (is_flight_plan_marker(f.ident)) {
      in_legs = true;
    }
  }
  if (route_state == 0) {
    route_state_step();
    active_wpt_index = 1;
  }
  if (mod_route_last > 0 && quiet == 0) {
    flight_log_update(0);
    const RouteLeg& first = mod_route[0];
    if (first.type == "APT") {
      dep_airport_ident = first.ident;
      mod_origin_ident = first.ident;
      origin_ident = first.ident;
      sid_name = kNone;
      sid_transition = kNone;
      dep_runway = kNone;
      load_airport_slot(dep_airport_ident, 1);
      pending_sid_name = kNone;
      pending_sid_transition = kNone;
      pending_dep_runway = kNone;
    }
    const RouteLeg& last = mod_route[mod_route_last];
    if (last.type == "APT") {
      if (smiths_page == 1 && route_state != 3) {
        mod_dest_ident = last.ident;
        arr_airport_ident = last.ident;
        if (route_state < 2) dest_ident = last.ident;
      } else {
        dest_ident = last.ident;
        arr_airport_ident = last.ident;
      }
      star_name = kNone;
      star_transition = kNone;
      arr_runway = kNone;
      pending_star_name = kNone;
      pending_star_transition = kNone;
      pending_arr_runway = kNone;
      load_airport_slot(arr_airport_ident, 2);
    }
  }
  if (ground_speed < 5.0) {
    if (load_fuel_on_flight_plan_load == 1 && planned_fuel > 5.0) load_fuel_into_tanks(planned_fuel);
    if (set_mcp_crz_alt_on_flight_plan_load == 1 && plan_cruise_altitude > 0)
      send_key_event(key::kApAltitude, plan_cruise_altitude);
    if (set_mcp_spd_on_flight_plan_load > 0) send_key_event(key::kApAirspeed, set_mcp_spd_on_flight_plan_load);
  }
  return 1;
}

void load_next_fpl(std::string_view file_name, uint32_t /*skip_header*/) {
  // No header key is read here, so the pending plan's cruise altitude and reserve stay for EXEC.
  next_plan_last = -1;
  std::string name = to_upper_ascii(file_name);
  bool converted = false;
  if (ends_with_icase(name, ".PLN")) {
    if (import_pln_to_rte(name) == -99) return;
    name = kConvertedPlan;
    converted = true;
  }
  RouteFileText text;
  // The catalogue lists only plans a load would take.
  if (!read_sound_route_file(flight_plan_file_path(flight_plans_reader_folder(), name), converted, text)) return;
  bool in_legs = false;
  RteLineFields f;
  for (const std::string& line : text.lines) {
    split_rte_line(line, f);
    if (in_legs) {
      ++next_plan_last;
      copy_leg_whole(next_plan[next_plan_last], rte_fields_to_leg(f));
      complete_navaid(next_plan[next_plan_last]);
    } else if (is_flight_plan_marker(f.ident)) {
      in_legs = true;
    }
  }
}

}  // namespace vyr

namespace vyr {

void reset_route_files_globals() {
  reset_value(route_file_name);
  route_load_request_last = 0;
}

}  // namespace vyr
