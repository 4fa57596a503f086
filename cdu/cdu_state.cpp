#include "cdu/cdu_state.h"

namespace vyr {

double tc_oat = -30.0;

}  // namespace vyr
