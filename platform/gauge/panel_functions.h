// The host's panel services as the module sees them: the module-variable record, the table of
// panel functions the host hands over through ImportTable, and the import record itself.
// Both sides of this table are ours (the module and the desk host), so its layout is fixed here.
#pragma once
#include <cstdint>

namespace vyr {

// An element of a gauge's element list. Its layout belongs to the gauge records; the panel
// functions only pass pointers to it.
struct ElementHeader;

// Module-variable types used with register_var_by_name.
constexpr uint32_t kVarTypePointer = 38;  // the address of a block or text
constexpr uint32_t kVarTypeU32 = 39;      // an unsigned 32-bit value
constexpr uint32_t kVarTypeF64 = 41;      // a 64-bit float

// The value field of a module variable: the host stores a number, an integer or a text pointer
// depending on the variable; readers take the member that fits the variable.
union ModuleVarValue {
  double n;
  int64_t i;
  uint32_t u;
  const char* text;
  void* p;
};

// One module variable: the host fills `value` on lookup_var, and points `pointer` at another
// module's published block on initialize_var_by_name.
struct ModuleVar {
  uint32_t number = 0;
  void* pointer = nullptr;
  uint32_t type = 0;
  ModuleVarValue value{0.0};
  ModuleVarValue previous{0.0};
};

// Handler of the host's key events: (event id, event data, user data).
using KeyEventHandler = void (*)(uint32_t id, uint32_t data, void* user);

// The panel function table. Every entry may be null; the module treats a null entry as a host
// that does not offer the service.
struct PanelFunctions {
  uint32_t size;  // sizeof(PanelFunctions) as the host built it

  int32_t (*is_panel_window_visible_ident)(uint32_t ident);
  int32_t (*panel_window_toggle)(uint32_t ident);  // nonzero when done

  // Element-list routines; install and generate take the caller's argument.
  void (*element_list_query)(ElementHeader* first);
  void (*element_list_install)(ElementHeader* first, void* arg);
  void (*element_list_initialize)(ElementHeader* first);
  void (*element_list_update)(ElementHeader* first);
  void (*element_list_generate)(ElementHeader* first, uint32_t arg);
  void (*element_list_plot)(ElementHeader* first);
  void (*element_list_kill)(ElementHeader* first);

  int32_t (*trigger_key_event)(uint32_t id, uint32_t value);

  void (*register_var_by_name)(void* address, uint32_t type, const char* name);
  void (*initialize_var_by_name)(ModuleVar* var, const char* name);
  void (*lookup_var)(ModuleVar* var);
  void (*unregister_var_by_name)(const char* name);

  int32_t (*check_named_variable)(const char* name);
  int32_t (*register_named_variable)(const char* name);
  double (*get_named_variable_value)(int32_t id);
  void (*set_named_variable_value)(int32_t id, double value);

  // Evaluates calculator code; exactly one of the result places is given. Nonzero on success.
  int32_t (*execute_calculator_code)(const char* code, double* f, int32_t* i, const char** s);

  int32_t (*register_key_event_handler)(KeyEventHandler handler, void* user);
  int32_t (*unregister_key_event_handler)(KeyEventHandler handler, void* user);
};

// One entry of the import record: {id, pointer}.
struct ImportEntry {
  uint32_t id;
  void* pointer;
};

// Id of the panel-function entry of the import record.
constexpr uint32_t kImportPanels = 0x0F;

// The exported import record: the panel-function entry, then {0, null}.
struct ImportRecord {
  ImportEntry panels;
  ImportEntry end;
};

}  // namespace vyr
