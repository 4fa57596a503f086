#include "host/gauge_module.h"

#include <dlfcn.h>

namespace vyr::host {

int gauge_table_size(const ModuleLinkage& linkage) {
  int n = 0;
  while (n < kGaugeCount && linkage.gauge_table[n] != nullptr) ++n;
  return n;
}

bool open_gauge_module(const std::string& path, GaugeModule& out, std::string& error) {
  out = GaugeModule{};
  void* h = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (h == nullptr) {
    const char* why = ::dlerror();
    error = path + ": cannot be loaded: " + (why ? why : "unknown reason");
    return false;
  }
  auto* linkage = static_cast<ModuleLinkage*>(::dlsym(h, kLinkageSymbol));
  auto* imports = static_cast<ImportRecord*>(::dlsym(h, kImportTableSymbol));
  auto install = reinterpret_cast<InstallProvidersFn>(::dlsym(h, kInstallProvidersSymbol));
  std::string missing;
  if (linkage == nullptr) missing = kLinkageSymbol;
  else if (imports == nullptr) missing = kImportTableSymbol;
  else if (install == nullptr) missing = kInstallProvidersSymbol;
  if (!missing.empty()) {
    ::dlclose(h);
    error = path + ": exports no " + missing;
    return false;
  }
  if (linkage->module_id != kModuleId || linkage->module_init == nullptr || linkage->module_deinit == nullptr ||
      gauge_table_size(*linkage) == 0) {
    ::dlclose(h);
    error = path + ": its Linkage is not that of a gauge module";
    return false;
  }
  out.path = path;
  out.handle = h;
  out.linkage = linkage;
  out.import_table = imports;
  out.install_providers = install;
  return true;
}

void close_gauge_module(GaugeModule& module) {
  if (module.handle != nullptr) ::dlclose(module.handle);
  module = GaugeModule{};
}

}  // namespace vyr::host
