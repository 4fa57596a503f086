// The pieces every primary flight display draws with (and the P1000 MFD's kept fields and the
// C-17 pages): the palette, the centred design frame and the fine grid about the attitude centre,
// per-call pens, brushes and fonts, bounded input values, the flight-director bars, the flight
// path vector, the wing-bar aircraft symbol, the speed bands and trend arrow of the tapes, and
// the readout windows with their fields and rolling drums. What differs per display is a small
// table passed in by its picture.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::pfd {

namespace gp = gdiplus;

// The colours every primary flight display draws with.
inline constexpr gp::ARGB kWhite = 0xFFDEE6E9u;
inline constexpr gp::ARGB kGreen = 0xFF00FA00u;
inline constexpr gp::ARGB kAmber = 0xFFE9B73Eu;
inline constexpr gp::ARGB kMagenta = 0xFFFF13D5u;
inline constexpr gp::ARGB kRed = 0xFFFF0000u;
inline constexpr gp::ARGB kBlack = 0xFF000000u;
inline constexpr gp::ARGB kYellow = 0xFFFFFF00u;

// Room for any label of a primary flight display; longer texts (absurd values) are cut.
inline constexpr size_t kLabelChars = 12;

// The sampled values one picture is drawn from, each held within what a display can show.
struct FlightInputs {
  double ias, alt, pitch, bank, heading, track, heading_bug, vs, speed_bug, altitude_bug;
  double trend, mach, radio_alt, mb, inhg;
  // Speed limits: the maximum speed follows an airspeed far above it; the stall speed is the
  // clean one with the flaps up.
  double vmax, vstall;
};
// The speed limits ask the host for the design speeds: a display without speed bands leaves them
// out (0).
FlightInputs read_flight_inputs(bool with_speed_limits = true);

// The two frames of a primary flight display about its centre C (design units from the grid's
// top-left corner). The design frame draws in design units relative to C; the fine grid has the
// same origin with fx (fy) fine units per design unit, so that integer drawing calls place
// continuously moving elements finer than a design unit.
class PfdFrames {
 public:
  PfdFrames(gp::Graphics* g, int32_t w, int32_t h, double grid_w, double grid_h, double cx, double cy);

  // Design frame: scale to the grid, translate to C (or to another centre), then rotate.
  void design(double rotate_deg = 0.0) const;
  void design_about(double cx, double cy, double rotate_deg = 0.0) const;
  // Fine grid: scale (kx/16, ky/16), translate to C in fine units, then rotate.
  void fine(double rotate_deg = 0.0) const;

  // A design-unit value as an integer fine coordinate, truncated and saturated.
  int32_t X(double x) const;
  int32_t Y(double y) const;
  gp::Point P(double x, double y) const { return gp::Point(X(x), Y(y)); }
  double fx() const { return fx_; }
  double fy() const { return fy_; }
  gp::Graphics* g() const { return g_; }

 private:
  gp::Graphics* g_;
  float sx_, sy_;
  double kx_, ky_, fx_, fy_;
  double cx_, cy_;
};

// A frame scaled down by n (the world transform reset and scaled by 1/n), in which a design-unit
// value becomes the integer n x (pixels / grid) x value, truncated and saturated: integer drawing
// calls then place a tape's scale to 1/n of a device pixel.
class SubFrame {
 public:
  SubFrame(gp::Graphics* g, int32_t w, int32_t h, double grid_w, double grid_h, double n);
  // Reset and scale by 1/n.
  void enter() const;
  int32_t X(double x) const;
  int32_t Y(double y) const;
  gp::Point P(double x, double y) const { return gp::Point(X(x), Y(y)); }
  // A font size in design pixels taken into the frame (by the vertical factor).
  double size(double design_px) const { return design_px * ky_; }
  double kx() const { return kx_; }
  double ky() const { return ky_; }

 private:
  gp::Graphics* g_;
  double n_, kx_, ky_;
};

// Pens, brushes and fonts of one renderer call, made when first asked for and deleted with the
// object at the end of the call.
class PfdTools {
 public:
  explicit PfdTools(const char* family) : family_(std::string_view(family)) {}
  const gp::Pen* pen(gp::ARGB colour, double width);
  const gp::SolidBrush* brush(gp::ARGB colour);
  // Bold, in pixel units of the frame in force when drawn.
  const gp::Font* font(double size);

 private:
  struct PenEntry {
    gp::ARGB colour;
    float width;
    gp::Pen pen;
  };
  struct BrushEntry {
    gp::ARGB colour;
    gp::SolidBrush brush;
  };
  struct FontEntry {
    float size;
    gp::Font font;
  };
  gp::FontFamily family_;
  std::deque<PenEntry> pens_;
  std::deque<BrushEntry> brushes_;
  std::deque<FontEntry> fonts_;
};

// Text with its top-left corner at (x, y) of the frame in force, default format.
void draw_label(gp::Graphics* g, const gp::Font* font, const gp::Brush* brush, double x, double y,
                std::string_view text);

// A value for the displays: NaN becomes 0 (clamped into the range when 0 lies outside it), other
// values are held within lo..hi, so no tape, drum or position is ever fed an absurd number.
double bounded(double value, double lo, double hi);
// An angle difference taken into -180..180 (NaN and infinities give 0).
double wrap180(double degrees);
// A heading taken into 0..360 (NaN and infinities give 0).
double wrap360(double degrees);

// The digit at 1-based position pos of text; a blank, sign, point or a missing character reads 0.
int digit_at(std::string_view text, size_t pos);

// Moves a flight-director bar towards its target by at most step (a bar that is not a number
// starts again from 0).
void move_fd_bar(double* bar, double target, double step);

// The bank and pitch targets of the flight-director bars (degrees): the bank command less the bank
// angle, whole degrees within -25..25, negated; the pitch target from the pitch command P and
// the pitch angle A, using the sum where the two have different signs.
double fd_bank_target(double bank_command, double bank_angle);
double fd_pitch_target(double pitch_command, double pitch_angle);

// The five figures of a rolling drum around d: after, next, d, prev, before with a step and wrap
// (step 1 over 0..9, or step 2 over 0..8).
struct Drum {
  int after, next, d, prev, before;
};
Drum make_drum(int d, int step, int top);

// Moves the shared flight-director bars one step towards their targets from the bank and pitch
// angles a display shows: the bank bar by 0.33 degrees, the pitch bar by pitch_step; a positive
// pitch_limit holds the pitch target within +-pitch_limit.
void update_fd_bars(double bank, double pitch, double pitch_step, double pitch_limit = 0.0);

// The cross-pointer flight director of a display, drawn in its design frame about the attitude
// centre: each bar at kx (ky) design units per degree, half long each side of the centre; a
// positive limit holds the bars within +-limit degrees first.
struct FdCross {
  gp::ARGB colour;
  double width;
  double kx, ky;
  int32_t half;
  double limit;
};
void draw_fd_cross(gp::Graphics* g, PfdTools& t, const FdCross& cross);

// The flight path vector at (x, y) of the design frame about the attitude centre. Beyond
// x_limit or y_limit it flashes (drawn on the first 8 ticks of every 18), held at the limit when
// clamp is set.
struct FpvRange {
  int32_t x_limit, y_limit;
  bool clamp;
};
void draw_flight_path_vector(gp::Graphics* g, const gp::Pen* pen, int32_t x, int32_t y, const FpvRange& range);
// The same from the host's vertical speed over the ground speed (vs_scale units per ft/min per
// knot) and the drift angle (drift_scale units per degree), shown when enabled and above 60 knots.
void draw_flight_path_vector(gp::Graphics* g, const gp::Pen* pen, double vs_scale, double drift_scale,
                             const FpvRange& range);

// A polygon filled (when fill is set) and outlined (when outline is set).
void fill_and_outline(gp::Graphics* g, const gp::Brush* fill, const gp::Pen* outline, const gp::Point* pts, int32_t n);

// The aircraft symbol of two wing bars and a centre square, each filled and outlined.
struct WingBars {
  gp::Point left[8];
  gp::Point square[5];
  gp::Point right[8];
};
void draw_wing_bars(gp::Graphics* g, const gp::Brush* fill, const gp::Pen* outline, const WingBars& bars);

// The altimeter set to standard pressure (1013 hPa as the setting shows it).
inline bool standard_pressure(double mb) { return mb >= 1013.0 && mb < 1013.4; }

// The readout field of an altitude in five places (blank-led below 10000, two figures at the
// least; 0 or 1 decimals) and of a speed in three (blank-led; 0, 1 or 5 decimals), so that a
// drum reads its figure at a fixed place.
std::string altitude_field(double feet, int decimals);
std::string speed_field(double knots, int decimals);

// The five figures of a drum from the top of its window down: the higher figures on top, or
// below where the tape grows downwards.
struct DrumColumn {
  int figures[5];
};
DrumColumn drum_column(const Drum& drum, bool higher_on_top);

// A readout window: the polygon filled and set as the clip while its figures are drawn; close()
// lifts the clip and outlines the window (or another outline). The points stay the caller's.
class ReadoutWindow {
 public:
  ReadoutWindow(gp::Graphics* g, const gp::Brush* fill, const gp::Point* pts, int32_t n);
  void close(const gp::Pen* pen) { close(pen, pts_, n_); }
  void close(const gp::Pen* pen, const gp::Point* outline, int32_t n);

 private:
  gp::Graphics* g_;
  const gp::Point* pts_;
  int32_t n_;
};

// A state with a pixel size and a graphics to draw it with.
bool drawable(const DisplayState* state, const gp::Graphics* graphics);

// Draws a one-pass picture (constructed from the graphics and the pixel size, then draw()) when
// drawable.
template <class Picture>
void draw_picture(DisplayState* state, gp::Graphics* graphics) {
  if (!drawable(state, graphics)) return;
  Picture picture(graphics, state->pixel_width, state->pixel_height);
  picture.draw();
}

// Base of the pictures drawn in one pass on a PfdFrames grid: the frames, the tools and the
// drawing shorthands from design-unit values.
class PfdPicture {
 protected:
  PfdPicture(gp::Graphics* g, int32_t w, int32_t h, double grid_w, double grid_h, double cx, double cy,
             const char* family)
      : g_(g), f_(g, w, h, grid_w, grid_h, cx, cy), t_(family), width_(w), height_(h) {}

  double fx() const { return f_.fx(); }
  double fy() const { return f_.fy(); }
  const gp::Pen* pen(gp::ARGB c, double w) { return t_.pen(c, w); }
  // Pens of the fine grid, their width in design units by the horizontal (vertical) factor.
  const gp::Pen* fine_pen(gp::ARGB c, double w) { return t_.pen(c, w * fx()); }
  const gp::Pen* fine_pen_y(gp::ARGB c, double w) { return t_.pen(c, w * fy()); }
  const gp::SolidBrush* brush(gp::ARGB c) { return t_.brush(c); }
  // A fine-grid line from design-unit values.
  void fline(const gp::Pen* p, double x1, double y1, double x2, double y2) {
    g_->DrawLine(p, f_.X(x1), f_.Y(y1), f_.X(x2), f_.Y(y2));
  }
  template <size_t N>
  void fpoints(const double (&xy)[N][2], gp::Point (&pts)[N]) const {
    for (size_t i = 0; i < N; ++i) pts[i] = f_.P(xy[i][0], xy[i][1]);
  }
  // A fine-grid polyline from design-unit pairs.
  template <size_t N>
  void fpoly(const gp::Pen* p, const double (&xy)[N][2]) {
    gp::Point pts[N];
    fpoints(xy, pts);
    g_->DrawLines(p, pts, static_cast<int32_t>(N));
  }
  // Text in the fine grid at a design position (truncated to the fine unit), and in the frame in
  // force.
  void ftext(double size, gp::ARGB c, double x, double y, const std::string& s) {
    draw_label(g_, t_.font(size * fx()), brush(c), f_.X(x), f_.Y(y), s);
  }
  void dtext(double size, gp::ARGB c, double x, double y, const std::string& s) {
    draw_label(g_, t_.font(size), brush(c), x, y, s);
  }
  // The speed-trend arrow along x from the index to e (fine grid, design units).
  void trend_arrow(const gp::Pen* p, double x, double e);

  // The maximum-speed and stall bands of a speed tape (fine grid), each shown within 140 kt of the
  // speed at scale units per knot: dashes 8 units apart from x_in to x_out, the maximum band one
  // dash per dash_knots of the speed above vmax - 70 and at least 40, the stall band (from 5 kt
  // above the stall speed) 40 dashes below its hook at hook_x. A null edge pen draws no edge line.
  struct SpeedBands {
    double scale, dash_knots, x_in, x_out, hook_x;
    const gp::Pen* max_dash;
    const gp::Pen* max_edge;
    const gp::Pen* stall_hook;
    const gp::Pen* stall_dash;
    const gp::Pen* stall_edge;
  };
  void speed_bands(const SpeedBands& b, double ias, double vmax, double vstall);

  gp::Graphics* g_;
  PfdFrames f_;
  PfdTools t_;
  int32_t width_, height_;  // the surface's pixels
};

// A value field of a picture kept between frames: it remembers the value it last drew, so an
// incremental frame redraws it exactly when the value differs from what the surface shows, however
// often the tick sampled it in between.
class DrawnValue {
 public:
  bool differs(double value) const { return !drawn_ || !(value == last_); }
  void drawn(double value) {
    last_ = value;
    drawn_ = true;
  }

 private:
  double last_ = 0.0;
  bool drawn_ = false;
};

// Sets on g the clip an aliased path gives in g's world transform, as the boxes of the pixels it
// covers on a w x h surface. Cairo takes pixel-aligned boxes as a region, where a curved path costs
// it a mask per call; a polygon fill composites alike under either. The boxes are found once per
// path, transform and size (by drawing through the path's clip on a scratch surface) and kept.
void set_pixel_clip(gp::Graphics* g, const gp::GraphicsPath& path, int32_t w, int32_t h);

}  // namespace vyr::pfd
