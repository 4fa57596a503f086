// The text of the published WMM-2005 coefficient file, compiled into the module.
#pragma once
#include <cstdint>

namespace vyr {

extern const char* const wmm2005_text_rows[];
extern const int32_t wmm2005_text_row_count;  // 93: header, 90 coefficient rows, two end marks

}  // namespace vyr
