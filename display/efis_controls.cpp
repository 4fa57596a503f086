#include "display/efis_controls.h"

#include <cmath>

#include "display/display_state.h"
#include "frame/config.h"
#include "frame/panel_services.h"
#include "mfd/mfd_state.h"
#include "nd/nd_state.h"
#include "pfd/pfd_state.h"

namespace vyr {
namespace {

struct Step {
  double from;
  double to;
};

// The step whose 'from' equals the value exactly, or null.
template <size_t N>
const Step* find_step(const Step (&steps)[N], double value) {
  for (const Step& s : steps) {
    if (s.from == value) return &s;
  }
  return nullptr;
}

uint32_t inverted(uint32_t flag) { return flag == 0 ? 1u : 0u; }

// Writes a flag to its named panel variable. The id is looked up on every call: the panel (or
// the SERVER gauge) may create the variable at any time.
void publish_flag(const char* name, uint32_t value) {
  const int32_t id = check_named_variable(name);
  set_named_variable_value(id, static_cast<double>(value));
}

// --- range steps down ---------------------------------------------------------------------

// QV B737 ND, MD-80 and QV MD-11 ND: stops at both ends; below 10 nm each step needs
// min_map_range to allow it, and the last one needs exactly 0.5.
double b737_ladder_down(double range, bool has_640) {
  static constexpr Step kUngated[] = {{320, 160}, {160, 80}, {80, 40}, {40, 20}, {20, 10}};
  if (has_640 && range == 640) return 320;
  if (const Step* s = find_step(kUngated, range)) return s->to;
  if (range == 10) return min_map_range <= 5 ? 5 : range;
  if (range == 5) return min_map_range <= 2.5 ? 2.5 : range;
  if (range == 2.5) return min_map_range <= 1 ? 1 : range;
  if (range == 1) return min_map_range == 0.5 ? 0.5 : range;
  return range;
}

// EFS 50 ladder, wrapping: 0.5 and anything off the ladder go to 160.
double efs50_ladder_down(double range) {
  static constexpr Step kSteps[] = {{160, 80}, {80, 40}, {40, 25},  {25, 12.5},
                                    {12.5, 5}, {5, 2.5}, {2.5, 1}, {1, 0.5}};
  if (const Step* s = find_step(kSteps, range)) return s->to;
  return 160;
}

double du1000_ladder_down(double range) {
  static constexpr Step kUngated[] = {{240, 120}, {120, 60}, {60, 30}, {30, 15}};
  static constexpr Step kGated[] = {{15, 10},  {10, 5},      {5, 2.5},      {2.5, 1},
                                    {1, 0.5},  {0.5, 0.25},  {0.25, 0.125}, {0.125, 0.05}};
  if (const Step* s = find_step(kUngated, range)) return s->to;
  if (const Step* s = find_step(kGated, range)) return s->to >= min_map_range ? s->to : range;
  return range;
}

// Pro Line 4 MFD: wraps from 5 to 320; off the ladder stays.
double pl4mfd_ladder_down(double range) {
  static constexpr Step kSteps[] = {{320, 160}, {160, 80}, {80, 40}, {40, 20},
                                    {20, 10},   {10, 5},   {5, 320}};
  if (const Step* s = find_step(kSteps, range)) return s->to;
  return range;
}

// C-17 MFD: 10 to 5 is not gated, the steps below 5 are.
double c17mfd_ladder_down(double range) {
  static constexpr Step kUngated[] = {{320, 160}, {160, 80}, {80, 40}, {40, 20}, {20, 10}, {10, 5}};
  if (const Step* s = find_step(kUngated, range)) return s->to;
  if (range == 5) return min_map_range <= 2.5 ? 2.5 : range;
  if (range == 2.5) return min_map_range <= 1 ? 1 : range;
  if (range == 1) return min_map_range == 0.5 ? 0.5 : range;
  return range;
}

// --- range steps up -----------------------------------------------------------------------

// QV B737 ND and MD-80: from 10 nm up the whole-number part decides (a range of 10.7 set from
// outside steps to 20); below 10 the value must be on the ladder.
double b737_ladder_up(double range) {
  static constexpr Step kWhole[] = {{10, 20}, {20, 40}, {40, 80}, {80, 160}, {160, 320}};
  static constexpr Step kExact[] = {{0.5, 1}, {1, 2.5}, {2.5, 5}, {5, 10}};
  if (const Step* s = find_step(kWhole, std::trunc(range))) return s->to;
  if (const Step* s = find_step(kExact, range)) return s->to;
  return range;
}

// EFS 50 ladder, wrapping: 160 and anything off the ladder go to 0.5.
double efs50_ladder_up(double range) {
  static constexpr Step kSteps[] = {{0.5, 1},  {1, 2.5},  {2.5, 5},  {5, 12.5},
                                    {12.5, 25}, {25, 40}, {40, 80}, {80, 160}};
  if (const Step* s = find_step(kSteps, range)) return s->to;
  return 0.5;
}

double md11nd_ladder_up(double range) {
  static constexpr Step kSteps[] = {{0.5, 1},  {1, 2.5},  {2.5, 5},   {5, 10},    {10, 20},
                                    {20, 40},  {40, 80},  {80, 160},  {160, 320}, {320, 640}};
  if (const Step* s = find_step(kSteps, range)) return s->to;
  return range;
}

double du1000_ladder_up(double range) {
  static constexpr Step kWhole[] = {{15, 30}, {30, 60}, {60, 120}, {120, 240}};
  static constexpr Step kExact[] = {{0.05, 0.125}, {0.125, 0.25}, {0.25, 0.5}, {0.5, 1},
                                    {1, 2.5},      {2.5, 5},      {5, 10},     {10, 15}};
  if (const Step* s = find_step(kWhole, std::trunc(range))) return s->to;
  if (const Step* s = find_step(kExact, range)) return s->to;
  return range;
}

double pl4mfd_ladder_up(double range) {
  static constexpr Step kSteps[] = {{5, 10},   {10, 20},  {20, 40}, {40, 80},
                                    {80, 160}, {160, 320}, {320, 5}};
  if (const Step* s = find_step(kSteps, range)) return s->to;
  return range;
}

double c17mfd_ladder_up(double range) {
  static constexpr Step kSteps[] = {{5, 10},   {10, 20},  {20, 40},  {40, 80},  {80, 160},
                                    {160, 320}, {0.5, 1}, {1, 2.5}, {2.5, 5}};
  if (const Step* s = find_step(kSteps, range)) return s->to;
  return range;
}

// The P1000 MFD steps its TCAS-window range while that window is shown, else its map range.
bool p1000mfd_tcas_window_shown() { return nd_tcas_on == 1 && draw_tcas_window_on_p1000mfd == 1; }

// --- mode steps ---------------------------------------------------------------------------

bool selects(int32_t selector, int32_t family) { return selector == kNdSelectAll || selector == family; }

// Rose, arc, map, plan: the order of the DU-1000 and MD-80 knobs (0, 1, 3, 2).
uint32_t rose_arc_map_plan_up(uint32_t mode) {
  switch (mode) {
    case 0: return 1;
    case 1: return 3;
    case 3: return 2;
    default: return mode;
  }
}

uint32_t rose_arc_map_plan_down(uint32_t mode) {
  switch (mode) {
    case 2: return 3;
    case 3: return 1;
    case 1: return 0;
    default: return mode;
  }
}

void set_pl4mfd_mode_step(uint32_t mode, int32_t radius_px) {
  pl4mfd_mode = mode;
  if (radius_px != 0) pl4mfd_radius_px = radius_px;
}

// Sets the master and every copy of one overlay, publishes the master, keeps the last value.
struct Overlay {
  uint32_t* master;
  uint32_t* copies[5];
  const char* panel_var;
  uint32_t* lvar_last;
};

Overlay airports_overlay() {
  return {&nd_airports_on,
          {&du1000_airports_on, &md11nd_airports_on, &p1000mfd_airports_on, &pl4mfd_airports_on,
           &md80_airports_on},
          "vyr_nd_apt",
          &lvar_display_apts_last};
}

Overlay navaids_overlay() {
  return {&nd_navaids_on,
          {&du1000_navaids_on, &md11nd_navaids_on, &p1000mfd_navaids_on, &pl4mfd_navaids_on,
           &md80_navaids_on},
          "vyr_nd_nav",
          &lvar_display_navs_last};
}

Overlay intersections_overlay() {
  return {&nd_intersections_on,
          {&du1000_intersections_on, &md11nd_intersections_on, &p1000mfd_intersections_on,
           &pl4mfd_intersections_on, &md80_intersections_on},
          "vyr_nd_int",
          &lvar_display_ints_last};
}

void set_overlay(const Overlay& o, int32_t on) {
  const uint32_t value = static_cast<uint32_t>(on);
  *o.master = value;
  for (uint32_t* copy : o.copies) *copy = value;
  publish_flag(o.panel_var, *o.master);
  *o.lvar_last = value;
}

void toggle_overlay(const Overlay& o) {
  // Each flag by itself: a copy that differs from the master stays different.
  *o.master = inverted(*o.master);
  for (uint32_t* copy : o.copies) *copy = inverted(*copy);
  publish_flag(o.panel_var, *o.master);
}

}  // namespace

bool is_acceptable_nd_range(double range_nm) { return std::isfinite(range_nm) && range_nm > 0; }

void decrement_nd_range() {
  b737nd_range = b737_ladder_down(b737nd_range, false);
  efs50_range = efs50_ladder_down(efs50_range);
  if (p1000mfd_cntr_active == 0) {
    if (p1000mfd_tcas_window_shown()) {
      const double r = efs50_ladder_down(p1000mfd_tcas_range);
      p1000mfd_tcas_range = r < 5 ? 40 : r;
    } else {
      p1000mfd_range = efs50_ladder_down(p1000mfd_range);
    }
  }
  md11nd_range = b737_ladder_down(md11nd_range, true);
  du1000_range = du1000_ladder_down(du1000_range);
  pl4mfd_range = pl4mfd_ladder_down(pl4mfd_range);
  md80_range = b737_ladder_down(md80_range, false);
  c17mfd_range = c17mfd_ladder_down(c17mfd_range);
}

void increment_nd_range() {
  b737nd_range = b737_ladder_up(b737nd_range);
  efs50_range = efs50_ladder_up(efs50_range);
  if (p1000mfd_cntr_active == 0) {
    if (p1000mfd_tcas_window_shown()) {
      const double r = efs50_ladder_up(p1000mfd_tcas_range);
      p1000mfd_tcas_range = r > 40 ? 5 : r;
    } else {
      p1000mfd_range = efs50_ladder_up(p1000mfd_range);
    }
  }
  md11nd_range = md11nd_ladder_up(md11nd_range);
  du1000_range = du1000_ladder_up(du1000_range);
  pl4mfd_range = pl4mfd_ladder_up(pl4mfd_range);
  md80_range = b737_ladder_up(md80_range);
  c17mfd_range = c17mfd_ladder_up(c17mfd_range);
}

void set_nd_range(double range_nm) {
  // A range that is not a positive number would reach the map scale as a division by zero or
  // a NaN; such a value is dropped and every family keeps its range.
  if (!is_acceptable_nd_range(range_nm)) return;
  efs50_range = range_nm;
  b737nd_range = range_nm;
  md11nd_range = range_nm;
  du1000_range = range_nm;
  pl4mfd_range = range_nm;
  md80_range = range_nm;
  c17mfd_range = range_nm;
  if (p1000mfd_tcas_window_shown()) {
    p1000mfd_tcas_range = range_nm;
  } else {
    p1000mfd_range = range_nm;
  }
}

void increment_nd_mode(int32_t selector) {
  if (selects(selector, kNdSelectB737)) {
    if (b737nd_mode >= 1 && b737nd_mode < 7) ++b737nd_mode;
  }
  if (selects(selector, kNdSelectEfs50)) {
    if (efs50_mode < 7) {
      ++efs50_mode;
    } else if (efs50_nav_source == 1) {
      efs50_nav_source = 2;
    }
  }
  if (selects(selector, kNdSelectDu1000)) du1000_mode = rose_arc_map_plan_up(du1000_mode);
  if (selects(selector, kNdSelectPl4mfd)) {
    switch (pl4mfd_mode) {
      case 0: set_pl4mfd_mode_step(3, 140); break;
      case 3: set_pl4mfd_mode_step(1, 0); break;
      case 1: set_pl4mfd_mode_step(2, 70); break;
      case 2: set_pl4mfd_mode_step(0, 0); break;
      default: break;
    }
  }
  if (selects(selector, kNdSelectMd80)) md80_mode = rose_arc_map_plan_up(md80_mode);
}

void decrement_nd_mode(int32_t selector) {
  if (selects(selector, kNdSelectB737)) {
    if (b737nd_mode > 1 && b737nd_mode <= 7) --b737nd_mode;
  }
  if (selects(selector, kNdSelectEfs50)) {
    if (efs50_nav_source == 2) {
      efs50_nav_source = 1;
    } else if (efs50_mode > 1) {
      --efs50_mode;
    }
  }
  if (selects(selector, kNdSelectDu1000)) du1000_mode = rose_arc_map_plan_down(du1000_mode);
  if (selects(selector, kNdSelectPl4mfd)) {
    switch (pl4mfd_mode) {
      case 0: set_pl4mfd_mode_step(2, 70); break;
      case 2: set_pl4mfd_mode_step(1, 0); break;
      case 1: set_pl4mfd_mode_step(3, 140); break;
      case 3: set_pl4mfd_mode_step(0, 0); break;
      default: break;
    }
  }
  if (selects(selector, kNdSelectMd80)) md80_mode = rose_arc_map_plan_down(md80_mode);
}

void set_nd_mode(uint32_t common_mode) {
  // Every call is remembered, a value above 7 included (the [Lvars] mode actions compare with it);
  // such a value selects nothing.
  common_nd_mode = static_cast<int32_t>(common_mode);
  if (common_mode > 7) return;
  switch (common_mode) {
    case 0:
      b737nd_mode = 1; efs50_mode = 1; du1000_mode = 0; pl4mfd_mode = 0; md80_mode = 0;
      break;
    case 1:
      b737nd_mode = 3; efs50_mode = 4; du1000_mode = 1; pl4mfd_mode = 1; md80_mode = 1;
      break;
    case 2:
      b737nd_mode = 7; efs50_mode = 7; du1000_mode = 2; pl4mfd_mode = 2; md80_mode = 2;
      md11nd_mode = 2;
      break;
    case 3:
      b737nd_mode = 5; efs50_mode = 5; du1000_mode = 3; pl4mfd_mode = 3; md80_mode = 3;
      md11nd_mode = 3;
      break;
    case 4:
      b737nd_mode = 2; efs50_mode = 2; md11nd_mode = 4;
      break;
    case 5:
      b737nd_mode = 4; md11nd_mode = 5;
      break;
    case 6:
      b737nd_mode = 6;
      break;
    case 7:
      toggle_nd_tcas();
      break;
  }
}

void set_nd_airports(int32_t on) { set_overlay(airports_overlay(), on); }
void set_nd_navaids(int32_t on) { set_overlay(navaids_overlay(), on); }
void set_nd_intersections(int32_t on) { set_overlay(intersections_overlay(), on); }

void toggle_nd_airports() { toggle_overlay(airports_overlay()); }
void toggle_nd_navaids() { toggle_overlay(navaids_overlay()); }
void toggle_nd_intersections() { toggle_overlay(intersections_overlay()); }

void toggle_nd_tcas() {
  nd_tcas_on = inverted(nd_tcas_on);
  if (efs50_mode == 8) {
    efs50_mode = efs50_mode_before_tcas;
  } else {
    efs50_mode_before_tcas = efs50_mode;
    efs50_mode = 8;
  }
  publish_flag("vyr_nd_tcas", nd_tcas_on);
}

void toggle_nd_boundaries() {
  nd_boundaries_on = nd_boundaries_on != 1 ? 1u : 0u;
  md80_boundaries_on = nd_boundaries_on;
}

void toggle_boundaries() { nd_boundaries_on = inverted(nd_boundaries_on); }

void toggle_nd_vor_adf() { b737nd_vor_adf_on = inverted(b737nd_vor_adf_on); }

void set_vor1_bearing_pointer(uint32_t on) {
  md11nd_vor1_pointer_on = on;
  lvar_vor1_pointer_last = on;
}

void set_vor2_bearing_pointer(uint32_t on) {
  md11nd_vor2_pointer_on = on;
  lvar_vor2_pointer_last = on;
}

bool set_b737nd_mode_from_panel(double value) {
  if (!std::isfinite(value)) return false;
  const double whole = std::trunc(value);
  if (whole < 1 || whole > 7) return false;
  b737nd_mode = static_cast<int32_t>(whole);
  return true;
}

bool set_b737nd_range_from_panel(double range_nm) {
  if (!is_acceptable_nd_range(range_nm)) return false;
  b737nd_range = range_nm;
  return true;
}

}  // namespace vyr
