/*
 * Draws the MD-80 full compass in layers: legends first, then the turning card with its pointers,
 * and last the heading box and the aircraft cross. Each layer picks its frame before drawing,
 * either the plain grid or the card's centre turned by an angle, so that shapes can be written as
 * constant coordinates with negative y upwards. Magnetic directions become screen angles by
 * subtracting the heading. The draw entry must have set the MD-80 centre beforehand.
 */
#include <cmath>
#include <string>

#include "display/label_text.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "nd/md80.h"
#include "nd/nd_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace md80_tools;

namespace {

// The card's centre; the aircraft symbol sits two pixels lower at the compass centre.
constexpr double kCardX = 133.0;
constexpr double kCardY = 114.0;

struct RoseTools : Pens {
  FontTool font13{"Arial", 13.0};
  FontTool font12{"Arial", 12.0};
  FontTool font10{"Arial", 10.0};
  FontTool font15{"Arial", 15.0};
};

}  // namespace

void draw_rose_md80(DisplayState* state, gp::Graphics* g) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  const RoseTools t;
  const double heading = heading_magnetic;
  const bool nav1 = get_nav1_signal() > 0.0;
  // One test serves both the ADF legend and the pointer, so neither appears without the other.
  const bool adf = md80_adf_pointer_on == 1 && adf_signal > 0.0;

  design_frame(g, st);
  if (nav1_dme_distance > 0.0) {
    text(g, t.font13, t.white_brush, format_label(kLabelMax, "%-3.1f", nav1_dme_distance), 0, 0);
    text(g, t.font13, t.white_brush, "DME1", 0, 15);
  }
  if (nav2_dme_distance > 0.0) {
    text(g, t.font13, t.white_brush, format_label(kLabelMax, "%3.1f", nav2_dme_distance), 225, 0);
    text(g, t.font13, t.white_brush, "DME2", 225, 15);
  }

  if (get_nav1_has_glideslope()) draw_glideslope(g, t, 114.0);
  if (adf) draw_adf_legend(g, t, t.font13);
  draw_nav_and_wind_legends(g, st, t, t.font13, t.font10, nav1, heading);

  // The angle may leave 0 to 360 without harm: bug 10 at heading 350 gives -340, the same turn as
  // 20.
  centred_frame(g, st, kCardX, kCardY, heading_bug - heading);
  fill(g, t.green_brush, {{0, -84}, {6, -90}, {12, -90}, {12, -80}, {-12, -80}, {-12, -90}, {-6, -90}, {0, -84}});

  // No angle is passed, so this diamond stays at the top while the card turns.
  centred_frame(g, st, kCardX, kCardY);
  polyline(g, t.magenta, {{0, -90}, {5, -83}, {0, -76}, {-5, -83}, {0, -90}});

  // At heading 90 the mark for k = 90 gets angle 0 and stands at the top, and k = 120 stands 30
  // degrees to its right.
  for (int k = 0; k < 360; k += 5) {
    centred_frame(g, st, kCardX, kCardY, k - heading);
    line(g, t.white, 0, k % 10 == 0 ? -70 : -75, 0, -80);
    if (k % 30 == 0) text(g, t.font12, t.white_brush, compass_card_label(k), k == 270 ? -7 : -8, -65);
  }

  // The heading is not subtracted here, so these eight marks stay fixed around the card.
  for (int a = 0; a < 360; a += 45) {
    centred_frame(g, st, kCardX, kCardY, a);
    line(g, t.white, 0, -82, 0, -91);
  }

  if (adf) {
    // The bearing is already measured from the nose, so the heading must not be subtracted again.
    centred_frame(g, st, kCardX, kCardY, adf_relative_bearing);
    line(g, t.blue, 0, -70, 0, -50);
    line(g, t.blue, 0, -50, -6, -40);
    line(g, t.blue, 0, -50, 6, -40);
    line(g, t.blue, -6, -40, 6, -40);
    line(g, t.blue, 0, -40, 0, -30);
    line(g, t.blue, 0, 70, 0, 50);
    line(g, t.blue, 0, 40, -6, 50);
    line(g, t.blue, 0, 40, 6, 50);
    line(g, t.blue, -6, 50, 6, 50);
    line(g, t.blue, 0, 20, 0, 40);
  }

  centred_frame(g, st, kCardX, kCardY, nav1_obs - heading);
  // The circles are 4 wide, which puts their centres 20 and 40 to either side.
  for (const int x : {-22, -42, 18, 38}) g->DrawEllipse(&t.white, x, -2, 4, 4);
  fill(g, t.magenta_brush, {{0, -50}, {6, -38}, {-6, -38}, {0, -50}});
  line(g, t.magenta, 0, -20, 0, -70);
  if (nav1) {
    // A deviation of 127 moves the bar about 40, onto the outer dot; 63.5 moves it about 20.
    const int32_t x = saturate_i32(nav1_course_deviation / 3.175);
    line(g, t.magenta, x, -20, x, 20);
    // Coordinates saturate so a wild needle value cannot wrap the triangle.
    const int32_t xl = saturate_i32(static_cast<double>(x) - 6.0);
    const int32_t xr = saturate_i32(static_cast<double>(x) + 6.0);
    if (nav1_to(nav1_relative_bearing, heading, nav1_obs)) {
      fill(g, t.white_brush, {{x, -32}, {xr, -20}, {xl, -20}});
    } else {
      fill(g, t.white_brush, {{x, 32}, {xr, 20}, {xl, 20}});
    }
  }
  // The tail is drawn with or without a signal; only the middle of the course line disappears
  // without one.
  line(g, t.magenta, 0, 20, 0, 70);

  design_frame(g, st);
  text(g, t.font15, t.white_brush, format_label(kLabelMax, "%03.0f", heading), md80_center_x - 15, 5);
  line(g, t.white, 119, 5, 147, 5);
  line(g, t.white, 119, 5, 119, 20);
  line(g, t.white, 147, 5, 147, 20);
  line(g, t.white, 119, 20, 128, 20);
  line(g, t.white, 138, 20, 147, 20);
  line(g, t.white, 128, 20, 133, 25);
  line(g, t.white, 133, 25, 138, 20);

  // In this mode the draw entry sets the centre to 133, 116.
  centred_frame(g, st, md80_center_x, md80_center_y);
  draw_aircraft_cross(g, t.white);
}

}  // namespace vyr
