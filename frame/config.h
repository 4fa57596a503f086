// Settings of the configuration file and the aircraft file, each a global with its default.
#pragma once
#include <cstdint>

namespace vyr {

// MinMapRange: the smallest range, in nm, that the gated map range ladders step down to.
extern double min_map_range;
// DrawTcasWindowOnP1000MFD: 1 shows the TCAS window on the P1000 MFD while TCAS is on.
extern int32_t draw_tcas_window_on_p1000mfd;

}  // namespace vyr
