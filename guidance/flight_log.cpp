#include "guidance/flight_log.h"

namespace vyr {

// The flight logs are not written yet; the callers already make their calls.
void flight_log_update(int32_t /*mode*/) {}

uint32_t flight_log_prepared = 0;

}  // namespace vyr
