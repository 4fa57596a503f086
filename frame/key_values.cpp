#include "frame/key_values.h"

#include <string>

#include "frame/gauge_frame.h"
#include "platform/win32/number_field.h"

namespace vyr {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The first blank-separated word of a value: the part a number is read from.
std::string_view first_word(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && blank(text[start])) ++start;
  size_t end = start;
  while (end < text.size() && !blank(text[end])) ++end;
  return text.substr(start, end - start);
}

}  // namespace

std::optional<double> key_value_number_text(std::string_view text) { return number_field(first_word(text)); }

std::optional<double> key_value_number(const KeyValue& v) {
  const std::optional<double> n = key_value_number_text(v.text);
  if (!n) report_key_value_not_taken(v);
  return n;
}

std::optional<int32_t> key_value_whole(const KeyValue& v) {
  const std::optional<int32_t> n = whole_number_field(first_word(v.text));
  if (!n) report_key_value_not_taken(v);
  return n;
}

void report_key_value_not_taken(const KeyValue& v) {
  if (v.reported) return;
  v.reported = true;
  std::string line;
  line.reserve(v.file.size() + v.key.size() + v.text.size() + 16);
  line.append(v.file).append(": ").append(v.key).append("=").append(v.text).append(" not taken\n");
  debug_log_write(line);
}

}  // namespace vyr
