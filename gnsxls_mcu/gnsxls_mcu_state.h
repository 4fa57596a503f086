// State of the GNSXLS CDU and the MCU that the FMS core reads and writes.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

// GNSXLS page 1 mode: 1 the ACTIVE FPL pages, 2 the FLIGHT PLAN LIST.
extern int32_t gnsxls_fpl_mode;
// Non-zero: the GNSXLS editors and the airway insertion work on mod_route; 0: on active_route.
extern int32_t edit_in_mod_route;
// AIRWAY page: title, page (16 fix rows a page, from 1) and cursor row (a candidate index).
extern std::string gnsxls_airway_title;
extern int32_t gnsxls_airway_page_no;
extern int32_t gnsxls_airway_cursor;

}  // namespace vyr
