#include "navdb/leg_texts.h"

#include <deque>
#include <unordered_map>
#include <vector>

namespace vyr {

namespace {

struct LegTextTable {
  std::deque<std::string> texts;  // a deque: the texts never move, so the index may view them
  std::vector<const char*> by_id{""};
  std::unordered_map<std::string_view, uint32_t> ids;
};

LegTextTable& table() {
  static LegTextTable t;
  return t;
}

}  // namespace

uint32_t intern_leg_text(std::string_view text) {
  if (text.empty()) return 0;
  LegTextTable& t = table();
  auto found = t.ids.find(text);
  if (found != t.ids.end()) return found->second;
  const std::string& stored = t.texts.emplace_back(text);
  const auto id = static_cast<uint32_t>(t.by_id.size());
  t.by_id.push_back(stored.c_str());
  t.ids.emplace(std::string_view(stored), id);
  return id;
}

std::string_view leg_text_view(uint32_t id) {
  if (id == 0) return {};
  const LegTextTable& t = table();
  return id < t.texts.size() + 1 ? std::string_view(t.texts[id - 1]) : std::string_view();
}

const char* leg_text_c_str(uint32_t id) {
  const LegTextTable& t = table();
  return id < t.by_id.size() ? t.by_id[id] : "";
}

size_t leg_text_count() { return table().texts.size(); }

size_t leg_text_table_bytes() {
  const LegTextTable& t = table();
  size_t bytes = t.by_id.capacity() * sizeof(const char*);
  // A short text sits inside its string; a longer one takes its own buffer.
  for (const std::string& s : t.texts)
    bytes += sizeof(std::string) + (s.capacity() >= sizeof(std::string) / 2 ? s.capacity() + 1 : 0);
  // A node per text and the bucket array of the index.
  bytes += t.ids.size() * (sizeof(std::string_view) + sizeof(uint32_t) + 2 * sizeof(void*));
  bytes += t.ids.bucket_count() * sizeof(void*);
  return bytes;
}

}  // namespace vyr
