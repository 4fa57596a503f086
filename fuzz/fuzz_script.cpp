// Arbitrary bytes as a desk-host script: the reader either accepts every line or refuses the
// script with a line inside the text and a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/desk_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  vyr::host::Script script;
  vyr::host::FileError error;
  if (vyr::host::parse_script_text(text, "fuzz.script", script, error)) {
    for (const auto& c : script.commands) {
      if (c.line < 1) std::abort();
      if (c.kind == vyr::host::ScriptCommand::kTick && c.count < 0) std::abort();
    }
  } else {
    size_t lines = 1;
    for (char c : text) lines += c == '\n';
    if (error.line < 1 || static_cast<size_t>(error.line) > lines || error.reason.empty()) std::abort();
  }
  return 0;
}
