// Number parsing for the navigation data files, which hold hundreds of thousands of plain
// decimal coordinates: the same result as parse_double (atof semantics, C locale), with a fast
// path for plain decimals.
#pragma once
#include <string_view>

namespace vyr {

// Identical to parse_double for every input. Plain decimals ("-122.309998") of at most 15
// significant digits and 22 decimals are converted directly: the digits and the power of ten
// are both exact doubles, so one division rounds exactly as strtod does. Anything else
// (exponents, long digit strings, leading blanks, non-numbers) goes to parse_double.
double parse_coordinate(std::string_view text);

}  // namespace vyr
