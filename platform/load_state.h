// Bringing a global back to the value it holds when the module is loaded: every subsystem's
// reset assigns its globals through these, so arrays of any rank and records with default member
// values need no loop of their own.
#pragma once
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace vyr {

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
void reset_value(T (&values)[N]) {
  for (T& value : values) reset_value(value);
}

// An array back to the rows it is loaded with.
template <class T, std::size_t N>
void reset_value(T (&values)[N], const T (&initial)[N]) {
  for (std::size_t i = 0; i < N; ++i) values[i] = initial[i];
}

}  // namespace vyr
