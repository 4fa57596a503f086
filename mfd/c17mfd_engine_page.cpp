/*
 * Maps a design grid of 246 by 241 units onto the display and draws the elements the engine pages
 * have in common. The page object saves the caller's transform when made and sets it back when
 * destroyed. Texts and lines land in whatever transform is current: the dial's needle step moves
 * it and returns to the plain grid, while a page that calls grid_at stays translated. Centre,
 * throttles and timers come from shared simulator and display state; the EPR and time helpers
 * depend on their arguments alone.
 */
#include "mfd/c17mfd_engine_page.h"

#include <algorithm>
#include <cmath>

#include "display/label_text.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "mfd/mfd_state.h"
#include "platform/win32/text.h"

namespace vyr::c17eng {

std::string minutes_seconds(double seconds) {
  // The upper bound keeps the conversion to a 64-bit integer in range.
  const double s = pfd::bounded(seconds, 0.0, 1e9);
  // Whole seconds first, so 59.6 s reads "01:00", never "00:60".
  const int64_t whole = static_cast<int64_t>(std::floor(s + 0.5)) % 3600;
  return format_label(kTextChars, "%02d:%02d", static_cast<int>(whole / 60), static_cast<int>(whole % 60));
}

bool ambient_usable(double ambient_pressure) { return std::isfinite(ambient_pressure) && ambient_pressure > 0.0; }

// N1 becomes a percentage of the span from lo to hi, which is then walked through the curve's
// segments. At a pressure of 300 the span is 40..104, so N1 72 is 50 percent; five whole segments
// use 44.1 and reach 1.30, and 5.9 of the next 14.6 adds 0.04, giving 1.34.
double thrust_epr(double n1, double ambient_pressure) {
  const double pn = (pfd::bounded(ambient_pressure, -1e7, 1e7) - 300.0) / 15913.0;
  const double hi = 104.0 - 3.5 * pn;
  const double lo = 40.0 - 16.0 * pn;
  // The zero test protects the division; for pressures above 0 the span stays well above zero.
  double p = hi - lo != 0.0 ? 100.0 - (hi - pfd::bounded(n1, -1e6, 1e6)) / (hi - lo) * 100.0 : 0.0;
  p = pfd::bounded(p, 0.0, 100.0);
  // The widths add up to 100, and the steps (two of 0.05, nine of 0.1) to 1.0. Changing one width
  // means adjusting another, or the curve no longer ends at 1.85.
  static constexpr double kWidth[] = {2.5, 10.9, 8.8, 10.8, 11.1, 14.6, 11.8, 12.4, 7.5, 7.8, 1.8};
  double epr = 0.85;
  for (size_t i = 0; i < std::size(kWidth) && p > 0.0; ++i) {
    const double step = i == 0 || i + 1 == std::size(kWidth) ? 0.05 : 0.1;
    if (p >= kWidth[i]) {
      epr += step;
      p -= kWidth[i];
    } else {
      epr += p / kWidth[i] * step;
      break;
    }
  }
  return epr;
}

// The centre is copied from the current geometry, so c17mfd_set_geometry must have run for this
// format first.
EnginePage::EnginePage(gp::Graphics* g, int32_t w, int32_t h)
    : g_(g), cx_(c17mfd_center_x), cy_(c17mfd_center_y), tools_("Arial") {
  // Has to precede grid(), which wipes the transform.
  g_->GetTransform(&caller_);
  sx_ = static_cast<float>(w) / 246.0f;
  sy_ = static_cast<float>(h) / 241.0f;
  grid();
}

// The caller's frame is given back, as every layer of the display does; the pages set no clip.
EnginePage::~EnginePage() { g_->SetTransform(&caller_); }

void EnginePage::grid() const {
  g_->ResetTransform();
  g_->ScaleTransform(sx_, sy_);
}

void EnginePage::grid_at(double x, double y) const {
  grid();
  g_->TranslateTransform(gp::saturate_real(x), gp::saturate_real(y));
}

void EnginePage::text(double size, gp::ARGB colour, double x, double y, const std::string& s) {
  pfd::draw_label(g_, tools_.font(size), tools_.brush(colour), x, y, s);
}

void EnginePage::dial_arc(double left, double top) {
  g_->DrawArc(pen(kWhite, 2), gp::saturate_real(left), gp::saturate_real(top), 50.0f, 50.0f, 135.0f, 180.0f);
}

void EnginePage::dial_marks_and_needle(double left, double top, double full_scale, std::initializer_list<Mark> marks,
                                       double value, gp::ARGB needle) {
  grid_at(left + 25.0, top + 25.0);
  for (const Mark& m : marks) {
    // Mark angles count from the left horizontal, without the needle's 45 degree offset: 625 on a
    // scale of 760 is 148 degrees of sweep, so its mark is at 103.
    g_->RotateTransform(gp::saturate_real(m.angle));
    g_->DrawLine(pen(m.colour, 2), -25, 0, -30, 0);
    g_->RotateTransform(gp::saturate_real(-m.angle));
  }
  // Values off the scale (or not a number) pin the needle to the nearer end.
  const double v = pfd::bounded(value, -1e9, 1e9);
  const int32_t a = full_scale > 0.0 ? std::clamp(saturate_i32(v / full_scale * 180.0), 0, 180) : 0;
  // The sweep starts 45 degrees before the left horizontal, where dial_arc begins its arc.
  g_->RotateTransform(-45.0f);
  g_->RotateTransform(static_cast<float>(a));
  g_->DrawLine(pen(needle, 2), 0, 0, -25, 0);
  grid();
}

void EnginePage::max_thrust_line() {
  const double t = max_thrust_seconds;
  // Written as a negation so that NaN also draws nothing.
  if (!(t > 0.0)) return;
  std::string s;
  if (t <= 900.0) {
    s = "MAX THR TIME OVER " + minutes_seconds(t);
  } else if (1200.0 - t >= 0.0) {
    // Past 900 s the line turns from time used to time left of 1200 s: 1000 s reads 03:20.
    s = "MAX THR TIME REM " + minutes_seconds(1200.0 - t);
  } else {
    s = "MAX THR TIME REM 00:00";
  }
  text(10, kCyan, 0, 0, s);
}

void EnginePage::reverse_rings(double y0) {
  const double throttle[] = {get_engine1_throttle_position(), get_engine2_throttle_position(),
                             get_engine3_throttle_position(), get_engine4_throttle_position()};
  static constexpr double kDx[] = {-108, -68, 52, 92};
  const gp::Pen* cyan = pen(kCyan, 2);
  for (int n = 0; n < 4; ++n) {
    if (!(throttle[n] < 0.0)) continue;
    const float x = gp::saturate_real(cx_ + kDx[n]), y = gp::saturate_real(y0);
    // Two arcs of 120 degrees leave gaps at the left and right of the ring, where the REV text
    // passes.
    g_->DrawArc(cyan, x, y, 20.0f, 20.0f, 210.0f, 120.0f);
    g_->DrawArc(cyan, x, y, 20.0f, 20.0f, 30.0f, 120.0f);
    text(10, kCyan, cx_ + kDx[n] - 2.0, y0 + 5.0, "REV");
  }
}

void EnginePage::rating_line() { text(10, kCyan, 0, 43, "RATING  1.22 MCT"); }

}  // namespace vyr::c17eng
