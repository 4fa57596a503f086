// Heading reference of the P1000 MFD: the compass circle with its heading scale (or the plan
// circle with a north marker) and the selected-heading bug.
#include <cmath>
#include <string>

#include "display/map_symbols.h"
#include "guidance/fms_state.h"
#include "pfd/p1000mfd.h"
#include "pfd/pfd_state.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

// Centre of the outer circle drawn below: 12 + 244 / 2 = 134 and 27 + 243 / 2 = 148.5. The scale
// marks and the bug turn about this point, so it has to move with the circle.
constexpr float kCompassX = 134.0f;
constexpr float kCompassY = 148.5f;

void symbol(gp::Graphics* g, double x, double y, uint32_t kind) {
  draw_map_symbol(g, x, y, kind, -99, 1.0, 1.0, 0, p1000mfd_range);
}

// A mark at heading a is drawn while its offset from the heading is under 65 degrees either way,
// across north included.
bool mark_in_window(double d) { return (d > -65.0 && d < 65.0) || (d > 295.0 && d < 360.0) || (d > -360.0 && d < -295.0); }

}  // namespace

// Both views leave the design frame in force on return; draw_heading_bug_p1000mfd needs that,
// because it adds its own transform to the current one.
void draw_compass_p1000mfd(DisplayState* state, gp::Graphics* g) {
  if (g == nullptr) return;
  gp::Pen pen(gp::Color(kP1000White), 2.5f);
  if (p1000mfd_plan_view == 1) {
    // Radius 75, equal to the p1000mfd_radius_px that the draw entry sets for the plan view.
    g->DrawEllipse(&pen, 59, 39, 150, 150);
    symbol(g, 45, 110, range_label_box);
    symbol(g, 195, 110, range_label_box);
    gp::SolidBrush white{gp::Color(kP1000White)};
    const gp::Point tri[] = {{10, 30}, {15, 35}, {5, 35}};
    g->FillPolygon(&white, tri, 3);
    g->DrawLine(&pen, 10, 35, 10, 40);
    p1000mfd_text(g, "N", "Arial", 10, true, kP1000White, 5, 40);
    g->DrawLine(&pen, 10, 53, 10, 58);
    p1000mfd_design_frame(g, state);
    return;
  }
  g->DrawEllipse(&pen, 82, 95, 105, 107);
  g->DrawEllipse(&pen, 12, 27, 244, 243);
  symbol(g, 134, 137.5, ownship_symbol);
  symbol(g, 71, 141, range_label_box);
  symbol(g, 176, 141, range_label_box);
  symbol(g, 119, 0, heading_box_symbol);
  const double heading = heading_magnetic;
  for (int32_t a = 0; a <= 355; a += 5) {
    // With heading 350 the mark at 10 gives d = -340, which passes the window test and, as a
    // rotation, equals 20 degrees to the right.
    const double d = a - heading;
    if (!mark_in_window(d)) continue;
    // Every mark starts from a fresh design frame; otherwise the translations and rotations would
    // add up from one mark to the next.
    p1000mfd_design_frame(g, state);
    g->TranslateTransform(kCompassX, kCompassY);
    g->RotateTransform(static_cast<float>(d));
    if (a % 30 == 0) draw_centered_text_p1000mfd(state, g, &a);
    // Ticks at the tens reach 15.5 units inward from the circle, those at the fives 8.5.
    const float inner = a % 10 == 0 ? -106.0f : -113.0f;
    g->DrawLine(&pen, 0.0f, inner, 0.0f, -121.5f);
  }
  p1000mfd_design_frame(g, state);
}

void draw_centered_text_p1000mfd(DisplayState*, gp::Graphics* g, const int32_t* heading) {
  if (g == nullptr || heading == nullptr) return;
  static const char* const kLabels[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
  const int32_t a = *heading;
  std::string label;
  // Only the multiples of 30 within a turn have a label; any other heading measures nothing.
  if (a >= 0 && a < 360 && a % 30 == 0) label = kLabels[a / 30];
  gp::FontFamily family(std::string_view("QV Arial"));
  gp::Font font(&family, 17.0f, gp::FontStyleBold, gp::UnitPixel);
  gp::SolidBrush white{gp::Color(kP1000White)};
  gp::RectF box;
  g->MeasureString(label, &font, gp::RectF(-10.0f, -10.0f, 100.0f, 50.0f), nullptr, &box);
  if (label.empty()) return;
  // Drawn in the rotated frame of the caller. Taking off half the measured width centres the label
  // on its tick: a width of 20 starts at x = -9.5.
  g->DrawString(label, &font, gp::PointF(0.5f - box.Width / 2.0f, -108.0f), &white);
}

void draw_heading_bug_p1000mfd(DisplayState* state, gp::Graphics* g) {
  if (g == nullptr) return;
  const double h = heading_magnetic;
  const double b = heading_bug;
  g->TranslateTransform(kCompassX, kCompassY);
  g->RotateTransform(static_cast<float>(b - h));
  gp::SolidBrush blue{gp::Color(kP1000Blue)};
  const gp::Point bug[] = {{-12, -133}, {-7, -133}, {0, -128}, {7, -133},
                           {12, -133},  {12, -122}, {-12, -122}, {-12, -133}};
  g->FillPolygon(&blue, bug, static_cast<gp::INT>(std::size(bug)));
  if (p1000mfd_cntr_active == 0) {
    gp::Pen dashed(gp::Color(kP1000Blue), 2.0f);
    dashed.SetDashStyle(gp::DashStyleDash);
    g->DrawLine(&dashed, 0, -100, 0, 0);
  } else {
    // Finds the shorter way round from heading to bug: h = 350 and b = 10 differ by 340, so the
    // turn is to the right by 360 - 350 + 10 = 20.
    bool left = false;
    double offset = 0.0;
    if (h > b) {
      if (h - b <= 180.0) {
        left = true, offset = h - b;
      } else {
        left = false, offset = 360.0 - h + b;
      }
    } else if (b - h > 180.0) {
      left = true, offset = 360.0 - b + h;
    } else {
      left = false, offset = b - h;
    }
    // Beyond 65 degrees the bug has left the drawn part of the scale, so an arrow marks the side
    // of the shorter turn. The left one runs from (40, 60) down and outward to about (22, 78).
    if (offset > 65.0) {
      p1000mfd_design_frame(g, state);
      g->TranslateTransform(left ? 40.0f : 230.0f, 60.0f);
      gp::Pen arrow(gp::Color(kP1000Blue), 3.0f);
      gp::AdjustableArrowCap cap(3.0f, 3.0f, true);
      arrow.SetCustomEndCap(&cap);
      g->RotateTransform(left ? -135.0f : 135.0f);
      g->DrawLine(&arrow, 0, 0, 0, -25);
    }
  }
  p1000mfd_design_frame(g, state);
}

}  // namespace vyr
