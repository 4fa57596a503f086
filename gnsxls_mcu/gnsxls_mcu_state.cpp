#include "gnsxls_mcu/gnsxls_mcu_state.h"

namespace vyr {

int32_t gnsxls_fpl_mode = 1;
int32_t edit_in_mod_route = 0;
std::string gnsxls_airway_title;
int32_t gnsxls_airway_page_no = 1;
int32_t gnsxls_airway_cursor = 0;

}  // namespace vyr
