// Token splitting and number parsing for the navigation data files, which hold half a million
// short lines of plain decimal coordinates: the same tokens as split_tokens and the same numbers
// as number_field (the whole field or nothing, C locale), with fast paths for what the files hold.
#pragma once
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "navdb/geodesy.h"
#include "platform/win32/number_field.h"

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

// The word bits of the 64 bytes from off of a line (off < len), bits past its end clear.
[[gnu::always_inline]] inline uint64_t line_word_bits64(const char* b, size_t len, size_t off) {
  uint64_t words = line_word_bits(b, len, off);
  for (size_t k = 16; k < 64 && off + k < len; k += 16) words |= static_cast<uint64_t>(line_word_bits(b, len, off + k)) << k;
  return words;
}

// first_tokens for any line, 64 bytes after 64 bytes.
inline size_t first_tokens_any(std::string_view line, std::string_view* out, size_t wanted) {
  const char* const b = line.data();
  const size_t len = line.size();
  size_t n = 0, start = 0;
  bool in_token = false;
  uint64_t carry = 0;  // the last byte of the previous 64 was a word byte
  for (size_t off = 0; off < len && n < wanted; off += 64) {
    const uint64_t words = line_word_bits64(b, len, off);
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

}  // namespace nav_text_detail

// The first tokens of a line as split_tokens gives them (separated by blanks and tabs), at most
// `wanted` of them; returns how many were found. A mask of the line's word bytes, 64 at a time,
// changes from one byte to the next where the tokens start and end. The files' lines hold the
// tokens read in their first 64 bytes: those take the n-th start and the n-th end of one mask.
inline size_t first_tokens(std::string_view line, std::string_view* out, size_t wanted) {
  const char* const b = line.data();
  const size_t len = line.size();
  if (len == 0) return 0;
  const uint64_t words = nav_text_detail::line_word_bits64(b, len, 0);
  uint64_t starts = words & ~(words << 1), ends = ~words & (words << 1);
  for (size_t n = 0; n < wanted; ++n) {
    // A line of 64 bytes or more may hold more past them, or end a token at byte 64.
    if (ends == 0) return len < 64 ? n : nav_text_detail::first_tokens_any(line, out, wanted);
    const auto from = static_cast<size_t>(__builtin_ctzll(starts)), to = static_cast<size_t>(__builtin_ctzll(ends));
    out[n] = std::string_view(b + from, to - from);
    starts &= starts - 1;
    ends &= ends - 1;
  }
  return wanted;
}

namespace nav_text_detail {

// The general conversion: number_field's value, NaN for a field that is not wholly a number, so
// that every position test refuses it.
inline double field_or_nan(std::string_view text) {
  const std::optional<double> v = number_field(text);
  return v ? *v : std::nan("");
}

// Identical to field_or_nan for every input. Plain decimals ("-122.309998") of at most 15
// significant digits and 22 decimals are converted directly: the digits and the power of ten
// are both exact doubles, so one division rounds exactly as strtod does. Anything else
// (exponents, long digit strings, blanks, anything after the digits) goes to field_or_nan.
inline double parse_decimal(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  bool negative = false;
  if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  // Digits before and after the point, all into one integer; leading zeros add nothing to it.
  uint64_t mantissa = 0;
  const char* const whole = p;
  p = take_digits(p, end, mantissa);
  int digits = static_cast<int>(p - whole), decimals = 0;
  if (p < end && *p == '.') {
    const char* const fraction = ++p;
    p = take_digits(p, end, mantissa);
    decimals = static_cast<int>(p - fraction);
    digits += decimals;
  }
  // No digits, an exponent, more than 15 significant digits (the integer would reach 10^15; more
  // than 19 digits could overflow it) or too many decimals: the general conversion.
  if (digits == 0 || digits > 19 || mantissa >= 1000000000000000ull || decimals > 22) return field_or_nan(text);
  // An exponent, a trailing blank, or what makes the field no number ("47.4x540", "0x1A").
  if (p != end) return field_or_nan(text);
  const double v = static_cast<double>(mantissa) / kPow10[decimals];
  return negative ? -v : v;
}

inline constexpr uint64_t kPow10Int[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Eight bytes from p, the first in the lowest byte.
static_assert(std::endian::native == std::endian::little, "the byte tricks below read the first byte lowest");
[[gnu::always_inline]] inline uint64_t load8(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Nonzero bytes where a byte of x under `bytes` is not a digit. A byte of 0xFA or more may mark
// the byte above it too, which only sends the text to the general conversion.
[[gnu::always_inline]] inline uint64_t non_digits(uint64_t x, uint64_t bytes) {
  constexpr uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ull, kThree = 0x3030303030303030ull;
  return (((x & kHigh) ^ kThree) | (((x + 0x0606060606060606ull) & kHigh) ^ kThree)) & bytes;
}

// The number eight digit values (0..9, one a byte, the first in the lowest byte) write; zero
// bytes before the first digit are leading zeros. Pairs, then fours, then the eight.
[[gnu::always_inline]] inline uint64_t eight_digits(uint64_t digits) {
  uint64_t v = digits * 10 + (digits >> 8);
  v = (((v & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
       (((v >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >> 32;
  return v & 0xFFFFFFFFull;
}

}  // namespace nav_text_detail

// The value of a coordinate field, NaN when the field is not wholly a number: identical to
// field_or_nan for every input. The files' own shape, a sign, one to seven digits,
// a point and one to eight digits in 8 to 16 characters ("-122.309998"), is read eight bytes at a
// time without a branch per character, into the same integer over the same power of ten as
// parse_decimal. Anything else goes to parse_decimal. Inline: the loader converts a million.
inline double parse_coordinate(std::string_view text) {
  using namespace nav_text_detail;
  const size_t n = text.size();
  if (n < 8 || n > 16) return parse_decimal(text);
  const char* const p = text.data();
  // The first eight bytes hold the sign, the whole digits and the point; the last eight end
  // with the decimals. Both lie inside the text.
  const uint64_t head = load8(p), tail = load8(p + n - 8);
  const unsigned sign = (p[0] == '-') | (p[0] == '+');
  // The point: the lowest zero byte of head XOR points (the borrow test is exact at the lowest).
  constexpr uint64_t kOnes = 0x0101010101010101ull, kTops = 0x8080808080808080ull;
  const uint64_t dots = head ^ (kOnes * '.');
  const uint64_t points = (dots - kOnes) & ~dots & kTops;
  const unsigned point = static_cast<unsigned>(__builtin_ctzll(points | (1ull << 63))) / 8;
  const unsigned whole_digits = point - sign;                          // wraps below one
  const unsigned decimals = static_cast<unsigned>(n) - point - 1;      // 1..8 when they fit tail
  if (points == 0 || whole_digits - 1 >= 7 || decimals - 1 >= 8) return parse_decimal(text);
  const uint64_t whole = head >> (8 * sign);
  const uint64_t whole_bytes = (1ull << (8 * whole_digits)) - 1;
  const uint64_t decimal_bytes = ~0ull << (8 * (8 - decimals));  // the top bytes of tail
  if ((non_digits(whole, whole_bytes) | non_digits(tail, decimal_bytes)) != 0) return parse_decimal(text);
  constexpr uint64_t kZeros = 0x3030303030303030ull;
  const uint64_t whole_value = eight_digits(((whole & whole_bytes) - (kZeros & whole_bytes)) << (8 * (8 - whole_digits)));
  const uint64_t decimal_value = eight_digits((tail & decimal_bytes) - (kZeros & decimal_bytes));
  const uint64_t mantissa = whole_value * kPow10Int[decimals] + decimal_value;
  // Fifteen significant digits at most, as parse_decimal converts directly.
  if (mantissa >= 1000000000000000ull) return parse_decimal(text);
  const double v = static_cast<double>(static_cast<int64_t>(mantissa)) / kPow10[decimals];
  return p[0] == '-' ? -v : v;
}

// The position of a record from its latitude and longitude fields: true when both are wholly
// numbers and name a place on the earth. Every reader of the data files' records takes its
// positions through this one test, so that all of them skip the same lines.
inline bool record_position(std::string_view lat_field, std::string_view lon_field, double& lat, double& lon) {
  lat = parse_coordinate(lat_field);
  lon = parse_coordinate(lon_field);
  return is_valid_position(lat, lon);
}

}  // namespace vyr
