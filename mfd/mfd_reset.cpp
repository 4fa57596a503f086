/*
 * Restores the MFD globals by running the three per-file resets in turn.
 */
#include "mfd/mfd_reset.h"

namespace vyr {

void reset_mfd_state() {
  reset_c17mfd_keys_globals();
  reset_mfd_state_globals();
  reset_pl4mfd_panels_globals();
}

}  // namespace vyr
