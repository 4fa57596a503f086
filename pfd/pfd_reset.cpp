/*
 * Puts the display globals back by running one reset function per file that owns them.
 */
#include "pfd/pfd_reset.h"

namespace vyr {

void reset_pfd_state() {
  reset_p1000mfd_fields_globals();
  reset_p1000mfd_keys_globals();
  reset_p1000pfd_draw_globals();
  reset_p1000pfd_fields_globals();
  reset_pfd_state_globals();
  reset_pfd_frames_globals();
}

}  // namespace vyr
