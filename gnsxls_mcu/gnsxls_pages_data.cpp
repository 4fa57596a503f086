// The GNSXLS pages that show and store single values: SAVE ACTIVE FPL, HOLDING PATTERN and PLAN.
#include <cmath>
#include <string>

#include "display/label_text.h"
#include "gnsxls_mcu/gnsxls_mcu_reset.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "frame/config.h"
#include "frame/panel_services.h"
#include "frame/sim_readers.h"
#include "gnsxls_mcu/gnsxls_keys.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/gnsxls_page_text.h"
#include "gnsxls_mcu/gnsxls_pages.h"
#include "guidance/flight_log.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "navdb/geodesy.h"

namespace vyr {

namespace gp = gdiplus;

// The three page functions here take the pending key first and draw afterwards in the same call,
// so a press shows at once. A line key in gnsxls_lsk changes gnsxls_ls(n), which says whether line
// n is open and in which state, and gnsxls_entry carries the characters typed for it. Other pages
// share both, so a field is opened by clearing the line keys first and setting its own line after.
// The pages read the route, the hold and the reserve but do not store edits into them. The time
// formatters near the top turn unusable times into dashes.
std::string save_file_name;
// 1 draws NOT SAVED on the save page; a line key or one of the back, previous and next keys puts
// it to 0 there.
int32_t gnsxls_save_failed = 0;
// This text and the two below are edit buffers of fixed length: spaces are free digit places and
// the point stays put. hold_digit_entry compares lengths, so a new blank must match the one used
// there.
std::string gnsxls_hold_course_text = "   ";
std::string gnsxls_hold_time_text = " . ";
std::string gnsxls_hold_dist_text = "  . ";
// 1 from the opening of a numeric hold field until its first digit or back key, which then
// replaces the loaded value instead of extending it.
int32_t gnsxls_hold_first_key = 0;
// 2 draws the leg distance plain; other values draw it in brackets.
int32_t gnsxls_hold_leg_kind_shown = 1;

namespace {

// Gives null for an index outside the route, so callers can pass an unchecked one. A negative
// active_route_last makes each index fail. The pointer goes straight into active_route, so it is
// for use at once and not for keeping across a route change.
const RouteLeg* active_leg_at(int32_t i) {
  if (i < 0 || i > active_route_last || i > kRouteLastMax) return nullptr;
  return &active_route[i];
}

// 999 counts as no active waypoint, whatever the route length. The other tests make
// active_wpt_index usable as a subscript, and gnsxls_plan_page relies on that when it reads
// active_route directly.
bool has_active_wpt() {
  return active_wpt_index != 999 && active_wpt_index >= 0 && active_wpt_index <= active_route_last &&
         active_wpt_index <= kRouteLastMax;
}

}  // namespace

std::string gnsxls_duration_text(double minutes, const char* dashes) {
  // The finite test has to come before llround, whose result is unspecified for NaN or a value out
  // of range. The upper limit of 6000000 minutes still prints, as "100000:00".
  if (!std::isfinite(minutes) || minutes < 0.0 || minutes > 6000000.0) return dashes;
  const int64_t total = std::llround(minutes);
  return format_label(16, "%02lld:%02lld", static_cast<long long>(total / 60), static_cast<long long>(total % 60));
}

// Takes unnormalised sums, so callers may add a duration straight onto a clock time. 23 hours and
// 125 minutes carry to 25 hours and 5 minutes, then wrap to "01:05".
std::string gnsxls_clock_text(double hours, double minutes) {
  if (!std::isfinite(hours) || !std::isfinite(minutes) || hours < 0.0 || minutes < 0.0 || hours > 1.0e6) {
    return "--:--";
  }
  // Whole minutes, carried into the hour at 60 and wrapped at 24 hours.
  double m = std::trunc(minutes);
  // The carry must be added to the hours before the next line takes it out of the minutes, because
  // both work it out from m.
  double h = std::trunc(hours) + std::trunc(m / 60.0);
  m -= 60.0 * std::trunc(m / 60.0);
  h = std::fmod(h, 24.0);
  return format_label(16, "%02.0f:%02.0f", h, m);
}

// Adds the time to go to the zulu or local clock and leaves carry and wrap to gnsxls_clock_text.
// At 10:50 with 75.4 minutes to go it passes 10 hours and 125 minutes, giving "12:05".
std::string gnsxls_clock_after(double minutes_to_go, bool zulu) {
  if (!std::isfinite(minutes_to_go) || minutes_to_go < 0.0 || minutes_to_go > 6000000.0) return "--:--";
  const double base_h = zulu ? zulu_hour : local_hour;
  const double base_m = zulu ? zulu_minute : local_minute;
  // The time to go in whole minutes, as its duration shows it.
  return gnsxls_clock_text(base_h, base_m + static_cast<double>(std::llround(minutes_to_go)));
}

// --- SAVE ACTIVE FPL ---

void gnsxls_save_active_fpl_page(DisplayState* state, gp::Graphics* g) {
  GnsxlsPageText t(state, g);
  // "NOT SAVED" stays until the next key.
  if (gnsxls_lsk != 0 || gnsxls_key_back == 1 || gnsxls_key_prev == 1 || gnsxls_key_next == 1) gnsxls_save_failed = 0;
  if (gnsxls_lsk == 2) {
    if (gnsxls_ls(2) != 0) {
      clear_gnsxls_line_keys();
      gnsxls_entry_open = 0;
      // The entry follows the name shown, so the name shown is the name the next ENTER saves.
      gnsxls_entry = save_file_name;
    } else {
      clear_gnsxls_line_keys();
      // Set after the clear, which would otherwise close the line again. Drawing tests for both
      // this 2 and gnsxls_entry_open, so the two go together.
      gnsxls_ls(2) = 2;
      gnsxls_entry_clear_pending = 1;
      gnsxls_entry_open = 1;
      gnsxls_entry = save_file_name;
    }
  }
  t.text(90, 0, "SAVE ACTIVE FPL ", kGnsxlsWhite);
  if (const RouteLeg* first = active_leg_at(0)) t.text(96, 40, first->ident, kGnsxlsGreen);
  t.text(240, 40, "-", kGnsxlsGreen);
  // With a single leg in the route both ends show the same ident, and with none the dash stands
  // alone.
  if (const RouteLeg* last = active_leg_at(active_route_last)) t.text(280, 40, last->ident, kGnsxlsGreen);
  t.text(30, 80, "Filename:", kGnsxlsGreen);
  if (gnsxls_ls(2) == 2 && gnsxls_entry_open == 1) {
    t.boxed(30, 120, gnsxls_entry, 10);
    t.text(230, 120, ".RTE", kGnsxlsGreen);
  } else {
    t.text(30, 120, save_file_name, kGnsxlsGreen);
    // Characters are stepped 20 units apart, so "ABCD" puts the suffix at 30 + 80 = 110. The cap
    // of 10 stops it at 230, the same place it has beside the ten-character box.
    const size_t n = save_file_name.size() < 10 ? save_file_name.size() : 10;
    t.text(30.0f + 20.0f * static_cast<float>(n), 120, ".RTE", kGnsxlsGreen);
  }
  if (gnsxls_save_failed == 1) t.text(30, 200, "NOT SAVED", kGnsxlsYellow);
  t.text(0, 98, ">", kGnsxlsWhite);
}

// --- HOLDING PATTERN ---

namespace {

void hold_line_keys() {
  HoldEntry& h = hold_list[1];
  const int32_t k = gnsxls_lsk;
  const int32_t before = gnsxls_ls(k);
  // Common opening for the three numeric fields. gnsxls_entry is emptied because here it is just
  // the way in for single digits; the value itself lives in the text passed by reference.
  auto open_numeric = [](int32_t line, int32_t state, std::string& text, const std::string& value,
                         const std::string& blank) {
    clear_gnsxls_line_keys();
    gnsxls_ls(line) = state;
    // A value that does not fit the field opens it blank.
    text = value.size() == blank.size() ? value : blank;
    gnsxls_entry.clear();
    gnsxls_entry_open = 1;
    gnsxls_hold_first_key = 1;
  };
  switch (k) {
    case 7:
      if (before == 0) {
        // A course that is not finite opens as "000", so the field still gets its three
        // characters.
        const double c = std::isfinite(h.inbound_course) ? h.inbound_course : 0.0;
        open_numeric(7, 1, gnsxls_hold_course_text, format_label(8, "%03.0f", c), "   ");
      } else {
        clear_gnsxls_line_keys();
      }
      break;
    case 8:
      if (before == 0) {
        clear_gnsxls_line_keys();
        gnsxls_ls(8) = 1;
        // Starts the choice at the present turn: 1 draws RIGHT and 2 LEFT, and a turn other than 1
        // counts as left.
        gnsxls_hold_turn_choice = h.turn == 1 ? 1 : 2;
      } else {
        gnsxls_ls(8) = 0;
      }
      break;
    case 9:
      if (before == 0) {
        const double m = std::isfinite(h.leg_minutes) ? h.leg_minutes : 0.0;
        // 1.5 fills the three places as "1.5", while 12.5 makes four characters and so opens the
        // blank field.
        open_numeric(9, 1, gnsxls_hold_time_text, format_label(8, "%1.1f", m), " . ");
      } else if (before == 1) {
        const double d = std::isfinite(h.leg_nm) ? h.leg_nm : 0.0;
        // The width of 4 pads 5.0 to " 5.0", which matches the blank's length. Without it values
        // below 10 would open blank.
        open_numeric(9, 2, gnsxls_hold_dist_text, format_label(8, "%4.1f", d), "  . ");
      } else {
        gnsxls_ls(9) = 0;
      }
      break;
    case 10:
      if (before == 0) {
        clear_gnsxls_line_keys();
        gnsxls_ls(10) = 1;
        gnsxls_hold_exit_choice = hold_exit_mode == 2 ? 2 : 1;
      } else {
        gnsxls_ls(10) = 0;
      }
      break;
    default: break;
  }
}

// Feeds one key per call into the open numeric field. A digit arrives through gnsxls_entry and the
// back key through its own flag; if both are present, the digit is used.
void hold_digit_entry() {
  std::string key;
  if (!gnsxls_entry.empty()) {
    const size_t b = gnsxls_entry.find_first_not_of(' ');
    if (b != std::string::npos) key = gnsxls_entry.substr(b, gnsxls_entry.find_last_not_of(' ') - b + 1);
    // Emptied before the checks, so a character that is refused here is not seen again on the next
    // call.
    gnsxls_entry.clear();
    // An entry of spaces leaves key empty and ends here. Past this block an empty key can
    // therefore mean nothing but the back key, which the digit flag below depends on.
    if (key.size() != 1 || key[0] < '0' || key[0] > '9') return;
  } else if (gnsxls_key_back != 1) {
    return;
  }
  const bool digit = !key.empty();
  std::string* text = nullptr;
  std::string blank;
  if (gnsxls_ls(7) == 1) {
    text = &gnsxls_hold_course_text;
    blank = "   ";
  } else if (gnsxls_ls(9) == 1) {
    text = &gnsxls_hold_time_text;
    blank = " . ";
  } else if (gnsxls_ls(9) == 2) {
    text = &gnsxls_hold_dist_text;
    blank = "  . ";
  }
  if (text == nullptr) return;
  std::string& s = *text;
  // The first key after opening starts from the blank. A digit replaces the loaded value, and a
  // back key wipes it whole, because the blank then has no digit left to remove.
  if (gnsxls_hold_first_key == 1 || s.size() != blank.size()) {
    s = blank;
    gnsxls_hold_first_key = 0;
  }
  const size_t last = s.size() - 1;
  // Digits are taken to fill from the right, so a space in the first place means there is room and
  // a space in the last means there is nothing to remove. Further digits in a full field are
  // ignored.
  const bool room = s[0] == ' ';
  const bool has_digit = s[last] != ' ';
  // The blank also tells the layouts apart. The index lists name the digit places and leave out
  // the point, at index 1 in the time and index 2 in the distance.
  if (blank == "   ") {  // course "ddd"
    if (digit && room) gnsxls_push_digit(s, {0, 1, 2}, key[0]);
    else if (!digit && has_digit) gnsxls_pop_digit(s, {0, 1, 2});
  } else if (blank == " . ") {  // time "d.d"
    if (digit && room) gnsxls_push_digit(s, {0, 2}, key[0]);
    else if (!digit && has_digit) gnsxls_pop_digit(s, {0, 2});
  } else {  // distance "dd.d"
    if (digit && room) gnsxls_push_digit(s, {0, 1, 3}, key[0]);
    else if (!digit && has_digit) gnsxls_pop_digit(s, {0, 1, 3});
  }
}

}  // namespace

void gnsxls_holding_pattern_page(DisplayState* state, gp::Graphics* g) {
  GnsxlsPageText t(state, g);
  // Line keys go before digits: opening a field empties gnsxls_entry, so a character left from
  // earlier cannot become the new field's first digit.
  hold_line_keys();
  hold_digit_entry();
  const HoldEntry& h = hold_list[1];
  // Values below 1 mean no hold fix, so leg 0 is not accepted although the route check would allow
  // it. Without a fix the time and distance rows show dashes unless being edited.
  const RouteLeg* fix = h.active_leg >= 1 ? active_leg_at(h.active_leg) : nullptr;
  t.text(90, 0, "HOLDING PATTERN 1/1", kGnsxlsWhite);
  t.text(30, 40, format_label(40, "AT %s", fix != nullptr ? fix->ident.c_str() : "---"), kGnsxlsGreen);
  if (fix != nullptr) t.text(150, 80, "DIRECT ENTRY", kGnsxlsGreen);
  t.text(30, 120, "INBOUND CRS", kGnsxlsGreen);
  if (gnsxls_ls(7) == 1) t.boxed(360, 120, gnsxls_hold_course_text, 3);
  else t.text(360, 120, format_label(8, "%03.0f", h.inbound_course), kGnsxlsGreen);
  t.text(30, 200, "TURN DIR", kGnsxlsGreen);
  if (gnsxls_ls(8) == 1) t.boxed(360, 200, gnsxls_hold_turn_choice == 1 ? "RIGHT" : "LEFT", 5);
  else t.text(360, 200, h.turn == 1 ? "RIGHT" : "LEFT", kGnsxlsGreen);
  t.text(30, 240, "LEG TIME", kGnsxlsCyan);
  // An open box comes before the no-fix dashes, so the field can be edited without a fix. Brackets
  // mark the time when h.leg_kind is not 1.
  if (gnsxls_ls(9) == 1) t.boxed(360, 240, gnsxls_hold_time_text, 3);
  else if (fix == nullptr) t.text(360, 240, "----", kGnsxlsCyan);
  else if (h.leg_kind == 1) t.text(360, 240, format_label(12, "%-1.1f", h.leg_minutes), kGnsxlsCyan);
  else t.text(350, 240, format_label(12, "(%-1.1f)", h.leg_minutes), kGnsxlsCyan);
  t.text(30, 280, "LEG DIST", kGnsxlsGreen);
  // The bracketed distance starts 20 units further left, one character step, so its digits stay in
  // the same columns as the plain one.
  if (gnsxls_ls(9) == 2) t.boxed(360, 280, gnsxls_hold_dist_text, 4);
  else if (fix == nullptr) t.text(360, 280, "----", kGnsxlsGreen);
  else if (gnsxls_hold_leg_kind_shown == 2) t.text(360, 280, format_label(12, "%-2.1f", h.leg_nm), kGnsxlsGreen);
  else t.text(340, 280, format_label(12, "(%-2.1f)", h.leg_nm), kGnsxlsGreen);
  t.text(30, 320, "EXIT MODE", kGnsxlsGreen);
  if (gnsxls_ls(10) == 1) t.boxed(360, 320, gnsxls_hold_exit_choice == 2 ? "AUTO" : "MANUAL", 6);
  else t.text(360, 320, hold_exit_mode == 1 ? "MANUAL" : "AUTO", kGnsxlsGreen);
}

// --- PLAN ---

namespace {

// Turns a reading that is not finite into 0, which the caller treats as no flow.
double engine_flow(uint32_t token) {
  ModuleVar v;
  v.number = token;
  lookup_var(v);
  return std::isfinite(v.value.n) ? v.value.n : 0.0;
}

}  // namespace

void gnsxls_plan_page(DisplayState* state, gp::Graphics* g) {
  GnsxlsPageText t(state, g);
  const bool kgs = weight_unit == "KGS";
  // Fuel amounts are held in pounds, so this factor is applied just for showing them.
  const double unit = kgs ? kKgPerLb : 1.0;
  // A sub-page number out of range draws page 1 but leaves gnsxls_plan_subpage itself unchanged.
  const int32_t sub = gnsxls_plan_subpage >= 1 && gnsxls_plan_subpage <= 6 ? gnsxls_plan_subpage : 1;
  t.text(150, 0, format_label(16, "PLAN %d/%d", sub, 6), kGnsxlsWhite);
  if (gnsxls_lsk == 7) {
    const int32_t before = gnsxls_ls(7);
    clear_gnsxls_line_keys();
    if (before == 0) {
      // The entry is loaded in the shown unit, not in pounds, so code that stores it has to
      // convert it back when KGS is set.
      gnsxls_entry = format_label(16, "%6.0f", fuel_reserve * unit);
      gnsxls_ls(7) = 1;
      gnsxls_entry_clear_pending = 1;
      gnsxls_entry_open = 1;
    }
  }
  const double fob = get_fuel_on_board();
  const double flow = get_total_fuel_flow();
  // Guards the divisions by ground speed below, and blanks times that would mean little at taxi
  // speed.
  const bool moving = ground_speed > 50.0;
  const bool active = has_active_wpt();
  const std::string origin = active ? format_label(16, "%6s", active_route[0].ident.c_str()) : "------";
  const std::string to_ident = active ? active_route[active_wpt_index].ident : "------";
  switch (sub) {
    case 1: {
      t.text(90, 40, "FUEL STATUS", kGnsxlsWhite);
      t.text(380, 40, kgs ? "KG" : "LB", kGnsxlsGreen);
      t.text(30, 80, "REMAINING", kGnsxlsGreen);
      t.text(340, 80, format_label(16, "%6.0f", fob * unit), kGnsxlsGreen);
      t.text(30, 120, "RESERVE", kGnsxlsGreen);
      if (gnsxls_ls(7) == 1) t.boxed(340, 120, gnsxls_entry, 6);
      else t.text(340, 120, format_label(16, "%6.0f", fuel_reserve * unit), kGnsxlsGreen);
      t.text(30, 160, "FLOW", kGnsxlsGreen);
      t.text(340, 160, format_label(16, "%6.0f", flow * unit), kGnsxlsGreen);
      // Endurance and range need a fuel flow: without one they show dashes.
      const double hours = flow > 0.0 ? fob / flow : NAN;
      const bool endurance = moving && std::isfinite(hours) && hours >= 0.0 && hours < 100000.0;
      t.text(90, 280, "HOURS", kGnsxlsCyan);
      if (endurance) {
        const double hh = std::trunc(hours);
        // Minutes are cut, not rounded: 2.75 hours gives "02:45" and 2.999 gives "02:59", so
        // "02:60" cannot appear.
        t.text(360, 280, format_label(16, "%02.0f:%02.0f", hh, std::trunc((hours - hh) * 60.0)), kGnsxlsCyan);
      } else {
        t.text(360, 280, "-----", kGnsxlsCyan);
      }
      t.text(90, 320, "RANGE", kGnsxlsGreen);
      // Distance at the present speed until the fuel is gone, with no reserve taken off: 2.75
      // hours at 400 gives 1100.
      t.text(360, 320, endurance ? format_label(16, "%5.0f", hours * ground_speed) : "-----", kGnsxlsGreen);
      t.text(90, 360, "NM/LB", kGnsxlsGreen);
      t.text(380, 360, moving ? format_label(16, "%4.0f", flow / ground_speed) : "----", kGnsxlsGreen);
      t.text(470, 98, ">", kGnsxlsWhite);
      break;
    }
    case 2: {
      t.text(90, 40, "TRIP PLAN", kGnsxlsWhite);
      t.text(30, 80, "DIRECT", kGnsxlsYellow);
      t.text(340, 80, origin, kGnsxlsGreen);
      t.text(30, 120, active ? format_label(24, "TO %6s", to_ident.c_str()) : "TO ------", kGnsxlsMagenta);
      t.text(340, 120, origin, kGnsxlsGreen);
      t.text(30, 160, "GS", kGnsxlsGreen);
      t.text(400, 160, ground_speed > 20.0 ? format_label(8, "%3.0f", ground_speed) : "---", kGnsxlsGreen);
      t.text(30, 200, "DIS/DTK", kGnsxlsGreen);
      t.text(280, 200,
             dist_to_active_wpt > 0.0 ? format_label(24, "%4.1f/%03.0f", dist_to_active_wpt, desired_track)
                                      : "------/---",
             kGnsxlsGreen);
      t.text(30, 240, "ETE", kGnsxlsCyan);
      // Hours and minutes are joined before rounding, so 1 hour and 59.7 minutes shows as "02:00".
      t.text(360, 240,
             moving ? gnsxls_duration_text(ete_active_wpt_hours * 60.0 + ete_active_wpt_minutes, "-----") : "-----",
             kGnsxlsCyan);
      t.text(30, 280, "FPL", kGnsxlsGreen);
      const bool to_dest = dist_to_destination > 0.0;
      t.text(240, 280, to_dest ? format_label(16, "%5.0f/", dist_to_destination) : "-----/", kGnsxlsGreen);
      t.text(360, 280,
             to_dest && ground_speed > 20.0
                 ? gnsxls_duration_text(ete_destination_hours * 60.0 + ete_destination_minutes, "-----")
                 : "-----",
             kGnsxlsCyan);
      const RouteLeg* dest = active ? active_leg_at(active_route_last) : nullptr;
      t.text(30, 320, dest != nullptr ? "ETA @ " + dest->ident : std::string("ETA @ ----"), kGnsxlsCyan);
      t.text(360, 340,
             moving ? gnsxls_clock_after(ete_destination_hours * 60.0 + ete_destination_minutes, false) : "------",
             kGnsxlsCyan);
      break;
    }
    case 3: {
      t.text(120, 40, "FUEL PLAN", kGnsxlsWhite);
      t.text(30, 80, "DIRECT", kGnsxlsYellow);
      t.text(340, 80, origin, kGnsxlsGreen);
      t.text(30, 120, active ? "TO " + to_ident : std::string("TO ------"), kGnsxlsMagenta);
      t.text(340, 120, origin, kGnsxlsGreen);
      t.text(30, 160, "GS", kGnsxlsGreen);
      t.text(400, 160, ground_speed > 0.0 ? format_label(8, "%3.0f", ground_speed) : "---", kGnsxlsGreen);
      t.text(30, 200, "FLOW", kGnsxlsGreen);
      t.text(380, 200, format_label(16, "%4.0f", flow), kGnsxlsGreen);
      // Time to the waypoint times the flow: 100 miles at 400 with a flow of 2000 an hour needs
      // 500. NAN stands for no usable speed and becomes dashes.
      const double leg_fuel = moving ? dist_to_active_wpt / ground_speed * flow : NAN;
      const double fpl_fuel = moving ? dist_to_destination / ground_speed * flow : NAN;
      t.text(30, 240, "LEG FUEL", kGnsxlsGreen);
      t.text(360, 240, std::isfinite(leg_fuel) ? format_label(16, "%5.0f", leg_fuel) : "-----", kGnsxlsGreen);
      t.text(30, 280, "FPL FUEL", kGnsxlsGreen);
      t.text(360, 280, std::isfinite(fpl_fuel) ? format_label(16, "%5.0f", fpl_fuel) : "-----", kGnsxlsGreen);
      break;
    }
    case 4: {
      t.text(30, 40, "FUEL FLOW", kGnsxlsWhite);
      // The same position in both tables belongs to the same engine, so the tables must keep equal
      // length and order.
      static const uint32_t kFirst[4] = {421, 460, 499, 538};
      static const uint32_t kSecond[4] = {638, 657, 676, 695};
      for (int32_t i = 1; i <= 4; ++i) {
        const double a = engine_flow(kFirst[i - 1]);
        const double b = engine_flow(kSecond[i - 1]);
        // An engine with no flow in either reading is left out. Its row stays empty, since y
        // follows the engine number: engine 3 is at 240 with or without engine 2.
        if (a <= 0.0 && b <= 0.0) continue;
        const float y = static_cast<float>(120 + 40 * i);
        t.text(30, y, format_label(16, "ENGINE   %d", i), kGnsxlsGreen);
        t.text(380, y, format_label(16, "%4.0f", a > 0.0 ? a : b), kGnsxlsGreen);
      }
      t.text(30, 360, "TOTAL", kGnsxlsGreen);
      // This is the same total the other sub-pages use, not a sum of the rows above.
      t.text(380, 360, format_label(16, "%4.0f", flow), kGnsxlsGreen);
      break;
    }
    case 5: {
      const double day = get_zulu_day_of_year();
      const double year = get_zulu_year();
      // The ranges are checked before the casts because converting NaN or an oversized double to
      // an integer is undefined. The call must stay ahead of the date text, which reads the
      // globals it fills in.
      day_of_year_to_date(std::isfinite(day) && day >= 0.0 && day < 400.0 ? static_cast<uint32_t>(day) : 0u,
                          std::isfinite(year) && year > 0.0 && year < 10000.0 ? static_cast<int32_t>(year) : 2000);
      t.text(30, 80, "DATE", kGnsxlsCyan);
      t.text(280, 80,
             format_label(24, "%02d %s %02.0f", date_day_of_month, date_month_text.c_str(), get_zulu_year() - 2000.0),
             kGnsxlsCyan);
      t.text(30, 120, "GMT", kGnsxlsCyan);
      t.text(280, 120, format_label(16, "%02.0f:%02.0f", get_zulu_hour(), get_zulu_minute()), kGnsxlsCyan);
      t.text(30, 200, "TAKEOFF", kGnsxlsCyan);
      t.text(380, 200, takeoff_time_text, kGnsxlsCyan);
      if (landing_time_text.empty()) landing_time_text = "-----";
      t.text(30, 240, "LAND", kGnsxlsCyan);
      t.text(380, 240, landing_time_text, kGnsxlsCyan);
      if (takeoff_time_text.empty()) takeoff_time_text = "-----";
      std::string flight = "-----";
      // The dashes double as the mark for no takeoff yet, so this test and the text assigned above
      // must stay the same.
      if (takeoff_time_text != "-----") {
        double m = (zulu_hour * 60.0 + zulu_minute) - (takeoff_zulu_hour * 60.0 + takeoff_zulu_minute);
        // Covers one midnight: takeoff at 23:50 and a clock of 00:20 give 20 - 1430 = -1410, and
        // adding 1440 makes 30 minutes.
        if (m < 0.0) m += 1440.0;
        flight = gnsxls_duration_text(m, "-----");
      }
      t.text(30, 320, "FLIGHT TIME", kGnsxlsCyan);
      t.text(380, 320, flight, kGnsxlsCyan);
      break;
    }
    // Reached for sub-page 6, as sub has been limited to 1 to 6.
    default: {
      t.text(120, 80, "AIRCRAFT WEIGHT", kGnsxlsWhite);
      t.text(30, 160, "BASIC OP WT", kGnsxlsGreen);
      t.text(340, 160, format_label(16, "%6.0f", zero_fuel_weight), kGnsxlsGreen);
      t.text(30, 200, "PAYLOAD", kGnsxlsGreen);
      t.text(340, 200, format_label(16, "%6.0f", payload_weight), kGnsxlsGreen);
      t.text(30, 240, "FUEL ON BOARD", kGnsxlsGreen);
      t.text(340, 240, format_label(16, "%6.0f", fob), kGnsxlsGreen);
      t.text(30, 320, "FUEL USED", kGnsxlsGreen);
      // More fuel than at the start, as after refuelling, would give a negative figure, so dashes
      // are shown instead.
      t.text(360, 320, fob > start_fuel_on_board ? std::string("-----")
                                                  : format_label(16, "%5.0f", start_fuel_on_board - fob),
             kGnsxlsGreen);
      t.text(30, 360, "GROSS WEIGHT", kGnsxlsGreen);
      // Zero fuel weight by definition includes the payload, so payload_weight is not added again.
      t.text(340, 360, format_label(16, "%6.0f", fob + zero_fuel_weight), kGnsxlsGreen);
      break;
    }
  }
}

}  // namespace vyr

namespace vyr {

// Must give the same values as the definitions at the top. The hold texts go back to their blanks
// and not to empty strings, which keeps their lengths right.
void reset_gnsxls_pages_data_globals() {
  reset_value(save_file_name);
  gnsxls_save_failed = 0;
  reset_value(gnsxls_hold_course_text, "   ");
  reset_value(gnsxls_hold_time_text, " . ");
  reset_value(gnsxls_hold_dist_text, "  . ");
  gnsxls_hold_first_key = 0;
  gnsxls_hold_leg_kind_shown = 1;
}

}  // namespace vyr
