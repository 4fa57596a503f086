// Shared by the navigation table fuzz targets: what every load must leave, whatever the bytes.
#pragma once
#include "navdb/geodesy.h"
#include "navdb/nav_tables.h"

namespace vyr::fuzz {

inline void check_table(const NavRecord* table, int32_t count, int32_t capacity) {
  if (count < 0 || count > capacity) __builtin_trap();
  // A line whose position is no number or off the earth is no record.
  for (int32_t i = 1; i <= count; ++i)
    if (!is_valid_position(table[i].latitude, table[i].longitude)) __builtin_trap();
}

inline void check_tables() {
  check_table(airport_table, airport_count, airport_table_capacity);
  check_table(navaid_table, navaid_count, navaid_table_capacity);
  check_table(intersection_table, intersection_count, intersection_table_capacity);
  check_table(airway_fix_table, airway_fix_count, airway_fix_table_capacity);
  if (navaid_letter_index_count > navaid_count) __builtin_trap();
}

}  // namespace vyr::fuzz
