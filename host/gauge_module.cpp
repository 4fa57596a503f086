/*
 * Opens a gauge module with dlopen, checks the records it exports and fills a GaugeModule from
 * them, or releases one again. The symbols are looked up first, then the module's reset function
 * runs if there is one, and only then is the Linkage read. When opening fails after the load, the
 * handle is closed and the caller's struct is left empty.
 */
#include "host/gauge_module.h"

#include <dlfcn.h>

#include <cstring>

namespace vyr::host {

bool read_linkage(const ModuleLinkage* linkage, GaugeModule& out, std::string& error) {
  if (linkage == nullptr) {
    error = "no Linkage";
    return false;
  }
  ModuleLinkage l;
  std::memcpy(&l, linkage, sizeof l);
  out.linkage = linkage;
  out.module_init = l.module_init;
  out.module_deinit = l.module_deinit;
  out.gauges.clear();
  // Stops at the first null entry or after kGaugeCount entries, whichever comes first.
  for (int n = 0; n < kGaugeCount && l.gauge_table[n] != nullptr; ++n) out.gauges.push_back(l.gauge_table[n]);
  // out is already partly filled when this fails, so a direct caller must go by the result.
  if (l.module_id != kModuleId || out.module_init == nullptr || out.module_deinit == nullptr || out.gauges.empty()) {
    error = "its Linkage is not that of a gauge module";
    return false;
  }
  return true;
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
  auto reset = reinterpret_cast<void (*)()>(::dlsym(h, kResetSymbol));
  std::string missing;
  if (linkage == nullptr) missing = kLinkageSymbol;
  else if (imports == nullptr) missing = kImportTableSymbol;
  else if (install == nullptr) missing = kInstallProvidersSymbol;
  if (!missing.empty()) {
    ::dlclose(h);
    error = path + ": exports no " + missing;
    return false;
  }
  // dlclose may have left the file mapped with the state of its last run: a load starts fresh.
  if (reset != nullptr) reset();
  std::string why;
  if (!read_linkage(linkage, out, why)) {
    ::dlclose(h);
    // What read_linkage copied points into the file just closed.
    out = GaugeModule{};
    error = path + ": " + why;
    return false;
  }
  out.path = path;
  out.handle = h;
  out.import_table = imports;
  out.install_providers = install;
  return true;
}

void close_gauge_module(GaugeModule& module) {
  if (module.handle != nullptr) ::dlclose(module.handle);
  module = GaugeModule{};
}

}  // namespace vyr::host
