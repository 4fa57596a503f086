#include "frame/key_values.h"

#include <string>
#include <vector>

#include "frame/gauge_frame.h"
#include "platform/load_state.h"
#include "platform/win32/number_field.h"

namespace vyr {

namespace {

// Reports made before the debug log is open (a settings file is read by the first gauge, the log
// is opened by a later one), written when it opens; bounded, so a file of bad lines stays small.
constexpr size_t kMaxPendingReports = 64;
std::vector<std::string> pending_reports;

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
  if (debug_log_file != nullptr) {
    debug_log_write(line);
  } else if (pending_reports.size() < kMaxPendingReports) {
    pending_reports.push_back(std::move(line));
  }
}

void write_pending_key_value_reports() {
  if (debug_log_file == nullptr) return;
  for (const std::string& line : pending_reports) debug_log_write(line);
  pending_reports.clear();
}

void reset_key_values_globals() { reset_value(pending_reports); }

}  // namespace vyr
