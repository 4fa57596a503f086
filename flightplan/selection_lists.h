// The departure and arrival selection lists of the airport slots (SID and STAR names, runways,
// transitions, each filtered with "------" meaning any), the chosen procedure records and the
// legs built from them for insertion into a route.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

struct DisplayState;
enum class PlanIntentResult : uint8_t;

// One leg of a chosen procedure as built for insertion.
struct BuiltLeg {
  std::string ident;
  std::string role;  // approach legs only
  std::string altitude_text;
  std::string via;   // empty on the first built leg of a SID or STAR
  double lat = 0.0;
  double lon = 0.0;
  uint32_t flyover = 0;
};

constexpr int32_t built_leg_capacity = 80;
// Entries 1..count.
extern BuiltLeg sid_built_legs[built_leg_capacity + 1];
extern int32_t sid_built_leg_count;
extern BuiltLeg star_built_legs[built_leg_capacity + 1];
extern int32_t star_built_leg_count;

// Index in the sids of slot 1 / the stars of slot 2 of the chosen procedure.
extern int32_t selected_sid_record;
extern int32_t selected_star_record;

// SID / STAR names that pass the runway and transition filters.
void build_sid_list(std::string runway, std::string transition);
void build_star_list(std::string runway, std::string transition);
// Runways the named SID / STAR is valid for (every runway for "------" or an unknown name).
void build_dep_runway_list(std::string sid);
void build_arr_runway_list(std::string star);
// Transitions of the named procedure, sorted; mode 0 all, mode 1 without the marker legs.
void build_sid_transition_list(std::string sid, std::string runway, int32_t mode);
void build_star_transition_list(std::string star, std::string runway, int32_t mode);
// The record of the named procedure; an unknown name keeps the previous record.
void find_sid_index(std::string sid);
void find_star_index(std::string star);
// The legs of the chosen procedure for the runway and transition the legs are built with.
void build_sid_legs();
void build_star_legs();
// The legs a choice of name, transition and runway would build, into out[1..result], without
// changing a selection or the built lists; out holds built_leg_capacity + 1 entries.
int32_t trial_sid_legs(const std::string& name, const std::string& transition, const std::string& runway,
                       BuiltLeg* out);
int32_t trial_star_legs(const std::string& name, const std::string& transition, const std::string& runway,
                        BuiltLeg* out);
// The SMITHS_FMS DEPARTURES / ARRIVALS choice: keep 0 takes entry index of the name list, keep 1
// keeps the chosen name; the legs are then built and put into mod_route. A procedure that does
// not fit the route whole is refused (kNoRoom) and no selection changes; an index outside the
// list gives kNoSuchPlan.
PlanIntentResult select_sid_smiths(DisplayState* state, int32_t index, int32_t keep);
PlanIntentResult select_star_smiths(DisplayState* state, int32_t index, int32_t keep);
// The C-17 CDU's forms: the same SID choice; the STAR choice without giving arr_runway the STAR's
// only runway.
PlanIntentResult select_sid_c17cdu(DisplayState* state, int32_t index, int32_t keep);
PlanIntentResult select_star_c17cdu(DisplayState* state, int32_t index, int32_t keep);
// A transition of the chosen SID / STAR (c17: the C-17 CDU's STAR form), decided in the same way.
PlanIntentResult select_sid_transition(const std::string& transition);
PlanIntentResult select_star_transition(const std::string& transition, bool c17);

}  // namespace vyr
