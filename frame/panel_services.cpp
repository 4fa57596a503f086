/*
 * Reaches the host's panel functions through one import table whose pointer starts null. A wrapper
 * fetches the table, checks the one entry it needs and calls it; when either is absent it does
 * nothing or returns a fallback such as 0, -1, 0.0 or false. Access to a variable by name first
 * looks up an id, and a negative id carries a failed lookup through to the read or write, which
 * then leaves the host alone.
 */
#include "frame/panel_services.h"

#include <cstddef>
#include <cstring>

#include "navdb/geodesy.h"
#include "platform/win32/text.h"

extern "C" {
// The first record names the wanted functions by id and leaves the pointer for the host to fill;
// the zero record ends the list. C linkage keeps the name unmangled.
vyr::ImportRecord ImportTable = {{vyr::kImportPanels, nullptr}, {0, nullptr}};
}

namespace vyr {

namespace {

// The table only counts when it carries the panel id and is at least as large as ours, so an
// entry past the end of a smaller table is never called.
const PanelFunctions* table() {
  // The id is tested before the cast below, since it tells what the pointer points to.
  if (ImportTable.panels.id != kImportPanels || ImportTable.panels.pointer == nullptr) return nullptr;
  auto* t = static_cast<const PanelFunctions*>(ImportTable.panels.pointer);
  if (t->size < sizeof(PanelFunctions)) return nullptr;
  return t;
}

}  // namespace

// Only the table as a whole has been checked here, so a caller must test for null both the result
// and the entry it wants to call.
const PanelFunctions* panel_functions() { return table(); }

bool is_panel_window_visible_ident(uint32_t ident) {
  auto* t = table();
  // False also stands for a missing table or entry, so a caller cannot tell that from a hidden
  // window.
  return t && t->is_panel_window_visible_ident && t->is_panel_window_visible_ident(ident) != 0;
}

int32_t panel_window_toggle(uint32_t ident) {
  auto* t = table();
  return (t && t->panel_window_toggle) ? t->panel_window_toggle(ident) : 0;
}

void element_list_query(ElementHeader* first) {
  if (auto* t = table(); t && t->element_list_query) t->element_list_query(first);
}
void element_list_install(ElementHeader* first, void* arg) {
  if (auto* t = table(); t && t->element_list_install) t->element_list_install(first, arg);
}
void element_list_initialize(ElementHeader* first) {
  if (auto* t = table(); t && t->element_list_initialize) t->element_list_initialize(first);
}
void element_list_update(ElementHeader* first) {
  if (auto* t = table(); t && t->element_list_update) t->element_list_update(first);
}
void element_list_generate(ElementHeader* first, uint32_t arg) {
  if (auto* t = table(); t && t->element_list_generate) t->element_list_generate(first, arg);
}
void element_list_plot(ElementHeader* first) {
  if (auto* t = table(); t && t->element_list_plot) t->element_list_plot(first);
}
void element_list_kill(ElementHeader* first) {
  if (auto* t = table(); t && t->element_list_kill) t->element_list_kill(first);
}

void trigger_key_event(uint32_t id, uint32_t value) {
  if (auto* t = table(); t && t->trigger_key_event) t->trigger_key_event(id, value);
}

// Brought into the int32_t range first, because converting a real outside it is undefined. A
// negative value keeps its two's complement bits: -500 goes out as 0xFFFFFE0C.
uint32_t key_event_value(double value) { return static_cast<uint32_t>(saturate_i32(value)); }

void send_key_event(uint32_t id, double value) { trigger_key_event(id, key_event_value(value)); }

void register_var_by_name(void* address, uint32_t type, const char* name) {
  if (name == nullptr) return;
  if (auto* t = table(); t && t->register_var_by_name) t->register_var_by_name(address, type, name);
}

void initialize_var_by_name(ModuleVar& var, const char* name) {
  if (name == nullptr) return;
  if (auto* t = table(); t && t->initialize_var_by_name) t->initialize_var_by_name(&var, name);
}

void lookup_var(ModuleVar& var) {
  if (auto* t = table(); t && t->lookup_var) t->lookup_var(&var);
}

std::string host_var_text(uint32_t number, size_t max_bytes) {
  ModuleVar v;
  v.number = number;
  lookup_var(v);
  // Only a text the host gives as one is read, and no further than an identifier can reach.
  if (v.type != kVarTypePointer || v.value.text == nullptr) return std::string();
  // strnlen stops at max_bytes, so a text without a terminator is read no further. The result is a
  // copy and does not depend on the host's text afterwards.
  return std::string(v.value.text, strnlen(v.value.text, max_bytes));
}

double host_var_bcd_frequency_mhz(uint32_t number) {
  ModuleVar v;
  v.number = number;
  lookup_var(v);
  // The host may deliver the number as a real or as an integer, and the type says which member to
  // read.
  const uint32_t bcd = v.type == kVarTypeF64 ? static_cast<uint32_t>(saturate_i32(v.value.n)) : v.value.u;
  // The hex digits are read as decimal ones and hold hundredths of a MHz above 100: 0x1170 becomes
  // 1170, then 11.70, then 111.70.
  return convert_digit_base(bcd, 16, 10) / 100.0 + 100.0;
}

void unregister_var_by_name(const char* name) {
  if (name == nullptr) return;
  if (auto* t = table(); t && t->unregister_var_by_name) t->unregister_var_by_name(name);
}

int32_t check_named_variable(const char* name) {
  if (name == nullptr) return -1;
  auto* t = table();
  return (t && t->check_named_variable) ? t->check_named_variable(name) : -1;
}

int32_t register_named_variable(const char* name) {
  if (name == nullptr) return -1;
  auto* t = table();
  return (t && t->register_named_variable) ? t->register_named_variable(name) : -1;
}

double get_named_variable_value(int32_t id) {
  // The lookup answers -1 when it finds nothing, and that must not reach the host as an id.
  if (id < 0) return 0.0;
  auto* t = table();
  return (t && t->get_named_variable_value) ? t->get_named_variable_value(id) : 0.0;
}

void set_named_variable_value(int32_t id, double value) {
  if (id < 0) return;
  if (auto* t = table(); t && t->set_named_variable_value) t->set_named_variable_value(id, value);
}

// A name that is not found reads as 0.0, just like a variable that holds 0; a caller that has to
// tell them apart must check the name itself.
double read_named_variable(const char* name) { return get_named_variable_value(check_named_variable(name)); }

void write_named_variable(const char* name, double value) {
  // Looks the name up without registering it, so a write to a name that is not found is dropped.
  set_named_variable_value(check_named_variable(name), value);
}

bool execute_calculator_code(const char* code, double* f, int32_t* i, const char** s) {
  // The outputs are cleared before the tests that can return early, so a caller that ignores the
  // result finds 0 or null there instead of an old value.
  if (f) *f = 0.0;
  if (i) *i = 0;
  if (s) *s = nullptr;
  if (code == nullptr) return false;
  auto* t = table();
  if (!t || !t->execute_calculator_code) return false;
  return t->execute_calculator_code(code, f, i, s) != 0;
}

double calculator_f64(const char* code) {
  double v = 0.0;
  // The result is not looked at: with no table, no entry or null code, v is still 0.0.
  execute_calculator_code(code, &v, nullptr, nullptr);
  return v;
}

int32_t calculator_i32(const char* code) {
  int32_t v = 0;
  execute_calculator_code(code, nullptr, &v, nullptr);
  return v;
}

void register_key_event_handler(KeyEventHandler handler, void* user) {
  if (handler == nullptr) return;
  if (auto* t = table(); t && t->register_key_event_handler) t->register_key_event_handler(handler, user);
}

void unregister_key_event_handler(KeyEventHandler handler, void* user) {
  if (handler == nullptr) return;
  if (auto* t = table(); t && t->unregister_key_event_handler) t->unregister_key_event_handler(handler, user);
}

}  // namespace vyr
