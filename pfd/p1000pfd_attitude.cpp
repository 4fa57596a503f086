// P1000 PFD attitude sphere (sky, ground, horizon, pitch ladder, sky pointer, radio altitude), its
// fixed roll scale and glideslope scale, and the two flight-director presentations with their
// aircraft symbols.
#include <cmath>
#include <string>

#include "display/label_text.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "pfd/p1000pfd.h"
#include "pfd/pfd_frames.h"
#include "pfd/pfd_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace p1000pfd;

namespace {

// Every centred frame in this file has its origin here, so rows such as -60 below are offsets from
// grid row 86. The clip ellipse has its own centre at (134.5, 90.5), so moving one does not move
// the other.
constexpr double kCx = 134, kCy = 86;

// The sphere's figure: two arcs of the ellipse joined by straight sides.
void sphere_figure(gp::GraphicsPath* path) {
  // The first arc runs over the top from upper left to upper right, the second along the bottom
  // from right to left. GDI+ joins them with a straight right side and CloseFigure adds the left
  // one, so the order and sweep direction of the arcs matter.
  path->AddArc(72, 28, 125, 125, -150.0f, 120.0f);
  path->AddArc(72, 28, 125, 125, 30.0f, 120.0f);
  path->CloseFigure();
}

}  // namespace

// The sphere, horizon and ladder are repainted on each call, the glideslope scale when its
// deviation changed, and the roll scale on full-refresh frames. The sphere's fills replace its old
// content, so nothing inside it needs a separate erase.
void draw_attitude_p1000pfd(DisplayState* state, gp::Graphics*, gp::Graphics* g2) {
  if (state == nullptr || g2 == nullptr) return;
  const DisplayState& st = *state;
  pfd::PfdTools t("QV Arial");
  const double pitch = pfd::bounded(pitch_angle, -90.0, 90.0);
  const double bank = pfd::bounded(bank_angle, -180.0, 180.0);
  const gp::Pen* white2 = t.pen(kP1000pfdWhite, 2.0);

  design_frame(g2, st);
  gp::GraphicsPath figure;
  sphere_figure(&figure);
  // The clip is set under the unrotated design frame. The transforms that follow turn the picture
  // inside it and leave the clip itself in place.
  g2->SetClip(&figure);
  centred_frame(g2, st, kCx, kCy, bank);
  // Row of the horizon at 2.5 units per degree, cut toward zero. Positive pitch raises it: pitch
  // 10 gives p = -25, so the sky is 45 units high and the ground 95.
  const int32_t p = saturate_i32(std::trunc(-2.5 * pitch));
  // A horizon beyond the sphere leaves one of the two areas empty.
  if (p + 70 > 0) g2->FillRectangle(t.brush(kP1000pfdCyan), -74, -70, 148, p + 70);
  if (70 - p > 0) g2->FillRectangle(t.brush(kP1000pfdGround), -74, p, 148, 70 - p);
  g2->DrawLine(white2, -134, p, 134, p);
  // Drawn in the banked frame, so the figure turns with the sphere. At 2500 or more the field
  // stays empty.
  if (radio_altitude < 2500.0) {
    pfd::draw_label(g2, t.font(10), t.brush(kP1000pfdGreen), -13, 50,
                    format_label(kLabelMax, "%4.0f", pfd::bounded(radio_altitude, -9999.0, 2500.0)));
  }
  // The sky pointer turns with the bank and is left out past 61 degrees, just beyond the last
  // marks of the roll scale at 60.
  if (bank >= -61.0 && bank <= 61.0) {
    polygon(g2, t.brush(kP1000pfdWhite), nullptr, {{0, -60}, {4, -52}, {-4, -52}});
  }

  // Pitch ladder in half units about the sphere centre.
  const pfd::SubFrame f(g2, st.pixel_width, st.pixel_height, kP1000pfdGridWidth, kP1000pfdGridHeight, 2.0);
  g2->SetTextRenderingHint(gp::TextRenderingHintAntiAlias);
  f.enter();
  // Translation comes before rotation, as in centred_frame, so the ladder turns about the sphere
  // centre and not about the grid corner.
  g2->TranslateTransform(static_cast<float>(f.X(kCx)), static_cast<float>(f.Y(kCy)));
  if (bank != 0.0) g2->RotateTransform(static_cast<float>(bank));
  const gp::Pen* ladder = t.pen(kP1000pfdWhite, 2.0 * f.kx());
  const gp::Font* font = t.font(f.size(12));
  const gp::Brush* white = t.brush(kP1000pfdWhite);
  // Index 0 is the rung above the horizon, index 1 the one below. With pitch 10 (p = -25) and v =
  // 10 they fall on rows -50 and 0. Odd multiples of five get a short tick without a number.
  for (int v = 0; v <= 90; v += 5) {
    const double ys[2] = {p - 2.5 * v, p + 2.5 * v};
    if (v % 10 != 0) {
      for (const double y : ys) g2->DrawLine(ladder, f.X(-5), f.Y(y), f.X(5), f.Y(y));
      continue;
    }
    // 28 degrees at 2.5 units each are 70 units, the half height of the painted area. The rungs
    // skipped here lie about that far from the centre or farther; the clip cuts off whatever else
    // overhangs.
    const bool drawn[2] = {v > pitch - 28.0, v < pitch + 28.0};
    for (int i = 0; i < 2; ++i) {
      if (!drawn[i]) continue;
      g2->DrawLine(ladder, f.X(-15), f.Y(ys[i]), f.X(15), f.Y(ys[i]));
      // At zero both rows equal p, so the rung falls on the horizon line and carries no number.
      if (v == 0) continue;
      const std::string s = format_label(kLabelMax, "%d", v);
      pfd::draw_label(g2, font, white, f.X(18), f.Y(ys[i] - 7), s);
      pfd::draw_label(g2, font, white, f.X(-35), f.Y(ys[i] - 7), s);
    }
  }
  // The glideslope scale and the roll marks lie outside the sphere figure and would be cut away if
  // the clip stayed set.
  g2->ResetClip();
  g2->SetTextRenderingHint(gp::TextRenderingHintSystemDefault);

  const bool full = full_refresh();
  if (full || nav1_glideslope_deviation != prev_nav1_glideslope_deviation) {
    centred_frame(g2, st, kCx, kCy);
    g2->FillRectangle(t.brush(kP1000pfdBlack), 59, -35, 9, 70);
    // The centre line starts at 57, left of the column cleared above, so its left end needs this
    // second rectangle.
    g2->FillRectangle(t.brush(kP1000pfdBlack), 55, -2, 10, 4);
    for (const int32_t y : {-28, -14, 8, 22}) g2->DrawEllipse(white2, 60, y, 6, 6);
    g2->DrawLine(white2, 57, 0, 63, 0);
    // One unit stands for 4.5 of deviation: 100 gives 22, and positive values move the pointer
    // down. The limit of 200 holds the offset to 44.
    const int32_t d = saturate_i32(std::trunc(pfd::bounded(nav1_glideslope_deviation, -200.0, 200.0) / 4.5));
    polygon(g2, t.brush(kP1000pfdGreen), nullptr, {{60, d}, {67, d + 7}, {67, d - 7}});
  }
  // What follows does not move. It is drawn once after the clear of a full-refresh frame and stays
  // on the surface until the next one.
  if (!full) return;
  design_frame(g2, st);
  // These arcs use a box one unit larger than the sphere's on each side, so they frame the moving
  // picture.
  g2->DrawArc(white2, 71, 27, 127, 127, -150.0f, 120.0f);
  g2->DrawArc(white2, 71, 27, 127, 127, 30.0f, 120.0f);
  g2->FillRectangle(white, 79, 58, 1, 65);
  g2->FillRectangle(white, 189, 58, 1, 65);
  centred_frame(g2, st, kCx, kCy);
  // The tip at -60 meets the tip of the moving sky pointer when the bank is zero.
  lines(g2, t.pen(kP1000pfdWhite, 1.0), {{0, -60}, {4, -68}, {-4, -68}, {0, -60}});
  const struct {
    double angle;
    bool triangle;
    int32_t inner, outer;
  } marks[] = {{-60, false, -60, -64}, {-45, true, -60, -64}, {-30, false, -60, -68}, {-20, false, -60, -64},
               {-10, false, -60, -64}, {10, false, -60, -64},  {20, false, -60, -64},  {30, false, -61, -69},
               {45, true, -62, -66},   {60, false, -62, -66}};
  // Each mark is drawn straight up in a frame turned to its own angle, so inner and outer are
  // plain distances above the centre.
  for (const auto& m : marks) {
    centred_frame(g2, st, kCx, kCy, m.angle);
    if (m.triangle) {
      lines(g2, white2, {{0, m.inner}, {2, m.outer}, {-2, m.outer}, {0, m.inner}});
    } else {
      g2->DrawLine(white2, 0, m.inner, 0, m.outer);
    }
  }
}

// The sphere has just been repainted, so the aircraft symbol must be drawn again on each call,
// after draw_attitude_p1000pfd. It comes before the director test and therefore stays visible with
// the director off.
void draw_flight_director_p1000pfd(DisplayState* state, gp::Graphics* g2) {
  if (state == nullptr || g2 == nullptr) return;
  const DisplayState& st = *state;
  pfd::PfdTools t("QV Arial");
  const gp::Pen* amber = t.pen(kP1000pfdAmber, 1.0);
  const gp::Brush* black = t.brush(kP1000pfdBlack);
  centred_frame(g2, st, kCx, kCy);
  polygon(g2, black, amber, {{0, 0}, {30, 10}, {15, 10}, {15, 8}, {-15, 8}, {-15, 10}, {-30, 10}, {0, 0}});
  g2->DrawLine(amber, 0, 0, 0, 3);
  g2->DrawLine(amber, 0, 3, 30, 10);
  g2->DrawLine(amber, 0, 3, -30, 10);
  polygon(g2, black, amber, {{44, 2}, {44, -2}, {54, -2}, {54, 2}});
  polygon(g2, black, amber, {{-42, 2}, {-42, -2}, {-52, -2}, {-52, 2}});
  if (get_flight_director_active() == 0) return;
  pfd::update_fd_bars(bank_angle, pitch_angle, 0.11);
  centred_frame(g2, st, kCx, kCy, fd_bank_bar);
  // The cue uses the sphere's 2.5 units per degree, less one unit: a bar value of 4 puts its tip
  // at row 9, below the centre.
  const int32_t y = saturate_i32(std::trunc(2.5 * pfd::bounded(fd_pitch_bar, -180.0, 180.0) - 1.0));
  polygon(g2, t.brush(kP1000pfdPink), t.pen(kP1000pfdWhite, 1.0),
          {{0, y}, {33, y + 11}, {38, y + 6}, {38, y + 11}, {33, y + 11}, {38, y + 6}, {0, y}, {-33, y + 11},
           {-38, y + 6}, {-38, y + 11}, {-33, y + 11}, {-38, y + 6}, {0, y}});
  centred_frame(g2, st, kCx, kCy);
}

// Same sequence as the single cue: symbol first, then the bars when the director is active. The
// symbol here is two angled wings and a centre square.
void draw_flight_director2_p1000pfd(DisplayState* state, gp::Graphics* g2) {
  if (state == nullptr || g2 == nullptr) return;
  const DisplayState& st = *state;
  pfd::PfdTools t("QV Arial");
  const gp::Pen* yellow = t.pen(kP1000pfdYellow, 1.0);
  const gp::Brush* black = t.brush(kP1000pfdBlack);
  centred_frame(g2, st, kCx, kCy);
  polygon(g2, black, yellow, {{-10, 0}, {-10, -2}, {-35, -2}, {-35, 2}, {-14, 2}, {-14, 7}, {-10, 7}, {-10, 0}});
  polygon(g2, black, yellow, {{-2, -2}, {-2, 2}, {2, 2}, {2, -2}});
  polygon(g2, black, yellow, {{10, 0}, {10, -2}, {35, -2}, {35, 2}, {14, 2}, {14, 7}, {10, 7}, {10, 0}});
  if (get_flight_director_active() == 0) return;
  pfd::update_fd_bars(bank_angle, pitch_angle, 0.1, 20.0);
  pfd::draw_fd_cross(g2, t, pfd::FdCross{kP1000pfdMagenta, 2.0, 2.05, 2.5, 30, 0.0});
}

}  // namespace vyr
