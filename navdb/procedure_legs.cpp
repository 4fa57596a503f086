#include "navdb/procedure_legs.h"

#include <cmath>

#include "navdb/airport_slots.h"
#include "navdb/geodesy.h"
#include "navdb/procedures.h"
#include "platform/win32/text.h"

namespace vyr {
namespace {

constexpr double kClimbNmPer1500Ft = 3.1666666666666665;  // one minute at 1,500 ft/min, 190 kt
constexpr double kTurnNmPerDegree = 0.019444444444444445;  // 7/360 nm per degree of turn

double wrap360_once(double v) {
  if (v < 0.0) v += 360.0;
  if (v >= 360.0) v -= 360.0;
  return v;
}

// The bearing from R to Q as a magnetic value, brought into range like every magnetic value.
double magnetic_bearing(double ref_lat, double ref_lon, double lat, double lon, double magvar) {
  double dist = 0.0, brg = 0.0;
  great_circle_dist_brg(ref_lat, ref_lon, lat, lon, dist, brg);
  double b = brg - magvar;
  if (b < 0.0) b += 360.0;
  else if (b >= 360.0) b -= 360.0;
  return b;
}

double turn_angle(int turn, double course, double heading) {
  double a = turn == 1 ? course - heading : heading - course;
  if (a >= 360.0) a -= 360.0;
  if (a < 0.0) a += 360.0;
  return a;
}

struct SplitText {
  int turn = 0;  // 0 none, 1 right, 2 left
  std::string_view head;
  std::string_view rest;
};

// Drops the turn prefix and the leading '/', and splits head and rest at the next '/'.
SplitText split_leg_text(std::string_view text, bool keep_turn) {
  SplitText s;
  if (text.substr(0, 3) == "/RT") {
    s.turn = 1;
    text.remove_prefix(3);
  } else if (text.substr(0, 3) == "/LT") {
    s.turn = 2;
    text.remove_prefix(3);
  }
  if (!keep_turn) s.turn = 0;
  if (!text.empty()) text.remove_prefix(1);
  size_t slash = text.find('/');
  if (slash == std::string_view::npos) {
    s.head = text;
    s.rest = text;
  } else {
    s.head = text.substr(0, slash);
    s.rest = text.substr(slash + 1);
  }
  return s;
}

// The course of the head: 'T', 'H' or 'C' (approaches: 'T' or 'H') and a number; else 0.
double head_course(std::string_view head, bool approach) {
  if (head.empty()) return 0.0;
  char c = head[0];
  bool ok = c == 'T' || c == 'H' || (!approach && c == 'C');
  if (!ok) return 0.0;
  double course = parse_double(head.substr(1));
  if (approach && course == 360.0) course = 0.0;
  return course;
}

// The first step of 0.1 nm below 50 nm along course whose distance from the anchor is within
// 0.1 nm of the wanted distance.
bool distance_search(double ref_lat, double ref_lon, double true_course, double wanted,
                     double anchor_lat, double anchor_lon, double& lat, double& lon) {
  for (double s = 0.1; s < 50.0; s += 0.1) {
    double qlat = 0.0, qlon = 0.0;
    destination_point(ref_lat, ref_lon, true_course, s, qlat, qlon);
    double d = 0.0, brg = 0.0;
    great_circle_dist_brg(anchor_lat, anchor_lon, qlat, qlon, d, brg);
    if (std::fabs(wanted - d) < 0.1) {
      lat = qlat;
      lon = qlon;
      return true;
    }
  }
  return false;
}

// The SID and STAR parser; turn_reference is the runway heading (SID) or the inbound course (STAR).
int32_t parse_departure_or_arrival(std::string_view text, double ref_lat, double ref_lon, double& lat,
                                   double& lon, int32_t altitude, double turn_reference,
                                   bool own_position, bool sid) {
  const double magvar = sid ? departure_magvar : arrival_magvar;
  SplitText s = split_leg_text(text, true);
  const double given_lat = lat, given_lon = lon;
  const double course = head_course(s.head, false);
  std::string_view code = s.rest.substr(0, 2);

  if (code == "UD") {
    double wanted = parse_double(s.rest.substr(2));
    if (distance_search(ref_lat, ref_lon, course + magvar, wanted, procedure_leg_anchor.latitude,
                        procedure_leg_anchor.longitude, lat, lon))
      return 0;
    // Nothing qualified: a line with its own position keeps it; without one there is no end
    // point (the reference itself is no place to end a leg).
    return own_position ? 0 : -99;
  }

  if (sid && code == "UA") {
    double dist = (static_cast<double>(altitude) - airport_slots[1].elevation_ft) / 1500.0 *
                  kClimbNmPer1500Ft;
    double slat = ref_lat, slon = ref_lon;
    if (s.turn != 0) {
      double a = turn_angle(s.turn, course, turn_reference);
      double k;
      if (a <= 90.0) {
        k = std::sqrt(2.0 * (a / 72.0) * (a / 72.0));
      } else if (a <= 180.0) {
        k = std::sqrt((a / 72.0) * (a / 72.0) + ((180.0 - a) / 72.0) * ((180.0 - a) / 72.0));
      } else if (a <= 270.0) {
        k = std::sqrt(((a - 180.0) / 72.0) * ((a - 180.0) / 72.0) +
                      ((360.0 - a) / 72.0) * ((360.0 - a) / 72.0));
      } else {
        k = std::sqrt(2.0 * ((360.0 - a) / 72.0) * ((360.0 - a) / 72.0));
      }
      double b = s.turn == 1 ? course - a / 2.0 : course + a / 2.0;
      b = wrap360_once(b);
      destination_point(ref_lat, ref_lon, b + magvar, k, slat, slon);
      dist -= k;
    }
    if (dist > 0.2) {
      destination_point(slat, slon, course + magvar, dist, lat, lon);
      return 0;
    }
    return -99;
  }

  const bool intercept = code == "IC";
  double intercept_course = 0.0;
  double crossing = 0.0;
  if (intercept) {
    intercept_course = parse_double(s.rest.substr(2));
    crossing = intercept_course + 180.0;
    if (crossing >= 360.0) crossing -= 360.0;
  }
  bool reciprocal = intercept;
  for (int attempt = 0; attempt < 2; ++attempt) {
    double qlat = 0.0, qlon = 0.0;
    bool accepted = false;
    if (radial_intersection(ref_lat, ref_lon, course + magvar, given_lat, given_lon,
                            crossing + magvar, qlat, qlon) == 0) {
      double beta = magnetic_bearing(ref_lat, ref_lon, qlat, qlon, magvar);
      accepted = heading_difference(course, beta) <= 1;
    }
    if (accepted) {
      if (intercept && s.turn != 0 && reciprocal) {
        double a = turn_angle(s.turn, course, turn_reference);
        destination_point(qlat, qlon, intercept_course + magvar, a * kTurnNmPerDegree, qlat, qlon);
      }
      lat = qlat;
      lon = qlon;
      return 0;
    }
    if (!(intercept && reciprocal)) break;
    // The crossing before the station failed: try the one beyond it.
    reciprocal = false;
    crossing = intercept_course;
  }
  return -99;
}

}  // namespace

int32_t parse_sid_leg(std::string_view text, double ref_lat, double ref_lon, double& lat, double& lon,
                      int32_t altitude, double runway_heading, bool own_position) {
  return parse_departure_or_arrival(text, ref_lat, ref_lon, lat, lon, altitude, runway_heading,
                                    own_position, true);
}

int32_t parse_star_leg(std::string_view text, double ref_lat, double ref_lon, double& lat, double& lon,
                       double inbound_course, bool own_position) {
  return parse_departure_or_arrival(text, ref_lat, ref_lon, lat, lon, -1, inbound_course,
                                    own_position, false);
}

int32_t parse_approach_leg(std::string_view text, double ref_lat, double ref_lon, double& lat,
                           double& lon, int32_t approach_index, std::string_view transition,
                           std::string_view runway) {
  // The turn direction of an approach leg is not used; "/RT/T090" is read as "/T090". Texts such
  // as "/RT/C090" would call for a procedure turn of two extra legs, which is not built: they are
  // parsed like any other leg after their turn prefix.
  std::string_view t = text;
  if (t.substr(0, 5) == "/RT/T" || t.substr(0, 5) == "/LT/T" || t.substr(0, 5) == "/RT/H" ||
      t.substr(0, 5) == "/LT/H")
    t.remove_prefix(3);
  SplitText s = split_leg_text(t, false);
  const double magvar = arrival_magvar;
  const double given_lat = lat, given_lon = lon;
  const double course = head_course(s.head, true);
  std::string_view code = s.rest.substr(0, 2);

  if (code == "UD") {
    double wanted = parse_double(s.rest.substr(2));
    double qlat = lat, qlon = lon;
    if (distance_search(ref_lat, ref_lon, course + magvar, wanted, given_lat, given_lon, qlat, qlon)) {
      lat = qlat;
      lon = qlon;
      return 1;
    }
    return 0;
  }

  double first = 0.0, second = 0.0;
  if (code == "IC") {
    double ic = parse_double(s.rest.substr(2));
    first = ic + 180.0;
    if (first >= 360.0) first -= 360.0;
    second = ic;
  } else {
    second = parse_double(s.rest);
  }
  const double crossings[2] = {first, second};
  for (double k : crossings) {
    double qlat = 0.0, qlon = 0.0;
    if (radial_intersection(ref_lat, ref_lon, course + magvar, given_lat, given_lon, k + magvar,
                            qlat, qlon) != 0)
      continue;
    double beta = magnetic_bearing(ref_lat, ref_lon, qlat, qlon, magvar);
    if (heading_difference(course, beta) <= 1) {
      lat = qlat;
      lon = qlon;
      return 1;
    }
  }
  return 0;
}

namespace {
std::string_view code_name(std::string_view t, bool approach, char* buf, size_t cap) {
  if (t.empty() || cap < 6) return {};
  char c = t[0];
  const char* prefix = nullptr;
  if (c == 'T') prefix = "TR";
  else if (c == 'H') prefix = "HD";
  else if (c == 'C' && !approach) prefix = "CR";
  if (prefix == nullptr) return {};
  std::string_view digits = t.substr(1, 3);
  size_t n = 0;
  buf[n++] = prefix[0];
  buf[n++] = prefix[1];
  for (char d : digits) buf[n++] = d;
  buf[n] = '\0';
  return std::string_view(buf, n);
}
}  // namespace

std::string_view generated_leg_name(std::string_view text, char* buf, size_t cap) {
  if (text.empty()) return {};
  std::string_view t = text.substr(1);
  if (t.substr(0, 3) == "RT/" || t.substr(0, 3) == "LT/") t.remove_prefix(3);
  return code_name(t, false, buf, cap);
}

std::string_view generated_approach_leg_name(std::string_view text, char* buf, size_t cap) {
  if (text.empty()) return {};
  std::string_view t = text.substr(1);
  if (t.substr(0, 4) == "RT/T" || t.substr(0, 4) == "LT/T" || t.substr(0, 4) == "RT/H" ||
      t.substr(0, 4) == "LT/H")
    t.remove_prefix(3);
  return code_name(t, true, buf, cap);
}

}  // namespace vyr
