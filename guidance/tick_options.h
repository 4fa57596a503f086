// The optional actions of the FMS tick (radio tuning, pauses, simulation rate, destination
// loading). Only what the vertical guidance calls is declared so far.
#pragma once

namespace vyr {

// At the TOD passage within 1.5 nm of the TOD point: tunes the destination runway's ILS when
// the AutoSetLOCFreq setting asks for it.
void tune_localizer_at_tod();

}  // namespace vyr
