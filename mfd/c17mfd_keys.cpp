// C-17 MFD format state: the per-MFD slots, the bezel keys, the "MFDXn mode" requests and the
// C17_MFCP control panel.
#include <array>
#include <cmath>

#include "display/efis_controls.h"
#include "mfd/mfd_reset.h"
#include "frame/gauge_frame.h"
#include "frame/panel_services.h"
#include "mfd/c17mfd_nav.h"
#include "mfd/mfd_draw.h"
#include "mfd/mfd_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace {

struct Slots {
  uint32_t* format;
  uint32_t* last_nav;
  uint32_t* last_engine;
};

// MFD n's slots; index 0 is no MFD.
const Slots kSlots[5] = {
    {nullptr, nullptr, nullptr},
    {&c17mfd1_format, &c17mfd1_last_nav_format, &c17mfd1_last_engine_format},
    {&c17mfd2_format, &c17mfd2_last_nav_format, &c17mfd2_last_engine_format},
    {&c17mfd3_format, &c17mfd3_last_nav_format, &c17mfd3_last_engine_format},
    {&c17mfd4_format, &c17mfd4_last_nav_format, &c17mfd4_last_engine_format},
};

bool is_map_view(uint32_t format) { return format >= 3 && format <= 5; }

}  // namespace

bool c17mfd_load_slots(uint32_t mfd) {
  if (mfd < 1 || mfd > 4) return false;
  c17mfd_format = *kSlots[mfd].format;
  c17mfd_last_nav_format = *kSlots[mfd].last_nav;
  c17mfd_last_engine_format = *kSlots[mfd].last_engine;
  return true;
}

void c17mfd_store_slots(uint32_t mfd) {
  if (mfd < 1 || mfd > 4) return;
  *kSlots[mfd].format = c17mfd_format;
  *kSlots[mfd].last_nav = c17mfd_last_nav_format;
  *kSlots[mfd].last_engine = c17mfd_last_engine_format;
}

void c17mfd_nav_step() {
  const uint32_t f = c17mfd_format;
  if (f == 0) {
    c17mfd_format = c17mfd_last_nav_format = 3;
  } else if (is_map_view(f)) {
    c17mfd_format = c17mfd_last_nav_format = 6;
  } else if (f == 6) {
    c17mfd_format = c17mfd_last_nav_format = 0;
  } else if (f > 6) {
    c17mfd_format = c17mfd_last_nav_format;
  }  // the PFD (1) and 2 keep their format
}

void c17mfd_engine_step() {
  switch (c17mfd_format) {
    case 9: c17mfd_format = c17mfd_last_engine_format = 10; break;
    case 10: c17mfd_format = c17mfd_last_engine_format = 11; break;
    case 11: c17mfd_format = c17mfd_last_engine_format = 9; break;
    default: c17mfd_format = c17mfd_last_engine_format; break;
  }
}

void c17mfd_set_geometry(uint32_t format) {
  struct Geometry {
    int32_t radius, centre_y;
  };
  Geometry geo{};
  switch (format) {
    case 0:
      c17mfd_center_x = 122;
      geo = {124, 121};
      break;
    case 1: geo = {100, 110}; break;
    case 3: geo = {172, 200}; break;
    case 4: geo = {124, 132}; break;
    case 5: geo = {172, 35}; break;
    case 6: geo = {100, 120}; break;
    case 9:
    case 10:
    case 11:
    case 12:
      c17mfd_center_x = 122;
      geo = {100, 121};
      break;
    default: return;  // no format: the geometry stays
  }
  c17mfd_radius_px = geo.radius;
  c17mfd_center_y = geo.centre_y;
}

uint32_t c17mfd_keyword_mfd(std::string_view p) {
  const struct {
    std::string_view base;
    uint32_t mfd;
  } keywords[4] = {{"PFD", 1}, {"MFD", 2}, {"ENG", 3}, {"CFG", 4}};
  for (const auto& k : keywords) {
    if (p.size() < k.base.size() || p.substr(0, k.base.size()) != k.base) continue;
    const std::string_view rest = p.substr(k.base.size());
    if (rest.empty() || rest == "_VC" || rest == "_WN") return k.mfd;
  }
  return 0;
}

uint32_t c17mfd_parameter_mfd(std::string_view p) {
  if (!p.empty() && p[0] >= '0' && p[0] <= '9') return static_cast<uint32_t>(p[0] - '0');
  return c17mfd_keyword_mfd(p);
}

ElementHeader* c17mfd_screen(GaugeHeader* gauge) { return first_child(first_element(gauge)); }

// --- bezel keys ---

int32_t c17mfd_pfd_key(int32_t, int32_t, uint32_t) {
  c17mfd_format = 1;
  return 0;
}
int32_t c17mfd_nav_key(int32_t, int32_t, uint32_t) {
  c17mfd_nav_step();
  return 0;
}
int32_t c17mfd_blank_key(int32_t, int32_t, uint32_t) { return 0; }
int32_t c17mfd_eng_key(int32_t, int32_t, uint32_t) {
  c17mfd_engine_step();
  return 0;
}
int32_t c17mfd_cfg_key(int32_t, int32_t, uint32_t) {
  c17mfd_format = 12;
  return 0;
}
int32_t toggle_c17mfd_window(int32_t, int32_t, uint32_t) {
  panel_window_toggle(4025);
  return 0;
}

namespace {

// A key of MFD n's bezel: the key acts on that MFD's slots (loaded into the current state and
// stored back), so the next draw of the MFD shows it.
template <uint32_t Mfd, MouseHandler Key>
int32_t mfd_key(int32_t x, int32_t y, uint32_t flags) {
  c17mfd_load_slots(Mfd);
  Key(x, y, flags);
  c17mfd_store_slots(Mfd);
  return 0;
}

struct KeyBox {
  int32_t x, y, w, h;
};
constexpr KeyBox kPopupArea{72, 75, 70, 70};
constexpr KeyBox kBezelKeys[5] = {
    {58, 267, 29, 32}, {85, 267, 36, 32}, {121, 267, 37, 32}, {157, 267, 36, 32}, {192, 267, 40, 32}};

// Popup area and five keys, three entries each, and the end.
constexpr int kBezelRectCount = 6 * 3 + 1;
using BezelList = std::array<MouseRect, kBezelRectCount>;

void put_area(MouseRect* list, int& n, KeyBox b, MouseHandler handler) {
  list[n++] = {kMouseParent, b.x, b.y, b.w, b.h, kCursorNone, 0, nullptr};
  list[n++] = {kMouseChild, 0, 0, b.w, b.h, kCursorHand, kMouseLeftSingle, handler};
  list[n++] = {kMouseParentEnd, 0, 0, 0, 0, kCursorNone, 0, nullptr};
}

template <uint32_t Mfd>
BezelList make_bezel_list() {
  BezelList list{};
  int n = 0;
  put_area(list.data(), n, kPopupArea, toggle_c17mfd_window);
  const MouseHandler keys[5] = {mfd_key<Mfd, c17mfd_pfd_key>, mfd_key<Mfd, c17mfd_nav_key>,
                                mfd_key<Mfd, c17mfd_blank_key>, mfd_key<Mfd, c17mfd_eng_key>,
                                mfd_key<Mfd, c17mfd_cfg_key>};
  const MouseHandler plain[5] = {c17mfd_pfd_key, c17mfd_nav_key, c17mfd_blank_key, c17mfd_eng_key, c17mfd_cfg_key};
  for (int k = 0; k < 5; ++k) put_area(list.data(), n, kBezelKeys[k], Mfd == 0 ? plain[k] : keys[k]);
  list[n] = MouseRect{};
  return list;
}

}  // namespace

MouseRect* c17mfd_mouse_rects(uint32_t mfd) {
  // Made at the first call: the gauge table copies list 0 while the module is being loaded.
  static BezelList lists[5] = {make_bezel_list<0>(), make_bezel_list<1>(), make_bezel_list<2>(), make_bezel_list<3>(),
                               make_bezel_list<4>()};
  return lists[mfd <= 4 ? mfd : 0].data();
}

// --- C17_MFCP ---

int32_t c17mfcp_navaids_key(int32_t, int32_t, uint32_t) {
  toggle_nd_navaids();
  return 0;
}
int32_t c17mfcp_airports_key(int32_t, int32_t, uint32_t) {
  toggle_nd_airports();
  return 0;
}
int32_t c17mfcp_route_key(int32_t, int32_t, uint32_t) {
  c17mfd_route_on = c17mfd_route_on == 0 ? 1 : 0;
  return 0;
}
int32_t c17mfcp_course_dev_key(int32_t, int32_t, uint32_t) {
  c17mfd_course_dev_on = c17mfd_course_dev_on == 0 ? 1 : 0;
  return 0;
}
int32_t c17mfcp_range_down(int32_t, int32_t, uint32_t) {
  decrement_nd_range();
  return 0;
}
int32_t c17mfcp_range_up(int32_t, int32_t, uint32_t) {
  increment_nd_range();
  return 0;
}

namespace {

// The map-view keys move every MFD that shows a map view by one view, without wrapping.
template <uint32_t From1, uint32_t To1, uint32_t From2, uint32_t To2>
void step_map_views() {
  uint32_t* formats[5] = {&c17mfd_format, &c17mfd1_format, &c17mfd2_format, &c17mfd3_format, &c17mfd4_format};
  for (uint32_t* f : formats) {
    if (*f == From1) {
      *f = To1;
    } else if (*f == From2) {
      *f = To2;
    }
  }
}

}  // namespace

int32_t c17mfcp_map_view_dec(int32_t, int32_t, uint32_t) {
  step_map_views<4, 3, 5, 4>();
  return 0;
}
int32_t c17mfcp_map_view_inc(int32_t, int32_t, uint32_t) {
  step_map_views<3, 4, 4, 5>();
  return 0;
}

MouseRect* c17mfcp_mouse_rects() {
  struct Key {
    KeyBox box;
    MouseHandler handler;
  };
  const Key keys[] = {{{94, 198, 50, 50}, c17mfcp_navaids_key},    {{162, 198, 50, 50}, c17mfcp_airports_key},
                      {{344, 130, 48, 48}, c17mfcp_route_key},     {{35, 131, 48, 48}, c17mfcp_course_dev_key},
                      {{84, 291, 42, 38}, c17mfcp_map_view_dec},  {{356, 291, 42, 38}, c17mfcp_map_view_dec},
                      {{84, 332, 42, 38}, c17mfcp_map_view_inc},  {{356, 332, 42, 38}, c17mfcp_map_view_inc}};
  // Eight keys of three entries, the range knob's four, and the end.
  static std::array<MouseRect, 8 * 3 + 4 + 1> list = [&] {
    std::array<MouseRect, 8 * 3 + 4 + 1> l{};
    int n = 0;
    for (const Key& k : keys) put_area(l.data(), n, k.box, k.handler);
    // The range knob: its left half steps down, its right half up.
    l[n++] = {kMouseParent, 66, 426, 82, 82, kCursorNone, 0, nullptr};
    l[n++] = {kMouseChild, 0, 0, 41, 82, kCursorDownArrow, kMouseLeftSingle, c17mfcp_range_down};
    l[n++] = {kMouseChild, 42, 0, 41, 82, kCursorUpArrow, kMouseLeftSingle, c17mfcp_range_up};
    l[n++] = {kMouseParentEnd, 0, 0, 0, 0, kCursorNone, 0, nullptr};
    return l;
  }();
  return list.data();
}

// --- "MFDXn mode" requests ---

namespace {

constexpr const char* kModeVariables[5] = {nullptr, "MFDX1 mode", "MFDX2 mode", "MFDX3 mode", "MFDX4 mode"};
constexpr int32_t kNoRequest = 10;
// The value MFD 2's processor read last time, for its debug lines.
int32_t mfdx2_mode_last = kNoRequest;

}  // namespace

void process_c17mfd_request(uint32_t mfd, GaugeHeader* gauge) {
  if (mfd < 1 || mfd > 4) return;
  const int32_t id = check_named_variable(kModeVariables[mfd]);
  // A variable that cannot be found, or a value that is no number, is no request.
  const double value = id < 0 ? static_cast<double>(kNoRequest) : get_named_variable_value(id);
  const int32_t v = std::isfinite(value) ? saturate_i32(value) : kNoRequest;
  if (mfd == 2) {
    debug_log_printf("ProcessMFDX2()-1: as_mfdx2_mode=%d\n", mfdx2_mode_last);
    mfdx2_mode_last = v;
    debug_log_printf("ProcessMFDX2()-2: as_mfdx2_mode=%d\n", v);
  }
  uint32_t& slot = *kSlots[mfd].format;
  uint32_t& last_nav = *kSlots[mfd].last_nav;
  ElementHeader* screen = c17mfd_screen(gauge);
  if (v == 2) {
    // Hidden on map view 3 for as long as the variable holds 2.
    if (screen != nullptr) screen->image_flags |= kImageHidden;
    slot = 3;
    return;
  }
  if (v == kNoRequest) return;
  // Any other request shows the display again, whatever format it was left on while hidden.
  if (screen != nullptr) screen->image_flags &= ~kImageHidden;
  if (v == 0) {
    slot = 1;
  } else if (v == 1) {
    if (slot != 0 && !(slot >= 3 && slot <= 6)) {
      slot = last_nav;
    } else if (last_nav == 0) {
      last_nav = slot = 3;
    } else if (is_map_view(last_nav)) {
      last_nav = slot = 6;
    } else if (last_nav == 6) {
      last_nav = slot = 0;
    } else {
      slot = last_nav;
    }
  } else if (v == 3) {
    slot = slot == 9 ? 10 : slot == 10 ? 11 : 9;
  } else {
    slot = 12;
  }
  set_named_variable_value(id, static_cast<double>(kNoRequest));
}

void ProcessMFDX1(GaugeHeader* gauge) { process_c17mfd_request(1, gauge); }
void ProcessMFDX2(GaugeHeader* gauge) { process_c17mfd_request(2, gauge); }
void ProcessMFDX3(GaugeHeader* gauge) { process_c17mfd_request(3, gauge); }
void ProcessMFDX4(GaugeHeader* gauge) { process_c17mfd_request(4, gauge); }

}  // namespace vyr

namespace vyr {

void reset_c17mfd_keys_globals() {
  mfdx2_mode_last = kNoRequest;
}

}  // namespace vyr
