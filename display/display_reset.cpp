/*
 * Forwards the general reset to the file that defines the globals.
 */
#include "display/display_reset.h"

namespace vyr {

void reset_display_state() {
  reset_display_state_globals();
}

}  // namespace vyr
