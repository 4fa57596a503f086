// Arbitrary bytes as the rows of the magnetic model's coefficient file: parsed and evaluated at
// a few positions and times. Rows are cut at the table's width; any numbers (huge, NaN) must
// leave the model evaluable without fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "navdb/magvar.h"
#include "platform/win32/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  int32_t rows = 0;
  while (!text.empty() && rows < vyr::kWmmRowCapacity) {
    const size_t end = text.find('\n');
    vyr::copy_bounded(vyr::wmm_coefficient_lines[rows++], vyr::kWmmRowLength, text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  vyr::wmm_line_count = rows;
  const int32_t degrees[] = {12, 1, 99};
  for (int32_t degree : degrees) {
    vyr::wmm_init(&degree);
    float dec = 0, dip = 0, ti = 0, gv = 0;
    const float points[][4] = {{1.0f, 47.0f, -122.0f, 2005.0f}, {0.0f, 90.0f, 0.0f, 2010.0f}, {30.0f, -89.9f, 179.9f, 1900.0f}};
    for (const auto& p : points) vyr::wmm_compute(p[0], p[1], p[2], p[3], dec, dip, ti, gv);
  }
  vyr::round_declination(static_cast<float>(size) * 1e30f);
  return 0;
}
