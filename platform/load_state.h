// Bringing a global back to the value it holds when the module is loaded: every subsystem's
// reset assigns its globals through these, so arrays of any rank and records with default member
// values need no loop of their own.
#pragma once
#include <cstddef>

namespace vyr {

// A value-initialised T: zero for numbers and pointers, the default member values for records.
template <class T>
void reset_value(T& value) {
  value = T{};
}

template <class T, std::size_t N>
void reset_value(T (&values)[N]) {
  for (T& value : values) reset_value(value);
}

}  // namespace vyr
