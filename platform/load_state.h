// Bringing a global back to the value it holds when the module is loaded: every subsystem's
// reset assigns its globals through these, so arrays of any rank and records with default member
// values need no loop of their own.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace vyr {

namespace load_state_detail {

// Which pages of a range still hold what the program was loaded with: a page never written since
// the start (not present and not swapped out, or present as the unwritten page of the file) holds
// the load image, zeros for the tables. Without the kernel's page map every page counts as written.
class LoadImage {
 public:
  LoadImage(const void* begin, std::size_t bytes) {
    const long page = ::sysconf(_SC_PAGESIZE);
    if (page <= 0 || bytes == 0) return;
    page_ = static_cast<std::uintptr_t>(page);
    first_ = reinterpret_cast<std::uintptr_t>(begin) / page_;
    const std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(begin) + bytes - 1) / page_;
    std::vector<std::uint64_t> entries(last - first_ + 1);
    const int fd = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    const std::size_t want = entries.size() * sizeof(std::uint64_t);
    std::size_t got = 0;
    while (got < want) {
      const ssize_t n = ::pread(fd, reinterpret_cast<char*>(entries.data()) + got, want - got,
                                static_cast<off_t>(first_ * sizeof(std::uint64_t) + got));
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got != want) return;
    constexpr std::uint64_t kPresent = 1ull << 63, kSwapped = 1ull << 62, kFilePage = 1ull << 61;
    written_.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const std::uint64_t e = entries[i];
      written_[i] = (e & kSwapped) != 0 || ((e & kPresent) != 0 && (e & kFilePage) == 0);
    }
  }
  // True when every page under [p, p + n) holds the load image.
  bool holds_load_image(const void* p, std::size_t n) const {
    if (written_.empty() || n == 0) return false;
    const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(p) / page_ - first_;
    const std::uintptr_t b = (reinterpret_cast<std::uintptr_t>(p) + n - 1) / page_ - first_;
    if (b >= written_.size()) return false;
    for (std::uintptr_t i = a; i <= b; ++i)
      if (written_[i]) return false;
    return true;
  }

 private:
  std::uintptr_t page_ = 1, first_ = 0;
  std::vector<bool> written_;
};

// Arrays this large are reset record by record only where they were written.
constexpr std::size_t kSparseResetBytes = 64 * 1024;

}  // namespace load_state_detail

// A value-initialised T: zero for numbers and pointers, the default member values for records.
// A record is rebuilt in zeroed storage, as the loader leaves it: a text or list gives back what
// it had grown to, and the padding between members is zero again.
template <class T, class... Initial>
void reset_value(T& value, Initial&&... initial) {
  if constexpr (std::is_scalar_v<T>) {
    value = T(std::forward<Initial>(initial)...);
  } else {
    std::destroy_at(&value);
    std::memset(static_cast<void*>(&value), 0, sizeof value);
    if constexpr (std::is_constructible_v<T, Initial&&...>) {
      std::construct_at(&value, std::forward<Initial>(initial)...);
    } else {
      // An aggregate given its first members (compilers without parenthesised aggregate init).
      ::new (static_cast<void*>(&value)) T{std::forward<Initial>(initial)...};
    }
  }
}

// A large table keeps the records that still hold the load image untouched, so a reset makes
// no page resident that the program never wrote (a load fills only the first records).
template <class T, std::size_t N>
void reset_value(T (&values)[N]) {
  if constexpr (sizeof values >= load_state_detail::kSparseResetBytes) {
    const load_state_detail::LoadImage image(values, sizeof values);
    for (T& value : values)
      if (!image.holds_load_image(&value, sizeof value)) reset_value(value);
  } else {
    for (T& value : values) reset_value(value);
  }
}

// An array back to the rows it is loaded with.
template <class T, std::size_t N>
void reset_value(T (&values)[N], const T (&initial)[N]) {
  for (std::size_t i = 0; i < N; ++i) values[i] = initial[i];
}

}  // namespace vyr
