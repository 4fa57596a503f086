// Bringing a global back to the value it holds when the module is loaded: every subsystem's
// reset assigns its globals through these, so arrays of any rank and records with default member
// values need no loop of their own.
#pragma once
#include <fcntl.h>
#include <sys/mman.h>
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

inline constexpr std::uint64_t kPagePresent = 1ull << 63, kPageSwapped = 1ull << 62, kPageOfFile = 1ull << 61;

// Whether a page-map entry shows its page written since the start: swapped out, or present and
// not the unwritten page of the file.
inline bool entry_shows_write(std::uint64_t e) {
  return (e & kPageSwapped) != 0 || ((e & kPagePresent) != 0 && (e & kPageOfFile) == 0);
}

// Reads the entries of pages first.. into entries; false unless all were read.
inline bool read_entries(int fd, std::uintptr_t first, std::uint64_t* entries, std::size_t count) {
  const std::size_t want = count * sizeof(std::uint64_t);
  std::size_t got = 0;
  while (got < want) {
    const ssize_t n = ::pread(fd, reinterpret_cast<char*>(entries) + got, want - got,
                              static_cast<off_t>(first * sizeof(std::uint64_t) + got));
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got == want;
}

// Whether the map shows a page this call has just written as written. A map that reads, but as
// zeros (or otherwise says nothing true), would have every written record kept: it is no map.
inline bool map_shows_writes(int fd, std::uintptr_t page) {
  void* const probe = ::mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (probe == MAP_FAILED) return false;
  *static_cast<volatile unsigned char*>(probe) = 1;
  std::uint64_t entry = 0;
  const bool read = read_entries(fd, reinterpret_cast<std::uintptr_t>(probe) / page, &entry, 1);
  ::munmap(probe, page);
  return read && entry_shows_write(entry);
}

// Which pages of a range still hold what the program was loaded with: a page never written since
// the start (not present and not swapped out, or present as the unwritten page of the file) holds
// the load image, zeros for the tables. Without the kernel's page map, or with one that does not
// show a page just written, every page counts as written.
class LoadImage {
 public:
  LoadImage(const void* begin, std::size_t bytes, const char* page_map = "/proc/self/pagemap") {
    const long page = ::sysconf(_SC_PAGESIZE);
    if (page <= 0 || bytes == 0) return;
    page_ = static_cast<std::uintptr_t>(page);
    first_ = reinterpret_cast<std::uintptr_t>(begin) / page_;
    const std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(begin) + bytes - 1) / page_;
    std::vector<std::uint64_t> entries(last - first_ + 1);
    const int fd = ::open(page_map, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    const bool read = map_shows_writes(fd, page_) && read_entries(fd, first_, entries.data(), entries.size());
    ::close(fd);
    if (!read) return;
    written_.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) written_[i] = entry_shows_write(entries[i]);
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

template <class T, std::size_t N>
void reset_value(T (&values)[N]);

namespace load_state_detail {

// The records of a table that the page map does not show holding the load image, reset.
template <class T, std::size_t N>
void reset_written_records(T (&values)[N], const char* page_map) {
  const LoadImage image(values, sizeof values, page_map);
  for (T& value : values)
    if (!image.holds_load_image(&value, sizeof value)) reset_value(value);
}

}  // namespace load_state_detail

// A large table keeps the records that still hold the load image untouched, so a reset makes
// no page resident that the program never wrote (a load fills only the first records).
template <class T, std::size_t N>
void reset_value(T (&values)[N]) {
  if constexpr (sizeof values >= load_state_detail::kSparseResetBytes) {
    load_state_detail::reset_written_records(values, "/proc/self/pagemap");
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
