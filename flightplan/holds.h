// Holds and the FIX INFO reference fixes. Holds live apart from the legs: up to five records,
// each tied to the leg of its fix in each route, and the legs carry the number of their hold.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

struct HoldPoint {
  double lat = 0.0;
  double lon = 0.0;  // east positive
  std::string name;
};

struct HoldEntry {
  std::string fix;        // ident of the hold fix (its leg's ident)
  int32_t active_leg = 0;  // leg index in active_route; a hold added during a modification holds
                           // its mod_route index here until EXEC
  int32_t mod_leg = 0;     // leg index in mod_route; 0 when the hold has no leg there,
                           // kHoldLeftModRoute when a pending modification removed its leg
  uint32_t turn = 1;       // 1 right turns, anything else left
  double leg_nm = 0.0;     // leg length, used with leg_kind 2
  double leg_minutes = 1.0;  // leg time, used with leg_kind 1
  double inbound_course = 0.0;  // magnetic
  uint32_t leg_kind = 1;   // 1 timed, 2 distance
  HoldPoint points[5];     // [0] the fix; [1]..[4] "Xwind", "Dwind", "Base", "Final" (entry 1)
  // 1 once EXEC (or an add outside a modification) made the hold part of the active plan;
  // ERASE drops the others.
  uint32_t committed = 0;
};

constexpr int32_t kHoldMax = 5;
// The mod_leg of an active-route hold whose leg a pending modification removed: EXEC removes the
// hold, ERASE gives it back.
constexpr int32_t kHoldLeftModRoute = -1;
extern HoldEntry hold_list[11];  // entries 1..hold_count, ascending by leg
extern int32_t hold_count;
extern uint32_t holds_present;  // 1 while a hold is armed for guidance
extern int32_t hold_exit_mode;
extern int32_t pattern_leg_index;
// Active-route leg whose hold the RTE HOLD or RTE LEGS page asked EXEC to remove; 0 none.
extern int32_t pending_hold_delete_leg;

struct FixInfoRing {
  double radial = 0.0;    // magnetic degrees; 0 not entered
  double distance = 0.0;  // nm; 0 not entered
};
struct FixInfoEntry {
  std::string ident;  // "" no fix
  double lat = 0.0;
  double lon = 0.0;
  std::string kind;
  FixInfoRing rings[4];  // 1..3 used
};
extern FixInfoEntry fix_info_table[3];  // entries 1 and 2 used

// The hold that guidance flies and the maps show: among the committed holds of the active route,
// the one with the lowest active leg at or after the active waypoint. A hold added in a pending
// modification is not flown before EXEC. Returns its hold_list entry, 0 when there is none.
int32_t guided_hold();

// Magnetic convention: below 0.5 add 360, at or above 360 subtract 360 (after reduction).
double normalize_magnetic(double degrees);

// Adds a hold at leg `leg` of mod_route (refused beyond five holds or outside 1..mod_route_last);
// step 1 marks an edit of the active route as a modification.
void add_hold_at_leg(int32_t leg, uint32_t step);
// Mode 0: remove the hold; 1: remove it and step the state; 2 or more: only clear the leg's hold
// number and step the state. Finds the hold by its active_route leg (committed holds first).
void delete_hold_at_leg(int32_t leg, int32_t mode);
// The same for a caller editing mod_route: finds the hold by its mod_route leg.
void delete_hold_at_mod_leg(int32_t leg, int32_t mode);
// A leg moved from old_index to new_index; its hold follows.
void renumber_hold_active_leg(int32_t new_index, int32_t old_index);
void renumber_hold_mod_leg(int32_t new_index, int32_t old_index);
// mod_route := active_route for the holds: committed holds take their active leg as mod leg;
// the others lose their mod leg.
void copy_hold_legs_to_mod();
// EXEC: holds take their mod_route leg as active leg and become committed; an uncommitted hold
// without a mod_route leg goes.
void commit_hold_mod_legs();
// ERASE: every hold not committed goes.
void delete_uncommitted_holds();
// Empties the hold list, including holds that no longer have a leg of their own.
void delete_all_holds();
// Removes the holds whose mod_route leg lies in first..last (legs about to be removed); a hold of
// the active route only leaves the modified route until EXEC or ERASE.
void drop_holds_on_mod_legs(int32_t first, int32_t last);
// Sets every leg's hold_number in both routes from hold_list.
void recompute_hold_numbers();
// Clears FIX INFO entry `entry`, or both when entry < 1.
void clear_fix_info(int32_t entry);

}  // namespace vyr
