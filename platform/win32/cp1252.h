// Conversions between the module's narrow texts (Windows code page 1252, as the original host's ANSI
// code page) and Unicode. Bytes that the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the control characters of the same value, as the Windows conversion does, so every byte
// converts and back again.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vyr {

// The Unicode code point of one CP1252 byte.
char32_t cp1252_to_unicode(unsigned char byte);
// The CP1252 byte of a code point, or -1 when the code page has none.
int unicode_to_cp1252(char32_t code_point);

std::u16string cp1252_to_utf16(std::string_view text);
std::string cp1252_to_utf8(std::string_view text);
// Unicode back to CP1252; characters the code page lacks become '?'.
std::string utf16_to_cp1252(std::u16string_view text);
std::string utf8_to_cp1252(std::string_view text);

// UTF-16 <-> UTF-8. Unpaired surrogates and malformed UTF-8 become U+FFFD.
std::string utf16_to_utf8(std::u16string_view text);
std::u16string utf8_to_utf16(std::string_view text);

// Converts a NUL-terminated CP1252 text into a fixed UTF-16 buffer of cap units: at most cap - 1
// units and a terminator (a longer text is cut). Returns the number of units written without the
// terminator; a null text or cap below 1 writes nothing and returns 0.
int cp1252_to_utf16_bounded(const char* text, char16_t* out, int cap);

}  // namespace vyr
