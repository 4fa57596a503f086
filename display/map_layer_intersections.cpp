// Intersection layer: the named en-route fixes of the near list around the map centre, a small
// symbol and the ident.
#include <array>

#include "display/display_state.h"
#include "display/map_layer_points.h"
#include "display/map_layers.h"
#include "display/map_symbols.h"
#include "mfd/mfd_state.h"
#include "nd/nd_state.h"

namespace vyr {

namespace {

using namespace map_layer;

// Draws en-route intersections on five displays by handing a table of per-display rows to the
// shared point layer. An entry point tests its display switch, packs its arguments into a
// PointCall and names its family, by which the row is chosen. Three displays pass their state and
// a scale, while the DU1000 and C-17 pass an explicit reference position, frame factors and map-up
// angle. Looks and limits are therefore changed in the table, and the drawing itself in the point
// layer.
constexpr gp::ARGB kBlue = 0xFF02A7EBu;

// One anchor value shifts the symbol equally in x and y. Fields not named here keep the defaults
// of PointStyle, including the font size, which the DU1000 row sets itself.
constexpr PointStyle triangle(double anchor, gp::ARGB label_colour, double label_dx, double label_dy) {
  return {.mark = {.kind = MarkKind::kSymbol, .symbol = triangle_symbol, .symbol_style = 1},
          .anchor_dx = anchor, .anchor_dy = anchor, .label_colour = label_colour, .label_dx = label_dx,
          .label_dy = label_dy};
}

// What differs per display: the range limit, the symbol and the label. The C-17 keeps its near
// lists around the aircraft, whatever the map is centred on.
constexpr std::array kRows{
    PointRow{PointFamily::kB737nd, 40, 50, triangle(0, kBlue, 7, -10)},
    PointRow{PointFamily::kMd11nd, 80, 50, triangle(1, kBlue, 7, -10)},
    PointRow{PointFamily::kMd80, 80, 50, triangle(1, kBlue, 7, -10)},
    PointRow{PointFamily::kDu1000, 60, 50,
             {.mark = {.kind = MarkKind::kSymbol, .symbol = diamond_symbol, .symbol_style = 4}, .anchor_dx = 3,
              .anchor_dy = 4, .label_colour = 0xFFFF13D5u, .font_size = 12, .label_dx = 7, .label_dy = -10}},
    PointRow{PointFamily::kC17mfd, 160, 50, triangle(0, 0xFF18C2E7u, 10, -3), true},
};

// A family passed here needs a row in kRows, so a new display takes both a row and an entry point.
void draw(gp::Graphics* g, const PointCall& call, PointFamily family) {
  draw_point_layer(g, call, kRows, family, Nearby::kIntersections);
}

}  // namespace

void draw_intersections_b737nd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  if (nd_intersections_on == 1) draw(g, {.state = state, .px_per_nm = px_per_nm}, PointFamily::kB737nd);
}

void draw_intersections_md11nd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  if (md11nd_intersections_on == 1) draw(g, {.state = state, .px_per_nm = px_per_nm}, PointFamily::kMd11nd);
}

void draw_intersections_md80(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  if (md80_intersections_on == 1) draw(g, {.state = state, .px_per_nm = px_per_nm}, PointFamily::kMd80);
}

void draw_intersections_du1000(gp::Graphics* g, double ref_lat, double ref_lon, double px_per_nm, double sx,
                               double sy, double range_nm, double map_up_deg) {
  if (du1000_intersections_on != 1) return;
  // The state is left at its default, since the caller supplies the position and scale directly.
  // The range is passed as well, because this display receives it as an argument.
  draw(g,
       {.px_per_nm = px_per_nm, .sx = sx, .sy = sy, .ref_lat = ref_lat, .ref_lon = ref_lon, .map_up = map_up_deg,
        .range = range_nm},
       PointFamily::kDu1000);
}

void draw_intersections_c17mfd(DisplayState*, gp::Graphics* g, double sx, double sy, double ref_lat, double ref_lon,
                               double map_up_deg, double px_per_nm) {
  if (pl4mfd_intersections_on != 1) return;
  // Unlike the DU1000 call, no range is given, so that field keeps its default.
  draw(g, {.px_per_nm = px_per_nm, .sx = sx, .sy = sy, .ref_lat = ref_lat, .ref_lon = ref_lon, .map_up = map_up_deg},
       PointFamily::kC17mfd);
}

}  // namespace vyr
