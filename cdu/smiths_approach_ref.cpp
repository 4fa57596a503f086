// The APPROACH REF page (page 12): gross weight, the three approach flap settings with their
// VREF, the landing choice, and the arrival runway of the activated route.
#include <string>

#include "cdu/cdu_context.h"
#include "cdu/cdu_state.h"
#include "cdu/smiths_draw.h"
#include "cdu/smiths_page.h"
#include "display/label_text.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "navdb/airport_slots.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

// Works both ways: an empty scratchpad receives the stored speed for editing, a filled one is
// parsed into it and then cleared. A refused entry stays in the scratchpad so that it can be
// corrected.
void speed_entry(int32_t* v) {
  if (cdu().scratchpad.empty()) {
    cdu().scratchpad = format_label(24, "%d", *v);
    return;
  }
  const int32_t n = parse_int(cdu().scratchpad);
  // A negative number is dropped without a message.
  if (n < 0) return;
  // A parse result of 0 counts as a real zero only when the text is exactly "0"; other text giving
  // 0 is refused.
  if (n == 0 && cdu().scratchpad != "0") {
    cdu().message = "INVALID ENTRY";
    return;
  }
  *v = n;
  cdu().scratchpad.clear();
}

// Accepts a flap/speed pair only if it equals one of the three rows on the page, so the landing
// choice can't hold a pair that was not offered. With a row of 25 and 140, "25/140" stores flaps
// 25 and speed 140.
void landing_entry() {
  if (cdu().scratchpad.empty()) return;
  const size_t p = cdu().scratchpad.find('/');
  // The flap part needs at least two characters; shorter ones, or text without a slash, are
  // ignored without a message.
  if (p == std::string::npos || p < 2) return;
  const std::string flaps = cdu().scratchpad.substr(0, p);
  const int32_t s = parse_int(std::string_view(cdu().scratchpad).substr(p + 1));
  const struct {
    const std::string& flaps;
    int32_t speed;
  } rows[3] = {{appr_flaps_min, vref_flaps_min}, {appr_flaps_mid, vref_flaps_mid}, {appr_flaps_max, vref_flaps_max}};
  for (const auto& row : rows) {
    // Flaps are compared as text and must be spelled as in the row, while the speed is compared as
    // a number.
    if (flaps == row.flaps && s == row.speed) {
      ldg_flaps = parse_int(flaps);
      vref_speed = s;
      cdu().scratchpad.clear();
      return;
    }
  }
  cdu().message = "INVALID ENTRY";
}

}  // namespace

void smiths_approach_ref_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  page.large(63, 0, "APPROACH REF");
  // Keys are handled before drawing, so a new speed or landing choice shows in the same call. Key
  // 11 only changes the page number; the rest of this page is still drawn.
  switch (cdu().lsk) {
    case 6: speed_entry(&vref_flaps_min); break;
    case 7: speed_entry(&vref_flaps_mid); break;
    case 8: speed_entry(&vref_flaps_max); break;
    case 9: landing_entry(); break;
    case 11: cdu().page = 23; break;
    default: break;
  }

  double gross = get_fuel_on_board() + zero_fuel_weight;
  if (weight_unit == "KGS") gross *= kKgPerLb;
  page.small(12, 22, "G R O S S   W T");
  page.large(0, 33, format_label(kSmithsTextMax, "%3.1f", gross / 1000.0));
  page.small(150, 22, "F L A P S");
  page.small(230, 22, "V R E F");
  // Built after the key handling because the speeds are copied into the rows.
  const struct {
    const std::string& flaps;
    int32_t speed;
    float y;
  } rows[3] = {{appr_flaps_min, vref_flaps_min, 33}, {appr_flaps_mid, vref_flaps_mid, 66}, {appr_flaps_max, vref_flaps_max, 99}};
  for (const auto& row : rows) {
    page.large(160, row.y, format_label(kSmithsTextMax, "%3s\xB0", row.flaps.c_str()));
    page.small(223, row.y + 5, format_label(kSmithsTextMax, "%3d K T", row.speed));
  }
  page.small(190, 121, "F L A P / S P D");
  // Both halves must be set; a zero in either one shows the dashes.
  if (ldg_flaps != 0 && vref_speed != 0) {
    page.large(210, 133, format_label(kSmithsTextMax, "%2d\xB0/%3d", ldg_flaps, vref_speed));
  } else {
    page.large(215, 133, "- -  - - -");
    page.small(235, 138, "/");
  }

  const AirportSlot& slot = airport_slots[2];
  // Counts are held to 0..capacity before they bound the selections below, so a bad count can't
  // let an index run past the lists.
  const int32_t runways = slot.runway_count < 0 ? 0 : (slot.runway_count > slot_runway_capacity ? slot_runway_capacity : slot.runway_count);
  const int32_t approaches =
      slot.approach_count < 0 ? 0 : (slot.approach_count > slot_approach_capacity ? slot_approach_capacity : slot.approach_count);
  // Records outside the slot's lists count as none.
  const int32_t rwy_index = selected_approach_runway >= 1 && selected_approach_runway <= runways ? selected_approach_runway : 0;
  const int32_t app_index = selected_approach_index >= 1 && selected_approach_index <= approaches ? selected_approach_index : 0;
  // Index 0 means no runway, yet record 0 is still bound here, and the approach line below prints
  // its designator when only an approach is selected.
  const RunwayRecord& rwy = slot.runways[rwy_index];
  if (rwy_index > 0) {
    page.small(10, 121, dest_ident + " " + rwy.designator);
    // 8000 ft prints as "08000FT*2438M".
    page.large(0, 138, format_label(kSmithsTextMax, "%05dFT*%04.0fM", rwy.length_ft, rwy.length_ft * 0.3048));
    page.small(185, 156, "F R O N T  C R S");
    page.large(230, 172, format_label(kSmithsTextMax, "%03.0f\xB0", rwy.heading));
  }
  // A runway alone is enough for this block; the approach name and frequency then show as dashes.
  if (app_index > 0 || rwy_index > 0) {
    const std::string name = app_index > 0 ? std::string(slot.approaches[app_index].proc_name) : std::string("---");
    page.small(10, 156, " " + name + " " + rwy.designator);
    page.large(0, 172, app_index > 0 ? std::string(rwy.ils_frequency) : std::string("------"));
    // Six dashes stand for no destination, in which case the elevation is left out.
    if (dest_ident != "------") {
      page.small(110, 156, "E L E V");
      page.large(110, 172, format_label(kSmithsTextMax, "%d", slot.elevation_ft));
    }
  }
  page.large(0, 184, "- - - - - - - - - - - - - - - - - - - - - - - - -");
  page.large(0, 198, "< INDEX");
  page.bottom_line();
}

}  // namespace vyr
