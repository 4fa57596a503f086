// Flight logs "fpl.log" and "Flight.log".
#pragma once
#include <cstdint>

namespace vyr {

// Writes or restarts the flight logs; mode 0 restarts, 3 is the start-up call of the
// configuration load.
void flight_log_update(int32_t mode);

}  // namespace vyr
