#include "frame/module_reset.h"

#include "cdu/cdu_reset.h"
#include "display/display_reset.h"
#include "flightplan/flightplan_reset.h"
#include "frame/frame_reset.h"
#include "gnsxls_mcu/gnsxls_mcu_reset.h"
#include "guidance/guidance_reset.h"
#include "mfd/mfd_reset.h"
#include "navdb/navdb_reset.h"
#include "nd/nd_reset.h"
#include "pfd/pfd_reset.h"
#include "platform/platform_reset.h"

namespace vyr {

void reset_module_state() {
  // From the displays down to the data, so what a subsystem releases still finds the layers below.
  reset_pfd_state();
  reset_mfd_state();
  reset_gnsxls_mcu_state();
  reset_cdu_state();
  reset_nd_state();
  reset_display_state();
  reset_frame_state();
  reset_guidance_state();
  reset_flightplan_state();
  reset_navdb_state();
  reset_platform_state();
}

}  // namespace vyr
