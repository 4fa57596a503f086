// The B777 PFD: rounded attitude window, speed tape with rolling readout, altitude tape with
// readout, vertical speed scale, the top of the compass rose, the annunciator band and the data
// fields, drawn in one pass.
#include <algorithm>
#include <cmath>
#include <string>

#include "display/colour.h"
#include "display/label_text.h"
#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "pfd/pfd_frames.h"
#include "pfd/pfd_renderers.h"
#include "pfd/pfd_state.h"
#include "platform/win32/text.h"

namespace vyr {

using namespace pfd;

namespace {

// The two reds serve the marker beacon: kRedPen colours its ring and the speed tape's limit bands,
// kRedBrush only the OM lettering.
constexpr gp::ARGB kRedPen = kRed;
constexpr gp::ARGB kRedBrush = 0xFFFA0000u;
// The ladder's clip lies within 103 design units of the centre; a rung (its labels and marks
// within 10 units of it) farther than this shows nowhere in it at any bank.
constexpr double kLadderReach = 130.0;

// Draws the whole instrument from one snapshot of the flight inputs. Coordinates are design units
// about the attitude window's centre, with y growing downwards, so anything above the centre is
// negative.
class B777Picture : PfdPicture {
 public:
  // The page is 260 by 260 units with its origin at (115, 130), so x runs from -115 to 145 and y
  // from -130 to 130. The literal coordinates in the methods below rely on these numbers.
  B777Picture(gp::Graphics* g, int32_t w, int32_t h)
      : PfdPicture(g, w, h, 260.0, 260.0, 115.0, 130.0, "Arial"), in_(read_flight_inputs()) {
    background_ = colour_from_settings(b777pfd_bkgrd_color_red, b777pfd_bkgrd_color_green, b777pfd_bkgrd_color_blue);
    sky_ = colour_from_settings(b777pfd_sky_color_red, b777pfd_sky_color_green, b777pfd_sky_color_blue);
    ground_ = colour_from_settings(b777pfd_grnd_color_red, b777pfd_grnd_color_green, b777pfd_grnd_color_blue);
    tape_ = colour_from_settings(b777pfd_tape_color_red, b777pfd_tape_color_green, b777pfd_tape_color_blue);
  }

  // Order matters because later parts paint over earlier ones. attitude_window() also builds the
  // clip paths the flight director needs, and each part sets its own frame before it draws.
  void draw() {
    attitude_window();
    speed_tape();
    altitude_tape();
    bank_scale();
    annunciator_band();
    vertical_speed_scale();
    data_fields();
    deviation_scales();
    marker_beacon();
    compass();
    g_->ResetClip();
  }

 private:
  // --- attitude window ---
  void attitude_window() {
    f_.design();
    // Four corner arcs of radius 15 make a box from -70 to 70 across and -75 to 75 down; GDI+
    // joins successive arcs with straight edges.
    window_clip_.AddArc(-70, -75, 30, 30, 180.0f, 90.0f);
    window_clip_.AddArc(40, -75, 30, 30, 270.0f, 90.0f);
    window_clip_.AddArc(40, 45, 30, 30, 0.0f, 90.0f);
    window_clip_.AddArc(-70, 45, 30, 30, 90.0f, 90.0f);
    window_clip_.CloseFigure();
    // The ladder gets a narrower outline than the window: an arch that peaks at y = -65, then
    // straight sides and a flat bottom at 75. This keeps rungs and labels out of the strip under
    // the bank scale.
    ladder_clip_.AddArc(-85.0f, -65.0f, 170.0f, 141.0f, 210.0f, 120.0f);
    const gp::Point ladder_edge[] = {{70, -35}, {70, 75}, {-70, 75}, {-70, -35}};
    ladder_clip_.AddLines(ladder_edge, 4);
    ladder_clip_.CloseFigure();
    // The sky and the ground fill through the window's pixels as boxes (no mask for the two
    // largest fills).
    set_pixel_clip(g_, window_clip_, width_, height_);

    // Three units make one degree, and a negative pitch is nose up. At 5 degrees nose up in_.pitch
    // is -5, H is 15, and the upper 5 degree rung lands at 15 - 15 = 0, on the aircraft symbol.
    const double H = -3.0 * in_.pitch;
    f_.fine(in_.bank);
    const gp::Point sky[] = {f_.P(-375, -390), f_.P(145, -130), f_.P(145, H), f_.P(-375, H)};
    const gp::Point ground[] = {f_.P(-375, H), f_.P(145, H), f_.P(145, 130), f_.P(-375, 130)};
    g_->FillPolygon(brush(sky_), sky, 4);
    g_->FillPolygon(brush(ground_), ground, 4);

    // The frame goes back to level before the clip is set, because GDI+ puts a clip path through
    // the transform in force at that moment. The outline then stays upright while the rungs turn
    // with the bank.
    f_.design();
    g_->SetClip(&ladder_clip_);
    f_.fine(in_.bank);
    const gp::Pen* ladder = fine_pen(kWhite, 1);
    // Each pass draws one rung above the horizon and its twin below. The horizon itself has no
    // twin, so zero is handled apart.
    for (int n = 0; n <= 90; n += 5) {
      if (n == 0) {
        fline(ladder, -130, H, 130, H);
        continue;
      }
      const double yu = H - 3.0 * n;
      const double yd = H + 3.0 * n;
      for (double y : {yu, yd}) {
        if (std::fabs(y) > kLadderReach) continue;
        if (n % 10 == 0) {
          fline(ladder, -32, y, 32, y);
          const std::string label = format_label(kLabelChars, "%d", n);
          ftext(9, kWhite, 32, y - 5, label);
          ftext(9, kWhite, -45, y - 5, label);
        } else {
          fline(ladder, -16, y, 16, y);
        }
      }
      // Short ticks sit 8 units from each rung on the side towards the horizon, roughly halfway to
      // the next one. With H = 0 and n = 5 the upper rung is at -15 and its tick at -7.
      if (std::fabs(yu) <= kLadderReach) fline(ladder, -8, yu + 8, 8, yu + 8);
      if (std::fabs(yd) <= kLadderReach) fline(ladder, -8, yd - 8, 8, yd - 8);
    }

    if (get_flaps_deployed() > 0.0) {
      const double v = get_pitch_limit_value();
      // The limit marks move up as the value grows: 0 gives y = 37 and 12500 gives -3. From 25000
      // on, or if the value is not a number, they rest at -40. The bounds keep an extreme negative
      // value drawable.
      const double y = v < 25000.0 ? bounded(37.0 - v / 25000.0 * 80.0, -1e6, 1e6) : -40.0;
      const gp::Pen* amber = fine_pen(kAmber, 2);
      // The sign mirrors one set of whiskers to the left and right of the centre.
      for (int s : {-1, 1}) {
        fline(amber, 30 * s, y, 30 * s, y - 6);
        fline(amber, 30 * s, y - 5, 42 * s, y - 5);
        fline(amber, 33 * s, y - 5, 36 * s, y - 12);
        fline(amber, 36 * s, y - 5, 39 * s, y - 12);
        fline(amber, 39 * s, y - 5, 42 * s, y - 12);
      }
    }

    f_.design();
    aircraft_symbol();
    flight_director();
    f_.design();
    if (in_.radio_alt < 2500.0) {
      g_->FillRectangle(brush(background_), -20, 53, 40, 15);
      // The lower bound keeps the number to five characters; the upper end is already held by the
      // 2500 test.
      dtext(15, kWhite, -20, 53, format_label(kLabelChars, "%4.0f", std::max(in_.radio_alt, -9999.0)));
    }
    flight_path_vector();
    g_->ResetClip();
  }

  void aircraft_symbol() {
    const gp::SolidBrush* black = brush(kBlack);
    // The same setting picks both symbol and director: zero gives the wedge with the V-shaped cue,
    // anything else the wing bars with the cross. Change this test and the one in
    // flight_director() together.
    if (eadi_dual_cue == 0) {
      const gp::Point ch[] = {{0, 0}, {40, 15}, {20, 15}, {0, 0}, {-20, 15}, {-40, 15}, {0, 0}};
      fill_and_outline(g_, black, pen(kWhite, 2), ch, 7);
      return;
    }
    const WingBars bars = {
        {{-26, 0}, {-26, -2}, {-60, -2}, {-60, 2}, {-30, 2}, {-30, 10}, {-26, 10}, {-26, 0}},
        {{-2, -2}, {-2, 2}, {2, 2}, {2, -2}, {-2, -2}},
        {{26, 0}, {26, -2}, {60, -2}, {60, 2}, {30, 2}, {30, 10}, {26, 10}, {26, 0}}};
    draw_wing_bars(g_, black, pen(kWhite, 1), bars);
  }

  void flight_director() {
    if (get_flight_director_active() == 0) return;
    // The bars are brought up to date before either cue is drawn, since the V reads fd_pitch_bar
    // and fd_bank_bar directly.
    update_fd_bars(in_.bank, in_.pitch, 0.11);
    // Widens the clip from the ladder's outline to the full window. It stays set for the radio
    // altitude and the flight path vector until attitude_window() resets it; with the director
    // off, those two are drawn under the ladder's clip.
    g_->SetClip(&window_clip_);
    if (eadi_dual_cue == 0) {
      // Uses the ladder's 3 units per degree, so the cue and the rungs agree. The offset is built
      // into the points and the bank into the frame, so the V shifts along its own tilted axis.
      const int32_t yp = saturate_i32(fd_pitch_bar * 3.0);
      f_.design(wrap180(fd_bank_bar));
      const gp::Point v[] = {{0, yp},       {50, yp + 10},  {45, yp + 15},  {50, yp + 15}, {50, yp + 10},
                             {45, yp + 15}, {0, yp},        {-45, yp + 15}, {-50, yp + 10}, {-50, yp + 15},
                             {-45, yp + 15}, {-50, yp + 10}, {0, yp}};
      g_->DrawLines(pen(kMagenta, 1), v, 13);
    } else {
      draw_fd_cross(g_, t_, FdCross{kMagenta, 2, 2.4, 3.0, 45, 0.0});
    }
  }

  void flight_path_vector() {
    draw_flight_path_vector(g_, pen(kWhite, 1), -1.8, 3.0, FpvRange{65, 70, true});
  }

  void bank_scale() {
    // The pointer and the slip box below it share the banked frame and turn together, while the
    // scale marks are fixed.
    f_.design(in_.bank);
    const gp::Pen* white = pen(kWhite, 1);
    const gp::Point pointer[] = {{0, -70}, {4, -62}, {-4, -62}, {0, -70}};
    g_->DrawLines(white, pointer, 4);
    const int32_t ball = saturate_i32(get_turn_coordinator_ball() / 15.875);
    // A ball value of 127 moves the box 8 units. The half width of 5 is taken off in double,
    // because the integer may already sit at its lowest limit.
    g_->DrawRectangle(white, saturate_i32(static_cast<double>(ball) - 5.0), -62, 10, 3);
    for (int a : {-60, -45, -30, -20, -10, 0, 10, 20, 30, 45, 60}) {
      f_.design(a);
      if (a == 0) {
        const gp::Point tri[] = {{0, -70}, {3, -75}, {-3, -75}, {0, -70}};
        g_->FillPolygon(brush(kWhite), tri, 4);
      } else {
        // Every mark is drawn straight up in a frame turned by its own angle. Those at 30 degrees
        // are 10 units long, at 60 degrees 7, and the rest 5.
        const int end = a == 30 || a == -30 ? -80 : a == 60 || a == -60 ? -77 : -75;
        g_->DrawLine(white, 0, -70, 0, end);
      }
    }
  }

  void deviation_scales() {
    f_.design();
    const gp::Pen* white2 = pen(kWhite, 2);
    if (get_nav1_has_glideslope()) {
      for (int y : {-36, -19, 19, 36}) g_->DrawEllipse(white2, 72, y, 5, 5);
      // The divisor maps a deviation of 127 to 34 units, here and for the localizer below.
      // Saturation only protects the conversion to integer; it does not hold the diamond at the
      // end of the scale.
      const int32_t g = saturate_i32(nav1_glideslope_deviation / 3.7352941);
      const gp::Point d[] = {{71, g}, {75, g - 5}, {79, g}, {75, g + 5}, {71, g}};
      g_->FillPolygon(brush(kMagenta), d, 5);
      g_->DrawLine(white2, 70, 0, 82, 0);
    }
    if (get_nav1_signal() > 0.0 && get_nav1_is_localizer()) {
      for (int x : {-32, -17, 15, 32}) g_->DrawEllipse(white2, x, 83, 5, 5);
      const int32_t l = saturate_i32(nav1_course_deviation / 3.7352941);
      const gp::Point d[] = {{l, 81}, {l + 5, 85}, {l, 89}, {l - 5, 85}, {l, 81}};
      g_->FillPolygon(brush(kMagenta), d, 5);
      g_->DrawLine(white2, 0, 79, 0, 91);
    }
  }

  // --- speed tape and readout ---
  double speed_y(double s) const { return (in_.ias - s) * 1.5; }

  void speed_tape() {
    f_.design();
    // The clip reaches 10 units past the tape's right edge at -80, leaving room for the bug, the
    // bands and the reference labels.
    g_->SetClip(gp::Rect(-115, -100, 45, 200));
    f_.fine();
    g_->FillRectangle(brush(tape_), f_.X(-115), f_.Y(-100), f_.X(35), f_.Y(200));
    const gp::Pen* white1 = fine_pen(kWhite, 1);
    const int32_t ref = static_cast<int32_t>(std::trunc(in_.ias));
    // Starts at the first multiple of 10 no lower than 70 knots below the current speed: 253 gives
    // (183 + 9) / 10 * 10 = 190. Zero is the floor, so no negative speeds appear. Seventy knots is
    // 105 units, just past the tape's ends.
    for (int32_t s = std::max(0, (ref - 70 + 9) / 10 * 10); s < ref + 70; s += 10) {
      if (s < ref - 70) continue;
      // The height uses the unrounded speed, so the marks glide between whole knots although the
      // loop counts from a truncated one.
      const double y = speed_y(s);
      fline(white1, -86, y, -80, y);
      if (s % 20 == 0) ftext(9, kWhite, -110, y - 5, format_label(kLabelChars, "%3d", s));
    }
    if (in_.radio_alt > 200.0) {
      const gp::Pen* red = fine_pen(kRedPen, 3);
      speed_bands(SpeedBands{1.5, 4.5, -75, -80, -77, red, nullptr, fine_pen(kAmber, 2), red, nullptr}, in_.ias, in_.vmax,
                  in_.vstall);
    }
    const double b = -(in_.speed_bug - in_.ias) * 1.5;
    const double bug[][2] = {{-86, b}, {-81, b - 5}, {-71, b - 5}, {-71, b + 5}, {-81, b + 5}, {-86, b}};
    fpoly(fine_pen(kMagenta, 1), bug);

    // Take-off speeds.
    if (vr_speed < 1) {
      if (in_.radio_alt < 30.0) {
        ftext(6.5, kAmber, -81, -57, "NO");
        ftext(6.5, kAmber, -78, -47, "V");
        ftext(6.5, kAmber, -78, -37, "S");
        ftext(6.5, kAmber, -78, -30, "P");
        ftext(6.5, kAmber, -78, -23, "D");
      }
    } else {
      // An unset V1 takes the value of VR. This writes to the shared variable, so the change
      // outlasts this drawing pass.
      if (v1_speed == 0) v1_speed = vr_speed;
      const double vr = vr_speed, v1 = v1_speed, v2 = v2_speed;
      // Four knots are only 6 units, less than the 6.5 lettering, so labels that close would
      // overlap. A single R at VR then replaces all three, V2 included.
      if (std::fabs(vr - v1) < 4.0 || std::fabs(vr - v2) < 4.0) {
        if (in_.radio_alt < 30.0) ftext(6.5, kAmber, -78, speed_y(vr) - 7, "R");
      } else {
        if (in_.radio_alt < 30.0) {
          ftext(6.5, kAmber, -81, speed_y(v1) - 7, "V1");
          ftext(6.5, kAmber, -81, speed_y(vr) - 7, "VR");
        }
        if (in_.radio_alt < 800.0 && v2_speed > 0) ftext(6.5, kAmber, -81, speed_y(v2) - 7, "V2");
      }
    }
    if (vref_speed > 0 && in_.radio_alt > 300.0) {
      const double y = speed_y(vref_speed);
      ftext(5, kGreen, -82, y - 3, "REF");
      fline(fine_pen(kGreen, 2), -83, y, -93, y);
    }

    // A trend of 0.1 gives -25.2, an upward arrow. The clamp keeps the tip 8 units inside the
    // tape's ends.
    trend_arrow(fine_pen(kGreen, 2), -83, std::clamp(-in_.trend * 180.0 * 1.4, -92.0, 92.0));
    g_->ResetClip();

    // Readout box with the rolling units drum.
    const double box[][2] = {{-85, 0},   {-90, -5}, {-90, -15}, {-115, -15},
                             {-115, 15}, {-90, 15}, {-90, 5},   {-85, 0}};
    gp::Point pts[8];
    fpoints(box, pts);
    ReadoutWindow window(g_, brush(background_), pts, 8);
    const std::string field = speed_field(in_.ias, 5);
    if (field.size() >= 1) ftext(12, kWhite, -117, -7, field.substr(0, 1));
    if (field.size() >= 2) ftext(12, kWhite, -109, -7, field.substr(1, 1));
    // The last whole digit rolls on a drum in steps of 1 with 9 as its highest figure, while the
    // two digits before it are drawn as fixed text.
    const Drum dr = make_drum(digit_at(field, 3), 1, 9);
    // Below one knot the drum stands still.
    const int hundredths = in_.ias < 1.0 ? 0 : digit_at(field, 5) * 10 + digit_at(field, 6);
    // Slides the drum down as the fraction of a knot grows: 0 hundredths gives -7, 50 gives 0 and
    // 99 gives 7. Truncation moves it in whole units.
    const double o = std::trunc(hundredths / 10.0 * 1.5 - 7.0);
    const DrumColumn column = drum_column(dr, true);
    for (int i = 0; i < 5; ++i) {
      ftext(12, kWhite, -101, o + 12.0 * (i - 2), format_label(kLabelChars, "%d", column.figures[i]));
    }
    window.close(fine_pen(kWhite, 1));
  }

  // --- altitude tape, readout and bug ---
  void altitude_tape() {
    const double a = in_.alt;
    f_.design();
    g_->SetClip(gp::Rect(80, -100, 40, 200));
    f_.fine();
    g_->FillRectangle(brush(tape_), f_.X(85), f_.Y(-100), f_.X(35), f_.Y(200));
    const gp::Pen* white1 = fine_pen(kWhite, 1);
    // The multiples of 100 within 500 feet either way; at most eleven.
    const double whole = std::trunc(a);
    // Rounds down rather than towards zero, which matters far below sea level: -650 gives -1.5,
    // hence -200, whereas truncation would give -100, more than 500 feet away. At 12340 the top
    // mark is 12800.
    const double top = std::floor((whole + 500.0) / 100.0) * 100.0;
    // Counting with an integer ends the loop even when an altitude is so large that taking 100
    // from it changes nothing.
    for (int i = 0; i <= 11; ++i) {
      const double V = top - 100.0 * i;
      if (V < whole - 500.0) break;
      // One hundred feet take 24.55 units, so the 500 foot marks lie beyond the clip and lines
      // enter and leave at its edge.
      const double y = (whole - V) * 0.2455;
      fline(white1, 85, y, 92, y);
      if (std::fmod(V, 200.0) == 0.0) {
        ftext(9, kWhite, 93, y - 5, format_label(kLabelChars, "%03.0f", V));
        // Two extra lines, 5 units above and below, frame the zero label.
        if (V == 0.0) {
          fline(white1, 85, y - 5, 120, y - 5);
          fline(white1, 85, y + 5, 120, y + 5);
        }
      }
    }
    g_->ResetClip();

    const double box[][2] = {{87, 0},   {92, -5}, {92, -15}, {128, -15},
                             {128, 15}, {92, 15}, {92, 5},   {87, 0}};
    gp::Point pts[8];
    fpoints(box, pts);
    ReadoutWindow window(g_, brush(background_), pts, 8);
    const std::string field = altitude_field(a, 1);
    if (field.size() >= 1) ftext(12, kWhite, 91, -6, field.substr(0, 1));
    if (field.size() >= 2) ftext(12, kWhite, 99, -6, field.substr(1, 1));
    if (field.size() >= 3) ftext(11, kWhite, 107, -5, field.substr(2, 1));
    const int t = digit_at(field, 4);
    const int u = digit_at(field, 5);
    // The drum shows tens in steps of 20 feet, so an odd tens digit drops to the even one below
    // and its 10 feet go into p. For an altitude ending in 57 the drum is set to 4, p is 17 and o
    // is 5.
    const Drum dr = make_drum(t % 2 == 1 ? t - 1 : t, 2, 8);
    const int p = t % 2 == 1 ? u + 10 : u;
    // Twenty feet at 0.6 make 12 units, exactly the spacing of the figures, so the drum runs on
    // without a gap when the tens digit changes.
    const double o = std::trunc(p * 0.6 - 5.0);
    const DrumColumn column = drum_column(dr, true);
    for (int i = 0; i < 5; ++i) {
      ftext(11, kWhite, 113, o + 12.0 * (i - 2), format_label(kLabelChars, "%d0", column.figures[i]));
    }
    window.close(fine_pen(kWhite, 1));

    // The bug is drawn after the readout and so lies over it. The tape's clip has to be set again,
    // and it hides the bug once the selected altitude is more than about 470 feet away.
    f_.design();
    g_->SetClip(gp::Rect(80, -100, 40, 200));
    f_.fine();
    const double b = std::trunc(-(in_.altitude_bug - a) * 0.2455);
    const double bug[][2] = {{87, b},      {82, b - 5},  {82, b - 15}, {102, b - 15},
                             {102, b + 15}, {82, b + 15}, {82, b + 5},  {87, b}};
    fpoly(fine_pen(kMagenta, 1), bug);
    g_->ResetClip();
  }

  // --- annunciator band ---
  void annunciator_band() {
    f_.design();
    g_->FillRectangle(brush(tape_), -73, -130, 150, 20);
    const gp::Pen* white2 = pen(kWhite, 2);
    g_->DrawLine(white2, -23, -130, -23, -110);
    g_->DrawLine(white2, 25, -130, 25, -110);
    // Airspeed hold takes precedence when both holds are set.
    if (ap_airspeed_hold == 1.0) {
      dtext(13, kGreen, -70, -130, "SPD");
    } else if (ap_mach_hold == 1.0) {
      dtext(13, kGreen, -70, -130, "MACH");
    }
    if (ap_master == 0.0 && get_flight_director_active() != 0) dtext(13, kGreen, -29, -90, "FLT DIR");
    if (ap_master != 0.0) dtext(13, kGreen, -14, -90, "A/P");
    // LNAV is green only while heading hold is also on. Engaged without it, LNAV drops to small
    // white lettering on the lower row, and VNAV follows the same pattern in the right-hand cell.
    if (ap_heading_hold == 1) {
      if (lnav_engaged == 1) {
        dtext(12, kGreen, -18, -130, "LNAV");
      } else {
        dtext(10, kGreen, -23, -130, "HDG SEL");
      }
    } else if (lnav_engaged == 1) {
      dtext(9, kWhite, -15, -118, "LNAV");
    }
    if (ap_altitude_hold == 1.0) {
      if (vnav_engaged == 1) {
        dtext(9, kGreen, 27, -130, ap_airspeed_hold == 1.0 && vnav_set_spd == 1 ? "VNAV SPD" : "VNAV PTH");
      } else {
        dtext(12, kGreen, 30, -130, "ALT");
      }
    } else if (ap_approach_hold == 1.0) {
      dtext(12, kGreen, 30, -130, "APP");
    } else if (vnav_engaged == 1) {
      dtext(9, kWhite, 30, -118, "VNAV");
    }
  }

  // --- vertical speed ---
  void vertical_speed_scale() {
    f_.design();
    const gp::Point tape[] = {{130, 0},   {130, -20}, {125, -25}, {125, -70}, {135, -70}, {145, -40},
                              {145, 40},  {135, 70},  {125, 70},  {125, 25},  {130, 20},  {130, 0}};
    g_->FillPolygon(brush(tape_), tape, 12);
    const gp::Pen* white2 = pen(kWhite, 2);
    const gp::Pen* white1 = pen(kWhite, 1);
    for (int m : {0, 28, 48, 64}) {
      g_->DrawLine(white2, 130, -m, 135, -m);
      g_->DrawLine(white2, 130, m, 135, m);
    }
    for (int m : {14, 38, 56}) {
      g_->DrawLine(white1, 130, -m, 135, -m);
      g_->DrawLine(white1, 130, m, 135, m);
    }
    const std::pair<int, const char*> labels[] = {{28, "1"}, {48, "2"}, {64, "6"}};
    for (const auto& [m, s] : labels) {
      dtext(9, kWhite, 123, -m - 5, s);
      dtext(9, kWhite, 123, m - 5, s);
    }
    const double vs = in_.vs;
    const double mag = std::fabs(vs);
    // The scale tightens in three stretches: 28 units for the first 1000, 20 for the next and 16
    // from 2000 to 6000. So 1500 gives 38 and 4000 gives 56, both on the short marks. Above 6000
    // the needle keeps this starting value of 64.
    int32_t n = 64;
    if (mag < 1000.0) {
      n = saturate_i32(mag * 0.028);
    } else if (mag < 2000.0) {
      n = saturate_i32(28.0 + (mag - 1000.0) * 0.02);
    } else if (mag <= 6000.0) {
      n = saturate_i32(48.0 + (mag - 2000.0) * 0.004);
    }
    g_->DrawLine(white2, 145, 0, 130, vs > 0.0 ? -n : n);
    // Cut to whole hundreds towards zero, so 1540 reads 1500. The figure appears above the scale
    // in a climb and below it in a descent, there without its sign.
    const int32_t v = saturate_i32(std::trunc(vs / 100.0) * 100.0);
    if (vs > 100.0) dtext(9, kWhite, 123, -83, format_label(kLabelChars, "%4d", v));
    if (vs < -100.0) dtext(9, kWhite, 123, 73, format_label(kLabelChars, "%4d", -v));
  }

  // --- data fields and marker beacon ---
  void data_fields() {
    f_.design();
    if (ap_mach_hold == 1.0) {
      dtext(13, kMagenta, -110, -118, format_label(kLabelChars, "%.2f", bounded(get_ap_mach_hold_var(), -99.0, 99.0)));
    } else {
      dtext(13, kMagenta, -110, -118, format_label(kLabelChars, "%3.0f", in_.speed_bug));
    }
    dtext(13, kMagenta, 80, -118, format_label(kLabelChars, "%5.0f", in_.altitude_bug));
    const double mach = std::min(in_.mach, 99.0);
    if (mach >= 0.4) {
      // Subsonic values lose their leading zero: 0.784 becomes .784. Because nothing under 0.4 is
      // shown, the thousandths have at least three digits and no blank follows the point.
      dtext(15, kWhite, -110, 100,
            mach < 1.0 ? format_label(kLabelChars, ".%3.0f", mach * 1000.0) : format_label(kLabelChars, "%.3f", mach));
    }
    const double mb = in_.mb;
    if (standard_pressure(mb)) {
      dtext(11, kGreen, 85, 105, "STD");
    } else {
      dtext(9, kGreen, 85, 100, format_label(kLabelChars, "%2.2f IN", in_.inhg));
      dtext(9, kWhite, 85, 115, format_label(kLabelChars, "%4.0f HPA", mb));
    }
    if (get_nav1_signal() > 0.0) {
      // The bounds here and on the distance and decision height limit how many characters a wild
      // value can put into the label.
      dtext(9, kWhite, -70, -100,
            format_label(kLabelChars, "%s/%3.0f", nav1_station_ident().c_str(), bounded(nav1_obs, -999.0, 999.0)));
      dtext(9, kWhite, -70, -90, format_label(kLabelChars, "DME %3.1f", bounded(nav1_dme_distance, -9999.0, 9999.0)));
    }
    dtext(9, kGreen, 45, 80, "BARO");
    dtext(9, kGreen, 50, 90, format_label(kLabelChars, "%3.0f", bounded(get_decision_height(), -99999.0, 99999.0)));
  }

  void marker_beacon() {
    if (fms_frame_counter >= 8) return;  // flashes: 8 ticks of every 18
    f_.design();
    const double marker = get_marker_beacon();
    if (marker == 1.0) {
      dtext(9, kRedBrush, 50, -70, "OM");
      g_->DrawEllipse(pen(kRedPen, 2), 50, -73, 18, 18);
    } else if (marker == 2.0) {
      dtext(9, kAmber, 50, -70, "MM");
      g_->DrawEllipse(pen(kAmber, 2), 50, -73, 18, 18);
    } else if (marker == 3.0) {
      dtext(12, kWhite, 50, -70, "IM");
      g_->DrawEllipse(pen(kWhite, 2), 50, -72, 17, 17);
    }
  }

  // --- compass ---
  void compass() {
    const double h = in_.heading;
    // The rose's centre lies 100 units below the page's bottom edge, so with a radius of 130 only
    // its top 30 units show.
    const double kx = 115.0, ky = 360.0;
    f_.design_about(kx, ky);
    g_->FillEllipse(brush(tape_), -130, -130, 260, 260);
    const gp::Pen* white1 = pen(kWhite, 1);
    const gp::Point lubber[] = {{0, -130}, {3, -136}, {-3, -136}, {0, -130}};
    g_->DrawLines(white1, lubber, 4);
    // Track and bug are turned by their difference from the heading, which keeps the current
    // heading under the fixed triangle at the top.
    f_.design_about(kx, ky, wrap180(in_.track - h));
    g_->DrawLine(pen(kWhite, 2), 0, 0, 0, -130);
    g_->DrawLine(white1, -3, -111, 3, -111);
    const double bug = in_.heading_bug;
    f_.design_about(kx, ky, wrap180(bug - h));
    const gp::Point mark[] = {{0, -130}, {3, -134}, {5, -134}, {5, -130}, {-5, -130}, {-5, -134}, {-3, -134}, {0, -130}};
    g_->DrawLines(pen(kMagenta, 1), mark, 8);
    f_.design_about(kx, ky);
    dtext(10, kMagenta, -30, -111, format_label(kLabelChars, "%03.0f", bug));
    dtext(7, kMagenta, -12, -108, "H");
    dtext(7, kGreen, 15, -108, "MAG");
    for (int c = 0; c < 360; c += 5) {
      const double d = c - h;
      // Keeps marks within 55 degrees of the heading, including those across north: mark 350 at
      // heading 10 gives 340, the same turn as -20. A heading that is not a number fails every
      // comparison and draws no marks.
      if (!((d > -55.0 && d < 55.0) || d > 305.0 || d < -305.0)) continue;
      f_.design_about(kx, ky, d);
      g_->DrawLine(white1, 0, -127, 0, -130);
      if (c % 10 != 0) continue;
      const std::string s = c == 0 ? std::string("0") : format_label(kLabelChars, "%02d", c / 10);
      if (c % 30 == 0) {
        dtext(10, kWhite, c == 0 ? -6 : -9, -127, s);
      } else {
        dtext(7, kWhite, -6, -127, s);
      }
    }
  }

  // Read once at construction, so tapes, readouts and attitude agree within a pass. Values fetched
  // through the get_ functions are read as each part draws.
  FlightInputs in_;
  // attitude_window() appends to these paths and never clears them, so each object should draw
  // only once; a second pass would add the same outlines again.
  gp::GraphicsPath window_clip_, ladder_clip_;
  gp::ARGB background_, sky_, ground_, tape_;
};

}  // namespace

void draw_pfd_b777pfd(DisplayState* state, gp::Graphics* graphics) { draw_picture<B777Picture>(state, graphics); }

}  // namespace vyr
