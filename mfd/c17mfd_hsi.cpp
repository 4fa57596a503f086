// C-17 MFD format 0: the full-compass HSI fed by NAV1, with the bearing pointers and text fields.
#include <cmath>

#include "display/label_text.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "mfd/c17mfd.h"
#include "mfd/c17mfd_nav.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace c17mfd_tools;

namespace {

// The station bearing from the relative bearing, reduced once below 360.
double station_bearing(double relative, double heading) {
  // One subtraction is enough while both angles are below 360: 200 + 250 = 450 becomes 90. A
  // negative sum is returned as it is.
  double b = relative + heading;
  if (b >= 360.0) b -= 360.0;
  return b;
}

// Heading, selected course and ground speed are drawn in any case; the distance box and the
// station block need a NAV1 signal.
void text_fields(gp::Graphics* g, const DisplayState& st, const NavTools& t, bool nav1, bool glideslope,
                 bool localizer) {
  centred_frame(g, st);
  if (nav1) {
    text(g, t.font9, t.green, format_label(kLabelMax, "%3.1f", nav1_dme_distance), -120, -118);
    g->DrawRectangle(&t.white1, -120, -118, 25, 10);
    text(g, t.font9, t.white, "DIST", -120, -106);
  }
  text(g, t.font14, t.green, format_label(kLabelMax, "%03.0f", heading_magnetic), -14, -118);
  polyline(g, t.white1, {{-12, -118}, {-12, -103}, {12, -103}, {12, -118}, {-12, -118}});
  text(g, t.font11, t.white, "M", 15, -118);
  text(g, t.font9, t.green, format_label(kLabelMax, "%03.0f", nav1_obs), 93, -118);
  g->DrawRectangle(&t.white1, 90, -118, 25, 10);
  text(g, t.font9, t.white, "CRS", 90, -106);
  if (nav1) {
    // A glideslope wins over the localizer flag, so a station with both reads ILS-1.
    const char* source = glideslope ? "ILS-1" : localizer ? "LOC-1" : "VOR-1";
    text(g, t.font9, t.green, source, 80, 80);
    text(g, t.font9, t.green, format_label(kLabelMax, "C %03.0f", nav1_obs), 80, 90);
    text(g, t.font9, t.green, format_label(kLabelMax, "D %.1f", get_nav1_dme_distance()), 80, 100);
    text(g, t.font9, t.green, format_label(kLabelMax, "%s", nav1_station_ident_c17mfd().c_str()), 90, 110);
    const bool to = nav1_to(nav1_relative_bearing, heading_magnetic, nav1_obs);
    text(g, t.font9, t.green, to ? "TO" : "FROM", -120, 80);
    g->DrawRectangle(&t.white1, -120, 80, 35, 10);
  }
  text(g, t.font9, t.green, format_label(kLabelMax, "GS %3.0f", ground_speed), -120, 110);
}

// Each mark is drawn at the top of a frame turned by its angle minus the heading, which brings the
// current heading to the top of the card.
void compass_card(gp::Graphics* g, const DisplayState& st, const NavTools& t) {
  const double heading = heading_magnetic;
  for (int32_t a = 0; a < 360; a += 5) {
    // Setting the frame anew for each mark also discards the shift and counter-rotation the
    // previous label left behind.
    centred_frame(g, st, a - heading);
    if (a % 30 != 0) {
      line_i(g, t.white2, 0, -85, 0, -90);
      continue;
    }
    line_i(g, t.white2, 0, -80, 0, -90);
    const std::string label = compass_card_label(a, true);
    g->TranslateTransform(0.0f, -70.0f);
    // This is the exact opposite of the frame's turn, so labels stay upright around the card: with
    // heading 90, label 120 sits in a frame turned by 30 and is turned back by 30. A heading that
    // is not finite skips the rotation.
    const double back = heading - a;
    if (std::isfinite(back)) g->RotateTransform(static_cast<float>(back));
    text(g, t.font14, t.white, label, a == 180 ? -7 : -10, -7);
  }
}

// The whole indicator is drawn in a frame turned to the selected course: with course 90 and
// heading 60 it points 30 degrees right of the top.
void course_indicator(gp::Graphics* g, const DisplayState& st, const NavTools& t) {
  centred_frame(g, st, nav1_obs - heading_magnetic);
  for (const int32_t x : {-50, -25, 25, 50}) g->DrawEllipse(&t.white2, x - 3, -3, 6, 6);
  line_i(g, t.magenta2, 0, -30, 0, -90);
  line_i(g, t.magenta2, 0, 30, 0, 90);
  // Only the middle piece of the needle, between -30 and 30, moves sideways with the deviation;
  // the two outer pieces stay on the course line.
  const int32_t d = course_offset(nav1_course_deviation);
  line_i(g, t.magenta2, d, -30, d, 30);
  fill(g, t.magenta, {{0, -55}, {5, -50}, {-5, -50}});
  line_i(g, t.cyan2, 0, -90, 0, -100);
  line_i(g, t.cyan2, -5, -95, 5, -95);
}

void glideslope_scale(gp::Graphics* g, const DisplayState& st, const NavTools& t) {
  centred_frame(g, st);
  polyline(g, t.white1, {{111, 23}, {111, 27}, {119, 27}, {119, 23}, {111, 23}});
  for (const int32_t y : {-15, 5, 45, 65}) g->DrawEllipse(&t.white1, 113, y, 4, 4);
  // A deviation of 63.5 moves the diamond 63.5 / 3.175 = 20 units, the distance between the two
  // upper or the two lower circles. The bound is applied before the diamond's corners are computed
  // from gs.
  const int32_t gs = bounded_offset(nav1_glideslope_deviation / 3.175 + 29.0);
  fill(g, t.magenta, {{115, gs - 5}, {110, gs}, {115, gs + 5}, {120, gs}});
}

// Each symbol sets its own rotated frame first, so they can be reordered or left out without
// disturbing one another; the last frame used stays set on return.
void bugs_and_pointers(gp::Graphics* g, const DisplayState& st, const NavTools& t, bool nav1, bool localizer) {
  const double heading = heading_magnetic;
  centred_frame(g, st, heading_bug - heading);
  polyline(g, t.cyan2, {{0, -90}, {-5, -90}, {-5, -95}, {0, -95}, {0, -90}});
  polyline(g, t.cyan2, {{0, -90}, {5, -90}, {5, -95}, {0, -95}});

  centred_frame(g, st, ground_track - heading);
  polyline(g, t.green2, {{0, -90}, {-4, -94}, {0, -98}, {4, -94}, {0, -90}});

  if (adf_signal > 0.0) {
    // The ADF bearing is already relative to the nose, so no heading is taken off; the added full
    // turn does not change the picture.
    centred_frame(g, st, adf_relative_bearing + 360.0);
    fill(g, t.cyan, {{0, -90}, {5, -82}, {-5, -82}});
    line_i(g, t.cyan2, 0, -60, 0, -90);
    line_i(g, t.cyan2, 0, 60, 0, 90);
    line_i(g, t.cyan2, 0, 81, 8, 87);
    line_i(g, t.cyan2, 0, 81, -8, 87);
  }
  // A localizer gives deviation from one course and no bearing to the station, so the NAV1 pointer
  // is left out for it.
  if (nav1 && !localizer) {
    // Adding and then removing the heading gives back the relative bearing, at most a full turn
    // apart, so the pointer's direction is the same.
    centred_frame(g, st, station_bearing(nav1_relative_bearing, heading) - heading);
    polyline(g, t.cyan2, {{-2, -30}, {-2, -50}, {-5, -50}, {0, -55}, {0, -90}, {0, -55}, {5, -50}, {2, -50}, {2, -30}});
    polyline(g, t.cyan2, {{-2, 30}, {-2, 50}, {0, 55}, {0, 90}, {0, 55}, {2, 50}, {2, 30}});
  }
  if (get_nav2_signal() > 0.0) {
    centred_frame(g, st, station_bearing(nav2_relative_bearing, heading) - heading);
    polyline(g, t.green2,
             {{0, -60}, {-6, -60}, {-6, -65}, {-3, -65}, {-3, -85}, {0, -90}, {3, -85}, {3, -65}, {6, -65}, {6, -60}, {0, -60}});
    line_i(g, t.green1, 0, -60, 0, -90);
    polyline(g, t.green2,
             {{0, 60}, {3, 65}, {3, 80}, {8, 85}, {8, 90}, {0, 85}, {-8, 90}, {-8, 85}, {-3, 80}, {-3, 65}, {0, 60}});
    line_i(g, t.green1, 0, 60, 0, 90);
    line_i(g, t.green2, 0, 81, 8, 88);
    line_i(g, t.green2, 0, 81, -8, 88);
  }
}

}  // namespace

// The parts are painted from back to front: texts, aircraft symbol, card and ring, then the course
// indicator, with bugs and pointers on top. Changing the order changes what covers what.
void draw_hsi_c17mfd(DisplayState* state, gp::Graphics* g) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  const NavTools t;
  // The NAV1 flags are read once and handed down, so the texts and the pointers of one frame agree
  // on the kind of station.
  const bool nav1 = get_nav1_signal() > 0.0;
  const bool glideslope = get_nav1_has_glideslope();
  const bool localizer = get_nav1_is_localizer();

  text_fields(g, st, t, nav1, glideslope, localizer);
  centred_frame(g, st);
  line_i(g, t.white2, 0, -10, 0, 15);
  line_i(g, t.white2, -10, 0, 10, 0);
  line_i(g, t.white2, -5, 10, 5, 10);
  compass_card(g, st, t);
  for (int32_t k = 0; k < 8; ++k) {
    // These eight marks turn by fixed steps of 45 degrees without the heading, so they stand still
    // while the card rotates inside them.
    centred_frame(g, st, 45.0 * k);
    line_i(g, t.white2, 0, -92, 0, -102);
  }
  centred_frame(g, st);
  g->DrawEllipse(&t.white2, -90, -90, 180, 180);
  course_indicator(g, st, t);
  if (glideslope) glideslope_scale(g, st, t);
  bugs_and_pointers(g, st, t, nav1, localizer);
  // The pointers leave a rotated frame behind; setting the design frame keeps that rotation from
  // reaching whatever is drawn next.
  design_frame(g, st);
}

}  // namespace vyr
