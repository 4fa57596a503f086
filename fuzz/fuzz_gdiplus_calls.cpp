// The drawing layer driven by arbitrary bytes (the call sequence is in gdiplus_calls.h). Nothing may
// crash or trip the sanitizers, every call returns, and the surface takes a final fill. Where
// everything drawn lies within 10,000 pixels of the surface, the calls are drawn again without the
// cut at the surface, and the two pictures must be the same but for antialiasing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/gdiplus_calls.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vyr::gdiplus;
  static ULONG_PTR token = 0;
  if (token == 0) GdiplusStartup(&token, nullptr, nullptr);
  bool agree = true;
  vyr::fuzz::PictureDifference d;
  if (vyr::fuzz::replay_gdiplus_calls_cut_and_whole(data, size, &agree, &d) != Ok) std::abort();
  if (!agree) {
    std::fprintf(stderr, "cut and uncut pictures differ: %d of %d pixels off, worst %d\n", d.off, d.inked, d.worst);
    std::abort();
  }
  return 0;
}
