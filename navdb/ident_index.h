// Hash indexes of the airport, navaid and intersection tables by ident, built when the tables are
// loaded, so that resolving a typed ident visits only the records that hold it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "navdb/nav_tables.h"

namespace vyr {

// Rebuilds the three indexes from the tables as they are now.
void build_ident_indexes();

// The load hashes each ident while the record is at hand: slots, indexed like the table and with
// room for its capacity, where it leaves ident_hash of records 1..count (nullptr for a table
// without an index). build_ident_indexes_from_hash_slots then links the indexes from them without
// reading the tables again; every slot of 1..count must have been written.
uint32_t* ident_hash_slots(const NavRecord* table, int32_t capacity);
void build_ident_indexes_from_hash_slots();

// Calls visit(index) for every record of `table` whose ident is `ident`, in ascending table order,
// as a scan of records 1..count would. Returns false, visiting nothing, when the table has no
// index that matches its present contents (the caller then scans the table itself).
template <typename Visit>
bool for_each_ident_match(const NavRecord* table, int32_t count, std::string_view ident, Visit&& visit);

namespace ident_index_detail {

struct IdentIndex {
  const NavRecord* table = nullptr;
  int32_t count = -1;            // the count it was built for; -1 never built
  uint32_t mask = 0;             // bucket count - 1 (a power of two)
  int32_t* head = nullptr;       // first record of each bucket, 0 none
  int32_t* next = nullptr;       // next record of the same bucket, 0 none; indexed like the table
  std::string first_ident;       // idents of records 1 and count when built, to notice a table
  std::string last_ident;        // that was refilled to the same count without a load
};

const IdentIndex* index_for(const NavRecord* table, int32_t count);
uint32_t ident_hash(std::string_view ident);

}  // namespace ident_index_detail

template <typename Visit>
bool for_each_ident_match(const NavRecord* table, int32_t count, std::string_view ident, Visit&& visit) {
  const ident_index_detail::IdentIndex* ix = ident_index_detail::index_for(table, count);
  if (ix == nullptr) return false;
  for (int32_t i = ix->head[ident_index_detail::ident_hash(ident) & ix->mask]; i != 0; i = ix->next[i]) {
    if (std::string_view(table[i].ident) == ident) visit(i);
  }
  return true;
}

}  // namespace vyr
