// Labels of the displays: printf-style formatting into a buffer that always fits, then cut to the
// number of characters the display has room for.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vyr {

// The formatted text cut to at most max_chars characters (bytes of the narrow CP1252 text). Any
// value fits while formatting, a "%f" of 1e308 included; only the cut limits the length.
std::string format_label(size_t max_chars, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// The mark ("…" in CP1252) that ends a text cut to its field: the text continues.
constexpr char kContinuesMark = '\x85';

// A text for a field of `chars` characters: whole when it fits, else its first chars - 1
// characters and the continues mark, so it never runs into the next field.
std::string fit_field(std::string_view text, size_t chars);

// The compass card's label of a heading: N, E, S, W at the cardinal points, else the tens of degrees
// ("3", "33"; "03" with two_digits).
std::string compass_card_label(int degrees, bool two_digits = false);

// The label of a range or range ring at a distance of nm: as shown_format writes it when that
// text reads the distance ("%2.0f": " 5", "10"; "%3.1f": "2.5"), else with the decimals the
// distance has, at most three ("0.25", "0.125"), so a ring at 2.5 nm never reads "2" and the
// least range never "0". A distance no three decimals write (a third of 10) takes two figures
// and at least one decimal ("6.7", "0.83").
std::string ring_distance_label(double nm, const char* shown_format = "%2.0f");

}  // namespace vyr
