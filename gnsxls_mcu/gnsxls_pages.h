// The GNSXLS draw entry's page table and the FLIGHT PLAN and DIRECT pages.
#pragma once
#include <cstdint>
#include <string>

#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// Colours of the GNSXLS screen.
constexpr gdiplus::ARGB kGnsxlsWhite = 0xFFDEE6E9u;
constexpr gdiplus::ARGB kGnsxlsGreen = 0xFF00FA00u;
constexpr gdiplus::ARGB kGnsxlsYellow = 0xFFFFFF00u;
constexpr gdiplus::ARGB kGnsxlsMagenta = 0xFFFF13D5u;
constexpr gdiplus::ARGB kGnsxlsCyan = 0xFF02A7EBu;
constexpr gdiplus::ARGB kGnsxlsBlack = 0xFF000000u;

// Catalogue number of the plan loaded from the FLIGHT PLAN LIST (shown in the stored plan's title).
extern int32_t gnsxls_stored_fpl_index;

// DEPARTURE page choices: the SID (the airport, runway and transition are mod_origin_ident,
// sid_legs_runway and sid_legs_transition), 1 once its legs are built, 1 when a typed airport
// was not found.
extern std::string gnsxls_sid_name;
extern int32_t sid_legs_built;
extern int32_t gnsxls_airport_not_found;
// ARRIVAL page: the STAR (airport, runway and transition are mod_dest_ident, star_legs_runway and
// star_legs_transition) and 1 once its legs are built.
extern std::string gnsxls_star_name;
extern int32_t star_legs_built;

// The whole draw entry (draw_gnsxls_display forwards here).
void draw_gnsxls_frame(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height);
// PRE_INSTALL of the GNSXLS gauges; the GNSXLS gauge also leaves a stored plan's editing.
void reset_gnsxls_frame(bool main_gauge);

void gnsxls_flight_plan_page(DisplayState* state, gdiplus::Graphics* g);
void gnsxls_direct_page(DisplayState* state, gdiplus::Graphics* g);
void gnsxls_departure_page(DisplayState* state, gdiplus::Graphics* g);
void gnsxls_arrival_page(DisplayState* state, gdiplus::Graphics* g);

}  // namespace vyr
