/*
 * Converts values between the unit in which they are given and the raw number their token holds,
 * chosen by token number. The two conversion functions mirror each other: both test the same three
 * groups, then switch over the same single tokens, so a factor changed in one has to change in the
 * other or a round trip no longer returns its input. No state is kept between calls, and a token
 * without a case passes unchanged both ways.
 */
#include "host/sim_units.h"

#include <cmath>

namespace vyr::host {

namespace {

constexpr double kLatScale = 111130.555557;
constexpr double kLonScale = 781874935307.4;
// The raw longitude of 180 degrees: 180 * kLonScale.
constexpr double kLonHalf = 140737488355332.0;

bool is_rankine(uint32_t t) {
  switch (t) {
    case 567: case 577: case 587: case 597:  // EGT
    case 561: case 571: case 581: case 591:  // oil temperature
      return true;
    default:
      return false;
  }
}

bool is_oil_pressure(uint32_t t) { return t == 562 || t == 572 || t == 582 || t == 592; }
bool is_oil_quantity(uint32_t t) { return t == 149 || t == 184 || t == 219 || t == 254; }

}  // namespace

double token_raw_from_units(uint32_t token, double v) {
  if (is_rankine(token)) return v * 9.0 / 5.0 + 491.69;
  if (is_oil_pressure(token)) return v * 144.0;
  if (is_oil_quantity(token)) return v / 30.0 * 16384.0;
  switch (token) {
    case 71: return v * kLatScale;
    case 72: {
      // fmod keeps the sign of its input, so a western longitude needs the extra turn: -90 is
      // stored as 270.
      double d = std::fmod(v, 360.0);
      if (d < 0) d += 360.0;
      return d * kLonScale;
    }
    case 551: return v * 1.68781;
    case 65: return v * 1.30048;
    case 614: return v / 3.2808399;
    case 351: return v * 624.0;
    case 350: return v * 256.0;
    case 64: return v * 65536.0 / 3.2;
    case 63: return v * 128.0;
    case 336: return v * 256.0;
    case 25:
    case 28: {
      // 90 becomes -90, then 270, and is stored as 12288.
      double radial = std::fmod(v - 180.0, 360.0);
      if (radial < 0) radial += 360.0;
      return radial * 16384.0 / 360.0;
    }
    default: return v;
  }
}

double token_units_from_raw(uint32_t token, double r) {
  if (is_rankine(token)) return (r - 491.69) * 0.5555555555555556;
  if (is_oil_pressure(token)) return r / 144.0;
  if (is_oil_quantity(token)) return r / 16384.0 * 30.0;
  switch (token) {
    case 71: return r / kLatScale;
    case 72: {
      double d = r / kLonScale;
      // Undoes the wrap: a raw 270 degrees reads as -90, while exactly 180 stays positive.
      return r > kLonHalf ? d - 360.0 : d;
    }
    case 551: return r / 1.68781;
    case 65: return r / 1.30048;
    case 614: return r * 3.2808399;
    case 351: return r / 624.0;
    case 350: return r / 256.0;
    case 64: return r * 3.2 / 65536.0;
    case 63: return r / 128.0;
    case 336: return r / 256.0;
    case 25:
    case 28: {
      double b = r * 360.0 / 16384.0 + 180.0;
      return b >= 360.0 ? b - 360.0 : b;
    }
    default: return r;
  }
}

TokenType token_type(uint32_t token) {
  switch (token) {
    case 16: case 24: case 27:  // ADF, NAV1 and NAV2 frequencies
    case 46:                    // NAV1 flags
      return TokenType::kInteger;
    case 19: case 47: case 56:  // ADF, NAV1 and NAV2 idents
      return TokenType::kText;
    default:
      return TokenType::kNumber;
  }
}

}  // namespace vyr::host
