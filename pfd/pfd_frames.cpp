/*
 * Gives the PFD pictures their coordinate frames, cached pens and fonts, bounded inputs, rolling
 * digits, flight director bars and pixel-exact clips. read_flight_inputs turns the simulator
 * globals into values the drawing helpers can take, and the frames place drawing on the surface by
 * replacing its transform. The flight director works in two steps: update_fd_bars moves the shared
 * bars toward their targets, and draw_fd_cross only draws them where they stand. set_pixel_clip
 * keeps its results in a small shared table, which reset_pfd_frames_globals empties.
 */
#include "pfd/pfd_frames.h"

#include <algorithm>
#include <cmath>

#include "display/label_text.h"
#include "frame/aircraft_file.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "pfd/pfd_state.h"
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
  // fine() scales by kx_ / 16 and X() multiplies by fx_; the sum cancels between them, so X(x)
  // lands at x * w / grid_w as in the design frame, but in finer whole steps. With w, h and grid_w
  // all 300, X(10) is 320 and the scale is 1/32, which gives pixel 10.
  fx_ = 16.0 * sum / grid_w;
  fy_ = 16.0 * sum / grid_h;
}

void PfdFrames::design(double rotate_deg) const { design_about(cx_, cy_, rotate_deg); }

void PfdFrames::design_about(double cx, double cy, double rotate_deg) const {
  g_->ResetTransform();
  // GDI+ applies the newest transform to a point first, so a point is turned, then moved to (cx,
  // cy) in grid units, then scaled. In another order the move would be in device pixels or the
  // turn about the wrong point.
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

// Coordinates are whole n-ths of a device pixel: with n = 2, a width of 480 and a grid of 240, kx_
// is 4 and X(10) is 40, which is pixel 20. A grid of zero gives no finite factor, so the factor is
// then set to 0.
SubFrame::SubFrame(gp::Graphics* g, int32_t w, int32_t h, double grid_w, double grid_h, double n)
    : g_(g), n_(n), kx_(n * w / grid_w), ky_(n * h / grid_h) {
  if (!std::isfinite(kx_)) kx_ = 0.0;
  if (!std::isfinite(ky_)) ky_ = 0.0;
}

void SubFrame::enter() const {
  g_->ResetTransform();
  g_->ScaleTransform(static_cast<float>(1.0 / n_), static_cast<float>(1.0 / n_));
}

int32_t SubFrame::X(double x) const { return saturate_i32(x * kx_); }
int32_t SubFrame::Y(double y) const { return saturate_i32(y * ky_); }

// Callers hold several of these pointers at once, as full_rose does with its white pens, so pens_
// must be a container whose elements stay in place when it grows; the same goes for brushes_. The
// width is compared after its conversion to float, since that is the stored value.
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
  // std::clamp would pass a NaN through, so it is made 0 first, and the result is then still
  // between lo and hi. lo must not be above hi.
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
  // A tiny negative angle plus 360 can round to exactly 360, which is returned as 0 to keep the
  // result below 360.
  return d >= 360.0 ? 0.0 : d;
}

int digit_at(std::string_view text, size_t pos) {
  // Places count from 1 at the left. A blank, a sign, a point or a place outside the text reads as
  // 0, so padded fields need no check by the caller.
  if (pos == 0 || pos > text.size()) return 0;
  const char c = text[pos - 1];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

void move_fd_bar(double* bar, double target, double step) {
  if (bar == nullptr) return;
  // A NaN bar would fail both comparisons and stay stuck, so it restarts at 0; a target that is
  // not finite leaves the bar where it is. The last step lands on the target itself: 10.0 toward
  // 9.8 by 0.33 gives 9.8, so the bar does not swing about it.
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
  // Values run from 0 to top and wrap at both ends: with step 20 and top 80, d = 80 gives next 0
  // and after 20, while d = 0 gives prev 80 and before 60. d has to be one of those steps.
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

bool drawable(const DisplayState* state, const gp::Graphics* graphics) {
  return state != nullptr && graphics != nullptr && state->pixel_width > 0 && state->pixel_height > 0;
}

void update_fd_bars(double bank, double pitch, double pitch_step, double pitch_limit) {
  // Each call moves both bars by up to one step, so a second call in the same frame would double
  // their speed. A pitch_limit of 0 or less means no limit.
  move_fd_bar(&fd_bank_bar, fd_bank_target(fd_bank_command, bank), 0.33);
  double target = fd_pitch_target(fd_pitch_command, pitch);
  if (pitch_limit > 0.0) target = bounded(target, -pitch_limit, pitch_limit);
  move_fd_bar(&fd_pitch_bar, target, pitch_step);
}

void draw_fd_cross(gp::Graphics* g, PfdTools& t, const FdCross& cross) {
  const double bank = cross.limit > 0.0 ? bounded(fd_bank_bar, -cross.limit, cross.limit) : fd_bank_bar;
  const double pitch = cross.limit > 0.0 ? bounded(fd_pitch_bar, -cross.limit, cross.limit) : fd_pitch_bar;
  const gp::Pen* p = t.pen(cross.colour, cross.width);
  const int32_t x = saturate_i32(cross.kx * bank);
  const int32_t y = saturate_i32(cross.ky * pitch);
  g->DrawLine(p, x, -cross.half, x, cross.half);
  g->DrawLine(p, -cross.half, y, cross.half, y);
}

void draw_flight_path_vector(gp::Graphics* g, const gp::Pen* pen, int32_t x, int32_t y, const FpvRange& range) {
  // Out of range, the symbol is drawn only while fms_frame_counter is below 8, so it comes and
  // goes with the counter. range.clamp then holds it at the edge; without it the symbol is drawn
  // at its true place.
  const bool limited = x < -range.x_limit || x > range.x_limit || y < -range.y_limit || y > range.y_limit;
  if (limited && fms_frame_counter >= 8) return;
  if (range.clamp) {
    x = std::clamp(x, -range.x_limit, range.x_limit);
    y = std::clamp(y, -range.y_limit, range.y_limit);
  }
  g->DrawEllipse(pen, x - 6, y - 6, 12, 12);
  g->DrawLine(pen, x, y - 6, x, y - 12);
  g->DrawLine(pen, x - 6, y, x - 12, y);
  g->DrawLine(pen, x + 6, y, x + 12, y);
}

void draw_flight_path_vector(gp::Graphics* g, const gp::Pen* pen, double vs_scale, double drift_scale,
                             const FpvRange& range) {
  if (disp_fpv != 1 || !(ground_speed > 60.0)) return;
  const int32_t y = saturate_i32(vs_scale * get_vertical_speed() / ground_speed);
  const int32_t x = saturate_i32(drift_scale * drift_angle);
  draw_flight_path_vector(g, pen, x, y, range);
}

void fill_and_outline(gp::Graphics* g, const gp::Brush* fill, const gp::Pen* outline, const gp::Point* pts, int32_t n) {
  if (fill != nullptr) g->FillPolygon(fill, pts, n);
  if (outline != nullptr) g->DrawPolygon(outline, pts, n);
}

void draw_wing_bars(gp::Graphics* g, const gp::Brush* fill, const gp::Pen* outline, const WingBars& bars) {
  fill_and_outline(g, fill, outline, bars.left, 8);
  fill_and_outline(g, fill, outline, bars.square, 5);
  fill_and_outline(g, fill, outline, bars.right, 8);
}

std::string altitude_field(double a, int decimals) {
  if (decimals == 1) {
    if (a < 100.0) return format_label(kLabelChars, "   %02.1f", a);
    if (a < 1000.0) return format_label(kLabelChars, "  %3.1f", a);
    if (a < 10000.0) return format_label(kLabelChars, " %4.1f", a);
    return format_label(kLabelChars, "%5.1f", a);
  }
  if (a < 100.0) return format_label(kLabelChars, "   %02.0f", a);
  if (a < 1000.0) return format_label(kLabelChars, "  %3.0f", a);
  if (a < 10000.0) return format_label(kLabelChars, " %4.0f", a);
  return format_label(kLabelChars, "%5.0f", a);
}

std::string speed_field(double v, int decimals) {
  if (decimals == 5) {
    if (v < 10.0) return format_label(kLabelChars, "  %1.5f", v);
    if (v < 100.0) return format_label(kLabelChars, " %2.5f", v);
    return format_label(kLabelChars, "%3.5f", v);
  }
  if (decimals == 1) {
    if (v < 10.0) return format_label(kLabelChars, "  %1.1f", v);
    if (v < 100.0) return format_label(kLabelChars, " %2.1f", v);
    return format_label(kLabelChars, "%3.1f", v);
  }
  if (v < 10.0) return format_label(kLabelChars, "  %1.0f", v);
  if (v < 100.0) return format_label(kLabelChars, " %2.0f", v);
  return format_label(kLabelChars, "%3.0f", v);
}

DrumColumn drum_column(const Drum& d, bool higher_on_top) {
  if (higher_on_top) return DrumColumn{{d.after, d.next, d.d, d.prev, d.before}};
  return DrumColumn{{d.before, d.prev, d.d, d.next, d.after}};
}

ReadoutWindow::ReadoutWindow(gp::Graphics* g, const gp::Brush* fill, const gp::Point* pts, int32_t n)
    : g_(g), pts_(pts), n_(n) {
  // The clip stays on the surface after the constructor returns, so what is drawn next is cut to
  // the window until close() lifts it and draws the outline at full pen width. The path is taken
  // in the frame in force now.
  g_->FillPolygon(fill, pts_, n_);
  gp::GraphicsPath clip;
  clip.AddPolygon(pts_, n_);
  g_->SetClip(&clip);
}

void ReadoutWindow::close(const gp::Pen* pen, const gp::Point* outline, int32_t n) {
  g_->ResetClip();
  g_->DrawLines(pen, outline, n);
}

void PfdPicture::speed_bands(const SpeedBands& b, double ias, double vmax, double vstall) {
  // y is 0 at the current speed and negative above it: with vmax 20 knots higher and a scale of 2,
  // the band starts at -40 and each dash is 8 units further up. At least 40 dashes, 320 units, are
  // drawn, and more when the speed is far enough above vmax. A NaN fails the test and draws
  // nothing.
  if (std::fabs(vmax - ias) < 140.0) {
    const int32_t y0 = saturate_i32(-(vmax - ias) * b.scale);
    int32_t k = saturate_i32((ias + 70.0 - vmax) / b.dash_knots);
    if (k < 40) k = 40;
    for (int32_t j = 0; j < k; ++j) fline(b.max_dash, b.x_in, y0 - 8.0 * j, b.x_out, y0 - 8.0 * j);
    if (b.max_edge != nullptr) fline(b.max_edge, b.x_in, y0 + 1.0, b.x_in, y0 - 8.0 * k);
  }
  if (std::fabs(vstall + 5.0 - ias) < 140.0) {
    const double y1 = -(vstall + 5.0 - ias) * b.scale;
    fline(b.stall_hook, b.hook_x, y1, b.hook_x, y1 - 20);
    fline(b.stall_hook, b.hook_x, y1 - 19, b.x_out, y1 - 19);
    for (int j = 0; j < 40; ++j) fline(b.stall_dash, b.x_in, y1 + 8.0 * j, b.x_out, y1 + 8.0 * j);
    if (b.stall_edge != nullptr) fline(b.stall_edge, b.x_in, std::trunc(y1) + 1.0, b.x_in, y1 + 320.0);
  }
}

void PfdPicture::trend_arrow(const gp::Pen* p, double x, double e) {
  fline(p, x, 0, x, e);
  if (e < -1.0) {
    fline(p, x - 2, e + 2, x, e - 1);
    fline(p, x + 2, e + 2, x, e - 1);
  } else if (e > 1.0) {
    fline(p, x - 2, e - 2, x, e + 1);
    fline(p, x + 2, e - 2, x, e + 1);
  }
}

FlightInputs read_flight_inputs(bool with_speed_limits) {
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
  if (!with_speed_limits) return in;
  in.vmax = bounded(get_max_speed_raw() * 0.0078125, -1e6, 1e6);
  // A vmax more than 120 below the speed is moved to 70 below it, so that speed_bands, which skips
  // a limit 140 or more away, still draws the band: at a speed of 300 a vmax of 0 becomes 230.
  if (in.ias > in.vmax + 120.0) in.vmax = in.ias - 70.0;
  in.vstall = bounded(get_flaps_deployed() == 0.0 ? get_design_speed_vs1() : get_design_speed_vs0(), -1e6, 1e6);
  return in;
}

namespace {

// One clip's pixel boxes and what they were found for.
struct PixelClipEntry {
  PixelClipEntry() : boxes(gp::FillModeAlternate) {}
  std::vector<gp::GraphicsPath::PathPoint> path;
  gp::FillMode fill = gp::FillModeAlternate;
  double m[6] = {};
  gp::PixelOffsetMode offset = gp::PixelOffsetModeDefault;
  int32_t w = 0, h = 0;
  gp::GraphicsPath boxes;
  bool used = false;
};

// A few displays keep one curved clip each, some at two sizes (a gauge and its popup); the oldest
// entry gives way to a new one.
constexpr size_t kPixelClips = 8;
PixelClipEntry pixel_clips[kPixelClips];
size_t pixel_clip_next = 0;

bool same_points(const std::vector<gp::GraphicsPath::PathPoint>& a, const std::vector<gp::GraphicsPath::PathPoint>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].type != b[i].type) return false;
  return true;
}

// The covered pixels as rectangles in device units (less the pixel offset the layer adds to a
// clip), rows of the same spans joined.
void find_boxes(PixelClipEntry& e, const gp::GraphicsPath& path, const gp::Matrix& m, double off) {
  e.boxes.Reset();
  // The clip is found by using it: a rectangle larger than the surface is painted through it, and
  // pixels with at least half alpha count as covered. The inner block ends the Graphics before the
  // pixels are read. ResetTransform puts the rectangle in device pixels, while the clip keeps the
  // place it was given.
  gp::PixelSurface scratch(e.w, e.h);
  {
    gp::Graphics sg(scratch.hdc());
    sg.SetPixelOffsetMode(e.offset);
    sg.SetTransform(&m);
    sg.SetClip(&path);
    sg.ResetTransform();
    const gp::SolidBrush white{gp::Color(0xFFFFFFFFu)};
    sg.FillRectangle(&white, -4, -4, e.w + 8, e.h + 8);
  }
  auto spans_of = [&](int32_t y) {
    std::vector<std::pair<int32_t, int32_t>> spans;
    for (int32_t x = 0; x < e.w;) {
      if ((scratch.pixel(x, y) >> 24) < 0x80u) {
        ++x;
        continue;
      }
      const int32_t x0 = x;
      while (x < e.w && (scratch.pixel(x, y) >> 24) >= 0x80u) ++x;
      spans.emplace_back(x0, x);
    }
    return spans;
  };
  int32_t y0 = 0;
  std::vector<std::pair<int32_t, int32_t>> run = e.h > 0 ? spans_of(0) : std::vector<std::pair<int32_t, int32_t>>{};
  for (int32_t y = 1; y <= e.h; ++y) {
    const auto next = y < e.h ? spans_of(y) : std::vector<std::pair<int32_t, int32_t>>{};
    // Equal rows are gathered into one run: rows 10 to 19 all covered from 5 to 30 give a single
    // rectangle 25 wide and 10 high. The pass at y = h is not skipped, which writes out the last
    // run.
    if (y < e.h && next == run) continue;
    for (const auto& [a, b] : run)
      e.boxes.AddRectangle(gp::RectF(static_cast<gp::REAL>(a - off), static_cast<gp::REAL>(y0 - off),
                                     static_cast<gp::REAL>(b - a), static_cast<gp::REAL>(y - y0)));
    run = next;
    y0 = y;
  }
}

}  // namespace

void set_pixel_clip(gp::Graphics* g, const gp::GraphicsPath& path, int32_t w, int32_t h) {
  if (g == nullptr) return;
  gp::Matrix m;
  g->GetTransform(&m);
  const gp::PixelOffsetMode offset = g->GetPixelOffsetMode();
  const double off = offset == gp::PixelOffsetModeHalf || offset == gp::PixelOffsetModeHighQuality ? 0.0 : 0.5;
  // Surfaces beyond this are left to the path itself (a scratch surface each would cost more).
  if (w <= 0 || h <= 0 || w > 2048 || h > 2048) {
    g->SetClip(&path);
    return;
  }
  PixelClipEntry* hit = nullptr;
  for (PixelClipEntry& e : pixel_clips) {
    if (e.used && e.w == w && e.h == h && e.offset == offset && e.fill == path.GetFillMode() &&
        std::equal(e.m, e.m + 6, m.elements()) && same_points(e.path, path.points())) {
      hit = &e;
      break;
    }
  }
  if (hit == nullptr) {
    hit = &pixel_clips[pixel_clip_next];
    pixel_clip_next = (pixel_clip_next + 1) % kPixelClips;
    hit->used = true;
    hit->path = path.points();
    hit->fill = path.GetFillMode();
    std::copy(m.elements(), m.elements() + 6, hit->m);
    hit->offset = offset;
    hit->w = w;
    hit->h = h;
    // find_boxes reads w, h and offset from the entry, so they have to be filled in before this
    // call.
    find_boxes(*hit, path, m, off);
  }
  // Nothing found (a path that covers no pixel, or a scratch surface that could not be drawn):
  // the path itself then clips, as it always may.
  if (hit->boxes.GetPointCount() == 0) {
    // Clearing used keeps the empty answer from being matched, so the next call tries again.
    hit->used = false;
    g->SetClip(&path);
    return;
  }
  // The boxes are already in device pixels, so the transform is lifted while they are set and then
  // put back for the caller.
  g->ResetTransform();
  g->SetClip(&hit->boxes);
  g->SetTransform(&m);
}

}  // namespace vyr::pfd

namespace vyr {

void reset_pfd_frames_globals() {
  for (pfd::PixelClipEntry& e : pfd::pixel_clips) e = pfd::PixelClipEntry();
  pfd::pixel_clip_next = 0;
}

}  // namespace vyr
