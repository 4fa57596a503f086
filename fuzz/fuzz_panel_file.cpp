// Arbitrary bytes as a desk-host panel file: the reader either accepts it with every gauge in
// bounds or refuses it with a line inside the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/panel_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  vyr::host::PanelFile panel;
  vyr::host::FileError error;
  if (vyr::host::parse_panel_text(text, "fuzz.cfg", panel, error)) {
    for (const auto& w : panel.windows) {
      for (const auto& g : w.gauges) {
        if (g.w < 0 || g.h < 0 || g.module.empty() || g.name.empty()) std::abort();
      }
    }
  } else {
    size_t lines = 1;
    for (char c : text) lines += c == '\n';
    if (error.line < 1 || static_cast<size_t>(error.line) > lines || error.reason.empty()) std::abort();
    (void)error.message();
  }
  return 0;
}
