// Positions on a spherical earth (one nautical mile is one minute of arc), turns between
// headings, radio-frequency digit codes, airspeed conversions and the date of a day of the year.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

inline constexpr double kDegToRad = 0.017453292519943295;
inline constexpr double kRadToDeg = 57.29577951308232;
inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kNmPerRadian = 3437.7467707849396;  // 10800 / pi

// A position the data may hold: finite, latitude in -90..90 and longitude in -180..180 degrees
// (NaN fails every comparison, and an infinity lies outside the ranges).
inline bool is_valid_position(double lat, double lon) {
  return lat >= -90.0 && lat <= 90.0 && lon >= -180.0 && lon <= 180.0;
}

// Distance (nm) and initial true bearing (degrees) from point 1 to point 2. The bearing lies in
// 1..360: a bearing below one degree is given as 360.0, so coincident points give 0 nm, 360.
void great_circle_dist_brg(double lat1, double lon1, double lat2, double lon2, double& distance,
                           double& bearing);

// The position reached from (lat, lon) on a true course after a distance in nm; the longitude
// comes back in -180 <= lon < 180.
void destination_point(double lat, double lon, double course, double distance, double& out_lat,
                       double& out_lon);

// Where the great circle leaving point 1 on course1 meets the one leaving point 2 on course2,
// ahead on both. 0 when found; -99 (outputs untouched) for coincident points, courses on one
// great circle, parallel or diverging courses.
int32_t radial_intersection(double lat1, double lon1, double course1, double lat2, double lon2,
                            double course2, double& out_lat, double& out_lon);

// "N47:26:57" / "W122:18:33": truncated degrees, minutes and seconds. lon_west counts west
// positive. degrees_flag 1: the values are degrees, otherwise radians.
void latlon_to_dms_text(double lat, double lon_west, std::string& lat_text, std::string& lon_text,
                        int32_t degrees_flag);

// x - floor(x / y) * y.
double fmod_floor(double x, double y);

// The smaller angle between two headings (0..360), whole degrees 0..180.
int32_t heading_difference(double a, double b);

// Short-way turn from one heading to another: side 2 right, 1 left (also the result), and the
// angle in whole degrees.
int32_t turn_side_and_angle(double from, double to, uint32_t& side, uint32_t& angle);

// Short-way turn side: 1 right, 2 left.
int32_t turn_side(double from, double to);

// Reads the digits of value in from_base as digits in to_base: (970, 10, 16) = 0x970 (the BCD a
// radio takes), (0x970, 16, 10) = 970. A base below 2 gives the value unchanged.
uint32_t convert_digit_base(uint32_t value, uint32_t from_base, uint32_t to_base);

// True airspeed 1.9 % above indicated per 1,000 ft.
double ias_to_tas(double ias, double altitude);
double tas_to_ias(double tas, double altitude);
// Mach number at the top-of-climb temperature tc_oat; 0 when that is at or below absolute zero.
double ias_to_mach(double ias, double altitude);

// The date of the last day_of_year_to_date call.
extern std::string date_month_name;  // "JAN" .. "DEC"
extern int32_t date_month;           // 1..12
extern int32_t date_day_of_month;    // 1..31
// The same results under the names the display pages use.
extern std::string& date_month_text;
extern int32_t& date_month_number;

// The Gregorian leap-year rule.
bool is_leap_year(int32_t year);

// Turns the host's zulu day of the year (counted from 1: day 1 is JAN 1, the last DEC 31) of the
// given zulu year into the date results; day 0 or a day past the year's last leaves them unchanged.
void day_of_year_to_date(uint32_t day, int32_t year);

}  // namespace vyr
