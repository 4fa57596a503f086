// The ways into the DEPARTURES page and the runway choices of the DEPARTURES and ARRIVALS pages.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "cdu/smiths_page.h"
#include "display/display_state.h"

namespace vyr {

// Opens DEPARTURES (page 10) on its first page with the unrestricted SID and runway lists.
void open_smiths_departures(DisplayState* state);
// The same for the C-17 CDU (its page 10).
void open_c17cdu_departures(DisplayState* state);
// Chooses entry n of the departure / arrival runway list (nothing outside the list).
void select_dep_runway_smiths(DisplayState* state, int32_t n);
void select_arr_runway_smiths(DisplayState* state, int32_t n);
// The C-17 CDU's runway choices: the procedure re-selected through its own forms, the DEPARTURES
// and ARRIVALS page state (runway index, chosen flag, list page) left as it is.
void select_dep_runway_c17cdu(DisplayState* state, int32_t n);
void select_arr_runway_c17cdu(DisplayState* state, int32_t n);
// A list count held within 0..cap.
int32_t bounded_count(int32_t count, int32_t cap);
// The tag of the chosen entry of a DEPARTURES or ARRIVALS list: active or selected route.
const char* smiths_choice_tag();
// A line of the lists: one text put into a format, at most a line long.
std::string smiths_fmt(const char* format, std::string_view text);
// The sixth row of DEPARTURES and ARRIVALS: ERASE of a modified route, else INDEX (key 11), and
// ROUTE (key 12), under a rule of dashes; ROUTE ends near route_x.
void smiths_procedure_page_bottom(const SmithsPage& page, int32_t key, std::string_view rule, float route_x);
// Opens ARRIVALS (page 11) on its first sub-page with the unrestricted STAR and runway lists.
void open_smiths_arrivals();

}  // namespace vyr
