// The module code linked into the program, offered with the records a module file exports.
#include "frame/gauge_frame.h"
#include "frame/module_reset.h"
#include "frame/gauge_table.h"
#include "frame/panel_services.h"
#include "host/gauge_module.h"

namespace vyr::host {

namespace {

void install_linked_providers(const SimConnectProvider* s, const FsuipcProvider* f, const InputProvider* i) {
  install_simconnect_provider(s);
  install_fsuipc_provider(f);
  install_input_provider(i);
}

ModuleLinkage& linked_linkage() {
  static ModuleLinkage linkage = [] {
    ModuleLinkage l{};
    l.module_id = kModuleId;
    l.module_init = module_init;
    l.module_deinit = module_deinit;
    l.module_version = kModuleVersion;
    for (int k = 0; k < kGaugeCount; ++k) l.gauge_table[k] = &gauge_headers[k];
    l.gauge_table[kGaugeCount] = nullptr;
    return l;
  }();
  return linkage;
}

}  // namespace

GaugeModule linked_gauge_module() {
  // Loading the module file gives the module its load-time state; the linked module, loaded
  // again in the same program, is brought back to it.
  reset_module_state();
  GaugeModule m;
  m.path = "(linked)";
  std::string why;
  read_linkage(&linked_linkage(), m, why);
  m.import_table = &ImportTable;
  m.install_providers = install_linked_providers;
  return m;
}

}  // namespace vyr::host
