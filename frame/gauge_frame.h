// The module frame: entry and exit, the shared start-up loads of the gauges, the draw mode, the
// annunciator helpers, the debug log and the display states handed to the draw entries.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "display/display_state.h"
#include "platform/gauge/gauge_records.h"
#include "platform/simconnect/simconnect.h"

namespace vyr {

// --- module-wide frame state ---
// The SimConnect client opened by module_init ("System Event"); null when the open failed.
extern SimConnectHandle simconnect_handle;
// The debug log "vyr1.log", open from the first C17_MFD PRE_INITIALIZE to module_deinit.
extern std::FILE* debug_log_file;
// The surface element of the gauge being drawn.
extern ElementHeader* draw_image;

// One drawing state per display family, shared by the family's gauge variants.
extern DisplayState a320eadi_state;
extern DisplayState b777pfd_state;
extern DisplayState c17mfd_state;
extern DisplayState du1000_state;
extern DisplayState efs50_eadi_state;
extern DisplayState efs50_ehsi_state;
extern DisplayState efs50_tcas_state;
extern DisplayState gnsxls_state;
extern DisplayState b737nd_state;
extern DisplayState md11nd_state;
extern DisplayState mcu_state;
extern DisplayState md80_state;
extern DisplayState p1000mfd_state;
extern DisplayState pl4mfd_state;
extern DisplayState proline_eicas_state;
extern DisplayState smiths_state;
extern DisplayState debug_state;

// Module entry: opens the SimConnect client. Exit: closes it and closes the debug log.
void module_init();
void module_deinit();

// The seven element-list routines of every gauge header: each hands the gauge's own first
// element (nothing when the gauge has none) to the host's routine.
void gauge_elements_query(GaugeHeader* gauge);
void gauge_elements_install(GaugeHeader* gauge, void* arg);
void gauge_elements_initialize(GaugeHeader* gauge);
void gauge_elements_update(GaugeHeader* gauge);
void gauge_elements_generate(GaugeHeader* gauge, uint32_t arg);
void gauge_elements_plot(GaugeHeader* gauge);
void gauge_elements_kill(GaugeHeader* gauge);

// --- debug log ---
// Opens "vyr1.log" (truncated) in the simulator folder when not yet open; false when it cannot
// be opened (a later call tries again).
bool open_debug_log();
// Writes the text when the log is open and flushes it, so a crash of the host loses nothing.
void debug_log_write(std::string_view text);
// printf-style line into the log (nothing when it is closed).
void debug_log_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Closes the log (module_deinit).
void close_debug_log();

// --- start-up loads ---
// Which keywords a gauge clears from the aircraft name it takes from its parameter.
enum class NameKeywords { kNone, kTwo /* "VC", "WN" */, kThree /* "VC", "VC2", "WN" */ };

struct StartupLoads {
  bool config = false;        // load_config unless done
  bool nav_database = false;  // load_nav_database while no airport is loaded
  bool aircraft = false;      // aircraft name from the parameter, then load_aircraft_config
  bool stored_plans = false;  // build_stored_plan_list while the catalogue is empty
  bool honours_gps_synch = false;
  NameKeywords keywords = NameKeywords::kThree;
  bool flight_log_after_nav_load = false;  // SMITHS_FMS: flight_log_update(3) after a load
};

// sim_folder from the process's current directory when still empty (the whole path).
void fill_sim_folder();
// The PRE_INITIALIZE loads of a gauge, in order; the parameter is the instance's.
void run_startup_loads(const StartupLoads& loads, const char* parameter);
// Whether a gauge parameter may serve as an aircraft file name: one file-name component, not
// empty, without '/', '\', ':', "..", or control characters.
bool is_valid_aircraft_name(std::string_view name);

// --- draw mode ---
// The display gauges' draw-mode rules.
enum class DrawModeRule {
  kFull,            // 1; "VC" on a visible main panel 0; popup visible and not "WN" 2; then "VC2" 3
  kNeverReduced,    // the same without the last step (never 3)
  kMainPanelOnly,   // only the "VC" step (the MCU: 0 or 1)
  kProline,         // kFull, and "VC2" gives 3 also while the popup window is hidden
  kAlwaysNormal,    // 1 (DEBUG)
  kB777,            // kNeverReduced; "VC2" with the popup window visible is not drawn at all
};
uint32_t compute_draw_mode(DrawModeRule rule, const char* parameter, uint32_t popup_window);

// --- elements ---
// The first element of the gauge's list, and its first child (null when missing).
ElementHeader* first_element(const GaugeHeader* gauge);
ElementHeader* first_child(const ElementHeader* element);
// Element n of the chain of first children (0 = the first element); null when a link is missing.
ElementHeader* chain_element(ElementHeader* first, int n);
// Sets (hide) or clears (show) bits in element n's image flags; a missing link does nothing.
void hide_element(ElementHeader* first, int n, uint32_t bits = kImageHidden);
void show_element(ElementHeader* first, int n, uint32_t bits = kImageHidden);
void show_element_if(ElementHeader* first, int n, bool shown);

// --- GDI+ per instance ---
void connect_drawing_instance(GaugeHeader* gauge);
void disconnect_drawing_instance(GaugeHeader* gauge);

// The instance's parameter text ("" for none).
const char* gauge_parameter(const GaugeHeader* gauge);

}  // namespace vyr
