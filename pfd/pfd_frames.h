// Drawing helpers shared by the primary flight displays (and the P1000 MFD's kept fields): the centred design frame and the fine
// grid about the attitude centre, per-call pens, brushes and fonts, bounded input values, the
// flight-director bar motion and the rolling-digit drums of the readouts.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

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
FlightInputs read_flight_inputs();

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

}  // namespace vyr::pfd
