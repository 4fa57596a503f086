// The GNSXLS pages that make a waypoint outside the database: PILOT ENTERED WPT (a typed
// position) and OFFSET WPT (a radial and distance from a fix).
#include <cmath>
#include <cstdlib>
#include <string>

#include "display/label_text.h"
#include "gnsxls_mcu/gnsxls_mcu_reset.h"
#include "gnsxls_mcu/gnsxls_enter.h"
#include "gnsxls_mcu/gnsxls_keys.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/gnsxls_page_text.h"
#include "gnsxls_mcu/gnsxls_pages.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "navdb/waypoint_lookup.h"

namespace vyr {

namespace gp = gdiplus;

// Handles keys, typing and drawing for both pages in one call per frame: the pending line key
// first, then typed characters, then the picture, so a key press shows at once. gnsxls_ls(n) is
// the state of line key n and decides which field is boxed and takes typing. While gnsxls_ls(10)
// is 1, the shared gnsxls_entry belongs to the flyover line and the character handlers are
// skipped. On the offset page, ENTER runs gnsxls_offset_point, which turns the radial and distance
// texts into a position. gnsxls_offset_first_key makes the first digit typed into an opened offset
// field replace the old value.
int32_t gnsxls_offset_first_key = 0;

namespace {

// An all-blank text has to leave early, because the length sum below needs a real start; " N "
// gives start 1, length 1 and so "N".
std::string trim_both(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool is_digit_key(const std::string& k) { return k.size() == 1 && k[0] >= '0' && k[0] <= '9'; }

// A ten-character position text; anything else (a corrupted text) starts again empty.
std::string& position_text(std::string& s) {
  // The forced length keeps the fixed places used below, 0 to 9, inside the text.
  if (s.size() != 10) s = "----------";
  return s;
}

void flyover_line(GnsxlsPageText& t, float y) {
  t.text(30, y, "FLYOVER:", kGnsxlsWhite);
  if (gnsxls_ls(10) == 1) {
    std::string e = gnsxls_entry;
    // Trailing blanks are dropped so the question mark follows the last typed character directly.
    const size_t end = e.find_last_not_of(' ');
    e = end == std::string::npos ? std::string() : e.substr(0, end + 1);
    t.boxed(320, static_cast<int32_t>(y), e + "?");
  } else {
    t.text(320, y, gnsxls_flyover_text, kGnsxlsGreen);
  }
}

void flyover_key() {
  if (gnsxls_lsk != 10) return;
  // The old state is taken before the clear because the choice depends on it: from 0 the line
  // opens with the current flyover text, and from another state it isn't opened again.
  const int32_t before = gnsxls_ls(10);
  clear_gnsxls_line_keys();
  if (before == 0) {
    gnsxls_ls(10) = 1;
    gnsxls_entry = gnsxls_flyover_text;
  }
}

// Takes the whole of gnsxls_entry as one key and empties it on each call. N or S starts an empty
// latitude and E or W an empty longitude; digits go to the field named by pilot_wpt_field, and the
// back key takes one away.
void pilot_characters() {
  std::string& lat = position_text(pilot_wpt_lat_text);
  std::string& lon = position_text(pilot_wpt_lon_text);
  std::string key = trim_both(gnsxls_entry);
  // Once the current field has its hemisphere only digits pass, so E does not start the longitude
  // while pilot_wpt_field is still 1.
  if ((pilot_wpt_field == 1 && (lat[0] == 'N' || lat[0] == 'S')) ||
      (pilot_wpt_field == 2 && (lon[0] == 'E' || lon[0] == 'W'))) {
    if (!is_digit_key(key)) key.clear();
  }
  gnsxls_entry.clear();
  auto start_field = [](std::string& s, char hemisphere) {
    // Ten places with the point fixed at 7: hemisphere at 0, degrees ending at 3, a gap at 4,
    // minutes at 5-6 and the last two digits at 8-9.
    s = "       .  ";
    s[0] = hemisphere;
  };
  if (gnsxls_key_back != 1) {
    if (lat == "----------" && (key == "N" || key == "S")) {
      start_field(lat, key[0]);
      pilot_wpt_field = 1;
    } else if (lon == "----------" && (key == "E" || key == "W")) {
      start_field(lon, key[0]);
      pilot_wpt_field = 2;
    } else if (pilot_wpt_field == 1 && is_digit_key(key) && lat[2] == ' ') {
      // The list holds the latitude's six digit places in order. A blank at the first of them,
      // place 2, is the test for room, so further digits are dropped when it is filled.
      gnsxls_push_digit(lat, {2, 3, 5, 6, 8, 9}, key[0]);
    } else if (pilot_wpt_field == 2 && is_digit_key(key) && lon[1] == ' ') {
      // Longitude has a seventh digit place, 1, for the hundreds of degrees, and so tests that one
      // for room.
      gnsxls_push_digit(lon, {1, 2, 3, 5, 6, 8, 9}, key[0]);
    }
    return;
  }
  if (pilot_wpt_field == 2 && lon[0] != '-') {
    gnsxls_pop_digit(lon, {1, 2, 3, 5, 6, 8, 9});
    // The stored number no longer matches the shortened text, so it goes back to zero.
    entry_lon = 0.0;
  } else if (pilot_wpt_field == 1 && lat[0] != '-') {
    gnsxls_pop_digit(lat, {2, 3, 5, 6, 8, 9});
    entry_lat = 0.0;
  }
}

}  // namespace

void gnsxls_pilot_entered_wpt_page(DisplayState* state, gp::Graphics* g) {
  GnsxlsPageText t(state, g);
  if (gnsxls_lsk == 8) {
    const int32_t before = gnsxls_ls(8);
    clear_gnsxls_line_keys();
    // The first press opens the position for typing; a second one throws both texts and both
    // numbers away.
    if (before == 0) {
      gnsxls_ls(8) = 1;
      gnsxls_entry_open = 1;
      gnsxls_entry_clear_pending = 1;
    } else {
      pilot_wpt_lat_text = pilot_wpt_lon_text = "----------";
      gnsxls_entry_open = 0;
      pilot_wpt_field = 0;
      gnsxls_entry.clear();
      entry_lat = entry_lon = 0.0;
    }
  }
  flyover_key();
  // pilot_characters empties gnsxls_entry, which would wipe the flyover text being edited.
  if (gnsxls_ls(10) != 1) pilot_characters();
  // Repeated here because pilot_characters, which also checks the lengths, may have been skipped.
  position_text(pilot_wpt_lat_text);
  position_text(pilot_wpt_lon_text);
  t.text(75, 0, "PILOT ENTERED WPT", kGnsxlsWhite);
  t.text(30, 80, "WAYPOINT", kGnsxlsGreen);
  t.text(300, 80, pilot_wpt_name, kGnsxlsGreen);
  t.text(90, 180, "POS", kGnsxlsGreen);
  if (gnsxls_ls(8) == 1) {
    t.boxed(200, 176, pilot_wpt_lat_text, 10);
    t.boxed(200, 206, pilot_wpt_lon_text, 10);
    if (pilot_wpt_field == 1 || pilot_wpt_field == 2) {
      gp::Pen pen(gp::Color(kGnsxlsMagenta), 3.0f);
      // The underline sits 30 below the top of the current field: 176 + 30 = 206 for latitude, 206
      // + 30 = 236 for longitude.
      const float y = pilot_wpt_field == 1 ? 206.0f : 236.0f;
      g->DrawLine(&pen, 208.0f, y, 228.0f, y);
    }
  } else {
    t.text(200, 176, pilot_wpt_lat_text, kGnsxlsGreen);
    t.text(200, 206, pilot_wpt_lon_text, kGnsxlsGreen);
  }
  flyover_line(t, 320);
}

namespace {

// Edits a working copy of the field opened by line key 8: 1 is the radial, 2 the distance. The
// entry is emptied even when neither is open, so old characters don't reach a field opened later.
void offset_digits() {
  std::string key = trim_both(gnsxls_entry);
  gnsxls_entry.clear();
  const bool digit = is_digit_key(key);
  const int32_t field = gnsxls_ls(8);
  if (field != 1 && field != 2) return;
  // The radial "ddd.d" and the distance "dddd.d", each with its point fixed.
  const bool radial = field == 1;
  // The two names run opposite ways: the radial's working copy is offset_radial_saved, while the
  // distance's is offset_distance_text. The other one of each pair is shown when the field is
  // closed.
  std::string& text = radial ? offset_radial_saved : offset_distance_text;
  const std::string empty = radial ? "-----" : "------";
  const std::string blank = radial ? "   . " : "    . ";
  if (text.size() != empty.size()) text = empty;
  if (gnsxls_key_back == 1) {
    if (text == empty) return;
    if (radial) gnsxls_pop_digit(text, {0, 1, 2, 4});
    else gnsxls_pop_digit(text, {0, 1, 2, 3, 5});
  } else if (digit) {
    // Dashes or a freshly opened field start from blanks, so the digit replaces the old value
    // instead of being added to it.
    if (text == empty || gnsxls_offset_first_key == 1) {
      text = blank;
      gnsxls_offset_first_key = 0;
    } else if (text[0] != ' ') {
      return;
    }
    if (radial) gnsxls_push_digit(text, {0, 1, 2, 4}, key[0]);
    else gnsxls_push_digit(text, {0, 1, 2, 3, 5}, key[0]);
  }
}

// strtod skips leading blanks, so "  9.5" reads as 9.5; a text without a number reads as 0.
double leading_number(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

}  // namespace

// Works out the offset position from the chosen candidate, counted from 1. On false no result has
// been written, so the previous position and its texts stay as they were.
bool gnsxls_offset_point() {
  const int32_t count = candidate_count < 0 ? 0 : candidate_count > kCandidateMax ? kCandidateMax : candidate_count;
  const int32_t ref = gnsxls_offset_ref_index;
  if (ref < 1 || ref > count || offset_radial_text == "-----" || offset_distance_text == "------") return false;
  const double r = leading_number(offset_radial_text);
  const double d = leading_number(offset_distance_saved);
  // A radial is 0 up to 360: 450 is no radial (it was flown as 090).
  if (!std::isfinite(r) || r < 0.0 || r >= 360.0 || !std::isfinite(d) || d < 0.0) return false;
  const NavRecord& fix = candidate_waypoints[ref];
  // The radial is magnetic and the variation makes it true: radial 90 with variation 10 goes out
  // on 100.
  destination_point(fix.latitude, fix.longitude, r + magnetic_variation, d, offset_wpt_lat, offset_wpt_lon);
  offset_radial = r;
  offset_distance = d;
  // With false the hundreds place of a two-digit longitude stays blank, as in "W 98 05.07".
  gnsxls_position_fields(offset_wpt_lat, offset_wpt_lon, false, offset_lat_text, offset_lon_text);
  return true;
}

void gnsxls_offset_wpt_page(DisplayState* state, gp::Graphics* g) {
  GnsxlsPageText t(state, g);
  if (gnsxls_lsk == 8) {
    const int32_t before = gnsxls_ls(8);
    clear_gnsxls_line_keys();
    if (before == 0) {
      gnsxls_ls(8) = 1;
      gnsxls_entry_open = 1;
      gnsxls_offset_first_key = 1;
      // Typing works on a copy, so the radial shown outside editing is untouched until something
      // stores the new one. The distance gets the same treatment on the second press, and the
      // third press closes the entry.
      offset_radial_saved = offset_radial_text;
    } else if (before == 1) {
      gnsxls_ls(8) = 2;
      gnsxls_entry_open = 1;
      gnsxls_offset_first_key = 1;
      offset_distance_text = offset_distance_saved;
    } else {
      gnsxls_entry_open = 0;
    }
    // Emptied before offset_digits runs in this same call, or a character left over from earlier
    // would land in the newly opened field.
    gnsxls_entry.clear();
  }
  flyover_key();
  if (gnsxls_ls(10) != 1) offset_digits();
  const int32_t count = candidate_count < 0 ? 0 : candidate_count > kCandidateMax ? kCandidateMax : candidate_count;
  const int32_t ref = gnsxls_offset_ref_index;
  const bool have_ref = ref >= 1 && ref <= count;
  // The field closes only when a position was really computed; a refused radial, distance or fix
  // leaves it open.
  if (gnsxls_key_enter == 1 && gnsxls_offset_point()) gnsxls_ls(8) = 0;
  t.text(75, 0, format_label(40, "OFFSET WPT    %d/%d", gnsxls_offset_ref_index, candidate_count), kGnsxlsWhite);
  t.text(30, 80, "WAYPOINT", kGnsxlsGreen);
  t.text(300, 80, gnsxls_offset_ref_ident + "*", kGnsxlsGreen);
  if (have_ref) {
    double dist = 0.0, brg = 0.0;
    const NavRecord& fix = candidate_waypoints[ref];
    great_circle_dist_brg(aircraft_lat, aircraft_lon, fix.latitude, fix.longitude, dist, brg);
    double mag = brg - magnetic_variation;
    // Brings the bearing into the range shown as 001 to 360: 5 minus variation 10 is -5 and
    // becomes 355, and 0.3 becomes 360.3, printed as 360 rather than 000.
    if (mag < 0.5) mag += 360.0;
    t.text(100, 120, format_label(40, "(BRG %03.0f/DIS %-5.0f)", mag, dist), kGnsxlsGreen);
  }
  t.text(30, 160, "RAD", kGnsxlsGreen);
  if (gnsxls_ls(8) == 1) t.boxed(360, 160, offset_radial_saved);
  else t.text(360, 160, offset_radial_text, kGnsxlsGreen);
  t.text(460, 178, ">", kGnsxlsWhite);
  t.text(30, 200, "DIS", kGnsxlsGreen);
  if (gnsxls_ls(8) == 2) t.boxed(340, 200, offset_distance_text);
  else t.text(340, 200, offset_distance_saved, kGnsxlsGreen);
  t.text(100, 240, "POS", kGnsxlsGreen);
  t.text(180, 240, offset_lat_text, kGnsxlsGreen);
  t.text(180, 280, offset_lon_text, kGnsxlsGreen);
  // The prompt needs both texts filled in and line key 8 closed, so it is hidden during typing.
  if (offset_radial_text != "-----" && offset_distance_text != "------" && gnsxls_ls(8) == 0) {
    t.text(30, 320, "OK? ENTER", kGnsxlsWhite);
  }
  flyover_line(t, 360);
}

}  // namespace vyr

namespace vyr {

// Restores only the first-digit flag; the texts and line key states are not touched.
void reset_gnsxls_pages_pilot_globals() {
  gnsxls_offset_first_key = 0;
}

}  // namespace vyr
