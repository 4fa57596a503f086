/*
 * Fills a fixed array from entry 1, message_count being the last used index until a reset.
 */
#include "flightplan/messages.h"
#include "flightplan/flightplan_reset.h"

namespace vyr {

std::string message_list[message_list_max + 1];
int32_t message_count = 0;

bool append_message(std::string_view line) {
  // A count of -3 would otherwise write to entry -2.
  if (message_count < 0) message_count = 0;
  if (message_count >= message_list_max) return false;
  message_list[++message_count] = std::string(line);
  return true;
}

}  // namespace vyr

namespace vyr {

void reset_messages_globals() {
  reset_value(message_list);
  message_count = 0;
}

}  // namespace vyr
