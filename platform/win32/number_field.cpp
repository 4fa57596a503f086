/*
 * Turns a whole text field into a number or nothing. The field is trimmed and its shape checked by
 * hand before strtod_l converts it, because strtod_l alone would also accept "inf", hexadecimal
 * and a number followed by other text. The whole-number reader builds on the same path and adds
 * its own test of fraction and range.
 */
#include "platform/win32/number_field.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace vyr {

namespace {

// Created once and kept, so a process locale with a decimal comma cannot change how "1.5" reads.
locale_t number_locale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

// True when text is exactly sign? (digits [. digits?] | . digits) ([eE] sign? digits)?
bool has_number_shape(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t mantissa_digits = 0;
  while (i < n && digit(text[i])) { ++i; ++mantissa_digits; }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && digit(text[i])) { ++i; ++mantissa_digits; }
  }
  // Counts digits on both sides of the point: "5." and ".5" pass, while ".", "-" and an empty
  // field fail.
  if (mantissa_digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponent_digits = 0;
    while (i < n && digit(text[i])) { ++i; ++exponent_digits; }
    if (exponent_digits == 0) return false;
  }
  return i == n;
}

}  // namespace

std::optional<double> number_field(std::string_view field) {
  while (!field.empty() && blank(field.front())) field.remove_prefix(1);
  while (!field.empty() && blank(field.back())) field.remove_suffix(1);
  if (!has_number_shape(field)) return std::nullopt;
  char small[128];
  std::string large;
  const char* s = small;
  // A view need not end in NUL, which strtod_l requires. Up to 127 characters fit on the stack
  // with the terminator.
  if (field.size() < sizeof small) {
    std::memcpy(small, field.data(), field.size());
    small[field.size()] = '\0';
  } else {
    large.assign(field);
    s = large.c_str();
  }
  errno = 0;
  char* end = nullptr;
  const double v = strtod_l(s, &end, number_locale());
  if (end != s + field.size()) return std::nullopt;
  // Overflow is not a value; underflow to a tiny or zero value is.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int32_t> whole_number_field(std::string_view field) {
  const std::optional<double> v = number_field(field);
  if (!v) return std::nullopt;
  // The range test must come before the cast, which is undefined for values that do not fit.
  if (*v != std::trunc(*v) || *v < -2147483648.0 || *v > 2147483647.0) return std::nullopt;
  return static_cast<int32_t>(*v);
}

}  // namespace vyr
