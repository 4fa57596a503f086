#pragma once
#include <cstdint>
namespace vyr { int32_t magvar_at_position(int32_t lat, int32_t lon); }
