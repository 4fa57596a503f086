// The simulator's active runways and tower view, asked of or told to the simulator through
// FSUIPC.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vyr {

// The active runways of the last query, each "%02d%s\n" (number, designator letter, line end);
// empty when not found. Always exactly four entries.
constexpr int kActiveRunwayTexts = 4;
extern std::string active_runway_texts[kActiveRunwayTexts];

// Asks which runways the simulator's traffic uses at the airport, for the MCU APT page: the
// texts above and mcu_apt_subpages (1 nothing found, 2 found). Without FSUIPC nothing more.
void query_active_runways(const std::string& ident);

// Places the simulator's tower view at the destination (the last leg of active_route): the
// position of apt_additional_info.txt, else beside the selected runway's threshold, else at the
// airport 100 ft above its elevation. Without FSUIPC nothing is set.
void set_tower_view();

// The tower-view keys of one airport's section of apt_additional_info.txt, fed line by line.
// The section starts at a line whose first word is "[" ident "]" (any case) and ends at the next
// line beginning with ']'; in it, "TowerViewLat=", "TowerViewLon=" and "TowerViewAlt=" (the key
// exactly before the '=', any case) give the values, the last one of a key winning; a value that
// is not wholly a number is absent.
struct TowerViewSection {
  explicit TowerViewSection(std::string_view airport_ident);
  void line(std::string_view text);
  bool done() const { return state == 2; }

  std::string ident;
  int state = 0;  // 0 before the section, 1 in it, 2 after it
  double lat = 0.0;
  double lon = 0.0;
  double alt = 0.0;
  bool lat_given = false;  // a latitude, and a longitude, was read as a number
  bool lon_given = false;
};

// The elevation (ft, the third word) of the first airport line whose first word equals the ident
// without regard to case; false when the line is not this airport's or its elevation is not a
// number.
bool airport_line_elevation(std::string_view line, std::string_view ident, double& elevation);

}  // namespace vyr
