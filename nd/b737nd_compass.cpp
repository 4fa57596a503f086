/*
 * Paints the compass part of the display: a full rose for the modes up to 2, and a card around a
 * lower centre for modes 3 to 7. Both drawers read the mode and the flight data from shared
 * globals, work out one course angle and one sideways deviation, and then draw the course symbols
 * in a frame turned by that angle. Upright items need an unrotated frame, so the order of the
 * frame calls matters as much as the order of painting. Small helpers turn radio and route data
 * into the TO/FROM choice and the bar offset.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "display/label_text.h"
#include "flightplan/route.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "guidance/lnav.h"
#include "nd/b737nd.h"
#include "nd/b737nd_tools.h"
#include "nd/nd_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace b737nd_tools;

namespace {

// The station bearing of NAV1 (relative bearing plus heading, kept below 360) and whether the
// selected course points towards it: the short-way angle between the two is below 90 degrees.
bool nav1_course_points_to_station() {
  // Relative bearing 200 on heading 250 gives 450, wrapped to 90. With both inputs between 0 and
  // 360 a single subtraction is enough.
  double s = nav1_relative_bearing + heading_magnetic;
  if (s >= 360.0) s -= 360.0;
  double a = std::fmod(std::fabs(s - nav1_obs), 360.0);
  // Station bearing 350 and course 10 differ by 340, which becomes 20 the short way, so the course
  // points to the station. Exactly 90 counts as FROM.
  if (a > 180.0) a = 360.0 - a;
  return a < 90.0;
}

// Deviation of the active leg in design units: the cross-track distance (negative when the
// aircraft is right of the track) limited to 5 nm, at 0.132 nm per unit.
int32_t active_leg_deviation() {
  uint32_t wpt_side = 0, track_side = 0, heading_side = 0;
  double wpt_angle = 0, xtk = 0, heading_angle = 0;
  active_leg_geometry(wpt_side, wpt_angle, track_side, xtk, heading_side, heading_angle, 7);
  double x = track_side == 1 ? -xtk : xtk;
  // A NaN passes through std::clamp unchanged because its comparisons are false, so it is turned
  // into a centred bar before the limit is applied.
  if (std::isnan(x)) x = 0.0;
  x = std::clamp(x, -5.0, 5.0);
  // The limit of 5 nm gives about 37.9 units, close to the outer dot's centre at 37.5; 1 nm gives
  // about 7.6.
  return saturate_i32(x / 0.132);
}

// Offsets drawn with a few units on either side stay far inside the i32 range.
int32_t bounded(double v) { return std::clamp(saturate_i32(v), -100000, 100000); }

// x and y are the corner of a 5-unit box, not its centre. That is why dots at -25 and 20 form a
// symmetrical pair, with centres at -22.5 and 22.5.
void dot(gp::Graphics* g, const gp::Pen& pen, int32_t x, int32_t y) { g->DrawEllipse(&pen, x, y, 5, 5); }

}  // namespace

void draw_rose_b737nd(DisplayState* state, gp::Graphics* g) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  const int32_t mode = b737nd_mode;
  FontTool font("Arial", 12, true);
  gp::SolidBrush white_b{gp::Color(kWhite)}, magenta_b{gp::Color(kMagenta)}, cyan_b{gp::Color(kCyan)};
  gp::Pen white(gp::Color(kWhite), 2.0f), magenta(gp::Color(kMagenta), 2.0f), cyan(gp::Color(kCyan), 2.0f);
  gp::Pen green1(gp::Color(kPaleGreen), 1.0f), green2(gp::Color(kPaleGreen), 2.0f);
  auto frame_r = [&](double rotation) {
    centred_frame(g, st, 122.0f, 151.0f);
    // A NaN or infinite angle leaves the element unrotated instead of giving GDI+ a bad matrix.
    if (rotation != 0.0 && std::isfinite(rotation)) g->RotateTransform(static_cast<float>(rotation));
  };

  // 1. Aircraft symbol.
  frame_r(0.0);
  line(g, white, -3, 0, -12, 0);
  line(g, white, -3, -12, -3, 12);
  line(g, white, 3, 0, 12, 0);
  line(g, white, 3, -12, 3, 12);
  line(g, white, -3, 11, -10, 11);
  line(g, white, 3, 11, 10, 11);

  // 2. Compass card, turning with the magnetic heading.
  for (int k = 0; k < 360; k += 5) {
    // The angle is absolute, measured from the nose: on heading 90, mark 90 is at the top and mark
    // 0 a quarter turn to the left.
    frame_r(k - heading_magnetic);
    if (k % 10 == 0) {
      line(g, white, 0, -65, 0, -80);
    } else {
      line(g, white, 0, -70, 0, -80);
    }
    if (k % 30 == 0) {
      const std::string label = format_label(kLabelMax, "%d", k / 10);
      text(g, font, white_b, label, k == 270 ? -7 : -8, -60);
    }
  }

  // 3. Fixed marks every 45 degrees.
  for (int k = 0; k < 360; k += 45) {
    // No heading is subtracted, so these marks stay put while the card turns inside them.
    frame_r(k);
    line(g, white, 0, -80, 0, -95);
  }

  // 4. Course frame and deviation.
  double rotation = 0.0;
  int32_t d = 0;
  // Outside mode 2 an index of 999 means no active waypoint: rotation and deviation stay 0, so the
  // pointer stands straight up with the bar centred.
  if (mode == 2) {
    rotation = nav1_obs - heading_magnetic;
    // A reading of 127 gives about 37 units, next to the centre of the outer dot.
    d = bounded(nav1_course_deviation / 3.4324324324324325);
  } else if (active_wpt_index != 999) {
    rotation = desired_track - heading_magnetic;
    d = active_leg_deviation();
  }
  const double nav1_signal = get_nav1_signal();
  // From here to the TO/FROM arrow the drawing is in the course frame, where d moves the bar at
  // right angles to the course.
  frame_r(rotation);
  // 5. Dots and course pointer.
  dot(g, white, -25, -3);
  dot(g, white, -40, -3);
  dot(g, white, 20, -3);
  dot(g, white, 35, -3);
  polyline(g, white, {{3, -30}, {3, -35}, {6, -35}, {6, -40}, {3, -40}, {3, -65}, {0, -70}, {-3, -65}, {-3, -40},
                      {-6, -40}, {-6, -35}, {-3, -35}, {-3, -30}, {3, -30}});
  // 6. Deviation bar.
  if (mode != 2 || nav1_signal > 0.0) {
    polyline(g, magenta, {{d - 3, -27}, {d + 3, -27}, {d + 3, 27}, {d - 3, 27}, {d - 3, -27}});
  }
  // 7. Course tail.
  polyline(g, white, {{-3, 30}, {3, 30}, {3, 65}, {0, 70}, {-3, 65}, {-3, 30}});

  if (mode == 2) {
    // 8.1 TO/FROM arrow.
    if (nav1_signal > 0.0) {
      if (nav1_course_points_to_station()) {
        polyline(g, white, {{0, -18}, {4, -14}, {-4, -14}, {0, -18}});
      } else {
        polyline(g, white, {{0, 18}, {4, 14}, {-4, 14}, {0, 18}});
      }
    }
    // 8.2 Glideslope scale at the right edge.
    g->ResetTransform();
    g->ScaleTransform(static_cast<float>(st.pixel_width) / 266.0f, static_cast<float>(st.pixel_height) / 230.0f);
    g->TranslateTransform(129.0f, 114.0f);
    if (get_nav1_has_glideslope()) {
      dot(g, white, 120, -15);
      dot(g, white, 120, -30);
      dot(g, white, 120, 10);
      dot(g, white, 120, 25);
      polyline(g, white, {{117, -2}, {127, -2}, {127, 4}, {117, 4}, {117, -2}});
      if (get_nav1_glideslope_flag() != 0.0) {
        // Screen y grows downwards, so a positive reading lowers the diamond: 94 gives about 27,
        // level with the lower outer dot.
        const int32_t gs = bounded(nav1_glideslope_deviation / 3.42);
        fill(g, magenta_b, {{117, gs}, {123, gs - 5}, {127, gs}, {123, gs + 5}, {117, gs}});
      }
    }
    // 8.3 Bearing needles.
    if (b737nd_vor_adf_on == 1) {
      if (adf_signal > 1.0) {
        // The added full turn does not change the direction. No heading is involved, since a
        // relative bearing is already measured from the nose.
        frame_r(adf_relative_bearing + 360.0);
        fill(g, cyan_b, {{0, -90}, {5, -82}, {-5, -82}, {0, -90}});
        line(g, cyan, 0, -60, 0, -90);
        line(g, cyan, 0, 60, 0, 90);
        line(g, cyan, 0, 81, 8, 87);
        line(g, cyan, 0, 81, -8, 87);
      }
      if (nav1_signal > 0.0) {
        double s = nav1_relative_bearing + heading_magnetic;
        if (s >= 360.0) s -= 360.0;
        // Adding and then removing the heading gives back the relative bearing, give or take a
        // full turn: 200 on heading 250 becomes 90, then -160, the same direction.
        frame_r(s - heading_magnetic);
        polyline(g, green2, {{0, -60}, {-6, -60}, {-6, -65}, {-3, -65}, {-3, -85}, {0, -90}, {3, -85}, {3, -65},
                             {6, -65}, {6, -60}, {0, -60}});
        line(g, green1, 0, -60, 0, -90);
        polyline(g, green2, {{0, 60}, {3, 65}, {3, 80}, {8, 85}, {8, 90}, {0, 85}, {-8, 90}, {-8, 85}, {-3, 80},
                             {-3, 65}, {0, 60}});
        line(g, green1, 0, 60, 0, 90);
        line(g, green2, 0, 81, 8, 88);
        line(g, green2, 0, 81, -8, 88);
      }
    }
  }
  // 9. Leave the transform at the glideslope scale.
  g->ResetTransform();
  g->ScaleTransform(static_cast<float>(st.pixel_width) / 266.0f, static_cast<float>(st.pixel_height) / 230.0f);
}

// Mode 6 has a whole card around y 171; the other modes show a circle of radius 217 around y 249
// with marks near the top. Modes 3 and 4 go on to the course symbols, while 5 to 7 stop once the
// card is done.
void draw_compass_arc_b737nd(DisplayState* state, gp::Graphics* g) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  const int32_t mode = b737nd_mode;
  if (mode < 3 || mode > 7) return;
  FontTool font10("Arial", 10, true), font12("Arial", 12, true);
  gp::SolidBrush white_b{gp::Color(kWhite)}, magenta_b{gp::Color(kMagenta)}, green_b{gp::Color(kGreen)};
  gp::Pen white1(gp::Color(kWhite), 1.0f), white2(gp::Color(kWhite), 2.0f), magenta(gp::Color(kMagenta), 2.0f);
  gp::Pen magenta_dash = dashed_pen(kMagenta, 2.0);
  const float cy = mode == 6 ? 171.0f : 249.0f;
  auto frame_c = [&](double rotation) {
    centred_frame(g, st, 122.0f, cy);
    if (rotation != 0.0 && std::isfinite(rotation)) g->RotateTransform(static_cast<float>(rotation));
  };
  const std::string half_range = ring_distance_label(b737nd_range * 0.5, "%3.0f");
  // A label longer than the three figures (0.25, 1.25) starts further left, clear of the lubber line.
  const double half_x = -20.0 - 6.0 * std::max(0.0, static_cast<double>(half_range.size()) - 3.0);
  auto aircraft = [&] {
    line(g, white2, 0, 0, -7, 18);
    line(g, white2, -7, 18, 7, 18);
    line(g, white2, 7, 18, 0, 0);
  };

  if (mode == 6) {
    frame_c(0.0);
    line(g, white1, 0, 0, 0, -130);
    text(g, font10, white_b, half_range, half_x, -60);
    // 55 is half the map radius of 110 that draw_b737nd_display sets for this mode, so the tick
    // stands at half the range.
    line(g, white1, -3, -55, 3, -55);
    aircraft();
    for (int k = 0; k < 360; k += 10) {
      frame_c(k - heading_magnetic);
      if (k % 30 == 0) {
        const std::string label = format_label(kLabelMax, "%d", k / 10);
        text(g, font12, white_b, label, label.size() == 1 ? -5 : -9, -100);
      } else {
        line(g, white2, 0, -90, 0, -100);
      }
    }
  } else {
    frame_c(0.0);
    if (mode != 7) {
      aircraft();
      text(g, font10, white_b, half_range, half_x, -120);
      // 108 is about half of 215, the map radius of modes 3 to 5.
      line(g, white1, -3, -108, 3, -108);
      line(g, white1, 0, 0, 0, -217);
    }
    g->DrawEllipse(&white2, -217, -217, 434, 434);
    for (int k = 0; k < 360; k += 5) {
      const double a = k - heading_magnetic;
      // Keeps the marks within 55 degrees of the nose. The last two tests catch the wrap at north:
      // on heading 350, mark 10 gives -340, which is 20 degrees to the right. A NaN heading fails
      // every test, so no mark is drawn.
      if (!((a > -55.0 && a < 55.0) || a > 305.0 || a < -305.0)) continue;
      frame_c(a);
      if (k % 10 == 0) {
        line(g, white2, 0, -207, 0, -217);
      } else {
        line(g, white2, 0, -212, 0, -217);
      }
      if (k % 30 == 0) {
        const std::string label = format_label(kLabelMax, "%d", k / 10);
        text(g, font12, white_b, label, label.size() == 1 ? -7 : -9, -207);
      }
    }
  }

  // 4. Back to the unrotated frame.
  frame_c(0.0);
  if (mode != 3 && mode != 4) return;
  // 5. Glideslope scale of EXP VOR/ILS.
  if (mode == 4 && get_nav1_has_glideslope()) {
    dot(g, white2, 103, -55);
    dot(g, white2, 103, -70);
    dot(g, white2, 103, -30);
    dot(g, white2, 103, -15);
    polyline(g, white2, {{100, -42}, {110, -42}, {110, -36}, {100, -36}, {100, -42}});
    if (get_nav1_glideslope_flag() != 0.0) {
      // Zero deviation sits at -40, midway between the dots; a reading of 47 lowers the diamond by
      // 10 to -30.
      const int32_t gs = bounded(nav1_glideslope_deviation / 4.7 - 40.0);
      fill(g, magenta_b, {{100, gs}, {105, gs - 5}, {110, gs}, {105, gs + 5}, {100, gs}});
    }
  }
  // 6. Course frame and deviation.
  double rotation = 0.0;
  int32_t d = 0;
  if (mode == 3) {
    if (active_wpt_index != 999) {
      rotation = desired_track - heading_magnetic;
      d = active_leg_deviation();
    }
  } else {
    if (get_nav1_signal() > 0.0) {
      // Written before the course rotation is applied, so the word stays upright.
      text(g, font12, green_b, nav1_course_points_to_station() ? "TO" : "FROM", 70, 5);
    }
    rotation = nav1_obs - heading_magnetic;
    d = bounded(nav1_course_deviation / 3.4324324324324325);
  }
  frame_c(rotation);
  // 7. Course line, dots, pointer, bar, tail.
  line(g, magenta, 0, -45, 0, -190);
  dot(g, white2, -25, -3);
  dot(g, white2, -40, -3);
  dot(g, white2, 20, -3);
  dot(g, white2, 35, -3);
  polyline(g, white2, {{-3, -20}, {-3, -40}, {0, -45}, {3, -40}, {3, -20}, {-3, -20}});
  // d shifts both long sides alike, so the bar keeps its width of 6 units.
  polyline(g, magenta, {{d - 3, 23}, {d - 3, -18}, {d + 3, -18}, {d + 3, 23}, {d - 3, 23}});
  polyline(g, white2, {{-3, 25}, {-3, 45}, {3, 45}, {3, 25}, {-3, 25}});
  line(g, magenta_dash, 0, 45, 0, 190);
}

}  // namespace vyr
