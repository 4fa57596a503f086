/*
 * Draws the arc format of the EHSI in layers: compass card, ADF pointer, course pointer with
 * deviation bar, readouts, legends, heading bug and aircraft cross. Each group first sets its own
 * frame, either turned about the compass centre or the plain design grid, so a group moved
 * elsewhere must take its frame call with it.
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

struct ArcTools : Pens {
  FontTool font13{"QV Arial", 13.0};
  FontTool font18{"QV Arial", 18.0};
  FontTool font10{"QV Arial", 10.0};
};

}  // namespace

void draw_arc_md80(DisplayState* state, gp::Graphics* g) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  const ArcTools t;
  const double heading = heading_magnetic;
  const double cx = md80_center_x;
  const double cy = md80_center_y;
  const bool nav1 = get_nav1_signal() > 0.0;
  // The pointer and its legend share this flag, so they appear and vanish together.
  const bool adf = md80_adf_pointer_on == 1 && adf_signal > 0.0;

  centred_frame(g, st, cx, cy);
  text(g, t.font13, t.white_brush, half_range_label(), -85, -54);
  draw_arc_scale(g, st, t, t.font18, cx, cy, heading, true);

  if (adf) {
    centred_frame(g, st, cx, cy, adf_relative_bearing);
    line(g, t.blue, 0, -90, 0, -120);
    line(g, t.blue, -5, -120, 5, -120);
    line(g, t.blue, -5, -120, 0, -115);
    line(g, t.blue, 5, -120, 0, -115);
    line(g, t.blue, 0, -120, 0, -160);
    line(g, t.blue, -5, -160, 5, -160);
    line(g, t.blue, -5, -160, 0, -155);
    line(g, t.blue, 5, -160, 0, -155);
    line(g, t.blue, 0, -160, 0, -180);
  }

  // The course pointer turns relative to the nose: a course of 90 on heading 60 leans 30 degrees
  // right.
  centred_frame(g, st, cx, cy, nav1_obs - heading);
  for (const int x : {-22, -42, 18, 38}) g->DrawEllipse(&t.white, x, -2, 4, 4);
  line(g, t.magenta, 0, -70, 0, -110);
  line(g, t.magenta, 0, 70, 0, 110);
  if (nav1) {
    // The dots are centred 20 and 40 from the middle, so a deviation of 127 gives 40 and puts the
    // bar on the outer dot.
    const double x = saturate_i32(nav1_course_deviation / 3.175);
    line(g, t.magenta, x, -70, x, 70);
  }

  centred_frame(g, st, cx, cy);
  if (nav1) {
    if (nav1_to(nav1_relative_bearing, heading, nav1_obs)) {
      text(g, t.font13, t.white_brush, "TO", 80, -120);
      text(g, t.font13, t.white_brush, "VOR", 80, -106);
    } else {
      text(g, t.font13, t.white_brush, "FROM", 80, -120);
      text(g, t.font13, t.white_brush, "VOR", 90, -106);
    }
  }
  // A distance of zero or less hides both the number and its caption.
  if (nav1_dme_distance > 0.0) {
    text(g, t.font13, t.white_brush, format_label(kLabelMax, "%-3.1f", nav1_dme_distance), -133, -200);
    text(g, t.font13, t.white_brush, "DME1", -133, -187);
  }
  if (nav2_dme_distance > 0.0) {
    text(g, t.font13, t.white_brush, format_label(kLabelMax, "%3.1f", nav2_dme_distance), 90, -200);
    text(g, t.font13, t.white_brush, "DME2", 90, -187);
  }

  // The legends are placed from the grid's corner, not from the compass centre.
  design_frame(g, st);
  if (adf) draw_adf_legend(g, t, t.font13);
  if (get_nav1_has_glideslope()) draw_glideslope(g, t, 120.0);
  draw_nav_and_wind_legends(g, st, t, t.font13, t.font10, nav1, heading);
  draw_heading_bug_and_track(g, st, t, cx, cy, heading, true);

  centred_frame(g, st, cx, cy);
  draw_aircraft_cross(g, t.white);
}

}  // namespace vyr
