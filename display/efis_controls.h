// The EFIS control actions shared by every map display: range ladders, mode steps, the common
// mode switch and the overlay switches. Most actions move every display family at once, so one
// knob on any panel (or a key event, or a panel variable) moves all map displays together.
#pragma once
#include <cstdint>

namespace vyr {

// Family selectors of the mode steps; 0 steps every family.
inline constexpr int32_t kNdSelectAll = 0;
inline constexpr int32_t kNdSelectEfs50 = 5;
inline constexpr int32_t kNdSelectB737 = 8;
inline constexpr int32_t kNdSelectDu1000 = 10;
inline constexpr int32_t kNdSelectPl4mfd = 11;
inline constexpr int32_t kNdSelectMd80 = 12;

// One step down / up on every family's range ladder.
void decrement_nd_range();
void increment_nd_range();
// Every family's range to the value, off the ladder if need be. A value that is not finite or
// not above 0 is ignored.
void set_nd_range(double range_nm);
// A range that a family may take from outside the ladders: finite and above 0.
bool is_acceptable_nd_range(double range_nm);

// One step along the selected family's mode order (0 = every family).
void decrement_nd_mode(int32_t selector);
void increment_nd_mode(int32_t selector);
// Common mode switch: 0 ROSE, 1 ARC, 2 PLAN, 3 MAP, 4 VOR, 5 APP, 6 centred MAP, 7 TCAS toggle.
// A mode above 7 is ignored.
void set_nd_mode(uint32_t common_mode);

// Overlay set actions: the master, every copy and the [Lvars] last value take the value, and
// the master is published.
void set_nd_airports(int32_t on);
void set_nd_navaids(int32_t on);
void set_nd_intersections(int32_t on);
// Overlay toggles: the master and every copy are inverted each by itself, then the master is
// published.
void toggle_nd_airports();
void toggle_nd_navaids();
void toggle_nd_intersections();
// TCAS overlay; the EFS 50 EHSI enters its TCAS ring mode 8 or returns to its saved mode.
void toggle_nd_tcas();
// ATC boundaries of the EFIS control panels (the MD-80 follows) and of the BDRY gauge.
void toggle_nd_boundaries();
void toggle_boundaries();
// VOR/ADF needles of the QV B737 ND.
void toggle_nd_vor_adf();
// MD-11 ND bearing pointers.
void set_vor1_bearing_pointer(uint32_t on);
void set_vor2_bearing_pointer(uint32_t on);

// Direct sets of the QV B737 ND from the panel variables "vyr_nd_mode_clicked" and
// "vyr_nd_range_clicked": the mode is the whole part of the value and is taken only within
// 1..7; the range only when acceptable. They return whether the value was taken.
bool set_b737nd_mode_from_panel(double value);
bool set_b737nd_range_from_panel(double range_nm);

}  // namespace vyr
