// Writes of the EFIS overlay flags to the host's named panel variables.
#pragma once
#include <cstdint>

namespace vyr {

// Looks the named panel variable up by name (on every call: the panel may create it at any
// time) and sets it to the flag's value.
void publish_efis_flag(const char* name, uint32_t value);

}  // namespace vyr
