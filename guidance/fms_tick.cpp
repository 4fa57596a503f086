#include "guidance/fms_tick.h"

namespace vyr {

// The tick comes with the guidance work; the gauges already call it where it runs.
void fms_update() {}

}  // namespace vyr
