// The key tables of vyr.cfg and the aircraft file: a key and how its value is taken, the setters
// shared by both, and one pass over a table.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win32/text.h"

namespace vyr {

using SettingSetter = void (*)(std::string_view value);

struct SettingKey {
  const char* key;
  SettingSetter set;
};

template <int32_t* T>
void set_int(std::string_view v) { *T = parse_int(v); }
template <uint32_t* T>
void set_uint(std::string_view v) { *T = static_cast<uint32_t>(parse_int(v)); }
template <double* T>
void set_real(std::string_view v) { *T = parse_double(v); }
// A real number taken whole (cut toward zero, held within the int32 range).
template <int32_t* T>
void set_real_whole(std::string_view v) { *T = saturate_i32(parse_double(v)); }
template <std::string* T>
void set_text(std::string_view v) { T->assign(v); }

// Every entry whose key matches (without regard to case) takes the value, in table order.
// True when one did.
template <size_t N>
bool apply_setting_keys(const SettingKey (&table)[N], std::string_view key, std::string_view value) {
  bool matched = false;
  for (const SettingKey& s : table) {
    if (iequals(key, s.key)) {
      s.set(value);
      matched = true;
    }
  }
  return matched;
}

}  // namespace vyr
