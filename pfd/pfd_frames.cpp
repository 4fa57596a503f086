#include "pfd/pfd_frames.h"

#include <algorithm>
#include <cmath>

#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "platform/win32/text.h"

namespace vyr::pfd {

PfdFrames::PfdFrames(gp::Graphics* g, int32_t w, int32_t h, double grid_w, double grid_h, double cx,
                     double cy)
    : g_(g), cx_(cx), cy_(cy) {
  sx_ = static_cast<float>(w) / static_cast<float>(grid_w);
  sy_ = static_cast<float>(h) / static_cast<float>(grid_h);
  const double sum = static_cast<double>(w) + static_cast<double>(h);
  kx_ = sum > 0.0 ? static_cast<double>(w) / sum : 0.0;
  ky_ = sum > 0.0 ? static_cast<double>(h) / sum : 0.0;
  fx_ = 16.0 * sum / grid_w;
  fy_ = 16.0 * sum / grid_h;
}

void PfdFrames::design(double rotate_deg) const { design_about(cx_, cy_, rotate_deg); }

void PfdFrames::design_about(double cx, double cy, double rotate_deg) const {
  g_->ResetTransform();
  g_->ScaleTransform(sx_, sy_);
  g_->TranslateTransform(static_cast<float>(cx), static_cast<float>(cy));
  if (rotate_deg != 0.0) g_->RotateTransform(static_cast<float>(rotate_deg));
}

void PfdFrames::fine(double rotate_deg) const {
  g_->ResetTransform();
  g_->ScaleTransform(static_cast<float>(kx_ / 16.0), static_cast<float>(ky_ / 16.0));
  g_->TranslateTransform(gp::saturate_real(cx_ * fx_), gp::saturate_real(cy_ * fy_));
  if (rotate_deg != 0.0) g_->RotateTransform(static_cast<float>(rotate_deg));
}

int32_t PfdFrames::X(double x) const { return saturate_i32(x * fx_); }
int32_t PfdFrames::Y(double y) const { return saturate_i32(y * fy_); }

const gp::Pen* PfdTools::pen(gp::ARGB colour, double width) {
  const float w = gp::saturate_real(width);
  for (const PenEntry& e : pens_) {
    if (e.colour == colour && e.width == w) return &e.pen;
  }
  pens_.push_back(PenEntry{colour, w, gp::Pen(gp::Color(colour), w)});
  return &pens_.back().pen;
}

const gp::SolidBrush* PfdTools::brush(gp::ARGB colour) {
  for (const BrushEntry& e : brushes_) {
    if (e.colour == colour) return &e.brush;
  }
  brushes_.push_back(BrushEntry{colour, gp::SolidBrush(gp::Color(colour))});
  return &brushes_.back().brush;
}

const gp::Font* PfdTools::font(double size) {
  const float s = gp::saturate_real(size);
  for (const FontEntry& e : fonts_) {
    if (e.size == s) return &e.font;
  }
  fonts_.push_back(FontEntry{s, gp::Font(&family_, s, gp::FontStyleBold, gp::UnitPixel)});
  return &fonts_.back().font;
}

void draw_label(gp::Graphics* g, const gp::Font* font, const gp::Brush* brush, double x, double y,
                std::string_view text) {
  g->DrawString(text, font, gp::PointF(gp::saturate_real(x), gp::saturate_real(y)), brush);
}

double bounded(double value, double lo, double hi) {
  if (std::isnan(value)) value = 0.0;
  return std::clamp(value, lo, hi);
}

double wrap180(double degrees) {
  if (!std::isfinite(degrees)) return 0.0;
  double d = std::fmod(degrees, 360.0);  // -360 .. 360
  if (d > 180.0) d -= 360.0;
  if (d < -180.0) d += 360.0;
  return d;
}

double wrap360(double degrees) {
  if (!std::isfinite(degrees)) return 0.0;
  double d = std::fmod(degrees, 360.0);
  if (d < 0.0) d += 360.0;
  return d >= 360.0 ? 0.0 : d;
}

int digit_at(std::string_view text, size_t pos) {
  if (pos == 0 || pos > text.size()) return 0;
  const char c = text[pos - 1];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

void move_fd_bar(double* bar, double target, double step) {
  if (bar == nullptr) return;
  if (!std::isfinite(*bar)) *bar = 0.0;
  if (!std::isfinite(target)) return;
  if (*bar > target) {
    *bar = *bar - target >= step ? *bar - step : target;
  } else if (*bar < target) {
    *bar = target - *bar >= step ? *bar + step : target;
  }
}

double fd_bank_target(double bank_command, double bank_angle) {
  const double cmd = std::trunc(bounded(bank_command, -360.0, 360.0));
  const double d = std::clamp(std::trunc(cmd - bounded(bank_angle, -360.0, 360.0)), -25.0, 25.0);
  return -d;
}

double fd_pitch_target(double pitch_command, double pitch_angle) {
  // Held within what a pitch can be, so a bar never heads for an absurd place.
  const double p = bounded(pitch_command, -180.0, 180.0);
  const double a = bounded(pitch_angle, -180.0, 180.0);
  if (a > 0.0) return p > 0.0 ? p - a : -std::fabs(a + p);
  return p < 0.0 ? p - a : std::fabs(a + p);
}

Drum make_drum(int d, int step, int top) {
  auto up = [&](int v) { return v + step > top ? 0 : v + step; };
  auto down = [&](int v) { return v - step < 0 ? top : v - step; };
  Drum r{};
  r.d = d;
  r.next = up(d);
  r.after = up(r.next);
  r.prev = down(d);
  r.before = down(r.prev);
  return r;
}

FlightInputs read_flight_inputs() {
  FlightInputs in{};
  in.ias = bounded(indicated_airspeed, 0.0, 999.99);
  in.alt = bounded(indicated_altitude, -9999.0, 99999.0);
  in.pitch = bounded(pitch_angle, -90.0, 90.0);
  in.bank = wrap180(bank_angle);
  in.heading = wrap360(heading_magnetic);
  in.track = wrap360(ground_track);
  in.heading_bug = wrap360(heading_bug);
  in.vs = bounded(vertical_speed, -99999.0, 99999.0);
  in.speed_bug = bounded(ap_speed_bug, -9999.0, 9999.0);
  in.altitude_bug = bounded(ap_altitude_bug, -99999.0, 999999.0);
  in.trend = bounded(airspeed_trend, -100.0, 100.0);
  in.mach = std::isnan(mach_number) ? 0.0 : mach_number;
  in.radio_alt = radio_altitude;  // NaN fails every test of it and shows nothing
  in.mb = bounded(altimeter_setting_mb, -9999.0, 9999.0);
  in.inhg = bounded(altimeter_setting_inhg, -999.0, 999.0);
  in.vmax = bounded(get_max_speed_raw() * 0.0078125, -1e6, 1e6);
  if (in.ias > in.vmax + 120.0) in.vmax = in.ias - 70.0;
  in.vstall = bounded(get_flaps_deployed() == 0.0 ? get_design_speed_vs1() : get_design_speed_vs0(), -1e6, 1e6);
  return in;
}

}  // namespace vyr::pfd
