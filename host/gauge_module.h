// A gauge module as the desk host holds it: the records it exports (Linkage, ImportTable) and
// the function through which the host hands over its SimConnect, FSUIPC and keyboard providers.
// It comes either from a shared module file (dlopen, as the simulator loads vyr1.gau) or, for
// tests, from the module code linked into the same program.
#pragma once
#include <string>

#include "platform/fsuipc/fsuipc.h"
#include "platform/gauge/gauge_records.h"
#include "platform/gauge/panel_functions.h"
#include "platform/input/keyboard.h"
#include "platform/simconnect/simconnect.h"

namespace vyr::host {

using InstallProvidersFn = void (*)(const SimConnectProvider*, const FsuipcProvider*, const InputProvider*);

struct GaugeModule {
  std::string path;  // the module file; "(linked)" for the module in the program
  void* handle = nullptr;
  ModuleLinkage* linkage = nullptr;
  ImportRecord* import_table = nullptr;
  InstallProvidersFn install_providers = nullptr;
  bool loaded() const { return linkage != nullptr; }
};

// dlopen's the module file and checks its records (module id, version, gauge table). False and
// a reason when the file cannot be loaded or lacks what a gauge module exports.
bool open_gauge_module(const std::string& path, GaugeModule& out, std::string& error);
// dlclose's a module opened by open_gauge_module (nothing for the linked module).
void close_gauge_module(GaugeModule& module);

// The module code linked into this program (tests): the same records, built from the static
// library. Defined in module_in_process.cpp, so a program that never asks for it does not carry
// the module.
GaugeModule linked_gauge_module();

// The gauge table's entries up to the null that ends it (at most kGaugeCount).
int gauge_table_size(const ModuleLinkage& linkage);

}  // namespace vyr::host
