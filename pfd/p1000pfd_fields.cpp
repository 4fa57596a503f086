// P1000 PFD texts outside the instrument scales: the selected speed and altitude boxes, the mode
// annunciations, Mach, marker lights, altimeter setting, the navigation source block, the altitude
// in metres, the bearing legends, the heading bug and wind, and the ground speed, time-to-go or
// elapsed-time field. Labels are drawn on full-refresh frames; a value is erased and drawn again
// when it changed.
#include <cmath>
#include <string>

#include "display/label_text.h"
#include "pfd/pfd_reset.h"
#include "flightplan/route.h"
#include "frame/sim_readers.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "pfd/p1000pfd.h"
#include "pfd/pfd_frames.h"
#include "pfd/pfd_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace p1000pfd;

namespace {

// Room for any field text (wider than the instruments' labels).
constexpr size_t kFieldChars = 12;

// Sampled on every call of the tick, these compare with what the field last drew.
pfd::DrawnValue altitude_drawn;
// These outlive the Fields object, which is built anew for each draw. They are updated after the
// text is drawn, so the next comparison is with the value on the surface.
pfd::DrawnValue ground_speed_drawn;

// One pass over the text fields of a frame. The full-refresh flag is read once at construction, so
// all fields of the pass agree on it.
class Fields {
 public:
  Fields(const DisplayState& st, gp::Graphics* g) : st_(st), g_(g), tools_("QV Arial"), full_(full_refresh()) {}

  // Positions are in design units, so the design frame must be set first. nav1_block and fms_block
  // use the same places on the display, each under its own source flag.
  void draw() {
    design_frame(g_, st_);
    selected_values();
    annunciations();
    mach_marker_altimeter();
    if (p1000pfd_nav1_source == 1 && get_nav1_unavailable() == 0) nav1_block();
    if (p1000pfd_fms_source == 1) fms_block();
    metres();
    bearing_legends();
    heading_and_wind();
    lower_right();
  }

 private:
  void text(double size, gp::ARGB colour, double x, double y, const std::string& s) {
    // Mode strings may be empty when no mode applies; nothing is drawn then.
    if (s.empty()) return;
    pfd::draw_label(g_, tools_.font(size), tools_.brush(colour), x, y, s);
  }
  void erase(int32_t x, int32_t y, int32_t w, int32_t h) { g_->FillRectangle(tools_.brush(kP1000pfdBlack), x, y, w, h); }
  // A value drawn on full frames and when changed, erased first on an incremental frame.
  bool redraw(bool changed, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (!full_ && !changed) return false;
    if (!full_) erase(x, y, w, h);
    return true;
  }

  void selected_values() {
    if (full_ || ap_altitude_bug != prev_ap_altitude_bug) {
      // This area lies inside the white box, so the box, drawn on full frames alone, survives the
      // erase.
      erase(220, 7, 40, 14);
      text(14, kP1000pfdCyan, 220, 7, format_label(kFieldChars, "%5.0f", ap_altitude_bug));
    }
    if (full_) g_->DrawRectangle(tools_.pen(kP1000pfdWhite, 2), 218, 0, 54, 23);
    if (redraw(ap_speed_bug != prev_ap_speed_bug, 0, 7, 30, 14)) {
      text(14, kP1000pfdCyan, 0, 7, format_label(kFieldChars, "%3.0f", ap_speed_bug));
    }
    // The box begins at -4, so its left side falls off the grid and the frame looks open there.
    if (full_) g_->DrawRectangle(tools_.pen(kP1000pfdWhite, 2), -4, 0, 41, 23);
  }

  // Later tests overwrite earlier ones, so their order is the priority. Heading hold together with
  // approach hold on a localizer shows LOC, and an active back course then replaces it with BC.
  // LNAV needs heading hold as well as lnav_engaged.
  static std::string lateral_mode() {
    std::string s;
    if (ap_heading_hold == 1) s = lnav_engaged == 1 ? "LNAV" : "HDG";
    if (ap_approach_hold == 1.0 && get_nav1_is_localizer()) s = "LOC";
    if (get_ap_backcourse_hold() == 1.0 && get_nav1_backcourse_flag()) s = "BC";
    if (ap_nav1_hold == 1.0 && get_nav1_unavailable() == 0 && !get_nav1_is_localizer()) s = "VOR";
    return s;
  }
  // As in lateral_mode, the last match wins: with altitude hold and approach hold both on, GS
  // appears once NAV1 has a glideslope, otherwise ALT.
  static std::string vertical_mode() {
    std::string s;
    if (ap_airspeed_hold == 1.0) s = "IAS";
    if (ap_mach_hold == 1.0) s = "MACH";
    if (ap_altitude_hold == 1.0) s = "ALT";
    if (ap_approach_hold == 1.0 && get_nav1_has_glideslope()) s = "GS";
    return s;
  }

  void annunciations() {
    // A mode change shows at the next full-refresh frame. The surface was cleared for it, so no
    // erase is needed.
    if (!full_) return;
    text(8, kP1000pfdGreen, 105, 0, lateral_mode());
    if (get_flight_director_active() != 0) {
      // One polyline draws the whole arrow: the shaft to the tip at (131, 4), then each barb,
      // passing through the tip again between them.
      const gp::Point arrow[] = {{145, 4}, {131, 4}, {136, 7}, {131, 4}, {136, 1}};
      g_->DrawLines(tools_.pen(kP1000pfdGreen, 1), arrow, 5);
    }
    text(8, kP1000pfdGreen, 150, 0, vertical_mode());
    if (ap_master == 1.0) {
      text(8, kP1000pfdGreen, 115, 10, "AP");
      text(8, kP1000pfdGreen, 140, 10, "ENG");
    }
    if (p1000pfd_fms_source == 1) text(10, kP1000pfdMagenta, 190, 40, "FMS");
  }

  void mach_marker_altimeter() {
    if (full_) {
      std::string mach = ".---";
      // Dashes stand until the ground speed reaches 50.
      if (ground_speed >= 50.0) {
        const double m = pfd::bounded(mach_number, 0.0, 9.999);
        // Below 1 the leading zero is dropped by printing thousandths after a point: 0.785 becomes
        // .785, while 1.02 becomes 1.020.
        mach = m < 1.0 ? format_label(kFieldChars, ".%3.0f", m * 1000.0) : format_label(kFieldChars, "%.3f", m);
      }
      text(10, kP1000pfdGreen, 3, 165, mach);
      text(10, kP1000pfdWhite, 28, 165, "M");
      // Each beacon value has its own square, ten units further right than the one before. Other
      // values draw nothing.
      const double marker = get_marker_beacon();
      if (marker == 1.0) {
        g_->FillRectangle(tools_.brush(kP1000pfdCyan), 180, 140, 10, 10);
        text(8, kP1000pfdBlack, 180, 141, "O");
      } else if (marker == 2.0) {
        g_->FillRectangle(tools_.brush(kP1000pfdGreen), 190, 140, 10, 10);
        text(8, kP1000pfdBlack, 190, 141, "M");
      } else if (marker == 3.0) {
        g_->FillRectangle(tools_.brush(kP1000pfdWhite), 200, 140, 10, 10);
        text(8, kP1000pfdBlack, 202, 141, "I");
      }
      text(10, kP1000pfdWhite, 250, 165, "IN");
    }
    // The change is detected on the millibar value, while the text shows the setting in inches.
    if (redraw(altimeter_setting_mb != prev_altimeter_setting_mb, 222, 165, 29, 10)) {
      text(10, kP1000pfdCyan, 222, 165, format_label(kFieldChars, "%2.2f", altimeter_setting_inhg));
    }
  }

  void distance_field(const std::string& value, gp::ARGB colour) {
    // The start moves left as the text grows, which keeps its right end next to the NM label: "45"
    // starts at 187, "145" at 182.
    text(10, colour, x_by_length(value, {193, 187, 182, 176, 170}), 185, value);
  }

  void nav1_block() {
    // The course and distance are drawn on each call without a change test, so on incremental
    // frames the old digits must be erased first.
    if (!full_) erase(3, 185, 21, 10);
    text(10, kP1000pfdGreen, 3, 185, format_label(kFieldChars, "%03.0f", nav1_obs));
    if (full_) {
      text(10, kP1000pfdWhite, 2, 175, "CRS");
      text(10, kP1000pfdGreen, 190, 175, get_nav1_is_localizer() ? "ILS1" : "VOR1");
      text(10, kP1000pfdWhite, 200, 185, "NM");
    }
    if (!full_) erase(170, 185, 31, 10);
    // The lower limit of -1 keeps a negative distance negative, so the next line can turn it into
    // dashes.
    const double dme = pfd::bounded(nav1_dme_distance, -1.0, 9999.0);
    distance_field(dme < 0.0 ? "---" : stripped(format_label(kFieldChars, "%4.0f", dme)), kP1000pfdGreen);
  }

  void fms_block() {
    // 999 means no active waypoint; track and distance then show dashes.
    const bool none = active_wpt_index == 999;
    if (full_) {
      text(10, kP1000pfdWhite, 2, 175, "DTRK");
      text(10, kP1000pfdMagenta, 195, 175, "FMS");
      text(10, kP1000pfdWhite, 200, 185, "NM");
    }
    if (redraw(desired_track != prev_desired_track, 3, 185, 21, 10)) {
      text(10, kP1000pfdMagenta, 3, 185, none ? "---" : format_label(kFieldChars, "%03.0f", desired_track));
    }
    if (redraw(dist_to_active_wpt != prev_dist_to_active_wpt, 170, 185, 31, 10)) {
      const double d = pfd::bounded(dist_to_active_wpt, 0.0, 9999.0);
      distance_field(none ? "---" : stripped(format_label(kFieldChars, "%4.0f", d)), kP1000pfdMagenta);
    }
  }

  void metres() {
    if (full_) text(10, kP1000pfdWhite, 252, 175, "M");
    // The comparison is with the altitude last drawn here, not with a previous value from the
    // state.
    if (!redraw(altitude_drawn.differs(indicated_altitude), 222, 175, 31, 10)) return;
    // Feet to metres, limited to what fits five characters. 10000 ft gives 3048, four characters,
    // which start at 228.
    const double m = pfd::bounded(indicated_altitude / 3.2808399, -9999.0, 99999.0);
    const std::string s = stripped(format_label(kFieldChars, "%5.0f", m));
    text(10, kP1000pfdGreen, x_by_length(s, {247, 240, 234, 228, 222}), 175, s);
    altitude_drawn.drawn(indicated_altitude);
  }

  void bearing_legends() {
    if (!full_) return;
    const uint32_t b1 = p1000pfd_bearing1_source, b2 = p1000pfd_bearing2_source;
    // The circle marks bearing 1 and the diamond below it bearing 2. A source value outside the
    // listed ones still gets its symbol, with no name beside it.
    if (b1 >= 1) {
      g_->FillEllipse(tools_.brush(kP1000pfdCyan), 5, 240, 10, 10);
      text(10, kP1000pfdWhite, 20, 240, b1 == 1 ? "VOR1" : b1 == 2 ? "ADF1" : b1 == 3 ? "FMS1" : "");
    }
    if (b2 >= 1) {
      const gp::Point diamond[] = {{10, 260}, {15, 265}, {10, 270}, {5, 265}};
      g_->FillPolygon(tools_.brush(kP1000pfdWhite), diamond, 4);
      text(10, kP1000pfdWhite, 20, 260, b2 == 1 ? "VOR2" : b2 == 2 ? "ADF2" : "");
    }
  }

  void heading_and_wind() {
    // The whole method hangs on this test: between full frames the wind arrow is drawn again when
    // the heading bug changes.
    if (!redraw(heading_bug != prev_heading_bug, 2, 290, 20, 10)) return;
    text(10, kP1000pfdCyan, 2, 290, format_label(kFieldChars, "%03.0f", heading_bug));
    if (full_) {
      text(10, kP1000pfdWhite, 0, 280, "HDG");
      // North is written as 360: a direction of 0.4 truncates to zero and is shown as 360, not
      // 000.
      const double wind = std::trunc(wind_direction_magnetic) == 0.0 ? 360.0 : wind_direction_magnetic;
      text(10, kP1000pfdMagenta, 40, 290, format_label(kFieldChars, "%03.0f", wind));
    }
    // The arrow's head points to the side the wind blows from, relative to the nose.
    centred_frame(g_, st_, 65, 295, wind_direction_magnetic - heading_magnetic);
    // The tip is at the top of the frame, so the frame's rotation alone sets the direction. The
    // line returns to the tip after each barb and ends with the shaft.
    const gp::Point arrow[] = {{0, -4}, {3, -1}, {0, -4}, {-3, -1}, {0, -4}, {0, 4}};
    g_->DrawLines(tools_.pen(kP1000pfdMagenta, 1), arrow, 6);
    // lower_right uses plain design positions, so the moved and turned frame must not remain in
    // force.
    design_frame(g_, st_);
  }

  // Minutes to go, "---" when there is no speed to divide by.
  static std::string minutes_to_go(double dist, double speed) {
    // Written as a negated comparison so that a NaN speed also gives dashes. Otherwise 30 nm at
    // 120 knots gives 15 minutes.
    if (!(speed > 0.0) || ground_speed < 50.0) return "---";
    return format_label(kFieldChars, "%3.0f", pfd::bounded(dist / speed * 60.0, -999.0, 9999.0));
  }

  // One place serves three fields: the timer comes first, then p1000pfd_ttg_mode chooses ground
  // speed or time to go.
  void lower_right() {
    if (p1000pfd_timer_mode == 1) {
      if (!full_) return;
      text(10, kP1000pfdWhite, 188, 280, "ET");
      // A negative count is shown as zero. The text is hours and minutes: 3725 seconds gives
      // 01:02.
      const int32_t s = p1000pfd_et_seconds < 0 ? 0 : p1000pfd_et_seconds;
      text(10, kP1000pfdGreen, 180, 290, format_label(kFieldChars, "%02d:%02d", s / 3600, s % 3600 / 60));
      return;
    }
    // NAV1 takes precedence: the colour is magenta when the FMS is selected and NAV1 is not.
    const gp::ARGB colour = p1000pfd_nav1_source != 1 && p1000pfd_fms_source == 1 ? kP1000pfdMagenta : kP1000pfdGreen;
    if (p1000pfd_ttg_mode == 0) {
      if (full_) {
        text(10, kP1000pfdWhite, 183, 280, "GSPD");
        text(10, kP1000pfdWhite, 190, 290, "KTS");
      }
      if (!redraw(ground_speed_drawn.differs(ground_speed), 164, 290, 20, 10)) return;
      // Speeds up to 5 show dashes; 120 is three characters long and starts at 171.
      const std::string s =
          ground_speed <= 5.0 ? "---" : stripped(format_label(kFieldChars, "%4.0f", pfd::bounded(ground_speed, 0, 9999)));
      text(10, colour, x_by_length(s, {182, 177, 171, 164}), 290, s);
      // Recorded after drawing; without it the next differs test would not compare with the speed
      // on display.
      ground_speed_drawn.drawn(ground_speed);
      return;
    }
    // Time to go is refreshed on full frames alone and needs a selected source.
    if (p1000pfd_ttg_mode != 1 || !full_ || (p1000pfd_nav1_source != 1 && p1000pfd_fms_source != 1)) return;
    text(10, kP1000pfdWhite, 183, 280, "TTG");
    // Each source brings its own pair of values: DME distance and speed for NAV1, waypoint
    // distance and true airspeed for the FMS.
    if (p1000pfd_nav1_source == 1) {
      text(10, kP1000pfdGreen, 175, 290, minutes_to_go(nav1_dme_distance, dme_speed));
    } else {
      text(10, kP1000pfdMagenta, 175, 290, minutes_to_go(dist_to_active_wpt, true_airspeed));
    }
    text(10, kP1000pfdWhite, 190, 290, "MIN");
  }

  // The state and the graphics belong to the caller, so a Fields object must not outlive the draw
  // call that made it.
  const DisplayState& st_;
  gp::Graphics* g_;
  pfd::PfdTools tools_;
  bool full_;
};

}  // namespace

void draw_data_fields_p1000pfd(DisplayState* state, gp::Graphics* g1) {
  if (state == nullptr || g1 == nullptr) return;
  Fields(*state, g1).draw();
}

}  // namespace vyr

namespace vyr {

// Resets both remembered values, which would otherwise carry over from the pictures drawn before
// the reset.
void reset_p1000pfd_fields_globals() {
  reset_value(altitude_drawn);
  reset_value(ground_speed_drawn);
}

}  // namespace vyr
