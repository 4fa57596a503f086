/*
 * Writes a latitude or longitude by having latlon_to_dms_text produce colon-separated text,
 * splitting that into numbers and formatting them again. Each public function handles one
 * coordinate and passes 0 for the other, whose text is dropped. Tenths and seconds differ only in
 * the last field.
 */
#include "cdu/cdu_position_text.h"

#include <string_view>

#include "display/label_text.h"
#include "navdb/geodesy.h"
#include "platform/win32/text.h"

namespace vyr {

namespace {

struct Dms {
  char hemisphere = 'N';
  int32_t degrees = 0, minutes = 0, seconds = 0;
};

// "N33:37:22" into its parts; a text that lacks a field gives 0 for it.
Dms split_dms(const std::string& text) {
  Dms d;
  if (text.empty()) return d;
  d.hemisphere = text[0];
  std::string_view rest = std::string_view(text).substr(1);
  int32_t* fields[3] = {&d.degrees, &d.minutes, &d.seconds};
  for (int32_t* f : fields) {
    const size_t colon = rest.find(':');
    *f = parse_int(rest.substr(0, colon));
    // The last field has no colon after it; "N33:37" stops here with seconds still 0.
    if (colon == std::string_view::npos) break;
    rest = rest.substr(colon + 1);
  }
  return d;
}

Dms latitude_parts(double lat) {
  std::string lat_text;
  std::string lon_text;
  latlon_to_dms_text(lat, 0.0, lat_text, lon_text, 1);
  return split_dms(lat_text);
}

// The routine takes the longitude west positive.
Dms longitude_parts(double lon) {
  std::string lat_text;
  std::string lon_text;
  latlon_to_dms_text(0.0, -lon, lat_text, lon_text, 1);
  return split_dms(lon_text);
}

std::string tenths(const Dms& d, const char* format) {
  // Integer division truncates: 22 seconds gives 3, and 59 gives 9, so the tenth never carries
  // into the minutes.
  return format_label(20, format, d.hemisphere, d.degrees, d.minutes, d.seconds / 6);
}

std::string seconds(const Dms& d, const char* format) {
  return format_label(20, format, d.hemisphere, d.degrees, d.minutes, d.seconds);
}

}  // namespace

// A hex digit right after \xB0 would be read as part of the escape; the % ends it.
std::string position_tenths_lat(double lat) { return tenths(latitude_parts(lat), "%c%02d\xB0%02d.%d"); }
std::string position_tenths_lon(double lon) { return tenths(longitude_parts(lon), "%c%03d\xB0%02d.%d"); }
std::string position_seconds_lat(double lat) { return seconds(latitude_parts(lat), "%c%02d\xB0%02d'%02d"); }
std::string position_seconds_lon(double lon) { return seconds(longitude_parts(lon), "%c%03d\xB0%02d'%02d"); }

}  // namespace vyr
