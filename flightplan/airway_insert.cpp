/*
 * Splices a run of candidate_waypoints into the modified or the active route, one fix at a time.
 * Each pass opens a gap behind the entry leg, fills it from the candidate, then looks up the
 * navaid for frequency and type. Hold numbers, the VNAV target and the active waypoint move along
 * with the shifted legs.
 */
#include "flightplan/airway_insert.h"

#include <cstdint>
#include <string>

#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_edit.h"
#include "flightplan/sim_handover.h"
#include "frame/config.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "navdb/airway_fixes.h"
#include "navdb/nav_tables.h"
#include "navdb/waypoint_lookup.h"

namespace vyr {

void insert_airway_fixes() {
  bool on_mod = edit_in_mod_route != 0;
  RouteLeg* route = on_mod ? mod_route : active_route;
  int32_t& last = on_mod ? mod_route_last : active_route_last;
  int32_t& vnav = on_mod ? mod_vnav_target_index : vnav_target_index;

  int32_t count = candidate_count > kCandidateMax ? kCandidateMax : candidate_count;
  int32_t e = static_cast<int32_t>(airway_entry_candidate > 1000u ? 1000u : airway_entry_candidate);
  int32_t s = airway_fix_sel_index;
  if (e < 1 || e > count || s < 1 || s > count) return;
  if (last < 0 || last > kRouteLastMax || mod_wpt_index < 0 || mod_wpt_index > last) return;

  int32_t step = e < s ? 1 : -1;
  int32_t first = e == s ? s : e + step;
  // Entry 2 and exit 5 give step 1, first 3, n 3: fixes 3, 4, 5. Entry 5 and exit 2 give 4, 3, 2.
  // Equal indices insert that one fix in the modified route and nothing in the active one.
  int32_t n = e == s ? (on_mod ? 1 : 0) : (e < s ? s - e : e - s);
  if (n == 0) return;
  if (last + n > kRouteLastMax) return;

  int32_t pos = mod_wpt_index + 1;
  for (int32_t j = 0; j < n; ++j) {
    const NavRecord& c = candidate_waypoints[first + j * step];
    // Runs from the end down so no leg is overwritten before it is copied, and an index moved to i
    // + 1 is not met again.
    for (int32_t i = last; i >= pos; --i) {
      copy_leg_whole(route[i + 1], route[i]);
      if (vnav == i) vnav = i + 1;
      if (on_mod) {
        renumber_hold_mod_leg(i + 1, i);
      } else {
        renumber_hold_active_leg(i + 1, i);
      }
    }
    // The active waypoint moves with its leg.
    if (!on_mod && active_wpt_index != 999 && active_wpt_index >= pos && active_wpt_index <= last)
      ++active_wpt_index;
    ++last;
    route[last + 1].ident = "******";
    RouteLeg& leg = route[pos];
    // An airway fix is flown on its airway; its frequency comes from the navaid table below.
    write_candidate_leg(leg, c);
    leg.via = c.airway;
    leg.frequency.clear();
    if (leg.type != "APT") {
      int32_t k = find_navaid_by_ident(leg.ident, leg.type, leg.lat, leg.lon);
      if (k > 0 && k <= navaid_count) {
        const NavRecord& nav = navaid_table[k];
        leg.frequency = nav.frequency;
        // The table's kind is copied first because it may itself be "V" or "N", which the next
        // lines spell out.
        if (leg.type == "INT" || leg.type.empty()) leg.type = nav.kind;
        if (leg.type == "V") leg.type = "VOR";
        if (leg.type == "N") leg.type = "NDB";
      }
    }
    ++pos;
  }
  recompute_hold_numbers();
  if (!on_mod && host_version > 9 && synch_fplan_with_fsgps == 1) load_flight_plan_into_sim();
}

}  // namespace vyr
