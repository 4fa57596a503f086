// The texts of procedure legs, each stored once: a leg keeps only the numbers of its texts. A
// loaded slot holds tens of thousands of legs whose runways, transitions, approach names, roles and
// altitudes repeat from leg to leg, so a leg record stays small while its texts read as before.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vyr {

// The number of a text in the leg text table (0 is the empty text). The table only grows: it holds
// each distinct text of the procedure files read so far, so its size follows the data set, not the
// number of loads. Used from the gauge thread only, like the slots it serves.
uint32_t intern_leg_text(std::string_view text);
// The text of a number; the empty text for 0 or a number the table does not hold.
std::string_view leg_text_view(uint32_t id);
const char* leg_text_c_str(uint32_t id);
// Texts held and the bytes they and their index take (for the memory figures).
size_t leg_text_count();
size_t leg_text_table_bytes();

// One text field of a leg. Width counts the terminating character of the record text it stands
// for: a text set into it is cut to Width - 1 characters; Width 0 keeps it whole.
template <size_t Width>
class LegText {
 public:
  LegText() = default;
  LegText(std::string_view text) { assign(text); }  // NOLINT: set like the record text it replaces
  LegText& operator=(std::string_view text) {
    assign(text);
    return *this;
  }
  void assign(std::string_view text) {
    if (Width != 0 && text.size() > Width - 1) text = text.substr(0, Width - 1);
    id_ = intern_leg_text(text);
  }
  void clear() { id_ = 0; }

  bool empty() const { return id_ == 0; }
  size_t size() const { return leg_text_view(id_).size(); }
  std::string_view view() const { return leg_text_view(id_); }
  // Reads as the terminated record text it replaces (indexing, text functions, comparisons).
  const char* c_str() const { return leg_text_c_str(id_); }
  operator const char*() const { return leg_text_c_str(id_); }  // NOLINT

  friend bool operator==(const LegText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const LegText& a, const char* b) { return a.view() == std::string_view(b); }
  template <size_t W>
  friend bool operator==(const LegText& a, const LegText<W>& b) { return a.view() == b.view(); }
  friend std::string operator+(std::string a, const LegText& b) { return a.append(b.view()); }
  friend std::string operator+(const LegText& a, std::string_view b) {
    return std::string(a.view()).append(b);
  }

 private:
  uint32_t id_ = 0;
};

// Written like the record texts a leg field replaces.
template <size_t Width>
inline void set_text(LegText<Width>& field, std::string_view text) {
  field.assign(text);
}

}  // namespace vyr
