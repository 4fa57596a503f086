// The C-17 MFD's engine pages: format 9 (thrust bars on an EPR scale derived from N1), format 10
// (EPR with N1, N2 and EGT dials) and format 11 (oil dials and the fuel each engine has used).
#include <algorithm>
#include <cmath>

#include "display/label_text.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "mfd/c17mfd.h"
#include "mfd/c17mfd_engine_page.h"
#include "platform/win32/text.h"

namespace vyr {

using namespace c17eng;
using pfd::bounded;
using pfd::drawable;

namespace {

// Colour of N1 and N2 values.
gp::ARGB n_colour(double v) { return v < 15.0 ? kYellow : v > 100.5 ? kRed : kGreen; }
// Both limits are exclusive, so exactly 655.0 is still yellow and exactly 625.0 still green.
gp::ARGB egt_colour(double v) { return v > 655.0 ? kRed : v > 625.0 ? kYellow : kGreen; }

// The callers pass NAN when the ambient pressure is unusable, and that becomes "-.--" here. Finite
// values are held to -99..99, which keeps the text short.
std::string epr_text(double epr) {
  return std::isfinite(epr) ? format_label(kTextChars, "%1.2f", bounded(epr, -99.0, 99.0)) : std::string("-.--");
}

}  // namespace

// --- format 10 ---
void draw_engine_epr_c17mfd(DisplayState* state, gp::Graphics* graphics) {
  // This must come before the page object, whose constructor uses the graphics and the state's
  // pixel size at once.
  if (!drawable(state, graphics)) return;
  // The page object keeps the caller's transform and restores it when it goes out of scope, so
  // nothing has to be undone at the end of this function.
  EnginePage page(graphics, state->pixel_width, state->pixel_height);
  const double cx = page.cx();
  page.max_thrust_line();
  page.reverse_rings(15);
  page.rating_line();
  struct Label {
    const char* s;
    double dx, y, size;
  };
  // dx counts from the page's centre, y from the top of the grid. The degree sign is a separate
  // literal because "\xB0C" would be read as one longer hex escape.
  static constexpr Label kLabels[] = {{"EPR", -9, 50, 10}, {"N1", -5, 80, 8},   {"%", -3, 90, 8},
                                      {"RPM", -9, 100, 8}, {"N2", -5, 135, 8},  {"%", -3, 145, 8},
                                      {"RPM", -9, 155, 8}, {"EGT", -9, 180, 8}, {"\xB0" "C", -4, 190, 8},
                                      {"FF", -5, 223, 8},  {"PPH", -9, 230, 8}};
  for (const Label& l : kLabels) page.text(l.size, kWhite, cx + l.dx, l.y, l.s);

  struct Engine {
    double thrust, n1, n2, egt, ff, k;
  };
  // Engine 2 takes the inboard coefficient of engine 3.
  const Engine e[4] = {
      {get_engine1_jet_thrust(), get_engine1_n1(), get_engine1_n2(), get_engine1_egt(), get_engine1_fuel_flow(), 0.32},
      {get_engine2_jet_thrust(), get_engine2_n1(), get_engine2_n2(), get_engine2_egt(), get_engine2_fuel_flow(), 0.315},
      {get_engine3_jet_thrust(), get_engine3_n1(), get_engine3_n2(), get_engine3_egt(), get_engine3_fuel_flow(), 0.315},
      {get_engine4_jet_thrust(), get_engine4_n1(), get_engine4_n2(), get_engine4_egt(), get_engine4_fuel_flow(), 0.317}};
  // Read once, so the four ratios of one frame share the same pressure.
  const double ambient = get_ambient_pressure();
  // Each text column lies 15 units right of its dial's left edge in kLeft; the two arrays have to
  // move together.
  static constexpr double kTextX[] = {22, 77, 153, 208};
  static constexpr double kLeft[] = {7, 62, 138, 193};
  for (int n = 0; n < 4; ++n) {
    const double x = kTextX[n], left = kLeft[n];
    // The bounded copies feed the text, the colour and the needle alike, so the three agree for
    // one reading.
    const double n1 = bounded(e[n].n1, -1e6, 1e6), n2 = bounded(e[n].n2, -1e6, 1e6);
    const double egt = bounded(e[n].egt, -1e6, 1e6);
    // No pressure reading, no ratio: the text says so instead of dividing by it.
    const double epr = ambient_usable(ambient) ? 1.0 + e[n].thrust * e[n].k / ambient : NAN;
    // The ratio is 1 plus thrust times the engine's coefficient over ambient pressure. For engine
    // 1, a thrust of 10000 at a pressure of 2000 gives 1 + 3200 / 2000 = 2.60; no thrust gives
    // 1.00 at any usable pressure.
    page.text(10, kGreen, x, 55, epr_text(epr));
    page.dial_arc(left, 70);
    page.text(10, n_colour(n1), x, 105, format_label(kTextChars, "%2.1f", n1));
    page.dial_arc(left, 125);
    page.text(10, n_colour(n2), x, 160, format_label(kTextChars, "%2.1f", n2));
    page.dial_arc(left, 180);
    page.text(10, egt_colour(egt), x, 215, format_label(kTextChars, "%3.0f", egt));
    // Integer division drops the last digit, so 1237 is shown as 1230. It cuts toward zero and
    // does not round.
    const int32_t ff = saturate_i32(bounded(e[n].ff, -1e9, 1e9)) / 10 * 10;
    page.text(10, kGreen, x, 226, format_label(kTextChars, "%4d", ff));
    // Marks and needles come after this engine's arcs and texts, so they lie on top. A full scale
    // of 110 puts an N1 of 55 in the middle of the sweep.
    page.dial_marks_and_needle(left, 70, 110, {{-20, kYellow}, {119, kRed}}, n1, n_colour(n1));
    page.dial_marks_and_needle(left, 125, 110, {{44, kYellow}, {119, kRed}}, n2, n_colour(n2));
    page.dial_marks_and_needle(left, 180, 760, {{103, kYellow}, {110, kRed}}, egt, egt_colour(egt));
  }
}

// --- format 9 ---
void draw_engine_egt_c17mfd(DisplayState* state, gp::Graphics* graphics) {
  if (!drawable(state, graphics)) return;
  EnginePage page(graphics, state->pixel_width, state->pixel_height);
  const double cx = page.cx();
  const double ambient = get_ambient_pressure();
  const double n1[4] = {bounded(get_engine1_n1(), -1e6, 1e6), bounded(get_engine2_n1(), -1e6, 1e6),
                        bounded(get_engine3_n1(), -1e6, 1e6), bounded(get_engine4_n1(), -1e6, 1e6)};
  // These readings stay unbounded because they are only compared with the limits below; a NaN
  // fails both comparisons and raises no warning.
  const double egt[4] = {get_engine1_egt(), get_engine2_egt(), get_engine3_egt(), get_engine4_egt()};
  const double throttle[4] = {get_engine1_throttle_position(), get_engine2_throttle_position(),
                              get_engine3_throttle_position(), get_engine4_throttle_position()};

  page.max_thrust_line();
  page.reverse_rings(10);
  page.text(10, kWhite, cx - 15, 10, "FF PPH");
  page.g()->DrawRectangle(page.pen(kWhite, 1), gp::saturate_real(cx - 15), 25.0f, 35.0f, 12.0f);
  page.text(10, kGreen, cx - 15, 26, format_label(kTextChars, "%5.0f", bounded(get_total_fuel_flow(), -1e6, 1e6)));

  // One engine above a limit is enough. Anything above 655 also passes the 625 test, so the red
  // case has to be chosen first.
  const bool over655 = std::any_of(egt, egt + 4, [](double v) { return v > 655.0; });
  const bool over625 = std::any_of(egt, egt + 4, [](double v) { return v > 625.0; });
  if (over655 || over625) {
    // The number shown is the limit that was passed, not the temperature: a hottest engine at 640
    // gives a yellow 625.
    page.text(10, over655 ? kRed : kYellow, cx + 45, 33,
              format_label(kTextChars, "MAX EGT %03.0f\xB0" "C", over655 ? 655.0 : 625.0));
  }
  // Time left at the EGT limit, from the tick's timer alone: to the 300 s mark in green, then to
  // the 600 s mark in yellow, then none left in red.
  const double t = egt_limit_seconds;
  // Each branch counts down to its own mark. At 60 s the line reads 04:00 in green, at 300 s
  // 00:00, and at 301 s it starts again in yellow with 04:59.
  if (t > 0.0) {
    if (t <= 300.0) {
      page.text(10, kGreen, cx + 40, 43, "TIME REM " + minutes_seconds(300.0 - t));
    } else if (t <= 600.0) {
      page.text(10, kYellow, cx + 40, 40, "TIME REM " + minutes_seconds(600.0 - t));
    } else {
      page.text(10, kRed, cx + 40, 40, "TIME REM 00:00");
    }
  }
  page.rating_line();

  double epr[4];
  // NAN marks a missing ratio for both users below: the text prints dashes and the bar falls back
  // to the start of its scale.
  for (int n = 0; n < 4; ++n) epr[n] = ambient_usable(ambient) ? thrust_epr(n1[n], ambient) : NAN;
  static constexpr double kEprX[] = {20, 65, 155, 195};
  static constexpr double kN1X[] = {20, 70, 155, 195};
  for (int n = 0; n < 4; ++n) page.text(10, kGreen, kEprX[n], 191, epr_text(epr[n]));
  page.text(10, kWhite, cx - 10, 191, "EPR");
  for (int n = 0; n < 2; ++n) page.text(10, kGreen, kN1X[n], 211, format_label(kTextChars, "%2.1f", n1[n]));
  page.text(10, kWhite, cx - 10, 206, "N1");
  for (int n = 2; n < 4; ++n) page.text(10, kGreen, kN1X[n], 211, format_label(kTextChars, "%2.1f", n1[n]));
  page.text(10, kWhite, cx - 20, 221, "%RPM");

  // From here on the origin is the page's centre, for texts as well as lines and bars. Anything
  // placed in plain grid coordinates has to be drawn before this call.
  page.grid_at(cx, page.cy());
  static constexpr int32_t kBarX[] = {-83, -43, 37, 77};
  for (int n = 0; n < 4; ++n) {
    // An EPR that cannot be had leaves the bar empty, at the scale's start.
    const double e = std::isfinite(epr[n]) ? epr[n] : 0.85;
    // h is the empty part above the bar, in a box 120 units high: 1.85 gives 0 and a full bar,
    // 0.85 gives 120 and no bar. thrust_epr stays within these ends, and the truncation absorbs
    // tiny errors from its additions.
    const int32_t h = saturate_i32(std::trunc((1.85 - e) * 100.0) * 1.2);
    page.g()->FillRectangle(page.brush(kGreen), kBarX[n], h - 60, 6, 120 - h);
    page.g()->DrawRectangle(page.pen(kWhite, 1), kBarX[n], -60, 6, 120);
  }
  // Ticks start at the bar edge facing the page's centre: the right edge of the two left bars, the
  // left edge of the two right ones.
  static constexpr int32_t kTick[4][2] = {{-77, -67}, {-37, -27}, {37, 30}, {77, 70}};
  for (int k = 0; k <= 9; ++k) {
    // Twelve units per 0.1 EPR matches the bar's scale. The first tick, 1.8, lies 0.05 below the
    // top, which is 6 units, hence -54.
    const int32_t y = -54 + 12 * k;
    for (const auto& t : kTick) page.line(page.pen(kWhite, 1), t[0], y, t[1], y);
    std::string label = format_label(kTextChars, "%1.1f", (18 - k) / 10.0);
    // The last label loses its leading zero and reads " .9"; it is also drawn 3 units further
    // right than the others.
    if (!label.empty() && label[0] == '0') label[0] = ' ';
    page.text(10, kWhite, k == 9 ? -6 : -9, y - 5, label);
  }
  static constexpr int32_t kTip[] = {-84, -44, 44, 84};
  static constexpr int32_t kArms[] = {-89, -49, 49, 89};
  for (int n = 0; n < 4; ++n) {
    // The sign is dropped, so a reverse lever position stands as high as the same forward one; the
    // REV rings tell the two apart.
    const double lever = std::fabs(bounded(throttle[n], -16383.0, 16383.0));
    // Lever 0 puts the pointer at y = 59 and 16383 puts it at -59, one unit inside each end of the
    // bar's box.
    const int32_t y = saturate_i32(59.0 - lever * 118.0 / 16383.0);
    const gp::Pen* cyan = page.pen(kCyan, 2);
    // The two strokes form an arrowhead whose tip is one unit outside the bar, pointing at it from
    // the outer side.
    page.line(cyan, kTip[n], y, kArms[n], y - 5);
    page.line(cyan, kTip[n], y, kArms[n], y + 5);
  }
}

// --- format 11 ---
namespace {

gp::ARGB pressure_colour(double v) { return v < 70.0 ? kRed : kGreen; }
// Red is tested first because a value above the red limit is above the yellow one too. The limits
// are parameters since the text and the needle use slightly different ones.
gp::ARGB temperature_colour(double v, double yellow_above, double red_above) {
  if (v > red_above) return kRed;
  if (v < 39.0 || v > yellow_above) return kYellow;
  return kGreen;
}
gp::ARGB quantity_colour(double v) { return v < 4.0 ? kYellow : kGreen; }

}  // namespace

void draw_engine_oil_fuel_c17mfd(DisplayState* state, gp::Graphics* graphics) {
  if (!drawable(state, graphics)) return;
  EnginePage page(graphics, state->pixel_width, state->pixel_height);
  const double cx = page.cx();
  page.text(10, kWhite, cx - 25, 20, "ENGINE OIL");
  struct Label {
    const char* s;
    double dx, y;
  };
  static constexpr Label kLabels[] = {{"PRESS", -15, 50}, {"PSI", -9, 60},  {"TEMP", -11, 105},
                                      {"\xB0" "C", -4, 115}, {"QTY", -9, 160}, {"QTS", -9, 170},
                                      {"FUEL", -11, 211}, {"USED", -11, 221}};
  for (const Label& l : kLabels) page.text(8, kWhite, cx + l.dx, l.y, l.s);

  const double press[4] = {get_engine1_oil_pressure(), get_engine2_oil_pressure(), get_engine3_oil_pressure(),
                           get_engine4_oil_pressure()};
  const double temp[4] = {get_engine1_oil_temperature(), get_engine2_oil_temperature(),
                          get_engine3_oil_temperature(), get_engine4_oil_temperature()};
  const double qty[4] = {get_engine1_oil_quantity(), get_engine2_oil_quantity(), get_engine3_oil_quantity(),
                         get_engine4_oil_quantity()};
  static constexpr double kTextX[] = {22, 77, 153, 208};
  static constexpr double kLeft[] = {7, 62, 138, 193};
  // Fuel texts start 5 units left of the other columns, as their format is wider.
  static constexpr double kFuelX[] = {17, 72, 148, 203};
  for (int n = 0; n < 4; ++n) {
    const double x = kTextX[n], left = kLeft[n];
    const double p = bounded(press[n], -1e6, 1e6), t = bounded(temp[n], -1e6, 1e6), q = bounded(qty[n], -1e6, 1e6);
    page.dial_arc(left, 40);
    page.text(10, pressure_colour(p), x, 75, format_label(kTextChars, "%3.0f", p));
    page.dial_arc(left, 95);
    // The half-degree limits fit the rounded figure: at 163.2 the text still reads 163 in green,
    // while the needle, with its limit at 163.0, is already yellow.
    page.text(10, temperature_colour(t, 163.5, 177.5), x, 130, format_label(kTextChars, "%2.0f", t));
    page.dial_arc(left, 150);
    page.text(10, quantity_colour(q), x, 185, format_label(kTextChars, "%3.0f", q));
    page.text(10, kCyan, kFuelX[n], 216, format_label(kTextChars, "%5.0f", bounded(engine_fuel_used[n], -1e7, 1e7)));
    page.dial_marks_and_needle(left, 40, 250, {{0, kRed}}, p, pressure_colour(p));
    // With 200 as full scale the mark at 101 stands for (101 + 45) / 180 * 200, about 162, and the
    // one at 114 for about 177.
    page.dial_marks_and_needle(left, 95, 200, {{0, kYellow}, {101, kYellow}, {114, kRed}}, t,
                               temperature_colour(t, 163.0, 177.0));
    page.dial_marks_and_needle(left, 150, 23, {{0, kYellow}}, q, quantity_colour(q));
  }
}

}  // namespace vyr
