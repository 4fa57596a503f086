// FIX INFO layer: the reference fixes of the FIX INFO page, each with a symbol, a 16-pixel circle,
// a dashed ring per distance and a long dashed line with its course label per radial.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "cdu/cdu_state.h"
#include "display/display_state.h"
#include "display/draw_frame.h"
#include "display/label_text.h"
#include "display/map_layer_common.h"
#include "display/map_layers.h"
#include "display/map_symbols.h"
#include "display/projection.h"
#include "flightplan/holds.h"
#include "frame/panel_services.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "mfd/mfd_state.h"
#include "navdb/geodesy.h"
#include "nd/nd_state.h"
#include "pfd/pfd_state.h"

namespace vyr {

namespace {

using namespace map_layer;

constexpr double kFixInfoLimitNm = 380.0;

struct FixInfoMember {
  int32_t grid_w = 244, grid_h = 302;
  double centre_x = 122, centre_y = 249;
  double range = 0;
  bool plan = false;           // north-up plan format centred on the plan leg
  bool always_aircraft = false;
  gp::ARGB colour = 0xFF00FA00u;
  uint32_t vn_style = 1, other_style = 1;
  bool skip_zero_distance = false;  // P1000: a pair without a distance draws nothing
  bool p1000_restore = false;
};

// Frame of the member: the design-grid scale translated to (x, y) in design units.
void frame_at(gp::Graphics* g, const DisplayState& state, const FixInfoMember& m, double x, double y) {
  apply_grid_scale(g, state.pixel_width, state.pixel_height, m.grid_w, m.grid_h);
  g->TranslateTransform(static_cast<float>(x), static_cast<float>(y));
}

// Where the ring label goes: below the ring when it lies well above the centre, else right of it
// while there is room, else left when it reaches high up, else above it.
void ring_label_position(int32_t x, int32_t y, int32_t r, size_t n, double* lx, double* ly) {
  const double dn = static_cast<double>(n);
  const double yr_below = static_cast<double>(y) + r;
  const double xr_right = static_cast<double>(x) + r;
  const double yr_above = static_cast<double>(y) - r;
  if (yr_below <= -10.0) {
    *lx = x - 2.0 * dn;
    *ly = yr_below + 1.0;
  } else if (xr_right < 110.0) {
    *lx = xr_right + 3.0;
    *ly = y - 7.0;
  } else if (yr_above <= -200.0) {
    *lx = x - static_cast<double>(r) - 4.5 * dn;
    *ly = y - 7.0;
  } else {
    *lx = x - 2.0 * dn;
    *ly = yr_above - 9.0;
  }
}

// The label distance from the fix along a radial: 25, or further out for a fix beyond the range.
double radial_label_offset(double fix_distance, double range, double px_per_nm) {
  double o = 25.0;
  if (fix_distance > range) o = std::max(25.0, ((fix_distance - range) * 0.5 + range) * px_per_nm);
  return o;
}

// The reference of a member: the plan leg in a plan format (north up), else the aircraft with
// positions turned by the true heading and radials by the magnetic one.
struct FixReference {
  double lat = 0, lon = 0, pos_up = 0, rad_up = 0;
};

FixReference fix_reference(bool plan) {
  FixReference ref;
  if (plan) {
    plan_centre(&ref.lat, &ref.lon);
  } else {
    aircraft_position(&ref.lat, &ref.lon);
    ref.pos_up = heading_true;
    ref.rad_up = heading_magnetic;
  }
  return ref;
}

// Calls draw(fix, pair, x, y, d) for each ring pair of the two reference fixes lying within the
// limit, with the frame at the map centre, (x, y) the fix there and d its distance.
template <class Draw>
void for_each_fix_pair(gp::Graphics* g, const DisplayState& state, const FixInfoMember& m, const FixReference& ref,
                       double px_per_nm, Draw draw) {
  frame_at(g, state, m, m.centre_x, m.centre_y);
  for (int32_t e = 1; e <= 2; ++e) {
    const FixInfoEntry& fix = fix_info_table[e];
    if (fix.ident.empty()) continue;
    for (int32_t k = 1; k <= 3; ++k) {
      const FixInfoRing& pair = fix.rings[k];
      if (m.skip_zero_distance && pair.distance == 0.0) continue;
      frame_at(g, state, m, m.centre_x, m.centre_y);
      double d = 0.0, b = 0.0;
      dist_brg(ref.lat, ref.lon, fix.lat, fix.lon, &d, &b);
      if (!(d <= kFixInfoLimitNm)) continue;
      int32_t x = 0, y = 0;
      polar_to_screen_int(ref.pos_up, b, 0, 0, d * px_per_nm, &x, &y);
      draw(fix, pair, x, y, d);
    }
  }
}

// The radial of a pair with the frame moved to its fix (x, y), 360 read as 0; false when the pair
// has none (0 or not finite).
bool radial_at_fix(gp::Graphics* g, const DisplayState& state, const FixInfoMember& m, int32_t x, int32_t y,
                   const FixInfoRing& pair, double* radial) {
  *radial = pair.radial;
  if (*radial == 0.0 || !std::isfinite(*radial)) return false;
  if (*radial == 360.0) *radial = 0.0;
  frame_at(g, state, m, m.centre_x + x, m.centre_y + y);
  return true;
}

bool member_usable(const DisplayState* state, gp::Graphics* g, double range, double px_per_nm) {
  return state != nullptr && g != nullptr && map_range_usable(range) && usable_factor(px_per_nm) &&
         state->pixel_width > 0 && state->pixel_height > 0;
}

void draw_fix_info_common(DisplayState* state, gp::Graphics* g, double px_per_nm, const FixInfoMember& m) {
  if (!member_usable(state, g, m.range, px_per_nm)) return;
  LayerFont font("Arial", 8.0, gp::FontStyleBold);
  gp::Pen solid = make_pen(m.colour, 1.0);
  gp::Pen dashed = make_pen(m.colour, 1.0);
  dashed.SetDashStyle(gp::DashStyleDash);
  gp::SolidBrush brush{gp::Color(m.colour)};
  const FixReference ref = fix_reference(m.plan && !m.always_aircraft);
  const auto draw = [&](const FixInfoEntry& fix, const FixInfoRing& pair, int32_t x, int32_t y, double d) {
    if (fix.kind == "V" || fix.kind == "N") {
      draw_map_symbol(g, x - 2.0, y - 4.0, lobed_hexagon_symbol, -99, 1.0, 1.0, m.vn_style, m.range);
    } else {
      draw_map_symbol(g, x, y - 3.0, triangle_symbol, -99, 1.0, 1.0, m.other_style, m.range);
    }
    ellipse_i(g, solid, x - 8.0, y - 8.0, 16.0, 16.0);
    const int32_t r = trunc_i32(px_per_nm * pair.distance);
    const int32_t w = trunc_i32(2.0 * px_per_nm * pair.distance);
    // A ring of no size is only a point; it is left out rather than refused by the drawing layer.
    if (w != 0) ellipse_i(g, dashed, static_cast<double>(x) - r, static_cast<double>(y) - r, w, w);
    if (pair.distance > 0.0) {
      const std::string text = format_label(12, "%03.1f", pair.distance);
      double lx = 0, ly = 0;
      ring_label_position(x, y, r, text.size(), &lx, &ly);
      text_at(g, text, font, brush, lx, ly);
    }
    double radial = 0.0;
    if (!radial_at_fix(g, *state, m, x, y, pair, &radial)) return;
    const double len = 360.0 * px_per_nm;
    const double o = radial_label_offset(d, m.range, px_per_nm);
    const std::string label = format_label(12, "%03.0f", radial);
    // The line runs to the side the radial lies on, its label at its far end.
    const bool right = turn_side(radial, ref.rad_up) == 1;
    g->RotateTransform(static_cast<float>(radial - ref.rad_up + (right ? 90.0 : -90.0)));
    g->DrawLine(&dashed, 0.0f, 0.0f, static_cast<float>(right ? -len : len), 0.0f);
    text_at(g, label, font, brush, right ? -o - 10.0 : o, 0.0);
  };
  for_each_fix_pair(g, *state, m, ref, px_per_nm, draw);
  if (m.p1000_restore) {
    apply_grid_scale(g, state->pixel_width, state->pixel_height, m.grid_w, m.grid_h);
    g->RotateTransform(0.0f);
  }
}

// The ident of the NAV 1 station while one is received and it is not a localizer; empty otherwise.
std::string tuned_nav1_ident() {
  if (!(get_nav1_signal() > 0.0) || get_nav1_is_localizer()) return std::string();
  ModuleVar var;
  var.number = 47;
  lookup_var(var);
  if (var.type != kVarTypePointer || var.value.text == nullptr) return std::string();
  // Station idents are a few characters; the read stops at 15 whatever the host left there.
  const char* text = var.value.text;
  size_t n = 0;
  while (n < 15 && text[n] != '\0') ++n;
  return std::string(text, n);
}

}  // namespace

void draw_fix_info_b737nd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  FixInfoMember m;
  m.centre_y = b737nd_center_y;
  m.range = b737nd_range;
  m.plan = b737nd_mode == 7;
  draw_fix_info_common(state, g, px_per_nm, m);
}

void draw_fix_info_c17mfd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  FixInfoMember m;
  m.grid_w = 246, m.grid_h = 241;
  m.centre_x = c17mfd_center_x, m.centre_y = c17mfd_center_y;
  m.range = c17mfd_range;
  m.plan = c17mfd_format == 6;
  draw_fix_info_common(state, g, px_per_nm, m);
}

void draw_fix_info_du1000(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  FixInfoMember m;
  m.grid_w = 318, m.grid_h = 310;
  m.centre_x = 159, m.centre_y = 272;
  m.range = du1000_range;
  m.always_aircraft = true;
  draw_fix_info_common(state, g, px_per_nm, m);
}

void draw_fix_info_p1000mfd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  FixInfoMember m;
  m.grid_w = 272, m.grid_h = 314;
  m.centre_x = p1000mfd_center_x, m.centre_y = p1000mfd_center_y;
  m.range = p1000mfd_range;
  m.always_aircraft = true;
  m.colour = 0xFF5BE5A7u;
  m.vn_style = 3;
  m.other_style = 0;
  m.skip_zero_distance = true;
  m.p1000_restore = true;
  draw_fix_info_common(state, g, px_per_nm, m);
}

// The MD-11 ND marks each fix by its kind with its ident, draws each radial through the fix with
// its reciprocal, and shows the station NAV 1 receives (by ident and DME distance) in magenta
// without its marks.
void draw_fix_info_md11nd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  if (!member_usable(state, g, md11nd_range, px_per_nm)) return;
  constexpr gp::ARGB kGreen = 0xFF00FA00u, kWhite = 0xFFDEE6E9u, kMagenta = 0xFFFF13D5u;
  LayerFont small("Arial", 8.0, gp::FontStyleBold);
  LayerFont big("Arial", 10.0, gp::FontStyleBold);
  gp::Pen green_solid = make_pen(kGreen, 1.0);
  gp::Pen green_dash = make_pen(kGreen, 1.0);
  green_dash.SetDashStyle(gp::DashStyleDash);
  gp::Pen white_thin = make_pen(kWhite, 1.0);
  gp::Pen white_wide = make_pen(kWhite, 2.0);
  gp::Pen white_dash = make_pen(kWhite, 2.0);
  white_dash.SetDashStyle(gp::DashStyleDash);
  gp::Pen magenta_dash = make_pen(kMagenta, 2.0);
  magenta_dash.SetDashStyle(gp::DashStyleDash);
  gp::SolidBrush white_brush{gp::Color(kWhite)};
  gp::SolidBrush magenta_brush{gp::Color(kMagenta)};
  FixInfoMember m;
  m.grid_w = 240, m.grid_h = 258;
  m.centre_x = md11nd_center_x, m.centre_y = md11nd_center_y;
  m.range = md11nd_range;
  const FixReference ref = fix_reference(md11nd_mode == 2);
  const std::string tuned_ident = tuned_nav1_ident();
  const auto draw = [&](const FixInfoEntry& fix, const FixInfoRing& pair, int32_t x, int32_t y, double d) {
    const bool tuned = !tuned_ident.empty() && fix.ident == tuned_ident && std::fabs(d - nav1_dme_distance) < 5.0;
    if (!tuned) {
      if (fix.kind == "A") {
        ellipse_i(g, white_wide, x - 4.0, y - 4.0, 8.0, 8.0);
      } else if (fix.kind == "V") {
        draw_map_symbol(g, x - 2.0, y - 3.0, lobed_hexagon_symbol, -99, 1.0, 1.0, 0, md11nd_range);
      } else if (fix.kind == "N") {
        ellipse_i(g, white_thin, x - 5.0, y - 5.0, 10.0, 10.0);
        ellipse_i(g, white_thin, x - 3.0, y - 3.0, 6.0, 6.0);
      } else {
        draw_map_symbol(g, x, y - 3.0, triangle_symbol, -99, 1.0, 1.0, 0, md11nd_range);
      }
      text_at(g, format_label(15, "%s", fix.ident.c_str()), big, white_brush, x + 8.0, y - 7.0);
      ellipse_i(g, green_solid, x - 8.0, y - 8.0, 16.0, 16.0);
    }
    if (pair.distance > 0.0) {
      const int32_t r = trunc_i32(px_per_nm * pair.distance);
      const int32_t w = trunc_i32(2.0 * px_per_nm * pair.distance);
      if (w != 0) ellipse_i(g, green_dash, static_cast<double>(x) - r, static_cast<double>(y) - r, w, w);
    }
    double radial = 0.0;
    if (!radial_at_fix(g, *state, m, x, y, pair, &radial)) return;
    double reciprocal = radial + 180.0;
    if (reciprocal >= 360.0) reciprocal -= 360.0;
    const double len = 360.0 * px_per_nm;
    const double o = radial_label_offset(d, md11nd_range, px_per_nm);
    const gp::SolidBrush& brush = tuned ? magenta_brush : white_brush;
    const std::string radial_text = format_label(12, "%03.0fR", radial);
    const std::string reciprocal_text = format_label(12, "%03.0f", reciprocal);
    // Both halves are drawn; the side the radial lies on turns the line and swaps the two labels.
    const bool right = turn_side(radial, ref.rad_up) == 1;
    const gp::Pen& pen = tuned ? magenta_dash : (right ? white_dash : green_dash);
    g->RotateTransform(static_cast<float>(radial - ref.rad_up + (right ? 90.0 : -90.0)));
    g->DrawLine(&pen, 0.0f, 0.0f, static_cast<float>(-len), 0.0f);
    text_at(g, right ? radial_text : reciprocal_text, small, brush, -o - 10.0, 0.0);
    g->DrawLine(&pen, 0.0f, 0.0f, static_cast<float>(len), 0.0f);
    text_at(g, right ? reciprocal_text : radial_text, small, brush, o - 10.0, 0.0);
  };
  for_each_fix_pair(g, *state, m, ref, px_per_nm, draw);
}

}  // namespace vyr
