// The map symbol painter shared by every map display: station, fix and route-point marks,
// aircraft marks, range and heading boxes, drawn at a point the calling layer has projected.
#pragma once
#include <cstdint>

#include "platform/gdiplus/gdiplus.h"

namespace vyr {

enum MapSymbolKind : uint32_t {
  lobed_hexagon_symbol = 1,
  hexagon_symbol = 2,
  triangle_symbol = 3,
  circle_two_lobes_symbol = 4,
  circle_four_boxes_symbol = 5,
  aircraft_outline_symbol = 12,
  star_symbol = 20,
  diamond_symbol = 21,
  range_label_box = 30,
  tcas_range_label_box = 31,
  heading_box_symbol = 40,
  ownship_symbol = 50,
  ring_symbol = 74,
  ring_side_ticks_symbol = 75,
  ring_four_ticks_symbol = 76,
};

// Colours of the symbols.
constexpr gdiplus::ARGB kSymbolWhite = 0xFFDEE6E9u;
constexpr gdiplus::ARGB kSymbolMagenta = 0xFFFF13D5u;
constexpr gdiplus::ARGB kSymbolGreen = 0xFF00FA00u;
constexpr gdiplus::ARGB kSymbolBlue = 0xFF02A7EBu;
constexpr gdiplus::ARGB kSymbolYellow = 0xFFFFFF00u;
constexpr gdiplus::ARGB kSymbolGrey = 0xFFC0C0C0u;
constexpr gdiplus::ARGB kSymbolBlack = 0xFF000000u;

// Paints one symbol with its anchor (usually the symbol's top point) at (x, y) in the current world
// transform and clip; scale_x (w) sizes it across and is the pen-width unit, scale_y (s) sizes it
// down; style picks the colour as each kind defines. sub_value is not used by any kind. Kind 30 shows
// label_value, kind 31 the P1000 TCAS-window range, kind 40 the magnetic heading. Kind 1 leaves the
// pixel offset mode at half; nothing else of the graphics changes. An unknown kind draws nothing.
void draw_map_symbol(gdiplus::Graphics* g, double x, double y, uint32_t kind, int32_t sub_value,
                     double scale_x, double scale_y, uint32_t style, double label_value);

}  // namespace vyr
