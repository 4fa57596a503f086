// PROGRESS and NAV STATUS helpers that the C-17 CDU shares: the nearby-VOR list and the rows of
// the first PROGRESS sub-page, drawn by both units at their own places.
#pragma once
#include <cstdint>

#include "cdu/smiths_page.h"
#include "navdb/nav_tables.h"

namespace vyr {

// The nine nearest VORs (entries 1..9), nearest first; an empty entry has an empty ident and
// frequency and distance and bearing 9999, and stands after every filled one.
constexpr int32_t kNearestVorCount = 9;
extern NavRecord nearest_vors[kNearestVorCount + 1];
// Rebuilds nearest_vors from nearby_navaids and the aircraft position.
void list_nearest_vors();
// Rebuilds the nearby navaid lists at the aircraft position, then nearest_vors.
void refresh_nearest_vors();

// Where a unit draws the rows of PROGRESS 1: the y of each row, the x of its ETA and fuel, the y
// of the bearing and course texts.
struct ProgressLayout {
  float active_y, next_y, dest_y;
  float active_course_y, next_course_y;
  float eta_x, fuel_x;
};
// The active, next and destination rows with their ETAs and fuel predictions.
void draw_progress_waypoint_rows(const SmithsPage& page, const ProgressLayout& layout);
// Whether the FROM row is drawn (a waypoint was passed and the active one lies in the route).
bool progress_from_row_shown();
// The FROM altitude as the pages show it: feet below the transition altitude, else a level.
double progress_from_altitude(bool* level);
// Fuel on board in thousands of the weight unit.
double progress_fuel_quantity();

}  // namespace vyr
