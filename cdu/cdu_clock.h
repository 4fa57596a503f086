// Clock times that the CDU pages show: the simulator's time plus a time to go, on whole minutes.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

struct CduClockTime {
  int32_t hour = 0;    // 0..23
  int32_t minute = 0;  // 0..59
  int32_t tenth = 0;   // tenths of the minute, 0..9
};

// The time `minutes_ahead` after the simulator's clock: the hour from local_hour when `local` is
// set, else zulu_hour, the minute from zulu_minute. Minutes carry into the hour at 60, hours wrap
// at 24; a time to go that is not a number or below 0 counts as 0, a huge one is held to a year.
CduClockTime cdu_clock_ahead(double minutes_ahead, bool local);

// "HHMM" of a clock time.
std::string cdu_clock_hhmm(const CduClockTime& t);

// The time field of the climb, cruise, descent and hold pages: the clock time `dist` nm ahead at
// the ground speed (local with DispETALocalTime 1), a point and a tenth digit, the suffix "L" or
// "Z". The digit is the tenth of the arrival minute, or `fixed_tenth` on pages that print a
// constant there.
std::string cdu_time_ahead_text(double dist, bool tenth_of_arrival, double fixed_tenth = 0.0);

}  // namespace vyr
