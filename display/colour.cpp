/*
 * Packs three settings into one opaque colour; masking after the unsigned cast turns -1 into 255
 * and 256 into 0.
 */
#include "display/colour.h"

namespace vyr {

uint32_t colour_from_settings(int32_t red, int32_t green, int32_t blue) {
  const uint32_t r = static_cast<uint32_t>(red) & 0xFFu;
  const uint32_t g = static_cast<uint32_t>(green) & 0xFFu;
  const uint32_t b = static_cast<uint32_t>(blue) & 0xFFu;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

}  // namespace vyr
