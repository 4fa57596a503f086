/*
 * Adds a time to go to the simulator clock as minutes of the day, then splits the sum into hour,
 * minute and tenth. The text functions only format that result. The time field first turns
 * distance and ground speed into minutes.
 */
#include "cdu/cdu_clock.h"

#include <cmath>

#include "display/label_text.h"
#include "frame/config.h"
#include "guidance/fms_state.h"

namespace vyr {

namespace {

constexpr double kMinutesPerDay = 24.0 * 60.0;
constexpr double kMinutesMax = 366.0 * kMinutesPerDay;

double whole_or_zero(double v) { return std::isfinite(v) ? std::trunc(v) : 0.0; }

}  // namespace

CduClockTime cdu_clock_ahead(double minutes_ahead, bool local) {
  double ahead = std::isfinite(minutes_ahead) && minutes_ahead > 0.0 ? minutes_ahead : 0.0;
  if (ahead > kMinutesMax) ahead = kMinutesMax;
  const double base = whole_or_zero(local ? local_hour : zulu_hour) * 60.0 + whole_or_zero(zulu_minute);
  // 23:50 plus 15.25 minutes is 1445.25, which wraps to 5.25: 00:05, tenth 2.
  double total = std::fmod(base + ahead, kMinutesPerDay);
  if (total < 0.0) total += kMinutesPerDay;
  const double whole = std::floor(total);
  CduClockTime t;
  // Adding a day to a tiny negative remainder can round to exactly 1440; this modulo makes it
  // 00:00, not hour 24.
  const int64_t minutes = static_cast<int64_t>(whole) % static_cast<int64_t>(kMinutesPerDay);
  t.hour = static_cast<int32_t>(minutes / 60);
  t.minute = static_cast<int32_t>(minutes % 60);
  int32_t tenth = static_cast<int32_t>((total - whole) * 10.0);
  t.tenth = tenth < 0 ? 0 : (tenth > 9 ? 9 : tenth);
  return t;
}

std::string cdu_clock_hhmm(const CduClockTime& t) { return format_label(8, "%02d%02d", t.hour, t.minute); }

std::string cdu_time_ahead_text(double dist, bool tenth_of_arrival, double fixed_tenth) {
  const bool local = disp_eta_local_time == 1;
  // Without forward speed the field shows the present time.
  const double minutes = ground_speed > 0.0 ? dist / ground_speed * 60.0 : 0.0;
  const CduClockTime t = cdu_clock_ahead(minutes, local);
  const double tenth = tenth_of_arrival ? static_cast<double>(t.tenth) : fixed_tenth;
  return format_label(40, local ? "%02d%02d.%1.0fL" : "%02d%02d.%1.0fZ", t.hour, t.minute, tenth);
}

}  // namespace vyr
