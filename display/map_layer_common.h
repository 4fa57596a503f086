// Pieces the map layer families share: the reference positions of the maps, the upkeep of the
// nearby lists, the checks that keep a layer from drawing with an unusable range or scale, and
// the drawing objects of one layer call.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "display/display_state.h"
#include "flightplan/route.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win32/text.h"

namespace vyr::map_layer {

namespace gp = gdiplus;

// A scale (design pixels per nm) or frame factor a layer can draw with: finite and above 0.
inline bool usable_factor(double v) { return std::isfinite(v) && v > 0.0; }

// Truncation toward zero, saturating at the i32 range (NaN 0).
inline int32_t trunc_i32(double v) { return saturate_i32(v); }

// Distance (nm) and true bearing from point 1 to point 2.
void dist_brg(double lat1, double lon1, double lat2, double lon2, double* distance, double* bearing);

// Whether active_route leg `index` exists (0..active_route_last, within the route arrays).
bool route_leg_exists(int32_t index);
// Whether there is an active waypoint on the active route.
bool has_active_wpt();
// The aircraft position.
void aircraft_position(double* lat, double* lon);
// The leg of a route (legs 0..last) that a plan format centres on: plan_center_leg when it is 1
// or more and a waypoint of the route, else the route's active leg; -1 when there is no active leg
// (999) or the chosen leg is not a waypoint. DISCO and THEN rows have no position of their own, so
// a centre stepped onto one falls back to the active waypoint instead of 0N 0E.
int32_t plan_centre_leg(const RouteLeg* route, int32_t last, int32_t active);
// The centre of a plan format on the active route: the position of plan_centre_leg, else the
// aircraft. True when a route leg was taken.
bool plan_centre(double* lat, double* lon);
// The active waypoint's position, or the aircraft when there is none.
void active_wpt_or_aircraft(double* lat, double* lon);

// List upkeep of the nearby lists: the wide list is rebuilt around (q_lat, q_lon) when (p_lat,
// p_lon) lies more than 200 nm from its build position, then the near list when it lies more
// than 50 nm from its; a list that was never built is built.
enum class Nearby { kAirports, kNavaids, kIntersections };
// Whether a list built at (build_lat, build_lon) is due for a rebuild for (lat, lon): farther than
// limit nm, or never built.
bool needs_rebuild(double build_lat, double build_lon, double lat, double lon, double limit);
void upkeep_nearby(Nearby list, double p_lat, double p_lon, double q_lat, double q_lon);

// The label text of a narrow ident, at most max_chars characters.
std::string label_of(std::string_view text, size_t max_chars);
// Narrow text of a bounded record field (up to its terminator or the field's end).
template <size_t N>
std::string_view field_text(const char (&field)[N]) {
  size_t n = 0;
  while (n < N && field[n] != '\0') ++n;
  return std::string_view(field, n);
}

// Every layer member leaves the world transform as it found it, whatever frame it draws in, so
// the layers drawn after it on the same display land where they would without it.
class KeepTransform {
 public:
  explicit KeepTransform(gp::Graphics* g) : g_(g) {
    if (g_ != nullptr) g_->GetTransform(&found_);
  }
  ~KeepTransform() {
    if (g_ != nullptr) g_->SetTransform(&found_);
  }
  KeepTransform(const KeepTransform&) = delete;
  KeepTransform& operator=(const KeepTransform&) = delete;

 private:
  gp::Graphics* g_;
  gp::Matrix found_;
};

// One font with its family, made for one layer call.
struct LayerFont {
  gp::FontFamily family;
  gp::Font font;
  LayerFont(const char* name, double size_px, int32_t style)
      : family(std::string_view(name)), font(&family, static_cast<float>(size_px), style, gp::UnitPixel) {}
};

// Draws a narrow text with its top-left corner at (x, y).
inline void text_at(gp::Graphics* g, std::string_view text, const LayerFont& f, const gp::Brush& brush, double x,
                    double y) {
  g->DrawString(text, &f.font, gp::PointF(static_cast<float>(x), static_cast<float>(y)), &brush);
}

// Integer outlines, the coordinates truncated with saturation.
inline void ellipse_i(gp::Graphics* g, const gp::Pen& pen, double x, double y, double w, double h) {
  g->DrawEllipse(&pen, trunc_i32(x), trunc_i32(y), trunc_i32(w), trunc_i32(h));
}
inline void fill_ellipse_i(gp::Graphics* g, const gp::Brush& brush, double x, double y, double w, double h) {
  g->FillEllipse(&brush, trunc_i32(x), trunc_i32(y), trunc_i32(w), trunc_i32(h));
}
inline void line_i(gp::Graphics* g, const gp::Pen& pen, double x1, double y1, double x2, double y2) {
  g->DrawLine(&pen, trunc_i32(x1), trunc_i32(y1), trunc_i32(x2), trunc_i32(y2));
}
inline void arc_i(gp::Graphics* g, const gp::Pen& pen, double x, double y, double w, double h, double start,
                  double sweep) {
  g->DrawArc(&pen, trunc_i32(x), trunc_i32(y), trunc_i32(w), trunc_i32(h), static_cast<float>(start),
             static_cast<float>(sweep));
}

// A colour pen of a width in world units (a width that is not finite or negative becomes 1).
inline gp::Pen make_pen(gp::ARGB colour, double width) {
  const float w = std::isfinite(width) && width >= 0.0 ? static_cast<float>(width) : 1.0f;
  return gp::Pen(gp::Color(colour), w);
}

}  // namespace vyr::map_layer
