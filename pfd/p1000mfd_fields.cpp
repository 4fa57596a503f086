// Text fields and soft-key legends of the P1000 MFD: wind, selected heading, airspeeds, selected
// altitude and the legends of the overlay keys or of the VNAV page. Labels, lines and legends are
// drawn on full repaints only; the changing values erase their box before they are drawn again.
#include <cmath>
#include <string>

#include "display/label_text.h"
#include "pfd/pfd_reset.h"
#include "frame/aircraft_settings.h"
#include "guidance/fms_state.h"
#include "pfd/p1000mfd.h"
#include "pfd/pfd_frames.h"
#include "pfd/pfd_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

constexpr const char* kFamily = "QV Arial";

// Lives between calls, so that an incremental frame can tell whether the number on the screen is
// out of date.
pfd::DrawnValue ground_speed_drawn;

void text(gp::Graphics* g, const std::string& s, double size, gp::ARGB colour, double x, double y) {
  p1000mfd_text(g, s, kFamily, size, true, colour, x, y);
}

// A VNAV field in square brackets while it is selected.
std::string field(bool selected, const std::string& value) {
  // A selected value of 12 becomes "[12]", an unselected one stays "12".
  return format_label(24, "%s%s%s", selected ? "[" : "", value.c_str(), selected ? "]" : "");
}

// Called on full repaints only, so a key that changes a page or a VNAV value has to request a
// repaint before its effect can be seen.
void legends(gp::Graphics* g) {
  if (p1000mfd_cntr_active == 0) {
    for (const auto& l : {std::pair{"APT", 48}, {"NAV", 80}, {"---", 121}, {"TCAS", 153}, {"ATC", 190}}) {
      text(g, l.first, 10, kP1000White, l.second, 275);
    }
    text(g, "BDRY", 10, kP1000White, 187, 290);
    return;
  }
  if (p1000mfd_vnav_page == 1) {
    text(g, "VNAV", 8, kP1000White, 76, 275);
    text(g, "T/O", 8, kP1000White, 121, 275);
    text(g, "SPEEDS", 8, kP1000White, 114, 290);
    text(g, "LNDG", 8, kP1000White, 157, 275);
    text(g, "SPEEDS", 8, kP1000White, 152, 290);
    return;
  }
  if (p1000mfd_vnav_page != 2) return;
  // Zero stands for "not set" in the distance, the altitude and the vertical speed, and shows as
  // dashes.
  const std::string dist = p1000mfd_vnav_dist == 0.0 ? "---" : format_label(12, "%2.0f", p1000mfd_vnav_dist);
  const std::string alt = p1000mfd_vnav_alt == 0.0 ? "---" : format_label(12, "%2.0f", p1000mfd_vnav_alt);
  // Once both altitude and distance are set, the vertical speed is worked out from them and not
  // from the path angle, so the angle shows dashes. With only one of them set, fpa is shown.
  const bool from_alt_dist = p1000mfd_vnav_alt > 0.0 && p1000mfd_vnav_dist > 0.0;
  const std::string angle = from_alt_dist ? "---" : format_label(12, "%2.1f", fpa);
  const std::string vs = p1000mfd_vnav_vs == 0.0 ? "---" : format_label(12, "%4.0f", p1000mfd_vnav_vs);
  text(g, "SET", 8, kP1000White, 10, 275);
  text(g, "RTN", 8, kP1000White, 45, 275);
  text(g, p1000mfd_vnav_dist_edit == 2 ? "FM" : "TO", 8, kP1000White, 87, 275);
  // Both edit states, 1 for "TO" and 2 for "FM", select the distance, so either one puts it in
  // brackets.
  text(g, field(p1000mfd_vnav_dist_edit >= 1, dist), 8, kP1000White, 87, 290);
  text(g, "ST EL", 8, kP1000White, 115, 275);
  text(g, field(p1000mfd_vnav_alt_edit == 1, alt), 8, kP1000White, 120, 290);
  text(g, "VANG", 8, kP1000White, 153, 275);
  text(g, field(p1000mfd_vnav_fpa_edit == 1, angle), 8, kP1000White, 157, 290);
  text(g, "VS", 8, kP1000White, 195, 275);
  text(g, vs, 8, kP1000White, 190, 290);
}

}  // namespace

void draw_data_fields_p1000mfd(DisplayState* state, gp::Graphics* g) {
  if (g == nullptr) return;
  p1000mfd_design_frame(g, state);
  const bool full = p1000mfd_full_repaint();
  gp::SolidBrush background{gp::Color(p1000mfd_background())};
  gp::SolidBrush white{gp::Color(kP1000White)};
  gp::Pen pen(gp::Color(kP1000White), 2.0f);

  if (wind_speed >= 1.0) {
    g->FillRectangle(&background, 5, 10, 50, 15);
    text(g, format_label(12, "%4.0f", wind_speed), 14, kP1000Green, 20, 10);
    // The arrow shows where the wind blows to: from 270 gives 450, brought back to 90. With a
    // heading of 45 it is then turned 45 degrees to the right of straight up.
    double to = wind_direction_magnetic + 180.0;
    if (to > 360.0) to -= 360.0;
    const double turn = to - heading_magnetic;
    // A turn that is not finite would spoil the transform, so only the arrow is left out and the
    // speed stays.
    if (std::isfinite(turn)) {
      g->TranslateTransform(15.0f, 18.0f);
      g->RotateTransform(static_cast<float>(turn));
      const gp::Point arrow[] = {{0, -6}, {5, -1}, {-5, -1}};
      g->FillPolygon(&white, arrow, 3);
      g->DrawLine(&pen, 0, -1, 0, 6);
      // Takes the arrow's shift and rotation away again, since the fields below are placed in
      // design units.
      p1000mfd_design_frame(g, state);
    }
  }
  if (full) {
    g->DrawLine(&pen, 0, 225, 40, 225);
    g->DrawLine(&pen, 40, 225, 40, 272);
    text(g, "HDG", 14, kP1000White, 0, 192);
    int32_t hdg = saturate_i32(heading_bug);
    // North is shown as 360, not as 000.
    if (hdg == 0) hdg = 360;
    text(g, format_label(12, "%03d", hdg), 17, kP1000Blue, 0, 205);
    g->DrawLine(&pen, 222, 200, 222, 272);
    g->DrawLine(&pen, 222, 200, 268, 200);
    text(g, "TAS", 14, kP1000White, 223, 201);
  }
  if (full && true_airspeed <= 0.0) {
    // The dashes need a full repaint, which has already cleared the field; they are larger than
    // the box that the incremental branch erases.
    text(g, "---", 25, kP1000Amber, 223, 204);
  } else if (full || true_airspeed != prev_true_airspeed) {
    // Only the number's box is erased, so the label above it, drawn on full repaints alone, is
    // kept.
    if (!full) g->FillRectangle(&background, 224, 214, 35, 12);
    text(g, format_label(12, "%-3.0f", true_airspeed), 14, kP1000Green, 223, 213);
  }
  if (full) text(g, "GSPD", 14, kP1000White, 223, 225);
  // The ground speed is sampled on every call of the tick, so the field compares with what it
  // last drew rather than with the tick's previous sample.
  if (full && ground_speed <= 5.0) {
    text(g, "---", 25, kP1000Amber, 223, 226);
    // The value is recorded with the dashes too, so that the next frames compare with the speed at
    // which the field was last drawn.
    ground_speed_drawn.drawn(ground_speed);
  } else if ((full || ground_speed_drawn.differs(ground_speed)) && ground_speed > 5.0) {
    if (!full) g->FillRectangle(&background, 224, 238, 35, 12);
    text(g, format_label(12, "%-3.0f", ground_speed), 14, kP1000Magenta, 223, 237);
    ground_speed_drawn.drawn(ground_speed);
  }
  if (full) {
    g->DrawLine(&pen, 222, 255, 268, 255);
    g->DrawLine(&pen, 0, 272, 267, 272);
    legends(g);
    text(g, "ALT", 10, kP1000White, 228, 275);
    // Stands in for the last two digits of the selected altitude, whose hundreds are drawn to the
    // left of it on every call.
    text(g, "oo", 14, kP1000Blue, 245, 289);
  }
  g->FillRectangle(&background, 220, 290, 27, 15);
  // The division drops the last two digits: 12500 gives "125" and 5000 gives "050". There is no
  // comparison with an earlier value, so the box is erased and redrawn each time.
  text(g, format_label(12, "%03d", saturate_i32(ap_altitude_bug) / 100), 14, kP1000Blue, 220, 290);
}

}  // namespace vyr

namespace vyr {

// Forgets the last drawn ground speed, the one value this file keeps between calls.
void reset_p1000mfd_fields_globals() {
  reset_value(ground_speed_drawn);
}

}  // namespace vyr
