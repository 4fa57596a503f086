// A gauge module as the desk host holds it: the records it exports (Linkage, ImportTable) and
// the function through which the host hands over its SimConnect, FSUIPC and keyboard providers.
// It comes either from a shared module file (dlopen, as the simulator loads vyr1.gau) or, for
// tests, from the module code linked into the same program.
#pragma once
#include <string>
#include <vector>

#include "platform/fsuipc/fsuipc.h"
#include "platform/gauge/gauge_records.h"
#include "platform/gauge/panel_functions.h"
#include "platform/input/keyboard.h"
#include "platform/simconnect/simconnect.h"

namespace vyr::host {

using InstallProvidersFn = void (*)(const SimConnectProvider*, const FsuipcProvider*, const InputProvider*);

// What the host took from the module's records. Linkage is packed on 4-byte boundaries, so its
// fields are copied out once, never read in place through plain pointers.
struct GaugeModule {
  std::string path;  // the module file; "(linked)" for the module in the program
  void* handle = nullptr;
  const ModuleLinkage* linkage = nullptr;
  void (*module_init)() = nullptr;
  void (*module_deinit)() = nullptr;
  std::vector<GaugeHeader*> gauges;  // the gauge table up to its null entry
  ImportRecord* import_table = nullptr;
  InstallProvidersFn install_providers = nullptr;
  bool loaded() const { return module_init != nullptr && !gauges.empty(); }
};

// Copies what the host needs out of a Linkage record; false and a reason when it is not that of
// a gauge module (module id, entry and exit, at least one gauge).
bool read_linkage(const ModuleLinkage* linkage, GaugeModule& out, std::string& error);

// dlopen's the module file, brings it to its load-time state (kResetSymbol, when exported) and
// checks its records (module id, version, gauge table). False and a reason when the file cannot
// be loaded or lacks what a gauge module exports.
bool open_gauge_module(const std::string& path, GaugeModule& out, std::string& error);
// dlclose's a module opened by open_gauge_module (nothing for the linked module).
void close_gauge_module(GaugeModule& module);

// The module code linked into this program (tests): the same records, built from the static
// library, with the module's state brought back to what a fresh load holds. Defined in module_in_process.cpp, so a program that never asks for it does not carry
// the module.
GaugeModule linked_gauge_module();


}  // namespace vyr::host
