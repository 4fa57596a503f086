// Flight logs "fpl.log" and "Flight.log".
#pragma once
#include <cstdint>

namespace vyr {

// Writes or restarts the flight logs; mode 0 restarts, 3 is the start-up call of the
// configuration load.
void flight_log_update(int32_t mode);

// 1 once the start-up weight read (event 3) has run; POST_INSTALL calls it while 0.
extern uint32_t flight_log_prepared;

}  // namespace vyr
