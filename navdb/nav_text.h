// Number parsing for the navigation data files, which hold hundreds of thousands of plain
// decimal coordinates: the same result as parse_double (atof semantics, C locale), with a fast
// path for plain decimals.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/win32/text.h"

namespace vyr {

namespace nav_text_detail {
inline constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline bool is_digit(char c) { return static_cast<unsigned>(c - '0') < 10u; }

// Appends the digits from p on to m; returns the first character that is not a digit. Two at a
// time: the pair's value does not wait for m, so the chain of multiplications is half as long.
[[gnu::always_inline]] inline const char* take_digits(const char* p, const char* end, uint64_t& m) {
  while (end - p >= 2 && is_digit(p[0]) && is_digit(p[1])) {
    m = m * 100 + static_cast<unsigned>(p[0] - '0') * 10 + static_cast<unsigned>(p[1] - '0');
    p += 2;
  }
  if (p < end && is_digit(*p)) m = m * 10 + static_cast<unsigned>(*p++ - '0');
  return p;
}

}  // namespace nav_text_detail

// Identical to parse_double for every input. Plain decimals ("-122.309998") of at most 15
// significant digits and 22 decimals are converted directly: the digits and the power of ten
// are both exact doubles, so one division rounds exactly as strtod does. Anything else
// (exponents, long digit strings, leading blanks, non-numbers) goes to parse_double. Inline: the
// loader converts a million of them.
inline double parse_coordinate(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  bool negative = false;
  if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  // Digits before and after the point, all into one integer; leading zeros add nothing to it.
  uint64_t mantissa = 0;
  const char* const whole = p;
  p = nav_text_detail::take_digits(p, end, mantissa);
  int digits = static_cast<int>(p - whole), decimals = 0;
  if (p < end && *p == '.') {
    const char* const fraction = ++p;
    p = nav_text_detail::take_digits(p, end, mantissa);
    decimals = static_cast<int>(p - fraction);
    digits += decimals;
  }
  // No digits, an exponent, more than 15 significant digits (the integer would reach 10^15; more
  // than 19 digits could overflow it) or too many decimals: the general conversion.
  if (digits == 0 || digits > 19 || mantissa >= 1000000000000000ull || decimals > 22) return parse_double(text);
  if (p < end && (*p == 'e' || *p == 'E')) return parse_double(text);
  const double v = static_cast<double>(mantissa) / nav_text_detail::kPow10[decimals];
  return negative ? -v : v;
}


}  // namespace vyr
