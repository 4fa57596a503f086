// The flight plan as the whole system holds it: the leg record, the active, modified and next
// routes with their indices, the route state and the RTE page's row list.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

// One leg of a route, named after the waypoint that ends it.
struct RouteLeg {
  std::string ident;         // "DISCO", "THEN" and "HOLD PPOS" are special rows
  double lat = 0.0;          // degrees, north positive
  double lon = 0.0;          // degrees, east positive
  std::string type;          // "APT", "VOR", "NDB", "INT", "WPT", a record kind, "OAWY" on "THEN"
  std::string via;           // airway or procedure flown to the waypoint; empty = direct
  std::string segment;       // "SID", "STAR", "SIDSTAR", "APPR"; empty en route
  std::string dep_position;  // departure position text of leg 0 (exported flight plan)
  std::string proc_note;     // procedure text of a procedure leg
  std::string ata;           // actual time of arrival text
  double altitude = -999.0;  // constraint, feet; -999 none; leg 0: airport elevation
  double speed = -999.0;     // constraint, knots; -999 none
  double course = -1.0;      // course to the waypoint; -1 or below: none given
  uint32_t flyover = 0;
  int32_t map_x = 0;  // symbol position written by a map's route layer; route operations leave it
  int32_t map_y = 0;
  uint32_t altitude_set = 0;  // 1: the altitude is an entered VNAV target
  uint32_t hold_number = 0;   // 1-based hold_list entry of the hold at this leg; 0 none
  std::string frequency;      // navaid frequency text
};

// A route holds legs 0..200 (201 legs, leg 0 the origin, the last leg the destination). The slot
// after the last leg may carry the "******" entry-line marker, so the arrays have one more slot.
constexpr int32_t kRouteLastMax = 200;
constexpr int32_t kRouteSlots = kRouteLastMax + 2;

extern RouteLeg active_route[kRouteSlots];
extern int32_t active_route_last;  // -1 empty
extern RouteLeg mod_route[kRouteSlots];
extern int32_t mod_route_last;
extern RouteLeg next_plan[kRouteSlots];
extern int32_t next_plan_last;

// Active (TO) waypoint in active_route and its counterpart in mod_route; 999 none.
extern int32_t active_wpt_index;
extern int32_t mod_wpt_index;
// Leg whose altitude ends the current VNAV segment, in each route.
extern int32_t vnav_target_index;
extern int32_t mod_vnav_target_index;

// 0 no route; 1, 2 a route being entered; 3 active; 4 active with a pending modification.
extern uint32_t route_state;

// One row of the RTE page.
struct RouteViaRow {
  std::string to_fix;  // ident of the last leg of the row
  std::string via;     // airway or procedure name, or "DIRECT"
};
constexpr int32_t kRouteViaRows = 201;
extern RouteViaRow route_via_list[kRouteViaRows];  // rows 1..route_via_count
extern int32_t route_via_count;

// Fuel and reserve (pounds) of the last loaded route file.
extern double planned_fuel;
extern double planned_reserve;
// The approach record and runway of the destination chosen for the active route (0 none).
extern int32_t selected_approach_index;
extern int32_t selected_approach_runway;

// The number of a generated name made of prefix and one or more digits ("WPT07" -> 7); -1 for
// any other ident.
int64_t generated_name_number(const std::string& ident, const std::string& prefix);
// The highest such number among mod_route legs 1..last (the destination included); 0 for none.
int64_t highest_generated_number(const std::string& prefix);

// Every field but the symbol position: how a leg moves inside a route.
void copy_leg_whole(RouteLeg& dst, const RouteLeg& src);
// A leg with no altitude or speed constraint, no course and no hold.
void clear_leg_constraints(RouteLeg& leg);
// Turns a leg into a "DISCO" row; its frequency text stays.
void make_disco_leg(RouteLeg& leg);
// "DISCO" and "THEN" rows carry no position: nothing is flown, drawn or handed over at them.
bool is_marker_row(const RouteLeg& leg);

// mod_route := active_route (ata emptied), with the waypoint and VNAV indices and the holds.
void copy_active_to_mod_route();
// Blank the used legs of a route (the last index stays); the active one also drops its holds.
void clear_active_route();
void clear_mod_route();
// The first leg of every RTE row of mod_route (legs 1..last-1): a direct leg, a new via or a
// "THEN" row opens a row; consecutive legs on one via form one row. Returns the row count.
int32_t mod_route_row_starts(int32_t* starts, int32_t cap);
// Rebuild route_via_list from mod_route.
void build_route_airway_list();
// Advance route_state by one edit (0->1 begins a route, 3->4 starts a modification, 4->3).
void route_state_step();

}  // namespace vyr
