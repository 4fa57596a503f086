/*
 * Carries data between the FMS and the simulator in three separate exchanges. Outward,
 * active_route is turned into XML text, written to disk and then loaded by the simulator through
 * SimConnect. Inward, the simulator's GPS block is copied leg by leg into mod_route, the legs are
 * typed from the navigation tables, and the result is activated as a new plan. Fuel is spread over
 * the tank groups and sent through FSUIPC in one open, write, process and close sequence. The only
 * state defined here is the cached pointer to the GPS block.
 */
#include "flightplan/sim_handover.h"
#include "flightplan/flightplan_reset.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "cdu/cdu_state.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_files.h"
#include "flightplan/exec_erase.h"
#include "flightplan/route_selections.h"
#include "flightplan/selection_lists.h"
#include "frame/config.h"
#include "frame/gauge_frame.h"
#include "frame/fsuipc_offsets.h"
#include "frame/key_events.h"
#include "frame/module_state.h"
#include "frame/panel_services.h"
#include "frame/sim_readers.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "navdb/airport_slots.h"
#include "navdb/geodesy.h"
#include "navdb/nav_tables.h"
#include "platform/fsuipc/fsuipc.h"
#include "platform/simconnect/simconnect.h"
#include "platform/win32/cp1252.h"
#include "platform/win32/files.h"

namespace vyr {

// Bound on the first import and reused by later ones; while it is null, each import tries to bind
// it again.
void* gps_data_ptr = nullptr;

namespace {

// Block layout of "FS2002 GPS DATA".
constexpr uint32_t kGpsMinBlockSize = 184;
// Byte offsets within the block. The entry array is not inside the block itself: the block holds a
// pointer to it at kGpsArrayOffset.
constexpr size_t kGpsCountOffset = 168;
constexpr size_t kGpsArrayOffset = 176;
constexpr size_t kGpsEntrySize = 72;
constexpr size_t kGpsEntryLat = 12;
constexpr size_t kGpsEntryLon = 16;
constexpr size_t kGpsEntryIdent = 56;
// Comes to (72 - 56) / 2 = 8 UTF-16 units, so an ident that fills its field has no NUL and the
// reader must stop by count.
constexpr size_t kGpsIdentUnits = (kGpsEntrySize - kGpsEntryIdent) / 2;  // to the end of the entry

// Idents go into element text; the few characters XML reserves are written as entities.
std::string xml_text(const std::string& text) {
  std::string out;
  // Goes over the source text once, so the ampersand of an entity already added is not escaped a
  // second time.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c; break;
    }
  }
  return out;
}

void leg_position_texts(const RouteLeg& leg, std::string& lat_out, std::string& lon_out) {
  std::string lat_text, lon_text;
  // The longitude goes in with its sign turned round, because the converter counts it the opposite
  // way from RouteLeg. Dropping the minus would swap east and west in the written plan.
  latlon_to_dms_text(leg.lat, -leg.lon, lat_text, lon_text, 1);
  pln_latlon_text(lat_text, lon_text, lat_out, lon_out);
}

const char* waypoint_type_text(const std::string& type) {
  if (type == "APT") return "Airport";
  if (type == "V") return "VOR";
  if (type == "N") return "NDB";
  return "Intersection";
}

// Starts after the hemisphere letter and splits the rest at the colons into degrees, minutes and
// seconds. "W122:18:33" gives the fields 122, 18 and 33. Empty text gives empty output.
void dms_to_pln(const std::string& text, std::string& out) {
  out.clear();
  if (text.empty()) return;
  std::string fields[3];
  int n = 0;
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] == ':') {
      // The index stops at 2, so extra colons cannot run past the three fields; whatever follows
      // them is added to the seconds.
      if (n < 2) ++n;
      continue;
    }
    fields[n] += text[i];
  }
  // The byte B0 is the degree sign in Windows-1252, the encoding the XML header declares. The
  // quote mark that closes the seconds is left off here and added by format_tmpfplan_pln.
  out = std::string(1, text[0]) + fields[0] + "\xB0 " + fields[1] + "' " + fields[2] + ".00";
}

template <class T>
T read_at(const unsigned char* base, size_t offset) {
  // Copying the bytes lets a value be read at any offset, without demands on the alignment of the
  // host's memory.
  T v{};
  std::memcpy(&v, base + offset, sizeof v);
  return v;
}

}  // namespace

void pln_latlon_text(const std::string& lat_text, const std::string& lon_text, std::string& lat_out,
                     std::string& lon_out) {
  dms_to_pln(lat_text, lat_out);
  dms_to_pln(lon_text, lon_out);
}

std::string tmpfplan_path() { return sim_path("\\Vyr\\Navdata\\tmpfplan.pln"); }

// Builds the whole document in memory: a header from the first and last legs, then one ATCWaypoint
// for each remaining leg. An empty route gives an empty string.
std::string format_tmpfplan_pln() {
  if (active_route_last < 0) return {};
  // The count is limited to the array before it serves as an index for the destination and the
  // waypoint loop.
  int32_t last = active_route_last > kRouteLastMax ? kRouteLastMax : active_route_last;
  const RouteLeg& first = active_route[0];
  const RouteLeg& dest = active_route[last];
  std::string first_lat, first_lon, dest_lat, dest_lon;
  leg_position_texts(first, first_lat, first_lon);
  leg_position_texts(dest, dest_lat, dest_lon);
  const std::string from = xml_text(first.ident);
  const std::string to = xml_text(dest.ident);
  std::string o;
  o += "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\r\n\r\n";
  o += "<SimBase.Document Type=\"AceXML\" version=\"1,0\">\r\n";
  o += "    <Descr>AceXML Document</Descr>\r\n";
  o += "    <FlightPlan.FlightPlan>\r\n";
  o += "        <Title>" + from + " to " + to + "</Title>\r\n";
  o += "        <FPType>IFR</FPType>\r\n";
  o += "        <RouteType>HighAlt</RouteType>\r\n";
  o += "        <CruisingAlt>" + std::to_string(cruise_altitude) + "</CruisingAlt>\r\n";
  o += "        <DepartureID>" + from + "</DepartureID>\r\n";
  o += "        <DepartureLLA>" + first_lat + "\" , " + first_lon + "\",</DepartureLLA>\r\n";
  o += "        <DestinationID>" + to + "</DestinationID>\r\n";
  o += "        <DestinationLLA>" + dest_lat + "\" , " + dest_lon + "\",</DestinationLLA>\r\n";
  o += "        <Descr>" + from + ", " + to + "</Descr>\r\n";
  o += "        <DeparturePosition>" + xml_text(first.dep_position) + "</DeparturePosition>\r\n";
  o += "        <DepartureName>" + from + "</DepartureName>\r\n";
  o += "        <DestinationName>" + to + "</DestinationName>\r\n";
  o += "        <AppVersion>\r\n";
  o += "            <AppVersionMajor>10</AppVersionMajor>\r\n";
  o += "            <AppVersionBuild>60905</AppVersionBuild>\r\n";
  o += "        </AppVersion>\r\n";
  // With the index at 999 no waypoints are written, only the header. Otherwise the list begins one
  // leg before the active waypoint, so the leg being flown keeps its start: index 5 with last 9
  // writes legs 4 to 9, and index 0 starts at 0.
  if (active_wpt_index != 999) {
    int32_t start = active_wpt_index - 1 < 0 ? 0 : active_wpt_index - 1;
    for (int32_t i = start; i <= last; ++i) {
      const RouteLeg& leg = active_route[i];
      // A discontinuity or airway marker is no waypoint (it lies at 0/0): the legs around it join.
      if (is_marker_row(leg)) continue;
      std::string lat, lon;
      leg_position_texts(leg, lat, lon);
      const std::string id = xml_text(leg.ident);
      o += "        <ATCWaypoint id=\"" + id + "\">\r\n";
      o += std::string("             <ATCWaypointType>") + waypoint_type_text(leg.type) + "</ATCWaypointType>\r\n";
      o += "             <WorldPosition>" + lat + "\"," + lon + "\",</WorldPosition>\r\n";
      o += "             <ICAO>\r\n";
      o += "                 <ICAOIdent>" + id + "</ICAOIdent>\r\n";
      o += "             </ICAO>\r\n";
      o += "        </ATCWaypoint>\r\n";
    }
  }
  o += "    </FlightPlan.FlightPlan>\r\n";
  o += "</SimBase.Document>\r\n";
  return o;
}

// An empty route returns before the file is touched, so a plan written earlier stays on disk.
bool write_tmpfplan_pln() {
  if (active_route_last < 0) return false;
  return write_file_atomic(tmpfplan_path(), format_tmpfplan_pln());
}

void load_flight_plan_into_sim() {
  std::string path = tmpfplan_path();
  // From route_state 3 up the file is written afresh from the active route. Below that, a file
  // already on disk is loaded as it is, and without one nothing happens.
  if (route_state >= 3) {
    // The simulator is not asked to load an older plan when the new one could not be written.
    if (!write_tmpfplan_pln()) return;
  } else if (!file_exists(path)) {
    return;
  }
  simconnect_flight_plan_load(simconnect_handle, path.c_str());
}

// Works on mod_route in place. The first and last legs can only become airports, matched by ident
// alone; the legs between are matched by ident and by a distance below 5.0, since one ident can
// occur at several places in the world.
void classify_imported_points() {
  if (mod_route_last < 0) return;
  const int32_t last = mod_route_last > kRouteLastMax ? kRouteLastMax : mod_route_last;
  // The tables are read from entry 1 to the count, which is held to the capacity so that a larger
  // count cannot lead past the end.
  const int32_t apts = airport_count > airport_table_capacity ? airport_table_capacity : airport_count;
  bool found_first = false, found_last = false;
  for (int32_t i = 1; i <= apts && !(found_first && found_last); ++i) {
    const char* id = airport_table[i].ident;
    if (!found_first && mod_route[0].ident == id) {
      mod_route[0].type = "APT";
      found_first = true;
    }
    if (!found_last && mod_route[last].ident == id) {
      mod_route[last].type = "APT";
      found_last = true;
    }
  }
  // With fewer than three legs there is nothing between the two ends.
  if (last < 2) return;
  const int32_t navs = navaid_count > navaid_table_capacity ? navaid_table_capacity : navaid_count;
  const int32_t ints = intersection_count > intersection_table_capacity ? intersection_table_capacity : intersection_count;
  for (int32_t i = 1; i <= last - 1; ++i) {
    RouteLeg& leg = mod_route[i];
    double dist = 0.0, brg = 0.0;
    // Idents longer than five characters skip the navaid table. They become INT when an
    // intersection of that name lies close by and otherwise stay WPT, with no frequency in either
    // case.
    if (leg.ident.size() > 5) {
      leg.type = "WPT";
      leg.frequency.clear();
      for (int32_t k = 1; k <= ints; ++k) {
        const NavRecord& rec = intersection_table[k];
        if (leg.ident != rec.ident) continue;
        great_circle_dist_brg(leg.lat, leg.lon, rec.latitude, rec.longitude, dist, brg);
        if (dist < 5.0) {
          leg.type = "INT";
          break;
        }
      }
      continue;
    }
    int32_t found = 0;
    for (int32_t k = 1; k <= navs; ++k) {
      const NavRecord& rec = navaid_table[k];
      // A navaid of the same name that is too far away does not end the search; the loop goes on
      // to the next one with that ident.
      if (leg.ident != rec.ident) continue;
      great_circle_dist_brg(leg.lat, leg.lon, rec.latitude, rec.longitude, dist, brg);
      if (dist < 5.0) {
        found = k;
        break;
      }
    }
    // A short ident without a nearby navaid becomes WPT; the intersection table is not searched
    // for it.
    if (found == 0) {
      leg.type = "WPT";
      leg.frequency.clear();
      continue;
    }
    const NavRecord& rec = navaid_table[found];
    if (std::strcmp(rec.kind, "V") == 0) {
      leg.type = "VOR";
      leg.frequency = rec.frequency;
      continue;
    }
    // When the match is not a VOR, the next row is tried for a VOR of the same ident close to the
    // leg, and that one wins with its own frequency. This depends on such rows being neighbours in
    // the table, so a change in its sort order would turn these legs into NDB.
    bool next_vor = false;
    if (found + 1 <= navs) {
      const NavRecord& next = navaid_table[found + 1];
      if (leg.ident == next.ident && std::strcmp(next.kind, "V") == 0) {
        great_circle_dist_brg(leg.lat, leg.lon, next.latitude, next.longitude, dist, brg);
        if (dist < 5.0) {
          leg.type = "VOR";
          leg.frequency = next.frequency;
          next_vor = true;
        }
      }
    }
    if (!next_vor) {
      leg.type = "NDB";
      leg.frequency = rec.frequency;
    }
  }
}

// Checks the GPS block, replaces mod_route with its entries, then resets the plan data that
// belonged to the old route and activates the new one. Every early return comes before mod_route
// is touched, so a failed import leaves it as it was.
void import_sim_gps_route(uint32_t mode) {
  if (gps_data_ptr == nullptr) {
    ModuleVar var;
    initialize_var_by_name(var, "FS2002 GPS DATA");
    gps_data_ptr = var.pointer;
    if (gps_data_ptr == nullptr) return;
  }
  const auto* block = static_cast<const unsigned char*>(gps_data_ptr);
  // The first word is compared as the block's size. 184 is the end of an eight-byte pointer at
  // 176, so a smaller block would not hold all the fields read below.
  if (read_at<uint32_t>(block, 0) < kGpsMinBlockSize) return;
  const uint32_t count = read_at<uint32_t>(block, kGpsCountOffset);
  const auto* array = read_at<const unsigned char*>(block, kGpsArrayOffset);
  // A route needs at least a start and an end, so one entry counts as no route.
  if (array == nullptr || count < 2) {
    smiths_message = "NO ACTIVE GPS RTE";
    return;
  }
  // Emptied first and raised once per entry. The loop ends when the last index reaches
  // kRouteLastMax, and further GPS entries are dropped.
  mod_route_last = -1;
  for (uint32_t i = 0; i < count && mod_route_last < kRouteLastMax; ++i) {
    const unsigned char* entry = array + static_cast<size_t>(i) * kGpsEntrySize;
    RouteLeg leg;
    // The ident ends at its NUL or at the end of the entry, whichever comes first.
    std::u16string ident16;
    for (size_t u = 0; u < kGpsIdentUnits; ++u) {
      char16_t c = read_at<char16_t>(entry, kGpsEntryIdent + 2 * u);
      if (c == 0) break;
      ident16 += c;
    }
    leg.ident = utf16_to_cp1252(ident16);
    if (leg.ident.size() > 15) leg.ident.resize(15);
    // The latitude is scaled so that 40007000 is a full circle: a raw 10001750 gives 90 degrees.
    leg.lat = read_at<int32_t>(entry, kGpsEntryLat) / 40007000.0 * 360.0;
    // The low 16 bits are cleared before scaling. The full 64-bit range is one circle, so a raw
    // value of 2 to the power 62 gives 90 degrees and negative values give negative longitudes.
    const int64_t lon_raw = read_at<int64_t>(entry, kGpsEntryLon) & ~static_cast<int64_t>(0xFFFF);
    leg.lon = static_cast<double>(lon_raw) * 360.0 / 18446744073709551616.0;
    ++mod_route_last;
    // The leg was built from defaults and replaces the element whole, so no field of the previous
    // route's leg remains in it.
    copy_leg_whole(mod_route[mod_route_last], leg);
  }
  // Must run before activate_mod_route below, since it sets types and frequencies in mod_route.
  classify_imported_points();

  take_loaded_origin(mod_route[0].ident);
  plan_cruise_altitude = 0;
  plan_approach_info.clear();
  planned_reserve = 0.0;
  take_loaded_destination(dest_ident);
  dest_arrival_actions_done = 0;
  restart_guidance_for_loaded_route();
  route_state_step();
  new_plan_pending = 1;  // the simulator's plan is a new one: it climbs from its start
  activate_mod_route();
  follow_active_route();
  if (mode != 7) smiths_message = "ACTIVE DUZURIZOR RTE LOADED";
  // The clock keys are sent only when the option is on and the aircraft is practically standing
  // still.
  if (set_utc_time_on_fp_load == 1 && ground_speed < 5.0) send_utc_time_keys();
}

// Fills the tank groups in the order mains, centre, auxiliaries, tips, and writes each level as a
// fraction of capacity. Fuel beyond the total capacity is dropped, and nothing is done when FSUIPC
// cannot be opened.
void load_fuel_into_tanks(double fuel_lb) {
  uint32_t result = 0;
  if (!fsuipc_open(0, &result, fsuipc_buffer, kFsuipcBufferSize)) return;
  double per_gallon = get_fuel_weight_per_gallon();
  // A capacity that is negative, infinite or not a number becomes 0, which fill then treats as a
  // tank that is not there.
  auto pounds = [per_gallon](double gallons) {
    double lb = gallons * per_gallon;
    return std::isfinite(lb) && lb > 0.0 ? lb : 0.0;
  };
  // Left and right are added together, and the single fraction found for the pair is written to
  // both sides, which keeps the aircraft balanced when the two tanks are equal.
  const double main_cap = pounds(get_left_main_tank_capacity()) + pounds(get_right_main_tank_capacity());
  const double centre_cap = pounds(get_center_tank_capacity());
  const double aux_cap = pounds(get_left_aux_tank_capacity()) + pounds(get_right_aux_tank_capacity());
  const double tip_cap = pounds(get_left_tip_tank_capacity()) + pounds(get_right_tip_tank_capacity());

  double remaining = std::isfinite(fuel_lb) && fuel_lb > 0.0 ? fuel_lb : 0.0;
  // A tank takes what remains up to its capacity; a tank of no capacity stays empty.
  auto fill = [&remaining](double capacity) {
    if (remaining <= 0.0 || capacity <= 0.0) return 0.0;
    if (capacity > remaining) {
      double fraction = remaining / capacity;
      remaining = 0.0;
      return fraction;
    }
    remaining -= capacity;
    return 1.0;
  };
  // The order of these four calls sets the priority, because each one lowers the shared remainder.
  // With mains of 20000 lb in total, a centre tank of 15000 and 26000 lb of fuel, the mains get
  // 1.0, the centre gets 6000 / 15000 = 0.4 and the rest get 0.
  const int32_t main_level = fsuipc_tank_level(fill(main_cap));
  const int32_t centre_level = fsuipc_tank_level(fill(centre_cap));
  const int32_t aux_level = fsuipc_tank_level(fill(aux_cap));
  const int32_t tip_level = fsuipc_tank_level(fill(tip_cap));

  fsuipc_write(fsuipc_offset::kLeftMainTank, 4, &main_level, &result);
  fsuipc_write(fsuipc_offset::kRightMainTank, 4, &main_level, &result);
  fsuipc_write(fsuipc_offset::kCentreTank, 4, &centre_level, &result);
  fsuipc_write(fsuipc_offset::kLeftAuxTank, 4, &aux_level, &result);
  fsuipc_write(fsuipc_offset::kRightAuxTank, 4, &aux_level, &result);
  fsuipc_write(fsuipc_offset::kLeftTipTank, 4, &tip_level, &result);
  fsuipc_write(fsuipc_offset::kRightTipTank, 4, &tip_level, &result);
  // The writes above are only queued; this call carries them to the simulator, so it has to come
  // before the close.
  fsuipc_process(&result);
  fsuipc_close();
}

}  // namespace vyr

namespace vyr {

// Clearing the pointer makes the next import look the block up again.
void reset_sim_handover_globals() {
  gps_data_ptr = nullptr;
}

}  // namespace vyr
