// Full-compass (modes 1 to 3) and sector (modes 4 to 7) formats of the EFS 50 EHSI.
#include <cmath>

#include "display/label_text.h"
#include "display/map_layers.h"
#include "display/map_symbols.h"
#include "display/projection.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "frame/config.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "nd/efs50.h"
#include "nd/efs50_tools.h"
#include "nd/nd_state.h"

namespace vyr {

using namespace efs50;

namespace {

// Draws the two compass formats of the EHSI, the full circle and the forward sector, from the
// shared simulator and navigation globals. Each step moves the origin to the compass centre with
// centre_frame, adds the rotation it needs and draws in local pixels, where negative y points
// ahead. Later steps paint over earlier ones, so map layers come first and the aircraft symbol
// last. The caller must set efs50_radius_px beforehand, because the map layers and the VOR
// position take their scale from it. NAV1 data is used when efs50_nav_source is 1; otherwise the
// course and deviation come from the FMS.
constexpr double kRoseX = 129.0, kRoseY = 114.0;
constexpr double kSectorX = 129.0, kSectorY = 190.0;

// The TO triangle ahead of the centre, or the FROM triangle behind it with its tip at from_tip,
// for a course-to-station angle.
void to_from_triangle(gp::Graphics* g, double angle, int32_t from_tip) {
  if (fold_angle(angle) < 90.0) {
    fill_polygon(g, kWhite, {{0, -25}, {7, -15}, {-7, -15}});
  } else {
    // The base lies ten pixels nearer the centre than the tip, so the triangle points at the tail:
    // from_tip 39 puts the base at y = 29.
    fill_polygon(g, kWhite, {{0, from_tip}, {7, from_tip - 10}, {-7, from_tip - 10}});
  }
}

// Magnetic bearing to the NAV1 station as the full compass computes it.
double rose_station_bearing() {
  const double rel = nav1_relative_bearing;
  double b = 0.0;
  // A relative bearing above 180 counts as an angle to the left. With rel 350 and heading 5 the
  // sum is -5, which wraps to 355; with rel 90 and heading 300 it is 390, which wraps to 30.
  if (rel <= 180.0) {
    b = rel + heading_magnetic;
    if (b > 359.0) b -= 360.0;
  } else {
    b = rel - 360.0 + heading_magnetic;
    if (b < 0.0) b += 360.0;
  }
  return b;
}

// The map layers under the card; the frame is already where the layers expect it.
void draw_card_layers(gp::Graphics* g, int32_t cx, int32_t cy, bool with_boundaries) {
  if (!map_range_usable(efs50_range)) return;  // a bad range draws no map layer
  // The full compass passes 129, 114 as the centre in grid pixels, while the sector passes 0, 0
  // because it has already moved the origin there. Both rely on the radius set for the current
  // mode.
  const int32_t radius = static_cast<int32_t>(efs50_radius_px);
  if (nd_boundaries_on == 1 && with_boundaries) {
    draw_atc_boundaries(g, radius, static_cast<uint32_t>(cx), static_cast<uint32_t>(cy), efs50_range,
                        heading_true);
  }
  // The value -999 in selected_runway means that no runway is selected. Runway outlines are added
  // only at ranges of 2.5 or less.
  if (selected_runway != -999) draw_runway_centerline(g, radius, cx, cy, efs50_range, 1.0, 1.0);
  if (airport_runway_count > 0 && efs50_range <= 2.5) draw_runways(g, radius, cx, cy, efs50_range);
}

// Expects the frame to be turned to the pointer's angle already. The space between y = -24 and y =
// 24 stays free for the aircraft symbol and the middle of the deviation display.
void draw_double_pointer_rose(gp::Graphics* g, const gp::Pen& pen) {
  fill_polygon(g, kMagenta, {{0, -90}, {5, -82}, {-5, -82}});
  line(g, pen, 3, -82, 3, -24);
  line(g, pen, -3, -82, -3, -24);
  polyline(g, pen, {{-3, 90}, {-3, 32}, {0, 24}, {3, 32}, {3, 90}});
}

// The tip reaches 95 pixels against 90 for the double pointer, so both heads can be told apart
// when the two sources lie in the same direction.
void draw_single_pointer_rose(gp::Graphics* g, const gp::Pen& pen) {
  fill_polygon(g, kCyan, {{0, -95}, {5, -85}, {-5, -85}});
  line(g, pen, 0, -30, 0, -85);
  fill_polygon(g, kCyan, {{1, 40}, {1, 55}, {3, 60}, {1, 60}, {1, 95}, {-1, 95}, {-1, 60}, {-3, 60}, {-1, 55},
                          {-1, 40}, {1, 40}});
}

// The vertical deviation scale frame and its pointer at y.
void draw_vertical_scale(gp::Graphics* g, gp::ARGB frame_fill, int32_t y, const char* top, const char* bottom) {
  gp::Pen white2{gp::Color(kWhite), 2.0f};
  gp::Pen green1{gp::Color(kGreen), 1.0f};
  gp::SolidBrush fill{gp::Color(frame_fill)};
  // The filled box goes down first, so card marks and map lines beneath do not show through the
  // scale.
  g->FillRectangle(&fill, 89, -61, 40, 122);
  line(g, white2, 90, -60, 100, -60);
  line(g, white2, 90, -60, 90, 60);
  line(g, white2, 90, 60, 100, 60);
  g->DrawEllipse(&white2, 95, -56, 7, 7);
  g->DrawEllipse(&white2, 96, -28, 5, 5);
  polyline(g, white2, {{95, 0}, {99, -5}, {103, 0}, {99, 5}, {95, 0}});
  // The pointer is 20 pixels high with its arrow tip at y + 10. Callers therefore subtract 10 from
  // the deviation: zero gives y = -10, and the tip lands on the centre diamond.
  polyline(g, green1, {{105, y}, {115, y}, {115, y + 20}, {105, y + 20}, {105, y}});
  fill_polygon(g, kGreen, {{105, y + 5}, {95, y + 10}, {105, y + 15}});
  g->DrawEllipse(&white2, 95, 49, 7, 7);
  g->DrawEllipse(&white2, 96, 25, 5, 5);
  text(g, top, "Arial", 8, kGreen, 106, static_cast<float>(y));
  text(g, bottom, "Arial", 8, kGreen, 106, static_cast<float>(y + 10));
}

}  // namespace

// Mode 1 shows course, deviation and bearing pointers; modes 2 and 3 show the map with a range
// ring instead. The draw_mode argument matters only to the boundary layer, which is left out when
// it is 3.
void draw_rose_efs50(DisplayState* st, gp::Graphics* g, uint32_t draw_mode) {
  if (st == nullptr || g == nullptr) return;
  const int32_t mode = efs50_mode;
  const bool map_mode = mode == 2 || mode == 3;
  const bool nav = efs50_nav_source == 1;
  const gp::ARGB bg = background_colour();
  gp::Pen white1{gp::Color(kWhite), 1.0f};
  gp::Pen white2{gp::Color(kWhite), 2.0f};
  gp::Pen amber1{gp::Color(kAmber), 1.0f};
  gp::Pen green1{gp::Color(kGreen), 1.0f};
  gp::Pen green2{gp::Color(kGreen), 2.0f};
  gp::Pen cyan2{gp::Color(kCyan), 2.0f};
  gp::Pen cyan_dash{gp::Color(kCyan), 2.0f};
  cyan_dash.SetDashStyle(gp::DashStyleDash);
  gp::Pen magenta2{gp::Color(kMagenta), 2.0f};
  const double hdg = heading_magnetic;

  // 1. Map layers under the card.
  if (map_mode) {
    // The clip holds the map layers inside the compass and has to go before the card is drawn,
    // since the index marks and heading bug lie outside the circle of marks.
    clip_compass_circle(st, g);
    draw_card_layers(g, 129, 114, draw_mode != 3);
    g->ResetClip();
  }

  // 2. Rotating card.
  for (int32_t a = 0; a < 360; a += 5) {
    // Each mark is drawn at the top and turned by its bearing minus the heading. On heading 90 the
    // mark for 90 stands at the top and the mark for 0 is turned 90 degrees left.
    centre_frame(st, g, kRoseX, kRoseY, a - hdg);
    const bool tens = a % 10 == 0;
    // Mode 1 has marks of 15 and 10 pixels; the map modes shorten them to 10 and 5 and move the
    // labels outwards, which leaves more room for the map.
    const int32_t y1 = mode == 1 ? (tens ? -85 : -90) : (tens ? -90 : -95);
    line(g, white2, 0, y1, 0, -100);
    if (a % 30 == 0) {
      text(g, compass_card_label(a), "QV Arial", 13, kWhite, a == 270 ? -7.0f : -8.0f, mode == 1 ? -80.0f : -90.0f);
    }
  }

  // 3. Fixed index marks.
  for (int32_t a = 45; a <= 315; a += 45) {
    // The heading is not subtracted, so these marks stay still while the card turns. The loop
    // leaves out 0, where the lubber line goes.
    centre_frame(st, g, kRoseX, kRoseY, a);
    line(g, white2, 0, -102, 0, -111);
  }

  // 4. Heading bug.
  centre_frame(st, g, kRoseX, kRoseY, heading_bug - hdg);
  fill_polygon(g, kAmber, {{0, -102}, {6, -109}, {12, -109}, {12, -102}, {-12, -102}, {-12, -109}, {-6, -109},
                           {0, -102}});

  // 5. Vertical deviation scale.
  centre_frame(st, g, kRoseX, kRoseY);
  // A NAV1 glideslope takes precedence: once there is one, the V/N scale is not considered, even
  // if the G/S scale itself is not shown because its flag is not positive or the source is not
  // NAV1.
  if (!get_nav1_has_glideslope()) {
    if (dist_to_destination > 4.0 && efs50_nav_source == 2 && tod_passed == 1 && fms_has_active_wpt()) {
      double diff = indicated_altitude - vnav_path_altitude;
      // A NaN difference centres the pointer, and the limit of 1000 keeps it on the scale: 1000 x
      // 0.057 is 57 pixels, just short of the end at 60. Being above the path moves the pointer
      // down.
      diff = std::isnan(diff) ? 0.0 : std::fmin(std::fmax(diff, -1000.0), 1000.0);
      draw_vertical_scale(g, kBlack, pixel_offset(diff * 0.057 - 10.0), "V", "N");
    }
  } else if (get_nav1_glideslope_flag() > 0.0 && nav) {
    // A deviation of 127 gives 57 pixels, the same end position as on the V/N scale.
    draw_vertical_scale(g, bg, pixel_offset(nav1_glideslope_deviation * 57.0 / 127.0 - 10.0), "G", "S");
  }

  // 6. Mode 3: the 60-degree lines.
  if (mode == 3) {
    centre_frame(st, g, kRoseX, kRoseY, 60.0);
    line(g, cyan_dash, 0, 0, 0, -95);
    // The rotation adds to the 60 degrees already set, so the second line stands at 300, mirroring
    // the first about the nose.
    g->RotateTransform(240.0f);
    line(g, cyan_dash, 0, 0, 0, -95);
  }

  if (map_mode) {
    // 7.1 Range ring.
    centre_frame(st, g, kRoseX, kRoseY);
    // The ring's radius of 50 equals efs50_radius_px for these modes, so it lies exactly at
    // efs50_range, and the edge of the card at 100 is twice that range.
    g->DrawEllipse(&cyan_dash, -50, -50, 100, 100);
    text(g, format_label(8, "%3.1f", efs50_range), "Arial", 10, kCyan, 50, -4);
    // 7.2 VOR station and its radial.
    if (nav && get_nav1_signal() > 0.0 && !get_nav1_is_localizer() && map_range_usable(efs50_range)) {
      clip_compass_circle(st, g);
      int32_t x = 0, y = 0;
      // Variation turns the magnetic bearing into a true one, matching heading_true. A station 5
      // nm away at range 10 lies 5 x 50 / 10 = 25 pixels from the centre. The range test above
      // also keeps a zero range out of this division.
      polar_to_screen_int(heading_true, magnetic_variation + rose_station_bearing(), 129, 114,
                          nav1_dme_distance * efs50_radius_px / efs50_range, &x, &y);
      x = pixel_offset(x);
      y = pixel_offset(y);
      draw_map_symbol(g, x, y - 3, 4, -99, 1.0, 1.0, 0, efs50_range);
      g->TranslateTransform(static_cast<gp::REAL>(x), static_cast<gp::REAL>(y));
      const auto radial = static_cast<gp::REAL>(nav1_obs - hdg);
      // A radial that is not finite must not reach the transform; the line is then drawn unturned.
      // The white half runs from the station along the selected course, the green half along its
      // reciprocal.
      if (std::isfinite(radial)) g->RotateTransform(radial);
      line(g, white1, 0, 0, 0, -100);
      line(g, green1, 0, 0, 0, 100);
      g->ResetClip();
    }
  } else if (mode == 1) {
    // 8. Course arrow.
    const double course = nav ? nav1_obs : desired_track;
    const gp::Pen& course_pen = nav ? green2 : cyan2;
    // This rotation stays in force through steps 8 to 10, so the dots, deviation bar, tail and
    // TO/FROM triangle all turn with the course. A centre_frame call added in between would detach
    // them.
    centre_frame(st, g, kRoseX, kRoseY, course - hdg);
    if (nav || fms_has_active_wpt()) {
      for (const int32_t x : {-53, -28, 22, 47}) g->DrawEllipse(&white2, x, -3, 7, 7);
      polyline(g, course_pen, {{0, -85}, {1, -77}, {4, -69}, {1, -68}, {1, -24}, {-1, -24}, {-1, -68}, {-4, -69},
                               {-1, -77}, {0, -85}});
    }
    // 9. Deviation bar and tail.
    const double d = nav ? nav1_course_deviation / 2.54 : fms_cross_track(5.0) / 0.1;
    // Both sources share the dots: a NAV1 deviation of 127 and an FMS cross-track of 5 each give
    // 50 pixels, which is at the outer dots.
    const int32_t n = pixel_offset(d);
    if (nav ? get_nav1_signal() > 0.0 : fms_has_active_wpt()) {
      polyline(g, course_pen, {{n, -20}, {n + 1, -20}, {n + 1, 20}, {n - 1, 20}, {n - 1, -20}, {n, -20}});
    }
    polyline(g, course_pen, {{0, 24}, {1, 24}, {1, 70}, {0, 80}, {-1, 70}, {-1, 24}, {0, 24}});
    // 10. TO/FROM.
    bool shown = false;
    double angle = 0.0;
    if (nav) {
      if (get_nav1_signal() > 0.0) {
        // A station on bearing 100 with course 80 gives 20 degrees, which shows TO.
        angle = rose_station_bearing() - nav1_obs;
        shown = true;
      }
    } else if (fms_has_active_wpt()) {
      angle = desired_track - hdg;
      shown = true;
    }
    if (shown) to_from_triangle(g, angle, 39);
    // 11. Bearing pointers, double line first.
    double r = 0.0;
    // The angle is used without subtracting the heading, so it is relative to the nose. A false
    // result means that the pointer is not drawn.
    if (bearing_pointer_angle(efs50_bearing_pointer_2, true, &r)) {
      centre_frame(st, g, kRoseX, kRoseY, r);
      draw_double_pointer_rose(g, magenta2);
    }
    if (bearing_pointer_angle(efs50_bearing_pointer_1, false, &r)) {
      centre_frame(st, g, kRoseX, kRoseY, r);
      draw_single_pointer_rose(g, cyan2);
    }
  }

  // 12. Lubber line.
  centre_frame(st, g, kRoseX, kRoseY);
  if (ehsi_static_hdg_pointer != 0) {
    gp::SolidBrush box{gp::Color(bg)};
    // The background fill hides the card marks behind the digits, which is why this step follows
    // the card.
    g->FillRectangle(&box, -16, -114, 32, 15);
    polyline(g, white2, {{-16, -112}, {-16, -99}, {16, -99}, {16, -112}});
    fill_polygon(g, kWhite, {{-6, -99}, {0, -89}, {6, -99}});
    text(g, format_label(8, "%03.0f", hdg), "Arial", 15, kGreen, -15, -114);
  } else {
    fill_polygon(g, kWhite, {{0, -103}, {6, -112}, {-6, -112}});
  }

  // 13. Aircraft symbol.
  aircraft_symbol(g, amber1);
}

namespace {

// Clips to the visible wedge. GDI+ measures the arc clockwise from the x axis, so 223 to 315 runs
// from 47 degrees left of the nose to 45 right. The clip stays put when the frame is rotated
// later, but this call also replaces the frame, so callers must set their own afterwards.
void set_card_clip(const DisplayState* st, gp::Graphics* g) {
  centre_frame(st, g, kSectorX, kSectorY);
  gp::GraphicsPath path;
  path.AddArc(-180, -180, 360, 360, 223.0f, 92.0f);
  path.AddLine(128, -126, 128, -70);
  path.AddLine(128, -70, 0, 10);
  path.AddLine(0, 10, -128, -70);
  path.AddLine(-128, -70, -128, -126);
  path.CloseFigure();
  g->SetClip(&path);
}

}  // namespace

// The centre sits low in the grid at y = 190, so the 180-pixel arc peaks at y = 10 and mainly the
// part ahead is seen. Modes 4 and 7 show the course arrow, modes 5 and 6 the map.
void draw_sector_efs50(DisplayState* st, gp::Graphics* g) {
  if (st == nullptr || g == nullptr) return;
  const int32_t mode = efs50_mode;
  const bool map_mode = mode == 5 || mode == 6;
  const bool course_mode = mode == 4 || mode == 7;
  const bool nav = efs50_nav_source == 1;
  const double hdg = heading_magnetic;
  gp::Pen white2{gp::Color(kWhite), 2.0f};
  gp::Pen amber1{gp::Color(kAmber), 1.0f};
  gp::Pen green2{gp::Color(kGreen), 2.0f};
  gp::Pen cyan2{gp::Color(kCyan), 2.0f};
  gp::Pen cyan_dash{gp::Color(kCyan), 2.0f};
  cyan_dash.SetDashStyle(gp::DashStyleDash);
  gp::Pen magenta2{gp::Color(kMagenta), 2.0f};

  // 1. Range ring.
  if (map_mode) {
    centre_frame(st, g, kSectorX, kSectorY);
    gp::GraphicsPath tri;
    // The triangle's base cuts the ring at y = -30. Its slanted sides pass about 103 pixels from
    // the centre, outside the ring's radius of 95, so the whole arc ahead remains.
    const gp::Point pts[3] = {{-130, -30}, {130, -30}, {0, -130}};
    tri.AddPolygon(pts, 3);
    g->SetClip(&tri);
    g->DrawEllipse(&cyan_dash, -95, -95, 190, 190);
    g->ResetClip();
    text(g, format_label(8, "%3.1f", efs50_range), "Arial", 10, kCyan, 75, -35);
  }

  // 2. Lubber line.
  centre_frame(st, g, kSectorX, kSectorY);
  if (ehsi_static_hdg_pointer != 0) {
    polyline(g, white2, {{-16, -190}, {-16, -175}, {16, -175}, {16, -190}});
    fill_polygon(g, kWhite, {{-5, -175}, {0, -167}, {5, -175}});
  } else {
    fill_polygon(g, kWhite, {{0, -180}, {6, -192}, {-6, -192}});
  }

  // 3. Heading bug.
  centre_frame(st, g, kSectorX, kSectorY, heading_bug - hdg);
  // Drawn before the card clip is set, because the bug lies outside the 180-pixel arc and would be
  // cut away.
  fill_polygon(g, kAmber, {{0, -180}, {6, -186}, {12, -186}, {12, -180}, {-12, -180}, {-12, -186}, {-6, -186},
                           {0, -180}});

  // 4. Compass arc.
  set_card_clip(st, g);
  for (int32_t a = 0; a < 360; a += 5) {
    const double r = a - hdg;
    // The difference can be off by a full turn, hence the two outer tests. On heading 350 the mark
    // for 10 gives -340, which is 20 degrees right. The limit of 55 exceeds the clip's edge, so
    // labels slide in and out instead of popping.
    if (!((r > -55.0 && r < 55.0) || r > 305.0 || r < -305.0)) continue;
    centre_frame(st, g, kSectorX, kSectorY, r);
    line(g, white2, 0, a % 10 == 0 ? -170 : -175, 0, -180);
    if (a % 30 == 0) text(g, compass_card_label(a), "Arial", 12, kWhite, a == 270 ? -7.0f : -9.0f, -170.0f);
  }

  // 5. Digital heading, outside the card clip.
  if (ehsi_static_hdg_pointer != 0) {
    // The box lies largely beyond the arc, so the clip is lifted for it and set again for the
    // pointers, course arrow and map layers that follow.
    g->ResetClip();
    centre_frame(st, g, kSectorX, kSectorY);
    gp::SolidBrush box{gp::Color(ehsi_static_hdg_pointer == 1 ? kBlack : kMagenta)};
    g->FillRectangle(&box, -15, -191, 30, 15);
    if (ehsi_static_hdg_pointer == 1) text(g, format_label(8, "%03.0f", hdg), "Arial", 15, kGreen, -16, -191);
    set_card_clip(st, g);
  }

  // 6. Bearing pointers, double line first.
  double r = 0.0;
  // The tails are drawn behind the centre, so the card clip hides them until the source lies
  // behind the aircraft and its tail turns into the sector.
  if (bearing_pointer_angle(efs50_bearing_pointer_2, true, &r)) {
    centre_frame(st, g, kSectorX, kSectorY, r);
    fill_polygon(g, kMagenta, {{0, -175}, {5, -167}, {-5, -167}});
    line(g, magenta2, 3, -167, 3, -124);
    line(g, magenta2, -3, -167, -3, -124);
    polyline(g, magenta2, {{-3, 170}, {-3, 132}, {0, 124}, {3, 132}, {3, 170}});
  }
  if (bearing_pointer_angle(efs50_bearing_pointer_1, false, &r)) {
    centre_frame(st, g, kSectorX, kSectorY, r);
    fill_polygon(g, kCyan, {{0, -180}, {5, -170}, {-5, -170}});
    line(g, cyan2, 0, -124, 0, -180);
    fill_polygon(g, kCyan, {{1, 130}, {1, 145}, {3, 150}, {1, 150}, {1, 175}, {-1, 175}, {-1, 150}, {-3, 150},
                            {-1, 145}, {-1, 130}, {1, 130}});
  }

  // 7. Course arrow.
  const bool has_course = nav || fms_has_active_wpt();
  const double course = nav ? nav1_obs : desired_track;
  const gp::Pen& course_pen = nav ? green2 : cyan2;
  if (course_mode && has_course) {
    centre_frame(st, g, kSectorX, kSectorY, course - hdg);
    polyline(g, course_pen, {{0, -170}, {1, -162}, {4, -154}, {1, -153}, {1, -35}, {-1, -35}, {-1, -153},
                             {-4, -154}, {-1, -162}, {0, -170}});
    polyline(g, course_pen, {{0, 35}, {1, 35}, {1, 155}, {0, 165}, {-1, 155}, {-1, 35}, {0, 35}});
  }

  // 8. FMS cross-track.
  const double xtk = fms_cross_track(5.0);

  // 9. Map layers and the NAV course line.
  if (map_mode) {
    centre_frame(st, g, kSectorX, kSectorY);
    draw_card_layers(g, 0, 0, true);
    if (nav) {
      centre_frame(st, g, kSectorX, kSectorY, nav1_obs - hdg);
      // This line uses a wider scale than the dots of step 11: a deviation of 127 moves it 111
      // pixels instead of 49.
      const int32_t n = pixel_offset(nav1_course_deviation / 1.14);
      fill_polygon(g, kGreen, {{n, -170}, {n + 1, -170}, {n + 1, 170}, {n - 1, 170}, {n - 1, -170}, {n, -170}});
    }
  }

  // 10.
  g->ResetClip();

  // 11. Lateral deviation.
  if (has_course) {
    // In the course modes the dots and bar turn with the arrow; in the map modes they stay level.
    // Full deflection, 127 for NAV1 or 5 for the FMS, is 49 pixels.
    centre_frame(st, g, kSectorX, kSectorY, course_mode ? course - hdg : 0.0);
    const int32_t n = pixel_offset(nav ? nav1_course_deviation / 2.59 : xtk / 0.102);
    for (const int32_t x : {-49, -29, 23, 43}) g->DrawEllipse(&white2, x, -4, 7, 7);
    polyline(g, course_pen, {{n, -30}, {n + 1, -30}, {n + 1, 30}, {n - 1, 30}, {n - 1, -30}, {n, -30}});
    // 12. TO/FROM.
    if (course_mode) {
      // Only the course modes draw the triangle. For the map modes draw_data_fields_efs50 writes
      // TO or FR as text.
      bool shown = false;
      double angle = 0.0;
      if (nav) {
        if (get_nav1_signal() > 0.0) {
          double b = nav1_relative_bearing + hdg;
          if (b >= 360.0) b -= 360.0;
          angle = b - nav1_obs;
          shown = true;
        }
      } else {
        angle = desired_track - hdg;
        shown = true;
      }
      if (shown) to_from_triangle(g, angle, 35);
    }
  }

  // 13. Aircraft symbol.
  centre_frame(st, g, kSectorX, kSectorY);
  // The frame was reset just before, as the symbol would otherwise lean with the course.
  aircraft_symbol(g, amber1);
}

}  // namespace vyr
