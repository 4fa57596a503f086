// Airport layer: the airports of the near list around the map centre, a circle (the DU-1000 an
// asterisk) and the ident beside it.
#include <array>

#include "display/display_state.h"
#include "display/map_layer_points.h"
#include "display/map_layers.h"
#include "mfd/mfd_state.h"
#include "nd/nd_state.h"
#include "pfd/pfd_state.h"

namespace vyr {

namespace {

using namespace map_layer;

constexpr gp::ARGB kBlue = 0xFF02A7EBu;

// The box is given by its corner and size, so -5, -5, 10, 10 spans -5 to 5 on both axes and has
// its middle at 0, 0. When resizing a mark, change the corner along with the size or its middle
// moves.
constexpr PointMark circle(double x, double y, double w, double h, gp::ARGB colour, double width, bool in_sx) {
  return {.kind = MarkKind::kCircle, .box_x = x, .box_y = y, .box_w = w, .box_h = h, .pen_colour = colour,
          .pen_width = width, .pen_in_sx = in_sx};
}

// Used by both the MD-11 and the MD-80 row, so a change here alters both displays.
constexpr PointStyle kMdStyle{.mark = circle(-4, -4, 8, 8, kBlue, 2, true), .label_colour = kBlue, .label_dx = 3,
                              .label_dy = -14};

// What differs per display: the range limit, the margin, the mark and the label.
constexpr std::array kRows{
    PointRow{PointFamily::kB737nd, 160, 10,
             {.mark = circle(-5, -5, 10, 10, kBlue, 4, false), .label_colour = kBlue, .label_chars = 5,
              .label_dx = -3, .label_dy = -20}},
    PointRow{PointFamily::kMd11nd, 160, 50, kMdStyle},
    PointRow{PointFamily::kMd80, 160, 50, kMdStyle},
    PointRow{PointFamily::kDu1000, 120, 50,
             {.mark = {.kind = MarkKind::kAsterisk, .box_x = -6, .box_y = -8}, .label_colour = 0xFFFF13D5u,
              .font_size = 12, .label_dx = 4, .label_dy = -14}},
    PointRow{PointFamily::kPl4mfd, 80, 50,
             {.mark = circle(-3, -4, 10, 10, kBlue, 4, false), .label_colour = kBlue, .label_dx = 9,
              .label_dy = -6}},
    PointRow{PointFamily::kC17mfd, 160, 10,
             {.mark = circle(-5, -5, 10, 10, 0xFF18C2E7u, 4, false), .label_colour = 0xFF18C2E7u,
              .label_chars = 5, .label_dy = 2, .label_left_by_length = true}},
    PointRow{PointFamily::kP1000mfd, 80, 10,
             {.mark = circle(0, 0, 10, 10, kBlue, 4, false), .label_colour = kBlue, .label_chars = 5,
              .label_dx = 2, .label_dy = -15}},
};

// Binds the shared point drawing to this layer's table and to the airport list. The wrappers below
// only test their switch and fill in the call, and each passes a family that has a row in kRows; a
// new display needs both a row and a wrapper.
void draw(gp::Graphics* g, const PointCall& call, PointFamily family) {
  draw_point_layer(g, call, kRows, family, Nearby::kAirports);
}

}  // namespace

// The switch must be exactly 1; any other value, not just 0, leaves the layer out. No reference
// position, map direction or range is passed, so those fields keep the defaults of PointCall.
void draw_airports_b737nd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  if (nd_airports_on == 1) draw(g, {.state = state, .px_per_nm = px_per_nm}, PointFamily::kB737nd);
}

void draw_airports_md11nd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  // This display reads its own copy of the switch, which can differ from nd_airports_on because
  // the toggles invert each copy by itself.
  if (md11nd_airports_on == 1) draw(g, {.state = state, .px_per_nm = px_per_nm}, PointFamily::kMd11nd);
}

void draw_airports_md80(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  if (md80_airports_on == 1) draw(g, {.state = state, .px_per_nm = px_per_nm}, PointFamily::kMd80);
}

// Works without a DisplayState: the caller supplies the scale factors, the reference position, the
// map direction and the range. This is the one wrapper here that fills in the range.
void draw_airports_du1000(gp::Graphics* g, double ref_lat, double ref_lon, double px_per_nm, double sx, double sy,
                          double range_nm, double map_up_deg) {
  if (du1000_airports_on != 1) return;
  draw(g,
       {.px_per_nm = px_per_nm, .sx = sx, .sy = sy, .ref_lat = ref_lat, .ref_lon = ref_lon, .map_up = map_up_deg,
        .range = range_nm},
       PointFamily::kDu1000);
}

// Passes the display state together with an explicit reference position, while the scale factors
// and the map direction stay at their defaults.
void draw_airports_pl4mfd(DisplayState* state, gp::Graphics* g, double ref_lat, double ref_lon, double px_per_nm) {
  if (pl4mfd_airports_on != 1) return;
  draw(g, {.state = state, .px_per_nm = px_per_nm, .ref_lat = ref_lat, .ref_lon = ref_lon}, PointFamily::kPl4mfd);
}

// The state argument is left unnamed because it is not used; sx and sy come from the caller
// instead.
void draw_airports_c17mfd(DisplayState*, gp::Graphics* g, double sx, double sy, double ref_lat, double ref_lon,
                          double map_up_deg, double px_per_nm) {
  // Follows the same switch as the PL4 display, so the two show or hide their airports together.
  if (pl4mfd_airports_on != 1) return;
  draw(g, {.px_per_nm = px_per_nm, .sx = sx, .sy = sy, .ref_lat = ref_lat, .ref_lon = ref_lon, .map_up = map_up_deg},
       PointFamily::kC17mfd);
}

// The scale is tested here, before the layer is called, whereas the other wrappers pass theirs on
// untested.
void draw_airports_p1000mfd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  // The layer draws at the compass scale; a scale argument that is not usable still leaves it empty.
  if (p1000mfd_airports_on != 1 || !usable_factor(px_per_nm)) return;
  draw(g, {.state = state, .px_per_nm = px_per_nm}, PointFamily::kP1000mfd);
}

}  // namespace vyr
