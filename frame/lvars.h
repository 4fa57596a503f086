// [Lvars] bindings of the aircraft file: named panel variables of the aircraft's own switches
// bound to the module's display and LNAV actions, applied by the SERVER gauge at every update.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vyr {

struct LvarBinding {
  std::string name;    // the named variable watched (blanks kept)
  int32_t trigger = 0; // the value that selects the action, for the actions that use it
  std::string action;  // action name, compared exactly
  int32_t param = 0;   // parameter of the action (the range of MapRange)
  int32_t last_switch = 0;  // LnavOn: the switch's whole value seen last
  uint32_t engage_pending = 0;  // LnavOn: switched on, LNAV to engage once it can
};

constexpr int32_t kLvarBindingMax = 99;
// Bindings 1..lvar_binding_count (entry 0 unused).
extern LvarBinding lvar_bindings[kLvarBindingMax + 1];
extern int32_t lvar_binding_count;

// One raw line of the [Lvars] section; false (nothing added) when the line is not a binding
// or the table is full. A trigger or parameter written that is not a number is no binding, and
// is reported as not taken from the file (the aircraft file when none is named).
bool parse_lvar_line(std::string_view line);
bool parse_lvar_line(std::string_view line, std::string_view file);

// Applies every binding in order (SERVER PRE_UPDATE).
void apply_lvar_bindings();

}  // namespace vyr
