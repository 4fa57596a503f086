// The SERVER gauge: publishes the FMS state as module variables, creates the "vyr_" panel
// variables, acts on the command variables ("..._clicked"), applies the [Lvars] bindings, keeps
// the heading bug on the LNAV course and registers the host key-event handler.
#pragma once
#include <cstdint>

#include "platform/gauge/gauge_records.h"

namespace vyr {

// The block of values other modules read through the published addresses; the FMS tick
// refreshes it (fms_snapshot), the SERVER never copies into it.
struct FmsPublishedBlock {
  uint32_t act_wpt_pos = 0;       // "vyr_act_wpt_pos": active waypoint index, 0 none
  double act_wpt_dist = 0.0;      // "vyr_act_wpt_dist", nm
  uint32_t fpln_wpt_cnt = 0xFFFFFFFFu;  // "vyr_fpln_wpt_cnt": active_route_last (-1 empty)
  uint32_t xtk_err_dir = 0;       // "vyr_xtk_err_dir": cross-track side 1 or 2
  double xtk_err_dist = 0.0;      // "vyr_xtk_err_dist", nm
  double act_wpt_trk = 0.0;       // "vyr_act_wpt_trk": desired track, degrees magnetic
  double act_wpt_brg = 0.0;       // "vyr_act_wpt_brg": bearing to the active waypoint
  uint32_t lnav_mode = 0;         // "vyr_lnav_mode"
  uint32_t vnav_mode = 0;         // "vyr_vnav_mode"
  uint32_t active = 1;            // "vyr_active"
};
extern FmsPublishedBlock fms_published;
// "xq_ap_vert_mode" and "xq_ap_lat_mode": published as 0, nothing writes them.
extern uint32_t xq_ap_vert_mode;
extern uint32_t xq_ap_lat_mode;

// Own state.
extern uint32_t key_handler_registered;
extern uint8_t server_vars_published;
// Updates left without [Lvars] bindings (toggle_lnav sets 3).
extern int32_t lvar_pause_updates;
// The heading re-send check reads the heading bug into the FMS sample heading_bug
// (guidance/fms_state.h).
// ResetApHdg of the aircraft file: 1 puts the heading bug back on the LNAV course.
extern int32_t reset_ap_hdg;

// The module variables published, in order, and the named variables created, in order.
constexpr int kServerModuleVarCount = 14;
extern const char* const kServerModuleVarNames[kServerModuleVarCount];
constexpr int kServerNamedVarCount = 22;
extern const char* const kServerNamedVarNames[kServerNamedVarCount];

// The LNAV and VNAV toggles the SERVER and the [Lvars] bindings call (toggle_lnav and
// toggle_vnav); writable so that a test can watch the calls.
extern void (*server_toggle_lnav)();
extern void (*server_toggle_vnav)();

// PRE_UPDATE: [Lvars], command variables, LNAV heading text, heading re-send.
void server_poll();

}  // namespace vyr
