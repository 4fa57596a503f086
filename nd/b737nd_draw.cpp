/*
 * Produces one complete picture of the navigation display and reads a traffic list held in another
 * module's memory. The mode picks the path: the rose alone, or the compass arc with map layers
 * under it from mode 5 on; the data fields come last in either case. The layers share a radius and
 * centre kept in globals, so these are set before the scale is worked out. Traffic variables are
 * bound by name first, then taken over on update, and decoded from raw bytes when a target is
 * read.
 */
#include <cstring>

#include "cdu/cdu_state.h"
#include "nd/nd_reset.h"
#include "display/colour.h"
#include "display/display_state.h"
#include "display/draw_frame.h"
#include "display/map_layers.h"
#include "display/projection.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "frame/config.h"
#include "frame/panel_services.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "nd/b737nd.h"
#include "nd/nd_draw.h"
#include "nd/nd_state.h"

namespace vyr {

namespace gp = gdiplus;

ModuleVar tcas_targets_var;
ModuleVar tcas_target_cnt_var;

void bind_b737nd_traffic_variables() {
  initialize_var_by_name(tcas_targets_var, "tcas_targets");
  initialize_var_by_name(tcas_target_cnt_var, "tcas_target_cnt");
}

// An unbound variable leaves the earlier global as it was. The list is taken over as an address,
// while the count is copied by value.
void update_b737nd_traffic() {
  if (tcas_targets_var.pointer != nullptr) tcas_target_list = tcas_targets_var.pointer;
  if (tcas_target_cnt_var.pointer != nullptr) {
    int32_t count = 0;
    std::memcpy(&count, tcas_target_cnt_var.pointer, sizeof count);
    tcas_target_count = count;
  }
}

// On false, *out is left untouched. The offsets 136, 200 and 216 must match the record layout of
// the module that fills the list.
bool read_first_traffic_target(TrafficTarget* out) {
  if (out == nullptr || tcas_target_list == nullptr || tcas_target_count < 1) return false;
  const auto* base = static_cast<const unsigned char*>(tcas_target_list);
  // The ident is a text in the host's standard string layout: 16 bytes holding the characters or
  // a pointer to them, then the length and the capacity (64-bit each).
  const unsigned char* text = base + 136;
  uint64_t length = 0;
  uint64_t capacity = 0;
  std::memcpy(&length, text + 16, sizeof length);
  std::memcpy(&capacity, text + 24, sizeof capacity);
  const char* chars = nullptr;
  // Below 16 the characters lie in the record itself, with room for 15 and a terminator; otherwise
  // the same bytes hold their address.
  if (capacity < 16) {
    chars = reinterpret_cast<const char*>(text);
    if (length > 15) length = 15;
  } else {
    std::memcpy(&chars, text, sizeof chars);
  }
  *out = TrafficTarget{};
  const uint64_t n = length < 32 ? length : 32;
  if (chars != nullptr && n > 0) out->ident.assign(chars, static_cast<size_t>(n));
  std::memcpy(&out->altitude, base + 200, sizeof out->altitude);
  std::memcpy(&out->ground_speed, base + 216, sizeof out->ground_speed);
  return true;
}

void draw_b737nd_display(DisplayState* state, gp::HDC hdc, int32_t width, int32_t height, uint32_t draw_mode) {
  DisplayFrameSetup setup;
  setup.grid_width = kB737ndGridWidth;
  setup.grid_height = kB737ndGridHeight;
  setup.background =
      colour_from_settings(qvb737nd_bkgrd_color_red, qvb737nd_bkgrd_color_green, qvb737nd_bkgrd_color_blue);
  DisplayFrame frame(state, hdc, width, height, draw_mode, setup);
  if (!frame.drawing()) return;
  DisplayState* st = frame.state();
  gp::Graphics* g = frame.graphics();

  // The clip keeps the rose and the map out of the top corners, outside the circle of radius 175
  // around (123, 207).
  gp::GraphicsPath clip;
  // GDI+ angles run clockwise from the right, so the arc goes over the top from the left edge near
  // y 83 to the right edge near y 81, where the straight sides take over.
  clip.AddArc(-52, 32, 350, 350, 225.0f, 89.0f);
  clip.AddLine(244, 79, 244, 302);
  clip.AddLine(244, 302, 0, 302);
  clip.AddLine(0, 302, 0, 81);
  clip.CloseFigure();
  g->SetClip(&clip, gp::CombineModeReplace);

  const int32_t mode = b737nd_mode;
  if (mode <= 2) {
    draw_rose_b737nd(st, g);
  } else {
    if (mode <= 5) {
      b737nd_radius_px = 215;
      b737nd_center_y = 249;
    } else {
      b737nd_radius_px = 110;
      b737nd_center_y = 171;
    }
    double scale = 0.0;
    // A range that is 0, negative or not finite draws no map layer.
    const bool map_usable = map_scale(b737nd_radius_px, b737nd_range, &scale);
    if (mode >= 5 && map_usable) {
      const double range = b737nd_range;
      const bool reduced = draw_mode == kDrawModeReduced;
      if (nd_boundaries_on == 1 && mode < 7 && !reduced) draw_boundaries_b737nd(st, g);
      if (airport_runway_count >= 1 && mode < 7 && range <= 2.5) {
        draw_runways(g, b737nd_radius_px, 122, b737nd_center_y, range);
      }
      // Later layers cover earlier ones, so the route lies over boundaries and runways, and a
      // modified route over the active one.
      draw_route_b737nd(st, g, scale);
      if (!fix_info_table[1].ident.empty() || !fix_info_table[2].ident.empty()) draw_fix_info_b737nd(st, g, scale);
      // The station is placed by its DME distance, so a signal alone is not enough.
      if (mode < 7 && get_nav1_signal() > 0.0 && nav1_dme_distance > 0.0 && !get_nav1_is_localizer()) {
        draw_course_line_b737nd(st, g, scale);
      }
      if (nd_navaids_on == 1 && range <= 160.0) draw_navaids_b737nd(st, g, scale);
      if (nd_airports_on == 1 && range <= 160.0) draw_airports_b737nd(st, g, scale);
      if (nd_intersections_on == 1 && range <= 40.0 && !reduced) draw_intersections_b737nd(st, g, scale);
      if (guided_hold() > 0 && mode < 7) draw_holding_b737nd(st, g, 122, b737nd_center_y, scale);
      if (route_state == 1 || route_state == 2 || route_state == 4) draw_mod_route_b737nd(st, g, scale);
      if (mode < 7) draw_trend_vector_b737nd(st, g, scale);
      // With the bug at 5000, an altitude of 10000 and a vertical speed of -1500 show the arc;
      // -150 does not.
      if (mode < 7 && ap_master == 1.0 && ap_altitude_hold == 1.0 && indicated_altitude > ap_altitude_bug &&
          vertical_speed < -200.0) {
        draw_altitude_arc_b737nd(st, g, scale);
      }
    }
    // The compass card is drawn without the clip, unlike the map layers and the rose.
    g->ResetClip();
    draw_compass_arc_b737nd(st, g);
  }
  g->ResetClip();
  // The fields come last so that their background boxes cover the map beneath them.
  draw_data_fields_b737nd(st, g);
}

}  // namespace vyr

namespace vyr {

// Puts back just the two handles; the list address and count taken over by update_b737nd_traffic
// are not touched here.
void reset_b737nd_draw_globals() {
  reset_value(tcas_targets_var);
  reset_value(tcas_target_cnt_var);
}

}  // namespace vyr
