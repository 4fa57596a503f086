#include "flightplan/legs_entry.h"
#include "flightplan/flightplan_reset.h"

#include "flightplan/exec_erase.h"

#include <cstdio>

#include "cdu/cdu_context.h"
#include "cdu/cdu_state.h"
#include "flightplan/holds.h"
#include "flightplan/plan_intents.h"
#include "flightplan/route.h"
#include "flightplan/route_edit.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "navdb/waypoint_lookup.h"

namespace vyr {

int32_t dir_intc_leg = 0;
uint32_t dir_intc_open = 0;

static std::string format_name(const std::string& prefix, int64_t number) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%s%02lld", prefix.c_str(), static_cast<long long>(number));
  return buf;
}

// Name of a place/bearing waypoint made from place `base`: its first three characters (two for
// a short place, or when the route already names such waypoints by two) and a number above
// every one in use under either prefix.
static std::string place_bearing_name(const std::string& base) {
  std::string two = base.substr(0, 2);
  std::string three = base.substr(0, 3);
  bool two_form = base.size() < 3;
  int32_t last = mod_route_last > kRouteLastMax ? kRouteLastMax : mod_route_last;
  for (int32_t i = 1; i <= last && !two_form; ++i) {
    const std::string& id = mod_route[i].ident;
    if (id.size() == 2 && id == two) two_form = true;
    if (id.size() == 4 && generated_name_number(id, two) >= 0) two_form = true;
  }
  int64_t counter = 1;
  int64_t n2 = highest_generated_number(two);
  int64_t n3 = base.size() >= 3 ? highest_generated_number(three) : 0;
  if (n2 + 1 > counter) counter = n2 + 1;
  if (n3 + 1 > counter) counter = n3 + 1;
  return format_name(two_form ? two : three, counter);
}

void smiths_legs_entry(void* /*ignored*/, int32_t p, int32_t k) {
  if (k < 1 || k > kCandidateMax) return;
  if (mod_route_last < -1 || mod_route_last > kRouteLastMax || p < 1 || p > mod_route_last + 1) return;
  NavRecord& c = candidate_waypoints[k];
  bool hold_ppos = std::string_view(c.ident) == "HOLD PPOS";
  // A discontinuity closes the gap behind the new leg unless it is followed by the destination or
  // by a discontinuity already, or it is a hold at the present position.
  bool disco = p < mod_route_last && mod_route[p].ident != "DISCO" && !hold_ppos;
  if (legs_entry_room(p, k) != PlanIntentResult::kDone) return;

  if (mod_wpt_index == 999) mod_wpt_index = 1;
  if (entry_distance > 0 || entry_bearing2 >= 0.0) {
    if (entry_distance > 0) {
      double lat = 0.0;
      double lon = 0.0;
      destination_point(c.latitude, c.longitude, entry_bearing + magnetic_variation, entry_distance,
                        lat, lon);
      c.latitude = lat;
      c.longitude = lon;
    }
    set_text(c.ident, place_bearing_name(std::string(c.ident)));
    set_text(c.kind, "WPT");
    entry_distance = 0;
    entry_bearing = -1.0;
    entry_bearing2 = -1.0;
  }
  if (hold_ppos) set_text(c.ident, format_name("WPT", highest_generated_number("WPT") + 1));

  shift_mod_legs_up(p);
  write_candidate_leg(mod_route[p], c);
  dir_intc_leg = p;
  if (disco) {
    shift_mod_legs_up(p + 1);
    make_disco_leg(mod_route[p + 1]);
  }
  if (route_state == 0 || route_state == 3) route_state_step();
  if (smiths_legs_mode == 1 && dir_intc_open == 0) dir_intc_open = 1;
}

void delete_leg_smiths(void* /*ignored*/, int32_t leg, int32_t no_disco) {
  if (mod_route_last > 1) {
    if (leg < 1 || leg > mod_route_last || mod_route_last > kRouteLastMax) return;
    delete_hold_at_mod_leg(leg, 0);
    if (leg > 1 && leg < mod_route_last - 1 && no_disco == 0) {
      make_disco_leg(mod_route[leg]);
    } else {
      remove_mod_leg_at(leg);
    }
  }
  smiths_message.clear();
  if (route_state == 3) route_state_step();
}

void c17cdu_legs_entry(void* state, int32_t p, int32_t k) { smiths_legs_entry(state, p, k); }

void delete_leg_c17cdu(void* /*ignored*/, int32_t leg, int32_t no_disco) {
  const std::string smiths_kept = smiths_message;
  delete_leg_smiths(nullptr, leg, no_disco);
  // The C-17 CDU's own message line is cleared, the SMITHS_FMS one left as it was; the change is
  // in force at once.
  smiths_message = smiths_kept;
  c17cdu_message.clear();
  activate_mod_route();
}

}  // namespace vyr

namespace vyr {

void reset_legs_entry_globals() {
  dir_intc_leg = 0;
  dir_intc_open = 0;
}

}  // namespace vyr
