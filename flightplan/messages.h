// The FMS's status lines: appended by the loaders, the airport setting and the text display's
// runway choice, shown only by the text display's MSG page.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vyr {

constexpr int32_t message_list_max = 400;
// Lines 1..message_count; entry 0 is spare.
extern std::string message_list[message_list_max + 1];
extern int32_t message_count;

// Appends one line while the list has room; false (nothing changes) when it is full.
bool append_message(std::string_view line);

}  // namespace vyr
