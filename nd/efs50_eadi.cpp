// EFS 50 EADI: attitude, flight director, deviation scales and annunciations.
#include <cmath>

#include "display/draw_frame.h"
#include "display/label_text.h"
#include "frame/config.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "nd/efs50.h"
#include "nd/efs50_tools.h"
#include "nd/nd_draw.h"
#include "pfd/pfd_state.h"

namespace vyr {

using namespace efs50;

namespace {

constexpr double kCx = 129.0, kCy = 114.0;
constexpr gp::ARGB kSky = 0xFF0060C4u;
constexpr gp::ARGB kGround = 0xFF946239u;
constexpr gp::ARGB kLightGreen = 0xFF50D175u;

const gp::RectF kNormalWindow(-99, -94, 198, 182);
const gp::RectF kEnlargedSky(-124, -114, 248, 227);
const gp::RectF kEnlargedHorizon(-124, -104, 248, 217);

void fill_f(gp::Graphics* g, gp::ARGB c, std::initializer_list<gp::PointF> pts) {
  gp::SolidBrush b{gp::Color(c)};
  g->FillPolygon(&b, pts.begin(), static_cast<gp::INT>(pts.size()));
}
void lines_f(gp::Graphics* g, const gp::Pen& pen, std::initializer_list<gp::PointF> pts) {
  g->DrawLines(&pen, pts.begin(), static_cast<gp::INT>(pts.size()));
}
// A shape filled in one colour and outlined in another.
void shape(gp::Graphics* g, gp::ARGB fill, const gp::Pen& outline, std::initializer_list<gp::Point> pts) {
  fill_polygon(g, fill, pts);
  polyline(g, outline, pts);
}
// Moves a displayed bar towards its target by at most step.
double step_towards(double bar, double target, double step) {
  // A bar that is not finite restarts from 0, since adding steps to it would never bring it back.
  // A bad target leaves the bar where it is.
  if (!std::isfinite(bar)) bar = 0.0;
  if (!std::isfinite(target)) return bar;
  // Snapping when closer than one step stops the bar from swinging past the target and back: with
  // step 0.33, a bar at 13.86 goes straight to 14.
  if (std::fabs(target - bar) < step) return target;
  return bar + (target > bar ? step : -step);
}
float f(double v) { return static_cast<float>(v); }

// Farthest pitch rung from the centre that can show in the ladder's circle (radius 75).
constexpr int32_t kLadderReach = 115;

}  // namespace

// Paints from back to front, so a later step may cover an earlier one. centre_frame starts a new
// transform but leaves the clip alone, which is why the clipped steps end with ResetClip. Besides
// drawing, a call moves fd_bank_bar and fd_pitch_bar, so the pace of those bars depends on how
// often this runs.
void draw_attitude_efs50eadi(DisplayState* st, gp::Graphics* g) {
  if (st == nullptr || g == nullptr) return;
  gp::Pen white1{gp::Color(kWhite), 1.0f};
  gp::Pen white2{gp::Color(kWhite), 2.0f};
  gp::Pen amber2{gp::Color(kAmber), 2.0f};
  gp::Pen amber3{gp::Color(kAmber), 3.0f};
  gp::Pen green2{gp::Color(kGreen), 2.0f};
  gp::Pen magenta3{gp::Color(kMagenta), 3.0f};
  gp::Pen cyan1{gp::Color(kCyan), 1.0f};
  gp::Pen amber1{gp::Color(kAmber), 1.0f};
  // RotateTransform is called directly with the bank below, without the finite check that
  // centre_frame makes, so bad readings become level here.
  const double bank = std::isfinite(bank_angle) ? bank_angle : 0.0;
  const double pitch = std::isfinite(pitch_angle) ? pitch_angle : 0.0;
  // Horizon offset in grid units, y growing downwards: a pitch_angle of 10 gives -38, which lifts
  // the horizon and shows more ground.
  const double h = -3.8 * pitch;
  const bool enlarged_sky = (lnav_engaged == 1 && expand_eadi_lnav == 1) || expand_eadi == 1;
  const gp::RectF& sky_window = enlarged_sky ? kEnlargedSky : kNormalWindow;

  // 1. Sky and ground.
  centre_frame(st, g, kCx, kCy);
  // The clip is fixed under the transform in force when it is set, so setting it before the
  // rotation keeps the window upright while the picture turns inside it.
  g->SetClip(sky_window);
  g->RotateTransform(f(bank));
  fill_f(g, kSky, {{-529, -514}, {271, -114}, {271, f(h)}, {-529, f(h)}});
  fill_f(g, kGround, {{-529, f(h)}, {271, f(h)}, {271, 286}, {-529, 286}});
  g->ResetClip();

  // 2. Pitch ladder.
  centre_frame(st, g, kCx, kCy);
  {
    gp::GraphicsPath circle;
    circle.AddEllipse(-76, -73, 150, 150);
    g->SetClip(&circle);
  }
  g->RotateTransform(f(bank));
  // Rungs lie 3 units per degree on either side of z. With pitch 5, z is -15 and the two rungs for
  // 5 degrees fall at -30 and 0.
  const int32_t z = pixel_offset(-3.0 * pitch);
  for (int32_t a = 0; a <= 90; a += 5) {
    for (const int32_t y : {z - 3 * a, z + 3 * a}) {
      // A rung (labels within 20 units of it) this far out lies wholly outside the circle clip.
      if (y > kLadderReach || y < -kLadderReach) continue;
      if (a % 10 != 0) {
        line(g, white1, -10, y, 10, y);
      } else {
        line(g, white1, -30, y, 30, y);
        if (a != 0) {
          const std::string label = format_label(4, "%d", a);
          text(g, label, "Arial", 17, kWhite, 30, f(y - 8));
          text(g, label, "Arial", 17, kWhite, -55, f(y - 8));
        }
      }
    }
  }
  // The bank scale lies outside the ladder's circle and would be cut away if this clip stayed.
  g->ResetClip();

  // 3. Bank scale, index and pointer.
  for (const int32_t b : {-60, -45, -30, -20, -10, 0, 10, 20, 30, 45, 60}) {
    // Each mark is drawn at the top of the dial in a frame turned by its own angle. The aircraft's
    // bank plays no part, so the scale stands still.
    centre_frame(st, g, kCx, kCy, b);
    const int32_t m = b < 0 ? -b : b;
    if (m <= 20) {
      line(g, white2, 0, -85, 0, -94);
    } else if (m == 45) {
      polyline(g, white2, {{0, -86}, {4, -94}, {-4, -94}, {0, -86}});
    } else {
      line(g, white2, 0, -75, 0, -94);
    }
  }
  centre_frame(st, g, kCx, kCy);
  // The amber index is fixed, its tip at -83 pointing down. The white pointer turns with the bank
  // and its tip at -84 points up, so the two meet when the bank is zero.
  fill_polygon(g, kAmber, {{0, -83}, {5, -94}, {-5, -94}});
  centre_frame(st, g, kCx, kCy, bank);
  fill_polygon(g, kWhite, {{0, -84}, {5, -73}, {-5, -73}});

  // 4. Horizon line.
  centre_frame(st, g, kCx, kCy);
  g->SetClip(lnav_engaged != 0 ? kEnlargedHorizon : kNormalWindow);
  g->RotateTransform(f(bank));
  // The heading scale below relies on this clip and rotation, so no centre_frame or ResetClip may
  // come between.
  g->DrawLine(&white2, -99.5f, f(h), 99.5f, f(h));

  // 5. Heading scale on the horizon.
  if (eadi_hdg_tape == 1) {
    gp::Pen white2t{gp::Color(kWhite), 2.0f};
    bool bug_found = false;
    double m = 0.0;
    const int32_t bug = pixel_offset(heading_bug);
    // Walks 45 degrees to either side of the heading in quarter degrees, 81 units each way. A
    // whole degree usually covers four steps, so its mark is repeated: at heading 90 the E tick is
    // drawn for r from 0 to 0.75.
    for (int32_t q = -180; q <= 180; ++q) {
      const double r = q * 0.25;
      int32_t k = pixel_offset(r + heading_magnetic);
      // One turn is enough while the heading lies within 0 to 360: heading 350 with r at 20 gives
      // 370, which becomes 10.
      if (k < 0) k += 360;
      if (k >= 360) k -= 360;
      const double x = 1.8 * r;
      if (k % 10 == 0) {
        g->DrawLine(&white2t, f(x), f(h), f(x), f(h - 7));
        if (k % 30 == 0) {
          const char* label = nullptr;
          std::string digits;
          switch (k) {
            case 0: label = "N"; break;
            case 90: label = "E"; break;
            case 180: label = "S"; break;
            case 270: label = "W"; break;
            // digits is declared outside the switch because label points into it and is read later
            // by text.
            default: digits = format_label(4, "%d", k / 10); label = digits.c_str();
          }
          const double dx = (k == 0 || k == 30 || k == 60 || k == 90) ? 5.0 : 7.0;
          text(g, label, "Arial", 10, kWhite, f(x - dx), f(h - 20));
        }
      } else if (k % 5 == 0) {
        g->DrawLine(&white2t, f(x), f(h), f(x), f(h - 4.5));
      }
      // After the wrap north is 0, so a bug set to 360 has to be matched separately. With the bug
      // beyond the 45 degrees shown, nothing matches and no bug is drawn.
      if (k == bug || (k == 0 && bug == 360)) {
        m = static_cast<double>(static_cast<int32_t>(r - 1));
        bug_found = true;
      }
    }
    if (bug_found) {
      const auto X = [](double v) { return f(1.8 * v); };
      lines_f(g, amber2, {{X(m - 5), f(h)}, {X(m - 5), f(h - 12)}, {X(m - 1.5), f(h - 12)}, {X(m), f(h - 6)},
                          {X(m + 1.5), f(h - 12)}, {X(m + 5), f(h - 12)}, {X(m + 5), f(h)}, {X(m - 5), f(h)}});
    }
  }
  g->ResetClip();

  // 6. Aircraft symbol.
  centre_frame(st, g, kCx, kCy);
  g->SetClip(sky_window);
  if (eadi_dual_cue != 0) {
    shape(g, kAmber, white1, {{-15, 0}, {-15, -4}, {-60, -4}, {-60, 4}, {-22, 4}, {-22, 14}, {-15, 14}, {-15, 0}});
    shape(g, kAmber, white1, {{-2, -2}, {-2, 2}, {2, 2}, {2, -2}, {-2, -2}});
    shape(g, kAmber, white1, {{15, 0}, {15, -4}, {60, -4}, {60, 4}, {22, 4}, {22, 14}, {15, 14}, {15, 0}});
  } else {
    shape(g, kAmber, white1, {{0, 0}, {60, 20}, {30, 20}, {30, 15}, {-30, 15}, {-30, 20}, {-60, 20}, {0, 0}});
    shape(g, kAmber, white1, {{-110, 2}, {-110, -8}, {-80, -8}, {-80, 2}, {-110, 2}});
    shape(g, kAmber, white1, {{110, 2}, {110, -8}, {80, -8}, {80, 2}, {110, 2}});
  }
  g->ResetClip();

  // 7. Flight director.
  if (get_flight_director_active() != 0) {
    // Bank error in whole degrees, held to 25 either way. A command of 20.7 at bank 5.2 gives 20 -
    // 5.2 = 14.8, cut to 14. The bar then heads for -14 by at most 0.33 a call, arriving on the
    // 43rd call from zero.
    double e = std::trunc(std::trunc(fd_bank_command) - bank);
    if (!std::isfinite(e)) e = 0.0;
    e = e < -25.0 ? -25.0 : e > 25.0 ? 25.0 : e;
    fd_bank_bar = step_towards(fd_bank_bar, -e, 0.33);
    const double c = -fd_pitch_command;
    const double p = pitch;
    double r = 0.0;
    if (p <= 0.0) {
      r = c > 0.0 ? c + p : (c > p ? p - c : c - p);
    } else {
      r = c < 0.0 ? c + p : (p > c ? p - c : c - p);
    }
    // The pitch bar moves at a third of the bank bar's pace. A pitch command that is not finite
    // leaves it where it stands, whereas a bad bank command sends the bank bar back to centre.
    fd_pitch_bar = step_towards(fd_pitch_bar, -r, 0.11);
    const int32_t q = pixel_offset(3.0 * fd_pitch_bar);
    centre_frame(st, g, kCx, kCy);
    // With dual cue the bank error shifts a vertical bar sideways. With single cue it tilts the V
    // bars, and q then moves them along the tilted axis.
    if (eadi_dual_cue != 0) {
      g->DrawLine(&magenta3, f(3 * fd_bank_bar), -50.0f, f(3 * fd_bank_bar), 50.0f);
      line(g, magenta3, -50, q, 50, q);
    } else {
      g->RotateTransform(f(fd_bank_bar));
      shape(g, kGreen, white1,
            {{0, q}, {60, q + 20}, {70, q + 10}, {70, q + 20}, {60, q + 20}, {70, q + 10}, {0, q}, {-60, q + 20},
             {-70, q + 10}, {-70, q + 20}, {-60, q + 20}, {-70, q + 10}, {0, q}});
    }
  }
  // Steps 8 to 15 all draw in this one frame, so the tilt left by the single cue bars has to be
  // removed first.
  centre_frame(st, g, kCx, kCy);

  // 8. Glideslope scale.
  if (get_nav1_has_glideslope()) {
    g->DrawEllipse(&white2, 102, -55, 7, 7);
    g->DrawEllipse(&white2, 104, -30, 4, 4);
    g->DrawEllipse(&white2, 102, -5, 7, 7);
    g->DrawEllipse(&white2, 104, 20, 4, 4);
    g->DrawEllipse(&white2, 102, 45, 7, 7);
    // The box is 20 units high with its arrow tip at y + 10, so the -11 puts the tip at -1 for
    // zero deviation, level with the middle circle. A deviation of 60 moves it to 29.
    const int32_t y = pixel_offset(0.5 * nav1_glideslope_deviation - 11);
    polyline(g, green2, {{110, y}, {120, y}, {120, y + 20}, {110, y + 20}, {110, y}});
    fill_polygon(g, kLightGreen, {{110, y + 5}, {100, y + 10}, {110, y + 15}});
    text(g, "G", "Arial", 8, kWhite, 111, f(y));
    text(g, "S", "Arial", 8, kWhite, 111, f(y + 10));
  }
  // 9. Localizer scale.
  if (get_nav1_unavailable() == 0) {
    g->DrawEllipse(&white2, -70, 75, 7, 7);
    g->DrawEllipse(&white2, -35, 77, 4, 4);
    g->DrawEllipse(&white2, 35, 77, 4, 4);
    g->DrawEllipse(&white2, 70, 75, 7, 7);
    polyline(g, white2, {{0, 75}, {3, 78}, {0, 81}, {-3, 78}, {0, 75}});
    const int32_t n = pixel_offset(nav1_course_deviation / 1.54);
    line(g, amber3, n, 73, n, 87);
  }
  // 10. Autopilot annunciations.
  if (ap_master == 1.0) {
    text(g, "AP", "Arial", 11, kLightGreen, -119, -114);
    if (ap_heading_hold == 1) {
      text(g, "HDG", "Arial", 11, kLightGreen, -54, -114);
    } else if (ap_nav1_hold == 1.0) {
      text(g, "NAV", "Arial", 11, kLightGreen, -54, -114);
    }
    if (ap_approach_hold == 1.0) {
      text(g, "APR", "Arial", 11, kLightGreen, -54, -104);
    } else if (lnav_engaged == 1) {
      text(g, "LNAV", "Arial", 11, kLightGreen, -54, -104);
    }
    if (yaw_damper_on == 1.0) text(g, "YD", "Arial", 11, kLightGreen, -119, -94);
    if (ap_altitude_hold == 1.0) {
      if (vnav_engaged == 1) text(g, "VNAV", "Arial", 11, kWhite, 21, -114);
      text(g, "ALT", "Arial", 11, kWhite, 28, -104);
    }
  }
  // 11. Radio altitude.
  if (radio_altitude >= -20.0 && radio_altitude <= 2500.0) {
    text(g, format_label(8, "%5.0f", radio_altitude), "Arial", 15, kWhite, 81, -114);
    text(g, "RA", "Arial", 11, kWhite, 101, -99);
  }
  // 12. Decision height.
  text(g, "DH", "Arial", 11, kWhite, 81, 89);
  text(g, format_label(8, "%3.0f", get_decision_height()), "Arial", 13, kWhite, 71, 99);
  // 13. Localizer tuned.
  if (get_nav1_is_localizer()) text(g, "LOC", "Arial", 11, kWhite, 71, 61);
  // 14. Speed deviation scale.
  const double dv = ap_speed_bug - indicated_airspeed;
  // Beyond 50 either way, or with a reading that is not a number, the whole scale disappears.
  if (std::fabs(dv) <= 50.0) {
    text(g, "F", "Arial", 11, kWhite, -113, -54);
    text(g, "S", "Arial", 11, kWhite, -113, 41);
    polyline(g, white2, {{-107, -39}, {-102, -32}, {-107, -25}, {-112, -32}, {-107, -39}});
    polyline(g, white2, {{-107, 21}, {-102, 28}, {-107, 35}, {-112, 28}, {-107, 21}});
    g->DrawEllipse(&white2, -111, -4, 4, 4);
    int32_t d = pixel_offset(dv);
    // The pointer stops at 13 although the scale remains until 50. A bug of 140 with airspeed 130
    // gives d = 10 and y = 19, so the tip is at 29, beside the lower diamond near the S: positive
    // means slower than the bug.
    d = d < -13 ? -13 : d > 13 ? 13 : d;
    const int32_t y = 3 * d - 11;
    polyline(g, green2, {{-125, y}, {-115, y}, {-115, y + 20}, {-125, y + 20}, {-125, y}});
    fill_polygon(g, kLightGreen, {{-115, y + 5}, {-105, y + 10}, {-115, y + 15}});
    text(g, "A", "Arial", 8, kWhite, -124, f(y));
    text(g, "S", "Arial", 8, kWhite, -124, f(y + 10));
  }
  // 15. Marker beacons.
  const double marker = get_marker_beacon();
  // dy shifts only the outline. The label brings its own position, so both must be changed
  // together to move a beacon.
  const auto beacon = [&](const gp::Pen& pen, int32_t dy, const char* label, float size, float lx, float ly) {
    polyline(g, pen, {{-119, 46 + dy}, {-104, 46 + dy}, {-100, 53 + dy}, {-104, 59 + dy}, {-119, 59 + dy},
                      {-123, 53 + dy}, {-119, 46 + dy}});
    text(g, label, "Arial", size, kWhite, lx, ly);
  };
  if (marker == 1.0) beacon(amber1, 0, "OM", 10, -121, 47);
  if (marker == 2.0) beacon(cyan1, 15, "MM", 10, -121, 62);
  if (marker == 3.0) beacon(white1, 30, "IM", 11, -119, 76);
}

void draw_efs50eadi_display(DisplayState* state, gp::HDC hdc, int32_t width, int32_t height, uint32_t draw_mode) {
  DisplayFrameSetup setup;
  // These must be the constants grid_frame uses, since the drawing code resets the transform and
  // rebuilds the scale from them.
  setup.grid_width = kEfs50GridWidth;
  setup.grid_height = kEfs50GridHeight;
  setup.background = 0xFF000000u;
  setup.smoothing = gp::SmoothingModeAntiAlias;
  DisplayFrame frame(state, hdc, width, height, draw_mode, setup);
  if (!frame.drawing()) return;
  DisplayState* st = frame.state();
  draw_attitude_efs50eadi(st, frame.graphics());
}

// The sign is dropped, so the result tells how far the ball is out but not to which side: -40 and
// 40 both return 1.0. A bad reading counts as centred.
double efs50_inclinometer_offset(ElementHeader*) {
  const double ball = get_turn_coordinator_ball();
  return std::isfinite(ball) ? std::fabs(ball) * 0.025 : 0.0;
}

}  // namespace vyr
