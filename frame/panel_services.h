// Module-side panel services: every host service the module uses goes through these calls,
// which forward to the panel function table the host put into ImportTable. Without a table
// (or without an entry) a call does nothing and a query answers as for an unknown variable.
#pragma once
#include <cstdint>
#include <string>

#include "platform/gauge/panel_functions.h"

// The import record the host fills before module_init.
extern "C" vyr::ImportRecord ImportTable;

namespace vyr {

// The host's panel function table, or null while the host has not filled ImportTable.
const PanelFunctions* panel_functions();

// Windows: nonzero when the window (0 = main panel) is visible.
bool is_panel_window_visible_ident(uint32_t ident);
// Shows the popup window when hidden, hides it when shown; the host's result (0 without one).
int32_t panel_window_toggle(uint32_t ident);

// Element-list routines of the host.
void element_list_query(ElementHeader* first);
void element_list_install(ElementHeader* first, void* arg);
void element_list_initialize(ElementHeader* first);
void element_list_update(ElementHeader* first);
void element_list_generate(ElementHeader* first, uint32_t arg);
void element_list_plot(ElementHeader* first);
void element_list_kill(ElementHeader* first);

// Key events: the host's result is not used.
void trigger_key_event(uint32_t id, uint32_t value);
// The value a real number is sent as: truncated toward zero and saturated to i32, then its bit
// pattern as u32 (-1500.7 goes as the pattern of -1500). NaN goes as 0.
uint32_t key_event_value(double value);
// trigger_key_event with key_event_value(value).
void send_key_event(uint32_t id, double value);

// Module variables.
void register_var_by_name(void* address, uint32_t type, const char* name);
void initialize_var_by_name(ModuleVar& var, const char* name);
void lookup_var(ModuleVar& var);
// A host variable given as text (the radio station idents 47 and 56), "" when the host gives none;
// at most max_bytes characters are read.
std::string host_var_text(uint32_t number, size_t max_bytes = 16);
// A radio frequency variable held as BCD digits (24 NAV1, 27 NAV2), in MHz.
double host_var_bcd_frequency_mhz(uint32_t number);
void unregister_var_by_name(const char* name);

// Named panel variables. check_named_variable gives -1 for a variable that does not exist.
int32_t check_named_variable(const char* name);
int32_t register_named_variable(const char* name);
double get_named_variable_value(int32_t id);
void set_named_variable_value(int32_t id, double value);
// By name: look the id up, then read (0 when missing) or write (nothing when missing).
double read_named_variable(const char* name);
void write_named_variable(const char* name, double value);

// Calculator code with one result place; the place is zeroed first, so a failed evaluation
// reads 0. Returns whether the host evaluated it.
bool execute_calculator_code(const char* code, double* f, int32_t* i, const char** s);
double calculator_f64(const char* code);
int32_t calculator_i32(const char* code);

// The module's key-event handler.
void register_key_event_handler(KeyEventHandler handler, void* user);
void unregister_key_event_handler(KeyEventHandler handler, void* user);

}  // namespace vyr
