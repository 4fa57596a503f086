// The PROLINE4 MFD compass formats: the HSI rose (format 0) and the expanded arc (format 1). Both
// draw the same elements from one body; a layout table holds what differs.
#include <algorithm>
#include <cmath>

#include "display/label_text.h"
#include "flightplan/route.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "guidance/lnav.h"
#include "mfd/mfd_state.h"
#include "mfd/pl4mfd.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace pl4mfd_tools;

namespace {

// Both tables below fill this by position, so a field added, removed or moved here needs the same
// change in each of them. Distances are in design units and mostly positive; the drawing functions
// negate them to point up the screen.
struct CompassLayout {
  bool arc;
  double centre_y;
  // Fonts: top-line labels and values, "WX", the navigation block, pointer labels, card labels.
  const char* family;  // of the top line, the block and the "HDG" readout
  const char* label_family;
  double card_font;
  double time_x;
  // Heading box: top of the filled box, the outline's top and bottom, the text's y.
  int32_t box_y, outline_top, outline_bottom, box_text_y;
  // Pointer labels and legends are moved up by this much in the arc.
  int32_t legend_dy;
  // Needles: inner end, outer end, head tip and tail tip (distances from the centre).
  int32_t needle_in, needle_out, needle_head, needle_tail;
  // Course pointer: head tip and base, tail end, deviation dot spacing, NAV1 deviation units.
  int32_t course_tip, course_base, course_tail, dot_step;
  // Raw deviation per design unit, matched to dot_step: a deviation of 127 moves the bar about 60
  // units in the rose and 50 in the arc, which is the second dot in both.
  double nav_deviation_units;
  // TO/FROM triangle tip and base.
  int32_t to_tip, to_base;
  // Heading readout position; bug radius; track marker radius.
  double hdg_x, hdg_y;
  int32_t bug_radius, track_radius;
};

constexpr CompassLayout kHsi{false, 170, "Arial", "Arial", 14, 18, 52, 54, 64, 51, 0, 40, 90, 70, 60,
                             100, 86, 86, 30, 2.1166666666666667, 48, 40, 50, 50, 100, 95};
constexpr CompassLayout kArc{true, 200, "QV Arial", "QV Arial", 12, 20, 42, 44, 54, 40, -30, 60, 139, 110, 100,
                             140, 126, 140, 25, 2.54, 58, 50, 60, 40, 140, 142};

// Built once per draw and passed to the drawing functions by reference. The background brush reads
// the colour settings at that moment, so a changed setting shows at the next draw.
struct CompassTools {
  gp::Pen white1{gp::Color(kWhite), 1.0f};
  gp::Pen white2{gp::Color(kWhite), 2.0f};
  gp::Pen cyan1{gp::Color(kCyan), 1.0f};
  gp::Pen cyan2{gp::Color(kCyan), 2.0f};
  gp::Pen magenta1{gp::Color(kMagenta), 1.0f};
  gp::Pen magenta2{gp::Color(kMagenta), 2.0f};
  gp::Pen magenta_dash{gp::Color(kMagenta), 1.0f};
  gp::Pen green2{gp::Color(kGreen), 2.0f};
  gp::SolidBrush white{gp::Color(kWhite)};
  gp::SolidBrush cyan{gp::Color(kCyan)};
  gp::SolidBrush magenta{gp::Color(kMagenta)};
  gp::SolidBrush green{gp::Color(kGreen)};
  gp::SolidBrush background{gp::Color(background_colour())};
  FontTool small;     // top line, "HDG"
  FontTool wx;        // "WX"
  FontTool block;     // navigation block, arc range figures
  FontTool pointer;   // bearing pointer labels
  FontTool card;      // card labels
  FontTool heading;   // heading box
  FontTool courier{"Courier New", 12.0};
  explicit CompassTools(const CompassLayout& l)
      : small(l.family, 9.0),
        wx(l.family, 12.0),
        block(l.family, 12.0),
        pointer(l.arc ? "QV Arial" : "Arial", 13.0),
        card("QV Arial", l.card_font),
        heading("QV Arial", 13.0) {
    magenta_dash.SetDashStyle(gp::DashStyleDash);
  }
};

// Guards the indexing of active_route: 999 means no active waypoint, and any other index has to
// lie inside both the used part of the route and the array.
bool has_active_wpt() {
  return active_wpt_index != 999 && active_wpt_index >= 0 && active_wpt_index <= active_route_last &&
         active_wpt_index < kRouteSlots;
}

// The total air temperature of the top line: the static temperature plus the ram rise.
double top_line_tat() {
  // At a true airspeed of 300 and -40 outside, the rise is 0.97 + 90000 / 7592, about 12.8, so the
  // line shows -27. Without a positive airspeed the static value is shown unchanged.
  return true_airspeed > 0.0 ? outside_air_temp + 0.97 + true_airspeed * true_airspeed / 7592.0 : outside_air_temp;
}

void top_line(gp::Graphics* g, const CompassTools& t, const CompassLayout& l) {
  text(g, t.wx, t.cyan, "WX", 0, 0);
  text(g, t.small, t.cyan, "UTC", 0, 10);
  text(g, t.small, t.white, format_label(kTextMax, "%2.0f:%02.0f", zulu_hour, zulu_minute), l.time_x, 10);
  text(g, t.small, t.green, "TAS", 55, 10);
  text(g, t.small, t.white, format_label(kTextMax, "%3.0f", true_airspeed), 82, 10);
  text(g, t.small, t.green, "GS", 120, 10);
  text(g, t.small, t.white, format_label(kTextMax, "%3.0f", ground_speed), 139, 10);
  text(g, t.small, t.green, "SAT", 165, 10);
  text(g, t.small, t.white, format_label(kTextMax, "%3.0f", outside_air_temp), 180, 10);
  text(g, t.small, t.green, "TAT", 205, 10);
  text(g, t.small, t.white, format_label(kTextMax, "%3.0f", top_line_tat()), 220, 10);
}

// Shows FMS data when LNAV is engaged on a usable waypoint and otherwise falls back to NAV1, also
// when LNAV is engaged but has no waypoint. With neither source the block stays empty, including
// its time to go.
void navigation_block(gp::Graphics* g, const CompassTools& t) {
  double distance = 0.0;
  bool qualifies = false;
  if (has_active_wpt() && lnav_engaged == 1) {
    text(g, t.block, t.white, format_label(kTextMax, "FMS       CRS %03.0f", desired_track), 0, 20);
    const std::string ident(active_route[active_wpt_index].ident.c_str());
    text(g, t.block, t.white, format_label(kTextMax, "%-5s          %3.0fNM", ident.c_str(), dist_to_active_wpt), 0, 30);
    distance = dist_to_active_wpt;
    qualifies = distance >= 0.0;
  } else if (get_nav1_signal() > 0.0) {
    const std::string ident = nav1_ident();
    text(g, t.block, t.white, format_label(kTextMax, "NAV1       CRS %03.0f", nav1_obs), 0, 20);
    if (nav1_dme_distance > 0.0) {
      text(g, t.block, t.white, format_label(kTextMax, "%-5s         %3.0fNM", ident.c_str(), nav1_dme_distance), 0, 30);
      distance = nav1_dme_distance;
      qualifies = true;
    } else {
      // Without a DME distance qualifies stays false, so the time below shows dashes too.
      text(g, t.block, t.white, format_label(kTextMax, "%-5s         ---", ident.c_str()), 0, 30);
    }
  } else {
    return;
  }
  double hours = 0.0, minutes = 0.0;
  // The speed test comes first and so also guards the division. 45 nm at 300 kt is 9 minutes and
  // reads 00:09; at 30 kt or less the time is dashed.
  if (qualifies && ground_speed > 30.0 && split_minutes(distance / ground_speed * 60.0, &hours, &minutes)) {
    text(g, t.block, t.white, format_label(kTextMax, "TTG %02.0f:%02.0f", hours, minutes), 0, 40);
  } else {
    text(g, t.block, t.white, "TTG", 0, 40);
    text(g, t.courier, t.white, "--:--", 30, 40);
  }
}

void fixed_marks(gp::Graphics* g, const DisplayState& st, const CompassTools& t, const CompassLayout& l) {
  // Starts at 45 because the pointed heading box occupies the top: a mark at 0 would run from 56
  // to 68 on the grid, inside the box outline.
  for (int a = 45; a < 360; a += 45) {
    centred_frame(g, st, 123, l.centre_y, a);
    if (a % 90 != 0) {
      fill(g, t.white, {{0, -102}, {-5, -107}, {5, -107}});
    } else {
      line(g, t.white2, 0, -102, 0, -114);
    }
  }
}

void range_rings(gp::Graphics* g, const DisplayState& st, const CompassTools& t, const CompassLayout& l) {
  centred_frame(g, st, 123, l.centre_y);
  // GDI+ angles run clockwise from the right-hand side, so 180 plus a sweep of 180 is the upper
  // half of the circle.
  g->DrawArc(&t.white2, -140, -140, 280, 280, 180.0f, 180.0f);
  // Half the outer radius, hence the half-range figure. The sweep of 350 leaves a gap of ten
  // degrees on the left, beside that figure.
  g->DrawArc(&t.white2, -70, -70, 140, 140, 200.0f, 350.0f);
  text(g, t.block, t.white, format_label(kTextMax, "%-3.1f", pl4mfd_range), -125, -65);
  const double half = pl4mfd_range * 0.5;
  // Only the range of 5 gets a decimal, since its half is 2.5; the other halves are printed as
  // whole numbers.
  text(g, t.block, t.white, pl4mfd_range == 5.0 ? format_label(kTextMax, "%3.1f", half) : format_label(kTextMax, "%3.0f", half), -85, -25);
  for (int a = 0; a < 360; a += 30) {
    centred_frame(g, st, 123, l.centre_y, a);
    line(g, t.white2, 0, -67, 0, -73);
  }
}

void compass_card(gp::Graphics* g, const DisplayState& st, const CompassTools& t, const CompassLayout& l) {
  const double heading = heading_magnetic;
  for (int d = 0; d < 360; d += 5) {
    const double diff = d - heading;
    // Keeps marks less than 60 degrees from the heading. The last two ranges catch the wrap
    // through north: heading 350 and mark 10 give -340, which is 20 to the right, and heading 10
    // and mark 350 give 340, which is 20 to the left.
    if (l.arc && !((diff > -60.0 && diff < 60.0) || (diff > 300.0 && diff < 360.0) ||
                   (diff > -360.0 && diff < -300.0))) {
      continue;
    }
    centred_frame(g, st, 123, l.centre_y, diff);
    const bool ten = d % 10 == 0;
    // Labels are tens of degrees, so 90 reads 9 and 120 reads 12; the second digit moves the start
    // further left to keep the label centred on its mark.
    const double label_x = d / 10 < 10 ? -5 : -8;
    if (l.arc) {
      line(g, t.white2, 0, -140, 0, ten ? -148 : -144);
      if (d % 30 == 0) text(g, t.card, t.white, format_label(kTextMax, "%d", d / 10), label_x, -160);
    } else {
      // The rose's ticks grow inwards from 98 and its labels sit inside them, whereas the arc's
      // ticks grow outwards from 140 with the labels beyond. A ten-degree tick is drawn over the
      // short one.
      line(g, t.white1, 0, -92, 0, -98);
      if (ten) line(g, t.white1, 0, -88, 0, -98);
      if (d % 30 == 0) text(g, t.card, t.white, format_label(kTextMax, "%d", d / 10), label_x, -86);
    }
  }
}

void heading_box(gp::Graphics* g, const DisplayState& st, const CompassTools& t, const CompassLayout& l) {
  design_frame(g, st);
  // The fill covers card marks that pass behind the figures, so the box has to be drawn after the
  // card.
  g->FillRectangle(&t.background, 107, l.box_y, 32, 12);
  const int32_t top = l.outline_top, bottom = l.outline_bottom;
  polyline(g, t.white2, {{107, top}, {107, bottom}, {118, bottom}, {123, bottom + 5}, {128, bottom}, {139, bottom},
                         {139, top}});
  text(g, t.heading, t.white, format_label(kTextMax, "%03.0f", heading_magnetic), 109, l.box_text_y);
}

// The offset of the deviation bar in design units.
int32_t deviation_offset(const CompassLayout& l) {
  // While LNAV is engaged the bar follows the FMS alone: without a usable waypoint it stays
  // centred and does not fall back to NAV1.
  if (lnav_engaged == 1) {
    double xtk = 0.0;
    if (has_active_wpt()) {
      uint32_t wpt_side = 0, track_side = 0, heading_side = 0;
      double wpt_angle = 0.0, heading_angle = 0.0;
      active_leg_geometry(wpt_side, wpt_angle, track_side, xtk, heading_side, heading_angle, 7);
      // The distance gets its sign from the side reported by active_leg_geometry, which decides
      // the side the bar moves to.
      if (track_side == 1) xtk = -xtk;
      if (!std::isfinite(xtk)) xtk = 0.0;
    }
    // Ten design units per unit of xtk, held at 5: an xtk of 2 moves the bar 20 units, and 5 or
    // more moves it 50. Non-finite values were set to zero above because clamp would let NaN
    // through.
    return saturate_i32(std::clamp(xtk, -5.0, 5.0) / 0.1);
  }
  // Written as a negated comparison so that a NaN signal also centres the bar.
  if (!(get_nav1_signal() > 0.0)) return 0;
  // Kept on the display: a wild needle value cannot throw the bar off into the far distance.
  return std::clamp(saturate_i32(nav1_course_deviation / l.nav_deviation_units), -1000, 1000);
}

void course_pointer(gp::Graphics* g, const DisplayState& st, const CompassTools& t, const CompassLayout& l) {
  const bool fms = lnav_engaged == 1;
  const double course = fms ? desired_track : nav1_obs;
  const int32_t offset = deviation_offset(l);
  // The frame is turned to the course, so the offset bar moves at right angles to the course and
  // not across the screen.
  centred_frame(g, st, 123, l.centre_y, course - heading_magnetic);
  const int32_t tip = l.course_tip, base = l.course_base, in = l.needle_in;
  line(g, t.white2, 0, -tip, 6, -base);
  line(g, t.white2, 0, -tip, -6, -base);
  line(g, t.white2, -6, -base, 6, -base);
  line(g, t.white2, 0, -in, 0, -base);
  line(g, t.white2, offset, in, offset, -in);
  line(g, t.white2, 0, in, 0, l.course_tail);
  for (const int32_t k : {-2, -1, 1, 2}) circle(g, t.white1, k * l.dot_step, 0, 6);
  // The rose hides the triangle while LNAV supplies the course, as the triangle is worked out from
  // NAV1. The arc shows it whenever NAV1 has a signal.
  const bool shown = get_nav1_signal() > 0.0 && (l.arc || !fms);
  if (!shown) return;
  // Up the frame is negative, so -1 puts the triangle on the side of the course arrow's head, with
  // its tip at -48 in the rose; 1 mirrors it to the tail side.
  const int32_t s = nav1_course_to_station(nav1_relative_bearing, heading_magnetic, nav1_obs) ? -1 : 1;
  polygon(g, t.white2, {{0, s * l.to_tip}, {6, s * l.to_base}, {-6, s * l.to_base}});
}

// The angle of a bearing pointer's needle from its source; false when the source is not valid.
bool pointer_angle(uint32_t source, bool second, double* angle) {
  switch (source) {
    case 1: {
      if (!((second ? get_nav2_signal() : get_nav1_signal()) > 0.0)) return false;
      double station = (second ? nav2_relative_bearing : nav1_relative_bearing) + heading_magnetic;
      // Takes off one turn, which does not change where the needle points: a relative bearing of
      // 200 on heading 300 gives 500, then 140, and 140 - 300 is -160, the same direction as 200.
      if (station >= 360.0) station -= 360.0;
      *angle = station - heading_magnetic;
      return true;
    }
    case 2:
      if (!(adf_signal > 1.0)) return false;
      *angle = adf_relative_bearing + 360.0;
      return true;
    case 3:
      if (active_wpt_index == 999) return false;
      *angle = bearing_to_active_wpt - heading_magnetic;
      return true;
    default:
      return false;
  }
}

void bearing_pointer(gp::Graphics* g, const DisplayState& st, const CompassTools& t, const CompassLayout& l,
                     bool second) {
  const uint32_t source = second ? pl4mfd_bearing_ptr2 : pl4mfd_bearing_ptr1;
  // Keeps the index inside the four labels of a row and draws nothing at all for a pointer that is
  // off.
  if (source == 0 || source > 3) return;
  static const char* const kLabels[2][4] = {{"", "VOR1", "ADF", "FMS"}, {"", "VOR2", "ADF", "FMS"}};
  const int dy = l.legend_dy;
  centred_frame(g, st, 123, l.centre_y);
  // The label and the small arrow beside it come before the validity check, so a selected source
  // without a signal keeps its legend and loses just the needle.
  text(g, t.pointer, second ? t.cyan : t.magenta, kLabels[second ? 1 : 0][source], -123, (second ? 95 : 80) + dy);
  if (second) {
    line(g, t.cyan1, -80, 98 + dy, -80, 101 + dy);
    line(g, t.cyan1, -80, 101 + dy, -78, 104 + dy);
    line(g, t.cyan1, -80, 101 + dy, -82, 104 + dy);
    line(g, t.cyan1, -81, 103 + dy, -81, 108 + dy);
    line(g, t.cyan1, -79, 104 + dy, -79, 108 + dy);
  } else {
    line(g, t.magenta1, -80, 83 + dy, -80, 93 + dy);
    line(g, t.magenta1, -80, 86 + dy, -78, 89 + dy);
    line(g, t.magenta1, -80, 86 + dy, -82, 89 + dy);
  }
  double angle = 0.0;
  if (!pointer_angle(source, second, &angle)) return;
  centred_frame(g, st, 123, l.centre_y, angle);
  const int32_t in = l.needle_in, out = l.needle_out, head = l.needle_head, tail = l.needle_tail;
  // The first pointer is a single line and the second a double one, so they can be told apart by
  // shape as well as by colour.
  if (!second) {
    line(g, t.magenta2, 0, -in, 0, -out);
    line(g, t.magenta2, 0, -head, -8, -(head - 10));
    line(g, t.magenta2, 0, -head, 8, -(head - 10));
    line(g, t.magenta2, 0, in, 0, out);
    return;
  }
  line(g, t.cyan2, 0, -head, 0, -out);
  line(g, t.cyan2, 0, -head, -8, -(head - 10));
  line(g, t.cyan2, 0, -head, 8, -(head - 10));
  // The two parallel sides start 6 units behind the tip, where they meet the strokes of the head,
  // and end at the inner radius, leaving the centre free for the deviation bar.
  line(g, t.cyan2, -4, -(head - 6), -4, -in);
  line(g, t.cyan2, 4, -(head - 6), 4, -in);
  line(g, t.cyan2, 0, tail, 0, out);
  line(g, t.cyan2, 0, tail, -8, tail + 10);
  line(g, t.cyan2, 0, tail, 8, tail + 10);
  line(g, t.cyan2, -4, tail + 4, -4, in);
  line(g, t.cyan2, 4, tail + 4, 4, in);
}

void heading_bug_and_track(gp::Graphics* g, const DisplayState& st, const CompassTools& t, const CompassLayout& l) {
  // While the tick count is above zero, the readout and the dashed line to the bug are shown as
  // well; the bug and the track circle do not depend on it.
  const bool recent = heading_bug_changed_ticks > 0;
  design_frame(g, st);
  if (recent) text(g, t.small, t.magenta, format_label(kTextMax, "HDG %03.0f", heading_bug), l.hdg_x, l.hdg_y);
  centred_frame(g, st, 123, l.centre_y, heading_bug - heading_magnetic);
  const int32_t r = l.bug_radius;
  // Starts and ends at the notch on the bug radius, which marks the selected heading; the body
  // stands 5 units outside that radius.
  polyline(g, t.magenta2, {{0, -r}, {10, -r}, {10, -r - 5}, {5, -r - 5}, {0, -r}, {-5, -r - 5}, {-10, -r - 5},
                           {-10, -r}, {0, -r}});
  if (recent) line(g, t.magenta_dash, 0, 0, 0, -r);
  centred_frame(g, st, 123, l.centre_y, ground_track - heading_magnetic);
  circle(g, t.green2, 0, -l.track_radius, 6);
}

void aircraft_symbol(gp::Graphics* g, const DisplayState& st, const CompassTools& t, const CompassLayout& l) {
  // No angle is passed, so the symbol keeps pointing up while the card turns around it.
  centred_frame(g, st, 123, l.centre_y);
  line(g, t.white2, -10, 0, 10, 0);
  line(g, t.white2, 0, -10, 0, 10);
  line(g, t.white2, -5, 10, 5, 10);
  line(g, t.white2, 0, 10, 0, 13);
}

// Later elements cover earlier ones, so the order matters: the heading box goes over the card, the
// second bearing pointer under the first, and the aircraft on top. The functions set the frame
// they need, except top_line and navigation_block, which rely on the design frame set before them.
void draw_compass(DisplayState* state, gp::Graphics* g, const CompassLayout& l) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  if (st.pixel_width <= 0 || st.pixel_height <= 0) return;
  const CompassTools t(l);
  design_frame(g, st);
  top_line(g, t, l);
  navigation_block(g, t);
  if (l.arc) {
    range_rings(g, st, t, l);
  } else {
    fixed_marks(g, st, t, l);
  }
  compass_card(g, st, t, l);
  heading_box(g, st, t, l);
  // The course pointer lies under the bearing pointers in the rose and over them in the arc, which
  // is why it is called from two places.
  if (!l.arc) course_pointer(g, st, t, l);
  bearing_pointer(g, st, t, l, true);
  bearing_pointer(g, st, t, l, false);
  if (l.arc) course_pointer(g, st, t, l);
  heading_bug_and_track(g, st, t, l);
  aircraft_symbol(g, st, t, l);
  // The elements leave the frame translated or rotated, so the plain design grid is restored for
  // whatever is drawn next.
  design_frame(g, st);
}

}  // namespace

void draw_hsi_pl4mfd(DisplayState* state, gp::Graphics* g) { draw_compass(state, g, kHsi); }
void draw_arc_pl4mfd(DisplayState* state, gp::Graphics* g) { draw_compass(state, g, kArc); }

}  // namespace vyr
