// The C-17 MFD's PFD, engine and configuration renderers drawn through the recorder as the draw
// entry calls them, on the display bench: the surface of the gauge (246 x 241, its design grid,
// unless a test asks for another size), the world transform scaled to the grid and translated to
// the format's centre. Helpers give back design-grid positions.
#pragma once

#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "guidance/tick_actions.h"
#include "mfd/c17mfd.h"
#include "mfd/mfd_state.h"
#include "pfd/pfd_state.h"
#include "tests/support/display_bench.h"

namespace vyr::test {

inline constexpr gp::ARGB kC17pCyan = 0xFF18C2E7u;

using Renderer = void (*)(DisplayState*, gp::Graphics*);

class C17Test : public DisplayBench {
 protected:
  void SetUp() override {
    DisplayBench::SetUp();
    fd_bank_bar = fd_pitch_bar = 0.0;
    disp_fpv = 0;
    disp_c17_spd_trend = 0;
  }

  // One renderer call as the draw entry makes it for a format (1 the PFD, 9..12 the engine and
  // configuration pages), on a surface of w x h pixels; the queries see what the renderer drew
  // (the fixture's background fill left out). Checks that the renderer hands the caller's world
  // transform back.
  void render(Renderer fn, uint32_t format, int32_t w = 246, int32_t h = 241) {
    c17mfd_center_x = 122;
    c17mfd_center_y = format == 1 ? 110 : 121;
    sx_ = w / 246.0;
    sy_ = h / 241.0;
    new_surface(w, h);
    state_.pixel_width = w;
    state_.pixel_height = h;
    gp::Graphics g(surface_->hdc());
    g.SetSmoothingMode(gp::SmoothingModeHighQuality);
    g.SetTextRenderingHint(gp::TextRenderingHintAntiAlias);
    g.ScaleTransform(static_cast<float>(w) / 246.0f, static_cast<float>(h) / 241.0f);
    gp::SolidBrush background(gp::Color(0xFF000000u));
    g.FillRectangle(&background, 0, 0, 246, 241);
    g.TranslateTransform(static_cast<float>(c17mfd_center_x), static_cast<float>(c17mfd_center_y));
    gp::Matrix before, after;
    g.GetTransform(&before);
    mark();
    fn(&state_, &g);
    g.GetTransform(&after);
    float a[6], b[6];
    before.GetElements(a);
    after.GetElements(b);
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(a[i], b[i]) << "the renderer left another transform, element " << i;
  }

  // Design-grid position of a record's point i.
  double gx(const gp::DrawRecord* r, size_t i = 0) const { return r->device.at(i).X / sx_; }
  double gy(const gp::DrawRecord* r, size_t i = 0) const { return r->device.at(i).Y / sy_; }

  // The one text s whose corner is at grid (x, y); null when there is none.
  const gp::DrawRecord* text_at(const std::string& s, double x, double y, double tol = 0.05) const {
    for (const gp::DrawRecord* r : texts(s))
      if (std::fabs(gx(r) - x) < tol && std::fabs(gy(r) - y) < tol) return r;
    return nullptr;
  }
  // Every text drawn, in order.
  std::vector<std::string> all_texts() const {
    std::vector<std::string> out;
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawString)) out.push_back(r->text);
    return out;
  }
  // Texts whose corner lies in a grid box, in drawing order.
  std::vector<std::string> texts_in(double x0, double x1, double y0, double y1) const {
    std::vector<std::string> out;
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawString))
      if (gx(r) >= x0 && gx(r) <= x1 && gy(r) >= y0 && gy(r) <= y1) out.push_back(r->text);
    return out;
  }
  // Lines of a pen colour from grid (x1, y1) to (x2, y2) (either way round).
  const gp::DrawRecord* line_at(gp::ARGB colour, double x1, double y1, double x2, double y2, double tol = 0.05) const {
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, colour)) {
      auto near = [&](size_t i, double x, double y) { return std::fabs(gx(r, i) - x) < tol && std::fabs(gy(r, i) - y) < tol; };
      if ((near(0, x1, y1) && near(1, x2, y2)) || (near(0, x2, y2) && near(1, x1, y1))) return r;
    }
    return nullptr;
  }
  using DisplayBench::count;
  size_t count() const { return recorded().size(); }

  double sx_ = 1, sy_ = 1;
};

// Host token values for the readers' conversions.
inline double rankine(double celsius) { return celsius * 9.0 / 5.0 + 491.69; }

}  // namespace vyr::test
