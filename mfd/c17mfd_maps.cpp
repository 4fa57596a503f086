// C-17 MFD map views 3, 4 and 5: the frame of each view (compass card, range rings and labels,
// heading readout, deviation scales, ground speed, heading bug), and the heading box of view 4.
#include <cmath>

#include "display/label_text.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "mfd/c17mfd.h"
#include "mfd/c17mfd_nav.h"
#include "platform/win32/text.h"
#include "mfd/mfd_state.h"

namespace vyr {

namespace gp = gdiplus;
using namespace c17mfd_tools;

namespace {

// The angles are in degrees, clockwise from the right-hand side as GDI+ takes them: start 180 with
// sweep 180 is the upper half, and 220 with sweep 100 ends at 320, an arc centred on the top.
struct Ring {
  int32_t radius;
  float start, sweep;
};
struct Label {
  double fraction;  // of the range
  int32_t x, y;
};

// What differs between the views, positions relative to the view's centre.
struct View {
  // The counts say how many entries of rings and labels are in use; the rest stay zero and are not
  // drawn.
  bool compass_circle;
  Ring rings[4];
  int ring_count;
  // card_radius also places the heading bug, so a view with a bug needs it even where no card is
  // drawn.
  int32_t card_limit, card_radius, label_radius;  // card_limit 0: no compass card
  bool heading_readout;                           // view 4's readout is the heading box's
  int32_t readout_y;
  Label labels[3];
  int label_count;
  int32_t course_mark_top;
  bool course_scale_switchable;  // view 3 follows the MFCP's course deviation key
  int32_t gs_mark_top;
  int32_t gs_circles[4];
  int32_t ground_speed_y;
  bool heading_bug;
};

// The values are given by position, so a field moved or added in View shifts the ones after it.
// The rings at 43, 86 and 129 are a quarter, a half and three quarters of the 172 circle, which is
// why the labels use 0.25, 0.5 and 0.75.
constexpr View kView3{true,
                      {{43, 180, 180}, {86, 180, 180}, {129, 220, 100}, {}},
                      3,
                      55,
                      172,
                      162,
                      true,
                      -195,
                      {{0.25, -50, 0}, {0.5, -92, 0}, {0.75, -105, -83}},
                      3,
                      29,
                      true,
                      -47,
                      {-85, -65, -25, -5},
                      30,
                      true};
// No rings and no readout here; the card spans less than 60 degrees to each side at radius 124.
constexpr View kView4{false, {}, 0, 60, 124, 112, false, 0, {{0.5, -66, -22}, {1.0, -120, -42}, {}}, 2, 97, false,
                      13,    {-25, -5, 35, 55},  95,  true};
// The centre lies high in this view, so the two inner arcs start at 0 and sweep 180, the lower
// half. card_limit 0 leaves out the card.
constexpr View kView5{false,
                      {{172, 51, 81}, {43, 0, 180}, {86, 0, 180}, {129, 40, 110}},
                      4,
                      0,
                      0,
                      0,
                      true,
                      -30,
                      {{0.25, -50, -10}, {0.5, -92, -10}, {0.75, -117, 55}},
                      3,
                      191,
                      false,
                      78,
                      {40, 60, 100, 120},
                      190,
                      false};

// The card's marks lie strictly within limit degrees of the heading (the difference taken as the
// three ranges the card tests).
bool mark_shown(double d, double limit) {
  // The outer ranges catch marks across north. With limit 55, heading 350 and mark 10, d is -340,
  // which lies between -360 and -305, so the mark 20 degrees to the right is shown. A heading that
  // is not a number passes no range.
  return (d > -limit && d < limit) || (d > 360.0 - limit && d < 360.0) || (d > -360.0 && d < -360.0 + limit);
}

void compass_card(gp::Graphics* g, const DisplayState& st, const NavTools& t, const View& v) {
  const double heading = heading_magnetic;
  const int32_t r = v.card_radius;
  for (int32_t a = 0; a < 360; a += 5) {
    const double d = a - heading;
    if (!mark_shown(d, v.card_limit)) continue;
    // The frame is built afresh for each mark, because the label below adds its own shift and turn
    // to it.
    centred_frame(g, st, d);
    // Marks at multiples of 10 are 8 units long and those between 4, both drawn inward from the
    // card's radius.
    line_i(g, t.white2, 0, -(r - (a % 10 == 0 ? 8 : 4)), 0, -r);
    if (a % 30 != 0) continue;
    const std::string label = compass_card_label(a, true);
    g->TranslateTransform(0.0f, static_cast<float>(-v.label_radius));
    // This is the opposite of d and cancels the mark's rotation about the label's position, so the
    // label stays upright. At heading 100 the mark 120 is turned by 20 and its label back by -20.
    const double back = heading - a;
    if (std::isfinite(back)) g->RotateTransform(static_cast<float>(back));
    text(g, t.font12, t.white, label, -7, 0);
  }
}

// The bug's box sits just outside radius r, with a dashed line from the centre out to it. Its
// angle is not held to the card's limit.
void draw_heading_bug(gp::Graphics* g, const DisplayState& st, const NavTools& t, int32_t r) {
  centred_frame(g, st, heading_bug - heading_magnetic);
  g->DrawRectangle(&t.magenta2, -5, -(r + 5), 10, 5);
  line_i(g, t.magenta2_dash, 0, -r, 0, -(r + 5));
  line_i(g, t.magenta2_dash, 0, 0, 0, -r);
}

void deviation_scales(gp::Graphics* g, const NavTools& t, const View& v) {
  const bool nav1 = get_nav1_signal() > 0.0;
  // Views 4 and 5 show the course scale even without a NAV1 signal; view 3 needs both the key and
  // the signal. The diamond needs the signal in every view.
  const bool course_shown = !v.course_scale_switchable || (c17mfd_course_dev_on == 1 && nav1);
  if (course_shown) {
    const int32_t m = v.course_mark_top;
    polyline(g, t.white1, {{-2, m}, {-2, m + 8}, {2, m + 8}, {2, m}, {-2, m}});
    // The x values are left edges of circles 4 wide, so the centres lie at -50, -25, 25 and 50. A
    // deviation of 127 divided by 2.54 puts the diamond on the outermost one.
    for (const int32_t x : {-52, -27, 23, 48}) g->DrawEllipse(&t.white1, x, m + 2, 4, 4);
    if (nav1) {
      const int32_t c = course_offset(nav1_course_deviation);
      const int32_t top = m - 1;
      polyline(g, t.magenta2, {{c, top}, {c - 5, top + 5}, {c, top + 10}, {c + 5, top + 5}, {c, top}});
    }
  }
  const int32_t m = v.gs_mark_top;
  polyline(g, t.white1, {{111, m}, {111, m + 4}, {119, m + 4}, {119, m}, {111, m}});
  for (const int32_t y : v.gs_circles) g->DrawEllipse(&t.white1, 113, y, 4, 4);
  // The scale itself is drawn without a glideslope; only the diamond depends on one.
  if (get_nav1_has_glideslope()) {
    // The diamond moves about the view's own mark: centred on it at zero deviation.
    const int32_t gy = m + 2 + glideslope_offset(nav1_glideslope_deviation);
    polyline(g, t.magenta2, {{115, gy - 5}, {110, gy}, {115, gy + 5}, {120, gy}, {115, gy - 5}});
  }
}

void draw_view(DisplayState* state, gp::Graphics* g, const View& v) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  const NavTools t;
  centred_frame(g, st);
  if (v.compass_circle) g->DrawEllipse(&t.white2, -172, -172, 344, 344);
  for (int i = 0; i < v.ring_count; ++i) {
    const Ring& r = v.rings[i];
    g->DrawArc(&t.white2_dash, -r.radius, -r.radius, 2 * r.radius, 2 * r.radius, r.start, r.sweep);
  }
  if (v.card_limit > 0) compass_card(g, st, t, v);
  // The card leaves the frame turned to its last mark, so it is set upright again before the fixed
  // items.
  centred_frame(g, st);
  if (v.heading_readout) {
    const int32_t y = v.readout_y;
    text(g, t.font14, t.green, format_label(kLabelMax, "%03.0f", heading_magnetic), -14, y);
    polyline(g, t.white1, {{-12, y}, {-12, y + 15}, {12, y + 15}, {12, y}, {-12, y}});
    text(g, t.font11, t.white, "M", 15, y + 3);
  }
  for (int i = 0; i < v.label_count; ++i) {
    const Label& l = v.labels[i];
    // The distances follow the selected range: at 40, the fractions 0.25, 0.5 and 0.75 stand for
    // 10, 20 and 30.
    text(g, t.font8, t.white, ring_distance_label(c17mfd_range * l.fraction), l.x, l.y);
  }
  deviation_scales(g, t, v);
  text(g, t.font9, t.green, format_label(kLabelMax, "GS %.0f", ground_speed), -122, v.ground_speed_y);
  // The bug turns the frame, so it comes last and the upright frame is put back after it.
  if (v.heading_bug) draw_heading_bug(g, st, t, v.card_radius);
  centred_frame(g, st);
}

}  // namespace

void draw_map3_c17mfd(DisplayState* state, gp::Graphics* g) { draw_view(state, g, kView3); }
void draw_map4_c17mfd(DisplayState* state, gp::Graphics* g) { draw_view(state, g, kView4); }
void draw_map5_c17mfd(DisplayState* state, gp::Graphics* g) { draw_view(state, g, kView5); }

void draw_heading_box_c17mfd(DisplayState* state, gp::Graphics* g) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  const gp::SolidBrush black{gp::Color(kBlack)};
  const gp::SolidBrush green{gp::Color(kGreen)};
  const gp::SolidBrush white{gp::Color(kWhite)};
  const gp::Pen white1{gp::Color(kWhite), 1.0f};
  const FontTool font9{"Arial", 9.0};
  const FontTool font14{"Arial", 14.0};
  centred_frame(g, st);
  // The black fill goes down first, so whatever map drawing lies under the box does not show
  // through the figures.
  g->FillRectangle(&black, -12, -115, 24, 15);
  text(g, font14, green, format_label(kLabelMax, "%03.0f", heading_magnetic), -14, -115);
  polyline(g, white1, {{-12, -115}, {-12, -100}, {12, -100}, {12, -115}, {-12, -115}});
  text(g, font9, white, "M", 15, -113);
}

}  // namespace vyr
