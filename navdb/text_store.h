// A store of texts, each kept once and known by its number: records that would otherwise repeat a
// text, or hold one the data may make long, keep the number instead. The store only grows, by the
// distinct texts it is given, so its size follows the data set, not the number of loads.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vyr {

class TextStore {
 public:
  // The number of a text (0 is the empty text).
  uint32_t intern(std::string_view text);
  // The text of a number; the empty text for 0 or a number the store does not hold.
  std::string_view view(uint32_t id) const;
  const char* c_str(uint32_t id) const;
  // Texts held, and the bytes they and their index take (for the memory figures).
  size_t count() const { return texts_.size(); }
  size_t bytes() const;

 private:
  std::deque<std::string> texts_;  // a deque: the texts never move, so the index may view them
  std::vector<const char*> by_id_{""};
  std::unordered_map<std::string_view, uint32_t> ids_;
};

}  // namespace vyr
