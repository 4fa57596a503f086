/*
 * Holds the globals shared by the two MFDs and puts them back to their starting values. The C-17
 * part has one working set and a slot per MFD, so a format change lasts only once it is stored in
 * the slot. The initialisers and the reset function state the same defaults twice.
 */
#include "mfd/mfd_state.h"
#include "mfd/mfd_reset.h"

namespace vyr {

uint32_t pl4mfd_mode = 3;
int32_t pl4mfd_radius_px = 140;
double pl4mfd_range = 40.0;
uint32_t pl4mfd_navaids_on = 0;
uint32_t pl4mfd_airports_on = 0;
uint32_t pl4mfd_intersections_on = 0;
uint32_t pl4mfd_ndbs_on = 0;

// The working set starts equal to the slots of MFD 1: 1, 0 and 9.
uint32_t c17mfd_format = 1;
uint32_t c17mfd_last_nav_format = 0;
uint32_t c17mfd_last_engine_format = 9;
uint32_t c17mfd1_format = 1;
uint32_t c17mfd2_format = 3;
uint32_t c17mfd3_format = 9;
uint32_t c17mfd4_format = 10;
uint32_t c17mfd1_last_nav_format = 0;
uint32_t c17mfd2_last_nav_format = 0;
uint32_t c17mfd3_last_nav_format = 0;
uint32_t c17mfd4_last_nav_format = 0;
uint32_t c17mfd1_last_engine_format = 9;
uint32_t c17mfd2_last_engine_format = 9;
uint32_t c17mfd3_last_engine_format = 9;
uint32_t c17mfd4_last_engine_format = 9;
int32_t c17mfd_radius_px = 172;
int32_t c17mfd_center_x = 122;
int32_t c17mfd_center_y = 178;
double c17mfd_range = 80.0;
uint32_t c17mfd_route_on = 1;
uint32_t c17mfd_course_dev_on = 1;

}  // namespace vyr

namespace vyr {

// Must match the initialisers above value for value. A global added or a default changed in one
// place needs the same edit in the other, or a reset would differ from a fresh load.
void reset_mfd_state_globals() {
  pl4mfd_mode = 3;
  pl4mfd_radius_px = 140;
  pl4mfd_range = 40.0;
  pl4mfd_navaids_on = 0;
  pl4mfd_airports_on = 0;
  pl4mfd_intersections_on = 0;
  pl4mfd_ndbs_on = 0;
  c17mfd_format = 1;
  c17mfd_last_nav_format = 0;
  c17mfd_last_engine_format = 9;
  c17mfd1_format = 1;
  c17mfd2_format = 3;
  c17mfd3_format = 9;
  c17mfd4_format = 10;
  c17mfd1_last_nav_format = 0;
  c17mfd2_last_nav_format = 0;
  c17mfd3_last_nav_format = 0;
  c17mfd4_last_nav_format = 0;
  c17mfd1_last_engine_format = 9;
  c17mfd2_last_engine_format = 9;
  c17mfd3_last_engine_format = 9;
  c17mfd4_last_engine_format = 9;
  c17mfd_radius_px = 172;
  c17mfd_center_x = 122;
  c17mfd_center_y = 178;
  c17mfd_range = 80.0;
  c17mfd_route_on = 1;
  c17mfd_course_dev_on = 1;
}

}  // namespace vyr
