// The C-17 MFD's primary flight display (format 1): attitude sphere with ladder, flight director
// and flight path vector, bank scale, speed and altitude tapes with rolling readouts, heading scale
// with the marker beacon box, ILS scales, the mode annunciations, the warning and the data texts,
// drawn in one pass about the format centre that the draw entry set.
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
#include "mfd/c17mfd.h"
#include "mfd/c17mfd_nav.h"
#include "mfd/mfd_state.h"
#include "pfd/pfd_frames.h"
#include "pfd/pfd_renderers.h"
#include "pfd/pfd_state.h"
#include "platform/win32/text.h"

namespace vyr {

using namespace pfd;

namespace {

// The C-17's own cyan and pen green beside the shared palette.
using c17mfd_tools::kCyan;
constexpr gp::ARGB kGreenPen = 0xFF25C817u;

constexpr size_t kLabelChars = 16;
// The NAV1 identifier is read no further than this many bytes.
constexpr size_t kIdentBytes = 8;

// One object serves one drawing: the constructor takes the flight values and draw runs the steps
// on them. Some steps still read globals and getters directly, such as the radio altitude and the
// autopilot settings.
class C17Pfd : PfdPicture {
 public:
  C17Pfd(gp::Graphics* g, int32_t w, int32_t h)
      : PfdPicture(g, w, h, 246.0, 241.0, c17mfd_center_x, c17mfd_center_y, "Arial"),
        cx_(c17mfd_center_x),
        dashed_(gp::Color(kWhite), gp::saturate_real(1.5 * f_.fx())) {
    // The base class is built before the members, so its frame scale is already available for this
    // pen's width. The pen is used in the fine frame, where widths must be scaled by hand.
    dashed_.SetDashStyle(gp::DashStyleDash);
    sky_ = colour_from_settings(c17mfd_sky_color_red, c17mfd_sky_color_green, c17mfd_sky_color_blue);
    ground_ = colour_from_settings(c17mfd_grnd_color_red, c17mfd_grnd_color_green, c17mfd_grnd_color_blue);
    const FlightInputs in = read_flight_inputs(false);
    ias_ = std::min(in.ias, 999.9);  // its tape and readout hold at 999.9
    alt_ = in.alt;
    pitch_ = in.pitch;
    bank_ = in.bank;
    heading_ = in.heading;
    vs_ = in.vs;
    // Bounded so that the printed figure fits its label and the flight path division works on a
    // limited value.
    gs_ = bounded(ground_speed, -9999.0, 9999.0);
  }

  // The order matters. The data texts come before any clip is set; the sphere's clip then holds
  // from the attitude steps through the warning until fixed_symbols drops it. The tapes come
  // before their readouts, so the black windows cover them.
  void draw() {
    data_texts();
    attitude_clip();
    sky_and_ground();
    pitch_ladder();
    // The ladder leaves a frame rotated by the bank; the steps after it expect the upright design
    // frame.
    f_.design();
    flight_director();
    flight_path_vector();
    warning();
    fixed_symbols();
    speed_tape();
    speed_trend();
    speed_readout();
    altitude_tape();
    altitude_readout();
    speed_bug();
    altitude_bug();
    ils_scales();
    heading_scale();
    annunciations();
    g_->ResetClip();
  }

 private:
  const gp::Pen* fine15() { return fine_pen_y(kWhite, 1.5); }
  void line(const gp::Pen* p, int32_t x1, int32_t y1, int32_t x2, int32_t y2) { g_->DrawLine(p, x1, y1, x2, y2); }
  // Text in the frame in force (design units).
  void text(double size, gp::ARGB c, double x, double y, const std::string& s) { dtext(size, c, x, y, s); }
  // Text in the fine frame: the layout point is a design position scaled, not truncated.
  void stext(double size, gp::ARGB c, double x, double y, const std::string& s) {
    draw_label(g_, t_.font(size * fx()), brush(c), x * fx(), y * fy(), s);
  }
  // Puts the origin at the top-left corner of the design grid, for the texts that have fixed
  // places on the screen rather than about the centre.
  void grid() { f_.design_about(0.0, 0.0); }
  // A closed path of four corners, set as the clip in the frame in force.
  void clip_box(double x0, double y0, double x1, double y1) {
    // The corners are read in the transform in force when the clip is set, and later changes of
    // frame do not move it. The tapes rely on this: they clip in the design frame and then draw in
    // the fine one.
    gp::GraphicsPath path;
    path.AddLine(gp::saturate_real(x0), gp::saturate_real(y0), gp::saturate_real(x1), gp::saturate_real(y0));
    path.AddLine(gp::saturate_real(x1), gp::saturate_real(y0), gp::saturate_real(x1), gp::saturate_real(y1));
    path.AddLine(gp::saturate_real(x1), gp::saturate_real(y1), gp::saturate_real(x0), gp::saturate_real(y1));
    path.CloseFigure();
    g_->SetClip(&path);
  }

  // --- step 1: data texts ---
  void data_texts() {
    grid();
    if (get_ap_attitude_hold() == 1.0) text(8, kCyan, 180, 10, "ATT");
    text(9, kGreen, 0, 188, format_label(kLabelChars, "GS %3.0f", gs_));
    // The raw value is scaled to hundredths of Mach: 16384 * 3.2 / 65536 is 0.8, which prints as
    // .80 because the point is part of the text.
    const double hundredths = bounded(get_mach_raw() * 3.2 / 65536.0 * 100.0, -999.0, 999.0);
    text(9, kGreen, 0, 198, format_label(kLabelChars, "M  .%02.0f", hundredths));
    if (get_nav1_signal() > 0.0) {
      text(9, kCyan, 40, 178, format_label(kLabelChars, "%03.0f", bounded(nav1_obs, -999.0, 999.0)));
      text(9, kCyan, 40, 188, "V1");
      text(9, kCyan, 40, 198, format_label(kLabelChars, "D%.1f", bounded(get_nav1_dme_distance(), -9999.0, 9999.0)));
      text(9, kCyan, 40, 208, format_label(kLabelChars, "%s", nav1_station_ident(kIdentBytes).c_str()));
    }
    text(9, kGreen, 200, 220, format_label(kLabelChars, "%1.1f G", bounded(get_g_force(), -99.0, 99.0)));
    text(9, kGreen, 200, 190, format_label(kLabelChars, "VV %02.0f", vs_));
    const double ra = radio_altitude;  // NaN fails every test of it
    // The upper side is already limited by the test, so only the lower side needs holding.
    if (ra < 2500.0) text(9, kGreen, 200, 200, format_label(kLabelChars, "RA %4.0f", std::max(ra, -9999.0)));
    if (ra < 2000.0) {
      text(9, kGreen, 200, 210, format_label(kLabelChars, "DH %4.0f", bounded(get_decision_height(), -9999.0, 99999.0)));
    }
  }

  // --- step 2: the flattened circle that holds the sphere ---
  void attitude_clip() {
    f_.design();
    // The top arc runs from 210 to 330 degrees on a circle of radius 80 and ends near (69, -40),
    // since 80 * cos 30 is about 69.3. The bottom arc mirrors it, and straight sides at x = -69
    // and 69 join the two.
    clip_.AddArc(-80.0f, -80.0f, 160.0f, 160.0f, 210.0f, 120.0f);
    clip_.AddLine(69, -40, 69, 40);
    clip_.AddArc(-80.0f, -80.0f, 160.0f, 160.0f, 30.0f, 120.0f);
    clip_.AddLine(-69, -40, -69, 40);
    clip_.CloseFigure();
    // The sky and the ground fill through the clip's pixels as boxes (no mask for the two largest
    // fills); sky_and_ground sets the clip itself for the rest.
    set_pixel_clip(g_, clip_, width_, height_);
  }

  // The scale is 4.5 design units per degree, the same as the ladder's. Negative pitch is nose up:
  // -10 gives 45, which moves the horizon down from the centre.
  double horizon() const { return -4.5 * pitch_; }

  // --- step 3 ---
  void sky_and_ground() {
    f_.fine(bank_);
    // Sky and ground share the edge at the horizon and reach far past the sphere's radius of 80,
    // so no bank uncovers a corner. At a pitch of -90 or 90 the horizon is at 405 or -405 and one
    // colour fills the whole sphere.
    const double h = horizon();
    const double sky[][2] = {{-522, -510}, {278, -510}, {278, h}, {-522, h}, {-522, -510}};
    const double gnd[][2] = {{-522, h}, {278, h}, {278, 290}, {-522, 290}, {-522, h}};
    gp::Point s[5], d[5];
    fpoints(sky, s);
    fpoints(gnd, d);
    g_->FillPolygon(brush(sky_), s, 5);
    g_->FillPolygon(brush(ground_), d, 5);
    // The clip path is in upright design units. Set while the bank rotation is in force, it would
    // turn with the aircraft.
    f_.design();
    g_->SetClip(&clip_);
  }

  // --- step 4 ---
  // One ladder line d degrees from the horizon at y; side -1 below the horizon (ticks and bends
  // point up towards it, bars dashed).
  void ladder_line(int d, double y, int side) {
    const bool labelled = d % 10 == 0;
    const bool bent = d >= 30;
    // The half length of the line: lines at multiples of 10 are longer and carry figures at both
    // ends.
    const double L = labelled ? 48.0 : 40.0;
    // The screen's y grows downward, so a positive tick below a line above the horizon points to
    // the horizon, and the negative side does the same from underneath.
    const double tick = 8.0 * side, bend = 15.0 * side;
    const gp::Pen* solid = fine15();
    const gp::Pen* bar = side > 0 ? solid : &dashed_;
    const gp::Pen* left_tick = side < 0 && labelled ? pen(kWhite, 1.0 * fx()) : solid;
    fline(left_tick, -L, y, -L, y + tick);
    // From 30 degrees on, the bar runs level only as far as 30 from the centre and then slants 15
    // units towards the horizon, ending at 20; shallower lines run level to 20.
    if (bent) {
      fline(bar, -L, y, -30, y);
      fline(bar, -30, y, -20, y + bend);
    } else {
      fline(bar, -L, y, -20, y);
    }
    fline(solid, L, y, L, y + tick);
    if (bent) {
      fline(bar, 30, y, L, y);
      fline(bar, 30, y, 20, y + bend);
    } else {
      fline(bar, 20, y, L, y);
    }
    if (labelled) {
      const std::string label = format_label(kLabelChars, "%d", d);
      stext(11, kWhite, 50, y - 6, label);
      stext(11, kWhite, -65, y - 6, label);
    }
  }

  // A line this far from the centre (design units) leaves every ink of it, ticks, bends and
  // labels, outside the sphere's clip (radius 80) at any bank: it is not drawn at all.
  static constexpr double kLadderReach = 110.0;

  // Each step of 5 degrees gives one line above and one below the horizon. With pitch -10 the
  // horizon is at 45 and the upper line for 10 falls at 45 - 45 = 0, on the aircraft symbol. At
  // zero pitch the lines up to 20 are drawn, since 25 would lie at 112.5, past the reach.
  void pitch_ladder() {
    f_.fine(bank_);
    const double h = horizon();
    for (int d = 0; d <= 90; d += 5) {
      if (d == 0) {
        // The horizon line has no figure or ticks and spans the full width, leaving the sphere's
        // clip to trim it.
        fline(fine15(), -cx_, h, cx_, h);
        continue;
      }
      const double up = h - 4.5 * d, down = h + 4.5 * d;
      if (std::fabs(up) <= kLadderReach) ladder_line(d, up, 1);
      if (std::fabs(down) <= kLadderReach) ladder_line(d, down, -1);
    }
  }

  // --- step 5 ---
  void flight_director() {
    if (get_flight_director_active() == 0) return;
    // The bars are brought up to date from the current bank and pitch before the cross is drawn,
    // because the cross is handed no attitude of its own.
    update_fd_bars(bank_, pitch_, 0.11);
    draw_fd_cross(g_, t_, FdCross{kMagenta, 3, 2.28, 2.28, 50, 360.0});
  }

  // --- step 6: off the range it flashes ---
  void flight_path_vector() {
    // The ground speed is a divisor below, so the symbol is left out at 60 or less.
    if (disp_fpv != 1 || !(gs_ > 60.0)) return;
    // The climb angle comes from the one-in-sixty rule, taking a knot as about 100 feet per
    // minute. A vertical speed of 700 at ground speed 140 gives 60 * 700 / 140 / 100 = 3 degrees,
    // or 13.5 units up on the ladder's scale.
    const int32_t y = saturate_i32(-4.5 * (60.0 * vs_ / gs_) / 100.0);
    // Drift uses the same 4.5 units per degree, so both directions match the ladder.
    const int32_t x = saturate_i32(4.5 * bounded(drift_angle, -90.0, 90.0));
    draw_flight_path_vector(g_, pen(kWhite, 2), x, y, FpvRange{55, 50, false});
  }

  // --- step 7 ---
  void warning() {
    // At most one warning shows, and the first that applies wins: TERRAIN, STALL, OVERSPEED, then
    // DH.
    const double ra = radio_altitude, vs = vertical_speed;
    const char* txt = nullptr;
    double x = 0.0;
    // The permitted sink rate shrinks with height: a vertical speed of -5000 warns at 1500 but not
    // at 2500. Below 500 a nose gear position under 16000 is enough by itself, whatever the sink
    // rate.
    if ((ra < 4000.0 && vs < -16000.0) || (ra < 3000.0 && vs < -8000.0) || (ra < 2000.0 && vs < -4000.0) ||
        (ra < 500.0 && (vs < -1950.0 || get_nose_gear_position() < 16000.0))) {
      txt = "TERRAIN";
      x = -40;
    } else if (get_stall_warning() != 0.0) {
      txt = "STALL";
      x = -30;
    } else if (get_overspeed_warning() != 0) {
      txt = "OVERSPEED";
      x = -60;
    } else {
      const double dh = get_decision_height();
      // DH shows only while descending through a band of 10 to each side: for a decision height of
      // 200, from 210 down to 190.
      if (ra >= dh - 10.0 && ra <= dh + 10.0 && vs < -100.0) {
        txt = "DH";
        x = -20;
      }
    }
    if (txt != nullptr) text(17, kRed, x, -45, txt);
  }

  // --- step 8 ---
  void fixed_symbols() {
    // Ends the sphere's clip; the bank marks lie outside its radius of 80 and would be cut off.
    g_->ResetClip();
    f_.design();
    const gp::Pen* white2 = pen(kWhite, 2);
    const gp::Pen* white1 = pen(kWhite, 1);
    const int32_t sym[][4] = {{0, 1, -5, 7},  {-5, 7, -10, 0}, {-10, 0, -15, 0},
                              {0, 1, 5, 7},   {5, 7, 10, 0},   {10, 0, 15, 0}};
    for (const auto& s : sym) line(white2, s[0], s[1], s[2], s[3]);
    g_->DrawEllipse(white2, -2, -2, 4, 4);

    // The pointer and the slip bar turn with the bank while the scale marks below stay fixed, so
    // the pointer reads against them.
    f_.design(bank_);
    const gp::Point pointer[] = {{0, -80}, {4, -72}, {-4, -72}, {0, -80}};
    g_->DrawLines(white1, pointer, 4);
    // A raw ball value of 127 moves the bar 8 units; at zero its width of 10 is centred under the
    // pointer.
    const int32_t ball = saturate_i32(bounded(get_turn_coordinator_ball(), -9999.0, 9999.0) / 15.875);
    g_->FillRectangle(brush(kWhite), ball - 5, -72, 10, 3);

    // Each mark is drawn at the top of a frame turned to its own angle. The marks at 30 and 60 are
    // 10 units long, the others 5, and zero is a triangle whose tip meets the pointer's at wings
    // level. The frame stays turned by 60 afterwards, so the next step must set its own.
    for (int a : {-60, -45, -30, -20, -10, 0, 10, 20, 30, 45, 60}) {
      f_.design(a);
      if (a == 0) {
        const gp::Point tri[] = {{0, -80}, {4, -88}, {-4, -88}, {0, -80}};
        g_->DrawLines(white1, tri, 4);
      } else if (a == 30 || a == -30 || a == 60 || a == -60) {
        line(white2, 0, -80, 0, -90);
      } else {
        line(white2, 0, -80, 0, -85);
      }
    }
  }

  // --- step 9: speeds above the current one are below the centre line ---
  void speed_tape() {
    f_.design();
    // The clip is set while the design frame is in force; it stays in place when the fine frame
    // takes over for the marks.
    clip_box(-cx_, -75, 38 - cx_, 75);
    f_.fine();
    const int32_t S = saturate_i32(ias_);
    const gp::Pen* white = fine15();
    // The marks are 1.75 units per knot, so 50 knots reach 87.5 and run past the clip's edge at
    // 75.
    for (int32_t k = 0; k <= 50; ++k) {
      for (int side : {1, -1}) {
        const int32_t v = S + side * k;
        const double y = 1.75 * k * side;
        if (v % 20 == 0) {
          fline(white, -85, y, -95, y);
          // Below zero the marks go on but carry no figures: at a speed of 10 the mark for -20 is
          // drawn without a label.
          if (side > 0 || v >= 0) stext(9, kWhite, 7 - cx_, y - 5, format_label(kLabelChars, "%3d", v));
        } else if (v % 10 == 0) {
          fline(white, -85, y, -90, y);
        }
      }
    }
    g_->ResetClip();
  }

  // --- step 10 ---
  void speed_trend() {
    if (disp_c17_spd_trend != 1) return;
    f_.fine();
    // A trend of 0.02 gives about -6, since 0.02 * 180 * 1.7 is 6.12. The limit of 17 is met at a
    // trend of about 0.056.
    const int32_t t = std::clamp(saturate_i32(-bounded(airspeed_trend, -100.0, 100.0) * 180.0 * 1.7), -17, 17);
    // The caret is 6 units high, so starting 3 above t centres it there. Its points are scaled
    // before they become integers, which keeps it finer than whole design units.
    const int32_t x0 = saturate_i32(-25.0 * fx()), y0 = saturate_i32((t - 3) * fy());
    const gp::Point caret[] = {{x0, y0},
                               {saturate_i32(x0 + 6.0 * fx()), saturate_i32(y0 + 3.0 * fy())},
                               {x0, saturate_i32(y0 + 6.0 * fy())},
                               {x0, y0}};
    g_->FillPolygon(brush(kWhite), caret, 4);
  }

  // --- step 11 ---
  void speed_readout() {
    f_.fine();
    const double window[][2] = {{-135, -7}, {-100, -7}, {-100, -12}, {-90, -12}, {-90, -7}, {-85, 0},
                                {-90, 7},   {-90, 12},  {-100, 12},  {-100, 7},  {-135, 7}};
    gp::Point pts[11];
    fpoints(window, pts);
    // The figures are drawn between the making of this window and its close, which is given the
    // outline pen.
    ReadoutWindow readout(g_, brush(kBlack), pts, 11);
    // The field has one decimal, so 123.4 supplies the fixed figures 1 and 2, the rolling figure
    // 3, and 4 tenths to roll it by.
    const std::string T = speed_field(ias_, 1);
    if (T.size() >= 1) stext(12, kGreen, 4 - cx_, -6, T.substr(0, 1));
    if (T.size() >= 2) stext(12, kGreen, 13 - cx_, -6, T.substr(1, 1));
    // Below 1.0 the tenths are taken as 0, so the drum does not roll there.
    const int n = ias_ < 1.0 ? 0 : digit_at(T, 5);
    const DrumColumn column = drum_column(make_drum(digit_at(T, 3), 1, 9), false);
    for (int i = 0; i < 5; ++i) {
      // The figures are 10 units apart and each tenth moves the column up by 1. With no tenths the
      // middle one is at -6, level with the fixed figures.
      stext(12, kGreen, 22 - cx_, -26.0 + 10.0 * i - n, format_label(kLabelChars, "%d", column.figures[i]));
    }
    readout.close(fine15());
  }

  // --- step 12 ---
  void altitude_tape() {
    f_.design();
    clip_box(cx_ - 40, -70, cx_, 70);
    f_.fine();
    const gp::Pen* white = fine15();
    const double A = alt_;
    // The tape covers 1199 to each side: at 0.065 units per foot that is about 78 units, past the
    // clip's edge at 70, so marks enter and leave under the clip.
    int32_t v = saturate_i32(A + 1199.0);
    int32_t step = 1;
    // Ones to a multiple of 5, fives to 10, tens to 100, then hundreds: at most about 40 steps.
    for (int guard = 0; guard < 64 && v >= A - 1199.0; ++guard) {
      // Unlike the speed tape, higher values are above the centre line.
      const double y = 0.065 * (A - v);
      if (v % 500 == 0) {
        fline(white, cx_ - 38, y, cx_ - 28, y);
        stext(9, kWhite, cx_ - 27, y - 5, format_label(kLabelChars, "%5d", v));
      } else if (v % 100 == 0) {
        fline(white, cx_ - 38, y, cx_ - 33, y);
      }
      // These tests are not exclusive: a multiple of 100 moves straight to steps of 100. From 4326
      // the walk goes to 4325, 4320, 4310 and 4300, then by hundreds, so no mark at a multiple of
      // 100 is missed.
      if (step < 5 && v % 5 == 0) step = 5;
      if (step < 10 && v % 10 == 0) step = 10;
      if (step < 100 && v % 100 == 0) step = 100;
      v -= step;
    }
    g_->ResetClip();
  }

  // --- step 13 ---
  void altitude_readout() {
    f_.fine();
    const double c = cx_;
    const double window[][2] = {{c + 2, -12}, {c - 13, -12}, {c - 13, -7}, {c - 33, -7}, {c - 38, 0},
                                {c - 33, 7},  {c - 13, 7},   {c - 13, 12}, {c + 2, 12}};
    gp::Point pts[9];
    fpoints(window, pts);
    ReadoutWindow readout(g_, brush(kBlack), pts, 9);
    // At 12345 the figures 1, 2 and 3 stand still, while the tens figure 4 rolls on the drum with
    // a 0 printed after it.
    const std::string T = altitude_field(alt_, 0);
    const double xs[] = {c - 36, c - 29, c - 22};
    for (size_t i = 0; i < 3 && i < T.size(); ++i) stext(12, kGreen, xs[i], -6, T.substr(i, 1));
    const int t = digit_at(T, 4), u = digit_at(T, 5);
    const DrumColumn column = drum_column(make_drum(t, 1, 9), true);
    for (int i = 0; i < 5; ++i) {
      // The rows are 12 units apart and move down 1 unit per foot of the last figure, so the
      // middle row is level with the fixed figures when that figure is 0. The motion is opposite
      // to the speed drum's, as the tapes themselves are.
      stext(12, kGreen, c - 14, u - 30.0 + 12.0 * i, format_label(kLabelChars, "%d0", column.figures[i]));
    }
    readout.close(fine15());
  }

  // A chevron pointing along dir (-1 left, +1 right) with its tip at (x, y).
  void chevron(const gp::Pen* p, int32_t x, int32_t y, int dir) {
    line(p, x, y, x - 5 * dir, y - 5);
    line(p, x, y, x - 5 * dir, y + 5);
  }

  // --- step 14 ---
  void speed_bug() {
    if (ap_airspeed_hold != 1.0) return;
    f_.design();
    const gp::Pen* cyan = pen(kCyan, 2);
    // A bug faster than the current speed lies below the centre, as on the tape: 20 knots above
    // gives 33.6 units down.
    int32_t y = saturate_i32(1.68 * (bounded(ap_speed_bug, -9999.0, 9999.0) - ias_));
    // A bug off the scale is held at the end and a second chevron is added beside it, so a held
    // bug can be told from one that really lies there.
    if (y < -67 || y >= 68) {
      y = y < 0 ? -67 : 67;
      chevron(cyan, -82, y, -1);
    }
    chevron(cyan, -85, y, -1);
  }

  // --- step 15 ---
  void altitude_bug() {
    if (ap_master != 1.0) return;
    f_.design();
    const bool hold = ap_altitude_hold == 1.0;
    const gp::Pen* green = pen(kGreenPen, 2);
    const gp::Pen* cyan = pen(kCyan, 2);
    // The scale is the altitude tape's own: a bug 1000 above the aircraft lies at -65, the last
    // place before it is held.
    int32_t y = saturate_i32(0.065 * (alt_ - bounded(ap_altitude_bug, -99999.0, 999999.0)));
    if (y < -65 || y >= 66) {
      y = y < 0 ? -65 : 65;
      // The extra chevron takes the colour the main one does not have: with altitude hold on, the
      // main one is cyan and this one green, and the other way round with it off.
      chevron(hold ? green : cyan, 80, y, 1);
    }
    chevron(hold ? cyan : green, 83, y, 1);
  }

  // --- step 16 ---
  void ils_scales() {
    f_.design();
    const gp::Pen* white = pen(kWhite, 1);
    const gp::Pen* magenta = pen(kMagenta, 2);
    // The course scale needs a localizer as well as a signal; the glideslope scale below is
    // decided separately.
    if (get_nav1_signal() > 0.0 && get_nav1_is_localizer()) {
      const int32_t yl = c17mfd_center_y - 25;
      const gp::Point mark[] = {{-2, yl - 4}, {-2, yl + 4}, {2, yl + 4}, {2, yl - 4}, {-2, yl - 4}};
      g_->DrawLines(white, mark, 5);
      for (int32_t x : {-50, -25, 25, 50}) g_->DrawEllipse(white, x - 2, yl - 2, 4, 4);
      // A deviation of 127 gives 50, the outermost circle.
      const int32_t x = saturate_i32(bounded(nav1_course_deviation, -9999.0, 9999.0) / 2.54);
      const gp::Point d[] = {{x, yl - 5}, {x - 5, yl}, {x, yl + 5}, {x + 5, yl}, {x, yl - 5}};
      g_->DrawLines(magenta, d, 5);
    }
    if (get_nav1_has_glideslope()) {
      g_->DrawRectangle(white, 71, -2, 8, 4);
      for (int32_t y : {-38, -19, 19, 38}) g_->DrawEllipse(white, 73, y - 2, 4, 4);
      // The divisor fits this scale's closer circles: a deviation of 127 gives 38, the outermost
      // one.
      const int32_t y = saturate_i32(bounded(nav1_glideslope_deviation, -9999.0, 9999.0) / 3.3421052631578947);
      const gp::Point d[] = {{75, y - 5}, {70, y}, {75, y + 5}, {80, y}, {75, y - 5}};
      g_->DrawLines(magenta, d, 5);
    }
  }

  // --- step 17: about the heading scale's base line ---
  void heading_scale() {
    // The origin moves to the foot of the display, with x still counted from the middle, so the
    // positions below are small offsets from the scale's base line.
    f_.design_about(cx_, 229.0);
    const double marker = get_marker_beacon();
    if (marker > 0.0) {
      // Values of exactly 1 and 2 select the outer and middle markers; any other positive value
      // shows as the inner one.
      const gp::ARGB box = marker == 1.0 ? kAmber : marker == 2.0 ? kCyan : kWhite;
      const char* letter = marker == 1.0 ? "O" : marker == 2.0 ? "M" : "I";
      const gp::Point pts[] = {{-5, -27}, {5, -27}, {5, -18}, {-5, -18}, {-5, -27}};
      g_->FillPolygon(brush(box), pts, 5);
      text(9, kBlack, -5, -27, letter);
    }
    const gp::Pen* green = pen(kGreenPen, 2);
    line(green, 0, -8, -3, -16);
    line(green, -3, -16, 3, -16);
    line(green, 3, -16, 0, -8);

    // At 2 units per degree the clip shows 27.5 degrees to each side of the heading.
    clip_box(-55, -10, 55, 11);
    const gp::Pen* white = pen(kWhite, 2);
    const int32_t H = saturate_i32(heading_);
    for (int32_t i = 0; i <= 25; ++i) {
      for (int side : {-1, 1}) {
        int32_t v = H + side * i;
        // Keeps the value within 0 to 359, so a heading of 358 with 5 added shows as 3, and a mark
        // at 360 is labelled 00.
        if (v < 0) v += 360;
        if (v > 359) v -= 360;
        const int32_t x = 2 * i * side;
        if (v % 10 == 0) {
          line(white, x, 0, x, -8);
          text(9, kWhite, x - 7, 2, format_label(kLabelChars, "%02d", v / 10));
        } else if (v % 5 == 0) {
          line(white, x, 0, x, -4);
        }
      }
    }
    // The M at the right and the bug's figure above the scale both lie outside the clip, so it is
    // dropped before they are drawn.
    g_->ResetClip();
    text(9, kWhite, 60, 2, "M");

    const double bug = bounded(heading_bug, -9999.0, 9999.0);
    // The difference is taken the short way round: heading 350 with the bug at 10 gives 20
    // degrees, or 40 units to the right. Past the scale's end the bug is held at 55.
    const int32_t x = std::clamp(saturate_i32(2.0 * wrap180(bug - heading_)), -55, 55);
    const gp::Pen* cyan = pen(kCyan, 2);
    const int32_t b[][4] = {{x, -10, x, -5},         {x, -5, x - 5, -5},      {x - 5, -5, x - 5, -10},
                            {x - 5, -10, x + 5, -10}, {x + 5, -10, x + 5, -5}, {x + 5, -5, x, -5}};
    for (const auto& s : b) line(cyan, s[0], s[1], s[2], s[3]);
    // Once the bug is at an end its place no longer tells its value, so the figure is written
    // above it.
    if (x == -55 || x == 55) text(7, kWhite, x - 7, -20, format_label(kLabelChars, "%03.0f", bug));

    // The NAV1 course cross uses the same scale and is held at the ends in the same way, but gets
    // no figure.
    const int32_t c = std::clamp(saturate_i32(2.0 * wrap180(bounded(nav1_obs, -9999.0, 9999.0) - heading_)), -55, 55);
    line(white, c, -14, c, -6);
    line(white, c - 4, -10, c + 4, -10);
  }

  // --- step 18 ---
  void box_text(double size, gp::ARGB c, int32_t x, int32_t y, const std::string& s) {
    g_->DrawRectangle(pen(kWhite, 1), x, y, 43, 11);
    text(size, c, x, y + 1, s);
  }

  // Each field shows the first mode that applies. At the upper left the airspeed hold comes before
  // the Mach hold.
  void annunciations() {
    grid();
    if (ap_airspeed_hold == 1.0) {
      box_text(9, kGreen, 10, 4, format_label(kLabelChars, "IAS %3.0f", bounded(ap_speed_bug, -999.0, 9999.0)));
    } else if (ap_mach_hold == 1.0) {
      box_text(9, kGreen, 10, 4, format_label(kLabelChars, "MACH %.2f", bounded(ap_mach_bug, -99.0, 99.0)));
    }
    const bool master = ap_master == 1.0;
    // The altitude is shown in hundreds with at least three figures: 35000 gives ALT 350 and 5000
    // gives ALT 050.
    const std::string alt = format_label(kLabelChars, "ALT %03.0f", bounded(ap_altitude_bug, -99999.0, 999999.0) / 100.0);
    if (master) {
      // With the autopilot on, glideslope hold hides VNAV, and VNAV hides the altitude hold. With
      // it off, only the altitude can show, in white and one row lower.
      if (get_ap_glideslope_hold() == 1.0) {
        box_text(8, kGreen, 200, 4, "G/S1 CAP");
      } else if (vnav_engaged == 1) {
        box_text(8, kGreen, 200, 4, "VNAV");
      } else if (ap_altitude_hold == 1.0) {
        box_text(8, kGreen, 200, 4, alt);
      }
    } else if (ap_altitude_hold == 1.0) {
      box_text(8, kWhite, 200, 15, alt);
    }
    const std::string hdg = format_label(kLabelChars, "HDG %03.0f", bounded(heading_bug, -9999.0, 9999.0));
    if (master) {
      // The order here is localizer, LNAV, heading, approach.
      if (get_ap_loc_hold_on() == 1.0) {
        box_text(8, kGreen, 10, 219, "LOC1 CAP");
      } else if (lnav_engaged == 1) {
        box_text(9, kGreen, 10, 219, "LNAV");
      } else if (ap_heading_hold == 1) {
        box_text(9, kGreen, 10, 219, hdg);
        // Beside an active heading hold the approach takes the row below in white; without heading
        // hold it moves up and turns green.
        if (get_ap_approach_hold() == 1.0) box_text(9, kWhite, 10, 230, "APPR");
      } else if (get_ap_approach_hold() == 1.0) {
        box_text(9, kGreen, 10, 219, "APPR");
      }
    } else if (ap_heading_hold == 1) {
      box_text(9, kWhite, 10, 230, hdg);
    }
  }

  // The distance from the display's left edge to the centre, so an x of 7 - cx_ is 7 units in from
  // that edge.
  double cx_;
  gp::Pen dashed_;
  // Kept as a member because it is set twice: first as a pixel clip for the large fills, then as a
  // path for the rest of the sphere.
  gp::GraphicsPath clip_;
  gp::ARGB sky_, ground_;
  double ias_, alt_, pitch_, bank_, heading_, vs_, gs_;
};

}  // namespace

void draw_pfd_c17mfd(DisplayState* state, gp::Graphics* graphics) {
  if (!drawable(state, graphics)) return;
  gp::Matrix caller;
  // The steps replace the transform many times over, so the caller's is saved here and put back
  // once the picture is done.
  graphics->GetTransform(&caller);
  draw_picture<C17Pfd>(state, graphics);
  graphics->SetTransform(&caller);
}

}  // namespace vyr
