// The FMS tick, called by every drawing gauge before it draws; its own gate runs the tick once
// per host tick.
#pragma once

namespace vyr {

void fms_update();

}  // namespace vyr
