// The host's raw units of the tokens whose readers convert: a test or the flight model gives a
// value in the reader's unit (degrees, knots, feet per minute, ...) and the token holds what
// the host would hold. The conversions are the readers' ones, reversed.
#pragma once
#include <cstdint>

namespace vyr::host {

// Raw token value for a value in the reader's unit; tokens without a conversion pass through.
double token_raw_from_units(uint32_t token, double value);
// The reader's conversion, for checking what a token holds.
double token_units_from_raw(uint32_t token, double raw);

// The type in which the module reads a token: most as a number, the radio frequencies (four BCD
// digits) and the NAV1 flags as an integer, the station idents as a text.
enum class TokenType { kNumber, kInteger, kText };
TokenType token_type(uint32_t token);

}  // namespace vyr::host
