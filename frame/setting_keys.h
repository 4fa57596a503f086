// The key tables of vyr.cfg and the aircraft file: a key and how its value is taken, the setters
// shared by both, and one pass over a table. A numeric value that does not hold a number leaves
// the setting as it was, and is reported as not taken.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frame/key_values.h"
#include "platform/win32/text.h"

namespace vyr {

using SettingSetter = void (*)(const KeyValue& value);

struct SettingKey {
  const char* key;
  SettingSetter set;
};

// A setting's value read as a number (its first blank-separated word wholly a number), or nothing
// ("", "abc", "12abc", "nan"): the setting is then absent and the value it had stays.
inline std::optional<double> setting_real(const KeyValue& v) { return key_value_number(v); }
// The same for a whole-number setting ("12", "-3", "1e2"; not "1.5" or beyond the i32 range).
inline std::optional<int32_t> setting_int(const KeyValue& v) { return key_value_whole(v); }

template <int32_t* T>
void set_int(const KeyValue& v) {
  if (const auto n = setting_int(v)) *T = *n;
}
template <uint32_t* T>
void set_uint(const KeyValue& v) {
  if (const auto n = setting_int(v)) *T = static_cast<uint32_t>(*n);
}
template <double* T>
void set_real(const KeyValue& v) {
  if (const auto d = setting_real(v)) *T = *d;
}
// A real number taken whole (cut toward zero, held within the int32 range).
template <int32_t* T>
void set_real_whole(const KeyValue& v) {
  if (const auto d = setting_real(v)) *T = saturate_i32(*d);
}
template <std::string* T>
void set_text(const KeyValue& v) { T->assign(v.text); }

// Every entry whose key matches (without regard to case) takes the value, in table order.
// True when one did.
template <size_t N>
bool apply_setting_keys(const SettingKey (&table)[N], const KeyValue& value) {
  bool matched = false;
  for (const SettingKey& s : table) {
    if (iequals(value.key, s.key)) {
      s.set(value);
      matched = true;
    }
  }
  return matched;
}

}  // namespace vyr
