/*
 * Converts between plain units and the raw values of the FSUIPC offsets, keeping no state. Input
 * out of range is clamped or answered with 0 or an empty string, not reported.
 */
#include "frame/fsuipc_offsets.h"

#include <cmath>
#include <limits>

namespace vyr {

namespace {

// Truncation toward zero saturated to the i64 range; NaN gives 0.
int64_t saturate_i64(double v) {
  if (std::isnan(v)) return 0;
  // As a double this constant rounds to 2^63, the first value that no longer fits; casting it
  // would be undefined.
  if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

}  // namespace

int32_t fsuipc_tank_level(double fraction) {
  if (std::isnan(fraction) || fraction <= 0.0) return 0;
  if (fraction >= 1.0) return 8388608;
  return static_cast<int32_t>(fraction * 8388608.0);
}

uint32_t fsuipc_payload_station_offset(int n) {
  if (n < 1 || n > fsuipc_offset::kMaxPayloadStations) return 0;
  // Station 3 gives 0x1400 + 48 x 2 = 0x1460.
  return fsuipc_offset::kPayloadStations + fsuipc_offset::kPayloadStationStride * static_cast<uint32_t>(n - 1);
}

double fsuipc_zero_fuel_weight(int32_t raw) { return raw / 256.0; }

int64_t fsuipc_tower_latitude(double degrees) { return saturate_i64(degrees * 477302101697422.25); }

int64_t fsuipc_tower_longitude(double degrees) { return saturate_i64(degrees * 51240955760304312.0); }

int64_t fsuipc_tower_altitude(double feet) {
  int64_t high = saturate_i64(feet * 0.31);
  // Clamped to 32 bits so the narrowing keeps the value: -10 ft gives -3, an upper word of
  // 0xFFFFFFFD. The shift is done unsigned.
  if (high > std::numeric_limits<int32_t>::max()) high = std::numeric_limits<int32_t>::max();
  if (high < std::numeric_limits<int32_t>::min()) high = std::numeric_limits<int32_t>::min();
  return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(static_cast<int32_t>(high))) << 32);
}

const char* fsuipc_runway_designator(int code) {
  switch (code) {
    case 1: return "L";
    case 2: return "R";
    case 3: return "C";
    case 4: return "W";
    default: return "";
  }
}

}  // namespace vyr
