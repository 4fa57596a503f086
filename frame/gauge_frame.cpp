/*
 * Holds what the gauges share: the display states, the SimConnect handle, the debug log, the
 * start-up loads and the helpers that walk a gauge's element chain. The loads run through
 * run_startup_loads, which may be called repeatedly because each step first checks whether its
 * data is already there. The draw mode is worked out afresh from the gauge parameter and the
 * visible windows. The module's init and deinit open and close the connection, and the log is
 * closed with it.
 */
#include "frame/gauge_frame.h"
#include "frame/frame_reset.h"

#include <cstdarg>
#include <cstring>

#include "flightplan/stored_plans.h"
#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "frame/key_values.h"
#include "frame/module_state.h"
#include "frame/panel_services.h"
#include "guidance/flight_log.h"
#include "navdb/nav_tables.h"
#include "platform/win32/files.h"

namespace vyr {

SimConnectHandle simconnect_handle = nullptr;
std::FILE* debug_log_file = nullptr;
ElementHeader* draw_image = nullptr;

DisplayState a320eadi_state;
DisplayState b777pfd_state;
DisplayState c17mfd_state;
DisplayState du1000_state;
DisplayState efs50_eadi_state;
DisplayState efs50_ehsi_state;
DisplayState efs50_tcas_state;
DisplayState gnsxls_state;
DisplayState b737nd_state;
DisplayState md11nd_state;
DisplayState mcu_state;
DisplayState md80_state;
DisplayState p1000mfd_state;
DisplayState pl4mfd_state;
DisplayState proline_eicas_state;
DisplayState smiths_state;
DisplayState debug_state;

void module_init() {
  simconnect_open(&simconnect_handle, "System Event", nullptr, 0, nullptr, 0);
}

void module_deinit() {
  simconnect_close(simconnect_handle);
  simconnect_handle = nullptr;
  close_debug_log();
}

// Each gauge hands its own list: the host's routines then act on the elements of the gauge
// they were called for.
void gauge_elements_query(GaugeHeader* gauge) {
  if (ElementHeader* e = first_element(gauge)) element_list_query(e);
}
void gauge_elements_install(GaugeHeader* gauge, void* arg) {
  if (ElementHeader* e = first_element(gauge)) element_list_install(e, arg);
}
void gauge_elements_initialize(GaugeHeader* gauge) {
  if (ElementHeader* e = first_element(gauge)) element_list_initialize(e);
}
void gauge_elements_update(GaugeHeader* gauge) {
  if (ElementHeader* e = first_element(gauge)) element_list_update(e);
}
void gauge_elements_generate(GaugeHeader* gauge, uint32_t arg) {
  if (ElementHeader* e = first_element(gauge)) element_list_generate(e, arg);
}
void gauge_elements_plot(GaugeHeader* gauge) {
  if (ElementHeader* e = first_element(gauge)) element_list_plot(e);
}
void gauge_elements_kill(GaugeHeader* gauge) {
  if (ElementHeader* e = first_element(gauge)) element_list_kill(e);
}

// --- debug log ---

bool open_debug_log() {
  // A log already open is kept, because opening with "w" again would empty it.
  if (debug_log_file != nullptr) return true;
  fill_sim_folder();
  const std::string path = sim_path("\\vyr1.log");
  debug_log_file = std::fopen(path.c_str(), "w");
  // Reports that were held back before the log existed are handed on here, after the open attempt
  // and whatever its outcome.
  write_pending_key_value_reports();
  return debug_log_file != nullptr;
}

void debug_log_write(std::string_view text) {
  if (debug_log_file == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), debug_log_file);
  // Flushed on each write so that the text has left the program's buffer if the host process dies
  // later.
  std::fflush(debug_log_file);
}

void debug_log_printf(const char* format, ...) {
  if (debug_log_file == nullptr || format == nullptr) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(debug_log_file, format, args);
  va_end(args);
  std::fflush(debug_log_file);
}

void close_debug_log() {
  if (debug_log_file == nullptr) return;
  std::fclose(debug_log_file);
  debug_log_file = nullptr;
}

// --- start-up loads ---

void fill_sim_folder() {
  // The first folder found stays for good, so a later change of the current directory does not
  // move the paths built from it.
  if (!sim_folder.empty()) return;
  // Kept whole: a folder cut at a fixed length would name another folder.
  sim_folder = current_directory();
}

// Accepts a name that stays a single path component: separators, a drive colon, control characters
// and ".." anywhere are refused, so "A..B" fails while "A.B" passes.
bool is_valid_aircraft_name(std::string_view name) {
  if (name.empty()) return false;
  if (name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    // Without the unsigned cast, a signed char of 0x80 or above would be negative and fail the
    // control character test, refusing accented names.
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

namespace {

// Tells whether a parameter is one of the words this gauge reserves, which must not be taken as an
// aircraft name. The match is exact and case matters; with kTwo, "VC2" still counts as a name.
bool is_cleared_keyword(NameKeywords keywords, std::string_view name) {
  switch (keywords) {
    case NameKeywords::kNone:
      return false;
    case NameKeywords::kTwo:
      return name == "VC" || name == "WN";
    case NameKeywords::kThree:
      return name == "VC" || name == "VC2" || name == "WN";
  }
  return false;
}

}  // namespace

// The order matters: the folder comes first because the files lie under it, and the settings come
// before the aircraft file, which overrides shared keys. An airport or plan count still at 0 after
// a load makes the next call try again.
void run_startup_loads(const StartupLoads& loads, const char* parameter) {
  const std::string_view param = parameter ? std::string_view(parameter) : std::string_view();
  fill_sim_folder();
  if (loads.config && config_loaded == 0) load_config();
  if (loads.nav_database && airport_count == 0) {
    load_nav_database();
    if (loads.flight_log_after_nav_load) flight_log_update(3);
  }
  if (loads.aircraft) {
    // "GPSSynch" switches synchronisation on wherever it comes, and is never an aircraft name.
    if (loads.honours_gps_synch && param == "GPSSynch") {
      // Set after load_config has run, so the parameter wins over the value in the configuration
      // file.
      synch_fplan_with_fsgps = 1;
    } else if (aircraft_name.empty() && !param.empty() && !is_cleared_keyword(loads.keywords, param)) {
      // Only the gauge that supplied the name loads the file, so it is read once.
      aircraft_name.assign(param);
      // The name is stored before the load and blocks later ones: once a gauge has supplied a
      // name, another gauge's different name is ignored.
      load_aircraft_config();
    }
  }
  if (loads.stored_plans && stored_plan_count == 0) build_stored_plan_list();
}

// --- draw mode ---

uint32_t compute_draw_mode(DrawModeRule rule, const char* parameter, uint32_t popup_window) {
  // Later tests override earlier ones, so their order is part of the rule. With "VC2" and the
  // popup visible, mode first becomes 2; kB777 then returns 0, kNeverReduced keeps 2, and the
  // remaining rules give 3.
  const std::string_view p = parameter ? std::string_view(parameter) : std::string_view();
  if (rule == DrawModeRule::kAlwaysNormal) return 1;
  uint32_t mode = 1;
  if (p == "VC" && is_panel_window_visible_ident(0)) mode = 0;
  if (rule == DrawModeRule::kMainPanelOnly) return mode;
  // A popup_window of 0 means the gauge has no popup, so visibility is not asked for.
  const bool popup_visible = popup_window != 0 && is_panel_window_visible_ident(popup_window);
  // This also replaces the 0 set for "VC" above, so a visible popup takes precedence over ident 0.
  if (popup_visible && p != "WN") mode = 2;
  if (rule == DrawModeRule::kB777) return popup_visible && p == "VC2" ? 0 : mode;
  if (rule == DrawModeRule::kNeverReduced) return mode;
  // kProline gives 3 for "VC2" even with the popup hidden.
  if (p == "VC2" && (popup_visible || rule == DrawModeRule::kProline)) mode = 3;
  return mode;
}

// --- elements ---

ElementHeader* first_element(const GaugeHeader* gauge) {
  if (gauge == nullptr || gauge->elements_list == nullptr) return nullptr;
  // Only the first list entry is used; further elements are reached through its children.
  return gauge->elements_list[0];
}

ElementHeader* first_child(const ElementHeader* element) {
  if (element == nullptr || element->next_element == nullptr) return nullptr;
  return element->next_element[0];
}

// Follows first children n steps down: 0 is the element itself, 2 its grandchild. A chain that
// ends early gives null, which makes hide_element and show_element do nothing.
ElementHeader* chain_element(ElementHeader* first, int n) {
  ElementHeader* e = first;
  for (int i = 0; i < n && e != nullptr; ++i) e = first_child(e);
  return e;
}

void hide_element(ElementHeader* first, int n, uint32_t bits) {
  if (ElementHeader* e = chain_element(first, n)) e->image_flags |= bits;
}

void show_element(ElementHeader* first, int n, uint32_t bits) {
  if (ElementHeader* e = chain_element(first, n)) e->image_flags &= ~bits;
}

void show_element_if(ElementHeader* first, int n, bool shown) {
  if (shown) {
    show_element(first, n);
  } else {
    hide_element(first, n);
  }
}

void connect_drawing_instance(GaugeHeader* gauge) {
  if (gauge == nullptr) return;
  // The flag lives in the gauge's own header, so each gauge tracks its connection separately and
  // disconnect must get the same gauge.
  connect_drawing_gauge(&gauge->module_state.drawing_connected);
}

void disconnect_drawing_instance(GaugeHeader* gauge) {
  if (gauge == nullptr) return;
  disconnect_drawing_gauge(&gauge->module_state.drawing_connected);
}

const char* gauge_parameter(const GaugeHeader* gauge) {
  // An empty string stands in for a missing parameter, so callers can compare the result without a
  // null test.
  if (gauge == nullptr || gauge->parameters == nullptr) return "";
  return gauge->parameters;
}

}  // namespace vyr

namespace vyr {

void reset_gauge_frame_globals() {
  // Closed before the pointers are cleared below; the other way round, the open file and
  // connection would be lost without being released.
  close_debug_log();
  if (simconnect_handle != nullptr) simconnect_close(simconnect_handle);
  simconnect_handle = nullptr;
  debug_log_file = nullptr;
  draw_image = nullptr;
  reset_value(a320eadi_state);
  reset_value(b777pfd_state);
  reset_value(c17mfd_state);
  reset_value(du1000_state);
  reset_value(efs50_eadi_state);
  reset_value(efs50_ehsi_state);
  reset_value(efs50_tcas_state);
  reset_value(gnsxls_state);
  reset_value(b737nd_state);
  reset_value(md11nd_state);
  reset_value(mcu_state);
  reset_value(md80_state);
  reset_value(p1000mfd_state);
  reset_value(pl4mfd_state);
  reset_value(proline_eicas_state);
  reset_value(smiths_state);
  reset_value(debug_state);
}

}  // namespace vyr
