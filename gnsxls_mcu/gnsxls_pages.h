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

// DEPARTURE page choices: the SID (the airport, runway and transition are gnsxls_departure_airport,
// sid_legs_runway and sid_legs_transition), 1 once its legs are built, 1 when a typed airport
// was not found.
extern std::string gnsxls_sid_name;
extern int32_t sid_legs_built;
extern int32_t gnsxls_airport_not_found;
// The page on which an insertion was last refused for want of room in the plan (0 none): it shows
// "FLIGHT PLAN FULL" until the next ENTER or another page.
extern int32_t gnsxls_plan_full_page;
// The page on which a change was last refused for another unit's pending modification (0 none):
// it shows kModPendingMessage in the same place, for as long.
extern int32_t gnsxls_mod_pending_page;
// ARRIVAL page: the STAR (airport, runway and transition are gnsxls_arrival_airport,
// star_legs_runway and star_legs_transition) and 1 once its legs are built.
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
void gnsxls_apch_page(DisplayState* state, gdiplus::Graphics* g);
void gnsxls_database_wpt_page(DisplayState* state, gdiplus::Graphics* g);
void gnsxls_airway_page(DisplayState* state, gdiplus::Graphics* g);
void gnsxls_navigation_page(DisplayState* state, gdiplus::Graphics* g);
void gnsxls_save_active_fpl_page(DisplayState* state, gdiplus::Graphics* g);
void gnsxls_vnav_page(DisplayState* state, gdiplus::Graphics* g);
void gnsxls_vnav_data_page(DisplayState* state, gdiplus::Graphics* g);
void gnsxls_holding_pattern_page(DisplayState* state, gdiplus::Graphics* g);
void gnsxls_plan_page(DisplayState* state, gdiplus::Graphics* g);
void gnsxls_pilot_entered_wpt_page(DisplayState* state, gdiplus::Graphics* g);
void gnsxls_offset_wpt_page(DisplayState* state, gdiplus::Graphics* g);

// AIRWAY: which of the page's 16 places was chosen last (1..16, 0 none).
extern int32_t airway_selected_slot;
// SAVE ACTIVE FPL: the name proposed or confirmed (no extension); 1 after a save that failed.
extern std::string save_file_name;
extern int32_t gnsxls_save_failed;
// HOLDING PATTERN: the numeric fields being typed, the first-key flag, and which leg value ENTER
// applied last (1 time, 2 distance).
extern std::string gnsxls_hold_course_text;
extern std::string gnsxls_hold_time_text;
extern std::string gnsxls_hold_dist_text;
extern int32_t gnsxls_hold_first_key;
extern int32_t gnsxls_hold_leg_kind_shown;
// NAVIGATION: what the TO line's time field shows (1 ETA, 2 the VNAV target altitude).
extern int32_t gnsxls_nav_time_mode;
// OFFSET WPT: the next digit first blanks the open field.
extern int32_t gnsxls_offset_first_key;
// 1 when the last draw of a DEPARTURE, ARRIVAL or APCH list showed an item under the cursor (and
// copied it into the entry line); ENTER takes a pick from a list only then.
extern int32_t gnsxls_cursor_item_shown;
// APCH: the page of its open list and the page count.
extern int32_t gnsxls_apch_list_page;
extern int32_t gnsxls_apch_list_pages;

// A clock time as "HH:MM": whole minutes, carried into the hour at 60 or more, hours wrapped at 24;
// "--:--" for a time that is not finite.
std::string gnsxls_clock_text(double hours, double minutes);
// A duration as "HH:MM" in whole minutes (rounded), or `dashes` for a time that is not finite.
std::string gnsxls_duration_text(double minutes, const char* dashes);
// The local (or zulu) clock time after a number of minutes.
std::string gnsxls_clock_after(double minutes_to_go, bool zulu);

}  // namespace vyr
