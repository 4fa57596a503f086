/*
 * Plays the simulator for gauge modules: free functions in panel, SimConnect, FSUIPC and input
 * tables pass each call to the one installed DeskSim, which answers from its flight model, its
 * variable stores and its interface records. The tables answer with failure or neutral values
 * until install() has run and after uninstall(). A variable read by number takes a value set by
 * hand first and asks the flight model only when there is none. Key events travel the other way:
 * they are logged, change the model, then reach the registered handlers. tick() carries time
 * forward, renewing ground elevation and magnetic variation before it steps the aircraft.
 */
#include "host/desk_sim.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frame/panel_services.h"
#include "host/sim_units.h"
#include "navdb/magvar.h"
#include "navdb/nav_text.h"
#include "platform/win32/files.h"
#include "platform/win32/number_field.h"
#include "platform/win32/text.h"

namespace vyr::host {

namespace {

// The tables hold plain function pointers without a user argument, so this pointer is how they
// find their object. Null means nothing is installed, and each table function tests for that
// before using it.
DeskSim* g_current = nullptr;

// ---- panel function table -------------------------------------------------------------------

int32_t t_window_visible(uint32_t ident) { return g_current && g_current->window_visible(ident) ? 1 : 0; }
// The ident is logged before the flip. A window that has not been seen yet counts as hidden, so
// its first toggle shows it.
int32_t t_window_toggle(uint32_t ident) {
  if (!g_current) return 0;
  g_current->window_toggles.push_back(ident);
  g_current->set_window_visible(ident, !g_current->window_visible(ident));
  return 1;
}
// Element calls are counted and do nothing else. This one function fills the query, initialize,
// update, plot and kill entries, so element_calls cannot tell those apart.
void t_element(ElementHeader*) {
  if (g_current) ++g_current->element_calls;
}
void t_element_install(ElementHeader*, void*) {
  if (g_current) ++g_current->element_calls;
}
void t_element_generate(ElementHeader*, uint32_t) {
  if (g_current) ++g_current->element_calls;
}
// Order matters: the event is logged, then applied to the model, then handed on, so a handler that
// reads the aircraft already sees the new state.
int32_t t_trigger_key(uint32_t id, uint32_t value) {
  if (!g_current) return 0;
  g_current->key_log.push_back({id, value});
  g_current->apply_key_event(id, value);
  // The host processes the module's events like any other: registered handlers see them too.
  g_current->host_key_event(id, value);
  return 1;
}
void t_register_var(void* address, uint32_t type, const char* name) {
  if (g_current && name) g_current->do_register_var(address, type, name);
}
void t_initialize_var(ModuleVar* var, const char* name) {
  if (g_current && var && name) g_current->do_initialize_var(var, name);
}
void t_lookup_var(ModuleVar* var) {
  if (g_current && var) g_current->do_lookup_var(var);
}
void t_unregister_var(const char* name) {
  if (g_current && name) g_current->do_unregister_var(name);
}
// Ids are indexes and 0 is a valid one, so failure has to be -1 here and in the registration
// below.
int32_t t_check_named(const char* name) { return g_current && name ? g_current->do_check_named(name) : -1; }
int32_t t_register_named(const char* name) { return g_current && name ? g_current->do_register_named(name) : -1; }
double t_get_named(int32_t id) { return g_current ? g_current->do_get_named(id) : 0.0; }
void t_set_named(int32_t id, double value) {
  if (g_current) g_current->do_set_named(id, value);
}
// When the code has no answer the result is 0 and the three outputs keep what the caller had in
// them.
int32_t t_calculator(const char* code, double* f, int32_t* i, const char** s) {
  return g_current && code ? g_current->do_calculator(code, f, i, s) : 0;
}
int32_t t_register_handler(KeyEventHandler h, void* user) {
  return g_current && h ? g_current->do_register_handler(h, user) : 0;
}
int32_t t_unregister_handler(KeyEventHandler h, void* user) {
  return g_current && h ? g_current->do_unregister_handler(h, user) : 0;
}

// ---- SimConnect ---------------------------------------------------------------------------

// The client handle is the address of the desk's SimConnect record.
void* s_open(const char* name, uint32_t config) {
  // With present switched off the open fails and nothing is recorded, so a module can be run as if
  // SimConnect were not there.
  if (!g_current || !g_current->simconnect.present) return nullptr;
  g_current->simconnect.opens.push_back(name ? name : "");
  g_current->simconnect.open_configs.push_back(config);
  g_current->simconnect.is_open = true;
  return &g_current->simconnect;
}
void s_close(void* client) {
  // A handle that is not the current desk's record is ignored and does not count as a close.
  if (!g_current || client != &g_current->simconnect) return;
  ++g_current->simconnect.closes;
  g_current->simconnect.is_open = false;
}
int32_t s_plan_load(void* client, const char* path) {
  // A load needs the right handle and an open connection. The path is only recorded for later
  // inspection; no plan is read, and a null path is kept as an empty text.
  if (!g_current || client != &g_current->simconnect || !g_current->simconnect.is_open) return kSimConnectFail;
  g_current->simconnect.plan_loads.push_back(path ? path : "");
  return kSimConnectOk;
}

// ---- FSUIPC -------------------------------------------------------------------------------

int32_t f_open(uint32_t) {
  // Opening while already open succeeds again, adds to the count and restarts the timing of the
  // scripted memory changes, which are numbered from the latest open.
  if (!g_current || !g_current->fsuipc.present) return 0;
  auto& f = g_current->fsuipc;
  ++f.opens;
  f.is_open = true;
  f.processes_since_open = 0;
  return 1;
}
void f_close() {
  if (!g_current) return;
  ++g_current->fsuipc.closes;
  g_current->fsuipc.is_open = false;
}
int32_t f_process(FsuipcRequest* requests, uint32_t count) {
  return g_current ? g_current->do_fsuipc_process(requests, count) : 0;
}

// ---- keyboard -----------------------------------------------------------------------------

int16_t k_key_state(int32_t vk) {
  // The range test keeps the index inside the 256 virtual key codes; a code outside it reads as up
  // and untoggled.
  if (!g_current || !g_current->keyboard.present || vk < 0 || vk > 255) return 0;
  return g_current->keyboard.key_state[static_cast<size_t>(vk)];
}
void* k_install_hook(KeyboardHookProc proc) {
  if (!g_current || !g_current->keyboard.present || proc == nullptr) return nullptr;
  // There is one hook slot, so a second installation replaces the first procedure. The handle
  // given back is the address of the keyboard record, the same for each installation.
  auto& k = g_current->keyboard;
  k.hook = proc;
  ++k.hooks_installed;
  return &k;
}
int32_t k_remove_hook(void* hook) {
  // The test on the stored hook makes a second removal with the same handle return 0 and leaves
  // hooks_removed unchanged.
  if (!g_current || hook != &g_current->keyboard || g_current->keyboard.hook == nullptr) return 0;
  g_current->keyboard.hook = nullptr;
  ++g_current->keyboard.hooks_removed;
  return 1;
}
intptr_t k_next_hook(void*, int32_t, uintptr_t, intptr_t) {
  // Counts the keys a hook hands on. keyboard_message() adds to the same counter when there is no
  // hook, so it holds the keys that went past the module either way.
  if (g_current) ++g_current->keyboard.passed_on;
  return 0;
}
void* k_create_device() {
  // Both a missing keyboard and device_fails give null, which lets the module's path for a failed
  // device be run. The handle is the address of the state array itself.
  if (!g_current || !g_current->keyboard.present || g_current->keyboard.device_fails) return nullptr;
  auto& k = g_current->keyboard;
  ++k.devices_created;
  k.device_live = true;
  return &k.device_state;
}
void k_release_device(void* device) {
  // After release the address is still the same, so device_live is what makes later reads fail.
  if (!g_current || device != &g_current->keyboard.device_state) return;
  ++g_current->keyboard.devices_released;
  g_current->keyboard.device_live = false;
}
int32_t k_read_device(void* device, uint8_t* state) {
  if (!g_current || device != &g_current->keyboard.device_state || !g_current->keyboard.device_live ||
      g_current->keyboard.read_fails || state == nullptr) {
    return 0;
  }
  // Copies all 256 key bytes, so the caller's buffer must hold at least that many. On failure the
  // buffer is left untouched.
  std::memcpy(state, g_current->keyboard.device_state.data(), 256);
  return 1;
}

SimValue number(double v) {
  SimValue s;
  s.kind = SimValue::kNumber;
  s.number = v;
  return s;
}

}  // namespace

// ---- FsuipcDesk / KeyboardDesk ------------------------------------------------------------

void FsuipcDesk::put_bytes(uint32_t offset, const void* data, size_t size) {
  // A write that starts past the end is dropped and one that runs over it is cut: 8 bytes starting
  // 4 before the end store the first 4.
  if (offset >= memory.size()) return;
  size = std::min(size, memory.size() - offset);
  std::memcpy(memory.data() + offset, data, size);
}

void FsuipcDesk::get_bytes(uint32_t offset, void* data, size_t size) const {
  // The buffer is cleared first, so bytes that lie beyond the memory read as zero instead of
  // keeping the caller's old contents.
  std::memset(data, 0, size);
  if (offset >= memory.size()) return;
  size = std::min(size, memory.size() - offset);
  std::memcpy(data, memory.data() + offset, size);
}

// Matches the starting offset exactly: a longer write that began lower and ran across this offset
// is not in the result. The order is that of the writes.
std::vector<FsuipcWrite> FsuipcDesk::writes_at(uint32_t offset) const {
  std::vector<FsuipcWrite> out;
  for (const auto& w : writes) {
    if (w.offset == offset) out.push_back(w);
  }
  return out;
}

void KeyboardDesk::set_key_down(int32_t vk, bool down) {
  if (vk < 0 || vk > 255) return;
  auto& s = key_state[static_cast<size_t>(vk)];
  // Bit 15 says the key is down and bit 0 that it is toggled, as in Win32 key states, so a key
  // held down reads negative. Masking with 0x7FFF lifts the key without losing its toggle bit.
  s = static_cast<int16_t>(down ? (s | static_cast<int16_t>(0x8000)) : (s & 0x7FFF));
}

void KeyboardDesk::set_key_toggled(int32_t vk, bool toggled) {
  if (vk < 0 || vk > 255) return;
  auto& s = key_state[static_cast<size_t>(vk)];
  // Touches bit 0 alone, so a lock key can be toggled whether or not it is held down.
  s = static_cast<int16_t>(toggled ? (s | 1) : (s & ~1));
}

// ---- DeskSim ------------------------------------------------------------------------------

DeskSim::DeskSim() {
  // The tables are members filled once here; install() publishes only their addresses, so the
  // object must stay where it is while installed.
  panel_.size = sizeof(PanelFunctions);
  panel_.is_panel_window_visible_ident = t_window_visible;
  panel_.panel_window_toggle = t_window_toggle;
  panel_.element_list_query = t_element;
  panel_.element_list_install = t_element_install;
  panel_.element_list_initialize = t_element;
  panel_.element_list_update = t_element;
  panel_.element_list_generate = t_element_generate;
  panel_.element_list_plot = t_element;
  panel_.element_list_kill = t_element;
  panel_.trigger_key_event = t_trigger_key;
  panel_.register_var_by_name = t_register_var;
  panel_.initialize_var_by_name = t_initialize_var;
  panel_.lookup_var = t_lookup_var;
  panel_.unregister_var_by_name = t_unregister_var;
  panel_.check_named_variable = t_check_named;
  panel_.register_named_variable = t_register_named;
  panel_.get_named_variable_value = t_get_named;
  panel_.set_named_variable_value = t_set_named;
  panel_.execute_calculator_code = t_calculator;
  panel_.register_key_event_handler = t_register_handler;
  panel_.unregister_key_event_handler = t_unregister_handler;

  simconnect_table_ = {sizeof(SimConnectProvider), s_open, s_close, s_plan_load};
  fsuipc_table_ = {sizeof(FsuipcProvider), f_open, f_close, f_process};
  input_table_ = {sizeof(InputProvider), k_key_state,    k_install_hook, k_remove_hook,
                  k_next_hook,           k_create_device, k_release_device, k_read_device};
  // Window 0 starts shown; other idents read as hidden until something shows them.
  windows_[0] = true;
}

DeskSim::~DeskSim() { uninstall(); }

DeskSim* DeskSim::current() { return g_current; }

// At most one desk is current. An earlier one is uninstalled while it is still the current one, so
// that it withdraws its own tables before these take their place.
void DeskSim::install() {
  if (g_current && g_current != this) g_current->uninstall();
  g_current = this;
  installed_ = true;
  ImportTable.panels.id = kImportPanels;
  ImportTable.panels.pointer = &panel_;
  install_simconnect_provider(&simconnect_table_);
  install_fsuipc_provider(&fsuipc_table_);
  install_input_provider(&input_table_);
}

// Also run by the destructor. The flag makes a second call do nothing, and a desk that is no
// longer current leaves the tables of its successor alone.
void DeskSim::uninstall() {
  if (!installed_) return;
  installed_ = false;
  if (g_current == this) {
    g_current = nullptr;
    // Cleared only while it still points at this desk's table, so a table somebody else put there
    // stays.
    if (ImportTable.panels.pointer == &panel_) ImportTable.panels.pointer = nullptr;
    install_simconnect_provider(nullptr);
    install_fsuipc_provider(nullptr);
    install_input_provider(nullptr);
  }
}

// A paused frame still raises the tick count, but time, position and environment stand still. At
// rate 4 with 18 ticks a second, one tick moves the aircraft and the clock by 4/18, about 0.22 s.
void DeskSim::tick(int count) {
  for (int k = 0; k < count; ++k) {
    ++tick_count_;
    if (fm.paused) continue;
    // Must come before the step, so the model moves with the ground and variation of the position
    // it starts from.
    update_environment();
    double dt = fm.sim_rate / kTicksPerSecond;
    fm.step(dt);
    simulated_seconds += dt;
    zulu_seconds += dt;
    // Subtracting a day keeps the part past midnight: 86400.02 becomes 0.02 of the next day. The
    // loop holds for a step that crosses more than one midnight.
    while (zulu_seconds >= 86400.0) {
      zulu_seconds -= 86400.0;
      // Days run 1..365, or 366 in a leap year, as the simulator counts them.
      const bool leap = (zulu_year % 4 == 0 && zulu_year % 100 != 0) || zulu_year % 400 == 0;
      // The day is raised first and then compared: day 365 of a common year becomes 366, which is
      // over the limit, so it turns into day 1 of the next year.
      if (++zulu_day_of_year > (leap ? 366 : 365)) {
        zulu_day_of_year = 1;
        ++zulu_year;
      }
    }
  }
}

// ---- environment --------------------------------------------------------------------------

namespace {

constexpr double kPi = 3.14159265358979323846;
// Beyond this distance from every airport the ground is taken at sea level.
constexpr double kAirportGroundNm = 30.0;

// Great circle distance by the haversine formula, with the Earth's radius in nautical miles; one
// degree of latitude gives about 60.04. The min() keeps rounding from pushing the argument of asin
// above 1, where the result would be NaN for opposite points of the globe.
double distance_nm(double lat1, double lon1, double lat2, double lon2) {
  const double r = kPi / 180.0;
  const double a = std::sin((lat2 - lat1) * r / 2), b = std::sin((lon2 - lon1) * r / 2);
  const double h = a * a + std::cos(lat1 * r) * std::cos(lat2 * r) * b * b;
  return 2.0 * std::asin(std::min(1.0, std::sqrt(h))) * 3440.065;
}

}  // namespace

// Reads the airport file once per simulator folder; a changed folder makes the next call read
// again. The folder is remembered before reading, so a file that yields nothing is not tried again
// each time.
void DeskSim::load_airports() const {
  if (airports_loaded_ && airports_folder_ == sim_folder) return;
  airports_loaded_ = true;
  airports_folder_ = sim_folder;
  airports_.clear();
  // Points into airports_, so it has to be dropped when the list is cleared. The impossible
  // position after it forces nearest() to search anew.
  nearest_ = nullptr;
  nearest_lat_ = nearest_lon_ = 1e9;
  if (sim_folder.empty()) return;
  // An airport line: ident, name, elevation (ft), latitude, longitude, then its runways.
  LineReader reader(resolve_data_path(sim_folder, "\\vyr\\navdata\\apts.txt"));
  std::string_view line;
  std::vector<std::string_view> tok;
  while (reader.next(line)) {
    split_tokens(line, tok);
    // Lines with fewer than five fields and ';' comment lines are passed over.
    if (tok.size() < 5 || tok[0][0] == ';') continue;
    // The lines the module's airport table takes; an elevation that is no number is sea level.
    double lat = 0.0, lon = 0.0;
    if (!record_position(tok[3], tok[4], lat, lon)) continue;
    // The tokens are views, so the ident is copied into a string of its own to outlast the next
    // line.
    airports_.push_back({std::string(tok[0]), lat, lon, number_field(tok[2]).value_or(0.0)});
  }
}

const DeskSim::Airport* DeskSim::nearest() const {
  // Comes before the position test because a reload resets the remembered position, which makes
  // that test fail and the search run. The tolerance of 0.005 degrees is about 0.3 nm of latitude.
  load_airports();
  // The nearest airport changes only when the aircraft has moved.
  if (std::fabs(fm.latitude - nearest_lat_) < 0.005 && std::fabs(fm.longitude - nearest_lon_) < 0.005) return nearest_;
  // The position is remembered even when no airport turns up, so a null answer over open sea is
  // kept too and the list is not walked on each read.
  nearest_lat_ = fm.latitude;
  nearest_lon_ = fm.longitude;
  nearest_ = nullptr;
  // Starting at the limit instead of infinity rules out airports beyond 30 nm without a separate
  // test. On equal distances the later line of the file wins.
  double best = kAirportGroundNm;
  for (const Airport& a : airports_) {
    const double d = distance_nm(fm.latitude, fm.longitude, a.latitude, a.longitude);
    if (d <= best) {
      best = d;
      nearest_ = &a;
    }
  }
  return nearest_;
}

std::string DeskSim::nearest_airport() const {
  const Airport* a = nearest();
  return a ? a->ident : std::string();
}

double DeskSim::airport_ground_elevation() const {
  const Airport* a = nearest();
  return a ? a->elevation : 0.0;
}

double DeskSim::model_magnetic_variation() const {
  // A decimal year: noon on day 183 of 2000 is 2000 + 182.5 / 365.25, about 2000.4997.
  const double year = zulu_year + (zulu_day_of_year - 1 + zulu_seconds / 86400.0) / 365.25;
  // The field changes slowly: a new answer after a few miles, a thousand feet or a month.
  if (std::fabs(fm.latitude - magvar_lat_) < 0.05 && std::fabs(fm.longitude - magvar_lon_) < 0.05 &&
      std::fabs(fm.altitude - magvar_alt_) < 1000.0 && std::fabs(year - magvar_year_) < 0.1) {
    return magvar_;
  }
  // All four keys of the kept answer are renewed together; leaving one out would let an old answer
  // pass for a new position or date.
  magvar_lat_ = fm.latitude;
  magvar_lon_ = fm.longitude;
  magvar_alt_ = fm.altitude;
  magvar_year_ = year;
  // The coefficients are read once, while the count of lines is still zero, and have to be there
  // before the model is initialised and asked.
  if (wmm_line_count <= 0) wmm_load_coefficients();
  const int32_t degree = 12;
  wmm_init(&degree);
  float dec = 0, dip = 0, ti = 0, gv = 0;
  // The altitude goes in as kilometres: 10000 ft is 3.048.
  wmm_compute(static_cast<float>(fm.altitude * 0.0003048), static_cast<float>(fm.latitude),
              static_cast<float>(fm.longitude), static_cast<float>(year), dec, dip, ti, gv);
  // A result that is not finite becomes 0, since it would otherwise spread into the magnetic
  // heading.
  magvar_ = std::isfinite(dec) ? dec : 0.0;
  return magvar_;
}

// A value written straight into the flight model counts as held at once, without waiting for a
// tick: it differs from the one last written here. The exact comparison works because both are
// copies of the same double.
double DeskSim::magnetic_variation() const {
  if (!fm.magvar_from_model || fm.magnetic_variation != magvar_written_) return fm.magnetic_variation;
  return model_magnetic_variation();
}

// Same rule as for the variation: if the last tick wrote 433 ft and someone then stores 1000, the
// answer is 1000 and the airports are not asked.
double DeskSim::ground_elevation() const {
  if (!fm.ground_from_airports || fm.ground_elevation != ground_written_) return fm.ground_elevation;
  return airport_ground_elevation();
}

// Never negative, even when the aircraft lies below the elevation of the nearest airport.
double DeskSim::radio_altitude() const { return std::max(0.0, fm.altitude - ground_elevation()); }

bool DeskSim::gear_down() const {
  // The model's own elevation is renewed only in tick(), so the gear is judged on a copy that
  // carries the current one, and the real model is not changed by a read.
  FlightModel m = fm;
  m.ground_elevation = ground_elevation();
  return m.gear_is_down();
}

// The flag goes off along with the value, so the next update keeps this number even if it equals
// the one the model had given.
void DeskSim::set_magnetic_variation(double east_degrees) {
  fm.magvar_from_model = false;
  fm.magnetic_variation = east_degrees;
}

void DeskSim::set_ground_elevation(double feet) {
  fm.ground_from_airports = false;
  fm.ground_elevation = feet;
}

void DeskSim::update_environment() {
  // Looks for an outside write before writing anything; the other way round the model's answer
  // would overwrite the value someone had just set. Once seen, the value stays held, since the
  // flag is off from then on.
  if (fm.magvar_from_model && fm.magnetic_variation != magvar_written_) fm.magvar_from_model = false;
  if (fm.magvar_from_model) fm.magnetic_variation = magvar_written_ = model_magnetic_variation();
  if (fm.ground_from_airports && fm.ground_elevation != ground_written_) fm.ground_from_airports = false;
  if (fm.ground_from_airports) fm.ground_elevation = ground_written_ = airport_ground_elevation();
}

// ---- windows ------------------------------------------------------------------------------

void DeskSim::set_window_visible(uint32_t ident, bool visible) { windows_[ident] = visible; }

bool DeskSim::window_visible(uint32_t ident) const {
  // Uses find() so that asking about an unknown window does not add it to the map.
  auto it = windows_.find(ident);
  return it != windows_.end() && it->second;
}

// ---- named variables ----------------------------------------------------------------------

int32_t DeskSim::do_check_named(const char* name) const {
  // The index in the list is the id. Names are only appended here, so an id once handed out keeps
  // its meaning.
  for (size_t k = 0; k < named_.size(); ++k) {
    if (named_[k].first == name) return static_cast<int32_t>(k);
  }
  return -1;
}

// Registering a known name gives its existing id and leaves its value alone; a new one starts at
// 0.
int32_t DeskSim::do_register_named(const char* name) {
  int32_t id = do_check_named(name);
  if (id >= 0) return id;
  named_.emplace_back(name, 0.0);
  return static_cast<int32_t>(named_.size() - 1);
}

double DeskSim::do_get_named(int32_t id) const {
  if (id < 0 || static_cast<size_t>(id) >= named_.size()) return 0.0;
  return named_[static_cast<size_t>(id)].second;
}

void DeskSim::do_set_named(int32_t id, double value) {
  if (id < 0 || static_cast<size_t>(id) >= named_.size()) return;
  named_[static_cast<size_t>(id)].second = value;
}

// Sets the value whether the variable is new or already there, which is why set_named() can rest
// on it.
int32_t DeskSim::create_named(const std::string& name, double value) {
  int32_t id = do_register_named(name.c_str());
  do_set_named(id, value);
  return id;
}

bool DeskSim::has_named(const std::string& name) const { return do_check_named(name.c_str()) >= 0; }

// An unknown name becomes id -1 and reads as 0.0, the same as a variable that holds zero;
// has_named() tells the two apart.
double DeskSim::named(const std::string& name) const { return do_get_named(do_check_named(name.c_str())); }

void DeskSim::set_named(const std::string& name, double value) { create_named(name, value); }

// ---- module variables ---------------------------------------------------------------------

void DeskSim::do_register_var(void* address, uint32_t type, const char* name) {
  // Only the address is kept, so the variable must outlive its registration and later reads see
  // its current value. A second registration of a name replaces the first.
  module_vars_[name] = ModuleVarEntry{address, type};
}

void DeskSim::do_initialize_var(ModuleVar* var, const char* name) const {
  // Null tells the module the name was not found; the type is then left as it was. Supplied blocks
  // are looked up first and hide a registered variable of the same name.
  var->pointer = nullptr;
  if (auto it = blocks_.find(name); it != blocks_.end()) {
    var->pointer = it->second;
    var->type = kVarTypePointer;
  } else if (auto jt = module_vars_.find(name); jt != module_vars_.end()) {
    var->pointer = jt->second.address;
    var->type = jt->second.type;
  }
}

void DeskSim::do_unregister_var(const char* name) { module_vars_.erase(name); }

bool DeskSim::has_module_var(const std::string& name) const { return module_vars_.count(name) != 0; }

ModuleVarEntry DeskSim::module_var(const std::string& name) const {
  auto it = module_vars_.find(name);
  return it == module_vars_.end() ? ModuleVarEntry{} : it->second;
}

// Copies eight bytes from the address without looking at the registered type, so the caller must
// know that the variable is a double. An unknown name or null address gives 0.0.
double DeskSim::module_var_f64(const std::string& name) const {
  auto e = module_var(name);
  if (e.address == nullptr) return 0.0;
  double v;
  std::memcpy(&v, e.address, sizeof v);
  return v;
}

// Reads four bytes under the same terms, for variables registered as u32.
uint32_t DeskSim::module_var_u32(const std::string& name) const {
  auto e = module_var(name);
  if (e.address == nullptr) return 0;
  uint32_t v;
  std::memcpy(&v, e.address, sizeof v);
  return v;
}

void* DeskSim::module_var_pointer(const std::string& name) const { return module_var(name).address; }

// The block remains the caller's: the desk stores its address and hands that out by name.
void DeskSim::supply_module_block(const std::string& name, void* address) { blocks_[name] = address; }

// ---- tokens -------------------------------------------------------------------------------

void DeskSim::set_token(uint32_t t, double value) {
  // A token the module reads as an integer holds one, so its bits read as the host's would.
  if (token_type(t) == TokenType::kInteger) {
    // Fractions are cut off, so 192.7 is stored as 192. NaN and infinities become 0 and large
    // values are clamped before the conversion, which would be undefined for them.
    set_token_integer(t, std::isfinite(value) ? static_cast<int64_t>(std::clamp(value, -4294967295.0, 4294967295.0)) : 0);
    return;
  }
  // The value comes in the reader's unit and is stored raw, as the host would deliver it;
  // set_token_raw() skips this conversion.
  tokens_[t] = number(token_raw_from_units(t, value));
}

void DeskSim::set_token_raw(uint32_t t, double raw) { tokens_[t] = number(raw); }

void DeskSim::set_token_integer(uint32_t t, int64_t value) {
  SimValue s;
  s.kind = SimValue::kInteger;
  s.integer = value;
  tokens_[t] = s;
}

void DeskSim::set_token_text(uint32_t t, const std::string& text) {
  SimValue s;
  s.kind = SimValue::kText;
  s.text = text;
  tokens_[t] = s;
}

// With the stored value gone, the next read falls through to the flight model.
void DeskSim::clear_token(uint32_t t) { tokens_.erase(t); }

// Gives a copy. A number that neither the store nor the model knows comes back as a default
// SimValue.
SimValue DeskSim::token(uint32_t t) const {
  if (auto it = tokens_.find(t); it != tokens_.end()) return it->second;
  SimValue s;
  model_token(t, s);
  return s;
}

bool DeskSim::model_token(uint32_t t, SimValue& out) const {
  // The cases below give their values in the unit the module reads; this turns them into the
  // host's raw form.
  auto raw = [&](double units) {
    out = number(token_raw_from_units(t, units));
    return true;
  };
  // Two added days keep the sum positive, as fmod keeps the sign of its argument. At 01:00 zulu
  // with an offset of -5 hours: 3600 - 18000 + 172800 = 158400, which leaves 72000, or 20:00 of
  // the day before.
  double local = std::fmod(zulu_seconds + local_offset_hours * 3600.0 + 86400.0 * 2, 86400.0);
  switch (t) {
    case 1: return raw(tick_count_);
    // Key events store frequencies at full width; only the low 16 bits are given out, for all
    // three radios.
    case 16: out = SimValue{SimValue::kInteger, 0.0, adf_frequency_bcd & 0xFFFFu, {}}; return true;
    case 24: out = SimValue{SimValue::kInteger, 0.0, nav1_frequency_bcd & 0xFFFFu, {}}; return true;
    case 27: out = SimValue{SimValue::kInteger, 0.0, nav2_frequency_bcd & 0xFFFFu, {}}; return true;
    case 19: case 47: case 56: out = SimValue{SimValue::kText, 0.0, 0, model_text(t)}; return true;
    case 45: return raw(nav1_obs);
    // Split by remainders: 12345 s gives hour 3, then 1545 s are left for minute 25, and second
    // 45.
    case 3: return raw(std::floor(local / 3600.0));
    case 4: return raw(std::floor(std::fmod(local, 3600.0) / 60.0));
    case 5: return raw(std::floor(std::fmod(local, 60.0)));
    case 6: return raw(std::floor(zulu_seconds / 3600.0));
    case 7: return raw(std::floor(std::fmod(zulu_seconds, 3600.0) / 60.0));
    case 8: return raw(zulu_day_of_year);
    case 9: return raw(zulu_year);
    case 60: return raw(fm.on_ground ? 1.0 : 0.0);
    // Gear extension, 0 up .. 16383 down, the same for the nose and both main legs.
    case 332: case 333: case 334: return raw(gear_down() ? 16383.0 : 0.0);
    case 61: return raw(fm.ias);
    case 63: return raw(350.0);
    case 64: return raw(fm.mach());
    case 65: return raw(fm.vertical_speed);
    case 71: return raw(fm.latitude);
    case 72: return raw(fm.longitude);
    case 75: return raw(fm.altimeter_mb);
    // The host's attitude sense, which the displays read: positive pitch is nose down (the
    // horizon moves up), positive bank is left wing down (the sky turns clockwise). The flight
    // model keeps a climb and a right bank positive.
    case 77: return raw(-fm.pitch);
    case 79:
    case 80: return raw(-fm.bank);
    // East variation is subtracted and the result wrapped: true 10 with 15 east is -5, shown as
    // 355.
    case 81: return raw(wrap360(fm.heading_true - magnetic_variation()));
    case 82: return raw(magnetic_variation());
    case 86: return raw(fm.heading_true);
    case 103: return raw(fm.ap_master ? 1.0 : 0.0);
    case 105: return raw(fm.nav1_hold ? 1.0 : 0.0);
    case 106: return raw(fm.heading_hold ? 1.0 : 0.0);
    case 107: return raw(fm.heading_bug);
    case 108: return raw(fm.altitude_hold ? 1.0 : 0.0);
    case 115: return raw(fm.airspeed_hold ? 1.0 : 0.0);
    case 116: return raw(fm.ias_select);
    case 117: return raw(fm.mach_hold ? 1.0 : 0.0);
    case 118: return raw(fm.mach_select);
    case 120: return raw(fm.vs_select);
    case 123: return raw(fm.autothrottle ? 1.0 : 0.0);
    case 306: return raw(fm.fuel_weight_per_gallon);
    case 336: return raw(fm.sim_rate);
    case 341: return raw(fm.outside_air_temperature());
    case 343: return raw(fm.wind_speed);
    case 344: return raw(fm.wind_direction);
    case 350: return raw(fm.total_air_temperature());
    case 351: return raw(1.0);
    case 386: return raw(fm.fuel_gallons);
    case 551: return raw(fm.ground_speed());
    case 614: return raw(radio_altitude());
    case 773: return raw(1.0);  // avionics powered, so the displays draw
    case 421: case 460: case 499: case 538: {
      // The four tokens lie 39 apart, one per engine. An engine the aircraft lacks, or one without
      // fuel, reads zero flow: with two engines 499 and 538 are 0.
      int engine = t == 421 ? 1 : t == 460 ? 2 : t == 499 ? 3 : 4;
      return raw(engine <= fm.engine_count && fm.fuel_gallons > 0.0 ? fm.engine_fuel_flow() : 0.0);
    }
    default: return engine_token(t, out);
  }
}

// The engine gauges of a running engine follow a power setting taken from what the aircraft does
// (idle on the ground and in a descent, climb power in a climb, cruise power otherwise), within
// the normal bands the engine pages mark; a stopped engine reads ambient, its lever at idle.
bool DeskSim::engine_token(uint32_t t, SimValue& out) const {
  // Every token the model does not serve comes through here: leave at once with the gauges off.
  if (!fm.engine_gauges) return false;
  // The limits keep the base of the power below positive; far above them it would turn negative
  // and the pressure NaN. At sea level the formula gives 16212.
  const double h = std::clamp(fm.altitude, -2000.0, 60000.0);
  // Ambient pressure in sixteenths of a millibar, from the standard atmosphere.
  const double ambient = 16.0 * 1013.25 * std::pow(1.0 - 6.8755856e-6 * h, 5.2558797);
  // Stored without unit conversion, because the formula already yields the host's raw sixteenths.
  if (t == 342) {
    out = number(ambient);
    return true;
  }
  int engine = 0;
  enum class What { kN1, kN2, kCorrectedN2, kEpr, kThrust, kEgt, kOilTemp, kOilPressure, kOilQuantity, kLever } what{};
  // Token numbers repeat per engine at strides of 19, 10 and 35, and the first match ends the
  // search: 645 is 626 + 19, N1 of engine 2. Corrected N2 is matched for the first two engines
  // only, so 665 finds nothing and is left unanswered.
  for (int k = 1; k <= 4 && engine == 0; ++k) {
    const uint32_t a = 19u * static_cast<uint32_t>(k - 1), b = 10u * static_cast<uint32_t>(k - 1);
    const uint32_t c = 35u * static_cast<uint32_t>(k - 1);
    if (t == 626 + a) what = What::kN1, engine = k;
    else if (t == 625 + a) what = What::kN2, engine = k;
    else if (k <= 2 && t == 627 + a) what = What::kCorrectedN2, engine = k;
    else if (t == 630 + a) what = What::kEpr, engine = k;
    else if (t == 633 + a) what = What::kThrust, engine = k;
    else if (t == 567 + b) what = What::kEgt, engine = k;
    else if (t == 561 + b) what = What::kOilTemp, engine = k;
    else if (t == 562 + b) what = What::kOilPressure, engine = k;
    else if (t == 149 + c) what = What::kOilQuantity, engine = k;
    else if (t == 128 + c) what = What::kLever, engine = k;
  }
  if (engine == 0) return false;
  // An engine counts as running while the aircraft has it and fuel is left; the same test decides
  // the fuel flow tokens.
  const bool running = engine <= fm.engine_count && fm.fuel_gallons > 0.0;
  const double power = running ? fm.power() : 0.0;
  // The pressure ratio: 1.02 at idle, 1.19 at cruise, 1.24 at climb power.
  const double epr = 1.02 + 0.22 * power;
  // Worked at sea level with power 1: the ratio is 1.24, N1 is 92, and the thrust is 0.24 x 16212
  // / 0.32, about 12159 lb.
  double v = 0.0;
  switch (what) {
    case What::kN1: v = running ? 22.0 + 70.0 * power : 0.0; break;
    case What::kN2:
    case What::kCorrectedN2: v = running ? 60.0 + 36.0 * power : 0.0; break;
    case What::kEpr: v = running ? epr : 1.0; break;
    // The thrust, lb, that makes the pressure ratio at this ambient pressure (the C-17 pages
    // derive their ratio from thrust and pressure with an inboard coefficient near 0.32).
    case What::kThrust: v = running ? (epr - 1.0) * ambient / 0.32 : 0.0; break;
    case What::kEgt: v = running ? 400.0 + 220.0 * power : fm.outside_air_temperature(); break;
    case What::kOilTemp: v = running ? 75.0 + 25.0 * power : fm.outside_air_temperature(); break;
    // Above the 70 psi the C-17 oil page marks as low, rising with power.
    case What::kOilPressure: v = running ? 75.0 + 25.0 * power : 0.0; break;
    // The same running or stopped, since the oil stays in the engine.
    case What::kOilQuantity: v = 16.0; break;
    // The throttle lever, 0 idle .. 16383 full forward; climb power is nine tenths of the travel.
    case What::kLever: v = 16383.0 * 0.9 * power; break;
  }
  out = number(token_raw_from_units(t, v));
  return true;
}

// The pointers lead into the desk's own strings and hold until the ident is changed.
const char* DeskSim::model_text(uint32_t t) const {
  switch (t) {
    case 47: return nav1_ident.c_str();
    case 56: return nav2_ident.c_str();
    case 19: return adf_ident.c_str();
    default: return "";
  }
}

void DeskSim::do_lookup_var(ModuleVar* var) const {
  // The type set with each value tells the module which member of the value to read, so the two
  // must change together.
  SimValue s = token(var->number);
  switch (s.kind) {
    case SimValue::kNumber:
      var->value.n = s.number;
      var->type = kVarTypeF64;
      break;
    case SimValue::kInteger:
      var->value.i = s.integer;
      var->type = kVarTypeU32;
      break;
    case SimValue::kText: {
      // The text stays where the desk keeps it, so the pointer lives as long as the value.
      auto it = tokens_.find(var->number);
      var->value.text = it != tokens_.end() ? it->second.text.c_str() : model_text(var->number);
      var->type = kVarTypePointer;
      break;
    }
  }
}

// ---- calculator code ----------------------------------------------------------------------

void DeskSim::set_calculator(const std::string& code, double value) { calculator_[code] = number(value); }

void DeskSim::set_calculator_integer(const std::string& code, int64_t value) {
  SimValue s;
  s.kind = SimValue::kInteger;
  s.integer = value;
  calculator_[code] = s;
}

void DeskSim::set_calculator_text(const std::string& code, const std::string& text) {
  SimValue s;
  s.kind = SimValue::kText;
  s.text = text;
  calculator_[code] = s;
}

void DeskSim::clear_calculator(const std::string& code) { calculator_.erase(code); }

// Answers set by hand come first, then two expressions served from the model. The code is compared
// character by character, so one more blank makes it a different, unknown expression.
bool DeskSim::calculator(const std::string& code, SimValue& out) const {
  if (auto it = calculator_.find(code); it != calculator_.end()) {
    out = it->second;
    return true;
  }
  if (code == "(A:INDICATED ALTITUDE, feet)") {
    out = number(fm.altitude);
    return true;
  }
  if (code == "(A:AUTOPILOT ALTITUDE LOCK VAR, feet)") {
    out = number(fm.altitude_lock);
    return true;
  }
  return false;
}

int32_t DeskSim::do_calculator(const char* code, double* f, int32_t* i, const char** s) const {
  SimValue v;
  if (!calculator(code, v)) return 0;
  // Each output is filled in its own form from whatever kind is stored, and a null one is skipped.
  // A text gives 0 in both number outputs.
  if (f) *f = v.kind == SimValue::kInteger ? static_cast<double>(v.integer) : v.kind == SimValue::kNumber ? v.number : 0.0;
  // Values beyond 32 bits stop at the limits instead of wrapping: 4294967295 comes out as
  // 2147483647.
  if (i) {
    *i = v.kind == SimValue::kInteger ? static_cast<int32_t>(std::clamp<int64_t>(v.integer, INT32_MIN, INT32_MAX))
         : v.kind == SimValue::kNumber ? saturate_i32(v.number) : 0;
  }
  // The pointer is taken from the stored entry, not from the local copy, which is gone when this
  // returns. It holds until that entry is changed or cleared.
  if (s) {
    auto it = calculator_.find(code);
    *s = (v.kind == SimValue::kText && it != calculator_.end()) ? it->second.text.c_str() : "";
  }
  return 1;
}

// ---- key events ---------------------------------------------------------------------------

std::vector<KeyEventRecord> DeskSim::keys_sent(uint32_t id) const {
  std::vector<KeyEventRecord> out;
  for (const auto& k : key_log) {
    if (k.id == id) out.push_back(k);
  }
  return out;
}

// The pair of handler and user pointer is what counts: the same function may be registered again
// with another pointer, while an exact repeat is refused with 0.
int32_t DeskSim::do_register_handler(KeyEventHandler h, void* user) {
  for (const auto& e : handlers_) {
    if (e.first == h && e.second == user) return 0;
  }
  handlers_.emplace_back(h, user);
  return 1;
}

int32_t DeskSim::do_unregister_handler(KeyEventHandler h, void* user) {
  // Both parts must match the registration, or nothing is withdrawn and the result is 0.
  auto it = std::find(handlers_.begin(), handlers_.end(), std::make_pair(h, user));
  if (it == handlers_.end()) return 0;
  handlers_.erase(it);
  return 1;
}

void DeskSim::host_key_event(uint32_t id, uint32_t data) {
  // A copy, so a handler that withdraws itself does not disturb the walk.
  auto handlers = handlers_;
  for (const auto& e : handlers) e.first(id, data, e.second);
}

// The desk host's meaning of the key events the module sends.
void DeskSim::apply_key_event(uint32_t id, uint32_t value) {
  // Reading the bits as signed gives back negative speeds: 4294966796 becomes -500.
  const double sv = static_cast<int32_t>(value);  // values are whole numbers, possibly negative
  switch (id) {
    case 0x101FA: fm.heading_bug = wrap360(sv); break;
    case 0x1024C: fm.altitude_lock = sv; break;
    case 0x101F4: fm.vs_select = sv; break;
    case 0x101F5: fm.ias_select = sv; break;
    // Mach arrives in hundredths: 82 selects 0.82.
    case 0x101F6: fm.mach_select = sv / 100.0; break;
    case 0x1010F: fm.heading_hold = true; break;
    case 0x10143: fm.airspeed_hold = false; break;
    case 0x1022E: fm.airspeed_hold = false; break;
    case 0x1017B: fm.mach_hold = true; break;
    case 0x1023E: fm.mach_hold = false; break;
    case 0x10163: fm.airspeed_hold = true; break;
    // This event and the pause below flip the state, so sending either twice changes nothing; the
    // hold events around them set a fixed state.
    case 0x1011B: fm.nav1_hold = !fm.nav1_hold; break;
    case 0x10019: fm.paused = !fm.paused; break;
    // Doubling and halving stop at 16 and 0.25, the range the script accepts for sim_rate.
    case 0x100FD: fm.sim_rate = std::min(16.0, fm.sim_rate * 2.0); break;
    case 0x100FE: fm.sim_rate = std::max(0.25, fm.sim_rate / 2.0); break;
    case 0x10030: fm.altimeter_mb = 1013.25; break;
    case 0x100AC: nav1_frequency_bcd = value; break;
    case 0x100B2: adf_frequency_bcd = value; break;
    case 0x100B4: nav1_obs = wrap360(sv); break;
    case 0x1021B:
      // Changes the hour and keeps minutes and seconds: 10:25:45 with value 3 becomes 03:25:45, on
      // the same day. Values from 24 up are ignored, and negative ones with them, because value is
      // unsigned.
      if (value < 24) zulu_seconds = value * 3600.0 + std::fmod(zulu_seconds, 3600.0);
      break;
    case 0x1021C:
      if (value < 60) {
        // Whole hours, new minutes and old seconds are added up: 12345 s (03:25:45) with value 10
        // gives 10800 + 600 + 45 = 11445, or 03:10:45.
        zulu_seconds = std::floor(zulu_seconds / 3600.0) * 3600.0 + value * 60.0 + std::fmod(zulu_seconds, 60.0);
      }
      break;
    default: break;
  }
}

// ---- keyboard -----------------------------------------------------------------------------

bool DeskSim::keyboard_message(uintptr_t key, intptr_t data) {
  // Without a hook the key counts as passed on. With one, a result other than zero means the hook
  // kept the key, and true tells the caller so.
  if (keyboard.hook == nullptr) {
    ++keyboard.passed_on;
    return false;
  }
  return keyboard.hook(0, key, data) != 0;
}

// ---- FSUIPC -------------------------------------------------------------------------------

int32_t DeskSim::do_fsuipc_process(FsuipcRequest* requests, uint32_t count) {
  // Fails without counting or touching any request unless the link is present and open.
  if (!fsuipc.present || !fsuipc.is_open) return 0;
  ++fsuipc.processes;
  ++fsuipc.processes_since_open;
  // Scripted changes go in before the requests are served, so a read in the same call already sees
  // them. The counter is raised first, so at_process 1 means the first call after an open.
  for (const auto& s : fsuipc.script) {
    if (s.at_process == fsuipc.processes_since_open) fsuipc.put_bytes(s.offset, s.bytes.data(), s.bytes.size());
  }
  // Requests are served in order, so a read that follows a write to the same offset in one call
  // gets the new bytes. One with null data is skipped and the rest go on.
  for (uint32_t k = 0; k < count; ++k) {
    auto& r = requests[k];
    if (r.data == nullptr) continue;
    if (r.write) {
      // The log keeps the bytes as sent, in full, even where put_bytes() cuts them at the end of
      // the memory.
      fsuipc.writes.push_back({r.offset, std::vector<uint8_t>(r.data, r.data + r.size)});
      fsuipc.put_bytes(r.offset, r.data, r.size);
    } else {
      fsuipc.get_bytes(r.offset, r.data, r.size);
    }
  }
  return 1;
}

}  // namespace vyr::host
