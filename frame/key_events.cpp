/*
 * Routes host key events to LNAV, VNAV and navigation display actions through a writable table of
 * rows. A static object fills the table from the constant rows while the module loads, and the
 * reset function copies the same rows back, so both leave the same table for the handler to
 * search.
 */
#include "frame/key_events.h"
#include "frame/frame_reset.h"

#include "display/efis_controls.h"
#include "frame/config.h"
#include "guidance/lnav_vnav.h"

namespace vyr {

namespace {

// The handler's rows as the module loads them; key_actions starts from them and returns to them.
const KeyAction kLoadTimeKeyActions[kKeyActionCount] = {
    {key::kToggleLnav, toggle_lnav, false},
    {key::kNavLock, toggle_lnav, true},
    {key::kToggleVnav, toggle_vnav, false},
    {key::kToggleTcas, toggle_nd_tcas, false},
    {key::kToggleAirports, toggle_nd_airports, false},
    {key::kToggleNavaids, toggle_nd_navaids, false},
    {key::kToggleIntersections, toggle_nd_intersections, false},
    {key::kRangeUp, increment_nd_range, false},
    {key::kRangeDown, decrement_nd_range, false},
    {key::kModeUp, [] { increment_nd_mode(kNdSelectAll); }, false},
    {key::kModeDown, [] { decrement_nd_mode(kNdSelectAll); }, false},
};

}  // namespace

KeyAction key_actions[kKeyActionCount];

void sim_key_event_handler(uint32_t id, uint32_t, void*) {
  for (const auto& row : key_actions) {
    if (row.id != id) continue;
    // A row whose condition fails is passed over, so a later row with the same id could still act.
    if (row.only_with_nav_lock && lnav_on_nav_lock != 1) continue;
    // A null action still ends the search: the event is taken and does nothing.
    if (row.action) row.action();
    return;
  }
}

}  // namespace vyr

namespace vyr {

void reset_key_events_globals() { reset_value(key_actions, kLoadTimeKeyActions); }

namespace {

struct LoadKeyActions {
  LoadKeyActions() { reset_key_events_globals(); }
} load_key_actions;

}  // namespace

}  // namespace vyr
