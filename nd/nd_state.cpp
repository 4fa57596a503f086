/*
 * Defines the modes, ranges, overlay flags and geometry that the navigation displays share with
 * their panels, and can put them back to their start values. The initialisers are constants, so
 * the values are in place before any constructor of a global object runs.
 */
#include "nd/nd_state.h"
#include "nd/nd_reset.h"

namespace vyr {

int32_t b737nd_mode = 1;
double b737nd_range = 10.0;
uint32_t b737nd_vor_adf_on = 0;

int32_t efs50_mode = 1;
int32_t efs50_nav_source = 1;
int32_t efs50_mode_before_tcas = 8;
double efs50_range = 12.5;

uint32_t du1000_mode = 0;
double du1000_range = 60.0;
uint32_t du1000_navaids_on = 0;
uint32_t du1000_airports_on = 0;
uint32_t du1000_intersections_on = 0;
uint32_t du1000_ndbs_on = 0;
int32_t du1000_radius_px = 234;

uint32_t md11nd_mode = 3;
double md11nd_range = 80.0;
uint32_t md11nd_navaids_on = 0;
uint32_t md11nd_airports_on = 0;
uint32_t md11nd_intersections_on = 0;
uint32_t md11nd_vor1_pointer_on = 0;
uint32_t md11nd_vor2_pointer_on = 0;
int32_t md11nd_radius_px = 150;
int32_t md11nd_center_x = 120;
int32_t md11nd_center_y = 178;

// The start centre below is the one the draw entry sets for modes 2 and 3, so it already fits this
// mode.
uint32_t md80_mode = 3;
// The draw entry passes this radius to map_scale together with the range, so changing it alone
// rescales the map.
int32_t md80_radius_px = 180;
int32_t md80_center_x = 133;
int32_t md80_center_y = 204;
double md80_range = 20.0;
uint32_t md80_navaids_on = 0;
uint32_t md80_airports_on = 0;
uint32_t md80_intersections_on = 0;
uint32_t md80_boundaries_on = 0;

int32_t tcas_target_count = 0;
const void* tcas_target_list = nullptr;

int32_t b737nd_radius_px = 215;
int32_t b737nd_center_y = 249;
uint32_t b737nd_wxr_on = 0;

}  // namespace vyr

namespace vyr {

// Each value repeats the initialiser of its definition above. Change both together, or a reset
// display will differ from a freshly loaded one.
void reset_nd_state_globals() {
  b737nd_mode = 1;
  b737nd_range = 10.0;
  b737nd_vor_adf_on = 0;
  efs50_mode = 1;
  efs50_nav_source = 1;
  efs50_mode_before_tcas = 8;
  efs50_range = 12.5;
  du1000_mode = 0;
  du1000_range = 60.0;
  du1000_navaids_on = 0;
  du1000_airports_on = 0;
  du1000_intersections_on = 0;
  du1000_ndbs_on = 0;
  du1000_radius_px = 234;
  md11nd_mode = 3;
  md11nd_range = 80.0;
  md11nd_navaids_on = 0;
  md11nd_airports_on = 0;
  md11nd_intersections_on = 0;
  md11nd_vor1_pointer_on = 0;
  md11nd_vor2_pointer_on = 0;
  md11nd_radius_px = 150;
  md11nd_center_x = 120;
  md11nd_center_y = 178;
  md80_mode = 3;
  md80_radius_px = 180;
  md80_center_x = 133;
  md80_center_y = 204;
  md80_range = 20.0;
  md80_navaids_on = 0;
  md80_airports_on = 0;
  md80_intersections_on = 0;
  md80_boundaries_on = 0;
  tcas_target_count = 0;
  // The pointer is only dropped; nothing is freed here.
  tcas_target_list = nullptr;
  b737nd_radius_px = 215;
  b737nd_center_y = 249;
  b737nd_wxr_on = 0;
}

}  // namespace vyr
