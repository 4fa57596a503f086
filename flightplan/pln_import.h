// Import of the simulator's flight plan files (".PLN") as a route file: the plan is converted into
// "temp.rte" in the flight plans folder, which the route-file readers then read. Two dialects: the
// older key=value one ("departure_id=", "waypoint.N=") and AceXML (<DepartureID>, <ATCWaypoint>).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vyr {

// Converts the .PLN file of the flight plans folder into "temp.rte" beside it. 0 when written;
// -99 when the plan cannot be read, holds a waypoint that cannot be read, or "temp.rte" cannot be
// written, with "Unable to load FP" on the MCU entry line.
int32_t import_pln_to_rte(std::string_view file_name);

// "N47:26:58" / "W122:18:33" into degrees (both positive; the caller applies the hemisphere).
void dms_text_to_degrees(std::string_view lat_text, std::string_view lon_text, double& lat, double& lon);

// A key=value position ("N47* 26.96'") in the normalised form ("N47:26:58").
std::string normalize_kv_position(std::string_view text);
// An AceXML position part ("N47\xB0 26' 57.00") in the normalised form ("N47:26:57").
std::string normalize_acexml_position(std::string_view part);

// The text of "temp.rte" for a .PLN file's content (the conversion without the files); empty when
// a waypoint cannot be read: no ident, or a position not in the plans' form with its hemisphere
// letter, degrees, minutes and seconds ("N100\xB0 40' 48\"", "47\xB0 26' 57\" N", minutes of 60),
// or an AceXML waypoint the file ends inside.
std::string convert_pln_text(std::string_view pln);

}  // namespace vyr
