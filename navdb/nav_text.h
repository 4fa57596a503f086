// Token splitting and number parsing for the navigation data files, which hold half a million
// short lines of plain decimal coordinates: the same tokens as split_tokens and the same numbers
// as parse_double (atof semantics, C locale), with fast paths for what the files hold.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Bit i set when byte i of the 16 at p is neither a blank nor a tab.
[[gnu::always_inline]] inline uint32_t word_bits16(const char* p) {
#if defined(__SSE2__)
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i blank = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\t')));
  return ~static_cast<uint32_t>(_mm_movemask_epi8(blank)) & 0xFFFFu;
#else
  uint32_t m = 0;
  for (int i = 0; i < 16; ++i) m |= static_cast<uint32_t>(p[i] != ' ' && p[i] != '\t') << i;
  return m;
#endif
}

// The word bits of bytes from..from+15 of a line of len bytes (from < len), bits past the line's
// end clear; nothing outside the line is read. A short tail is read as the line's last sixteen
// bytes, its bits shifted into place.
[[gnu::always_inline]] inline uint32_t line_word_bits(const char* line, size_t len, size_t from) {
  const size_t left = len - from;
  if (left >= 16) return word_bits16(line + from);
  if (len >= 16) return word_bits16(line + len - 16) >> (16 - left);
  uint32_t m = 0;
  for (size_t i = 0; i < left; ++i) m |= static_cast<uint32_t>(line[from + i] != ' ' && line[from + i] != '\t') << i;
  return m;
}

}  // namespace nav_text_detail

// The first tokens of a line as split_tokens gives them (separated by blanks and tabs), at most
// `wanted` of them; returns how many were found. The line is looked at 64 bytes at a time: a mask
// of its word bytes, whose changes from one byte to the next are where the tokens start and end.
inline size_t first_tokens(std::string_view line, std::string_view* out, size_t wanted) {
  const char* const b = line.data();
  const size_t len = line.size();
  size_t n = 0, start = 0;
  bool in_token = false;
  uint64_t carry = 0;  // the last byte of the previous 64 was a word byte
  for (size_t off = 0; off < len && n < wanted; off += 64) {
    uint64_t words = nav_text_detail::line_word_bits(b, len, off);
    for (size_t k = 16; k < 64 && off + k < len; k += 16)
      words |= static_cast<uint64_t>(nav_text_detail::line_word_bits(b, len, off + k)) << k;
    uint64_t edges = words ^ ((words << 1) | carry);
    carry = words >> 63;
    // Starts and ends alternate: bits past the line's end are clear, so a token that reaches it
    // ends at len here unless len closes these 64 bytes.
    while (edges != 0) {
      const size_t at = off + static_cast<size_t>(__builtin_ctzll(edges));
      edges &= edges - 1;
      if (!in_token) {
        start = at;
        in_token = true;
        continue;
      }
      out[n++] = std::string_view(b + start, at - start);
      in_token = false;
      if (n == wanted) return n;
    }
  }
  if (in_token && n < wanted) out[n++] = std::string_view(b + start, len - start);
  return n;
}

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
  // An exponent, or a hexadecimal text ("-0x1A" is no number to parse_double: +0, not -0).
  if (p < end && (*p == 'e' || *p == 'E' || *p == 'x' || *p == 'X')) return parse_double(text);
  const double v = static_cast<double>(mantissa) / nav_text_detail::kPow10[decimals];
  return negative ? -v : v;
}


}  // namespace vyr
