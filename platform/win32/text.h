// Text helpers the module uses in place of the C runtime's: C-locale number parsing that never
// has undefined behaviour, saturating conversions, and the blank/tab tokenizer of the data files.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

// The number a text begins with (atof semantics in the C locale: leading blanks, sign, the
// longest numeric prefix). Non-numbers (and "inf"/"nan" texts) give 0; values beyond the double
// range saturate at +-DBL_MAX. For what the pilot types into a scratchpad, and for numbers a coded
// field carries after its code (a leg head "T160", "IC090"); a plain number field of a data file
// is read with number_field (number_field.h), whole or not at all, never with this.
double parse_double(std::string_view text);

// atoi semantics: leading blanks, sign, decimal digits up to the first other character;
// saturates at the i32 range instead of overflowing. Like parse_double, for typed entries and
// coded fields ("16L" as runway 16), not for a data file's plain number fields.
int32_t parse_int(std::string_view text);

// Truncation toward zero, saturated to the i32 range; NaN gives 0.
int32_t saturate_i32(double value);
// Rounding to nearest, saturated like saturate_i32.
int32_t round_i32(double value);

// Splits a line on blanks and tabs; empty tokens are never produced.
void split_tokens(std::string_view line, std::vector<std::string_view>& out);
std::vector<std::string_view> split_tokens(std::string_view line);

// Token n (0-based) of a line, or an empty view when the line has fewer tokens.
std::string_view token_at(const std::vector<std::string_view>& tokens, size_t n);

// ASCII case-insensitive comparison, as the configuration keys and file names use.
bool iequals(std::string_view a, std::string_view b);
std::string to_upper_ascii(std::string_view text);

// Leading and trailing blanks, tabs, CR and LF removed.
std::string_view trim(std::string_view text);

// Copies text into a fixed buffer of size cap (including the terminator), cutting what does
// not fit; the buffer is always terminated.
void copy_bounded(char* dst, size_t cap, std::string_view text);

}  // namespace vyr
