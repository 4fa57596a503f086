/*
 * Drives the FSUIPC client calls against a simulated provider and checks the scaling helpers that
 * go with them. A connection runs from fsuipc_open to fsuipc_close; in between, reads and writes
 * are merely queued in the caller's buffer until fsuipc_process carries them out, fills the read
 * destinations and empties the queue. Tests that need a provider install a DeskSim first, whose
 * fsuipc member holds the offset memory and counts opens, closes and writes. The last test needs
 * neither connection nor desk, since the helpers are plain arithmetic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "frame/fsuipc_offsets.h"
#include "host/desk_sim.h"
#include "platform/fsuipc/fsuipc.h"

using namespace vyr;
namespace off = vyr::fsuipc_offset;

TEST(Fsuipc, WithoutAProviderTheOpenFailsAndNothingElseWorks) {
  uint32_t result = 99;
  EXPECT_FALSE(fsuipc_open(0, &result, fsuipc_buffer, sizeof fsuipc_buffer));
  EXPECT_EQ(result, kFsuipcErrNoFs);
  // The 5 is a marker: a refused read must leave the destination as it was.
  int32_t v = 5;
  EXPECT_FALSE(fsuipc_read(off::kZeroFuelWeight, 4, &v, &result));
  EXPECT_EQ(result, kFsuipcErrNotOpen);
  EXPECT_FALSE(fsuipc_write(off::kRunwayRequest, 4, &v, &result));
  EXPECT_FALSE(fsuipc_process(&result));
  EXPECT_EQ(v, 5);
  fsuipc_close();
}

TEST(Fsuipc, AbsentModeOfTheDesk) {
  host::DeskSim sim;
  sim.fsuipc.present = false;
  sim.install();
  uint32_t result = 0;
  EXPECT_FALSE(fsuipc_open(0, &result, fsuipc_buffer, sizeof fsuipc_buffer));
  EXPECT_EQ(result, kFsuipcErrNoFs);
  // A refused open does not count as an open on the desk's side.
  EXPECT_EQ(sim.fsuipc.opens, 0);
}

TEST(Fsuipc, ReadsArriveAtProcessAndWritesAreLogged) {
  host::DeskSim sim;
  sim.install();
  // The offset holds the weight times 256, so 30720000 is stored here and fsuipc_zero_fuel_weight
  // turns it back into 120000.
  sim.fsuipc.put<int32_t>(off::kZeroFuelWeight, 120000 * 256);
  sim.fsuipc.put<int32_t>(off::kPayloadStationCount, 2);
  sim.fsuipc.put<double>(fsuipc_payload_station_offset(2), 180.5);
  uint32_t result = 99;
  ASSERT_TRUE(fsuipc_open(0, &result, fsuipc_buffer, sizeof fsuipc_buffer));
  EXPECT_EQ(result, kFsuipcOk);
  int32_t zfw = 0, count = 0;
  double station2 = 0;
  EXPECT_TRUE(fsuipc_read(off::kZeroFuelWeight, 4, &zfw, &result));
  EXPECT_TRUE(fsuipc_read(off::kPayloadStationCount, 4, &count, &result));
  EXPECT_TRUE(fsuipc_read(fsuipc_payload_station_offset(2), 8, &station2, &result));
  EXPECT_EQ(zfw, 0);  // not before the process
  // A full tank is 0x800000, so half a tank is 0x400000, the value the desk must hold after the
  // process.
  int32_t level = fsuipc_tank_level(0.5);
  EXPECT_TRUE(fsuipc_write(off::kCentreTank, 4, &level, &result));
  level = 1;  // the bytes were taken when queued
  EXPECT_TRUE(fsuipc_process(&result));
  EXPECT_EQ(result, kFsuipcOk);
  EXPECT_EQ(fsuipc_zero_fuel_weight(zfw), 120000.0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(station2, 180.5);
  ASSERT_EQ(sim.fsuipc.writes.size(), 1u);
  EXPECT_EQ(sim.fsuipc.writes[0].offset, off::kCentreTank);
  EXPECT_EQ(sim.fsuipc.get<int32_t>(off::kCentreTank), 0x400000);
  fsuipc_close();
  EXPECT_EQ(sim.fsuipc.closes, 1);
  EXPECT_FALSE(fsuipc_read(off::kZeroFuelWeight, 4, &zfw, &result));
}

TEST(Fsuipc, OneConnectionAtATime) {
  host::DeskSim sim;
  sim.install();
  uint32_t result = 0;
  ASSERT_TRUE(fsuipc_open(0, &result, fsuipc_buffer, sizeof fsuipc_buffer));
  // The refused second open must leave the first connection alone and is not counted, which is why
  // the total at the end is 2 and not 3.
  EXPECT_FALSE(fsuipc_open(0, &result, fsuipc_buffer, sizeof fsuipc_buffer));
  EXPECT_EQ(result, kFsuipcErrOpen);
  fsuipc_close();
  EXPECT_TRUE(fsuipc_open(0, &result, fsuipc_buffer, sizeof fsuipc_buffer));
  fsuipc_close();
  EXPECT_EQ(sim.fsuipc.opens, 2);
}

TEST(Fsuipc, RequestsBeyondTheBufferOrTheOffsetRangeAreRefused) {
  host::DeskSim sim;
  sim.install();
  uint32_t result = 0;
  // Sixteen bytes take exactly two 8-byte reads, so the third request is the first that cannot
  // fit.
  uint8_t small[16];
  ASSERT_TRUE(fsuipc_open(0, &result, small, sizeof small));
  double a = 0, b = 0, c = 0;
  EXPECT_TRUE(fsuipc_read(0x1400, 8, &a, &result));
  EXPECT_TRUE(fsuipc_read(0x1430, 8, &b, &result));
  EXPECT_FALSE(fsuipc_read(0x1460, 8, &c, &result));  // the buffer is full
  EXPECT_EQ(result, kFsuipcErrSize);
  EXPECT_TRUE(fsuipc_process(&result));  // processing empties the queue
  EXPECT_TRUE(fsuipc_read(0x1460, 8, &c, &result));
  uint8_t big[64] = {};
  // 0xFFF0 + 32 ends at 0x10010, past the 16-bit offset range. The request is also too large for
  // the 16-byte buffer, yet the data error is expected, so the range has to be tested before the
  // space.
  EXPECT_FALSE(fsuipc_write(0xFFF0, 32, big, &result));
  EXPECT_EQ(result, kFsuipcErrData);
  EXPECT_FALSE(fsuipc_read(0x10000, 4, big, &result));
  // A zero length and a null destination are refused when queued, not later at the process.
  EXPECT_FALSE(fsuipc_read(0x100, 0, big, &result));
  EXPECT_FALSE(fsuipc_read(0x100, 4, nullptr, &result));
  fsuipc_close();
}

TEST(Fsuipc, ScriptedAnswerAppearsAtItsPoll) {
  host::DeskSim sim;
  sim.install();
  // Runways 22L and 04R answer at the third process after the open.
  const uint8_t answer[4] = {22, 1, 4, 2};
  // The four bytes are two pairs of runway number and designator code, copied unchanged into one
  // 32-bit offset value.
  uint32_t packed;
  std::memcpy(&packed, answer, 4);
  sim.fsuipc.answer_at(3, off::kRunwayAnswer12, packed);
  uint32_t result = 0;
  ASSERT_TRUE(fsuipc_open(0, &result, fsuipc_buffer, sizeof fsuipc_buffer));
  int polls = 0;
  uint8_t got[4] = {};
  // The third process fills got[0] with 22 and the increment then makes polls 3, which ends the
  // loop. The limit of 30 keeps a lost answer from looping forever.
  for (; polls < 30 && got[0] == 0; ++polls) {
    uint32_t ask = off::kRunwayAsk;
    // The request is written again on each poll, hence three logged writes for three polls.
    fsuipc_write(off::kRunwayRequest, 4, &ask, &result);
    fsuipc_read(off::kRunwayAnswer12, 4, got, &result);
    fsuipc_process(&result);
  }
  fsuipc_close();
  EXPECT_EQ(polls, 3);
  EXPECT_EQ(got[0], 22);
  EXPECT_STREQ(fsuipc_runway_designator(got[1]), "L");
  EXPECT_STREQ(fsuipc_runway_designator(got[3]), "R");
  EXPECT_EQ(sim.fsuipc.writes_at(off::kRunwayRequest).size(), 3u);
}

TEST(FsuipcScalings, TankLevelsAndTowerView) {
  EXPECT_EQ(fsuipc_tank_level(1.0), 0x800000);
  EXPECT_EQ(fsuipc_tank_level(0.25), 0x200000);
  // Levels are clamped to 0 through 1 before scaling, and a NaN counts as empty.
  EXPECT_EQ(fsuipc_tank_level(1.5), 0x800000);
  EXPECT_EQ(fsuipc_tank_level(-0.1), 0);
  EXPECT_EQ(fsuipc_tank_level(std::nan("")), 0);
  // Stations are numbered from 1 and lie 48 bytes apart: station 61 is at 0x1400 + 2880 = 0x1F40.
  // Numbers outside 1 to 61 give offset 0.
  EXPECT_EQ(fsuipc_payload_station_offset(1), 0x1400u);
  EXPECT_EQ(fsuipc_payload_station_offset(61), 0x1400u + 48u * 60u);
  EXPECT_EQ(fsuipc_payload_station_offset(62), 0u);
  EXPECT_EQ(fsuipc_payload_station_offset(0), 0u);
  EXPECT_EQ(fsuipc_tower_latitude(47.5), static_cast<int64_t>(47.5 * 477302101697422.25));
  EXPECT_EQ(fsuipc_tower_longitude(-122.3), static_cast<int64_t>(-122.3 * 51240955760304312.0));
  // +180 degrees is just past the signed range: it saturates instead of overflowing.
  EXPECT_EQ(fsuipc_tower_longitude(180.0), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(fsuipc_tower_longitude(std::nan("")), 0);
  EXPECT_EQ(fsuipc_tower_altitude(5100.0), static_cast<int64_t>(1581) << 32);
  // The whole number occupies the upper 32 bits and leaves the lower 32 at zero.
  EXPECT_EQ(fsuipc_tower_altitude(5100.0) & 0xFFFFFFFF, 0);
  const char* letters[] = {"", "L", "R", "C", "W", "", "", ""};
  // Codes 5 to 7 have no letter and must give an empty string, not a null pointer.
  for (int code = 0; code < 8; ++code) EXPECT_STREQ(fsuipc_runway_designator(code), letters[code]) << code;
}
