// Small drawing helpers of the QV B737 ND renderers: the frames they draw in, integer lines and
// polylines, and labels in a font made for the call.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "display/display_state.h"
#include "nd/nd_tools.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::b737nd_tools {

namespace gp = gdiplus;
// The shared frames, lines, fonts, text, readings and palette.
using namespace nd_tools;

// Colours of the display beyond the shared ones.
inline constexpr gp::ARGB kPaleGreen = 0xFF5BE5A7u;
inline constexpr gp::ARGB kYellow = 0xFFFFFF00u;

// The longest label any field of the display shows (idents included).
inline constexpr size_t kLabelMax = 24;

// Reset, then scale to the design grid 244 x 302 (single precision, as the frame does); then
// translated to (cx, cy).
inline void design_frame(gp::Graphics* g, const DisplayState& st) { nd_tools::grid_frame(g, st, 244, 302); }
inline void centred_frame(gp::Graphics* g, const DisplayState& st, float cx, float cy) {
  nd_tools::centred_grid_frame(g, st, 244, 302, cx, cy, 0.0);
}

// The map layer factors sx = (W + H) / 244, sy = (W + H) / 302 and the frame B that uses them:
// reset, scale (W / (W + H), H / (W + H)), translate (122 sx, cy sy).
struct MapFactors {
  double sx = 0;
  double sy = 0;
  bool valid = false;
};
MapFactors map_factors(const DisplayState& st);
void map_frame(gp::Graphics* g, const DisplayState& st, const MapFactors& f, double cy);

// A dashed pen (GDI+ dash style Dash).
gp::Pen dashed_pen(gp::ARGB colour, double width);

}  // namespace vyr::b737nd_tools
