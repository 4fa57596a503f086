/*
 * Turns numbers and names into short texts for map displays. format_label formats and then cuts by
 * bytes without a sign, while fit_field cuts ready text and marks the cut. compass_card_label and
 * ring_distance_label build on format_label, the latter reading its own output back as a number to
 * see whether the label still tells the true distance. Nothing is kept between calls.
 */
#include "display/label_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdarg>
#include <cstdio>

namespace vyr {

std::string fit_field(std::string_view text, size_t chars) {
  if (text.size() <= chars) return std::string(text);
  if (chars == 0) return {};
  // One place is given up for the mark, so a cut text fills the field exactly: "ABCDEFG" in 5
  // becomes "ABCD" and the mark.
  std::string out(text.substr(0, chars - 1));
  out += kContinuesMark;
  return out;
}

std::string format_label(size_t max_chars, const char* format, ...) {
  if (format == nullptr) return std::string();
  char small[64];
  va_list args;
  va_start(args, format);
  va_list again;
  // The first formatting pass uses up args, so the second pass needs a copy taken beforehand.
  va_copy(again, args);
  const int needed = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  std::string text;
  if (needed < 0) {
    text.clear();
  } else if (static_cast<size_t>(needed) < sizeof small) {
    text.assign(small, static_cast<size_t>(needed));
  } else {
    // Longer than the stack buffer: format again into one of the exact size.
    text.resize(static_cast<size_t>(needed) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    text.resize(static_cast<size_t>(needed));
  }
  va_end(again);
  if (text.size() > max_chars) text.resize(max_chars);
  return text;
}

std::string compass_card_label(int degrees, bool two_digits) {
  switch (degrees) {
    case 0: return "N";
    case 90: return "E";
    case 180: return "S";
    case 270: return "W";
    // Integer division drops the units, so 335 gives "33". 360 is not folded onto north and gives
    // "36".
    default: return format_label(16, two_digits ? "%02d" : "%d", degrees / 10);
  }
}

std::string ring_distance_label(double nm, const char* shown_format) {
  if (shown_format == nullptr) shown_format = "%2.0f";
  const std::string shown = format_label(24, shown_format, nm);
  if (!std::isfinite(nm)) return shown;
  const auto reads = [nm](const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // strtod skips the leading space of " 5". The tolerance is relative above 1 nm and absolute
    // below it.
    return end != text.c_str() && std::fabs(v - nm) <= 1e-9 * std::max(1.0, std::fabs(nm));
  };
  if (reads(shown)) return shown;
  for (int decimals = 1; decimals <= 3; ++decimals) {
    const std::string text = format_label(24, "%.*f", decimals, nm);
    if (reads(text)) return text;
  }
  // Two figures, and at least one decimal, for a distance no three decimals write.
  const double magnitude = nm != 0 ? std::floor(std::log10(std::fabs(nm))) : 0.0;
  // For 0.0333 the magnitude is -2, which gives 3 decimals and "0.033"; for 33.33 it is 1, and the
  // clamp lifts 0 decimals to 1, "33.3".
  const int decimals = static_cast<int>(std::clamp(1.0 - magnitude, 1.0, 3.0));
  return format_label(24, "%.*f", decimals, nm);
}

}  // namespace vyr
