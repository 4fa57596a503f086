/*
 * Forwards each leg text call to one shared store, so ids and lookups agree.
 */
#include "navdb/leg_texts.h"

#include "navdb/text_store.h"

namespace vyr {

namespace {

TextStore& table() {
  // Built on first use, so static initializers elsewhere can already intern texts.
  static TextStore t;
  return t;
}

}  // namespace

uint32_t intern_leg_text(std::string_view text) { return table().intern(text); }
std::string_view leg_text_view(uint32_t id) { return table().view(id); }
const char* leg_text_c_str(uint32_t id) { return table().c_str(id); }
size_t leg_text_count() { return table().count(); }
size_t leg_text_table_bytes() { return table().bytes(); }

}  // namespace vyr
