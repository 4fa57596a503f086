// Pieces shared by the C-17 MFD's engine pages (formats 9, 10 and 11) and its configuration page
// (12): the design-grid frame without the draw entry's translation, the palette, the per-call
// pens, brushes and fonts, the engine dial, the maximum-thrust time line, the reverse rings and
// the rating line.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "mfd/c17mfd_nav.h"
#include "pfd/pfd_frames.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::c17eng {

namespace gp = gdiplus;

inline constexpr gp::ARGB kWhite = pfd::kWhite;
inline constexpr gp::ARGB kGreen = pfd::kGreen;
inline constexpr gp::ARGB kYellow = pfd::kYellow;
inline constexpr gp::ARGB kRed = pfd::kRed;
inline constexpr gp::ARGB kCyan = c17mfd_tools::kCyan;

// Texts of these pages are never longer than this.
inline constexpr size_t kTextChars = 24;

// "mm:ss" of a number of seconds: rounded to whole seconds first, then split, hours dropped; a
// value that is not a number or below 0 reads as 0.
std::string minutes_seconds(double seconds);

// The EPR of the thrust-bar page: N1 through the idle and maximum N1 that the ambient pressure
// gives, then through the N1-to-EPR curve (0.85 .. 1.85).
double thrust_epr(double n1, double ambient_pressure);

// Whether an ambient pressure reading can stand in an EPR: above 0 and finite.
bool ambient_usable(double ambient_pressure);

class EnginePage {
 public:
  EnginePage(gp::Graphics* g, int32_t w, int32_t h);
  ~EnginePage();
  EnginePage(const EnginePage&) = delete;
  EnginePage& operator=(const EnginePage&) = delete;

  // The design grid, origin at its top-left corner; or translated to (x, y) of it.
  void grid() const;
  void grid_at(double x, double y) const;

  const gp::Pen* pen(gp::ARGB colour, double width) { return tools_.pen(colour, width); }
  const gp::SolidBrush* brush(gp::ARGB colour) { return tools_.brush(colour); }
  void text(double size, gp::ARGB colour, double x, double y, const std::string& s);
  void line(const gp::Pen* p, int32_t x1, int32_t y1, int32_t x2, int32_t y2) { g_->DrawLine(p, x1, y1, x2, y2); }

  // An engine dial of box 50 x 50 at (left, top): the arc, then (separately, after the page's
  // texts) its marks and the needle of a value on the full scale.
  struct Mark {
    double angle;
    gp::ARGB colour;
  };
  void dial_arc(double left, double top);
  void dial_marks_and_needle(double left, double top, double full_scale, std::initializer_list<Mark> marks,
                             double value, gp::ARGB needle);

  // Header elements of formats 9 and 10.
  void max_thrust_line();
  void reverse_rings(double y0);
  void rating_line();

  gp::Graphics* g() const { return g_; }
  double cx() const { return cx_; }
  double cy() const { return cy_; }

 private:
  gp::Graphics* g_;
  gp::Matrix caller_;
  float sx_, sy_;
  double cx_, cy_;
  pfd::PfdTools tools_;
};

}  // namespace vyr::c17eng
