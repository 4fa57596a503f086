// The GNSXLS pages that show a list the ENTER processor made: DATABASE WPT and AIRWAY.
#include <string>

#include "display/label_text.h"
#include "gnsxls_mcu/gnsxls_mcu_reset.h"
#include "gnsxls_mcu/gnsxls_keys.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/gnsxls_page_text.h"
#include "gnsxls_mcu/gnsxls_pages.h"
#include "navdb/airway_fixes.h"
#include "navdb/geodesy.h"
#include "navdb/waypoint_lookup.h"

namespace vyr {

namespace gp = gdiplus;

// Draws two pages from candidate_waypoints, a list counted from 1 whose length is held to
// 0..kCandidateMax before it is indexed. The database page shows one candidate and lets line key
// 10 step through its editable lines. The airway page lists 16 fixes at a time: airway_line_key
// turns a key press into airway_selected_slot, a place on the page with 0 for none, and
// gnsxls_airway_page turns that into airway_fix_sel_index, a place in the whole list.
// gnsxls_position_fields makes the position texts, for the offset page as well.
int32_t airway_selected_slot = 0;

namespace {

int32_t bounded_candidate_count() {
  return candidate_count < 0 ? 0 : candidate_count > kCandidateMax ? kCandidateMax : candidate_count;
}

// Only trailing blanks go; leading ones stay, and an all-blank text becomes empty.
std::string trimmed(const std::string& s) {
  const size_t e = s.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

// An unknown kind gives an empty text. The page compares the result with "APT" to decide how much
// to draw.
std::string type_text(std::string_view kind) {
  if (kind == "APT") return "APT";
  if (kind == "N") return "NDB";
  if (kind == "V") return "VOR";
  if (kind == "I") return "INT";
  if (kind == "O") return "OOCTA";
  return "";
}

// Places a dms text ("N47:26:58", "W98:05:07", "W122:18:27") into a ten-character field: the
// hemisphere, the degrees ending at place 3, the minutes at 5-6 and the seconds at 8-9.
std::string field_from_dms(const std::string& t, bool longitude, bool three_digit_lon) {
  std::string out = "       .  ";
  // Nine characters is the shortest complete text, with two degree digits; a shorter one leaves
  // just the point.
  if (t.size() < 9) return out;
  // The first colon's place tells the degree digits: at 3 there are two, otherwise three are
  // assumed and the text must be one longer.
  const bool two_digits = t[3] == ':';
  if (!two_digits && t.size() < 10) return out;
  const size_t deg = two_digits ? 2 : 3;  // degree digits in the text
  out[0] = t[0];
  // Degrees are set flush right against place 3: two digits go to places 2-3, three to 1-3.
  // "W98:05:07" thus becomes "W 98 05.07".
  for (size_t k = 0; k < deg; ++k) out[4 - deg + k] = t[1 + k];
  // Fills the place left blank by two-digit degrees, giving "W098 05.07".
  if (longitude && two_digits && three_digit_lon) out[1] = '0';
  out[5] = t[deg + 2];
  out[6] = t[deg + 3];
  out[8] = t[deg + 5];
  out[9] = t[deg + 6];
  return out;
}

}  // namespace

// Both fields come back ten characters long whatever the position, so callers can rely on fixed
// places. three_digit_lon only affects longitudes with two degree digits.
void gnsxls_position_fields(double lat, double lon, bool three_digit_lon, std::string& lat_field,
                            std::string& lon_field) {
  std::string lt, ln;
  latlon_to_dms_text(lat, -lon, lt, ln, 1);
  lat_field = field_from_dms(lt, false, false);
  lon_field = field_from_dms(ln, true, three_digit_lon);
}

void gnsxls_database_wpt_page(DisplayState* state, gp::Graphics* g) {
  GnsxlsPageText t(state, g);
  if (gnsxls_lsk == 10) {
    // The state is read before the clear because it picks the next step: 0 opens the flyover, 1
    // goes on to the direction when gnsxls_return_page is 7, and anything else opens nothing. Each
    // opened line starts from its current value.
    const int32_t s = gnsxls_ls(10);
    clear_gnsxls_line_keys();
    if (s == 0) {
      gnsxls_ls(10) = 1;
      gnsxls_entry = gnsxls_flyover_text;
    } else if (s == 1 && gnsxls_return_page == 7) {
      gnsxls_ls(10) = 2;
      gnsxls_entry = wpt_turn_direction;
    }
  }
  const int32_t count = bounded_candidate_count();
  gnsxls_caption(t, 75, 0, format_label(40, "DATABASE WPT %d/%d", gnsxls_database_wpt_shown, candidate_count),
                 kGnsxlsWhite);
  t.text(30, 80, "WAYPOINT", kGnsxlsGreen);
  const int32_t i = gnsxls_database_wpt_index;
  // An index past the list shows no candidate (ENTER ignores it too).
  if (i < 1 || i > count) return;
  const NavRecord& w = candidate_waypoints[i];
  t.text(300, 80, w.ident.view(), kGnsxlsGreen);
  const std::string kind = type_text(w.kind);
  t.text(300, 120, kind, kGnsxlsGreen);
  t.text(100, 160, "POS", kGnsxlsGreen);
  std::string lat, lon;
  gnsxls_position_fields(w.latitude, w.longitude, true, lat, lon);
  t.text(200, 160, lat, kGnsxlsGreen);
  t.text(200, 200, lon, kGnsxlsGreen);
  // An airport ends here, without the frequency, flyover and direction lines.
  if (kind == "APT") return;
  t.text(30, 240, "FREQ", kGnsxlsGreen);
  t.text(300, 240, w.frequency.view(), kGnsxlsGreen);
  t.text(30, 320, "FLYOVER:", kGnsxlsWhite);
  if (gnsxls_ls(10) == 1) t.boxed(320, 320, trimmed(gnsxls_entry) + "?");
  else t.text(320, 320, gnsxls_flyover_text, kGnsxlsGreen);
  // The same condition lets line key 10 reach state 2, so the direction can be edited only where
  // it is drawn.
  if (gnsxls_return_page != 7) return;
  t.text(30, 360, "DIRECTION:", kGnsxlsWhite);
  if (gnsxls_ls(10) == 2) t.boxed(320, 360, trimmed(gnsxls_entry) + "?");
  else t.text(320, 360, wpt_turn_direction, kGnsxlsGreen);
}

namespace {

// The places of each line key (first, second; 0 none) on the AIRWAY page.
constexpr int32_t kAirwayPlaces[11][2] = {{0, 0},  {1, 0},   {2, 3},   {4, 5},   {6, 7},  {8, 0},
                                          {9, 0},  {10, 11}, {12, 13}, {14, 15}, {16, 0}};

// Steps the pressed key through its places and back to none. Key 3 gives place 4, then 5, then 0;
// a key with one place goes from that straight to 0. The states of the other keys are left alone.
void airway_line_key() {
  const int32_t k = gnsxls_lsk;
  if (k < 1 || k > 10) return;
  // A reference, so the assignments below change the key's stored state.
  int32_t& st = gnsxls_ls(k);
  const bool two = kAirwayPlaces[k][1] != 0;
  if (st == 0) {
    st = 1;
    airway_selected_slot = kAirwayPlaces[k][0];
  } else if (st == 1 && two) {
    st = 2;
    airway_selected_slot = kAirwayPlaces[k][1];
  } else {
    st = 0;
    airway_selected_slot = 0;
    // Key 1 leaves gnsxls_entry_open as it is.
    if (k != 1) gnsxls_entry_open = 0;
  }
}

}  // namespace

void gnsxls_airway_page(DisplayState* state, gp::Graphics* g) {
  GnsxlsPageText t(state, g);
  airway_line_key();
  const int32_t count = bounded_candidate_count();
  gnsxls_airway_list_pages = gnsxls_list_pages(count, 16);
  // A page number left from a longer list falls back to 1, which keeps the first index below
  // within the list.
  if (gnsxls_airway_list_page < 1 || gnsxls_airway_list_page > gnsxls_airway_list_pages) gnsxls_airway_list_page = 1;
  // With 20 fixes, page 2 starts at 17 and holds 20 - 17 + 1 = 4. An empty list gives 0 on the
  // page, and no fix is drawn.
  const int32_t f = 16 * (gnsxls_airway_list_page - 1) + 1;
  const int32_t on_page = count - f + 1 < 16 ? count - f + 1 : 16;
  if (gnsxls_lsk >= 1 && gnsxls_lsk <= 10) {
    const int32_t r = count - f;
    // r is how many fixes follow the first on this page, so place 3 needs r of at least 2, place 5
    // needs 4 and place 7 needs 6. With 18 fixes on page 2, r is 1: a second press of key 2
    // returns its state to 0.
    if (gnsxls_ls(2) == 2 && r < 2) gnsxls_ls(2) = 0;
    if (gnsxls_ls(3) == 2 && r < 4) gnsxls_ls(3) = 0;
    if (gnsxls_ls(4) == 2 && r < 6) gnsxls_ls(4) = 0;
    // A place without a fix chooses nothing: ENTER then has no ending fix.
    if (airway_selected_slot != 0) {
      airway_fix_sel_index = airway_selected_slot <= on_page ? f + airway_selected_slot - 1 : 0;
    }
  }
  t.text(32, 0, "AIRWAY", kGnsxlsWhite);
  t.text(200, 0, gnsxls_airway_title, kGnsxlsGreen);
  t.text(340, 0, format_label(16, "%d/%d", gnsxls_airway_list_page, gnsxls_airway_list_pages), kGnsxlsWhite);
  // The value is unsigned; a huge one counts as no entry fix instead of turning negative in the
  // cast. Zero matches no row, since u starts at 1.
  const int32_t entry = static_cast<int32_t>(airway_entry_candidate > 100000u ? 0u : airway_entry_candidate);
  const int32_t sel = airway_fix_sel_index;
  for (int32_t k = 1; k <= on_page; ++k) {
    const int32_t u = f + k - 1;
    const bool left = k <= 8;
    const float ident_x = left ? 75.0f : 300.0f;
    const float mark_x = left ? 20.0f : 240.0f;
    // Places 1-8 fill the left column and 9-16 the right, 40 apart: place 11 is the third on the
    // right, at 120.
    const int32_t y = 40 * (left ? k : k - 8);
    const std::string ident(candidate_waypoints[u].ident);
    const bool chosen_place = k == airway_selected_slot;
    // Tested before the ending fix, so an entry fix also chosen as the ending shows TO only while
    // its place is selected, and FR otherwise.
    if (u == entry) {
      if (chosen_place && u == sel) {
        t.text(mark_x, static_cast<float>(y), "TO", kGnsxlsYellow);
        t.boxed(static_cast<int32_t>(ident_x), y, ident + "?", 7);
      } else {
        t.text(mark_x, static_cast<float>(y), "FR", kGnsxlsYellow);
        t.field(ident_x, static_cast<float>(y), ident, left ? 240.0f : 495.0f, kGnsxlsYellow);
      }
    } else if (u == sel) {
      t.text(mark_x, static_cast<float>(y), "TO", kGnsxlsYellow);
      if (chosen_place) t.boxed(static_cast<int32_t>(ident_x), y, ident + "?", 7);
      else t.field(ident_x, static_cast<float>(y), ident, left ? 240.0f : 495.0f, kGnsxlsYellow);
    } else {
      // The ending may lie on either side of the entry: entry 5 and ending 2 colour 3 and 4
      // yellow. Without both ends nothing is between.
      const bool between = entry > 0 && sel > 0 && ((u > entry && u < sel) || (u > sel && u < entry));
      t.field(ident_x, static_cast<float>(y), ident, left ? 240.0f : 495.0f, between ? kGnsxlsYellow : kGnsxlsGreen);
    }
  }
  static const float kMarkY[5] = {30, 98, 178, 265, 340};
  // The first place of each line key, 1 to 10, matching the first column of kAirwayPlaces; the two
  // must change together.
  static const int32_t kFirstPlace[10] = {1, 2, 4, 6, 8, 9, 10, 12, 14, 16};
  for (int32_t n = 0; n < 10; ++n) {
    // A key whose first place has no fix gets no mark.
    if (kFirstPlace[n] > on_page) continue;
    if (n < 5) t.text(0, kMarkY[n], ">", kGnsxlsWhite);
    else t.text(460, kMarkY[n - 5], "<", kGnsxlsWhite);
  }
  gnsxls_caption(t, 40, 360, "SELECT ENDING WPT", kGnsxlsWhite);
}

}  // namespace vyr

namespace vyr {

// Clears only the selected place; the chosen ending fix and the list page keep their values.
void reset_gnsxls_pages_wpt_globals() {
  airway_selected_slot = 0;
}

}  // namespace vyr
