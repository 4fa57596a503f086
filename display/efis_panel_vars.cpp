#include "display/efis_panel_vars.h"

namespace vyr {
namespace {

// Stand-ins for the host's named-variable services until the panel function table is wired.
int32_t check_named_variable(const char*) { return -1; }
void set_named_variable_value(int32_t, double) {}

}  // namespace

void publish_efis_flag(const char* name, uint32_t value) {
  const int32_t id = check_named_variable(name);
  set_named_variable_value(id, static_cast<double>(value));
}

}  // namespace vyr
