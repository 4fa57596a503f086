// The drawing layer driven by arbitrary bytes (the call sequence is in gdiplus_calls.h). Nothing may
// crash or trip the sanitizers, every call returns, and the surface takes a final fill.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/gdiplus_calls.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vyr::gdiplus;
  static ULONG_PTR token = 0;
  if (token == 0) GdiplusStartup(&token, nullptr, nullptr);
  PixelSurface surface(48, 40);
  if (vyr::fuzz::replay_gdiplus_calls(data, size, surface) != Ok) std::abort();
  return 0;
}
