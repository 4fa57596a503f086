/*
 * Connects the FMS to the panel through host events handled in server_callback. Connecting
 * registers the key handler and publishes the variables, and disconnecting undoes both; two flags
 * keep these steps paired. Each pre-update event runs server_poll, which applies the [Lvars]
 * bindings, then the command variables, then the LNAV heading output, while each pre-draw event
 * runs fms_update. Other modules read FMS state straight from the addresses that publish_variables
 * hands out, and send a command by setting a panel variable, which poll_command acts on and then
 * zeroes.
 */
#include "frame/server_gauge.h"
#include "frame/frame_reset.h"

#include <cmath>

#include "display/efis_controls.h"
#include "flightplan/route.h"
#include "frame/gauge_frame.h"
#include "frame/gauge_table.h"
#include "frame/key_events.h"
#include "frame/lvars.h"
#include "frame/panel_services.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "nd/nd_state.h"
#include "guidance/fms_tick.h"
#include "guidance/lnav_vnav.h"
#include "platform/win32/text.h"

namespace vyr {

// The host is given the addresses of these fields, so the block must stay in place while the
// variables are published.
FmsPublishedBlock fms_published;
uint32_t xq_ap_vert_mode = 0;
uint32_t xq_ap_lat_mode = 0;
// This flag and the next record what has been done at the host, so a repeated connect or
// disconnect event does not do it twice.
uint32_t key_handler_registered = 0;
uint8_t server_vars_published = 0;
// Counted down once per server_poll. Set to 3, it skips the bindings in the next three polls and
// lets the fourth apply them.
int32_t lvar_pause_updates = 0;
int32_t reset_ap_hdg = 0;
void (*server_toggle_lnav)() = toggle_lnav;
void (*server_toggle_vnav)() = toggle_vnav;

// Matched by index with the addresses and types in publish_variables; a name added, removed or
// moved here needs the same change in both arrays there.
const char* const kServerModuleVarNames[kServerModuleVarCount] = {
    "vyr_act_wpt_pos", "vyr_act_wpt_dist", "vyr_fpln_wpt_cnt", "vyr_xtk_err_dir", "vyr_xtk_err_dist",
    "vyr_act_wpt_trk", "vyr_act_wpt_brg",  "vyr_lnav_mode",    "vyr_vnav_mode",   "vyr_active",
    "vyr_act_wpt_id",  "Vyr_FlightPlan",   "xq_ap_vert_mode",  "xq_ap_lat_mode",
};

// The order carries no meaning for the polling, which looks variables up by name. Keep the count
// in the header equal to the list, since a short list would leave null names for the registration
// loop.
const char* const kServerNamedVarNames[kServerNamedVarCount] = {
    "vyr_lnav",
    "vyr_vnav",
    "vyr_nd_apt",
    "vyr_nd_nav",
    "vyr_nd_int",
    "vyr_nd_tcas",
    "vyr_nd_mode",
    "vyr_nd_range",
    "vyr_nd_apt_clicked",
    "vyr_nd_nav_clicked",
    "vyr_nd_int_clicked",
    "vyr_nd_tcas_clicked",
    "vyr_nd_range_clicked",
    "vyr_lnav_clicked",
    "vyr_vnav_clicked",
    "vyr_server_active",
    "vyr_lnav_hdg_set",
    "vyr_nd_mode_incr_clicked",
    "vyr_nd_mode_decr_clicked",
    "vyr_nd_range_incr_clicked",
    "vyr_nd_range_decr_clicked",
    "vyr_nd_vor_adf_clicked",
};

namespace {

// The fixed text other modules see as the active waypoint ident.
char act_wpt_id_text[] = "INIT";

void publish_variables() {
  // Entry i goes with types[i] and kServerModuleVarNames[i]. All the objects outlive the call, as
  // the host keeps reading them afterwards.
  void* const addresses[kServerModuleVarCount] = {
      &fms_published.act_wpt_pos, &fms_published.act_wpt_dist, &fms_published.fpln_wpt_cnt,
      &fms_published.xtk_err_dir, &fms_published.xtk_err_dist, &fms_published.act_wpt_trk,
      &fms_published.act_wpt_brg, &fms_published.lnav_mode,    &fms_published.vnav_mode,
      &fms_published.active,      act_wpt_id_text,             active_route,
      &xq_ap_vert_mode,           &xq_ap_lat_mode,
  };
  const uint32_t types[kServerModuleVarCount] = {
      kVarTypeU32, kVarTypeF64, kVarTypeU32, kVarTypeU32, kVarTypeF64, kVarTypeF64, kVarTypeF64,
      kVarTypeU32, kVarTypeU32, kVarTypeU32, kVarTypePointer, kVarTypePointer, kVarTypeU32, kVarTypeU32,
  };
  for (int i = 0; i < kServerModuleVarCount; ++i) register_var_by_name(addresses[i], types[i], kServerModuleVarNames[i]);
  for (const char* name : kServerNamedVarNames) register_named_variable(name);
  // Comes after the registration loop because write_named_variable does nothing for a name that
  // does not exist yet.
  write_named_variable("vyr_server_active", 1.0);
}

void withdraw_variables() {
  // The active mark is cleared before the module variables go. The named variables themselves stay
  // registered.
  write_named_variable("vyr_server_active", 0.0);
  for (const char* name : kServerModuleVarNames) unregister_var_by_name(name);
}

// A command variable: when its value meets the condition the action runs and 0 is written back.
template <class Cond, class Action>
void poll_command(const char* name, Cond cond, Action action) {
  // Looked up by name at every poll, so a variable created later is picked up without further
  // setup.
  const int32_t id = check_named_variable(name);
  if (id < 0) return;
  const double v = get_named_variable_value(id);
  if (!cond(v)) return;
  action(v);
  // Written after the action, so one click runs it once; without this the action would repeat at
  // every poll.
  set_named_variable_value(id, 0.0);
}

bool not_zero(double v) { return v != 0.0; }
bool above_zero(double v) { return v > 0.0; }

}  // namespace

void server_poll() {
  // The check precedes the command polling, so a pause set by a command below takes effect from
  // the next poll.
  if (lvar_pause_updates > 0) {
    --lvar_pause_updates;
  } else {
    apply_lvar_bindings();
  }

  poll_command("vyr_lnav_clicked", not_zero, [](double) { server_toggle_lnav(); });
  poll_command("vyr_vnav_clicked", not_zero, [](double) { server_toggle_vnav(); });
  poll_command("vyr_nd_apt_clicked", not_zero, [](double) { toggle_nd_airports(); });
  poll_command("vyr_nd_nav_clicked", not_zero, [](double) { toggle_nd_navaids(); });
  poll_command("vyr_nd_int_clicked", not_zero, [](double) { toggle_nd_intersections(); });
  poll_command("vyr_nd_tcas_clicked", not_zero, [](double) { toggle_nd_tcas(); });
  // A mode outside 1..7 is not taken; the variable is still reset.
  poll_command("vyr_nd_mode_clicked", above_zero, [](double v) {
    if (set_b737nd_mode_from_panel(v)) write_named_variable("vyr_nd_mode", b737nd_mode);
  });
  poll_command("vyr_nd_range_clicked", above_zero, [](double v) {
    // Only a range that was accepted is written back, cut to a whole number: 2.5 would be shown as
    // 2.
    if (set_b737nd_range_from_panel(v)) write_named_variable("vyr_nd_range", std::trunc(b737nd_range));
  });
  poll_command("vyr_nd_mode_incr_clicked", not_zero, [](double) { increment_nd_mode(kNdSelectAll); });
  poll_command("vyr_nd_mode_decr_clicked", not_zero, [](double) { decrement_nd_mode(kNdSelectAll); });
  poll_command("vyr_nd_range_incr_clicked", not_zero, [](double) { increment_nd_range(); });
  poll_command("vyr_nd_range_decr_clicked", not_zero, [](double) { decrement_nd_range(); });
  poll_command("vyr_nd_vor_adf_clicked", not_zero, [](double) { toggle_nd_vor_adf(); });

  // The heading variable is refreshed only at these three counter values. The early return skips
  // just the re-send below, which needs lnav_engaged to be 1 as well.
  if (fms_frame_counter == 0 || fms_frame_counter == 7 || fms_frame_counter == 14) {
    if (lnav_engaged != 1) return;
    write_named_variable("vyr_lnav_hdg_set", static_cast<double>(saturate_i32(course_to_steer)));
  }

  if (lnav_engaged == 1 && ap_heading_hold == 1 && reset_ap_hdg == 1) {
    heading_bug = get_heading_bug();
    // Whole degrees on both sides: the course as sent (truncated) against the bug rounded, so a
    // bug already on the course is not sent again at every update.
    const int32_t course = saturate_i32(course_to_steer);
    // Both sides are brought into 0..359 before comparing. A bug of 359.6 rounds to 360 and
    // becomes 0, matching a course of 0.4; a course of -10.5 is cut to -10 and becomes 350.
    int32_t bug = round_i32(heading_bug) % 360;
    if (bug < 0) bug += 360;
    int32_t course_deg = course % 360;
    if (course_deg < 0) course_deg += 360;
    if (bug != course_deg) trigger_key_event(key::kHeadingBug, key_event_value(course_to_steer));
  }
}

void server_callback(GaugeHeader* gauge, uint32_t event, uintptr_t) {
  debug_log_write("server_callback \n");
  switch (event) {
    case kPanelServicePreInstall:
      fill_sim_folder();
      break;
    case kPanelServicePreInitialize:
      run_startup_loads({true, true, true, true, false, NameKeywords::kTwo, false}, gauge_parameter(gauge));
      break;
    case kPanelServicePreUpdate:
      server_poll();
      break;
    case kPanelServicePreDraw:
      fms_update();
      break;
    case kPanelServiceConnectToWindow:
      if (key_handler_registered == 0) {
        register_key_event_handler(sim_key_event_handler, nullptr);
        key_handler_registered = 1;
      }
      // Publishing has its own flag, separate from the handler's, so either step can be skipped
      // when already done.
      if (server_vars_published == 0) {
        publish_variables();
        server_vars_published = 1;
      }
      break;
    case kPanelServiceDisconnect:
      if (key_handler_registered == 1) {
        unregister_key_event_handler(sim_key_event_handler, nullptr);
        key_handler_registered = 0;
      }
      if (server_vars_published == 1) {
        withdraw_variables();
        server_vars_published = 0;
      }
      break;
    default:
      break;
  }
}

}  // namespace vyr

namespace vyr {

// Only zeroes the two connection flags; unregistering the handler and variables is left to the
// disconnect event.
void reset_server_gauge_globals() {
  reset_value(fms_published);
  xq_ap_vert_mode = 0;
  xq_ap_lat_mode = 0;
  key_handler_registered = 0;
  server_vars_published = 0;
  lvar_pause_updates = 0;
  reset_ap_hdg = 0;
  server_toggle_lnav = toggle_lnav;
  server_toggle_vnav = toggle_vnav;
  // Rewrites the text in the same array, so an address already published still points at it.
  copy_bounded(act_wpt_id_text, sizeof act_wpt_id_text, "INIT");
}

}  // namespace vyr
