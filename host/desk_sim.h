// The desk host's simulation: the panel function table filled for the module, the SimConnect,
// FSUIPC and keyboard providers, and the flight model advanced one host tick at a time.
//
//   vyr::host::DeskSim sim;
//   sim.install();            // ImportTable and the providers now point at this simulation
//   sim.fm.heading_bug = 120; // or send key events through the module
//   sim.tick(18);             // one simulated second
//
// Only one simulation is installed at a time; the destructor withdraws it.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "host/flight_model.h"
#include "platform/fsuipc/fsuipc.h"
#include "platform/gauge/panel_functions.h"
#include "platform/input/keyboard.h"
#include "platform/simconnect/simconnect.h"

namespace vyr::host {

// What a token or a calculator expression holds: a number, an integer or a text.
struct SimValue {
  enum Kind { kNumber, kInteger, kText } kind = kNumber;
  double number = 0.0;
  int64_t integer = 0;
  std::string text;
};

struct KeyEventRecord {
  uint32_t id;
  uint32_t value;
  bool operator==(const KeyEventRecord&) const = default;
};

struct ModuleVarEntry {
  void* address = nullptr;
  uint32_t type = 0;
};

// SimConnect as the desk host offers it.
struct SimConnectDesk {
  bool present = true;
  std::vector<std::string> opens;       // client names
  std::vector<uint32_t> open_configs;   // configuration indices
  int closes = 0;
  std::vector<std::string> plan_loads;  // paths
  bool is_open = false;
};

// An FSUIPC answer that appears at a given process call after the open (1 = the first).
struct FsuipcScript {
  int at_process;
  uint32_t offset;
  std::vector<uint8_t> bytes;
};

struct FsuipcWrite {
  uint32_t offset;
  std::vector<uint8_t> bytes;
};

struct FsuipcDesk {
  bool present = true;
  std::vector<uint8_t> memory = std::vector<uint8_t>(0x10000, 0);
  std::vector<FsuipcWrite> writes;
  std::vector<FsuipcScript> script;
  int opens = 0;
  int closes = 0;
  int processes_since_open = 0;
  int processes = 0;
  bool is_open = false;

  template <class T>
  void put(uint32_t offset, const T& value) { put_bytes(offset, &value, sizeof value); }
  template <class T>
  T get(uint32_t offset) const {
    T v{};
    get_bytes(offset, &v, sizeof v);
    return v;
  }
  void put_bytes(uint32_t offset, const void* data, size_t size);
  void get_bytes(uint32_t offset, void* data, size_t size) const;
  // Writes logged at an offset, in order.
  std::vector<FsuipcWrite> writes_at(uint32_t offset) const;
  template <class T>
  void answer_at(int process_number, uint32_t offset, const T& value) {
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    script.push_back({process_number, offset, std::vector<uint8_t>(p, p + sizeof value)});
  }
};

struct KeyboardDesk {
  bool present = true;
  bool device_fails = false;  // creating the device fails
  bool read_fails = false;    // reading the device fails
  std::array<int16_t, 256> key_state{};    // per virtual key: 0x8000 down, 1 toggled
  std::array<uint8_t, 256> device_state{};  // per scan code: 0x80 down
  KeyboardHookProc hook = nullptr;
  int hooks_installed = 0;
  int hooks_removed = 0;
  int devices_created = 0;
  int devices_released = 0;
  bool device_live = false;
  int passed_on = 0;  // messages the hook let through to the next hook

  void set_key_down(int32_t vk, bool down);
  void set_key_toggled(int32_t vk, bool toggled);
};

class DeskSim {
 public:
  DeskSim();
  ~DeskSim();
  DeskSim(const DeskSim&) = delete;
  DeskSim& operator=(const DeskSim&) = delete;

  // Puts this simulation behind ImportTable and the platform providers.
  void install();
  void uninstall();
  bool installed() const { return installed_; }
  static DeskSim* current();

  // The tables handed to a module (for a host that fills another module's ImportTable).
  const PanelFunctions* panel_table() const { return &panel_; }
  const SimConnectProvider* simconnect_provider() const { return &simconnect_table_; }
  const FsuipcProvider* fsuipc_provider() const { return &fsuipc_table_; }
  const InputProvider* input_provider() const { return &input_table_; }

  // One host tick: the tick counter counts, clock and flight model advance 1/18 s times the
  // simulation rate (nothing but the counter while paused).
  void tick(int count = 1);
  uint32_t tick_count() const { return tick_count_; }

  // Clock: zulu seconds of the day, day of year and year; local = zulu + local_offset_hours.
  double zulu_seconds = 12 * 3600.0;
  double simulated_seconds = 0.0;  // flown so far, at the simulation rate of each tick
  int zulu_day_of_year = 180;
  int zulu_year = 2026;
  int local_offset_hours = 0;

  FlightModel fm;

  // The simulator folder whose airports give the ground elevation ("\vyr\navdata\apts.txt");
  // empty: no airports, the ground at 0 ft unless set.
  std::string sim_folder;
  // What the desk reports for the environment at the aircraft: the magnetic variation (east
  // positive) from the WMM-2005 model at the position and date, or the value set; the ground
  // elevation of the nearest airport, or the value set; the radio altitude above it; the gear.
  double magnetic_variation() const;
  double ground_elevation() const;
  double radio_altitude() const;
  bool gear_down() const;
  // Holds a value instead of the model's (what `aircraft magvar` and `aircraft ground_elevation` do).
  void set_magnetic_variation(double east_degrees);
  void set_ground_elevation(double feet);
  // The model's answers on their own.
  double model_magnetic_variation() const;
  double airport_ground_elevation() const;
  // The airport nearest to the aircraft in the simulator folder's data ("" without data).
  std::string nearest_airport() const;

  // Radios as the module tunes them: frequencies as the key events carry them (BCD of MHz x 100,
  // BCD of kHz); the frequency tokens hold the four low BCD digits. Station idents are texts.
  uint32_t nav1_frequency_bcd = 0x11080;  // 110.80
  uint32_t nav2_frequency_bcd = 0x11300;  // 113.00
  uint32_t adf_frequency_bcd = 0x0350;    // 350 kHz
  double nav1_obs = 0.0;
  std::string nav1_ident, nav2_ident, adf_ident;
  SimConnectDesk simconnect;
  FsuipcDesk fsuipc;
  KeyboardDesk keyboard;

  // Windows: visibility per ident (the main panel, 0, starts visible) and the toggle log.
  void set_window_visible(uint32_t ident, bool visible);
  bool window_visible(uint32_t ident) const;
  std::vector<uint32_t> window_toggles;
  int element_calls = 0;

  // Named variables, created by the module or by the test (the panel's own gauges).
  int32_t create_named(const std::string& name, double value = 0.0);
  bool has_named(const std::string& name) const;
  double named(const std::string& name) const;  // 0 when missing
  void set_named(const std::string& name, double value);  // creates it when missing
  const std::vector<std::pair<std::string, double>>& named_variables() const { return named_; }

  // Module variables the module registered, and blocks other modules publish.
  bool has_module_var(const std::string& name) const;
  ModuleVarEntry module_var(const std::string& name) const;
  double module_var_f64(const std::string& name) const;    // type 41
  uint32_t module_var_u32(const std::string& name) const;  // type 39
  void* module_var_pointer(const std::string& name) const; // type 38: the published address
  void supply_module_block(const std::string& name, void* address);

  // Tokens: a set token holds its value until cleared; otherwise the flight model answers for
  // the tokens it flies, 773 (avionics power) holds 1, and every other token holds 0.
  void set_token(uint32_t token, double value_in_units);  // converted to raw
  void set_token_raw(uint32_t token, double raw);
  void set_token_integer(uint32_t token, int64_t value);
  void set_token_text(uint32_t token, const std::string& text);
  void clear_token(uint32_t token);
  SimValue token(uint32_t token) const;

  // Calculator code answers by expression text (the flight model answers its altitude ones).
  void set_calculator(const std::string& code, double value);
  void set_calculator_integer(const std::string& code, int64_t value);
  void set_calculator_text(const std::string& code, const std::string& text);
  void clear_calculator(const std::string& code);
  bool calculator(const std::string& code, SimValue& out) const;

  // Key events the module sent, in order (the flight model acts on them as they come).
  std::vector<KeyEventRecord> key_log;
  std::vector<KeyEventRecord> keys_sent(uint32_t id) const;
  // A host key event (the pilot's key assignment): reaches every registered handler. Events the
  // module sends reach the handlers as well, after the flight model has acted on them.
  void host_key_event(uint32_t id, uint32_t data = 0);
  size_t key_handler_count() const { return handlers_.size(); }

  // Keyboard: a key message through the installed hook; true when the hook swallowed it.
  bool keyboard_message(uintptr_t key, intptr_t data = 0);

  // The flight model's reaction to a key event sent by the module.
  void apply_key_event(uint32_t id, uint32_t value);

  // Internals used by the table functions.
  int32_t do_check_named(const char* name) const;
  int32_t do_register_named(const char* name);
  double do_get_named(int32_t id) const;
  void do_set_named(int32_t id, double value);
  void do_register_var(void* address, uint32_t type, const char* name);
  void do_initialize_var(ModuleVar* var, const char* name) const;
  void do_lookup_var(ModuleVar* var) const;
  void do_unregister_var(const char* name);
  int32_t do_calculator(const char* code, double* f, int32_t* i, const char** s) const;
  int32_t do_register_handler(KeyEventHandler handler, void* user);
  int32_t do_unregister_handler(KeyEventHandler handler, void* user);
  int32_t do_fsuipc_process(FsuipcRequest* requests, uint32_t count);

 private:
  bool model_token(uint32_t token, SimValue& out) const;
  bool engine_token(uint32_t token, SimValue& out) const;
  const char* model_text(uint32_t token) const;

  struct Airport {
    std::string ident;
    double latitude, longitude, elevation;
  };
  void load_airports() const;
  const Airport* nearest() const;
  // Writes the models' answers into the flight model before it steps; a value that differs from
  // what was last written there was set by a test and holds from then on.
  void update_environment();

  mutable bool airports_loaded_ = false;
  mutable std::string airports_folder_;
  mutable std::vector<Airport> airports_;
  mutable const Airport* nearest_ = nullptr;
  mutable double nearest_lat_ = 1e9, nearest_lon_ = 1e9;
  mutable double magvar_ = 0.0, magvar_lat_ = 1e9, magvar_lon_ = 1e9, magvar_alt_ = 1e9, magvar_year_ = 1e9;
  double magvar_written_ = 0.0;
  double ground_written_ = 0.0;

  bool installed_ = false;
  uint32_t tick_count_ = 0;
  PanelFunctions panel_{};
  SimConnectProvider simconnect_table_{};
  FsuipcProvider fsuipc_table_{};
  InputProvider input_table_{};
  std::map<uint32_t, bool> windows_;
  std::vector<std::pair<std::string, double>> named_;
  std::map<std::string, ModuleVarEntry> module_vars_;
  std::map<std::string, void*> blocks_;
  std::map<uint32_t, SimValue> tokens_;
  std::map<std::string, SimValue> calculator_;
  std::vector<std::pair<KeyEventHandler, void*>> handlers_;
};

}  // namespace vyr::host
