// Arbitrary bytes as the text of fpl.log, summarised into a Flight.log record. The record must
// keep its frame whatever the lines hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "guidance/flight_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string record = vyr::flight_log_summary_record(text, true, "ORIG", "DEST", "JET", "2026/01/01");
  if (record.rfind("[ORIG-DEST]\nDate=2026/01/01\nFlightTime=", 0) != 0) std::abort();
  if (record.size() < 2 || record.compare(record.size() - 2, 2, "\n\n") != 0) std::abort();
  return 0;
}
