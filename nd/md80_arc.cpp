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

struct ArcTools {
  gp::Pen white{gp::Color(kWhite), 2.0f};
  gp::Pen white1{gp::Color(kWhite), 1.0f};
  gp::Pen blue{gp::Color(kBlue), 2.0f};
  gp::Pen magenta{gp::Color(kMagenta), 2.0f};
  gp::Pen green_dash{gp::Color(kGreen), 2.0f};
  gp::SolidBrush white_brush{gp::Color(kWhite)};
  gp::SolidBrush green_brush{gp::Color(kGreen)};
  FontTool font13{"QV Arial", 13.0};
  FontTool font18{"QV Arial", 18.0};
  FontTool font10{"QV Arial", 10.0};
  ArcTools() { green_dash.SetDashStyle(gp::DashStyleDash); }
};

// Within 65 degrees of the nose, either way round the circle.
bool on_arc(double r) {
  return (r > 295.0 && r < 360.0) || (r > -360.0 && r < -295.0) || (r > -65.0 && r <= 0.0) ||
         (r >= 0.0 && r < 65.0);
}

}  // namespace

void draw_arc_md80(DisplayState* state, gp::Graphics* g) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  const ArcTools t;
  const double heading = heading_magnetic;
  const double cx = md80_center_x;
  const double cy = md80_center_y;
  const bool nav1 = get_nav1_signal() > 0.0;
  const bool adf = md80_adf_pointer_on == 1 && adf_signal > 0.0;

  centred_frame(g, st, cx, cy);
  const double half = md80_range * 0.5;
  text(g, t.font13, t.white_brush,
       md80_range <= 5.0 ? format_label(kLabelMax, "%3.1f", half) : format_label(kLabelMax, "%3.0f", half), -85,
       -54);
  g->DrawArc(&t.white, -180, -180, 360, 360, 222.0f, 96.0f);
  g->DrawArc(&t.white, -90, -90, 180, 180, 219.0f, 25.0f);
  g->DrawArc(&t.white, -90, -90, 180, 180, 248.0f, 50.0f);
  g->DrawArc(&t.white, -90, -90, 180, 180, 301.0f, 19.0f);
  line(g, t.white, 0, -94, 0, -86);
  line(g, t.white, 0, -180, -5, -172);
  line(g, t.white, 0, -180, 5, -172);
  line(g, t.white, -5, -172, 5, -172);

  for (int k = 0; k < 360; k += 5) {
    const double r = k - heading;
    if (!on_arc(r)) continue;
    centred_frame(g, st, cx, cy, r);
    line(g, t.white, 0, -180, 0, k % 10 == 0 ? -196 : -188);
    if (k % 30 == 0) {
      const double x = k == 180 ? -12 : (k == 210 ? -14 : -13);
      text(g, t.font18, t.white_brush, format_label(kLabelMax, "%02d", k / 10), x, -198);
    }
  }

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

  centred_frame(g, st, cx, cy, nav1_obs - heading);
  for (const int x : {-22, -42, 18, 38}) g->DrawEllipse(&t.white, x, -2, 4, 4);
  line(g, t.magenta, 0, -70, 0, -110);
  line(g, t.magenta, 0, 70, 0, 110);
  if (nav1) {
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
  if (nav1_dme_distance > 0.0) {
    text(g, t.font13, t.white_brush, format_label(kLabelMax, "%-3.1f", nav1_dme_distance), -133, -200);
    text(g, t.font13, t.white_brush, "DME1", -133, -187);
  }
  if (nav2_dme_distance > 0.0) {
    text(g, t.font13, t.white_brush, format_label(kLabelMax, "%3.1f", nav2_dme_distance), 90, -200);
    text(g, t.font13, t.white_brush, "DME2", 90, -187);
  }

  design_frame(g, st);
  if (adf) {
    text(g, t.font13, t.white_brush, "ADF1", 5, 180);
    line(g, t.blue, 55, 185, 55, 195);
    line(g, t.blue, 55, 175, 50, 185);
    line(g, t.blue, 55, 175, 60, 185);
    line(g, t.blue, 50, 185, 60, 185);
  }
  if (get_nav1_has_glideslope()) {
    for (const int y : {84, 101, 137, 152}) g->DrawEllipse(&t.white, 250, y, 5, 5);
    const int32_t y = saturate_i32(nav1_glideslope_deviation / 3.735294117647059 + 120.0);
    g->DrawRectangle(&t.magenta, 250, saturate_i32(static_cast<double>(y) - 2.0), 10, 5);
    line(g, t.white, 248, 120, 260, 120);
  }
  if (nav1) text(g, t.font13, t.white_brush, get_nav1_is_localizer() ? "ILS" : "VOR", 220, 185);
  if (wind_speed >= 1.0) {
    text(g, t.font10, t.white_brush, format_label(kLabelMax, "%2.0f", wind_speed), 10, 150);
    centred_frame(g, st, 10, 140, wind_arrow_angle(wind_direction_magnetic, heading));
    line(g, t.white1, 0, -10, 2, -5);
    line(g, t.white1, 0, -10, -2, -5);
    line(g, t.white1, 0, 0, 0, -10);
    line(g, t.white1, 0, 0, 0, 10);
  }

  centred_frame(g, st, cx, cy, heading_bug - heading);
  line(g, t.green_dash, 0, 0, 0, -184);
  fill(g, t.green_brush,
       {{0, -184}, {6, -190}, {12, -190}, {12, -180}, {-12, -180}, {-12, -190}, {-6, -190}, {0, -184}});

  centred_frame(g, st, cx, cy, ground_track - heading);
  polyline(g, t.magenta, {{0, -194}, {5, -187}, {0, -180}, {-5, -187}, {0, -194}});

  centred_frame(g, st, cx, cy);
  line(g, t.white, 0, -10, 0, 10);
  line(g, t.white, -10, 0, 10, 0);
  line(g, t.white, -5, 10, 5, 10);
}

}  // namespace vyr
