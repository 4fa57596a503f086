// Navaid layer: the stations of the near list around the map centre, a station symbol and the
// ident. A station is a VOR when its kind text is exactly "V".
#include <array>
#include <limits>

#include "display/display_state.h"
#include "display/map_layer_points.h"
#include "display/map_layers.h"
#include "display/map_symbols.h"
#include "mfd/mfd_state.h"
#include "nd/nd_state.h"
#include "pfd/pfd_state.h"

namespace vyr {

namespace {

using namespace map_layer;

constexpr gp::ARGB kBlue = 0xFF02A7EBu;
// Stands for no range limit: draw_point_layer leaves a layer empty when the range is greater than
// range_limit, and no range is greater than infinity.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// Box and pen fields keep their defaults, because draw_points places a symbol at the anchor itself
// and hands it neither the box nor the pen.
constexpr PointMark symbol(uint32_t kind, uint32_t style) {
  return {.kind = MarkKind::kSymbol, .symbol = kind, .symbol_style = style};
}

// The B737 ND's stations; the others change what differs from them.
constexpr PointStyle kBaseStyle{.stations = true, .mark = symbol(hexagon_symbol, 3),
                                .vor_mark = symbol(lobed_hexagon_symbol, 3), .anchor_dx = 3, .anchor_dy = 4,
                                .label_colour = 0xFF00FA00u, .label_dx = 7, .label_dy = -10};

// The MD-11 and MD-80: other stations as two circles.
constexpr PointStyle kMdStyle{
    .stations = true,
    .mark = {.kind = MarkKind::kTwoCircles, .box_w = 10, .box_h = 10, .pen_colour = kBlue, .pen_in_sx = true},
    .vor_mark = symbol(lobed_hexagon_symbol, 1), .anchor_dx = 2, .anchor_dy = 3, .label_colour = kBlue,
    .label_dx = 8, .label_dy = -7};

// With label_left_by_length set, draw_points ignores the label_dx of 7 taken from the base style
// and uses -9 times the ident's length: a three-letter ident starts 27 design units left of the
// anchor.
constexpr PointStyle c17_style() {
  PointStyle st = kBaseStyle;
  st.label_left_by_length = true;
  st.label_dy = -5;
  return st;
}

// A zero anchor offset hands the symbol the projected point itself, and the label offsets then
// count from that point.
constexpr PointStyle p1000_style() {
  PointStyle st = kBaseStyle;
  st.anchor_dx = st.anchor_dy = 0;
  st.label_colour = 0xFF5BE5A7u;
  return st;
}

// What differs per display: the range limit, the symbols and the label. The DU-1000 and Pro Line
// 4 show only NDBs besides the VORs.
constexpr std::array kRows{
    PointRow{PointFamily::kB737nd, 160, 50, kBaseStyle},
    PointRow{PointFamily::kMd11nd, 320, 50, kMdStyle},
    PointRow{PointFamily::kMd11ndPlan, 160, 50, kMdStyle},
    PointRow{PointFamily::kMd80, 160, 50, kMdStyle},
    PointRow{PointFamily::kDu1000, kNoLimit, 50,
             {.stations = true, .ndb_only = true, .mark = symbol(triangle_symbol, 4),
              .vor_mark = symbol(ring_four_ticks_symbol, 3), .anchor_dx = 3, .anchor_dy = 4,
              .label_colour = 0xFFFF13D5u, .font_size = 12, .label_dx = 7, .label_dy = -10}},
    PointRow{PointFamily::kPl4mfd, 160, 50,
             {.stations = true, .ndb_only = true, .mark = symbol(hexagon_symbol, 1),
              .vor_mark = symbol(lobed_hexagon_symbol, 1), .anchor_dx = 3, .anchor_dy = 4, .label_colour = kBlue,
              .label_dx = 7, .label_dy = -4}},
    PointRow{PointFamily::kC17mfd, 160, 50, c17_style()},
    PointRow{PointFamily::kP1000mfd, kNoLimit, 50, p1000_style()},
};

// Hands the shared body this layer's rows and list. With the margin of 50, stations are drawn out
// to twice the range plus 50, so at range 40 a station at 130 still shows.
void draw(gp::Graphics* g, const PointCall& call, PointFamily family) {
  draw_point_layer(g, call, kRows, family, Nearby::kNavaids);
}

}  // namespace

void draw_navaids_b737nd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  if (nd_navaids_on == 1) draw(g, {.state = state, .px_per_nm = px_per_nm}, PointFamily::kB737nd);
}

// The plan format has its own row only for its limit: at range 320 it stays empty while the other
// formats still draw. The mode value tested here is the one open_family tests to centre on the
// plan leg.
void draw_navaids_md11nd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  if (md11nd_navaids_on != 1) return;
  draw(g, {.state = state, .px_per_nm = px_per_nm}, md11nd_mode == 2 ? PointFamily::kMd11ndPlan : PointFamily::kMd11nd);
}

void draw_navaids_md80(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  if (md80_navaids_on == 1) draw(g, {.state = state, .px_per_nm = px_per_nm}, PointFamily::kMd80);
}

void draw_navaids_du1000(gp::Graphics* g, double ref_lat, double ref_lon, double px_per_nm, double sx, double sy,
                         double range_nm, double map_up_deg, uint32_t show_vor, uint32_t show_ndb) {
  // One flag is enough to go on, and mark_of then drops the records of the kind switched off. With
  // both off, the return also skips the near list's upkeep, which draw_points does.
  if (show_vor != 1 && show_ndb != 1) return;
  draw(g,
       {.px_per_nm = px_per_nm, .sx = sx, .sy = sy, .ref_lat = ref_lat, .ref_lon = ref_lon, .map_up = map_up_deg,
        .range = range_nm, .vors_on = show_vor == 1, .other_stations_on = show_ndb == 1},
       PointFamily::kDu1000);
}

// The state is needed although the caller set the space: open_family works out the factors from
// its surface size and draws nothing when it is null.
void draw_navaids_pl4mfd(DisplayState* state, gp::Graphics* g, double ref_lat, double ref_lon, double px_per_nm) {
  if (pl4mfd_navaids_on != 1 && pl4mfd_ndbs_on != 1) return;
  draw(g,
       {.state = state, .px_per_nm = px_per_nm, .ref_lat = ref_lat, .ref_lon = ref_lon,
        .vors_on = pl4mfd_navaids_on == 1, .other_stations_on = pl4mfd_ndbs_on == 1},
       PointFamily::kPl4mfd);
}

void draw_navaids_c17mfd(DisplayState*, gp::Graphics* g, double sx, double sy, double ref_lat, double ref_lon,
                         double map_up_deg, double px_per_nm) {
  // Either flag shows both station kinds.
  if (pl4mfd_navaids_on != 1 && pl4mfd_ndbs_on != 1) return;
  // vors_on and other_stations_on keep their default of true, and this row has no ndb_only, so
  // mark_of lets every kind text through.
  draw(g, {.px_per_nm = px_per_nm, .sx = sx, .sy = sy, .ref_lat = ref_lat, .ref_lon = ref_lon, .map_up = map_up_deg},
       PointFamily::kC17mfd);
}

// px_per_nm stays 0, which draw_point_layer accepts for this family alone: open_family replaces it
// with the compass radius over the range.
void draw_navaids_p1000mfd(DisplayState* state, gp::Graphics* g) {
  if (p1000mfd_navaids_on == 1) draw(g, {.state = state}, PointFamily::kP1000mfd);
}

}  // namespace vyr
