/*
 * Gives the C-17 MFD formats their drawing frames, clamped needle offsets and NAV1 readings. Both
 * frames pass the C-17 grid size to nd_tools, and centred_frame also reads the shared centre
 * globals, which must suit the format before it draws. The two needle offsets share one clamp.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "display/label_text.h"
#include "frame/panel_services.h"
#include "mfd/c17mfd_nav.h"
#include "mfd/mfd_state.h"
#include "platform/win32/text.h"

namespace vyr::c17mfd_tools {

void design_frame(gp::Graphics* g, const DisplayState& st) {
  nd_tools::grid_frame(g, st, kC17GridWidth, kC17GridHeight);
}

void centred_frame(gp::Graphics* g, const DisplayState& st, double angle) {
  nd_tools::centred_grid_frame(g, st, kC17GridWidth, kC17GridHeight, c17mfd_center_x, c17mfd_center_y, angle);
}

int32_t bounded_offset(double units) { return std::clamp(saturate_i32(units), -kOffsetLimit, kOffsetLimit); }
int32_t course_offset(double deviation) { return bounded_offset(deviation / 2.54); }
int32_t glideslope_offset(double deviation) { return bounded_offset(deviation / 3.175); }

bool nav1_to(double relative_bearing, double heading, double course) {
  // remainder brings the angle into -180..180: 10 + 350 - 5 is 355, which becomes -5 and counts as
  // TO.
  const double d = std::remainder(relative_bearing + heading - course, 360.0);
  return std::fabs(d) < 90.0;
}

std::string nav1_station_ident_c17mfd() { return host_var_text(47, 8); }

}  // namespace vyr::c17mfd_tools
