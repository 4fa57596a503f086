#include "mfd/c17mfd.h"

namespace vyr {

// The PFD and the engine and configuration pages come with their own work; until then these
// formats show the background only.
void draw_pfd_c17mfd(DisplayState*, gdiplus::Graphics*) {}
void draw_engine_egt_c17mfd(DisplayState*, gdiplus::Graphics*) {}
void draw_engine_epr_c17mfd(DisplayState*, gdiplus::Graphics*) {}
void draw_engine_oil_fuel_c17mfd(DisplayState*, gdiplus::Graphics*) {}
void draw_config_c17mfd(DisplayState*, gdiplus::Graphics*) {}

}  // namespace vyr
