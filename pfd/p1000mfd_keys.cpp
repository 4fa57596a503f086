// Keys of the P1000 MFD: the bezel (SET knob, soft keys, range knob), its twin strip for the
// bezel-less display, and the control panel with plan view, TCAS, range and overlay keys. While
// the control panel is in use the soft keys and the SET knob work the VNAV page.
#include <iterator>

#include "display/display_state.h"
#include "pfd/pfd_reset.h"
#include "display/efis_controls.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "pfd/p1000mfd.h"
#include "pfd/pfd_state.h"

namespace vyr {

uint32_t p1000mfd_vnav_page = 1;
double p1000mfd_vnav_dist = 0.0;
double p1000mfd_vnav_alt = 0.0;
int32_t p1000mfd_vnav_dist_edit = 0;
uint32_t p1000mfd_vnav_alt_edit = 0;
uint32_t p1000mfd_vnav_fpa_edit = 0;
double p1000mfd_vnav_vs = 0.0;

namespace {

void request_repaint() { display_refresh_tick = 999; }

uint32_t inverted(uint32_t flag) { return flag == 0 ? 1u : 0u; }

// True airspeed of the descent speed at 15000 ft, the speed the VNAV page plans with.
double vnav_tas() { return ias_to_tas(static_cast<double>(descent_ias), 15000.0); }

// Vertical speed from the target altitude and distance when both are set, else from the path angle.
void compute_vnav_vs(double tas) {
  if (p1000mfd_vnav_alt > 0.0 && p1000mfd_vnav_dist > 0.0 && tas > 0.0) {
    p1000mfd_vnav_vs = (p1000mfd_vnav_alt - indicated_altitude) / (p1000mfd_vnav_dist / (tas / 60.0));
  } else {
    p1000mfd_vnav_vs = fpa * 100.0 * tas / 60.0;
  }
}

void set_knob(bool up) {
  const double tas = vnav_tas();
  if (p1000mfd_vnav_page == 2) {
    if (up) {
      if (p1000mfd_vnav_dist_edit > 0) p1000mfd_vnav_dist += 1.0;
      if (p1000mfd_vnav_alt_edit == 1) p1000mfd_vnav_alt += 100.0;
    } else {
      if (p1000mfd_vnav_dist_edit >= 1 && p1000mfd_vnav_dist > 0.0) p1000mfd_vnav_dist -= 1.0;
      if (p1000mfd_vnav_alt_edit == 1 && p1000mfd_vnav_alt >= 100.0) p1000mfd_vnav_alt -= 100.0;
    }
    if (p1000mfd_vnav_fpa_edit == 1) {
      if (up) {
        fpa += 0.1;
        if (fpa > 6.0) fpa = 6.0;
      } else {
        fpa -= 0.1;
        if (fpa < 0.0) fpa = 0.0;
      }
      p1000mfd_vnav_dist = 0.0;
      p1000mfd_vnav_alt = 0.0;
      p1000mfd_vnav_vs = fpa * 100.0 * tas / 60.0;
    } else {
      compute_vnav_vs(tas);
    }
  }
  request_repaint();
}

// Soft key n; the bezel strip's key 3 switches every display's intersections, the bezel's only
// the P1000's own flag.
void softkey(int n, bool strip) {
  if (p1000mfd_cntr_active == 0) {
    switch (n) {
      case 1: toggle_nd_airports(); break;
      case 2: toggle_nd_navaids(); break;
      case 3:
        if (strip) {
          toggle_nd_intersections();
        } else {
          p1000mfd_intersections_on = inverted(p1000mfd_intersections_on);
        }
        break;
      case 4: toggle_nd_tcas(); break;
      case 5: toggle_nd_boundaries(); break;
      default: break;
    }
  } else if (p1000mfd_vnav_page == 1) {
    if (n == 2) {
      p1000mfd_vnav_page = 2;
      compute_vnav_vs(vnav_tas());
    }
  } else if (p1000mfd_vnav_page == 2) {
    switch (n) {
      case 1:
        p1000mfd_vnav_page = 1;
        p1000mfd_vnav_dist_edit = 0;
        p1000mfd_vnav_alt_edit = 0;
        break;
      case 2:
        p1000mfd_vnav_dist_edit = p1000mfd_vnav_dist_edit == 1 ? 2 : 1;
        p1000mfd_vnav_alt_edit = 0;
        p1000mfd_vnav_fpa_edit = 0;
        break;
      case 3:
        p1000mfd_vnav_alt_edit = 1;
        p1000mfd_vnav_dist_edit = 0;
        p1000mfd_vnav_fpa_edit = 0;
        break;
      case 4:
        p1000mfd_vnav_fpa_edit = 1;
        p1000mfd_vnav_dist_edit = 0;
        p1000mfd_vnav_alt_edit = 0;
        p1000mfd_vnav_dist = 0.0;
        p1000mfd_vnav_alt = 0.0;
        break;
      default: break;
    }
  }
  request_repaint();
}

// The ladder of the control panel's range key (exact comparisons on the stored values): a step
// past either end, or from a range off the ladder, wraps to the other end.
constexpr double kRangeLadder[] = {0.5, 1.0, 2.5, 5.0, 12.5, 25.0, 40.0, 80.0, 160.0};
constexpr size_t kRangeSteps = std::size(kRangeLadder);

double ladder_down(double r) {
  for (size_t i = 1; i < kRangeSteps; ++i) {
    if (r == kRangeLadder[i]) return kRangeLadder[i - 1];
  }
  return kRangeLadder[kRangeSteps - 1];
}

double ladder_up(double r) {
  for (size_t i = 0; i + 1 < kRangeSteps; ++i) {
    if (r == kRangeLadder[i]) return kRangeLadder[i + 1];
  }
  return kRangeLadder[0];
}

}  // namespace

int32_t p1000mfd_set_increment(int32_t, int32_t, uint32_t) { return set_knob(true), 0; }
int32_t p1000mfd_set_decrement(int32_t, int32_t, uint32_t) { return set_knob(false), 0; }
int32_t p1000mfd_softkey1(int32_t, int32_t, uint32_t) { return softkey(1, false), 0; }
int32_t p1000mfd_softkey2(int32_t, int32_t, uint32_t) { return softkey(2, false), 0; }
int32_t p1000mfd_softkey3(int32_t, int32_t, uint32_t) { return softkey(3, false), 0; }
int32_t p1000mfd_softkey4(int32_t, int32_t, uint32_t) { return softkey(4, false), 0; }
int32_t p1000mfd_softkey5(int32_t, int32_t, uint32_t) { return softkey(5, false), 0; }
int32_t p1000mfd_nb_set_increment(int32_t, int32_t, uint32_t) { return set_knob(true), 0; }
int32_t p1000mfd_nb_set_decrement(int32_t, int32_t, uint32_t) { return set_knob(false), 0; }
int32_t p1000mfd_nb_softkey1(int32_t, int32_t, uint32_t) { return softkey(1, true), 0; }
int32_t p1000mfd_nb_softkey2(int32_t, int32_t, uint32_t) { return softkey(2, true), 0; }
int32_t p1000mfd_nb_softkey3(int32_t, int32_t, uint32_t) { return softkey(3, true), 0; }
int32_t p1000mfd_nb_softkey4(int32_t, int32_t, uint32_t) { return softkey(4, true), 0; }
int32_t p1000mfd_nb_softkey5(int32_t, int32_t, uint32_t) { return softkey(5, true), 0; }
int32_t p1000mfd_range_knob_down(int32_t, int32_t, uint32_t) { return decrement_nd_range(), 0; }
int32_t p1000mfd_range_knob_up(int32_t, int32_t, uint32_t) { return increment_nd_range(), 0; }

int32_t toggle_p1000mfd_plan_view(int32_t, int32_t, uint32_t) {
  if (p1000mfd_plan_view == 0) {
    p1000mfd_plan_view = 1;
  } else {
    p1000mfd_plan_view = 0;
    p1000mfd_center_x = 134;
    p1000mfd_center_y = 148;
    p1000mfd_radius_px = 53;
  }
  request_repaint();
  return 0;
}

int32_t toggle_p1000mfd_tcas(int32_t, int32_t, uint32_t) {
  nd_tcas_on = inverted(nd_tcas_on);
  if (nd_tcas_on == 0) request_repaint();
  return 0;
}

int32_t toggle_p1000mfd_airports(int32_t, int32_t, uint32_t) {
  p1000mfd_airports_on = inverted(p1000mfd_airports_on);
  return 0;
}

int32_t toggle_p1000mfd_navaids(int32_t, int32_t, uint32_t) {
  p1000mfd_navaids_on = inverted(p1000mfd_navaids_on);
  return 0;
}

int32_t p1000mfd_range_down(int32_t, int32_t, uint32_t) {
  if (p1000mfd_tcas_window_shown()) {
    const double r = ladder_down(p1000mfd_tcas_range);
    p1000mfd_tcas_range = r < 5.0 ? 40.0 : r;
  } else {
    p1000mfd_range = ladder_down(p1000mfd_range);
  }
  return 0;
}

int32_t p1000mfd_range_up(int32_t, int32_t, uint32_t) {
  if (p1000mfd_tcas_window_shown()) {
    const double r = ladder_up(p1000mfd_tcas_range);
    p1000mfd_tcas_range = r > 40.0 ? 5.0 : r;
  } else {
    p1000mfd_range = ladder_up(p1000mfd_range);
  }
  return 0;
}

}  // namespace vyr

namespace vyr {

void reset_p1000mfd_keys_globals() {
  p1000mfd_vnav_page = 1;
  p1000mfd_vnav_dist = 0.0;
  p1000mfd_vnav_alt = 0.0;
  p1000mfd_vnav_dist_edit = 0;
  p1000mfd_vnav_alt_edit = 0;
  p1000mfd_vnav_fpa_edit = 0;
  p1000mfd_vnav_vs = 0.0;
}

}  // namespace vyr
