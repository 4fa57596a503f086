/*
 * Converts text between code page 1252, UTF-8 and UTF-16, with single code points as the meeting
 * place. Each decoder takes one code point from the input and moves the index on, and an encoder
 * or table lookup then appends it to the output. Since a decoder consumes at least one unit per
 * call, the loops end on malformed input too. The functions share only a constant table.
 */
#include "platform/win32/cp1252.h"

namespace vyr {
namespace {

// 0x80..0x9F of the code page; the rest is Latin-1.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The length follows from the size of cp: U+20AC takes the three-byte branch and becomes E2 82 AC.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

void append_utf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out += char16_t(cp);
  } else {
    // What remains after the subtraction is 20 bits, ten for each surrogate: U+1F600 leaves 0xF600
    // and gives D83D DE00.
    cp -= 0x10000;
    out += char16_t(0xD800 + (cp >> 10));
    out += char16_t(0xDC00 + (cp & 0x3FF));
  }
}

// Decodes the code point at text[i], advancing i; malformed input gives U+FFFD.
char32_t next_utf8(std::string_view text, size_t& i) {
  unsigned char c = static_cast<unsigned char>(text[i++]);
  if (c < 0x80) return c;
  int extra;
  char32_t cp;
  // Lead bytes C0 and C1 could only begin overlong forms, and those above F4 only values past
  // U+10FFFF, so they fall through to the replacement character.
  if (c >= 0xC2 && c <= 0xDF) {
    extra = 1;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    extra = 2;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    extra = 3;
    cp = c & 0x07;
  } else {
    return 0xFFFD;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size()) return 0xFFFD;
    unsigned char d = static_cast<unsigned char>(text[i]);
    // The byte that breaks the sequence is not consumed and starts the next call: C3 41 decodes to
    // U+FFFD, then 'A'.
    if ((d & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (d & 0x3F);
    ++i;
  }
  // Rejects overlong forms (E0 80 80 would otherwise give 0), surrogates and values above
  // U+10FFFF, which the lead byte alone does not exclude.
  if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
      (cp >= 0xD800 && cp <= 0xDFFF))
    return 0xFFFD;
  return cp;
}

char32_t next_utf16(std::u16string_view text, size_t& i) {
  char16_t u = text[i++];
  if (u >= 0xD800 && u <= 0xDBFF) {
    if (i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF) {
      char32_t cp = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[i]) - 0xDC00);
      ++i;
      return cp;
    }
    // Only the high surrogate has been consumed, so the unit after it is decoded in its own right.
    return 0xFFFD;
  }
  if (u >= 0xDC00 && u <= 0xDFFF) return 0xFFFD;
  return u;
}

}  // namespace

char32_t cp1252_to_unicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHigh[byte - 0x80];
  return byte;
}

int unicode_to_cp1252(char32_t cp) {
  // U+0080 to U+009F must go through the table: U+0081 is found there and gives 0x81, but U+0080
  // is not, since byte 0x80 stands for U+20AC.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return int(cp);
  for (int k = 0; k < 32; ++k)
    if (kHigh[k] == cp) return 0x80 + k;
  return -1;
}

std::u16string cp1252_to_utf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char c : text) out += char16_t(cp1252_to_unicode(static_cast<unsigned char>(c)));
  return out;
}

std::string cp1252_to_utf8(std::string_view text) {
  std::string out;
  // A lower bound only, as bytes from 0x80 up grow to two or three.
  out.reserve(text.size());
  for (char c : text) append_utf8(out, cp1252_to_unicode(static_cast<unsigned char>(c)));
  return out;
}

std::string utf16_to_cp1252(std::u16string_view text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    int b = unicode_to_cp1252(next_utf16(text, i));
    // The replacement character is not in the code page either, so malformed input also ends up as
    // '?'; a valid surrogate pair gives a single '?'.
    out += b < 0 ? '?' : char(b);
  }
  return out;
}

std::string utf8_to_cp1252(std::string_view text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    int b = unicode_to_cp1252(next_utf8(text, i));
    out += b < 0 ? '?' : char(b);
  }
  return out;
}

std::string utf16_to_utf8(std::u16string_view text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) append_utf8(out, next_utf16(text, i));
  return out;
}

std::u16string utf8_to_utf16(std::string_view text) {
  std::u16string out;
  size_t i = 0;
  while (i < text.size()) append_utf16(out, next_utf8(text, i));
  return out;
}

int cp1252_to_utf16_bounded(const char* text, char16_t* out, int cap) {
  if (text == nullptr || out == nullptr || cap < 1) return 0;
  int n = 0;
  // The cap is tested before the byte is read, and one unit stays free for the terminator.
  while (n < cap - 1 && text[n] != '\0') {
    out[n] = char16_t(cp1252_to_unicode(static_cast<unsigned char>(text[n])));
    ++n;
  }
  out[n] = 0;
  return n;
}

}  // namespace vyr
