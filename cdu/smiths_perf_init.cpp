// The PERF INIT and PERF LIMITS pages (page 3): weights, cruise altitude and wind, temperatures,
// reserves, cost index and transition altitude; the speed limits of climb, cruise and descent.
// The C-17 CDU draws the same page with its own line key, scratchpad and page number.
#include <cmath>
#include <string>

#include "cdu/cdu_context.h"
#include "cdu/cdu_state.h"
#include "cdu/smiths_draw.h"
#include "cdu/smiths_page.h"
#include "cdu/smiths_perf_entries.h"
#include "display/label_text.h"
#include "flightplan/exec_erase.h"
#include "flightplan/route.h"
#include "frame/aircraft_file.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

// In pounds, the unit the weights are stored in, so weight_entry tests it after the conversion.
constexpr double kWeightMaxLb = 2000000.0;

bool kgs() { return weight_unit == "KGS"; }
// Pounds shown in thousands of the weight unit.
double shown_k(double lb) { return (kgs() ? lb * kKgPerLb : lb) / 1000.0; }

// The left edge of a small label that should end near 272, counting 5.5 units a character: 13
// characters start at 200.5.
float right_small(size_t chars) { return 272.0f - 5.5f * static_cast<float>(chars); }

// Temperature at the top of climb for an ISA deviation: 1.98 deg C a thousand feet of cruise
// altitude (whole thousands).
double isa_at_cruise() { return 15.0 - 1.98 * static_cast<double>(cruise_altitude / 1000); }

// A weight entry (thousands of the weight unit) into *lb; `below_1000` also limits the number.
void weight_entry(double* lb, bool below_1000) {
  std::string& pad = active_cdu().scratchpad;
  const double x = parse_double(pad);
  // The negations refuse NaN as well. The limit of 1000 is on the number as typed, before any
  // conversion from kilograms.
  if (!(x > 0.0) || (below_1000 && !(x < 1000.0))) {
    refuse_entry();
    return;
  }
  // An entry of 150 means 150000 lb, or with KGS 150000 kg, which is about 330,700 lb. A typed 999
  // in KGS passes the test above but comes to some 2.2 million lb and is refused by the next one.
  const double v = x * 1000.0 * (kgs() ? kLbPerKg : 1.0);
  if (!(v <= kWeightMaxLb)) {
    refuse_entry();
    return;
  }
  *lb = v;
  pad.clear();
}

void cost_index_entry() {
  std::string& pad = active_cdu().scratchpad;
  const int32_t n = parse_int(pad);
  // -1 is accepted and brings the entry boxes back, as draw_perf_init shows them for that value.
  // Zero counts only when typed as exactly "0", so other text that parses to 0 does not become an
  // index.
  if (n < -1 || n > 200 || (n == 0 && pad != "0")) {
    refuse_entry();
    return;
  }
  // As every performance change: the modification starts from the route as flown now.
  follow_active_route();
  // The old index is kept for undo before it is overwritten, and the route state steps on only
  // after the new one is stored.
  keep_undo(UndoField::CostIndex);
  cost_index = n;
  if (route_state == 3) route_state_step();
  pad.clear();
}

void cruise_wind_entry() {
  std::string& pad = active_cdu().scratchpad;
  // "270/45" gives 270 degrees and 45 knots. The first slash must stand at index 3 with at least
  // one character after it. This entry keeps no undo copy and leaves the route state alone.
  if (pad.find('/') != 3 || pad.size() < 5) {
    refuse_entry();
    return;
  }
  cruise_wind_dir = saturate_i32(parse_double(pad.substr(0, 3)));
  cruise_wind_speed = saturate_i32(parse_double(pad.substr(4)));
  pad.clear();
}

// ISA DEV (isa true) or T/C OAT: an empty scratchpad does nothing; 0 only as "0".
void temperature_entry(bool isa) {
  std::string& pad = active_cdu().scratchpad;
  if (pad.empty()) return;
  const double x = parse_double(pad);
  if (!std::isfinite(x) || (x == 0.0 && pad != "0")) {
    refuse_entry();
    return;
  }
  // The two temperatures are kept as a pair, one worked out from the other with the cruise
  // altitude of the moment. At 35000 feet the standard value is 15 - 69.3 = -54.3, so a deviation
  // of 10 gives an OAT of -44.3, and an OAT of -50 gives a deviation of 4.3.
  if (isa) {
    isa_deviation = x;
    tc_oat = x + isa_at_cruise();
  } else {
    tc_oat = x;
    isa_deviation = x - isa_at_cruise();
  }
  pad.clear();
}

void trans_alt_entry() {
  std::string& pad = active_cdu().scratchpad;
  const double x = parse_double(pad);
  if (!(x > 0.0 && x <= 99999.0)) {
    refuse_entry();
    return;
  }
  trans_alt = saturate_i32(x);
  pad.clear();
}

// The order of the tests matters. Keys 11 and 12 return before the scratchpad is looked at, 8 and
// 9 go to temperature_entry, which ignores an empty scratchpad, and 1 and 2 are dropped without a
// message. Only after these does an empty scratchpad count as a refused entry.
void perf_init_keys() {
  CduContext& cdu = active_cdu();
  const int32_t k = cdu.lsk;
  if (k == 0) return;
  if (k == 11) {
    // The key follows the bottom left label, which reads ERASE while route_state is 4 and INDEX
    // otherwise.
    if (route_state == 4) erase_route_modifications(); else cdu.page = 23;
    return;
  }
  if (k == 12) {
    cdu.page = 27;
    return;
  }
  if (k == 8 || k == 9) {
    temperature_entry(k == 8);
    return;
  }
  if (k == 1 || k == 2) return;
  if (cdu.scratchpad.empty()) {
    refuse_entry();
    return;
  }
  switch (k) {
    case 3: weight_entry(&zero_fuel_weight, true); break;
    case 4: weight_entry(&fuel_reserve, false); break;
    case 5: cost_index_entry(); break;
    case 6: cruise_altitude_entry(); break;
    case 7: cruise_wind_entry(); break;
    case 10: trans_alt_entry(); break;
    default: break;
  }
}

// PERF LIMITS "SSS/.MMM": six characters get "00", seven "0".
void speed_limit_entry(double* ias, double* mach) {
  std::string& pad = active_cdu().scratchpad;
  if (pad.empty()) {
    refuse_entry();
    return;
  }
  // "280/.8" becomes "280/.800" and "280/.78" becomes "280/.780". The zeros go into the scratchpad
  // itself and stay there if the entry is then refused.
  if (pad.size() == 6) pad += "00";
  else if (pad.size() == 7) pad += "0";
  // The size is tested first, since compare throws when its start lies beyond the end of the
  // string.
  if (pad.size() != 8 || pad.compare(3, 2, "/.") != 0) {
    refuse_entry();
    return;
  }
  // For "280/.780" s is 280 and m is 780, stored as Mach 0.78. Both are checked before either
  // limit is written, so the pair changes together or not at all.
  const int32_t s = parse_int(pad.substr(0, 3));
  const int32_t m = parse_int(pad.substr(5, 3));
  if (s == 0 || m == 0) {
    refuse_entry();
    return;
  }
  *ias = s;
  *mach = m / 1000.0;
  pad.clear();
}

// Keys 2, 3 and 4 set the minimums and 7, 8 and 9 the maximums, in the row order that
// draw_perf_limits uses: climb, cruise, descent.
void perf_limits_keys() {
  CduContext& cdu = active_cdu();
  switch (cdu.lsk) {
    case 2: speed_limit_entry(&climb_ias_min, &climb_mach_min); break;
    case 7: speed_limit_entry(&climb_ias_max, &climb_mach_max); break;
    case 3: speed_limit_entry(&cruise_ias_min, &cruise_mach_min); break;
    case 8: speed_limit_entry(&cruise_ias_max, &cruise_mach_max); break;
    case 4: speed_limit_entry(&descent_ias_min, &descent_mach_min); break;
    case 9: speed_limit_entry(&descent_ias_max, &descent_mach_max); break;
    case 11:
      if (route_state == 4) erase_route_modifications(); else cdu.page = 23;
      break;
    case 12:
      cdu.page = 33;
      smiths_progress_subpage = 2;
      break;
    default: break;
  }
}

std::string temperature_text(double c) {
  if (c == -999.0) return "- - - \xB0 F / - - - \xB0 C";
  // The literals are split after \xB0 because F and C are hex digits and would otherwise be read
  // as part of the escape. 15 degrees C comes out as 59 F.
  return format_label(kSmithsTextMax, "%-3.0f\xB0" "F / %-3.0f\xB0" "C", c * 1.8 + 32.0, c);
}

std::string altitude_text(int32_t feet) {
  // An altitude exactly at the transition altitude is still shown in feet: with trans_alt at
  // 18000, 18000 stays "18000" and 35000 becomes "FL350".
  if (feet > trans_alt) return format_label(kSmithsTextMax, "FL%03d", feet / 100);
  return format_label(kSmithsTextMax, "%5d", feet);
}

// A weight in thousands with one decimal, or boxes for its whole digits and its decimal.
void draw_weight_or_boxes(const SmithsPage& page, double value, const char* format, float y, int32_t digits,
                          int32_t box_y, float dot_y) {
  if (value != 0.0) {
    page.large(0, y, format_label(kSmithsTextMax, format, shown_k(value)));
    return;
  }
  // Zero stands for a weight not entered. With three digits the boxes are at 5, 15 and 25, the
  // point at 30 and the decimal box at 40.
  page.box_prompts(5, 10, digits, box_y);
  page.large(10.0f * digits, dot_y, ".");
  page.box_prompts(10 * digits + 10, 10, 1, box_y);
}

void draw_perf_init(const SmithsPage& page) {
  const double fob = get_fuel_on_board();
  page.small(12, 22, "G W  /  C R Z  C G");
  // Fuel and zero fuel weight are both in pounds, so they are added first and converted once by
  // shown_k.
  page.large(0, 33, format_label(kSmithsTextMax, "%3.1f", shown_k(fob + zero_fuel_weight)));
  page.small(12, 55, "F U E L");
  draw_weight_or_boxes(page, fob, "%2.1f", 66, 2, 71, 66);
  page.small(12, 88, "ZFW");
  // A weight below zero is no weight.
  draw_weight_or_boxes(page, zero_fuel_weight > 0.0 ? zero_fuel_weight : 0.0, "%3.1f", 99, 3, 104, 99);
  page.small(12, 121, "R E S E R V E S");
  draw_weight_or_boxes(page, fuel_reserve, "%2.1f", 133, 2, 137, 132);
  page.small(12, 151, "C O S T   I N D E X");
  if (cost_index != -1) page.large(0, 165, format_label(kSmithsTextMax, "%3d", cost_index));
  else page.box_prompts(5, 10, 3, 169);

  const std::string crz = "C R Z   A L T";
  page.small(right_small(crz.size()), 22, crz);
  if (cruise_altitude != 0) page.large(222, 33, altitude_text(cruise_altitude));
  else page.box_prompts(228, 10, 5, 38);
  page.small(190, 55, "C R Z   W I N D");
  // A speed below 1 is shown as no wind entered, whatever the direction holds.
  if (cruise_wind_speed < 1) page.large(190, 66, "- - - \xB0 / - - -");
  else page.large(200, 66, format_label(kSmithsTextMax, "%03d\xB0/%3d", cruise_wind_dir, cruise_wind_speed));
  // Both temperatures are tied together through the cruise altitude in isa_at_cruise, so they stay
  // hidden until there is one.
  if (cruise_altitude > 0) {
    page.small(200, 88, "I S A    D E V");
    page.large(170, 103, temperature_text(isa_deviation));
    page.small(200, 121, "T / C    O A T");
    page.large(170, 130, temperature_text(tc_oat));
  }
  const std::string trans = "T R A N S   A L T";
  page.small(right_small(trans.size()), 151, trans);
  if (trans_alt >= 1) page.large(210, 165, format_label(kSmithsTextMax, "%5d", trans_alt));
  else page.box_prompts(228, 10, 5, 169);
  page.large(175, 198, "TAKEOFF >");
}

std::string limits_row(double ias_min, double mach_min, double ias_max, double mach_max) {
  // Mach is printed in thousandths behind a point that belongs to the format: 0.78 becomes 780.
  return format_label(kSmithsTextMax, "%3.0f /.%3.0f                     %3.0f / .%3.0f", ias_min, mach_min * 1000.0,
                      ias_max, mach_max * 1000.0);
}

void draw_perf_limits(const SmithsPage& page) {
  page.small(0, 22, "  T I M E    E R R O R    T O L E R A N C E");
  page.small(12, 39, "   1 5    S E C    A T    R T A    W P T");
  page.small(0, 55, "  M I N    S P D     - - C L B - -       M A X    S P D");
  page.large(0, 71, limits_row(climb_ias_min, climb_mach_min, climb_ias_max, climb_mach_max));
  page.small(0, 88, "                            - -  C R Z - -");
  page.large(0, 104, limits_row(cruise_ias_min, cruise_mach_min, cruise_ias_max, cruise_mach_max));
  page.small(0, 121, "                            - -  D E S - -");
  page.large(0, 139, limits_row(descent_ias_min, descent_mach_min, descent_ias_max, descent_mach_max));
  page.large(205, 198, "RTA >");
}

}  // namespace

// Runs in a fixed order: sub-page step, title, keys, body. As the keys act before the body is
// drawn, an accepted entry is seen in the same call, and the bottom line comes last so that a
// refusal is seen too.
void smiths_perf_init_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  smiths_perf_subpage_count = 2;
  if (smiths_perf_subpage < 1 || smiths_perf_subpage > smiths_perf_subpage_count) smiths_perf_subpage = 1;
  // NEXT is looked at first here, unlike in step_smiths_page, but with two sub-pages either key
  // leads to the other one.
  if (smiths_next_page_key == 1) {
    smiths_perf_subpage = smiths_perf_subpage >= smiths_perf_subpage_count ? 1 : smiths_perf_subpage + 1;
  } else if (smiths_prev_page_key == 1) {
    smiths_perf_subpage = smiths_perf_subpage <= 1 ? smiths_perf_subpage_count : smiths_perf_subpage - 1;
  }
  const std::string counter = format_label(kSmithsTextMax, "%2d / %2d", smiths_perf_subpage, smiths_perf_subpage_count);
  if (smiths_perf_subpage == 1) {
    page.route_status_tag(18, 20);
    page.large(63, 0, "PERF  INIT");
    page.small(220, 0, counter);
    perf_init_keys();
    draw_perf_init(page);
  } else {
    page.large(63, 0, "PERF  LIMITS");
    page.small(220, 0, counter);
    perf_limits_keys();
    draw_perf_limits(page);
  }
  page.large(0, 184, "- - - - - - - - - - - - - - - - - - - - - - - - -");
  // Chosen after the keys have acted, so the label fits what key 11 will do at its next press.
  page.large(0, 198, route_state == 4 ? "< ERASE" : "< INDEX");
  page.bottom_line();
}

}  // namespace vyr
