/*
 * Supplies the pieces from which MD-80 formats are put together, such as scales, legends, the
 * heading bug and the aircraft cross. Pens and fonts come from the caller, so nothing here owns a
 * drawing object. The glideslope scale and the cross use the frame the caller has set, while the
 * wind arrow, the arc scale and the heading bug set their own and leave it in place. A caller must
 * therefore choose its frame again after those.
 */
#include <cmath>

#include "display/label_text.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "nd/md80.h"
#include "nd/nd_state.h"
#include "platform/win32/text.h"

namespace vyr::md80_tools {

std::string half_range_label() {
  // A range of 5 gives 2.5 and needs the decimal; a range of 10 gives 5 and is written without
  // one.
  const double half = md80_range * 0.5;
  return ring_distance_label(half, md80_range <= 5.0 ? "%3.1f" : "%3.0f");
}

void draw_glideslope(gp::Graphics* g, const Pens& t, double centre_y) {
  for (const double dy : {-36.0, -19.0, 17.0, 32.0}) g->DrawEllipse(&t.white, 250, saturate_i32(centre_y + dy), 5, 5);
  // With the centre at 114, a deviation of 127 puts the box about 34 lower, near 148.
  const int32_t y = saturate_i32(nav1_glideslope_deviation / 3.735294117647059 + centre_y);
  // Saturated so that a wild needle value cannot wrap the box round to the other side.
  g->DrawRectangle(&t.magenta, 250, saturate_i32(static_cast<double>(y) - 2.0), 10, 5);
  line(g, t.white, 248, centre_y, 260, centre_y);
}

void draw_adf_legend(gp::Graphics* g, const Pens& t, const FontTool& font13) {
  text(g, font13, t.white_brush, "ADF1", 5, 180);
  line(g, t.blue, 55, 185, 55, 195);
  line(g, t.blue, 55, 175, 50, 185);
  line(g, t.blue, 55, 175, 60, 185);
  line(g, t.blue, 50, 185, 60, 185);
}

void draw_nav_and_wind_legends(gp::Graphics* g, const DisplayState& st, const Pens& t, const FontTool& font13,
                               const FontTool& font10, bool nav1, double heading) {
  if (nav1) text(g, font13, t.white_brush, get_nav1_is_localizer() ? "ILS" : "VOR", 220, 185);
  if (wind_speed >= 1.0) {
    // The figure is written before the arrow, because draw_wind_arrow leaves the frame moved and
    // turned.
    text(g, font10, t.white_brush, format_label(kLabelMax, "%2.0f", wind_speed), 10, 150);
    draw_wind_arrow(g, st, t.white1, 10, 140, heading);
  }
}

void draw_wind_arrow(gp::Graphics* g, const DisplayState& st, const gp::Pen& pen, double x, double y,
                     double heading) {
  // The arrow points where the wind blows to: wind from 270 at heading 0 gives 90, to the right.
  centred_frame(g, st, x, y, wind_arrow_angle(wind_direction_magnetic, heading));
  line(g, pen, 0, -10, 2, -5);
  line(g, pen, 0, -10, -2, -5);
  line(g, pen, 0, 0, 0, -10);
  line(g, pen, 0, 0, 0, 10);
}

void draw_arc_scale(gp::Graphics* g, const DisplayState& st, const Pens& t, const FontTool& font18, double cx,
                    double cy, double heading, bool inner_ring) {
  centred_frame(g, st, cx, cy);
  // Angles run clockwise from the right, so 270 is the top: 222 plus 96 ends at 318, 48 degrees to
  // each side.
  g->DrawArc(&t.white, -180, -180, 360, 360, 222.0f, 96.0f);
  if (inner_ring) {
    // Three pieces make the inner ring, with gaps from 244 to 248 and from 298 to 301.
    g->DrawArc(&t.white, -90, -90, 180, 180, 219.0f, 25.0f);
    g->DrawArc(&t.white, -90, -90, 180, 180, 248.0f, 50.0f);
    g->DrawArc(&t.white, -90, -90, 180, 180, 301.0f, 19.0f);
    line(g, t.white, 0, -94, 0, -86);
  }
  line(g, t.white, 0, -180, -5, -172);
  line(g, t.white, 0, -180, 5, -172);
  line(g, t.white, -5, -172, 5, -172);

  for (int k = 0; k < 360; k += 5) {
    // Heading 350 with k = 10 gives -340, which is 20 degrees right of the nose; heading 10 with k
    // = 350 gives 340, 20 degrees left.
    const double r = k - heading;
    // Within 65 degrees of the nose, either way round the circle.
    const bool near_nose = (r > 295.0 && r < 360.0) || (r > -360.0 && r < -295.0) || (r > -65.0 && r < 65.0);
    if (!near_nose) continue;
    centred_frame(g, st, cx, cy, r);
    line(g, t.white, 0, -180, 0, k % 10 == 0 ? -196 : -188);
    if (k % 30 == 0) {
      const double x = k == 180 ? -12 : (k == 210 ? -14 : -13);
      text(g, font18, t.white_brush, format_label(kLabelMax, "%02d", k / 10), x, -198);
    }
  }
}

void draw_heading_bug_and_track(gp::Graphics* g, const DisplayState& st, const Pens& t, double cx, double cy,
                                double heading, bool bug_line) {
  // No nearness test applies here, unlike the scale's marks, so the bug is drawn at any angle.
  centred_frame(g, st, cx, cy, heading_bug - heading);
  if (bug_line) line(g, t.green_dash, 0, 0, 0, -184);
  fill(g, t.green_brush,
       {{0, -184}, {6, -190}, {12, -190}, {12, -180}, {-12, -180}, {-12, -190}, {-6, -190}, {0, -184}});

  centred_frame(g, st, cx, cy, ground_track - heading);
  polyline(g, t.magenta, {{0, -194}, {5, -187}, {0, -180}, {-5, -187}, {0, -194}});
}

void draw_aircraft_cross(gp::Graphics* g, const gp::Pen& pen) {
  line(g, pen, 0, -10, 0, 10);
  line(g, pen, -10, 0, 10, 0);
  line(g, pen, -5, 10, 5, 10);
}

}  // namespace vyr::md80_tools
