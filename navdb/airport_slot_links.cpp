#include "navdb/airport_slot_links.h"

#include "flightplan/route.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "navdb/nav_tables.h"
#include "navdb/waypoint_lookup.h"

namespace vyr {

void set_departure_elevation(double elevation_ft) { active_route[0].altitude = elevation_ft; }

void offer_airport_candidate(std::string_view ident, double lat, double lon) {
  // Entry 1 becomes the airport; the count stays as the last lookup left it.
  NavRecord& rec = candidate_waypoints[1];
  rec = NavRecord{};
  set_text(rec.ident, ident);
  rec.latitude = lat;
  rec.longitude = lon;
  set_text(rec.kind, "APT");
  gnsxls_database_wpt_index = 1;
}

}  // namespace vyr
