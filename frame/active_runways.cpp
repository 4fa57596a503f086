#include "frame/active_runways.h"

namespace vyr {

// The FSUIPC query comes with the active-runway work; until then the APT page lists none.
void query_active_runways(const std::string& /*ident*/) {}

}  // namespace vyr
