// The GNSXLS ENTER key: flight plan edits at the cursor, DATABASE WPT insertion, direct-to and
// the waypoint pages' entries.
#pragma once
#include <cstdint>
#include <string>

#include "flightplan/plan_intents.h"
#include "flightplan/route.h"

namespace vyr {

extern std::string pilot_wpt_name;
extern std::string pilot_wpt_lat_text;  // "N 47 26.50": [0] N/S, [2..3] degrees, [5..6] minutes
extern std::string pilot_wpt_lon_text;  // "W122 18.33": [0] E/W, [1..3] degrees, [5..6] minutes
extern int32_t pilot_wpt_field;         // 0 none, 1 latitude, 2 longitude
extern std::string offset_radial_text;
extern std::string offset_radial_saved;
extern std::string offset_distance_text;
extern std::string offset_distance_saved;
extern std::string offset_lat_text;
extern std::string offset_lon_text;
extern double offset_radial;
extern double offset_distance;
extern double offset_wpt_lat;
extern double offset_wpt_lon;

// The plan the GNSXLS edits: active_route in ACTIVE FPL mode, mod_route in list mode with a plan
// chosen; none otherwise.
struct GnsxlsPlan {
  RouteLeg* legs = nullptr;
  int32_t* last = nullptr;
  bool active = false;
  bool valid() const { return legs != nullptr; }
};
GnsxlsPlan gnsxls_working_plan();

// Inserts a leg at the cursor of the plan (legs from the cursor on move up one). False, and the
// plan unchanged, when it is full or the cursor lies outside 0..last+1.
bool gnsxls_insert_at_cursor(const GnsxlsPlan& plan, const std::string& ident, const std::string& type,
                             double lat, double lon, const std::string& frequency, bool database_variant);
// Deletes the leg at the cursor; false when the cursor is not a leg 1..last.
bool gnsxls_delete_at_cursor(const GnsxlsPlan& plan);
// An edit at the cursor ends the procedure the cursor's leg belongs to.
void gnsxls_break_procedures(const GnsxlsPlan& plan);
// The active route was changed on this unit, without EXEC: its vertical plan is made afresh as
// EXEC makes it (predictions, TOC and TOD, the VNAV target), and the route is handed to the
// simulator when synchronisation is on; the modification follows it (follow_active_route).
void gnsxls_active_route_changed();
// follow_active_route with the plan pages' row cursor (mod_wpt_index) kept where it is.
void gnsxls_follow_active_route();
// Asks active_route_change_refused for a change of the active route or of mod_route; a refused
// one shows the notice on this page (gnsxls_mod_pending_page) and the caller changes nothing.
bool gnsxls_refuses_active_change();
// The DIRECT key's start of a direct-to (mod_route := active_route, cursor on the active leg).
void gnsxls_start_direct();
// The OFFSET WPT point from the radial and distance in use off the reference fix; false (nothing
// changed) while either is unset or no reference fix is chosen.
bool gnsxls_offset_point();
// Flies direct from the aircraft to the mod_route leg at the cursor; false (nothing changes) when
// the DIRECT plan is no plan or the DIRECT leg would pass the insertion limit.
bool gnsxls_activate_direct(bool untouched_field);

}  // namespace vyr
