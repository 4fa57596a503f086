// The simulator's active runways and tower view, asked of the simulator through FSUIPC.
#pragma once
#include <string>

namespace vyr {

// Asks which runways the simulator's traffic uses at the airport, for the MCU APT page.
void query_active_runways(const std::string& ident);

}  // namespace vyr
