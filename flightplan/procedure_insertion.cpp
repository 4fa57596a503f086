#include "flightplan/procedure_insertion.h"

namespace vyr {

// The insertion itself comes with the procedure-insertion work; until then a choice builds its
// legs and leaves mod_route as it is.
void insert_sid_legs() {}
void insert_star_legs() {}

}  // namespace vyr
