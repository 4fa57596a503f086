/*
 * Judges what was typed into the active unit's scratchpad, stores it and clears the scratchpad on
 * success. The cruise altitude and target speed entries test first, then bring the modification in
 * line with the active route, keep the undo copy, store the value and step an active route on. The
 * undo copy has to be taken before the value is overwritten.
 */
#include "cdu/smiths_perf_entries.h"
#include "cdu/cdu_reset.h"

#include <cmath>

#include "cdu/cdu_context.h"
#include "display/label_text.h"
#include "flightplan/exec_erase.h"
#include "flightplan/route.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "platform/win32/text.h"

namespace vyr {

int32_t cruise_wind_dir = 0;
int32_t cruise_wind_speed = 0;
double isa_deviation = 30.0;
int32_t smiths_perf_subpage_count = 2;

void refuse_entry() { active_cdu().message = "INVALID ENTRY"; }

namespace {

void step_if_active() {
  if (route_state == 3) route_state_step();
}

}  // namespace

void cruise_altitude_entry() {
  std::string& pad = active_cdu().scratchpad;
  if (pad.compare(0, 2, "FL") == 0) pad.erase(0, 2);
  const double v = parse_double(pad);
  // Judged in whole feet as stored: "0.5" or "FL.9" would clear the cruise altitude.
  int32_t feet = cruise_altitude_acceptable(v) ? saturate_i32(v) : 0;
  // Both "350" and "FL350" become 35000, while "12000" is kept as it is. A number refused above is
  // 0 here and stays 0.
  if (feet < 1000) feet = saturate_i32(static_cast<double>(feet) * 100.0);
  if (!cruise_altitude_acceptable(feet)) {
    refuse_entry();
    return;
  }
  follow_active_route();  // the modification starts from the route as flown now
  keep_undo(UndoField::CruiseAltitude);
  cruise_altitude = feet;
  step_if_active();
  pad.clear();
}

void target_speed_entry(int32_t& ias, double& mach, UndoField ias_undo, UndoField mach_undo) {
  std::string& pad = active_cdu().scratchpad;
  const size_t slash = pad.find('/');
  // Without a slash find gives npos, so "280" is a speed alone; "/.78" is a Mach number alone and
  // "280/.78" is both.
  const bool ias_given = slash != 0;
  const bool mach_given = slash != std::string::npos;
  const int32_t new_ias = ias_given ? parse_int(pad.substr(0, slash)) : 0;
  const double new_mach = mach_given ? parse_double(pad.substr(slash + 1)) : 0.0;
  // Both parts are judged before either is stored, so a bad Mach number also keeps the speed out.
  // The negated range refuses NaN too.
  if ((ias_given && (new_ias < 50 || new_ias > 500)) || (mach_given && !(new_mach >= 0.0 && new_mach <= 4.0))) {
    refuse_entry();
    return;
  }
  follow_active_route();  // the modification starts from the route as flown now
  if (ias_given) {
    keep_undo(ias_undo);
    ias = new_ias;
  }
  if (mach_given) {
    keep_undo(mach_undo);
    mach = new_mach;
  }
  pad.clear();
  step_if_active();
}

void speed_restriction_entry(double& speed, double& altitude) {
  std::string& pad = active_cdu().scratchpad;
  const size_t slash = pad.find('/');
  if (slash == std::string::npos || slash < 3) {
    refuse_entry();
    return;
  }
  const double s = parse_double(pad.substr(0, slash));
  const double a = parse_double(pad.substr(slash + 1));
  // Written as negations because NaN would pass a plain "less than" test.
  if (!(s >= 50.0) || !(a >= 1000.0)) {
    refuse_entry();
    return;
  }
  speed = parse_int(pad.substr(0, slash));
  altitude = a;
  pad.clear();
}

}  // namespace vyr

namespace vyr {

void reset_smiths_perf_entries_globals() {
  cruise_wind_dir = 0;
  cruise_wind_speed = 0;
  isa_deviation = 30.0;
  smiths_perf_subpage_count = 2;
}

}  // namespace vyr
