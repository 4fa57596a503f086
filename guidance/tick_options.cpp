/*
 * Sends the ILS frequency of the selected approach runway to NAV1 if the option is on and an
 * approach is selected.
 */
#include "guidance/tick_options.h"

#include "flightplan/route.h"
#include "frame/config.h"
#include "frame/key_events.h"
#include "frame/panel_services.h"
#include "guidance/radio_tuning.h"
#include "navdb/airport_slots.h"
#include "navdb/geodesy.h"

namespace vyr {

void tune_localizer_at_tod() {
  if (auto_set_loc_freq != 1 || selected_approach_index <= 0 || selected_approach_runway <= 0) return;
  // The approach runway is a runway of the destination slot.
  const AirportSlot& dest = airport_slots[2];
  // Runway numbers count from 1 here, so runway_count itself is allowed; both limits are tested
  // before the array is read.
  if (selected_approach_runway > dest.runway_count || selected_approach_runway > slot_runway_capacity) return;
  const uint32_t joined = joined_frequency(dest.runways[selected_approach_runway].ils_frequency);
  if (joined != 0) trigger_key_event(key::kNav1Frequency, convert_digit_base(joined, 10, 16));
}

}  // namespace vyr
