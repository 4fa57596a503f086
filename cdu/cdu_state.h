// State of the SMITHS_FMS control-display unit that the FMS core reads.
#pragma once

namespace vyr {

// Top-of-climb outside air temperature (degrees Celsius) of the PERF INIT page; -30.0 until the
// page sets it. The Mach conversion reads it.
extern double tc_oat;

}  // namespace vyr
