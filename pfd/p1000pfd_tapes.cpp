// P1000 PFD speed and altitude tapes: a grey tape that moves with the value, placed to half a
// device pixel, a black pointer window with rolling drums, a white frame and the cyan bug. Both
// repaint their whole area on every frame.
#include <cmath>
#include <cstdlib>
#include <string>

#include "display/label_text.h"
#include "flightplan/route.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "pfd/p1000pfd.h"
#include "pfd/pfd_frames.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace p1000pfd;

namespace {

// v modulo m in 0 .. m - 1, also for negative v.
int64_t mod(int64_t v, int64_t m) {
  // In C++ the remainder takes the sign of v, so a negative one is lifted by m: -3 modulo 10 gives
  // 7. The drums rely on this for the digit below 0.
  const int64_t r = v % m;
  return r < 0 ? r + m : r;
}

// The first offset i in first .. first + 19 (or up to the limit) for which trunc(value + sign i)
// is a multiple of step.
int nearest_mark(double value, int sign, int step, int first, int limit) {
  // Offsets are whole while value keeps its fraction, so the marks move in whole units: for 93.4
  // upward in tens, offset 7 gives trunc(100.4) = 100. The steps used here are at most 20, so the
  // 20 offsets tried hold a hit.
  for (int i = first; i <= limit; ++i) {
    if (mod(static_cast<int64_t>(std::trunc(value + sign * i)), step) == 0) return i;
  }
  return first;
}

void fill_points(gp::Graphics* g, const gp::Brush* brush, std::initializer_list<gp::PointF> pts) {
  g->FillPolygon(brush, pts.begin(), static_cast<gp::INT>(pts.size()));
}

void label(gp::Graphics* g, pfd::PfdTools& t, double size, gp::ARGB colour, double x, double y, const std::string& s) {
  pfd::draw_label(g, t.font(size), t.brush(colour), x, y, s);
}

// The digits of the speed readout drawn as drums in the half-pixel frame.
void drum(gp::Graphics* g, pfd::PfdTools& t, const pfd::SubFrame& f, double size, double x,
          std::initializer_list<std::pair<int, double>> digits) {
  for (const auto& [digit, y] : digits) {
    label(g, t, f.size(size), kP1000pfdGreen, f.X(x), f.Y(y), format_label(kLabelMax, "%d", static_cast<int>(mod(digit, 10))));
  }
}

}  // namespace

void draw_speed_tape_p1000pfd(DisplayState* state, gp::Graphics* g1, gp::Graphics* g2) {
  if (state == nullptr || g1 == nullptr || g2 == nullptr) return;
  const DisplayState& st = *state;
  pfd::PfdTools t("QV Arial");
  const double ias = pfd::bounded(indicated_airspeed, 0.0, 999.9);
  const gp::Rect tape(0, 27, 36, 135);

  design_frame(g1, st);
  g1->SetClip(tape);
  fill_points(g1, t.brush(kP1000pfdTapeGrey), {{-4, 26}, {37, 26}, {37, 164}, {-4, 164}});

  // The scale, in half device pixels.
  design_frame(g2, st);
  g2->SetClip(tape);
  const pfd::SubFrame f(g2, st.pixel_width, st.pixel_height, kP1000pfdGridWidth, kP1000pfdGridHeight, 2.0);
  f.enter();
  g2->SetTextRenderingHint(gp::TextRenderingHintAntiAlias);
  const gp::Pen* tick = t.pen(kP1000pfdWhite, 2.0 * f.kx());
  // A mark at the speed itself would lie under the window, so the search starts one knot away.
  const int up10 = nearest_mark(ias, 1, 10, 1, 20), up20 = nearest_mark(ias, 1, 20, 1, 20);
  const int down10 = nearest_mark(ias, -1, 10, 1, 20), down20 = nearest_mark(ias, -1, 20, 1, 20);
  for (int k = 0; k <= 4; ++k) {
    // The current speed is at y 95 and a knot is 1.475 units, so the tape shows about 46 knots
    // each way. Five tens are enough: when the first mark is 1 knot away the fifth is at 41, and
    // the next, at 51, would be outside.
    const double ya = 95 - 1.475 * (up10 + 10 * k);
    g2->DrawLine(tick, f.X(27), f.Y(ya), f.X(37), f.Y(ya));
    if (k <= 3) {
      const int v = static_cast<int>(std::trunc(ias + up20 + 20 * k));
      label(g2, t, f.size(12), kP1000pfdWhite, f.X(1), f.Y(89 - 1.475 * (up20 + 20 * k)), format_label(kLabelMax, "%d", v));
    }
    if (std::trunc(ias - down10 - 10 * k) >= 0) {
      const double yb = 95 + 1.475 * (down10 + 10 * k);
      g2->DrawLine(tick, f.X(27), f.Y(yb), f.X(37), f.Y(yb));
    }
    const int below = static_cast<int>(std::trunc(ias - down20 - 20 * k));
    if (k <= 3 && below >= 0) {
      label(g2, t, f.size(12), kP1000pfdWhite, f.X(1), f.Y(89 + 1.475 * (down20 + 20 * k)),
            format_label(kLabelMax, "%d", below));
    }
  }

  // Pointer window and its rolling readout.
  g2->ResetClip();
  design_frame(g2, st);
  const gp::Point window[] = {{36, 95}, {30, 88}, {30, 80}, {21, 80}, {21, 87}, {1, 87},
                              {1, 103}, {21, 103}, {21, 110}, {30, 110}, {30, 102}, {36, 95}};
  gp::GraphicsPath window_path;
  window_path.AddPolygon(window, 12);
  g2->SetClip(&window_path);
  g2->FillPolygon(t.brush(kP1000pfdBlack), window, 12);
  f.enter();
  // The digits all come from one rounded text, so a carry reaches them together: 89.96 reads
  // 090.0. Padding to five characters fixes the places: 87.3 becomes 087.3, with hundreds, tens
  // and units at 1 to 3, the point at 4 and tenths at 5. The bound of 999.9 keeps the text from
  // growing longer.
  std::string s = format_label(kLabelMax, "%3.1f", ias);
  while (s.size() < 5) s.insert(s.begin(), '0');
  const int h = pfd::digit_at(s, 1), te = pfd::digit_at(s, 2), u = pfd::digit_at(s, 3), fr = pfd::digit_at(s, 5);
  drum(g2, t, f, 15, 20, {{u + 2, fr + 62}, {u + 1, fr + 75}, {u, fr + 88}, {u - 1, fr + 100}, {u - 2, fr + 112}});
  // Tens turn only while the units show 9, and hundreds only while both lower digits are 9, as in
  // a mechanical counter: at 89.6 the 8 has moved down 6 units with the 9 coming in above it.
  const int r10 = u == 9 ? fr : 0;
  drum(g2, t, f, 14, 11, {{te + 1, r10 + 76}, {te, r10 + 88}, {te - 1, r10 + 100}});
  const int r100 = te == 9 && u == 9 ? fr : 0;
  drum(g2, t, f, 14, 1, {{h + 1, r100 + 76}, {h, r100 + 88}, {h - 1, r100 + 100}});

  design_frame(g2, st);
  g2->ResetClip();
  const gp::Pen* white = t.pen(kP1000pfdWhite, 2.0);
  if (full_refresh()) g2->DrawRectangle(white, -4, 26, 41, 137);
  g2->DrawLines(white, window, 12);

  g2->SetClip(gp::Rect(0, 26, 39, 139));
  const double bug = ap_speed_bug;
  // A NaN bug is dropped by isfinite. The limit of 70 knots is wider than the tape's view, so the
  // bug slides out under the clip and does not vanish while part of it still shows.
  if (std::isfinite(bug) && std::trunc(std::fabs(bug - ias)) < 70.0) {
    const double y = 95 - 1.475 * (bug - ias);
    fill_points(g2, t.brush(kP1000pfdCyan),
                {{36, float(y)}, {33, float(y - 5)}, {33, float(y - 8)}, {39, float(y - 8)}, {39, float(y + 8)},
                 {33, float(y + 8)}, {33, float(y + 5)}, {36, float(y)}});
    // A moved bug leaves its old picture outside the tape: the next tick repaints everything.
    if (bug != prev_ap_speed_bug && display_refresh_tick != 0) display_refresh_tick = 999;
  }
  // Both surfaces are left with a clip set, so whatever draws on them next has to reset it.
  g2->SetTextRenderingHint(gp::TextRenderingHintSystemDefault);
}

void draw_altitude_tape_p1000pfd(DisplayState* state, gp::Graphics* g1) {
  if (state == nullptr || g1 == nullptr) return;
  const DisplayState& st = *state;
  pfd::PfdTools t("QV Arial");
  const double alt = pfd::bounded(indicated_altitude, -9999.0, 99999.0);
  const int64_t a = static_cast<int64_t>(std::trunc(alt));

  design_frame(g1, st);
  g1->SetClip(gp::Rect(219, 27, 52, 136));
  fill_points(g1, t.brush(kP1000pfdTapeGrey), {{218, 26}, {276, 26}, {276, 164}, {218, 164}});

  const pfd::SubFrame f(g1, st.pixel_width, st.pixel_height, kP1000pfdGridWidth, kP1000pfdGridHeight, 2.0);
  f.enter();
  g1->SetTextRenderingHint(gp::TextRenderingHintAntiAlias);
  const gp::Pen* scale = t.pen(kP1000pfdWhite, 2.0 * f.kx());
  const auto up = [](double v) { return 95 - 0.122 * v; };
  const auto down = [](double v) { return 95 + 0.122 * v; };
  // Marks at the altitude itself count (offset 0).
  const int64_t up100 = mod(-a, 100);
  const int64_t m500 = up100 + 100 * ((5 - mod((a + up100) / 100, 5)) % 5);
  const int64_t down100 = mod(a, 100);
  const int64_t d500 = down100 + 100 * mod((a - down100) / 100, 5);
  for (int k = 0; k <= 5; ++k) {
    const double ya = up(static_cast<double>(up100 + 100 * k));
    g1->DrawLine(scale, f.X(218), f.Y(ya), f.X(228), f.Y(ya));
    if (k <= 2) {
      label(g1, t, f.size(12), kP1000pfdWhite, f.X(227), f.Y(up(static_cast<double>(m500 + 500 * k)) - 5),
            format_label(kLabelMax, "%5d", static_cast<int>(a + m500 + 500 * k)));
    }
    if (a - down100 - 100 * k >= 0) {
      const double yb = down(static_cast<double>(down100 + 100 * k));
      g1->DrawLine(scale, f.X(218), f.Y(yb), f.X(228), f.Y(yb));
    }
    if (k <= 1 && a - d500 - 500 * k >= 0) {
      label(g1, t, f.size(12), kP1000pfdWhite, f.X(226), f.Y(down(static_cast<double>(d500 + 500 * k)) - 5),
            format_label(kLabelMax, "%5d", static_cast<int>(a - d500 - 500 * k)));
    }
  }
  g1->SetTextRenderingHint(gp::TextRenderingHintSystemDefault);

  // The zigzag band about the 500-foot mark.
  const double m = static_cast<double>(m500), d = static_cast<double>(d500);
  // The band touches x 218 at the 500-foot marks and runs straight along x 238 from 150 to 350 ft
  // between two of them.
  const gp::Point band_up[] = {f.P(218, up(m)), f.P(238, up(m + 150)), f.P(238, up(m + 350)), f.P(218, up(m + 500)),
                               f.P(238, up(m + 650))};
  const gp::Point band_down[] = {f.P(218, up(m)), f.P(238, up(m - 150)), f.P(238, up(m - 350)),
                                 f.P(218, up(m - 500)), f.P(238, up(m - 650))};
  g1->DrawLines(scale, band_up, 5);
  g1->DrawLines(scale, band_down, 5);
  // The lower band ends 650 ft under the m500 mark, which is d500 + 150 below the altitude,
  // because m500 and d500 here add up to 500. These lines carry it on toward the tape's bottom,
  // some 557 ft down, and each is drawn only when it can be in view: at m500 = 300 the second one
  // starts 550 ft down.
  if (m500 > 0) {
    if (m500 >= 100) g1->DrawLine(scale, f.P(238, down(d + 150)), f.P(238, down(d + 350)));
    if (m500 >= 300) g1->DrawLine(scale, f.P(238, down(d + 350)), f.P(218, down(d + 500)));
    if (m500 >= 400) g1->DrawLine(scale, f.P(218, down(d + 500)), f.P(238, down(d + 650)));
  }

  // Selected-altitude chevron.
  const double bug = pfd::bounded(ap_altitude_bug, -99999.0, 199999.0);
  const double feet = std::trunc(std::fabs(bug - alt));
  if (feet < 750.0) {
    const bool above = bug > alt;
    // Measures feet from the altitude toward the bug, up or down. For a bug below, upper and lower
    // change places, but both arms are drawn, so the chevron has its point at the bug and an arm
    // 100 ft to each side either way.
    const auto Y = [above](double v) { return above ? 95 - 0.122 * v : 95 + 0.122 * v; };
    const gp::Point upper[] = {f.P(223, Y(feet)), f.P(238, Y(feet - 100)), f.P(238, Y(feet - 150))};
    const gp::Point lower[] = {f.P(223, Y(feet)), f.P(238, Y(feet + 100)), f.P(238, Y(feet + 150))};
    g1->DrawLines(scale, upper, 3);
    g1->DrawLines(scale, lower, 3);
  }

  // The ground rises into the tape below about 550 ft.
  design_frame(g1, st);
  // The ground line stands radio_altitude below the pointer: 200 ft gives y 119. Drawn after the
  // scale, the block covers the marks there, and the tape's clip cuts off the rest.
  const int32_t ground = saturate_i32(std::trunc(95 + 0.122 * pfd::bounded(radio_altitude, -9999.0, 99999.0)));
  const gp::Point block[] = {{218, ground}, {276, ground}, {276, ground + 138}, {218, ground + 138}};
  g1->FillPolygon(t.brush(kP1000pfdGround), block, 4);

  g1->ResetClip();
  const gp::Point window[] = {{218, 95},  {228, 87},  {248, 87},  {248, 80},  {263, 80},
                              {263, 110}, {248, 110}, {248, 103}, {228, 103}, {218, 95}};
  gp::GraphicsPath window_path;
  window_path.AddPolygon(window, 10);
  g1->SetClip(&window_path);
  g1->FillPolygon(t.brush(kP1000pfdBlack), window, 10);

  const std::string s = format_label(kLabelMax, "%05.0f", std::fabs(alt));
  const int tt = pfd::digit_at(s, 1), kk = pfd::digit_at(s, 2), hh = pfd::digit_at(s, 3);
  const int l = pfd::digit_at(s, 4) * 10 + pfd::digit_at(s, 5);
  // The last two digits roll in twenties: 34 gives b = 20 and r = 7. Rows are 10 units apart for
  // 20 ft, so r is half the remainder, and the 20 stands at y 96 with the 40 above it at 86.
  // Modulo 100 turns 100 into 00 and -20 into 80.
  const int b = l - l % 20, r = (l - b) / 2;
  const gp::Brush* green = t.brush(kP1000pfdGreen);
  int row = 0;
  for (const int v : {b + 40, b + 20, b, b - 20, b - 40}) {
    pfd::draw_label(g1, t.font(10), green, 248, r + 69 + 10 * row++,
                    format_label(kLabelMax, "%02d", static_cast<int>(mod(v, 100))));
  }
  // The hundreds turn only during the last 20 ft, while the twenties drum goes from 80 to 00. A
  // higher drum joins in when the digits between are 9: at 1990 ft roll is 5 for the hundreds and
  // the thousands, and the ten-thousands stand still.
  const int roll = l >= 80 ? r : 0;
  const auto digits = [&](double x, int digit, int offset) {
    int i = 0;
    for (const int v : {digit + 1, digit, digit - 1}) {
      pfd::draw_label(g1, t.font(14), green, x, offset + 75 + 12 * i++,
                      format_label(kLabelMax, "%d", static_cast<int>(mod(v, 10))));
    }
  };
  digits(238, hh, roll);
  digits(231, kk, hh == 9 ? roll : 0);
  digits(224, tt, kk == 9 && hh == 9 ? roll : 0);

  g1->ResetClip();
  const gp::Pen* white = t.pen(kP1000pfdWhite, 2.0);
  if (full_refresh()) g1->DrawRectangle(white, 218, 26, 54, 138);
  g1->DrawLines(white, window, 10);

  g1->SetClip(gp::Rect(216, 26, 50, 138));
  if (feet < 750.0) {
    const float y = static_cast<float>(95 - 0.122 * (bug - alt));
    fill_points(g1, t.brush(kP1000pfdCyan),
                {{218, y}, {221, y - 5}, {221, y - 8}, {215, y - 8}, {215, y + 8}, {221, y + 8}, {221, y + 5}, {218, y}});
    if (prev_ap_altitude_bug != ap_altitude_bug && display_refresh_tick != 0) display_refresh_tick = 999;
  }
}

}  // namespace vyr
