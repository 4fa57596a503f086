// Shared by the procedure-file fuzz targets: a fixed airport line, the input as a procedure file
// whose first line opens that airport's section, and the capacity checks after a load.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/fuzz_sim.h"
#include "navdb/airport_slots.h"
#include "navdb/geodesy.h"

namespace vyr::fuzz {

inline void write_fixture_airport() {
  static const char kLine[] =
      "KTST TEST 400 47.5 -122.3 16L_11900_47.46_-122.31_163_110.30_A_160 16R 34L_1_47.43_-122.31_343\n";
  write_sim_file("\\vyr\\navdata\\apts.txt", reinterpret_cast<const uint8_t*>(kLine), sizeof kLine - 1);
}

// The input, after a section line for the fixture airport.
inline void write_section_file(const char* design_path, const uint8_t* data, size_t size) {
  std::string text = "[KTST]\n";
  text.append(reinterpret_cast<const char*>(data), size);
  write_sim_file(design_path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Every stored leg stands at a place on earth: the loaders skip lines whose position is none.
inline void check_records(const ProcedureRecord* recs, int32_t count, int32_t cap) {
  if (count < 0 || count > cap) __builtin_trap();
  for (int32_t i = 1; i <= count; ++i) {
    if (recs[i].leg_count < 0 || recs[i].leg_count > procedure_leg_capacity) __builtin_trap();
    for (int32_t k = 1; k <= recs[i].leg_count; ++k)
      if (!is_valid_position(recs[i].legs[k].latitude, recs[i].legs[k].longitude)) __builtin_trap();
  }
}

inline void check_slot(const AirportSlot& s) {
  check_records(s.sids, s.sid_count, slot_sid_capacity);
  check_records(s.stars, s.star_count, slot_star_capacity);
  check_records(s.approaches, s.approach_count, slot_approach_capacity);
  if (s.runway_count < 0 || s.runway_count > slot_runway_capacity) __builtin_trap();
  if (!is_valid_position(s.latitude, s.longitude)) __builtin_trap();
  for (int32_t r = 1; r <= s.runway_count; ++r)
    if (!is_valid_position(s.runways[r].latitude, s.runways[r].longitude)) __builtin_trap();
  if (s.transition_count < 0 || s.transition_count > slot_transition_capacity) __builtin_trap();
  if (s.approach_name_count < 0 || s.approach_name_count > slot_approach_name_capacity) __builtin_trap();
  if (approach_name_list_count < 0 || approach_name_list_count > approach_name_list_capacity)
    __builtin_trap();
}

}  // namespace vyr::fuzz
