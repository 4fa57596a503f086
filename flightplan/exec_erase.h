// EXEC and ERASE: the two operations that end a modification. EXEC makes the modified plan the
// active one and recomputes what depends on it; ERASE throws the modification away and brings
// back the state of the last activation.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

// Activation copies of the selections ("------" none): EXEC saves, ERASE restores.
extern std::string sid_name_act;
extern std::string sid_transition_act;
extern std::string dep_runway_act;
extern std::string star_name_act;
extern std::string star_transition_act;
extern std::string arr_runway_act;
extern int32_t smiths_arr_approach_row_act;
extern int32_t smiths_arr_app_trans_row_act;

// Undo copies of the performance pages: the value a parameter had before the pilot changed it
// during a modification; 0 (for the cost index -1) means no change is pending. ERASE writes
// them back, EXEC drops them.
extern double climb_ias_undo;
extern double climb_mach_undo;
extern double cruise_ias_undo;
extern double cruise_mach_undo;
extern double descent_ias_undo;
extern double descent_mach_undo;
extern int32_t cruise_altitude_undo;
extern int32_t cost_index_undo;

// The performance fields with an undo copy. The copy is taken at the first accepted change since
// the last EXEC or ERASE only, and a field's "held" flag says that it holds a value, so ERASE
// brings back the active value even where that was 0 (or -1 for the cost index).
enum class UndoField : uint32_t {
  ClimbIas, ClimbMach, CruiseIas, CruiseMach, DescentIas, DescentMach, CruiseAltitude, CostIndex, Count
};
// Keeps the field's present value in its undo copy unless one is already held.
void keep_undo(UndoField field);
bool undo_held(UndoField field);

// The approach of a plan file read into mod_route, name and runway joined by "_" ("" none),
// and that plan's cruise altitude (ft, 0 none).
extern std::string plan_approach_info;
extern int32_t plan_cruise_altitude;
// 1 while a plan read from a file waits in mod_route; its EXEC starts the vertical plan afresh
// (a new flight climbs again), ERASE drops it.
extern uint32_t new_plan_pending;

// A stored plan picked over an active route loads its own airports and clears the choices made
// for the old ones before EXEC; the pick keeps them here first (once per modification), so
// that ERASE gives back the airports, slots and choices of the active route.
// Returns true when it kept them now; drop_kept_active_airports undoes that for a pick that
// was refused.
bool keep_active_airports_for_erase();
void drop_kept_active_airports();

// The GNSXLS SELECT makes the plan in mod_route the active route by itself: the selections are
// saved as EXEC saves them, the plan's approach is chosen, and nothing of the pick is left for a
// later EXEC or ERASE.
void settle_selected_plan();

// The active route copied over mod_route replaces a picked plan that waited there: nothing of
// it is left for EXEC (its new-route mark, approach, cruise altitude), and the airports and
// choices the pick changed come back as ERASE gives them back.
void forget_picked_plan();

// One flight plan for every unit. While no modification is pending (route_state 3) the
// modification is the active route as it stands: mod_route with its indices and holds, no typed
// airport, no picked plan, the procedure choices saved as the active route's. Every path that
// changes active_route without EXEC ends here, and every first edit of an active route begins
// here, whichever unit makes it. In any other state nothing changes.
void follow_active_route();

// What the GNSXLS and the MCU show when they refuse a change for a pending modification.
inline constexpr const char* kModPendingMessage = "MOD PENDING";
// True while a modification made on a SMITHS_FMS or C-17 page waits for EXEC (route_state 4, no
// GNSXLS list plan in mod_route). A GNSXLS or MCU change of the active route made then would be
// undone by that EXEC, and a load or list pick would throw the modification away, so every such
// path asks here first and, refused, changes nothing and shows kModPendingMessage.
bool active_route_change_refused();

// EXEC.
void activate_mod_route();
// ERASE.
void erase_route_modifications();

}  // namespace vyr
