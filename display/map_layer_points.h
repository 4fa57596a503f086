// The point layers (airports, navaids, intersections) share one drawing body: each display family
// finds its frame, map reference and near-list positions the same way for all three, and each
// layer keeps a table row per family of what it draws there (range limit, marks, label).
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "display/display_state.h"
#include "display/map_layer_common.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::map_layer {

// The display families that draw the point layers. The MD-11 ND's plan format has rows of its own
// where a layer's range limit differs there.
enum class PointFamily { kB737nd, kMd11nd, kMd11ndPlan, kMd80, kDu1000, kPl4mfd, kC17mfd, kP1000mfd };

// What a display hands its point layer member. The DU-1000, Pro Line 4 and C-17 set the space
// themselves and pass the map reference and (DU-1000, C-17) the map-up angle and factors; the
// DU-1000 also passes its range. The station kinds a display has switched on apply to the
// navaids.
struct PointCall {
  DisplayState* state = nullptr;
  double px_per_nm = 0.0;
  double sx = 0.0, sy = 0.0;
  double ref_lat = 0.0, ref_lon = 0.0, map_up = 0.0;
  double range = 0.0;
  bool vors_on = true, other_stations_on = true;
};

// How a record is marked: nothing (the record is left out), a circle in a box, an asterisk, two
// nested circles (the inner one inset 2 on each side), or a map symbol. Boxes and offsets are
// design units from the anchor.
enum class MarkKind { kNone, kCircle, kAsterisk, kTwoCircles, kSymbol };
struct PointMark {
  MarkKind kind = MarkKind::kNone;
  double box_x = 0, box_y = 0, box_w = 0, box_h = 0;
  uint32_t symbol = 0, symbol_style = 0;
  gp::ARGB pen_colour = 0;
  double pen_width = 1.0;  // layer units, or x sx with pen_in_sx
  bool pen_in_sx = false;
};

struct PointStyle {
  // Stations: a VOR (kind text exactly "V") takes vor_mark, the others mark; with ndb_only the
  // others are drawn only when their kind text is "N".
  bool stations = false, ndb_only = false;
  PointMark mark{}, vor_mark{};
  double anchor_dx = 0, anchor_dy = 0;  // the anchor is the projected point minus this (x sx, sy)
  gp::ARGB label_colour = 0;
  double font_size = 10.0;  // x sx
  size_t label_chars = 6;
  double label_dx = 0, label_dy = 0;  // from the anchor, x sx and x sy
  bool label_left_by_length = false;  // C-17: x offset -9 x the ident's whole length
};

// One family's row of a point layer: the range above which the layer stays empty, the margin
// beyond twice the range out to which records are drawn, and what is drawn.
struct PointRow {
  PointFamily family = PointFamily::kB737nd;
  double range_limit = 0.0, margin = 50.0;
  PointStyle style{};
  bool lists_follow_aircraft = false;  // the near lists kept around the aircraft whatever the map centre
};

// Draws one point layer from the near list of `list` with the family's row of `rows` (nothing
// when the table has no row for it); the world transform is left as it was found.
void draw_point_layer(gp::Graphics* g, const PointCall& call, std::span<const PointRow> rows, PointFamily family,
                      Nearby list);

}  // namespace vyr::map_layer
