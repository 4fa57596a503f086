// Arbitrary bytes as apt_additional_info.txt lines for the tower-view section reader, and as
// airport lines for the elevation lookup; the first byte picks the airport ident's length.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/active_runways.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view idents[] = {"KPDX", "", "K", "KPDXXXXX"};
  const std::string_view ident = idents[data[0] % 4];
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  vyr::TowerViewSection section(ident);
  double elevation = 0.0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    section.line(line);
    vyr::airport_line_elevation(line, ident, elevation);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return 0;
}
