#include "guidance/tick_options.h"

namespace vyr {

// Radio tuning comes with the tick options; until then the TOD passage tunes nothing.
void tune_localizer_at_tod() {}

}  // namespace vyr
