// The RTE HOLD page (page 39): one hold of hold_list a page, its inbound course and turn, leg time
// and leg distance; NEXT HOLD, ERASE and EXIT HOLD.
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "cdu/cdu_clock.h"
#include "cdu/cdu_state.h"
#include "cdu/smiths_draw.h"
#include "cdu/smiths_page.h"
#include "display/label_text.h"
#include "flightplan/exec_erase.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

// Draws one hold of hold_list per page and applies the key pressed on it in the same call. The
// page number is bounded first, because it is also the index into hold_list; the key then edits
// that entry or leaves for the legs page, and the rows are drawn last. Typed values come from
// smiths_scratchpad, which is cleared once an entry is accepted, so a refused one stays there
// beside the message.
bool entry_made() { return !smiths_scratchpad.empty(); }

void invalid() { smiths_message = "INVALID ENTRY"; }

// Takes course and turn together: both are checked before either is stored, so a refused entry
// leaves the hold as it was. "270/r" splits into "270" and "r" and stores course 270 with turn 1.
void course_and_turn(HoldEntry& h) {
  std::string text = smiths_scratchpad;
  if (text.find('/') == std::string::npos) return invalid();
  for (char& c : text)
    if (c == '/') c = ' ';
  std::vector<std::string_view> words;
  split_tokens(text, words);
  const std::string_view first = token_at(words, 0);
  const std::string_view second = token_at(words, 1);
  // "/R" alone reads no course: the first word is then the direction.
  if (text.front() == ' ') return invalid();
  const double course = parse_double(first);
  // Only the first letter counts, in either case. The unsigned char cast is needed because toupper
  // is undefined for negative char values. "270/" has no second word, so dir becomes a blank and
  // is refused below.
  const char dir = second.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(second[0])));
  if (!(course >= 0.0 && course < 361.0) || (dir != 'L' && dir != 'R')) return invalid();
  h.inbound_course = course;
  h.turn = dir == 'L' ? 2 : 1;
  smiths_scratchpad.clear();
}

std::string fix_eta(const HoldEntry& h, int32_t n) {
  // Dashes stand in when no waypoint is active (999), at 60 or below, or when the list ends before
  // hold n. Otherwise the distance is the direct great circle from the aircraft to the hold's
  // first point, not the way along the route.
  if (active_wpt_index == 999 || !(ground_speed > 60.0) || hold_count < n) return ". . / . . .";
  double d = 0.0;
  double b = 0.0;
  great_circle_dist_brg(aircraft_lat, aircraft_lon, h.points[0].lat, h.points[0].lon, d, b);
  return cdu_time_ahead_text(d, false, 5.5);
}

}  // namespace

void smiths_rte_hold_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  // At least one page remains with no holds, and never more than kHoldMax.
  const int32_t pages = smiths_hold_page_count < 1 ? 1 : (smiths_hold_page_count > kHoldMax ? kHoldMax : smiths_hold_page_count);
  step_smiths_page(smiths_hold_number, pages);
  page.route_status_tag(18, 20);
  page.large(63, 0, "RTE        HOLD");
  page.small(220, 5, format_label(kSmithsTextMax, "%d / %d", smiths_hold_number, pages));

  const int32_t n = smiths_hold_number;
  // Only a hold that exists is edited.
  const bool exists = n >= 1 && n <= hold_count && hold_count <= kHoldMax;
  HoldEntry& h = hold_list[n];
  const int32_t k = smiths_lsk;
  if ((k == 3 || k == 4 || k == 5) && entry_made()) {
    if (!exists) {
      invalid();
    } else if (k == 3) {
      course_and_turn(h);
    } else {
      const double value = parse_double(smiths_scratchpad);
      // Written as a negated test so that NaN is refused along with zero and negative values.
      if (!(value > 0.0)) {
        invalid();
      } else if (k == 4) {
        h.leg_minutes = value;
        // leg_kind decides which value the page shows: after 1.5 on this key the time row reads
        // 1.5 and the distance row goes to dashes, though leg_nm keeps its old number.
        h.leg_kind = 1;
        smiths_scratchpad.clear();
      } else {
        h.leg_nm = value;
        h.leg_kind = 2;
        smiths_scratchpad.clear();
      }
    }
  } else if (k == 11) {
    if (route_state == 4) {
      erase_route_modifications();
    } else if (hold_count < kHoldMax) {
      // Mode 2 opens page 6 in HOLD AT, where the fix is chosen; that page returns to 39 once the
      // hold is placed.
      smiths_legs_mode = 2;
      smiths_page = 6;
    }
  } else if (k == 12 && exists && hold_count < kHoldMax) {
    pending_hold_delete_leg = h.active_leg;
    delete_hold_at_leg(h.active_leg, 2);
    smiths_page = 6;
    smiths_legs_mode = 0;
  }

  // Drawn after the key handling, so an accepted entry shows at once; n and exists still date from
  // before the key.
  page.small(12, 22, "F I X                            S P D / T G T    A L T");
  page.large(0, 33, hold_count > 0 && exists ? h.fix : std::string("- - -"));
  page.large(135, 33, "- - - \xB0   / - - - - - -");
  page.small(12, 55, "Q U A D / R A D I A L            F I X    E T A");
  page.large(0, 66, ". . / . . .");
  page.large(180, 66, exists ? fix_eta(h, n) : std::string(". . / . . ."));
  page.small(12, 88, "I N B D    C R S / D I R        E F C    T I M E");
  page.large(0, 99, format_label(kSmithsTextMax, h.turn == 1 ? "%03.0f /  R  T U R N" : "%03.0f /  L  T U R N",
                                 h.inbound_course));
  page.large(160, 99, "- - - -");
  page.small(230, 99, "Z");
  page.small(12, 121, "L E G  T I M E");
  page.small(150, 121, "H O L D    A V A I L");
  page.large(0, 133, h.leg_kind == 1 ? format_label(kSmithsTextMax, "%1.1f   M I N", h.leg_minutes) : "-.-   M I N");
  page.small(12, 155, "L E G    D I S T");
  page.small(150, 155, "B E S T    S P E E D");
  page.large(0, 166, h.leg_kind == 2 ? format_label(kSmithsTextMax, "%2.1f - N M", h.leg_nm) : "--.-  - N M");
  page.large(190, 166, format_label(kSmithsTextMax, "%3d", best_hold_ias));
  page.small(230, 166, "K T");
  page.large(0, 178, "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -");
  // Follows the same tests as key 11, so a full list outside state 4 shows no prompt and the key
  // does nothing.
  if (route_state == 4)
    page.large(0, 198, "< ERASE");
  else if (hold_count < kHoldMax)
    page.large(0, 198, "< NEXT HOLD");
  page.large(150, 198, "EXIT HOLD >");
  page.bottom_line();
}

}  // namespace vyr
