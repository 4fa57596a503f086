// P1000 PFD vertical speed dial (repainted only when called) and HSI (repainted every frame): the
// full compass rose in use and the partial arc presentation, the course needle from NAV1 or the
// FMS, and two bearing pointers.
#include <algorithm>
#include <cmath>
#include <string>

#include "display/label_text.h"
#include "flightplan/route.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "pfd/p1000pfd.h"
#include "pfd/pfd_frames.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace p1000pfd;

namespace {

// The dial angle of a vertical speed: 270 points left, 2 degrees per 100 ft/min, held to the scale.
double vsi_angle(double fpm) {
  // Truncation turns the pointer in whole degrees, one for each 50 ft/min: 1500 gives 300 and
  // -2000 gives 230. The first bound makes a NaN 0, which reads 270 (level), and the clamp stops
  // the pointer at 3000 ft/min either way.
  const double a = std::trunc(270.0 + pfd::bounded(fpm, -1e6, 1e6) * 2.0 / 100.0);
  return std::clamp(a, 210.0, 330.0);
}

struct Course {
  bool shown = false;
  double angle = 0.0;  // course - heading
  int32_t dev = 0;     // deviation bar, HSI units, positive right
  gp::ARGB colour = kP1000pfdGreen;
};

// The active leg's course for the arc: the initial true bearing from the leg before the active
// waypoint to it, made magnetic.
double active_leg_course() {
  // The course needs a leg before the active one, so index 0 gives none, and 999 stands for no
  // active waypoint. The other tests keep both reads within active_route_last and inside the
  // array. In all these cases the answer is 0.
  if (active_wpt_index == 999 || active_wpt_index < 1 || active_wpt_index > active_route_last ||
      active_wpt_index >= kRouteSlots) {
    return 0.0;
  }
  const RouteLeg& from = active_route[active_wpt_index - 1];
  const RouteLeg& to = active_route[active_wpt_index];
  double d = 0.0, b = 0.0;
  great_circle_dist_brg(from.lat, from.lon, to.lat, to.lon, d, b);
  double c = b - magnetic_variation;
  // Keeps the course from falling below 0.5, so north comes out near 360: a bearing of 5 with a
  // variation of 12 gives -7, then 353. The top is left open, since the caller only subtracts the
  // heading and turns the needle by the result.
  if (c < 0.5) c += 360.0;
  return c;
}

Course course_needle(bool arc) {
  Course c;
  const double heading = heading_magnetic;
  if (p1000pfd_nav1_source == 1) {
    c.shown = true;
    c.angle = nav1_obs - heading;
    // The bound comes before the division, so the bar goes no further than 47 units either way
    // (200 / 4.23), and a NaN centres it. A deviation of 127 gives 30, the centre of the rose's
    // outer dot.
    c.dev = saturate_i32(std::trunc(pfd::bounded(nav1_course_deviation, -200.0, 200.0) / 4.23));
  } else if (p1000pfd_fms_source == 1) {
    c.shown = true;
    c.colour = kP1000pfdMagenta;
    const bool active = active_wpt_index != 999;
    // The rose follows desired_track, while the arc works the course out from the two ends of the
    // leg. With no active waypoint the needle stays on screen but points straight up, whatever the
    // heading.
    const double course = active ? (arc ? active_leg_course() : desired_track) : 0.0;
    c.angle = active ? course - heading : 0.0;
    // The offset from the active leg, not the distance to its waypoint.
    c.dev = saturate_i32(std::trunc(fms_deviation_units(arc ? 4.8 : 6.0)));
  }
  return c;
}

double bearing1() {
  switch (p1000pfd_bearing1_source) {
    case 1: return get_nav1_bearing_to_station();
    case 2: return get_adf_bearing();
    case 3: return desired_track;
    default: return 0.0;
  }
}
double bearing2() { return p1000pfd_bearing2_source == 1 ? get_nav2_bearing_to_station() : get_adf_bearing(); }

// The bearing pointers of the rose and of the arc about (cx, cy), each turned to its bearing:
// pointer 1 a cyan needle (head and tail) with a ball, pointer 2 a white double needle with a
// diamond head and a square tail; the arc's pointer 2 also shows a tail chevron.
struct BearingPointers {
  double cx, cy;
  int32_t head_in, head_out, tail_in, tail_out, ball;  // pointer 1
  int32_t stem_in, stem_out, diamond, tip;             // pointer 2: stems at x +-4, the diamond's centre
  int32_t square_in, square_out;
  bool chevron;
};

void bearing_pointers(const DisplayState& st, gp::Graphics* g1, pfd::PfdTools& t, const BearingPointers& b) {
  const double heading = heading_magnetic;
  const gp::Pen* white1 = t.pen(kP1000pfdWhite, 1.0);
  if (p1000pfd_bearing1_source >= 1) {
    const gp::Pen* cyan = t.pen(kP1000pfdCyan, 1.0);
    centred_frame(g1, st, b.cx, b.cy, bearing1() - heading);
    g1->DrawLine(cyan, 0, b.head_in, 0, b.head_out);
    g1->DrawLine(cyan, 0, b.tail_in, 0, b.tail_out);
    g1->FillEllipse(t.brush(kP1000pfdCyan), -4, b.ball, 8, 8);
  }
  if (p1000pfd_bearing2_source >= 1) {
    const int32_t d = b.diamond;
    centred_frame(g1, st, b.cx, b.cy, bearing2() - heading);
    // One line draws both stems: up the right side, over the diamond's outer corner, out to the
    // tip and back, then down the left. In the rose the diamond's centre is at -28, so the corner
    // is at -32 and the tip at -45. The diamond is filled afterwards, over the joins.
    lines(g1, white1,
          {{4, b.stem_in}, {4, b.stem_out}, {4, d}, {0, d - 4}, {0, b.tip}, {0, d - 4}, {-4, d}, {-4, b.stem_out},
           {-4, b.stem_in}});
    polygon(g1, t.brush(kP1000pfdWhite), nullptr, {{0, d - 4}, {4, d}, {0, d + 4}, {-4, d}});
    lines(g1, white1, {{-4, b.square_in}, {-4, b.square_out}, {4, b.square_out}, {4, b.square_in}});
    if (b.chevron) lines(g1, white1, {{0, 20}, {14, 30}, {-14, 30}, {0, 20}});
  }
}

void full_rose(const DisplayState& st, gp::Graphics* g1, gp::Graphics* g2, pfd::PfdTools& t) {
  constexpr double cx = 134, cy = 246;
  const double heading = heading_magnetic;
  const gp::Pen* white1 = t.pen(kP1000pfdWhite, 1.0);
  const gp::Pen* white2 = t.pen(kP1000pfdWhite, 2.0);
  centred_frame(g1, st, cx, cy);
  // Wipes the last frame's rose. The disc of radius 63 holds the card, the 45-degree marks and the
  // bug; the rectangle takes in the fixed triangle at the top, whose base at -66 reaches past the
  // disc.
  g1->FillEllipse(t.brush(kP1000pfdBlack), -63, -63, 126, 126);
  g1->FillRectangle(t.brush(kP1000pfdBlack), -8, -68, 16, 12);
  lines(g1, white1, {{0, -56}, {6, -66}, {-6, -66}, {0, -56}});
  centred_frame(g1, st, cx, cy, heading_bug - heading);
  polygon(g1, t.brush(kP1000pfdCyan), nullptr,
          {{0, -56}, {8, -56}, {8, -61}, {4, -61}, {0, -58}, {-4, -61}, {-8, -61}, {-8, -56}, {0, -56}});
  for (int a = 0; a < 360; a += 45) {
    centred_frame(g1, st, cx, cy, a);
    g1->DrawLine(white2, 0, -56, 0, -61);
  }

  g2->SetTextRenderingHint(gp::TextRenderingHintAntiAlias);
  const gp::Pen* card = t.pen(kP1000pfdWhite, 2.0);
  for (int d = 0; d < 360; d += 5) {
    centred_frame(g2, st, cx, cy, d - heading);
    g2->DrawLine(card, 0, d % 10 == 0 ? -46 : -51, 0, -56);
    if (d % 30 == 0) {
      pfd::draw_label(g2, t.font(10), t.brush(kP1000pfdWhite), d / 10 >= 10 ? -6 : -4, -46, compass_card_label(d));
    }
  }
  g2->SetTextRenderingHint(gp::TextRenderingHintSystemDefault);

  const Course c = course_needle(false);
  if (c.shown) {
    const gp::Brush* colour = t.brush(c.colour);
    centred_frame(g1, st, cx, cy, c.angle);
    polygon(g1, colour, nullptr, {{0, -35}, {4, -30}, {1, -30}, {1, -12}, {-1, -12}, {-1, -30}, {-4, -30}, {0, -35}});
    // The bar fills the gap from -12 to 12 between the needle's head and tail, in the same turned
    // frame, so it slides at right angles to the course. At a dev of 0 the three parts join into
    // one line.
    if (get_nav1_unavailable() == 0) g1->FillRectangle(colour, c.dev - 1, -12, 2, 24);
    g1->FillRectangle(colour, -1, 12, 2, 23);
    polygon(g1, t.brush(kP1000pfdWhite), nullptr, {{0, -16}, {7, -9}, {-7, -9}});
    for (const int32_t x : {-33, -18, 12, 27}) g1->DrawEllipse(white1, x, -3, 6, 6);
  }
  centred_frame(g1, st, cx, cy);
  lines(g1, white2,
        {{0, -7}, {1, -6}, {1, -2}, {6, 0}, {6, 1}, {1, 0}, {1, 0}, {1, 4}, {2, 5}, {1, 6}, {0, 5},
         {-1, 6}, {-2, 5}, {-1, 4}, {-1, 0}, {-1, 0}, {-6, 1}, {-6, 0}, {-1, -2}, {-1, -6}, {0, -7}});
  bearing_pointers(st, g1, t, BearingPointers{cx, cy, -10, -45, 25, 45, -24, -4, -24, -28, -45, 25, 35, false});
}

void compass_arc(const DisplayState& st, gp::Graphics* g1, pfd::PfdTools& t) {
  // Two centres are in use: cy1 carries the fixed parts and the clips, and cy2, 44 units lower, is
  // the point about which the card, bug and needles turn. The circle's box, -56 to 144 about cy1,
  // has its middle at 44, which is cy2, so moving one centre means moving these boxes too.
  constexpr double cx = 134, cy1 = 246, cy2 = 290;
  const double heading = heading_magnetic;
  const gp::Pen* white2 = t.pen(kP1000pfdWhite, 2.0);
  centred_frame(g1, st, cx, cy1);
  polygon(g1, t.brush(kP1000pfdBlack), nullptr,
          {{0, -79}, {15, -79}, {15, -66}, {47, -66}, {47, -53}, {80, -36}, {70, -6}, {35, 24}, {35, 74}, {-35, 74},
           {-35, 24}, {-85, -26}, {-85, -46}, {-15, -66}, {-15, -79}, {0, -79}});
  gp::GraphicsPath clip;
  // The arc starts at the upper left, 46 degrees before the top, and ends at the upper right; the
  // side points go on from there, down and round to the start. Its box is one unit higher than the
  // circle's, which leaves room for the outer half of the 2-unit pen.
  clip.AddArc(-100, -57, 200, 200, -136.0f, 92.0f);
  const gp::Point sides[] = {{72, -27}, {36, 19}, {36, 64}, {-36, 64}, {-36, 19}, {-72, -27}};
  clip.AddLines(sides, 6);
  clip.CloseFigure();
  g1->SetClip(&clip);
  g1->DrawEllipse(white2, -100, -56, 200, 200);
  g1->DrawEllipse(white2, -50, -6, 100, 100);
  for (int d = 0; d < 360; d += 5) {
    const double r = pfd::wrap180(d - heading);
    // The difference is wrapped first so that marks across north are kept: heading 350 and mark 10
    // differ by 20, not 340. The limit is wider than the clip's 46 degrees, so a mark or number
    // partly over the edge is still drawn and is cut there.
    if (std::fabs(r) > 55.0) continue;
    centred_frame(g1, st, cx, cy2, d - heading);
    g1->DrawLine(white2, 0, d % 10 == 0 ? -90 : -95, 0, -100);
    if (d % 30 == 0) {
      pfd::draw_label(g1, t.font(12), t.brush(kP1000pfdWhite), d / 10 >= 10 ? -6 : -4, -90, compass_card_label(d));
    }
  }
  centred_frame(g1, st, cx, cy1);
  lines(g1, white2,
        {{0, 38}, {1, 39}, {1, 43}, {6, 45}, {6, 46}, {1, 45}, {1, 45}, {1, 49}, {2, 50}, {1, 51}, {0, 50},
         {-1, 51}, {-2, 50}, {-1, 49}, {-1, 45}, {-1, 45}, {-6, 46}, {-6, 45}, {-1, 43}, {-1, 39}, {0, 38}});
  g1->ResetClip();
  lines(g1, white2, {{-12, -78}, {-12, -66}, {-4, -66}, {0, -58}, {4, -66}, {12, -66}, {12, -78}});
  pfd::draw_label(g1, t.font(12), t.brush(kP1000pfdGreen), -12, -79,
                  format_label(kLabelMax, "%03.0f", pfd::wrap360(heading)));

  gp::GraphicsPath bug_clip;
  // The bug stands outside the circle, from radius 102 to 107, so it gets a taller clip: the same
  // arc 11 units higher, closed to a point at (0, 62). It has to be set before the frame is turned
  // to the bug, because SetClip maps the path with the transform in force at the time.
  bug_clip.AddArc(-100, -68, 200, 200, -136.0f, 92.0f);
  bug_clip.AddLine(gp::Point(0, 62), gp::Point(0, 62));
  bug_clip.CloseFigure();
  g1->SetClip(&bug_clip);
  centred_frame(g1, st, cx, cy2, heading_bug - heading);
  lines(g1, t.pen(kP1000pfdCyan, 2.0),
        {{0, -102}, {8, -102}, {8, -107}, {4, -107}, {0, -102}, {-4, -107}, {-8, -107}, {-8, -102}, {0, -102}});
  g1->ResetClip();

  const Course c = course_needle(true);
  if (c.shown) {
    const gp::Brush* colour = t.brush(c.colour);
    centred_frame(g1, st, cx, cy2, c.angle);
    for (const int32_t x : {-15, -27, 9, 21}) g1->DrawEllipse(white2, x, -3, 5, 5);
    polygon(g1, colour, nullptr, {{0, -84}, {4, -74}, {1, -74}, {1, -28}, {-1, -28}, {-1, -74}, {-4, -74}, {0, -84}});
    if (get_nav1_unavailable() == 0) g1->FillRectangle(colour, c.dev - 1, -28, 2, 43);
    g1->FillRectangle(colour, -1, 15, 2, 69);
  }
  // A pointer beside the arc would stand over the legends: the pointers keep to the arc's area.
  centred_frame(g1, st, cx, cy1);
  g1->SetClip(&clip);
  bearing_pointers(st, g1, t, BearingPointers{cx, cy2, -60, -85, 50, 80, -66, -54, -54, -70, -85, 60, 75, true});
  g1->ResetClip();
}

}  // namespace

void draw_vsi_p1000pfd(DisplayState* state, gp::Graphics* g1) {
  if (state == nullptr || g1 == nullptr) return;
  const DisplayState& st = *state;
  pfd::PfdTools t("QV Arial");
  constexpr double cx = 274, cy = 246;
  const gp::Pen* white = t.pen(kP1000pfdWhite, 2.0);
  g1->ResetClip();
  design_frame(g1, st);
  const bool full = full_refresh();
  // Between full refreshes this disc removes the old needles and readout. The scale numbers are
  // drawn only on a full refresh, so on other frames they have to be still there from before.
  if (!full) g1->FillEllipse(t.brush(kP1000pfdBlack), 216, 188, 116, 116);
  g1->DrawEllipse(white, 218, 190, 112, 112);
  if (full) {
    const struct {
      const char* s;
      int32_t x, y;
    } numbers[] = {{"3", 240, 186}, {"2", 222, 200}, {"1", 212, 220}, {"0", 205, 240},
                   {"1", 211, 260}, {"2", 221, 280}, {"3", 238, 295}};
    for (const auto& n : numbers) pfd::draw_label(g1, t.font(10), t.brush(kP1000pfdWhite), n.x, n.y, n.s);
  }
  for (int a = 210; a <= 330; a += 10) {
    centred_frame(g1, st, cx, cy, a);
    g1->DrawLine(white, 0, (a - 210) % 20 == 0 ? -46 : -51, 0, -56);
  }
  centred_frame(g1, st, cx, cy, vsi_angle(ap_vs_bug));
  polygon(g1, t.brush(kP1000pfdCyan), nullptr, {{0, -56}, {5, -56}, {5, -51}, {-5, -51}, {-5, -56}});
  const double vs = pfd::bounded(vertical_speed, -1e6, 1e6);
  centred_frame(g1, st, cx, cy, vsi_angle(vs));
  polygon(g1, t.brush(kP1000pfdGreen), nullptr, {{0, -56}, {5, -49}, {-5, -49}});
  g1->DrawLine(t.pen(kP1000pfdGreen, 2.0), 0, 0, 0, -56);
  centred_frame(g1, st, cx, cy);
  if (vs >= 500.0 || vs <= -500.0) {
    const gp::Point box[] = {{-45, 0}, {-45, -8}, {-15, -8}, {-15, 8}, {-45, 8}, {-45, 0}};
    g1->FillPolygon(t.brush(kP1000pfdBlack), box, 6);
    g1->DrawLines(white, box, 6);
    pfd::draw_label(g1, t.font(10), t.brush(kP1000pfdGreen), -45, -5,
                    format_label(kLabelMax, "%-4.0f", std::clamp(vs, -9900.0, 9900.0)));
  }
}

void draw_hsi_p1000pfd(DisplayState* state, gp::Graphics* g1, gp::Graphics* g2) {
  if (state == nullptr || g1 == nullptr || g2 == nullptr) return;
  pfd::PfdTools t("QV Arial");
  // A clip left on the same Graphics by an earlier picture, as the tapes leave theirs, would
  // otherwise cut this one.
  g1->ResetClip();
  if (p1000pfd_hsi_arc_mode == 1) {
    compass_arc(*state, g1, t);
  } else {
    full_rose(*state, g1, g2, t);
  }
}

}  // namespace vyr
