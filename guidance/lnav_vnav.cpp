#include "guidance/lnav_vnav.h"

namespace vyr {

// The engage logic comes with the guidance work; until then the toggles do nothing.
void toggle_lnav() {}
void toggle_vnav() {}

}  // namespace vyr
