// The values of key=value lines in the files users write (vyr.cfg, the aircraft files, the route
// files' headers, the airports' additional information): one rule for a value that is a number,
// and one report for a value that is not taken.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace vyr {

// One value as its line gave it, with the file and key it came from for the report.
struct KeyValue {
  std::string_view file;
  std::string_view key;
  std::string_view text;
  // Set once the value was reported, so a value two settings read is reported once.
  mutable bool reported = false;
};

// The number a value's text holds: its first blank-separated word when that word is wholly a
// number; what follows a blank is a comment ("9000 ; feet" is 9000). "9000ft", "abc" and an empty
// value hold none.
std::optional<double> key_value_number_text(std::string_view text);

// The value's number, or nothing when it holds none (the value is then reported as not taken).
std::optional<double> key_value_number(const KeyValue& v);
// The same for a whole number within the i32 range ("12", "-3", "1e2"; not "1.5").
std::optional<int32_t> key_value_whole(const KeyValue& v);

// Writes "<file>: <key>=<text> not taken" to the debug log, once for the value; a report made
// while the log is not open waits for it.
void report_key_value_not_taken(const KeyValue& v);
// Writes the reports that waited for the log; called when the log opens.
void write_pending_key_value_reports();

}  // namespace vyr
