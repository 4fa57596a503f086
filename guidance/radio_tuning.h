// Radio tuning from the flight plan and the airport pages: NAV1 and ADF frequencies and the
// NAV1 course, sent to the host as key events.
#pragma once
#include <cstdint>
#include <string_view>

namespace vyr {

// A navaid frequency text as the radios take it: the first six characters, the fourth made a
// blank and the two parts joined ("110.30" -> 11030, "113.90" -> 11390). 0 when the text does
// not read as a positive whole number.
uint32_t joined_frequency(std::string_view text);

// Tunes NAV1, ADF1 and the NAV1 course: request 1 from the selected runway of the airport
// pages, 2 from the flight plan ahead of the aircraft; other requests do nothing.
void tune_enroute_radios(uint32_t request);

}  // namespace vyr
