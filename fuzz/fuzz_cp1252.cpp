// The text conversions of the drawing layer: any bytes convert without fault, and CP1252 texts
// come back unchanged through UTF-8 and UTF-16.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/win32/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::u16string u16 = vyr::utf8_to_utf16(bytes);
  std::string back = vyr::utf16_to_utf8(u16);
  if (vyr::utf8_to_utf16(back) != u16) std::abort();  // valid UTF-8 out, stable afterwards
  std::string narrow = vyr::utf8_to_cp1252(bytes);
  (void)narrow;
  if (vyr::utf8_to_cp1252(vyr::cp1252_to_utf8(bytes)) != bytes) std::abort();
  if (vyr::utf16_to_cp1252(vyr::cp1252_to_utf16(bytes)) != bytes) std::abort();
  std::u16string odd(size / 2, u'\0');
  for (size_t k = 0; k < odd.size(); ++k) odd[k] = char16_t(data[2 * k] | (data[2 * k + 1] << 8));
  (void)vyr::utf16_to_utf8(odd);
  (void)vyr::utf16_to_cp1252(odd);
  char16_t buf[8];
  std::string z = bytes.substr(0, bytes.find('\0'));
  int n = vyr::cp1252_to_utf16_bounded(z.c_str(), buf, 8);
  if (n < 0 || n > 7 || buf[n] != 0) std::abort();
  return 0;
}
