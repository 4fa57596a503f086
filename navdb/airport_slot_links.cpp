#include "navdb/airport_slot_links.h"

namespace vyr {

void set_departure_elevation(double elevation_ft) {}
void offer_airport_candidate(std::string_view ident, double lat, double lon) {}

}  // namespace vyr
