#include "navdb/text_store.h"

namespace vyr {

uint32_t TextStore::intern(std::string_view text) {
  if (text.empty()) return 0;
  auto found = ids_.find(text);
  if (found != ids_.end()) return found->second;
  const std::string& stored = texts_.emplace_back(text);
  const auto id = static_cast<uint32_t>(by_id_.size());
  by_id_.push_back(stored.c_str());
  ids_.emplace(std::string_view(stored), id);
  return id;
}

std::string_view TextStore::view(uint32_t id) const {
  if (id == 0) return {};
  return id < texts_.size() + 1 ? std::string_view(texts_[id - 1]) : std::string_view();
}

const char* TextStore::c_str(uint32_t id) const { return id < by_id_.size() ? by_id_[id] : ""; }

size_t TextStore::bytes() const {
  size_t total = by_id_.capacity() * sizeof(const char*);
  // A short text sits inside its string; a longer one takes its own buffer.
  for (const std::string& s : texts_)
    total += sizeof(std::string) + (s.capacity() >= sizeof(std::string) / 2 ? s.capacity() + 1 : 0);
  // A node per text and the bucket array of the index.
  total += ids_.size() * (sizeof(std::string_view) + sizeof(uint32_t) + 2 * sizeof(void*));
  total += ids_.bucket_count() * sizeof(void*);
  return total;
}

}  // namespace vyr
