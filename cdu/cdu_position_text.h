// The aircraft position as the CDU pages write it, from the degree, minute and second texts of
// latlon_to_dms_text.
#pragma once
#include <string>

namespace vyr {

// Degrees and minutes with the tenth of a minute, trunc(seconds / 6): "N33\xB037.3" and
// "W111\xB054.3" (three degree digits for the longitude).
std::string position_tenths_lat(double lat);
std::string position_tenths_lon(double lon);
// Degrees, minutes and seconds: "N47\xB026'58" and "W111\xB054'36".
std::string position_seconds_lat(double lat);
std::string position_seconds_lon(double lon);

}  // namespace vyr
