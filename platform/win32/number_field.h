// The one reader of a number field in a data file. A field is a number only when the whole of it
// (blanks around it aside) is one: an optional sign, digits with at most one point, and an optional
// exponent ("e" or "E", optional sign, digits). "nan", "inf", hexadecimal, an empty or cut field, a
// trailing letter and a value beyond the double range are not numbers: the caller treats the field
// as absent or the record as bad, never as some other number.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace vyr {

// The value of a number field, or nothing when the field is not wholly a number.
std::optional<double> number_field(std::string_view field);

// A number field that must also be a whole number within the i32 range ("12", "-3", "1e2"; not
// "1.5" or "3000000000").
std::optional<int32_t> whole_number_field(std::string_view field);

}  // namespace vyr
