// The PROLINE EICAS: N1 dials with readouts for two engines and a table of N2, fuel flow and oil
// pressure and temperature.
#include <cmath>

#include "display/draw_frame.h"
#include "display/label_text.h"
#include "frame/sim_readers.h"
#include "mfd/mfd_draw.h"
#include "mfd/pl4mfd.h"

namespace vyr {

namespace gp = gdiplus;
using namespace pl4mfd_tools;

namespace {

// 290 degrees of dial for 115 per cent N1, clockwise from pointing right.
double n1_angle(double n1) { return n1 / 115.0 * 290.0; }

struct EngineValues {
  double n1, n2, fuel_flow, oil_pressure, oil_temperature;
};

struct EicasTools {
  gp::SolidBrush white{gp::Color(kWhite)};
  gp::SolidBrush cyan{gp::Color(kCyan)};
  gp::SolidBrush green{gp::Color(kGreen)};
  gp::Pen red2{gp::Color(0xFFFF0000u), 2.0f};
  gp::Pen green1{gp::Color(kGreen), 1.0f};
  gp::Pen white1{gp::Color(kWhite), 1.0f};
  FontTool font{"Arial", 16.0};
  gp::StringFormat right_to_left;
  EicasTools() {
    // Under right-to-left direction the default near alignment is the right edge of the box, which
    // is where table values must end. The line alignment set next is vertical and keeps them at
    // the top.
    right_to_left.SetFormatFlags(gp::StringFormatFlagsDirectionRightToLeft);
    right_to_left.SetLineAlignment(gp::StringAlignmentNear);
  }
};

// Every call starts from the identity, so frames replace each other and never add up. GDI+
// prepends each step: a point is turned first, then moved to (cx, cy), then scaled, which makes cx
// and cy grid units and the centre of the turn.
void strip_frame(gp::Graphics* g, int32_t w, int32_t h, double cx, double cy, double angle = 0.0) {
  g->ResetTransform();
  g->ScaleTransform(static_cast<float>(w) / static_cast<float>(kPleicasGridWidth),
                    static_cast<float>(h) / static_cast<float>(kPleicasGridHeight));
  g->TranslateTransform(static_cast<float>(cx), static_cast<float>(cy));
  // A NaN or infinite angle leaves the frame unturned, so a needle with no usable value points
  // right, at the zero mark.
  if (angle != 0.0 && std::isfinite(angle)) g->RotateTransform(static_cast<float>(angle));
}

void dial(gp::Graphics* g, const EicasTools& t, int32_t w, int32_t h, double cx, double n1) {
  strip_frame(g, w, h, cx, 55);
  polyline(g, t.green1, {{-70, -35}, {-78, -27}, {-74, -27}, {-74, -19}});
  polyline(g, t.green1, {{-70, -35}, {-62, -27}, {-66, -27}, {-66, -19}});
  text(g, t.font, t.white, "N1", -100, -30);
  text(g, t.font, t.green, format_label(kTextMax, "%.1f", n1), -95, -15);
  g->DrawArc(&t.white1, -40, -40, 80, 80, 0.0f, 290.0f);
  line(g, t.white1, 35, 0, 45, 0);
  // The second end tick: 290 degrees is where the arc stops, the place of 115 per cent.
  strip_frame(g, w, h, cx, 55, 290.0);
  line(g, t.white1, 35, 0, 45, 0);
  // The red line stands at 100 per cent on the needle's own scale: 100 / 115 * 290 = 252.17
  // degrees. A change to n1_angle must be carried over to this angle and the next one by hand.
  strip_frame(g, w, h, cx, 55, 252.17392);
  line(g, t.red2, 30, 0, 48, 0);
  // The cyan pointer stands at 92.5 per cent: 92.5 / 115 * 290 = 233.26 degrees.
  strip_frame(g, w, h, cx, 55, 233.26086);
  fill(g, t.cyan, {{40, 0}, {48, -4}, {48, 4}});
  // The needle is not clamped: 120 per cent turns it to 302.6 degrees, past the end of the arc.
  strip_frame(g, w, h, cx, 55, n1_angle(n1));
  polygon(g, t.green1, {{0, 0}, {0, -3}, {32, -3}, {32, -6}, {40, 0}, {32, 6}, {32, 3}, {0, 3}, {0, 0}});
  strip_frame(g, w, h, cx, 55, 6.766667);
  line(g, t.white1, 0, 0, 40, 0);
  line(g, t.white1, 35, -5, 35, 5);
}

void table_value(gp::Graphics* g, const EicasTools& t, bool engine1, const std::string& s, double y) {
  if (s.empty()) return;
  if (engine1) {
    // Right-aligned at x 125: a layout box 16 units per character wide, ending there.
    const double n = static_cast<double>(s.size());
    // "85.3" has four characters, so its box is 64 units wide and runs from x 61 to 125.
    const gp::RectF box(static_cast<float>(125.0 - 16.0 * n), static_cast<float>(y), static_cast<float>(16.0 * n),
                        20.0f);
    g->DrawString(s, &t.font.font, box, &t.right_to_left, &t.green);
  } else {
    text(g, t.font, t.green, s, -25, y);
  }
}

}  // namespace

void draw_engines_pleicas(DisplayState*, gp::Graphics* g, int32_t w, int32_t h) {
  if (g == nullptr || w <= 0 || h <= 0) return;
  const EicasTools t;
  const EngineValues engines[2] = {
      {get_engine1_n1(), get_engine1_corrected_n2(), get_engine1_fuel_flow(), get_engine1_oil_pressure(),
       get_engine1_oil_temperature()},
      {get_engine2_n1(), get_engine2_corrected_n2(), get_engine2_fuel_flow(), get_engine2_oil_pressure(),
       get_engine2_oil_temperature()},
  };
  for (int e = 0; e < 2; ++e) {
    const EngineValues& v = engines[e];
    dial(g, t, w, h, e == 0 ? 100.0 : 270.0, v.n1);
    // dial() leaves the frame turned about its own centre, so the table frame is set again for
    // each engine. The row labels belong to both engines and are drawn in the first pass only.
    strip_frame(g, w, h, 360, 10);
    if (e == 0) {
      text(g, t.font, t.white, "N2", 40, 0);
      text(g, t.font, t.white, "FF", 40, 18);
      text(g, t.font, t.white, "PRESS", 20, 36);
      text(g, t.font, t.white, "OIL", 40, 54);
      text(g, t.font, t.white, "TEMP", 20, 72);
    }
    table_value(g, t, e == 0, format_label(kTextMax, "%.1f", v.n2), 0);
    table_value(g, t, e == 0, format_label(kTextMax, "%.0f", v.fuel_flow), 18);
    table_value(g, t, e == 0, format_label(kTextMax, "%.0f", v.oil_pressure), 36);
    table_value(g, t, e == 0, format_label(kTextMax, "%.0f", v.oil_temperature), 72);
  }
  // Leaves plain pixel coordinates behind, so a caller that works in grid units has to put its
  // scale back.
  g->ResetTransform();
}

void draw_pleicas_display(DisplayState* state, gp::HDC hdc, int32_t width, int32_t height, uint32_t mode) {
  DisplayFrameSetup setup;
  setup.grid_width = kPleicasGridWidth;
  setup.grid_height = kPleicasGridHeight;
  setup.background = background_colour();
  // Stands in when no state is passed. It is declared before the frame, which holds a pointer to
  // it, and so is destroyed after it.
  DisplayState local;
  DisplayState* st = state != nullptr ? state : &local;
  DisplayFrame frame(st, hdc, width, height, mode, setup);
  if (!frame.drawing()) return;
  draw_engines_pleicas(st, frame.graphics(), st->pixel_width, st->pixel_height);
  // Needed because draw_engines_pleicas ended by resetting the transform.
  frame.restore_grid_scale();
}

}  // namespace vyr
