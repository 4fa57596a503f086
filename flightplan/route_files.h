// Route files (".RTE"): one flight plan as a small text file in the flight plans folder. Header
// lines (key=value) come first, then "[FlightPlan]", then one line a leg, the origin first:
//
//   CruiseAlt=35000
//   [FlightPlan]
//   KSEA             47.44900  -122.30900  APT ---
//   SEA              47.43556  -122.30944  VOR 116.80 ...
//
// write_route_file saves active_route; load_route_file loads the MCU's choice into both routes and
// activates it; load_route_file_cdu loads into mod_route for EXEC; load_next_fpl reads a file into
// next_plan for the stored-plan catalogue.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "flightplan/route.h"
#include "flightplan/exec_erase.h"

namespace vyr {

// The plain file name load_route_file reads (the MCU FPLN page copies a catalogue name into it).
extern std::string route_file_name;
// The request of the last load_route_file that opened its file.
extern int32_t route_load_request_last;
// plan_cruise_altitude and plan_approach_info (the plan's CruiseAlt and ApproachInfo, waiting
// for EXEC) are declared with EXEC.

// True for a name that is one file-name component: not empty, not "." or "..", no '/', '\\' or
// ':', no control character. Names typed by the pilot or found in a folder listing must pass
// before they are joined to the plans folder, so no name reaches outside it.
bool is_plain_file_name(std::string_view name);

// The folders of the readers (aircraft file's FlightPlansFolder, else vyr.cfg's, else
// "\vyr\flightplans" under sim_folder) and of the writer (vyr.cfg's, else the default).
std::string flight_plans_reader_folder();
std::string flight_plans_writer_folder();
// A plain file name in a folder; "" when the name is not a plain file name.
std::string flight_plan_file_path(const std::string& folder, std::string_view name);

// A leg position a plan may hold: finite, latitude within -90..90, longitude within -180..180.
bool is_route_position(double lat, double lon);

// The seven blank-separated fields of a leg line (missing ones empty).
struct RteLineFields {
  std::string ident, lat, lon, type, frequency, via, segment;
};
void split_rte_line(std::string_view line, RteLineFields& out);
// The leg as a reader stores it (frequency "---" empty, no constraints).
RouteLeg rte_fields_to_leg(const RteLineFields& f);
// One leg line as the writer writes it (ending in CR LF).
std::string format_rte_leg_line(const RouteLeg& leg);
// The text write_route_file writes for active_route (the leg types are the corrected ones).
std::string format_route_file();

// A route loaded whole starts with no procedures: the origin's slot and SID list, or the
// destination's slot and STAR list, are loaded afresh and their choices cleared.
void take_loaded_origin(const std::string& ident);
void take_loaded_destination(const std::string& ident);
// The guidance of a route loaded whole starts at its first leg with the destination as VNAV
// target, no VNAV speed set and no holds.
void restart_guidance_for_loaded_route();

// Saves active_route under the name in the writer's folder: 1 written, 0 not (nothing changes).
int32_t write_route_file(std::string_view file_name);
// Sets the simulator clock to the system UTC time (hours and minutes keys).
void send_utc_time_keys();
// Reads route_file_name into both routes and activates the plan (request 1: the MCU FPLN page).
// Returns 1 when loaded, 0 when the file cannot be read or holds no sound plan (fewer than two
// legs, a leg line short of ident, latitude, longitude, type and frequency, or a position that is
// not wholly a number or is off the earth): then nothing changes but the MCU entry line, which
// says so. A CruiseAlt the pages would not accept, or a fuel value that is not a number, is absent.
int32_t load_route_file(int32_t request);
// Reads the file into mod_route ("NEXT FPL" starts an empty plan); quiet skips the header keys
// and the set-up after the legs.
// Returns 1 when the file was read (or "NEXT FPL"), 0 when it could not be or holds no sound plan
// (as for load_route_file): then nothing changes.
int32_t load_route_file_cdu(std::string_view file_name, uint32_t quiet);
// Reads the file's legs into next_plan (next_plan_last -1 when there are none).
void load_next_fpl(std::string_view file_name, uint32_t skip_header);

}  // namespace vyr
