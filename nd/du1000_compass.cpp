// DU-1000 EHSI compass formats: the full rose with course deviation, bearing pointers and
// glideslope; the 110-degree arc with range arcs, radio data and the level-off arc; the north-up
// plan frame.
#include <cmath>
#include <string>

#include "display/label_text.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "nd/du1000.h"
#include "nd/md11nd.h"
#include "nd/nd_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace du1000_tools;

namespace {

// Widths are in design pixels, because the world transform scales the strokes too.
struct CompassTools {
  gp::Pen white{gp::Color(kWhite), 2.0f};
  gp::Pen green{gp::Color(kGreen), 2.0f};
  gp::Pen blue{gp::Color(kBlue), 2.0f};
  gp::Pen blue3{gp::Color(kBlue), 3.0f};
  gp::Pen magenta{gp::Color(kMagenta), 2.0f};
  gp::Pen amber{gp::Color(kAmber), 2.0f};
  gp::SolidBrush white_brush{gp::Color(kWhite)};
  gp::SolidBrush green_brush{gp::Color(kGreen)};
  gp::SolidBrush blue_brush{gp::Color(kBlue)};
};

// The needle value as design pixels: full scale (127) is 80 pixels.
int32_t needle_px(double value, double per_px) { return saturate_i32(std::trunc(value / per_px)); }

void aircraft_symbol(gp::Graphics* g, const gp::Pen& amber) {
  line(g, amber, -10, 0, 10, 0);
  line(g, amber, 0, -10, 0, 10);
  line(g, amber, -5, 10, 5, 10);
  line(g, amber, 0, 10, 0, 13);
}

// x and y are the corner of a 4 x 4 box, so the centre lies 2 further on: x = 38 and y = -2 put a
// dot at (40, 0).
void dot(gp::Graphics* g, const gp::Pen& pen, int32_t x, int32_t y) { g->DrawEllipse(&pen, x, y, 4, 4); }

// Within 55 degrees of the nose, either way round the circle.
bool on_arc(double r) {
  // k minus heading is not wrapped, hence four intervals. Heading 350 and mark 10 give -340, which
  // is 20 degrees right of the nose and passes the second test. A NaN fails all four, so no mark
  // is drawn.
  return (r > 305.0 && r < 360.0) || (r > -360.0 && r < -305.0) || (r > -55.0 && r <= 0.0) || (r >= 0.0 && r < 55.0);
}

}  // namespace

// centred_frame starts from a reset transform, so rotations do not add up from one part of the
// rose to the next.
void draw_rose_du1000(DisplayState* state, gp::Graphics* g) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  const CompassTools t;
  const FontTool font{"Arial", 15.0};
  const double heading = heading_magnetic;
  constexpr double cx = 159, cy = 155;

  centred_frame(g, st, cx, cy);
  g->DrawEllipse(&t.white, -100, -100, 200, 200);

  for (int k = 0; k < 360; k += 10) {
    centred_frame(g, st, cx, cy, k - heading);
    if (k % 30 != 0) {
      line(g, t.white, 0, -100, 0, -105);
      continue;
    }
    line(g, t.white, 0, -100, 0, -110);
    g->TranslateTransform(0.0f, -123.0f);
    // Undoes the card rotation at the label's place so the number stands upright: heading 90 and k
    // = 30 turn the frame by -60, then by +60.
    if (std::isfinite(heading)) g->RotateTransform(static_cast<float>(heading - k));
    text(g, font, t.white_brush, format_label(kLabelMax, "%d", k / 10), k / 10 < 10 ? -6 : -9, -8);
  }

  if (get_nav1_signal() > 0.0) {
    // The bearing is already relative to the nose, so heading is not subtracted.
    centred_frame(g, st, cx, cy, nav1_relative_bearing);
    line(g, t.magenta, 0, -100, 0, -68);
    line(g, t.magenta, 0, -78, -9, -68);
    line(g, t.magenta, 0, -78, 9, -68);
    line(g, t.magenta, 0, 60, 0, 100);
  }
  if (adf_signal > 1.0) {
    centred_frame(g, st, cx, cy, adf_relative_bearing);
    line(g, t.green, 0, -100, 0, -80);
    polyline(g, t.green, {{0, -80}, {-10, -70}, {-10, -60}});
    polyline(g, t.green, {{0, -80}, {10, -70}, {10, -60}});
    line(g, t.green, 0, 60, 0, 100);
  }

  // The deviation dots and bar turn with the selected course. The dots centre on 40 and 80 pixels,
  // so a deviation of 63.5 reaches the inner dot and 127 the outer.
  centred_frame(g, st, cx, cy, nav1_obs - heading);
  for (const int32_t x : {-42, -82, 38, 78}) dot(g, t.white, x, -2);
  line(g, t.blue, 0, -30, 0, -100);
  line(g, t.blue, -10, -80, 10, -80);
  line(g, t.blue, 0, 30, 0, 100);
  const int32_t x = needle_px(nav1_course_deviation, 1.5875);
  line(g, t.blue, x, -30, x, 30);
  if (nav1_to(nav1_relative_bearing, heading, nav1_obs)) {
    line(g, t.blue, x - 5.0, -25, x, -30);
    line(g, t.blue, x + 5.0, -25, x, -30);
  } else {
    line(g, t.blue, x - 5.0, 25, x, 30);
    line(g, t.blue, x + 5.0, 25, x, 30);
  }

  centred_frame(g, st, cx, cy, heading_bug - heading);
  line(g, t.blue3, 0, -100, 0, -126);

  // Back to the unrotated frame: the nose pointer and the glideslope scale stay fixed on the
  // screen.
  centred_frame(g, st, cx, cy);
  polyline(g, t.amber, {{0, -100}, {6, -92}, {-6, -92}, {0, -100}});
  if (get_nav1_has_glideslope()) {
    for (const int32_t y : {-80, -40, 40, 80}) dot(g, t.white, 143, y);
    line(g, t.white, 140, 0, 150, 0);
    const int32_t y = needle_px(nav1_glideslope_deviation, 1.5875);
    polyline(g, t.magenta, {{145, y - 8}, {150, y}, {145, y + 8}, {140, y}, {145, y - 8}});
  }
  aircraft_symbol(g, t.amber);
  // Turns the fixed frame by the drift, 5 degrees right for track 95 on heading 90.
  if (std::isfinite(ground_track - heading)) g->RotateTransform(static_cast<float>(ground_track - heading));
  polyline(g, t.green, {{0, -100}, {3, -105}, {0, -110}, {-3, -105}, {0, -100}});
}

// The centre sits low in the grid, so the card's lower part falls outside. The arcs at 78 and 156
// are thirds of the card radius of 234, matching the range labels at one and two thirds of the
// range.
void draw_arc_du1000(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  const CompassTools t;
  const FontTool font15{"QV Arial", 15.0};
  const FontTool font12{"QV Arial", 12.0};
  const double heading = heading_magnetic;
  constexpr double cx = 159, cy = 272;

  centred_frame(g, st, cx, cy);
  aircraft_symbol(g, t.amber);
  g->DrawEllipse(&t.white, -234, -234, 468, 468);
  // GDI+ angles run clockwise from the right, 270 being straight up: 220 plus a sweep of 100
  // covers 50 degrees either side of the nose.
  g->DrawArc(&t.white, -156, -156, 312, 312, 220.0f, 100.0f);
  g->DrawArc(&t.white, -78, -78, 156, 156, 215.0f, 110.0f);

  for (int k = 0; k < 360; k += 5) {
    const double r = k - heading;
    if (!on_arc(r)) continue;
    centred_frame(g, st, cx, cy, r);
    if (k % 10 != 0) {
      line(g, t.white, 0, -234, 0, -238);
      continue;
    }
    line(g, t.white, 0, -234, 0, -242);
    text(g, font15, t.white_brush, format_label(kLabelMax, "%d", k / 10), k / 10 < 10 ? -6 : -10, -258);
  }

  centred_frame(g, st, cx, cy);
  gp::GraphicsPath card;
  card.AddEllipse(-234, -234, 468, 468);
  // GDI+ places the clip with the transform of the moment, so the centred frame must be set before
  // it.
  g->SetClip(&card);
  if (du1000_mode == 3 && ap_master == 1.0 && ap_altitude_hold == 1.0 && indicated_altitude > ap_altitude_bug &&
      vertical_speed < -200.0 && px_per_nm > 0.0) {
    // Minutes to the selected altitude times nm per minute. Vertical speed is negative here, so
    // the result is too, which is up the screen: 3000 ft at -1500 ft/min and 240 kt give -2 x 4 =
    // -8 nm, or -80 pixels at 10 per nm. The top of the arc lies there.
    const double ahead = px_per_nm * ((indicated_altitude - ap_altitude_bug) / vertical_speed) * (ground_speed / 60.0);
    if (std::isfinite(ahead)) g->DrawArc(&t.green, -78, saturate_i32(ahead), 156, 156, 220.0f, 100.0f);
  }
  g->ResetClip();

  if (du1000_mode == 1) {
    const bool nav1 = get_nav1_signal() > 0.0;
    if (nav1) {
      const bool loc = get_nav1_is_localizer();
      const bool gs = get_nav1_has_glideslope();
      if (loc) {
        text(g, font15, t.blue_brush, gs ? "ILS" : "LOC", -10, -195);
        if (gs) text(g, font12, t.white_brush, "G/S", 125, -155);
        text(g, font15, t.blue_brush, nav1_frequency_text(), -20, -180);
      } else {
        text(g, font15, t.blue_brush, "VOR", -10, -195);
      }
      if (gs) {
        for (const int32_t y : {-130, -110, -70, -50}) dot(g, t.white, 130, y);
        line(g, t.white, 130, -90, 140, -90);
        // The scale centres on y = -90, and a full deflection of 127 moves the diamond 45 pixels;
        // positive values go down.
        const int32_t y = saturate_i32(std::trunc(nav1_glideslope_deviation / 2.8222222222222224 - 90.0));
        polyline(g, t.magenta, {{132, y - 5}, {137, y}, {132, y + 5}, {127, y}, {132, y - 5}});
      }
    }
    centred_frame(g, st, cx, cy, nav1_obs - heading);
    for (const int32_t x : {-32, -62, 28, 58}) dot(g, t.white, x, -2);
    line(g, t.blue, 0, -200, 0, -235);
    line(g, t.blue, 0, -30, 0, -77);
    line(g, t.blue, -10, -50, 10, -50);
    const int32_t x = needle_px(nav1_course_deviation, 1.5875);
    line(g, t.blue, x, -30, x, 30);
  }

  double off = 0.0;
  bool left = false;
  heading_bug_offset(heading, heading_bug, &off, &left);
  // Near the edge of the card the bug gives way to its value at 40 degrees on the shorter side.
  // Heading 350 and bug 040 are 50 degrees apart, so 040 is written on the right.
  if (off > 41.0) {
    centred_frame(g, st, cx, cy, left ? -40.0 : 40.0);
    text(g, font15, t.blue_brush, format_label(kLabelMax, "%03.0f", heading_bug), -10, -230);
  } else {
    centred_frame(g, st, cx, cy, heading_bug - heading);
    line(g, t.blue3, 0, -234, 0, -260);
  }

  centred_frame(g, st, cx, cy);
  polyline(g, t.amber, {{0, -233}, {8, -223}, {-8, -223}, {0, -233}});
  if (std::isfinite(ground_track - heading)) g->RotateTransform(static_cast<float>(ground_track - heading));
  polyline(g, t.green, {{0, -234}, {3, -239}, {0, -244}, {-3, -239}, {0, -234}});
}

void draw_plan_du1000(DisplayState* state, gp::Graphics* g) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  const CompassTools t;
  const FontTool font{"Arial", 15.0};
  constexpr double cx = 159, cy = 155;
  centred_frame(g, st, cx, cy);
  g->DrawEllipse(&t.white, -140, -140, 280, 280);
  g->DrawEllipse(&t.white, -70, -70, 140, 140);
  text(g, font, t.green_brush, "N", 5, -135);
  text(g, font, t.green_brush, "E", 123, -20);
  text(g, font, t.green_brush, "W", -137, -20);
  text(g, font, t.green_brush, "S", 5, 122);
  // The same arrow turned to the four cardinal points; heading plays no part, as the plan is north
  // up.
  for (const double a : {0.0, 90.0, 180.0, 270.0}) {
    centred_frame(g, st, cx, cy, a);
    line(g, t.green, -5, -132, 0, -137);
    line(g, t.green, 0, -120, 0, -137);
    line(g, t.green, 5, -132, 0, -137);
  }
}

}  // namespace vyr
