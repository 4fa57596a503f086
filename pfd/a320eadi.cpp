// The A320 EADI: attitude sphere, speed tape, altitude tape with vertical speed, heading tape,
// flight-mode annunciations and radio data, drawn in one pass.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "display/colour.h"
#include "display/label_text.h"
#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "frame/panel_services.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "navdb/geodesy.h"
#include "pfd/pfd_frames.h"
#include "pfd/pfd_renderers.h"
#include "pfd/pfd_state.h"
#include "platform/win32/text.h"

namespace vyr {

using namespace pfd;

namespace {

constexpr gp::ARGB kCyan = 0xFF26C2FFu;
// A pitch rung (its labels and marks within 20 design units of it) farther than this from the
// centre lies wholly outside the sphere's clip (radius 104) at any bank.
constexpr double kLadderReach = 140.0;

// Draws one picture and is then finished. The flight inputs are read once on construction, so all
// parts show the same moment even if the simulator values change meanwhile. Two coordinate frames
// alternate: f_.design() takes whole design units directly, while after f_.fine() points pass
// through f_.P, f_.X and f_.Y or the helpers fline, ftext and fpoly. Each part selects its frame
// before drawing and must not rely on the one left by the part before.
class A320Picture : PfdPicture {
 public:
  A320Picture(gp::Graphics* g, int32_t w, int32_t h)
      : PfdPicture(g, w, h, 318.0, 310.0, 149.0, 155.0, "Tahoma"), in_(read_flight_inputs()) {
    sky_ = colour_from_settings(a320eadi_sky_color_red, a320eadi_sky_color_green, a320eadi_sky_color_blue);
    ground_ = colour_from_settings(a320eadi_grnd_color_red, a320eadi_grnd_color_green, a320eadi_grnd_color_blue);
    tape_ = colour_from_settings(a320eadi_tape_color_red, a320eadi_tape_color_green, a320eadi_tape_color_blue);
  }

  // The attitude comes first because its large fills lie beneath the rest. It leaves the sphere's
  // clip set, so the clip is reset before the bank scale, which reaches outside the sphere. The
  // speed tape also leaves its clip set, and the altitude tape replaces it.
  void draw() {
    attitude();
    g_->ResetClip();
    bank_scale_and_deviation();
    speed_tape();
    altitude_tape();
    speed_trend();
    heading_tape();
    vertical_speed_scale();
    ils_data();
    selected_readouts();
    baro_mach_marker();
    annunciations();
    g_->ResetClip();
  }

 private:
  // --- attitude sphere, flight director, flight path vector ---
  void attitude() {
    f_.design();
    gp::GraphicsPath clip;
    // The outline is a circle with flattened sides: the upper arc ends at 330 degrees, which is
    // the point 90, -52 where the right side starts. The lower arc leads back to the left side.
    clip.AddArc(-104.0f, -104.0f, 208.0f, 208.0f, 210.0f, 120.0f);
    clip.AddLine(90.0f, -52.0f, 90.0f, 52.0f);
    clip.AddArc(-103.0f, -103.0f, 206.0f, 206.0f, 30.0f, 120.0f);
    clip.AddLine(-90.0f, -52.0f, -90.0f, 52.0f);
    // The sky and the ground fill through the clip's pixels as boxes (no mask for the two largest
    // fills), the rest through the clip itself.
    set_pixel_clip(g_, clip, width_, height_);

    // One degree takes 4.1 units. A pitch value of 10 gives H = -41, which puts the horizon 41
    // units above the centre before the bank turns it.
    const double H = -4.1 * in_.pitch;
    f_.fine(in_.bank);
    const gp::Point sky[] = {f_.P(-549, -555), f_.P(251, -155), f_.P(251, H), f_.P(-549, H)};
    const gp::Point ground[] = {f_.P(-549, H), f_.P(251, H), f_.P(251, 245), f_.P(-549, 245)};
    // Sky and ground share the edge at H, so no strip stays unpainted between them.
    g_->FillPolygon(brush(sky_), sky, 4);
    g_->FillPolygon(brush(ground_), ground, 4);
    // SetClip takes the path through the current transform, so the unturned frame must be back
    // first; otherwise the flattened sides would bank with the horizon.
    f_.design();
    g_->SetClip(&clip);
    f_.fine(in_.bank);

    // Pitch ladder: every 5 degrees up to 90, labelled every 10; on the ground only its upper half.
    const gp::Pen* ladder = fine_pen_y(kWhite, 2);
    const bool on_ground = get_on_ground() != 0;
    for (int n = 0; n <= 90; n += 5) {
      const double yu = H - 4.1 * n;
      const double yd = H + 4.1 * n;
      // The horizon has no upper and lower pair, so it gets one line across the whole sphere and
      // no label.
      if (n == 0) {
        fline(ladder, -149, H, 149, H);
        continue;
      }
      const std::string label = format_label(kLabelChars, "%d", n);
      // A labelled rung every 10 degrees, a short one (half long) between.
      auto rung = [&](double y, double half) {
        // The half argument matters only for the short rungs; labelled ones have a fixed half
        // length of 25.
        if (n % 10 != 0) {
          fline(ladder, -half, y, half, y);
          return;
        }
        fline(ladder, -25, y, 25, y);
        ftext(15, kWhite, 30, y - 8, label);
        ftext(15, kWhite, -50, y - 8, label);
      };
      // A rung this far from the centre has all its ink outside the sphere's clip.
      const bool upper = std::fabs(yu) <= kLadderReach, lower = std::fabs(yd) <= kLadderReach;
      if (upper) rung(yu, 15);
      // This skips the extra mark of the upper rung as well as the whole lower rung.
      if (on_ground) continue;
      // The extra marks lie 8 units, about 2 degrees, from their rung on the side of the horizon:
      // below an upper rung, above a lower one.
      if (upper) fline(ladder, -10, yu + 8, 10, yu + 8);
      if (lower) rung(yd, 10);
      if (lower) fline(ladder, -5, yd - 8, 5, yd - 8);
    }
    // Masks: the ladder shows only within 80 units of the centre.
    fline(ladder, -80, -80, 80, -80);
    fline(ladder, -80, 80, 80, 80);
    // The masks are painted after the ladder to cover its ends. The frame is still banked, so they
    // turn with it.
    g_->FillRectangle(brush(sky_), f_.X(-80), f_.Y(-120), f_.X(160), f_.Y(40));
    g_->FillRectangle(brush(ground_), f_.X(-80), f_.Y(80), f_.X(160), f_.Y(40));

    // This must follow the ground mask, which would otherwise paint over the figure at y = 80.
    if (in_.radio_alt > 0.0 && in_.radio_alt <= 2500.0) {
      const std::string ra = format_label(kLabelChars, "%3.0f", in_.radio_alt);
      // Each character counts as 10 units, so 850 starts at -15 and 2500 at -20, which keeps both
      // centred.
      ftext(15, kAmber, -5.0 * static_cast<double>(ra.size()), 80, ra);
    }

    // Bank pointer and slip indicator.
    f_.design(in_.bank);
    const gp::Point pointer[] = {{0, -104}, {4, -97}, {-4, -97}, {0, -104}};
    g_->DrawLines(pen(kWhite, 2), pointer, 4);
    // A ball value of 127 shifts the bar by 8 units.
    const int32_t ball = saturate_i32(get_turn_coordinator_ball() / 15.875);
    g_->FillRectangle(brush(kWhite), saturate_i32(static_cast<double>(ball) - 6.0), -96, 10, 3);

    // The symbol and the cues drawn over it belong to the aircraft, so the bank is taken out
    // again.
    f_.design();
    aircraft_symbol();
    flight_director();
    flight_path_vector();
  }

  void aircraft_symbol() {
    const gp::SolidBrush* black = brush(kBlack);
    // Only the value 99 selects the single chevron; every other value gives the separate wing
    // bars.
    if (eadi_dual_cue != 99) {
      const WingBars bars = {
          {{-47, 0}, {-47, -3}, {-85, -3}, {-85, 3}, {-53, 3}, {-53, 12}, {-47, 12}, {-47, 0}},
          {{-3, -3}, {-3, 3}, {3, 3}, {3, -3}, {-3, -3}},
          {{47, 0}, {47, -3}, {87, -3}, {87, 3}, {54, 3}, {54, 12}, {47, 12}, {47, 0}}};
      draw_wing_bars(g_, black, pen(kAmber, 1), bars);
    } else {
      const gp::Point ch[] = {{0, 0}, {40, 15}, {30, 15}, {0, 5}, {-30, 15}, {-40, 15}, {0, 0}};
      fill_and_outline(g_, black, pen(kWhite, 1), ch, 7);
    }
  }

  void flight_director() {
    if (get_flight_director_active() == 0) return;
    // The bars are brought up to date just before they are drawn, and not at all while the flight
    // director is off.
    update_fd_bars(in_.bank, in_.pitch, 0.11);
    draw_fd_cross(g_, t_, FdCross{kGreen, 2, 1.8, 1.8, 33, 0.0});
  }

  void flight_path_vector() {
    draw_flight_path_vector(g_, pen(kWhite, 2), -2.4, 4.0, FpvRange{83, 60, true});
  }

  // --- bank scale, glideslope, localizer, heading index ---
  void bank_scale_and_deviation() {
    f_.design();
    const gp::Pen* white2 = pen(kWhite, 2);
    // The arc spans 30 degrees to each side of the top, so the marks at 45 stand beyond its ends.
    g_->DrawArc(white2, -104, -104, 208, 208, 240.0f, 60.0f);
    const int angles[] = {-45, -30, -20, -10, 10, 20, 30, 45};
    for (int a : angles) {
      // Turning the frame for each mark lets one vertical line serve all eight; the marks at 30
      // are 10 long, the others 5.
      f_.design(a);
      g_->DrawLine(white2, 0, -104, 0, a == 30 || a == -30 ? -114 : -109);
    }
    f_.design();
    const gp::Point index[] = {{0, -104}, {4, -111}, {-4, -111}, {0, -104}};
    g_->DrawLines(pen(kAmber, 2), index, 4);

    const gp::Pen* amber3 = pen(kAmber, 3);
    const gp::Pen* magenta = pen(kMagenta, 2);
    g_->DrawLine(amber3, 92, 0, 107, 0);
    if (get_nav1_has_glideslope()) {
      for (int y : {-73, -38, 38, 73}) g_->DrawEllipse(white2, 95, y, 6, 6);
      // Positive deviation moves the diamond down: 127 gives 76, the centre of the lowest dot.
      const int32_t gs = saturate_i32(nav1_glideslope_deviation / 1.8142857 + 6.0);
      const gp::Point d[] = {{91, gs}, {98, gs - 7}, {105, gs}, {98, gs + 7}, {91, gs}};
      g_->DrawLines(magenta, d, 5);
    }
    // A tuned VOR has a signal but is no localizer, so it shows no lateral scale.
    if (get_nav1_signal() > 0.0 && get_nav1_is_localizer()) {
      for (int x : {-72, -37, 33, 68}) g_->DrawEllipse(white2, x, 108, 6, 6);
      g_->DrawLine(amber3, 0, 105, 0, 115);
      // Here l is the diamond's left corner and its centre is l + 7: a deviation of 127 gives 64
      // and a centre of 71, on the right outer dot.
      const int32_t l = saturate_i32(nav1_course_deviation / 1.8142857 - 6.0);
      const gp::Point d[] = {{l, 111}, {l + 7, 104}, {l + 14, 111}, {l + 7, 118}, {l, 111}};
      g_->DrawLines(magenta, d, 5);
    }
    g_->DrawLine(amber3, 0, 117, 0, 130);
  }

  // --- speed tape ---
  // The tape's reference speed: whole knots, held at 30 below that.
  double sref() const { return std::max(30.0, std::trunc(in_.ias)); }
  // At 120.4 knots the mark for 130 lies at (120 - 130 + 0.4) * 2.53, about 24 units above the
  // centre. Below 30 knots the whole part is held and only the fraction moves the tape.
  double speed_y(double s) const { return (sref() - s + (in_.ias - std::trunc(in_.ias))) * 2.53; }
  // The same scale without the hold at 30, so the two agree from 30 knots upwards.
  double speed_y_ias(double s) const { return -(s - in_.ias) * 2.53; }

  void speed_tape() {
    f_.design();
    g_->FillRectangle(brush(tape_), -149, -105, 35, 210);
    const gp::Pen* white2 = pen(kWhite, 2);
    g_->DrawLine(white2, -149, -105, -104, -105);
    g_->DrawLine(white2, -114, -105, -114, 105);
    g_->DrawLine(white2, -149, 105, -104, 105);
    g_->SetClip(gp::Rect(-149, -105, 44, 210));

    f_.fine();
    const gp::Pen* tick = fine_pen_y(kWhite, 2);
    const int32_t ref = static_cast<int32_t>(sref());
    // Rounds up to a multiple of ten: 123 gives 73 + 9 = 82, so 80. Division of a negative sum
    // rounds towards zero, which does not matter because marks below 40 are skipped.
    const int32_t first = (ref - 50 + 9) / 10 * 10;  // ref >= 30, so ref - 50 > -30
    // Fifty knots take 126 units, more than the 105 from the centre to the tape's end, so no marks
    // are missing at the edges.
    for (int32_t s = first; s < ref + 50; s += 10) {
      if (s < 40) continue;
      const double y = speed_y(s);
      fline(tick, -114, y, -119, y);
      if (s % 20 == 0) ftext(12, kWhite, -149, y - 8, format_label(kLabelChars, "%03d", s));
    }

    if (in_.radio_alt > 200.0) {
      speed_bands(SpeedBands{2.53, 3.0, -108, -113, -110, fine_pen_y(kRed, 3), fine_pen_y(kRed, 1), fine_pen(kAmber, 2),
                             fine_pen(kAmber, 3), fine_pen(kAmber, 1)},
                  in_.ias, in_.vmax, in_.vstall);
    }

    // Speed index.
    fline(fine_pen(kAmber, 2), -114, 0, -149, 0);
    fline(fine_pen(kAmber, 4), -144, 0, -149, 0);
    const gp::Point tri[] = {f_.P(-115, 0), f_.P(-107, -4), f_.P(-107, 4)};
    g_->FillPolygon(brush(kAmber), tri, 3);

    // Selected-speed bug: 2.6 units per knot, its vertical fine coordinates taken with fx, which
    // puts it on the tape's scale at this grid's aspect ratio.
    {
      // A bug 20 knots above the speed gives -52. There is no limit here: a distant bug falls
      // outside the clip, and selected_readouts prints its value once it is more than 40 knots
      // away.
      const double b = std::trunc(-(in_.speed_bug - in_.ias) * 2.6);
      const gp::Pen* bug = fine_pen_y(kWhite, 2);
      auto bx = [&](double y) { return saturate_i32(y * fx()); };
      g_->DrawLine(bug, f_.X(-115), bx(b - 1), f_.X(-106), bx(b - 7));
      g_->DrawLine(bug, f_.X(-106), bx(b - 7), f_.X(-106), bx(b + 7));
      g_->DrawLine(bug, f_.X(-106), bx(b + 7), f_.X(-115), bx(b + 1));
    }

    // Take-off speeds.
    if (vr_speed > 0) {
      // This writes the shared v1_speed, not a local copy, so the substituted value remains after
      // drawing.
      if (v1_speed == 0) v1_speed = vr_speed;
      if (in_.radio_alt < 30.0) {
        ftext(11, kGreen, -113, speed_y_ias(v1_speed) - 7, "1");
        // The ring is 6 high, so starting 3 units higher centres it on the speed.
        const double yr = speed_y_ias(vr_speed) - 3.0;
        g_->DrawEllipse(fine_pen(kCyan, 2), f_.X(-118), f_.Y(yr), f_.X(6), f_.Y(6));
      }
      if (in_.radio_alt < 800.0 && v2_speed > 0) {
        const double y2 = speed_y_ias(v2_speed);
        const gp::Pen* green = fine_pen(kGreen, 2);
        auto vx = [&](double y) { return saturate_i32(y * fx()); };
        // Two dashes, 2 units above and 2 below the speed, leave the exact position between them.
        g_->DrawLine(green, f_.X(-123), vx(y2 - 2), f_.X(-114), vx(y2 - 2));
        g_->DrawLine(green, f_.X(-123), vx(y2 + 2), f_.X(-114), vx(y2 + 2));
      }
    }
  }

  void speed_trend() {
    f_.fine();
    // A rising speed gives a negative y, so the arrow points up: a trend of 0.1 gives -44.1. The
    // limit of 102 keeps its tip inside the tape's 105.
    trend_arrow(fine_pen(kAmber, 2), -117, std::clamp(-in_.trend * 180.0 * 2.45, -102.0, 102.0));
  }

  // --- altitude tape with its drum readout ---
  void altitude_tape() {
    const double a = in_.alt;
    f_.design();
    g_->SetClip(gp::Rect(95, -105, 58, 210));
    f_.fine();
    g_->FillRectangle(brush(tape_), f_.X(108), f_.Y(-105), f_.X(30), f_.Y(210));
    const gp::Pen* white = fine_pen_y(kWhite, 2);
    // Multiples of 100 from trunc(a + 600) down to a - 600: thirteen at most.
    const double top = std::floor(std::trunc(a + 600.0) / 100.0) * 100.0;
    for (int i = 0; i <= 13; ++i) {
      const double v = top - 100.0 * i;
      if (v < a - 600.0) break;
      // At 0.18 units per foot, 600 feet take 108 units, just past the tape's end at 105.
      const double y = (a - v) * 0.18;
      fline(white, 133, y, 138, y);
      if (std::fmod(v, 500.0) == 0.0) {
        // The label counts hundreds, so 1500 is written 015.
        ftext(12, kWhite, 108, y - 8, format_label(kLabelChars, "%03.0f", std::trunc(v / 100.0)));
      }
    }
    const double b = std::trunc(-(in_.altitude_bug - a) * 0.1825);
    const double bug[][2] = {{110, b}, {105, b - 5}, {105, b - 16}, {120, b - 16},
                             {120, b + 16}, {105, b + 16}, {105, b + 5}, {110, b}};
    fpoly(fine_pen(kCyan, 2), bug);
    // The readout box reaches x = 154, past the tape's clip, so the clip has to go first.
    g_->ResetClip();
    fline(white, 108, -105, 139, -105);
    fline(white, 138, -105, 138, 105);
    fline(white, 108, 105, 139, 105);

    const double box[][2] = {{108, 0}, {108, -8}, {138, -8}, {138, -13}, {154, -13},
                             {154, 13}, {138, 13}, {138, 8}, {108, 8}, {108, 0}};
    gp::Point pts[10];
    fpoints(box, pts);
    ReadoutWindow window(g_, brush(kBlack), pts, 10);

    const std::string field = altitude_field(a, 0);
    const double big_x[] = {105, 115, 125};
    for (size_t i = 0; i < 3; ++i) {
      // A field shorter than three characters leaves the remaining places blank.
      if (i < field.size()) ftext(17, kGreen, big_x[i], -9, field.substr(i, 1));
    }
    const int t = digit_at(field, 4);
    const int u = digit_at(field, 5);
    // The drum counts in twenties, so an odd t is lowered to the even digit and its ten is carried
    // into p. With t = 3 and u = 7 the drum starts at 2, p is 17 and o is trunc(4.2) = 4.
    const Drum dr = make_drum(t % 2 == 1 ? t - 1 : t, 2, 8);
    const int p = t % 2 == 1 ? u + 10 : u;
    // p runs from 0 to 19 and a row is 12 high, hence 0.6 per step: after 20 steps the figures
    // have moved one full row and the next pair takes over without a jump.
    const double o = std::trunc(p * 0.6 - 6.0);
    const DrumColumn column = drum_column(dr, true);
    for (int i = 0; i < 5; ++i) {
      ftext(12, kGreen, 137, o + 12.0 * (i - 2), format_label(kLabelChars, "%d0", column.figures[i]));
    }
    const double outline[][2] = {{108, -8}, {138, -8}, {138, -13}, {154, -13},
                                 {154, 13}, {138, 13}, {138, 8}, {108, 8}};
    gp::Point edge[8];
    fpoints(outline, edge);
    // The outline is handed over after the digits have been drawn.
    window.close(fine_pen(kAmber, 2), edge, 8);
  }

  // --- heading tape ---
  void heading_tape() {
    f_.design();
    g_->SetClip(gp::Rect(-90, 130, 180, 25));
    f_.fine();
    g_->FillRectangle(brush(tape_), f_.X(-90), f_.Y(130), f_.X(180), f_.Y(25));
    const gp::Pen* white = fine_pen_y(kWhite, 2);
    g_->DrawRectangle(white, f_.X(-90), f_.Y(130), f_.X(180), f_.Y(25));
    const double h = in_.heading;
    const double frac = h - std::trunc(h);
    // Each pass handles one degree to the left and one to the right. At 3.6 units per degree the
    // half width of 90 is used up after 25 degrees, so the later passes fall outside the clip.
    for (int i = 0; i <= 55; ++i) {
      double L = h - i;
      if (L < 0.0) L += 360.0;
      double R = h + i;
      if (R >= 360.0) R -= 360.0;
      const int l = static_cast<int>(std::trunc(L));
      const int r = static_cast<int>(std::trunc(R));
      if (l % 5 != 0 && r % 5 != 0) continue;
      // The whole degree lies left of the exact heading by the fraction: heading 2.5 with i = 3
      // gives L = 359.5, so degree 359 stands at -3.5 * 3.6 = -12.6.
      const double xl = -(frac + i) * 3.6;
      // On the right the fraction counts the other way: heading 2.5 with i = 3 gives degree 5 at
      // 2.5 * 3.6 = 9.
      const double xr = (i - frac) * 3.6;
      if (l % 10 == 0) {
        const std::string s = format_label(kLabelChars, "%2d", static_cast<int>(std::trunc(L / 10.0)));
        if (l % 30 == 0) {
          ftext(15, kWhite, xl - 10, 138, s);
        } else {
          ftext(12, kWhite, xl - 8, 140, s);
        }
      }
      // At i = 0 both sides name the same degree, which the left branch has already labelled.
      if (r % 10 == 0 && i >= 1) {
        const std::string s = format_label(kLabelChars, "%2d", static_cast<int>(std::trunc(R / 10.0)));
        if (r % 30 == 0) {
          ftext(15, kWhite, xr - 8, 138, s);
        } else {
          ftext(12, kWhite, xr - 8, 140, s);
        }
      }
      if (l % 5 == 0) fline(white, xl, 130, xl, 135);
      if (r % 5 == 0) fline(white, xr, 130, xr, 135);
    }
    const double t = std::trunc(wrap180(in_.track - h) * 3.6);
    const double diamond[][2] = {{t, 132}, {t + 4, 138}, {t, 144}, {t - 4, 138}, {t, 132}};
    fpoly(fine_pen(kGreen, 2), diamond);
    // The bug and its figure stand above y = 130, outside the tape's clip.
    g_->ResetClip();

    const double delta = wrap180(in_.heading_bug - h);
    // 25 degrees is exactly the tape's half width. Beyond it the selected heading is written at
    // the side to turn towards.
    if (delta > 25.0 || delta < -25.0) {
      ftext(12, kCyan, delta > 25.0 ? 68 : -90, 118, format_label(kLabelChars, "%03.0f", in_.heading_bug));
    } else {
      const double x = std::trunc(delta * 3.6);
      const double tri[][2] = {{x, 130}, {x - 5, 120}, {x + 5, 120}, {x, 130}};
      fpoly(fine_pen(kCyan, 2), tri);
    }
  }

  // --- vertical speed ---
  void vertical_speed_scale() {
    f_.design();
    const gp::Point tape[] = {{156, 0}, {156, -90}, {168, -70}, {168, 70}, {156, 90}, {156, 0}};
    g_->FillPolygon(brush(tape_), tape, 6);
    const gp::Pen* white2 = pen(kWhite, 2);
    for (int y : {0, 28, -28, 56, -56, 74, -74}) g_->DrawLine(white2, 156, y, 160, y);
    const gp::Pen* white1 = pen(kWhite, 1);
    g_->DrawLine(white1, 156, 65, 160, 65);
    g_->DrawLine(white1, 156, -65, 160, -65);

    const double vs = in_.vs;
    const double m = std::fabs(vs);
    // The scale is compressed in steps: 500 gives 28, 1000 gives 56, 1500 gives 64 and 2000 gives
    // 72; anything faster rests at 74.
    int32_t n = 74;
    if (m < 1000.0) {
      n = saturate_i32(m * 0.056);
    } else if (m <= 2000.0) {
      n = saturate_i32(56.0 + (m - 1000.0) * 0.016);
    }
    const gp::Pen* green = pen(kGreen, 4);
    if (vs >= 0.0) {
      // The needle starts at x = 206, right of the scale, so its slope changes with n as if it
      // turned about a distant point.
      g_->DrawLine(green, 206, 0, 156, -n);
      // Small rates get no figure. From 200 on, the number of hundreds rides just beyond the
      // needle's tip, on black so that it stays readable.
      if (vs >= 200.0) {
        g_->FillRectangle(brush(kBlack), 156, -10 - n, 15, 10);
        dtext(9, kGreen, 156, -10 - n, format_label(kLabelChars, "%d", saturate_i32(vs / 100.0)));
      }
    } else {
      g_->DrawLine(green, 206, 0, 156, n);
      if (vs <= -200.0) {
        g_->FillRectangle(brush(kBlack), 156, n, 15, 10);
        // The figure uses the magnitude; that it stands below the scale tells the descent.
        dtext(9, kGreen, 156, n, format_label(kLabelChars, "%d", saturate_i32(m / 100.0)));
      }
    }
  }

  // --- texts ---
  void ils_data() {
    f_.design();
    // The Mach number is written in this corner from 0.4 upwards, so the station data give way to
    // it. The negated tests also return when either value is NaN.
    if (!(in_.mach < 0.4) || !(get_nav1_signal() > 0.0)) return;
    dtext(12, kMagenta, -150, 118, format_label(kLabelChars, "%s", nav1_station_ident().c_str()));
    dtext(12, kMagenta, -150, 130, format_label(kLabelChars, "%3.2f", nav1_active_frequency_mhz()));
    // The bound limits the length of the text; a distance of 0 or less leaves the line out.
    const double dme = bounded(nav1_dme_distance, -9999.0, 9999.0);
    if (dme > 0.0) dtext(12, kMagenta, -150, 142, format_label(kLabelChars, "%2.1f NM", dme));
  }

  void selected_readouts() {
    f_.design();
    if (in_.speed_bug > 0.0) {
      const std::string s = format_label(kLabelChars, "%4.0f", in_.speed_bug);
      // At 140 knots the selected speed is written above the tape when it exceeds 180 and below it
      // when under 100; between these the bug on the tape shows it.
      if (in_.speed_bug > in_.ias + 40.0) {
        dtext(12, kCyan, -150, -119, s);
      } else if (in_.speed_bug < in_.ias - 40.0) {
        dtext(12, kCyan, -150, 106, s);
      }
    }
    if (in_.altitude_bug > 0.0) {
      const std::string s = format_label(kLabelChars, "%4.0f", in_.altitude_bug);
      // Same rule for altitude, with a margin of 500.
      if (in_.altitude_bug > in_.alt + 500.0) {
        dtext(12, kCyan, 105, -119, s);
      } else if (in_.altitude_bug < in_.alt - 500.0) {
        dtext(12, kCyan, 105, 106, s);
      }
    }
  }

  void baro_mach_marker() {
    f_.design();
    if (standard_pressure(in_.mb)) {
      g_->DrawRectangle(pen(kAmber, 2), 100, 130, 30, 12);
      dtext(12, kCyan, 100, 130, "STD");
    } else {
      dtext(12, kWhite, 100, 120, "QNH");
      dtext(12, kCyan, 130, 120, format_label(kLabelChars, "%4.0f", in_.mb));
      dtext(12, kCyan, 100, 135, format_label(kLabelChars, "%2.2f IN", in_.inhg));
    }
    if (in_.mach >= 0.4) {
      // Below 1.0 the point is typed by hand before the thousandths, so 0.78 reads .780; from 1.0
      // on two decimals are used and the value stops at 99.
      const std::string s = in_.mach < 1.0 ? format_label(kLabelChars, ".%2.0f", in_.mach * 1000.0)
                                           : format_label(kLabelChars, "%.2f", std::min(in_.mach, 99.0));
      dtext(13, kGreen, -150, 120, s);
    }
    const double marker = get_marker_beacon();
    if (marker == 1.0) dtext(12, kCyan, 80, 88, "OM");
    if (marker == 2.0) dtext(12, kAmber, 80, 88, "MM");
    if (marker == 3.0) dtext(12, kWhite, 80, 88, "IM");
  }

  void annunciations() {
    f_.design();
    const gp::Pen* white2 = pen(kWhite, 2);
    for (int x : {-85, -5, 65, 120}) g_->DrawLine(white2, x, -155, x, -117);
    if (ap_master == 1.0) dtext(12, kWhite, 125, -155, "AP1");
    const double vsb = bounded(ap_vs_bug, -99999.0, 99999.0);
    // Vertical texts appear only during altitude hold. With VNAV engaged the sign of the selected
    // rate chooses CLB, DES or ALT; otherwise ALT is shown, joined by the rate once it reaches 200
    // either way.
    if (ap_altitude_hold == 1.0) {
      if (vnav_engaged != 0) {
        if (vsb > 0.0) {
          dtext(12, kCyan, -80, -155, "CLB");
        } else if (vsb < 0.0) {
          dtext(12, kCyan, -80, -155, "DES");
        } else {
          dtext(12, kCyan, -80, -141, "ALT");
        }
      } else {
        // The plus is part of the format because %4.0f writes a sign only for negative rates.
        if (vsb >= 200.0) dtext(12, kCyan, -80, -155, format_label(kLabelChars, "V/S +%4.0f", vsb));
        if (vsb <= -200.0) dtext(12, kCyan, -80, -155, format_label(kLabelChars, "V/S %4.0f", vsb));
        dtext(12, kCyan, -80, -141, "ALT");
      }
    }
    // Heading hold takes precedence: GPS NAV can appear only while it is off.
    if (ap_heading_hold == 1) {
      if (lnav_engaged == 0) {
        dtext(12, kCyan, 0, -155, "HDG");
      } else {
        dtext(12, kCyan, 0, -141, "NAV");
      }
    } else if (ap_nav1_hold == 1.0) {
      dtext(12, kCyan, -5, -141, "GPS NAV");
    }
    // This has a row of its own, so it can stand together with the lateral mode above.
    if (ap_approach_hold == 1.0) dtext(12, kCyan, 0, -127, "APP");
    if (get_flight_director_active() != 0) dtext(12, kWhite, 125, -141, "1FD");
    if (autothrottle_on == 1.0) dtext(12, kWhite, 125, -127, "A/THR");
    // Speed hold wins if both flags are set, since the two texts share one place.
    if (ap_airspeed_hold == 1.0) {
      dtext(12, kCyan, -135, -155, "SPEED");
    } else if (ap_mach_hold == 1.0) {
      dtext(12, kCyan, -135, -155, "MACH");
    }
  }

  FlightInputs in_;
  gp::ARGB sky_, ground_, tape_;
};

}  // namespace

std::string nav1_station_ident(size_t max_bytes) { return host_var_text(47, max_bytes); }

double nav1_active_frequency_mhz() { return host_var_bcd_frequency_mhz(24); }

// Only the class is named here; draw_picture is given the state and the surface.
void draw_pfd_a320eadi(DisplayState* state, gp::Graphics* graphics) { draw_picture<A320Picture>(state, graphics); }

}  // namespace vyr
