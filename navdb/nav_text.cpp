/*
 * Converts a coordinate text to a double: a plain decimal becomes one integer divided by a power
 * of ten, anything else goes to parse_double.
 */
#include "navdb/nav_text.h"

#include <cstdint>

#include "platform/win32/text.h"

namespace vyr {

namespace {
// Powers of ten up to 1e22 are exact doubles, so only the division rounds.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
}

double parse_coordinate(std::string_view text) {
  size_t i = 0, n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  uint64_t mantissa = 0;
  int significant = 0, decimals = 0, digits = 0;
  bool point = false;
  for (; i < n; ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      ++digits;
      if (point) ++decimals;
      if (mantissa == 0 && c == '0') continue;  // leading zeros carry no precision
      mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
      // Fifteen digits stay below 10^15, which a double holds exactly; a sixteenth hands the whole
      // text over.
      if (++significant > 15) return parse_double(text);
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // An exponent, no digits at all or too many decimals: leave it to the general conversion.
  if (digits == 0 || decimals > 22) return parse_double(text);
  if (i < n && (text[i] == 'e' || text[i] == 'E')) return parse_double(text);
  // For "-122.5" this is 1225 / 10, negated afterwards.
  double v = static_cast<double>(mantissa) / kPow10[decimals];
  return negative ? -v : v;
}

}  // namespace vyr
