/*
 * Switches LNAV and VNAV on and off and copies the guidance state into the published block. Both
 * toggles go through the setters, which store the flag and write it to a named variable, so the
 * two stay in step. Engaging LNAV also starts a direct leg that the steering code follows;
 * disengaging drops the hold and that leg. An active_wpt_index of 999 means no waypoint and
 * prevents engaging.
 */
#include "guidance/lnav_vnav.h"
#include "guidance/guidance_reset.h"

#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "frame/config.h"
#include "frame/key_events.h"
#include "frame/panel_services.h"
#include "frame/server_gauge.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "guidance/vnav_link.h"
#include "navdb/geodesy.h"

namespace vyr {

int32_t lnav_named_var_id = -1;
int32_t vnav_named_var_id = -1;

namespace {

// The id is looked up on every write: the SERVER may have created the variable since.
void publish_flag(const char* name, int32_t& id, uint32_t value) {
  id = check_named_variable(name);
  // With no such variable the write is skipped, but the caller has already set the flag.
  if (id >= 0) set_named_variable_value(id, value ? 1.0 : 0.0);
}

}  // namespace

void set_lnav_engaged(uint32_t on) {
  lnav_engaged = on ? 1u : 0u;
  publish_flag("vyr_lnav", lnav_named_var_id, lnav_engaged);
}

void set_vnav_engaged(uint32_t on) {
  vnav_engaged = on ? 1u : 0u;
  publish_flag("vyr_vnav", vnav_named_var_id, vnav_engaged);
}

void toggle_lnav() {
  if (lnav_engaged == 1) {
    hold_exit_mode = 1;
    set_lnav_engaged(0);
    wpt_sequenced = 0;
    const int32_t guided = guided_hold();
    // Leg 0 lies before an active waypoint of 1 or more, so holds_stage then picks a committed
    // entry for deletion.
    if (guided > 0) hold_list[guided].active_leg = 0;
    holds_present = 0;
    direct_leg_active = 0;
  } else if (active_wpt_index != 999) {
    set_lnav_engaged(1);
    if (hdg_hold_on_lnav_on == 1) trigger_key_event(key::kHeadingHoldOn, 0);
    if (lnav_set_en_route_freqs == 1) tune_enroute_radios(2);
    // LNAV first flies straight from where the aircraft is to the active waypoint.
    direct_origin_lat = aircraft_lat;
    // The origin is frozen at the engage position. active_leg_origin uses it while
    // direct_leg_active is 1.
    direct_origin_lon = aircraft_lon;
    direct_leg_active = 1;
    double dist = 0.0, brg = 0.0;
    great_circle_dist_brg(aircraft_lat, aircraft_lon, active_wpt_lat, active_wpt_lon, dist, brg);
    // Stored as magnetic; steer_course adds the variation back before projecting the aim point.
    direct_course = brg - magnetic_variation;
    if (direct_course < 0.5) direct_course += 360.0;
  } else {
    // No active waypoint: nothing engages, the variable is still written.
    set_lnav_engaged(lnav_engaged);
  }
  mcu_redraw = 1;
  display_refresh_tick = 999;
  if (lnav_on_nav_lock == 1) trigger_key_event(key::kAfterLnavToggle, 0);
  lvar_pause_updates = 3;
}

void toggle_vnav() {
  if (vnav_engaged == 1) {
    set_vnav_engaged(0);
  } else if (active_wpt_index != 999) {
    set_vnav_engaged(1);
    vnav_link_engage_reset();
  } else {
    set_vnav_engaged(vnav_engaged);
  }
  mcu_redraw = 1;
}

void fms_snapshot() {
  // Readers of the block get 0 instead of the internal 999 when there is no active waypoint.
  fms_published.act_wpt_pos =
      active_wpt_index == 999 ? 0u : static_cast<uint32_t>(active_wpt_index);
  fms_published.act_wpt_dist = dist_to_active_wpt;
  fms_published.fpln_wpt_cnt = static_cast<uint32_t>(active_route_last);
  fms_published.xtk_err_dir = cross_track_side;
  fms_published.xtk_err_dist = cross_track_error;
  fms_published.act_wpt_trk = desired_track;
  fms_published.act_wpt_brg = bearing_to_active_wpt;
  fms_published.lnav_mode = lnav_engaged;
  fms_published.vnav_mode = vnav_engaged;
  // Raised after the fields are filled; a nonzero value already there is left alone.
  if (fms_published.active == 0) fms_published.active = 1;
}

}  // namespace vyr

namespace vyr {

void reset_lnav_vnav_globals() {
  lnav_named_var_id = -1;
  vnav_named_var_id = -1;
}

}  // namespace vyr
