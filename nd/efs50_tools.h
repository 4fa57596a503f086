// Drawing helpers shared by the EFS 50 renderers: palette, frames, polylines and the readings
// that several formats compute alike.
#pragma once
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::efs50 {

namespace gp = gdiplus;

constexpr gp::ARGB kWhite = 0xFFDEE6E9u;
constexpr gp::ARGB kAmber = 0xFFE9B73Eu;
constexpr gp::ARGB kGreen = 0xFF25C817u;
constexpr gp::ARGB kCyan = 0xFF02A7EBu;
constexpr gp::ARGB kMagenta = 0xFFFF13D5u;
constexpr gp::ARGB kBlack = 0xFF000000u;
constexpr gp::ARGB kRed = 0xFFFF0000u;
constexpr gp::ARGB kYellow = 0xFFFFFF00u;

// Whole design pixels of a computed offset: truncated toward zero and kept well inside the i32
// range, so the neighbouring points (n + 1, n - 1) never overflow; NaN gives 0.
int32_t pixel_offset(double v);

// The EHSI background colour from its three settings.
gp::ARGB background_colour();

// Resets the world transform to the design-grid scale of the state's surface, then translates
// to (cx, cy) and rotates by rot degrees clockwise.
void grid_frame(const DisplayState* st, gp::Graphics* g);
void centre_frame(const DisplayState* st, gp::Graphics* g, double cx, double cy, double rot = 0.0);

void polyline(gp::Graphics* g, const gp::Pen& pen, std::initializer_list<gp::Point> pts);
void fill_polygon(gp::Graphics* g, gp::ARGB colour, std::initializer_list<gp::Point> pts);
void line(gp::Graphics* g, const gp::Pen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Bold text with its top-left corner at (x, y).
void text(gp::Graphics* g, std::string_view s, const char* family, float size, gp::ARGB colour, float x,
          float y);
// The circle of radius 100 around (129, 114) as the clip, in the plain design grid.
void clip_compass_circle(const DisplayState* st, gp::Graphics* g);

// The 30-point aircraft symbol at the frame's origin.
void aircraft_symbol(gp::Graphics* g, const gp::Pen& pen);

// An angle's absolute value folded into 0..180 (NaN stays NaN and reads as FROM).
double fold_angle(double a);
// Whether an active waypoint exists (active_wpt_index not 999).
bool fms_has_active_wpt();
// Whether the active waypoint and the route's last leg lie inside the route arrays.
bool leg_geometry_safe();
// Cross-track distance of the active leg (nm, right positive as the formats draw it), clamped to
// +-limit; 1e-10 without an active waypoint.
double fms_cross_track(double limit);
// Angle of a bearing pointer relative to the nose; false when the pointer is not drawn.
bool bearing_pointer_angle(int32_t source, bool double_line, double* r);
// The first blank-separated token of a formatted number (drops the leading blanks).
std::string trimmed(const std::string& s);

}  // namespace vyr::efs50
