/*
 * Draws the heading-referenced part of the display: a wide arc with a small inner ring in mode 3,
 * a full compass rose in the other modes. Both paths share one set of pens and work by turning the
 * frame to an angle relative to the nose, then drawing upright shapes at fixed radii. Signals,
 * bearings and pointer flags come from globals. Both leave a clip region on the graphics object,
 * which the map layers drawn next inherit and the caller must reset.
 */
#include <algorithm>
#include <cmath>

#include "display/display_state.h"
#include "display/label_text.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "nd/md11nd.h"
#include "nd/nd_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace md11nd_tools;

namespace {

// An angle brought into -180..180 (NaN stays NaN and so never counts as inside a sector).
double wrap180(double deg) { return std::remainder(deg, 360.0); }

// One drawing pass's pens and brushes, built on the stack by draw_compass_md11nd and released when
// it returns.
struct CompassTools {
  gp::Pen white2{gp::Color(kWhite), 2.0f};
  gp::Pen white1{gp::Color(kWhite), 1.0f};
  gp::Pen blue2{gp::Color(kBlue), 2.0f};
  gp::Pen green2{gp::Color(kGreen), 2.0f};
  gp::Pen magenta2{gp::Color(kMagenta), 2.0f};
  gp::Pen dotted{gp::Color(kWhite), 2.0f};
  gp::SolidBrush white{gp::Color(kWhite)};
  gp::SolidBrush magenta{gp::Color(kMagenta)};
  CompassTools() { dotted.SetDashStyle(gp::DashStyleDot); }
};

// The short form of the second (double) pointer's head, also its rose head.
void second_pointer_short_head(gp::Graphics* g, const gp::Pen& pen) {
  line(g, pen, 0, -72, 0, -50);
  line(g, pen, 0, -55, -4, -50);
  line(g, pen, 0, -55, 4, -50);
  line(g, pen, -2, -53, -2, -37);
  line(g, pen, 2, -53, 2, -37);
  line(g, pen, -2, -37, 2, -37);
  line(g, pen, 0, -37, 0, -33);
}

void draw_map_arc(gp::Graphics* g, const DisplayState& st, const CompassTools& t, double scale) {
  const double cx = md11nd_center_x;
  const double cy = md11nd_center_y;
  const double hdg = heading_magnetic;

  // The bug must come before the clip is set, because its shape lies 150 to 158 units out and the
  // sector would cut it off. A bug of 090 on heading 060 turns it 30 degrees to the right.
  centred_frame(g, st, cx, cy, heading_bug - hdg);
  fill(g, t.white, {{0, -153}, {5, -158}, {10, -158}, {10, -150}, {-10, -150}, {-10, -158}, {-5, -158}, {0, -153}});
  line(g, t.dotted, 0, 0, 0, -153);

  centred_frame(g, st, cx, cy);
  g->DrawEllipse(&t.white2, -150, -150, 300, 300);
  g->DrawEllipse(&t.white2, -75, -75, 150, 150);

  // The map layers draw in the top sector and round the aircraft, off the corner fields.
  gp::GraphicsPath clip;
  // GDI+ measures arc angles clockwise from the x axis, so 270 is straight up; 217 with a sweep of
  // 106 runs to 323, which is 53 degrees either side of the nose.
  clip.AddArc(-150, -151, 300, 300, 217.0f, 106.0f);
  clip.AddLine(120, -90, 120, 10);
  clip.AddLine(120, 10, 83, 10);
  clip.AddLine(83, 10, 83, 67);
  clip.AddLine(83, 67, 34, 67);
  clip.AddArc(-75, -75, 151, 151, 64.0f, 85.0f);
  clip.AddLine(-65, 38, -84, 38);
  clip.AddLine(-83, 38, -83, 10);
  clip.AddLine(-83, 10, -120, 10);
  clip.AddLine(-120, 10, -120, -90);
  clip.CloseFigure();
  // The path is placed by the transform in force now, so the unrotated centred frame has to be set
  // first. The rotated frames that follow do not turn the clip with them.
  g->SetClip(&clip, gp::CombineModeReplace);

  const FontTool arc_font("QV Arial", 10);
  for (int h = 0; h < 360; h += 5) {
    const double d = h - hdg;
    // The difference is not wrapped, so marks across north need their own ranges: on heading 350
    // the mark for 010 gives -340, which is 20 degrees right of the nose and is kept.
    const bool near = (d > 290 && d < 360) || (d > -360 && d < -290) || (d > -70 && d < 70);
    if (!near) continue;
    centred_frame(g, st, cx, cy, d);
    line(g, t.white1, 0, -143, 0, -150);
    if (h % 10 == 0) text(g, arc_font, t.white, format_label(4, "%02d", h / 10), -7, -144);
  }

  // Twelve stars form a ring 2 nm from the aircraft. With 150 units for 10 nm the scale is 15, so
  // they are placed at 30 units plus the fixed 5.
  if (md11nd_range == 10.0 && nd_tcas_on == 1) {
    const FontTool star_font("Arial", 15);
    for (int a = 0; a < 360; a += 30) {
      centred_frame(g, st, cx, cy, a - hdg);
      text(g, star_font, t.white, "*", 0, -2.0 * scale - 5.0);
    }
  }

  centred_frame(g, st, cx, 189, ground_track - hdg);
  polyline(g, t.green2, {{0, -160}, {4, -154}, {0, -148}, {-4, -154}, {0, -160}});

  // First pointer: the ADF flag wins on the arc.
  bool first = false;
  double angle = 0.0;
  // The flag picks the source before reception is checked, so a selected ADF without a signal
  // draws nothing and does not fall back to NAV 1.
  if (md11nd_adf1_pointer_on == 1) {
    first = adf_signal > 1.0;
    angle = adf_relative_bearing;
  } else if (md11nd_vor1_pointer_on == 1) {
    first = get_nav1_signal() > 0.0;
    angle = nav1_relative_bearing;
  }
  if (first) {
    centred_frame(g, st, cx, cy, angle);
    const double r = wrap180(angle);
    // Near the nose the pointer reaches out to the arc; elsewhere the clip leaves little beyond
    // the inner ring, so a short form inside radius 75 is used. A bearing of 330 wraps to -30 and
    // gets the long form, 200 wraps to -160 and gets the short one.
    if (r >= -55 && r <= 55) {
      line(g, t.blue2, 0, -70, 0, -145);
      line(g, t.blue2, 0, -135, -4, -130);
      line(g, t.blue2, 0, -135, 4, -130);
    } else {
      line(g, t.blue2, 0, -72, 0, -40);
      line(g, t.blue2, 0, -60, -4, -55);
      line(g, t.blue2, 0, -60, 4, -55);
    }
  }

  if (md11nd_vor2_pointer_on == 1 && get_nav2_signal() > 0.0) {
    centred_frame(g, st, cx, cy, nav2_relative_bearing);
    const double r = wrap180(nav2_relative_bearing);
    if (r >= -55 && r <= 55) {
      line(g, t.green2, 0, -133, -4, -128);
      line(g, t.green2, 0, -133, 4, -128);
      line(g, t.green2, -2, -130, -2, -70);
      line(g, t.green2, 2, -130, 2, -70);
      line(g, t.green2, -2, -70, 2, -70);
      line(g, t.green2, 0, -70, 0, -65);
    } else {
      second_pointer_short_head(g, t.green2);
    }
  }
}

void draw_rose(gp::Graphics* g, const DisplayState& st, const CompassTools& t) {
  const double cx = md11nd_center_x;
  const double cy = md11nd_center_y;
  const double hdg = heading_magnetic;

  centred_frame(g, st, cx, cy);
  g->DrawArc(&t.white2, -150, -150, 300, 300, 230.0f, 82.0f);
  gp::GraphicsPath clip;
  clip.AddEllipse(-150, -151, 300, 300);
  g->SetClip(&clip, gp::CombineModeReplace);
  g->DrawEllipse(&t.white2, -75, -75, 150, 150);

  const FontTool rose_font("QV Arial", 9);
  for (int h = 0; h < 360; h += 5) {
    centred_frame(g, st, cx, cy, h - hdg);
    // Multiples of 30 must be tested before multiples of 10, which include them. They get a short
    // tick to leave room for the number; 120 is labelled 12.
    if (h % 30 == 0) {
      line(g, t.white1, 0, -73, 0, -75);
      text(g, rose_font, t.white, format_label(4, "%02d", h / 10), -7, -74);
    } else if (h % 10 == 0) {
      line(g, t.white1, 0, -67, 0, -75);
    } else {
      line(g, t.white1, 0, -71, 0, -75);
    }
  }

  centred_frame(g, st, cx, cy, heading_bug - hdg);
  fill(g, t.white, {{0, -78}, {4, -82}, {8, -82}, {8, -75}, {-8, -75}, {-8, -82}, {-4, -82}, {0, -78}});

  centred_frame(g, st, cx, cy);
  polyline(g, t.green2, {{0, -74}, {3, -70}, {0, -66}, {-3, -70}, {0, -74}});

  // First pointer: the VOR flag wins on the rose.
  bool first = false;
  double angle = 0.0;
  if (md11nd_vor1_pointer_on == 1) {
    first = get_nav1_signal() > 0.0;
    angle = nav1_relative_bearing;
  } else if (md11nd_adf1_pointer_on == 1) {
    first = adf_signal > 0.0;
    angle = adf_relative_bearing;
  }
  if (first) {
    centred_frame(g, st, cx, cy, angle);
    line(g, t.blue2, 0, -72, 0, -40);
    line(g, t.blue2, 0, -60, -4, -55);
    line(g, t.blue2, 0, -60, 4, -55);
    // The whole circle is visible here, so the pointer also gets a tail on the opposite side.
    line(g, t.blue2, 0, 72, 0, 42);
    line(g, t.blue2, 0, 57, -4, 62);
    line(g, t.blue2, 0, 57, 4, 62);
  }

  if (md11nd_vor2_pointer_on == 1 && get_nav2_signal() > 0.0) {
    centred_frame(g, st, cx, cy, nav2_relative_bearing);
    second_pointer_short_head(g, t.green2);
    line(g, t.green2, 0, 35, 0, 40);
    line(g, t.green2, 0, 40, -4, 45);
    line(g, t.green2, 0, 40, 4, 45);
    line(g, t.green2, -2, 57, -2, 42);
    line(g, t.green2, 2, 57, 2, 42);
    line(g, t.green2, 2, 57, -2, 57);
    line(g, t.green2, 0, 57, 0, 72);
  }

  if (md11nd_mode == 4 || md11nd_mode == 5) {
    // From here up means the selected course, so a sideways shift in this frame is a deviation
    // from it, read against dots at 25 and 50 units.
    centred_frame(g, st, cx, cy, nav1_obs - hdg);
    for (const int x : {-50, -25, 25, 50}) g->DrawEllipse(&t.white1, x - 2, -2, 4, 4);
    fill(g, t.magenta, {{0, -65}, {3, -57}, {-3, -57}});
    line(g, t.magenta2, 0, -30, 0, -60);
    const bool received = get_nav1_signal() > 0.0;
    // Deviation in design units, truncated toward zero (NaN gives 0).
    // A needle far past full scale stays a finite bar off the dial (the triangle's points fit an int).
    double d = std::isfinite(nav1_course_deviation) ? std::trunc(nav1_course_deviation / 2.54) : 0.0;
    // A deviation of 60 gives 60 / 2.54 = 23.6, cut to 23, just inside the first dot.
    d = std::clamp(d, -1000.0, 1000.0);
    if (md11nd_mode == 4 && received) {
      line(g, t.magenta2, d, -30, d, 30);
      double b = nav1_relative_bearing + hdg;
      if (std::isfinite(b)) b = std::fmod(b, 360.0);
      if (b < 0) b += 360.0;
      // The station's bearing is compared with the selected course. Relative bearing 30 on heading
      // 060 gives 090; against course 080 the difference is 10 and the triangle points to the
      // course's head, against 270 it is 180 and the triangle sits at the tail. NaN also ends at
      // the tail.
      const double to = wrap180(b - nav1_obs);
      const int32_t di = saturate_i32(d);
      if (std::fabs(to) < 90.0) {
        fill(g, t.white, {{di, -32}, {di + 3, -24}, {di - 3, -24}});
      } else {
        fill(g, t.white, {{di, 32}, {di + 3, 24}, {di - 3, 24}});
      }
    } else if (md11nd_mode == 5 && received && get_nav1_is_localizer()) {
      // Approach mode shows the bar for a localizer alone, without the direction triangle.
      line(g, t.magenta2, d, -30, d, 30);
    }
    line(g, t.magenta2, 0, 30, 0, 60);
  }
}

}  // namespace

void draw_compass_md11nd(DisplayState* state, gp::Graphics* g, double scale) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  const CompassTools t;
  centred_frame(g, st, md11nd_center_x, md11nd_center_y);
  draw_md11nd_aircraft(g);
  if (md11nd_mode == 3) {
    draw_map_arc(g, st, t, scale);
  } else {
    draw_rose(g, st, t);
  }
}

}  // namespace vyr
