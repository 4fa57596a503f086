// The keys of a "type" command: printable characters as they are, and named keys in braces
// ({ENTER}, {BACK}, {DEL}, {TAB}, {ESC}, {UP}, {DOWN}, {LEFT}, {RIGHT}, {SPACE}). Each key has its
// virtual-key number (what the keyboard hook sees) and its scan code (what the keyboard device
// reports).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vyr::host {

struct TypedKey {
  int32_t vk;
  uint8_t scan;
};

// False, with the part that is not a key in bad, when the text holds a character or a name
// that has no key.
bool parse_typed_keys(std::string_view text, std::vector<TypedKey>& keys, std::string& bad);

}  // namespace vyr::host
