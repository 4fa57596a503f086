/*
 * Lenient number parsing and small text helpers. The parsers accept a number at the start of the
 * text, ignore what follows it, and answer 0 or a clamped limit where no exact value can be given,
 * so callers get no error signal. Tokens and trimmed texts are views into the caller's characters,
 * which must outlive them. Case handling covers ASCII letters only and does not depend on the
 * locale.
 */
#include "platform/win32/text.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace vyr {

namespace {

locale_t c_locale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

// Converts the longest numeric prefix, so "12.5abc" gives 12.5 and blank text gives 0.
double parse_double(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  text.remove_prefix(i);
  if (text.empty()) return 0.0;
  // Only decimal numbers count; "inf", "nan" and hexadecimal texts are not numbers here.
  size_t j = 0;
  if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
  if (j >= text.size()) return 0.0;
  if (!(std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.')) return 0.0;
  // strtod_l would read "0x10" as 16. The test looks past the sign, so "-0x10" gives 0 as well.
  if (text[j] == '0' && j + 1 < text.size() && (text[j + 1] == 'x' || text[j + 1] == 'X')) {
    return 0.0;
  }
  char small[128];
  std::string large;
  const char* s;
  if (text.size() < sizeof small) {
    std::memcpy(small, text.data(), text.size());
    small[text.size()] = '\0';
    s = small;
  } else {
    large.assign(text);
    s = large.c_str();
  }
  errno = 0;
  char* end = nullptr;
  double v = strtod_l(s, &end, c_locale());
  // Reached by texts such as "." or "+.", which pass the first-character test but hold no digits.
  if (end == s) return 0.0;
  if (std::isnan(v)) return 0.0;
  // Overflow becomes the largest finite value: "-1e999" gives -DBL_MAX.
  if (std::isinf(v)) return v > 0 ? DBL_MAX : -DBL_MAX;
  return v;
}

int32_t parse_int(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  bool neg = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    neg = text[i] == '-';
    ++i;
  }
  int64_t v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    // Clamping at each digit keeps v * 10 far inside 64 bits however long the text is. The limit
    // is 2147483648, one above INT32_MAX, so that "-2147483648" still comes out exactly.
    if (v > static_cast<int64_t>(INT32_MAX) + 1) v = static_cast<int64_t>(INT32_MAX) + 1;
  }
  if (neg) v = -v;
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

int32_t saturate_i32(double value) {
  if (std::isnan(value)) return 0;
  // Limits are handled before the cast, which is undefined out of range; values between them lose
  // their fraction toward zero, so -2.7 gives -2.
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}

int32_t round_i32(double value) {
  if (std::isnan(value)) return 0;
  // std::round takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
  return saturate_i32(std::round(value));
}

// Runs of spaces and tabs count as one separator, so no token is empty. Other blanks do not
// separate: a CR left on the line stays part of the last token. Passing the same vector again
// reuses its storage.
void split_tokens(std::string_view line, std::vector<std::string_view>& out) {
  out.clear();
  size_t i = 0;
  const size_t n = line.size();
  while (i < n) {
    while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= n) break;
    size_t start = i;
    while (i < n && line[i] != ' ' && line[i] != '\t') ++i;
    out.push_back(line.substr(start, i - start));
  }
}

std::vector<std::string_view> split_tokens(std::string_view line) {
  std::vector<std::string_view> out;
  split_tokens(line, out);
  return out;
}

// A missing column reads as an empty view, which the parsers above turn into 0.
std::string_view token_at(const std::vector<std::string_view>& tokens, size_t n) {
  return n < tokens.size() ? tokens[n] : std::string_view();
}

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    // Bytes from 0x80 up are compared as they are, so accented letters match only in the same
    // case.
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

std::string to_upper_ascii(std::string_view text) {
  std::string s(text);
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return s;
}

std::string_view trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && is_blank(text[b])) ++b;
  while (e > b && is_blank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

void copy_bounded(char* dst, size_t cap, std::string_view text) {
  if (cap == 0) return;
  // One byte is kept for the terminator: cap 4 with "ABCDE" stores "ABC".
  size_t n = text.size() < cap - 1 ? text.size() : cap - 1;
  // An empty view may have no data at all; memcpy from a null pointer is undefined even for 0.
  if (n > 0) std::memcpy(dst, text.data(), n);
  dst[n] = '\0';
}

}  // namespace vyr
