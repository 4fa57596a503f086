// Drawing helpers the navigation displays and the Pro Line 4 MFD share: the design-grid frames,
// integer lines and polylines, a font made for the call, text at a point, and the two readings
// (NAV1 TO/FROM, wind arrow angle) several compass formats compute alike.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "display/display_state.h"
#include "display/map_layer_common.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::nd_tools {

namespace gp = gdiplus;

// The colours the displays share (the MD displays call the cyan blue).
inline constexpr gp::ARGB kWhite = 0xFFDEE6E9u;
inline constexpr gp::ARGB kMagenta = 0xFFFF13D5u;
inline constexpr gp::ARGB kGreen = 0xFF00FA00u;
inline constexpr gp::ARGB kCyan = 0xFF02A7EBu;
inline constexpr gp::ARGB kBlue = kCyan;

// Reset and scale to a design grid of grid_w x grid_h (single precision, as the frame does).
void grid_frame(gp::Graphics* g, const DisplayState& st, int32_t grid_w, int32_t grid_h);
// grid_frame, translated to (cx, cy) and rotated by angle degrees (a zero or non-finite angle: not
// rotated).
void centred_grid_frame(gp::Graphics* g, const DisplayState& st, int32_t grid_w, int32_t grid_h, double cx,
                        double cy, double angle);

// Lines through integer points (each coordinate saturated).
void line(gp::Graphics* g, const gp::Pen& pen, double x1, double y1, double x2, double y2);
void polyline(gp::Graphics* g, const gp::Pen& pen, std::initializer_list<gp::Point> points);
void polygon(gp::Graphics* g, const gp::Pen& pen, std::initializer_list<gp::Point> points);
void fill(gp::Graphics* g, const gp::Brush& brush, std::initializer_list<gp::Point> points);

// A font of one family, size in pixels, bold unless asked otherwise, with its family kept alive.
struct FontTool : map_layer::LayerFont {
  FontTool(const char* name, double size_px, bool bold = true)
      : LayerFont(name, size_px, bold ? gp::FontStyleBold : gp::FontStyleRegular) {}
};
// A narrow text with its top-left corner at (x, y), no string format; empty texts and non-finite
// points draw nothing.
void text(gp::Graphics* g, const FontTool& font, const gp::Brush& brush, std::string_view s, double x, double y);

// Whether the NAV1 course points towards the station: the station bearing (relative bearing plus
// heading, reduced below 360) lies within 90 degrees of the course, measured the short way round.
bool nav1_course_to_station(double relative_bearing, double heading, double course);
// The wind arrow's rotation: wind direction + 180, less 360 when above 360, minus the heading.
double wind_arrow_angle(double wind_direction, double heading);

}  // namespace vyr::nd_tools
