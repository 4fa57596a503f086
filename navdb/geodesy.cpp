#include "navdb/geodesy.h"
#include "navdb/navdb_reset.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cdu/cdu_state.h"
#include "platform/win32/text.h"

namespace vyr {

std::string date_month_name;
int32_t date_month = 0;
int32_t date_day_of_month = 0;
std::string& date_month_text = date_month_name;
int32_t& date_month_number = date_month;

namespace {

// Rounding can push a cosine or sine a hair outside -1..1; acos/asin would then give NaN.
double clamp_unit(double v) {
  if (std::isnan(v)) return v;
  return std::clamp(v, -1.0, 1.0);
}

// Whole degrees as an unsigned angle; garbage (negative, NaN) becomes 0.
uint32_t whole_angle(double v) {
  int32_t i = saturate_i32(v);
  return i < 0 ? 0u : static_cast<uint32_t>(i);
}

void append_two_digits(std::string& out, int32_t v) {
  int64_t a = v < 0 ? -static_cast<int64_t>(v) : v;
  if (a < 10) out += '0';
  out += std::to_string(a);
}

std::string dms_text(char hemisphere, double value) {
  int32_t d = saturate_i32(value);
  double minutes = (value - d) * 60.0;
  int32_t m = saturate_i32(minutes);
  int32_t s = saturate_i32((minutes - m) * 60.0);
  std::string out(1, hemisphere);
  append_two_digits(out, d);
  out += ':';
  append_two_digits(out, m);
  out += ':';
  append_two_digits(out, s);
  return out;
}

}  // namespace

double fmod_floor(double x, double y) { return x - std::floor(x / y) * y; }

namespace {

// The FMS tick asks for the same leg distances of the route on every tick (planning, distances to
// go, VNAV): a small memo of recent answers, keyed on the exact bits of the four inputs, saves the
// trigonometry while the route and its legs stay as they are. The answers are the computed ones.
struct GreatCircleMemo {
  uint64_t key[4] = {};
  bool filled = false;  // every bit pattern is some double, so no key can mark an empty slot
  double distance = 0.0;
  double bearing = 0.0;
};
constexpr size_t kGreatCircleMemoSize = 1024;
GreatCircleMemo great_circle_memo[kGreatCircleMemoSize];

uint64_t bits_of(double v) {
  uint64_t u = 0;
  std::memcpy(&u, &v, sizeof u);
  return u;
}

void great_circle_compute(double lat1, double lon1, double lat2, double lon2, double& distance,
                          double& bearing);

}  // namespace

void great_circle_dist_brg(double lat1, double lon1, double lat2, double lon2, double& distance,
                           double& bearing) {
  const uint64_t k[4] = {bits_of(lat1), bits_of(lon1), bits_of(lat2), bits_of(lon2)};
  uint64_t h = k[0] * 0x9E3779B97F4A7C15ull;
  h = (h ^ (h >> 29) ^ k[1]) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 31) ^ k[2]) * 0x94D049BB133111EBull;
  h = (h ^ (h >> 29) ^ k[3]) * 0x9E3779B97F4A7C15ull;
  GreatCircleMemo& m = great_circle_memo[(h >> 40) & (kGreatCircleMemoSize - 1)];
  if (m.filled && m.key[0] == k[0] && m.key[1] == k[1] && m.key[2] == k[2] && m.key[3] == k[3]) {
    distance = m.distance;
    bearing = m.bearing;
    return;
  }
  double d = 0.0, b = 0.0;
  great_circle_compute(lat1, lon1, lat2, lon2, d, b);
  std::memcpy(m.key, k, sizeof k);
  m.filled = true;
  m.distance = d;
  m.bearing = b;
  distance = d;
  bearing = b;
}

namespace {

void great_circle_compute(double lat1, double lon1, double lat2, double lon2, double& distance,
                          double& bearing) {
  const double p1 = lat1 * kDegToRad;
  const double p2 = lat2 * kDegToRad;
  const double x = (lon2 - lon1) * kDegToRad;
  const double cp1 = std::cos(p1), sp1 = std::sin(p1);
  const double cp2 = std::cos(p2), sp2 = std::sin(p2);
  const double cx = std::cos(x);
  const double c = clamp_unit(cp1 * cp2 * cx + sp2 * sp1);
  distance = std::acos(c) * kNmPerRadian;
  double b = fmod_floor(std::atan2(std::sin(x) * cp2, sp2 * cp1 - sp1 * cp2 * cx), kTwoPi) * kRadToDeg;
  // Headings are shown 001..360: anything below one whole degree reads as north, 360.
  if (b >= 0.0 && b < 1.0) b = 360.0;
  bearing = b;
}

}  // namespace

void destination_point(double lat, double lon, double course, double distance, double& out_lat,
                       double& out_lon) {
  if (course == 360.0) course = 0.0;
  const double c = course * kDegToRad;
  const double d = distance * kPi / 10800.0;
  const double p1 = lat * kDegToRad;
  const double l1 = lon * kDegToRad;
  const double p2 = std::asin(clamp_unit(std::cos(c) * std::sin(d) * std::cos(p1) + std::cos(d) * std::sin(p1)));
  const double l2 =
      fmod_floor(l1 + std::atan2(std::sin(c) * std::sin(d) * std::cos(p1), std::cos(d) - std::sin(p2) * std::sin(p1)) + kPi,
                 kTwoPi) -
      kPi;
  out_lat = p2 * kRadToDeg;
  out_lon = l2 * kRadToDeg;
}

int32_t radial_intersection(double lat1, double lon1, double course1, double lat2, double lon2,
                            double course2, double& out_lat, double& out_lon) {
  if (course1 == 360.0) course1 = 0.0;
  if (course2 == 360.0) course2 = 0.0;
  const double p1 = lat1 * kDegToRad;
  const double p2 = lat2 * kDegToRad;
  // Longitudes west positive, as the intersection formulas are written.
  const double w1 = -lon1 * kDegToRad;
  const double w2 = -lon2 * kDegToRad;
  const double c13 = course1 * kDegToRad;
  const double c23 = course2 * kDegToRad;

  const double sdw = std::sin((w1 - w2) / 2.0);
  const double sdp = std::sin((p1 - p2) / 2.0);
  const double d12 = 2.0 * std::asin(clamp_unit(std::sqrt(sdw * sdw * std::cos(p2) * std::cos(p1) + sdp * sdp)));
  const double sd12 = std::sin(d12);
  // Coincident or antipodal points, or a point at a pole: no course from one to the other.
  const double den1 = sd12 * std::cos(p1);
  const double den2 = sd12 * std::cos(p2);
  if (!(std::fabs(den1) > 1e-12) || !(std::fabs(den2) > 1e-12)) return -99;

  const double A = std::acos(clamp_unit((std::sin(p2) - std::sin(p1) * std::cos(d12)) / den1));
  const double B = std::acos(clamp_unit((std::sin(p1) - std::cos(d12) * std::sin(p2)) / den2));
  const double c12 = std::sin(w2 - w1) < 0.0 ? A : kTwoPi - A;
  const double c21 = std::sin(w1 - w2) < 0.0 ? B : kTwoPi - B;

  double a1 = fmod_floor(c13 - c12 + kPi, kTwoPi) - kPi;
  double a2 = fmod_floor(c21 - c23 + kPi, kTwoPi) - kPi;
  // One great circle, diverging or (nearly) parallel courses.
  if (!(std::sin(a1) * std::sin(a2) > std::sqrt(1e-15))) return -99;
  a1 = std::fabs(a1);
  a2 = std::fabs(a2);

  const double a3 = std::acos(clamp_unit(std::sin(a1) * std::sin(a2) * std::cos(d12) - std::cos(a2) * std::cos(a1)));
  // The atan2 form keeps distances beyond 90 degrees of arc and never divides by sin(a3).
  const double d13 = std::atan2(sd12 * std::sin(a1) * std::sin(a2), std::cos(a2) + std::cos(a1) * std::cos(a3));
  const double p3 = std::asin(clamp_unit(std::cos(c13) * std::sin(d13) * std::cos(p1) + std::cos(d13) * std::sin(p1)));
  const double dl = std::atan2(std::sin(c13) * std::sin(d13) * std::cos(p1), std::cos(d13) - std::sin(p1) * std::sin(p3));
  const double w3 = fmod_floor(w1 - dl + kPi, kTwoPi) - kPi;
  if (std::isnan(p3) || std::isnan(w3)) return -99;
  out_lat = p3 * kRadToDeg;
  out_lon = -w3 * kRadToDeg;
  return 0;
}

void latlon_to_dms_text(double lat, double lon_west, std::string& lat_text, std::string& lon_text,
                        int32_t degrees_flag) {
  if (degrees_flag != 1) {
    lat *= kRadToDeg;
    lon_west *= kRadToDeg;
  }
  lat_text = dms_text(lat >= 0.0 ? 'N' : 'S', lat);
  lon_text = dms_text(lon_west >= 0.0 ? 'W' : 'E', lon_west);
}

int32_t heading_difference(double a, double b) {
  double d;
  if (b > a) {
    d = b - a;
    if (d > 180.0) d = 360.0 - b + a;
  } else {
    d = a - b;
    if (d > 180.0) d = 360.0 - a + b;
  }
  return saturate_i32(d);
}

int32_t turn_side_and_angle(double from, double to, uint32_t& side, uint32_t& angle) {
  if (from <= to) {
    if (to - from <= 180.0) {
      side = 2;
      angle = whole_angle(to - from);
    } else {
      side = 1;
      angle = whole_angle(360.0 - to + from);
    }
  } else {
    if (from - to > 180.0) {
      side = 2;
      angle = whole_angle(360.0 - from + to);
    } else {
      side = 1;
      angle = whole_angle(from - to);
    }
  }
  return static_cast<int32_t>(side);
}

int32_t turn_side(double from, double to) {
  if (from <= to) {
    if (to - from <= 180.0) return to > from ? 1 : 2;
    return 2;
  }
  return from - to > 180.0 ? 1 : 2;
}

uint32_t convert_digit_base(uint32_t value, uint32_t from_base, uint32_t to_base) {
  // Base 0 would divide by zero and base 1 never ends; neither is a digit system.
  if (from_base < 2 || to_base < 2) return value;
  uint32_t digits[33];
  int n = 0;
  while (value != 0 && n < 33) {
    digits[n++] = value % from_base;
    value /= from_base;
  }
  uint32_t result = 0;  // unsigned arithmetic: wraps like the digit recursion
  for (int i = n - 1; i >= 0; --i) result = result * to_base + digits[i];
  return result;
}

double ias_to_tas(double ias, double altitude) { return ias * 0.019 * (altitude / 1000.0) + ias; }

double tas_to_ias(double tas, double altitude) {
  const double den = altitude / 1000.0 * 1.9 + 100.0;
  if (den == 0.0) return 0.0;
  return tas / den * 100.0;
}

double ias_to_mach(double ias, double altitude) {
  const double kelvin = tc_oat + 273.15;
  if (!(kelvin > 0.0)) return 0.0;
  return (ias * 0.019 * altitude / 1000.0 + ias) / (std::sqrt(kelvin) * 38.967854);
}

bool is_leap_year(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

void day_of_year_to_date(uint32_t day, int32_t year) {
  static const char* const kNames[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (is_leap_year(year)) lengths[1] = 29;
  // The host counts its zulu day of the year from 1 (JAN 1); 0 is no day.
  if (day == 0) return;
  uint32_t total = 0;
  for (int i = 0; i < 12; ++i) {
    const uint32_t start = total;
    total += static_cast<uint32_t>(lengths[i]);
    if (day <= total) {
      date_month_name = kNames[i];
      date_month = i + 1;
      date_day_of_month = static_cast<int32_t>(day - start);
      return;
    }
  }
}

}  // namespace vyr

namespace vyr {

void reset_geodesy_globals() {
  reset_value(date_month_name);
  date_month = 0;
  date_day_of_month = 0;
  reset_value(great_circle_memo);
}

}  // namespace vyr
