// The FIX INFO page (page 37): two reference fixes with up to three radial/distance pairs each,
// which the map displays draw as their FIX INFO overlay.
#include <cmath>
#include <string>
#include <vector>

#include "cdu/cdu_clock.h"
#include "cdu/cdu_context.h"
#include "cdu/cdu_state.h"
#include "cdu/smiths_fix_info.h"
#include "cdu/smiths_draw.h"
#include "cdu/smiths_page.h"
#include "display/label_text.h"
#include "flightplan/holds.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "navdb/waypoint_lookup.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

// Sets or empties the fix of entry n. Entries count from 1, so any n but 1 or 2 is dropped before
// it can index the table. The delete request is tested before the scratchpad, because a delete
// needs no typed text, and it is cleared once used so that the next line key does not delete as
// well.
void fix_info_fix_entry(int32_t n) {
  if (n < 1 || n > 2) return;
  FixInfoEntry& e = fix_info_table[n];
  if (cdu().message == cdu().delete_request) {
    clear_fix_info(n);
    cdu().message.clear();
    return;
  }
  if (cdu().scratchpad.empty()) return;
  // The lookup works through shared variables: lookup_ident has to be set before the call, and
  // candidate_count and selected_candidate are read straight after it.
  lookup_ident = cdu().scratchpad;
  lookup_waypoint_entry(0);
  // A failed lookup returns before e is touched, so the old fix and its pairs stay, and the
  // scratchpad keeps the text for correction.
  if (candidate_count < 1) {
    cdu().message = "NOT IN DATABASE";
    return;
  }
  e.ident = selected_candidate.ident;
  e.lat = selected_candidate.latitude;
  e.lon = selected_candidate.longitude;
  e.kind = selected_candidate.kind;
  // The stored pairs were measured from the previous fix, so a new fix starts with none. Entering
  // the same ident again drops them too.
  for (int r = 1; r <= 3; ++r) e.rings[r] = FixInfoRing{};
  cdu().scratchpad.clear();
}

// Reads one pair from the scratchpad and writes it only after every check has passed, so a refused
// entry leaves the stored pair and the typed text as they were. A pair has no meaning without its
// fix, hence the early return on an empty ident.
void fix_info_pair_entry(int32_t n, int32_t pair, bool c17_rules) {
  if (n < 1 || n > 2 || pair < 1 || pair > 3) return;
  FixInfoEntry& e = fix_info_table[n];
  if (e.ident.empty()) return;
  FixInfoRing& ring = e.rings[pair];
  if (cdu().message == cdu().delete_request) {
    ring = FixInfoRing{};
    cdu().message.clear();
    return;
  }
  if (cdu().scratchpad.empty()) return;
  std::string text = cdu().scratchpad;
  if (text.size() > 12) {
    cdu().message = "INVALID ENTRY";
    return;
  }
  // Both flags must be taken before the loop below blanks the slashes; after it "/25" and "25"
  // split into the same single word.
  const bool slash = text.find('/') != std::string::npos;
  const bool leading = text.front() == '/';
  for (char& c : text)
    if (c == '/') c = ' ';
  // The words are views, not copies, so text must neither change nor go away while they are in
  // use.
  std::vector<std::string_view> words;
  split_tokens(text, words);
  const std::string_view w1 = token_at(words, 0);
  const double a = parse_double(w1);
  const double b = parse_double(token_at(words, 1));
  bool take_radial = false;
  bool take_distance = false;
  double radial = 0.0;
  double distance = 0.0;
  if (c17_rules) {
    // The C-17 pair is always radial and distance; a leading "/" gives radial 0.
    take_radial = take_distance = true;
    radial = leading ? 0.0 : a;
    distance = leading ? a : b;
    // The three-character test is on the first word, whichever number that is: "/025" passes as
    // radial 0 and distance 25, while "/25" is refused.
    const bool ok = w1.size() == 3 && radial >= 0.0 && radial <= 360.0 && distance != 0.0 && distance < 999.0;
    if (!ok) {
      cdu().message = "INVALID ENTRY";
      return;
    }
    // Radial 0 marks an empty field, so a typed north is stored as 360: "000/025" gives 360, while
    // "/025" keeps 0.
    ring.radial = radial == 0.0 && !leading ? 360.0 : radial;
    ring.distance = distance;
    cdu().scratchpad.clear();
    return;
  }
  // With a leading slash the distance is the first word, so it is in a and not in b.
  if (leading) {
    take_distance = true;
    distance = a;
  } else if (!slash) {
    take_radial = true;
    radial = a;
  } else {
    take_radial = take_distance = true;
    radial = a;
    distance = b;
  }
  // Only the halves that were typed are checked: "/5" is a good distance, but "5" fails as a
  // radial because it lacks three digits.
  const bool radial_ok = !take_radial || (w1.size() == 3 && radial >= 0.0 && radial <= 360.0);
  const bool distance_ok = !take_distance || (distance > 0.0 && distance < 999.0);
  if (!radial_ok || !distance_ok) {
    cdu().message = "INVALID ENTRY";
    return;
  }
  // The half that was not typed keeps its value: with 090/25 stored, "/30" leaves 090/30.
  if (take_radial) ring.radial = radial == 0.0 ? 360.0 : radial;
  if (take_distance) ring.distance = distance;
  cdu().scratchpad.clear();
}

// Takes the bearing from the aircraft to the fix, makes it magnetic and turns it round to get the
// radial. The outputs are not written when the result is false.
bool fix_info_radial_distance(const FixInfoEntry& e, double* radial, double* distance) {
  if (e.ident.empty()) return false;
  double d = 0.0;
  double b = 0.0;
  great_circle_dist_brg(aircraft_lat, aircraft_lon, e.lat, e.lon, d, b);
  // With bearing 5 and variation 10, r is -5, then 355, then 535 and finally 175. With bearing 190
  // it reaches 360, wraps to 0 and is put back to 360.
  double r = b - magnetic_variation;
  if (r < 0.5) r += 360.0;
  r += 180.0;
  if (r >= 360.0) r -= 360.0;
  if (r == 0.0) r = 360.0;
  *radial = r;
  *distance = d;
  return true;
}

// The subpage steps first, then the line key acts, then the page is drawn, so an entry goes to the
// fix on show and appears in the same draw.
void smiths_fix_info_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  // PREV PAGE steps up and NEXT PAGE down on this page.
  step_smiths_page(smiths_fix_subpage, 2, true);
  const int32_t n = smiths_fix_subpage;
  page.large(63, 0, "FIX INFO");
  page.small(230, 0, format_label(kSmithsTextMax, "%d / %d", n, 2));
  page.small(12, 22, "F I X         R A D / D I S   F R");

  // Key 1 is the fix and keys 2 to 4 are pairs 1 to 3.
  if (cdu().lsk == 1) {
    fix_info_fix_entry(n);
  } else if (cdu().lsk >= 2 && cdu().lsk <= 4) {
    fix_info_pair_entry(n, cdu().lsk - 1, false);
  }

  const FixInfoEntry& e = fix_info_table[n];
  page.small(5, 55, "R A D /    D I S    E T A          D T G     A L T");
  if (e.ident.empty()) {
    page.box_prompts(5, 10, 5, 38);
    page.bottom_line();
    return;
  }
  page.large(5, 33, e.ident);
  double r = 0.0;
  double d = 0.0;
  fix_info_radial_distance(e, &r, &d);
  page.large(70, 33, format_label(kSmithsTextMax, "%03.0f/%5.1f", r, d));
  const float rows[3] = {66, 99, 133};
  for (int pair = 1; pair <= 3; ++pair) {
    const FixInfoRing& ring = e.rings[pair];
    const float y = rows[pair - 1];
    page.large(5, y, ring.radial == 0.0 ? std::string("---") : format_label(kSmithsTextMax, "%03.0f", ring.radial));
    page.large(70, y, ring.distance == 0.0 ? std::string("---") : format_label(kSmithsTextMax, "%.1f", ring.distance));
    // The prediction needs both halves of the pair, as one alone gives no point. The speed limit
    // also keeps the division below away from zero.
    if (ground_speed > 75.0 && ring.radial > 0.0 && ring.distance > 0.0) {
      double plat = 0.0;
      double plon = 0.0;
      // Pairs are stored as magnetic radials, so the variation is added back here, the reverse of
      // the subtraction in fix_info_radial_distance.
      destination_point(e.lat, e.lon, ring.radial + magnetic_variation, ring.distance, plat, plon);
      double dist = 0.0;
      double brg = 0.0;
      great_circle_dist_brg(plat, plon, aircraft_lat, aircraft_lon, dist, brg);
      // Distance over speed is in hours, hence the 60: 30 miles at 120 knots is 15 minutes ahead.
      page.large(145, y, cdu_clock_hhmm(cdu_clock_ahead(dist / ground_speed * 60.0, false)) + "Z");
      page.large(230, y, format_label(kSmithsTextMax, "%3.1f", dist));
    }
  }
  page.bottom_line();
}

}  // namespace vyr
