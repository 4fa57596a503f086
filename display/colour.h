// Colours of the displays: 32-bit ARGB values, 0xAARRGGBB.
#pragma once
#include <cstdint>

namespace vyr {

// The opaque colour 0xFFrrggbb built from three colour settings. Each setting contributes only its
// low byte, so a value outside 0..255 (a negative one included) never spills into another channel.
uint32_t colour_from_settings(int32_t red, int32_t green, int32_t blue);

}  // namespace vyr
