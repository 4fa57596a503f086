// The FSUIPC offsets the module reads and writes, with their scalings (little-endian).
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

namespace fsuipc_offset {
// Tank levels (4 bytes, write): fraction of capacity x 8388608.
constexpr uint32_t kCentreTank = 0x0B74;
constexpr uint32_t kLeftMainTank = 0x0B7C;
constexpr uint32_t kLeftAuxTank = 0x0B84;
constexpr uint32_t kLeftTipTank = 0x0B8C;
constexpr uint32_t kRightMainTank = 0x0B94;
constexpr uint32_t kRightAuxTank = 0x0B9C;
constexpr uint32_t kRightTipTank = 0x0BA4;
// Weights (read): zero-fuel weight lb x 256 (4 bytes), payload station count (4 bytes), and
// station n (1..61) as an f64 in lb at 0x1400 + 48 x (n - 1).
constexpr uint32_t kZeroFuelWeight = 0x3BFC;
constexpr uint32_t kPayloadStationCount = 0x13FC;
constexpr uint32_t kPayloadStations = 0x1400;
constexpr uint32_t kPayloadStationStride = 48;
constexpr int kMaxPayloadStations = 61;
// Active-runway request block.
constexpr uint32_t kRunwayRequest = 0xD000;   // write 19417 to ask, 0 to finish
constexpr uint32_t kRunwayAirport = 0xD004;   // 4 ident characters
constexpr uint32_t kRunwayAnswer12 = 0xD00C;  // number, code, number, code
constexpr uint32_t kRunwayAnswer34 = 0xD010;
constexpr uint32_t kRunwayAsk = 19417;
// Tower view position (8 bytes each, write).
constexpr uint32_t kTowerLatitude = 0x0D50;
constexpr uint32_t kTowerLongitude = 0x0D58;
constexpr uint32_t kTowerAltitude = 0x0D60;
}  // namespace fsuipc_offset

// A tank level from a fraction of capacity (0x800000 = full); the fraction is kept within 0..1
// so a level never wraps or turns negative.
int32_t fsuipc_tank_level(double fraction);
// Offset of payload station n (1..61); 0 for a station out of range.
uint32_t fsuipc_payload_station_offset(int n);
// Zero-fuel weight in lb from its raw value (lb x 256).
double fsuipc_zero_fuel_weight(int32_t raw);
// Tower view position values: degrees and feet scaled and truncated to a signed 64-bit integer
// (saturated at its range, NaN 0); the altitude sits in the upper 32 bits, the lower 32 are 0.
int64_t fsuipc_tower_latitude(double degrees);
int64_t fsuipc_tower_longitude(double degrees);
int64_t fsuipc_tower_altitude(double feet);
// Designator letter of a runway code: 1 "L", 2 "R", 3 "C", 4 "W", other codes none.
const char* fsuipc_runway_designator(int code);

}  // namespace vyr
