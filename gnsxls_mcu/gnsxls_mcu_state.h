// State of the GNSXLS CDU and the MCU control unit that the FMS core reads and writes.
#pragma once
#include <cstddef>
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
// Entry and selection texts of the GNSXLS pages; "------" is an empty entry.
extern std::string gnsxls_entry;
// The airports the DEPARTURE and the ARRIVAL and APCH pages work on. They are the pages' own:
// the SMITHS_FMS RTE entries (mod_origin_ident, mod_dest_ident) that an EXEC applies and empties
// are another unit's, so an EXEC there never takes a page's airport away.
extern std::string gnsxls_departure_airport;
extern std::string gnsxls_arrival_airport;
extern std::string gnsxls_arrival_star;
extern std::string gnsxls_approach_name;
extern std::string gnsxls_approach_transition;
// "NO" or "YES": the fly-over field of the DATABASE WPT page.
extern std::string gnsxls_flyover_text;

// SID, STAR, runway and approach choices entered on the GNSXLS while a change is pending;
// "------" none.
extern std::string pending_sid_name;
extern std::string pending_sid_transition;
extern std::string pending_star_name;
extern std::string pending_star_transition;
extern std::string pending_arr_runway;
extern std::string pending_approach_name;
extern std::string pending_approach_transition;

// Turn direction asked on the DATABASE WPT page: "DEFAULT", "LEFT" or "RIGHT".
extern std::string wpt_turn_direction;

// Tick counter of the slow text displays; 999 asks for a refresh at the next FMS tick.
extern int32_t display_refresh_tick;

// The candidate_waypoints entry the DATABASE WPT page shows (1-based); an airport load sets 1.
extern int32_t gnsxls_database_wpt_index;
// 1 while the APCH page offers a built approach for confirmation.
extern uint32_t gnsxls_apch_pending;
// The highlighted field of the current GNSXLS page (0 none).
extern int32_t gnsxls_cursor_field;
// First runway row of the MCU airport page list.
extern int32_t mcu_runway_list_first;
// The current GNSXLS page (1 from the first PRE_INSTALL on).
extern int32_t gnsxls_page;
// 1 while typed keyboard entry on the MCU is on.
extern int32_t mcu_keyboard_capture;
// 1: the MCU redraws its page (and clears it).
extern int32_t mcu_redraw;

// 1 while a SID / STAR choice of the DEPARTURE / ARRIVAL page waits for ENTER.
extern uint32_t gnsxls_dep_pending;
extern uint32_t gnsxls_arr_pending;
// 1 while the active route is the single leg of an MCU DIRTO made without a flight plan.
extern uint32_t mcu_direct_only;
// The MCU APT page: airport ident and elevation texts, runway row cursor (-999 none).
extern std::string mcu_apt_ident;
extern std::string mcu_apt_elevation;
extern int32_t mcu_apt_cursor;
// The MCU entry line and its one-frame ENTER flag.
extern std::string mcu_entry;
extern int32_t mcu_key_enter;
// The message the MCU shows over its entry line ("" none) until the next key.
extern std::string mcu_message;
// 1 while the MCU APT page's active-runway query is running or found nothing, 2 after a query
// found runways (the page then offers a second page with them).
extern int32_t mcu_apt_subpages;
// The MCU page shown (5 at load; 2 APT, 6 LEGS, 7 DIRTO take typed text) and the LEGS page's second entry
// line (used while mcu_alt_entry_mode is 1).
extern int32_t mcu_page;
extern int32_t mcu_alt_entry_mode;
extern std::string mcu_legs_entry;
// One-frame key flags of the MCU cursor keys.
extern int32_t mcu_key_up;
extern int32_t mcu_key_down;
extern int32_t mcu_key_pgup;
extern int32_t mcu_key_pgdn;

// FLIGHT PLAN page: 1 once a route file was loaded / a route was entered.
extern uint32_t fpl_file_loaded;
extern uint32_t gnsxls_route_entered;
// The leg selected on the MCU LEGS page.
extern int32_t mcu_selected_leg;

// --- MCU control unit: keys, pages and screen ---
// Longest entry line the MCU keeps (typed, composed with the cursor pad, or the LEGS page's
// crossing text); the draw entry cuts longer texts before a page sees them.
constexpr size_t kMcuEntryMax = 32;
// Cursor pad key of this frame: 1 up, 2 down, 3 left, 4 right, 0 none.
extern int32_t mcu_key_cursor;
// The FPLN key was pressed in this frame: the FPLN page rebuilds the plan catalogue.
extern int32_t mcu_fpln_refresh;
// Position being edited with the cursor pad (1-based character on APT and DIRTO, altitude field
// 1 thousands / 2 five hundreds on LEGS and ALT/FL); 0 no cursor editing.
extern int32_t mcu_field_edit;
// DIRTO: the ident last searched and the selected candidate (1-based).
extern std::string mcu_dirto_search_text;
extern int32_t mcu_dirto_line;
// LEGS: crossing altitude being set (ft, 0..99000).
extern int32_t mcu_entry_altitude;
// ALT/FL: the altitude to send (ft).
extern double mcu_new_altitude;
// APT: sub-page (1 runways, 2 active runways), cursor row (1..4) of the runway list.
extern int32_t mcu_apt_subpage;
extern int32_t mcu_apt_row;
// FPLN: cursor row (1..4), catalogue entry on row 1, row of the plan last loaded here (0 none).
extern int32_t mcu_fpln_cursor;
extern int32_t mcu_fpln_first;
extern int32_t mcu_fpln_loaded_row;
// Text display page set state the MCU pages hand over: FPLN first row and APT row.
extern int32_t textdisp_fpln_first;
extern int32_t textdisp_apt_row;
// Text display page set: its page (1 FPLN, 2 APT, 3 PERF, 4 MSG, else nothing) and the cursors of
// FPLN and MSG (its entry line and key flags are the keyboard entry's, frame/mcu_keyboard.h).
extern int32_t textdisp_page;
extern int32_t textdisp_fpln_cursor;
extern int32_t textdisp_msg_cursor;
extern int32_t textdisp_msg_first;
// Turn forced by a direct-to: 0 none, 1 left, 2 right (the tick clears it when the turn is done).
extern int32_t direct_turn_direction;
// 1 while the active route is a direct leg from the present position without a from-waypoint.
extern uint32_t active_route_from_ppos;

// 1 while a GNSXLS entry field is open for typed letters.
extern int32_t gnsxls_entry_open;
// A letter typed on the SMITHS_FMS keys G..Z, echoed into an open GNSXLS entry field (pad_only 1:
// only the GNSXLS pad's own rules). Every call first forgets the HOLD AT leg of the RTE LEGS page.
void type_into_gnsxls_entry(char letter, int32_t pad_only);

}  // namespace vyr

namespace vyr {

// 1 once ENTER activated a direct-to or inserted a procedure (the FLIGHT PLAN page reads it).
extern uint32_t active_procedure_inserted;

}  // namespace vyr
