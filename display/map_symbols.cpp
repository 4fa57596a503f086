/*
 * Turns a symbol kind, an anchor point and two scales into GDI+ draw calls. The switch in
 * draw_map_symbol picks a pen colour, collects corner points relative to the anchor in an Outline
 * and strokes them, while the label boxes also fill a background or add text. Coordinates pass
 * through saturate_i32 on the way to GDI+, so shapes snap to whole units of the caller's world
 * transform, not to device pixels. Nothing is remembered between calls, but the TCAS range, the
 * heading and the plan view flag are read at draw time and do not come from the arguments.
 */
#include "display/map_symbols.h"

#include <string>

#include "display/draw_frame.h"
#include "display/label_text.h"
#include "guidance/fms_state.h"
#include "pfd/pfd_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

// Longest symbol outline (the lobed hexagon and the ownship) plus room.
constexpr int kMaxPoints = 24;

// The points of one outline, each truncated toward zero (saturated) as it is added.
struct Outline {
  gp::Point p[kMaxPoints];
  int n = 0;
  Outline& operator()(double px, double py) {
    // Points past the 24th are dropped silently, so a longer outline would lose its tail; the
    // longest one here, the ownship, has 21. Returning *this lets the corner lists below be
    // written as one chain.
    if (n < kMaxPoints) p[n++] = gp::Point(saturate_i32(px), saturate_i32(py));
    return *this;
  }
};

void draw_outline(gp::Graphics* g, const gp::Pen& pen, const Outline& o) {
  // DrawLines does not join the last point to the first, so a closed shape has to repeat its
  // starting point at the end.
  g->DrawLines(&pen, o.p, o.n);
}

// The outline of the ellipse inscribed in (l, t, width, height).
void draw_circle(gp::Graphics* g, const gp::Pen& pen, double l, double t, double width,
                 double height) {
  // The corner and the size are truncated separately, so the right edge can fall one unit short of
  // the truncated sum: l = 7.6 with width 5.6 ends at 7 + 5 = 12, not at 13.
  g->DrawEllipse(&pen, saturate_i32(l), saturate_i32(t), saturate_i32(width),
                 saturate_i32(height));
}

void draw_segment(gp::Graphics* g, const gp::Pen& pen, double x1, double y1, double x2,
                  double y2) {
  g->DrawLine(&pen, saturate_i32(x1), saturate_i32(y1), saturate_i32(x2), saturate_i32(y2));
}

// A label at a point truncated like the outlines.
void draw_label(gp::Graphics* g, const std::string& text, const char* family, float size_px,
                int32_t style, gp::ARGB colour, double px, double py) {
  draw_text_at(g, text, family, size_px, style, colour, static_cast<float>(saturate_i32(px)),
               static_cast<float>(saturate_i32(py)));
}

void fill_box(gp::Graphics* g, double x, double y, double width, double height) {
  gp::SolidBrush black{gp::Color(kSymbolBlack)};
  Outline box;
  // Four corners are enough because FillPolygon closes the shape itself.
  box(x, y)(x + width, y)(x + width, y + height)(x, y + height);
  g->FillPolygon(&black, box.p, box.n, gp::FillModeAlternate);
}

// Range labels keep one decimal only for the ranges that have one.
std::string range_text(double value, bool tcas) {
  // Exact comparison works because 12.5, 2.5 and 0.5 have exact binary values. A range of 12.5
  // prints as "12.5", while 40 takes the other format and is padded to three characters.
  const bool fraction = tcas ? value == 12.5 : (value == 12.5 || value == 2.5 || value == 0.5);
  return fraction ? format_label(5, "%2.1f", value) : format_label(5, "%3.0f", value);
}

}  // namespace

void draw_map_symbol(gp::Graphics* g, double x, double y, uint32_t kind, int32_t sub_value,
                     double scale_x, double scale_y, uint32_t style, double label_value) {
  if (g == nullptr) return;
  const double w = scale_x;
  const double s = scale_y;
  const float pen_w = static_cast<float>(w);
  const float pen_2w = static_cast<float>(2.0 * w);

  // The station and fix marks and the rings grow with w and s. The aircraft, ownship and heading
  // box have fixed offsets and scale only their pen width, and the two range boxes ignore both
  // scales.
  switch (kind) {
    case lobed_hexagon_symbol: {
      const gp::ARGB c = style == 1 ? kSymbolBlue : style == 0 ? kSymbolWhite : kSymbolGreen;
      gp::Pen pen(gp::Color(c), pen_w);
      // The mode is neither saved nor restored, so symbols of other kinds drawn later on the same
      // graphics inherit it unless the caller sets it again.
      g->SetPixelOffsetMode(gp::PixelOffsetModeHalf);
      Outline o;
      // One unbroken line draws the hexagon and its three lobes: at a corner the path leaves for a
      // lobe, returns and runs over an edge already drawn. Reordering the points would add stray
      // lines across the symbol.
      o(x, y)(x + 4 * w, y)(x + 6 * w, y + 4 * s)(x + 8 * w, y + 2 * s)(x + 6 * w, y - 2 * s)
       (x + 4 * w, y)(x + 6 * w, y + 4 * s)(x + 4 * w, y + 8 * s)(x, y + 8 * s)(x, y + 10 * s)
       (x + 4 * w, y + 10 * s)(x + 4 * w, y + 8 * s)(x, y + 8 * s)(x - 2 * w, y + 4 * s)(x, y)
       (x - 2 * w, y - 2 * s)(x - 4 * w, y + 2 * s)(x - 2 * w, y + 4 * s)(x, y);
      draw_outline(g, pen, o);
      break;
    }
    case hexagon_symbol: {
      gp::Pen pen(gp::Color(style == 1 ? kSymbolBlue : kSymbolGreen), pen_w);
      Outline o;
      o(x, y)(x + 4 * w, y)(x + 6 * w, y + 4 * s)(x + 4 * w, y + 8 * s)(x, y + 8 * s)
       (x - 2 * w, y + 4 * s)(x, y);
      draw_outline(g, pen, o);
      break;
    }
    case triangle_symbol: {
      const gp::ARGB c = style == 4 ? kSymbolMagenta : style == 1 ? kSymbolBlue : kSymbolGrey;
      gp::Pen pen(gp::Color(c), pen_w);
      Outline o;
      o(x, y)(x + 3 * w, y + 5 * s)(x - 3 * w, y + 5 * s)(x, y);
      draw_outline(g, pen, o);
      break;
    }
    case circle_two_lobes_symbol:
    case circle_four_boxes_symbol: {
      const gp::ARGB c = style == 1 ? kSymbolBlue : style == 5 ? kSymbolYellow : kSymbolWhite;
      gp::Pen pen(gp::Color(c), pen_w);
      // The circle spans x - 3w to x + 2w, so its centre lies half a w left of the anchor. The two
      // upper lobes mirror each other about that centre, reaching x + 5w and x - 6w.
      draw_circle(g, pen, x - 3 * w, y, 5 * w, 5 * s);
      if (kind == circle_two_lobes_symbol) {
        Outline right, bottom, left;
        right(x, y)(x + 3 * w, y - 3 * s)(x + 5 * w, y)(x + 2 * w, y + 2 * s)(x, y);
        bottom(x - 2 * w, y + 5 * s)(x + w, y + 5 * s)(x + w, y + 8 * s)(x - 2 * w, y + 8 * s)
            (x - 2 * w, y + 5 * s);
        left(x - w, y)(x - 4 * w, y - 3 * s)(x - 6 * w, y)(x - 3 * w, y + 2 * s)(x - w, y);
        draw_outline(g, pen, right);
        draw_outline(g, pen, bottom);
        draw_outline(g, pen, left);
      } else {
        Outline top, right, bottom, left;
        top(x, y)(x + 2 * w, y)(x + 2 * w, y - 4 * s)(x - 2 * w, y - 4 * s)(x - 2 * w, y)(x, y);
        right(x + 2 * w, y + s)(x + 6 * w, y + s)(x + 6 * w, y + 5 * s)(x + 2 * w, y + 5 * s)
            (x + 2 * w, y + s)(x, y);
        bottom(x, y + 5 * s)(x + 2 * w, y + 5 * s)(x + 2 * w, y + 9 * s)(x - 2 * w, y + 9 * s)
            (x - 2 * w, y + 5 * s)(x, y + 5 * s);
        left(x - 2 * w, y + s)(x - 6 * w, y + s)(x - 6 * w, y + 5 * s)(x - 2 * w, y + 5 * s)
            (x - 2 * w, y + s)(x, y);
        draw_outline(g, pen, top);
        draw_outline(g, pen, right);
        draw_outline(g, pen, bottom);
        draw_outline(g, pen, left);
      }
      break;
    }
    case aircraft_outline_symbol: {
      gp::Pen pen(gp::Color(kSymbolWhite), pen_2w);
      Outline o;
      o(x, y)(x + 1, y + 1)(x + 1, y + 4)(x + 6, y + 6)(x + 6, y + 7)(x + 1, y + 7)(x + 1, y + 9)
       (x + 3, y + 10)(x + 3, y + 11)(x - 3, y + 11)(x - 3, y + 10)(x - 1, y + 9)(x - 1, y + 7)
       (x - 6, y + 7)(x - 6, y + 6)(x - 1, y + 4)(x - 1, y + 1)(x, y);
      draw_outline(g, pen, o);
      break;
    }
    case star_symbol: {
      // White is the fallback, so styles 0 and 2 and values above 5 also give a white star.
      gp::ARGB c = kSymbolWhite;
      if (style == 1) c = kSymbolBlue;
      else if (style == 3) c = kSymbolGreen;
      else if (style == 4) c = kSymbolMagenta;
      else if (style == 5) c = kSymbolYellow;
      gp::Pen pen(gp::Color(c), pen_w);
      Outline o;
      o(x, y)(x + w, y + 5 * s)(x + 5 * w, y + 6 * s)(x + w, y + 7 * s)(x, y + 11 * s)
       (x - w, y + 7 * s)(x - 5 * w, y + 6 * s)(x - w, y + 5 * s)(x, y);
      draw_outline(g, pen, o);
      break;
    }
    case diamond_symbol: {
      gp::Pen pen(gp::Color(style == 4 ? kSymbolMagenta : kSymbolWhite), pen_w);
      Outline o;
      // The anchor is the top corner and the centre lies 4s below it. With w = s = 1 at (100, 50)
      // the diamond covers x 96 to 104 and y 50 to 58.
      o(x, y)(x + 4 * w, y + 4 * s)(x, y + 8 * s)(x - 4 * w, y + 4 * s)(x, y);
      draw_outline(g, pen, o);
      break;
    }
    case range_label_box: {
      // The black box must be painted before the text: it hides the map lines underneath, and in
      // the other order it would cover the label.
      fill_box(g, x, y, 27, 16);
      draw_label(g, range_text(label_value, false), "QV Arial", 13.0f, gp::FontStyleBold,
                 kSymbolWhite, x - 2, y + 2);
      break;
    }
    case tcas_range_label_box: {
      fill_box(g, x, y, 15, 10);
      // The label_value argument has no effect here; the number comes from the shared TCAS range.
      draw_label(g, range_text(p1000mfd_tcas_range, true), "QV Arial", 12.0f, gp::FontStyleBold,
                 kSymbolWhite, x - 1, y + 1);
      break;
    }
    case heading_box_symbol: {
      gp::Pen pen(gp::Color(kSymbolWhite), pen_2w);
      Outline o;
      o(x + 30, y)(x + 30, y + 15)(x + 22.5, y + 15)(x + 15, y + 20)(x + 7.5, y + 15)(x, y + 15)
       (x, y);
      draw_outline(g, pen, o);
      // North is shown as 360, not 000. Other headings are padded with zeros, so 7.4 reads 007.
      const double heading = heading_magnetic == 0.0 ? 360.0 : heading_magnetic;
      draw_label(g, format_label(5, "%03.0f", heading), "Arial", 17.0f, gp::FontStyleRegular,
                 kSymbolGreen, x - 2, y - 2);
      break;
    }
    case ownship_symbol: {
      gp::Pen pen(gp::Color(p1000mfd_plan_view != 0 ? kSymbolYellow : kSymbolWhite), pen_2w);
      Outline o;
      o(x, y)(x + 2, y + 2)(x + 2, y + 9)(x + 11, y + 14)(x + 11, y + 16)(x + 2, y + 14)
       (x + 1, y + 15)(x + 1, y + 22)(x + 4, y + 24)(x + 3, y + 26)(x, y + 25)(x - 3, y + 26)
       (x - 4, y + 24)(x - 1, y + 22)(x - 1, y + 15)(x - 1.5, y + 14)(x - 11, y + 16)
       (x - 11, y + 14)(x - 2, y + 9)(x - 2, y + 2)(x, y);
      draw_outline(g, pen, o);
      break;
    }
    case ring_symbol: {
      gp::Pen pen(gp::Color(style == 3 ? kSymbolGreen : kSymbolWhite), pen_2w);
      // Width and height both use w, so the ring stays round in the caller's coordinates even when
      // s differs; s only moves it down from the anchor.
      draw_circle(g, pen, x - 4 * w, y + 2 * s, 8 * w, 8 * w);
      break;
    }
    case ring_side_ticks_symbol:
    case ring_four_ticks_symbol: {
      gp::Pen pen(gp::Color(kind == ring_side_ticks_symbol ? kSymbolBlue : kSymbolMagenta), pen_2w);
      draw_circle(g, pen, x - 4 * w, y + 2 * s, 8 * w, 8 * w);
      // The side ticks start on the ring's edge and run 4w outward. With w = s = 1 the ring spans
      // y + 2 to y + 10, so y + 6 is its middle.
      draw_segment(g, pen, x - 4 * w, y + 6 * w, x - 8 * w, y + 6 * w);
      draw_segment(g, pen, x + 4 * w, y + 6 * w, x + 8 * w, y + 6 * w);
      if (kind == ring_four_ticks_symbol) {
        draw_segment(g, pen, x, y + 8 * s, x, y + 12 * s);
        draw_segment(g, pen, x, y + 2 * s, x, y - 2 * s);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace vyr
