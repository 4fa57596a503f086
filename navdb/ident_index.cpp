#include "navdb/ident_index.h"
#include "navdb/navdb_reset.h"

#include <cstring>
#include <memory>

namespace vyr {
namespace ident_index_detail {

namespace {

struct Storage {
  IdentIndex index;
  std::unique_ptr<int32_t[]> head;
  std::unique_ptr<int32_t[]> next;
  uint32_t head_size = 0;
  int32_t next_size = 0;
};

Storage airports, navaids, intersections;

Storage* storage_for(const NavRecord* table) {
  return table == airport_table        ? &airports
         : table == navaid_table       ? &navaids
         : table == intersection_table ? &intersections
                                       : nullptr;
}

void reserve_next(Storage& s, int32_t records) {
  if (s.next_size >= records + 1) return;
  s.next.reset(new int32_t[static_cast<size_t>(records) + 1]);
  s.next_size = records + 1;
}

// hashed: next[1..count] already hold the records' ident hashes (left there by the loader).
void build(Storage& s, const NavRecord* table, int32_t count, int32_t capacity, bool hashed) {
  if (count > capacity) count = capacity;
  if (count < 0) count = 0;
  // About two buckets per record keeps the chains short.
  uint32_t buckets = 1024;
  while (buckets < static_cast<uint32_t>(count) * 2u && buckets < (1u << 22)) buckets <<= 1;
  if (s.head_size != buckets) {
    s.head.reset(new int32_t[buckets]);
    s.head_size = buckets;
  }
  if (hashed && s.next_size < count + 1) hashed = false;
  if (!hashed) reserve_next(s, count);
  std::memset(s.head.get(), 0, sizeof(int32_t) * buckets);
  s.next[0] = 0;
  // The bucket of every record first, in table order; then the chains, from the last record down
  // so that each runs in ascending table order. The bucket heads are too many to stay in cache:
  // the head a few records ahead is fetched while this one is linked.
  int32_t* const next = s.next.get();
  if (hashed) {
    for (int32_t i = 1; i <= count; ++i) next[i] = static_cast<int32_t>(static_cast<uint32_t>(next[i]) & (buckets - 1));
  } else {
    for (int32_t i = 1; i <= count; ++i) next[i] = static_cast<int32_t>(ident_hash(table[i].ident.view()) & (buckets - 1));
  }
  constexpr int32_t kAhead = 16;
  for (int32_t i = count; i >= 1; --i) {
    if (i > kAhead) __builtin_prefetch(&s.head[s.next[i - kAhead]], 1);
    const auto b = static_cast<uint32_t>(s.next[i]);
    s.next[i] = s.head[b];
    s.head[b] = i;
  }
  IdentIndex& ix = s.index;
  ix.table = table;
  ix.count = count;
  ix.mask = buckets - 1;
  ix.head = s.head.get();
  ix.next = s.next.get();
  ix.first_ident = count >= 1 ? table[1].ident.view() : std::string_view();
  ix.last_ident = count >= 1 ? table[count].ident.view() : std::string_view();
}

}  // namespace

uint32_t ident_hash(std::string_view ident) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : ident) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

const IdentIndex* index_for(const NavRecord* table, int32_t count) {
  const Storage* s = storage_for(table);
  if (s == nullptr) return nullptr;
  const IdentIndex& ix = s->index;
  if (ix.table != table || ix.count != count || count < 1) return nullptr;
  if (table[1].ident.view() != ix.first_ident || table[count].ident.view() != ix.last_ident)
    return nullptr;
  return &ix;
}

}  // namespace ident_index_detail

uint32_t* ident_hash_slots(const NavRecord* table, int32_t capacity) {
  using namespace ident_index_detail;
  Storage* s = storage_for(table);
  if (s == nullptr || capacity < 0) return nullptr;
  reserve_next(*s, capacity);
  // The slots are the chain links: the build turns each hash into its bucket, then its link.
  return reinterpret_cast<uint32_t*>(s->next.get());
}

void build_ident_indexes() {
  using namespace ident_index_detail;
  build(airports, airport_table, airport_count, airport_table_capacity, false);
  build(navaids, navaid_table, navaid_count, navaid_table_capacity, false);
  build(intersections, intersection_table, intersection_count, intersection_table_capacity, false);
}

void build_ident_indexes_from_hash_slots() {
  using namespace ident_index_detail;
  build(airports, airport_table, airport_count, airport_table_capacity, true);
  build(navaids, navaid_table, navaid_count, navaid_table_capacity, true);
  build(intersections, intersection_table, intersection_count, intersection_table_capacity, true);
}

}  // namespace vyr

namespace vyr {

void reset_ident_index_globals() {
  reset_value(ident_index_detail::airports);
  reset_value(ident_index_detail::navaids);
  reset_value(ident_index_detail::intersections);
}

}  // namespace vyr
