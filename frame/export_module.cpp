// The symbols the host looks up in vyr1.gau: the module record and the provider hand-over.
// (ImportTable is defined with the panel services, which tests link without this file.)
#include <utility>

#include "frame/gauge_frame.h"
#include "frame/gauge_table.h"
#include "frame/module_reset.h"
#include "platform/fsuipc/fsuipc.h"
#include "platform/gauge/gauge_records.h"
#include "platform/input/keyboard.h"
#include "platform/simconnect/simconnect.h"

namespace {

template <size_t... I>
constexpr vyr::ModuleLinkage make_linkage(std::index_sequence<I...>) {
  return vyr::ModuleLinkage{vyr::kModuleId, &vyr::module_init, &vyr::module_deinit, 0, 0, vyr::kModuleVersion,
                            {&vyr::gauge_headers[I]..., nullptr}};
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) vyr::ModuleLinkage Linkage =
    make_linkage(std::make_index_sequence<vyr::kGaugeCount>{});

// The host hands its SimConnect, FSUIPC and keyboard tables over before module_init; a null
// table leaves that platform absent.
__attribute__((visibility("default"))) void vyr_install_providers(const vyr::SimConnectProvider* simconnect,
                                                                   const vyr::FsuipcProvider* fsuipc,
                                                                   const vyr::InputProvider* input) {
  vyr::install_simconnect_provider(simconnect);
  vyr::install_fsuipc_provider(fsuipc);
  vyr::install_input_provider(input);
}

__attribute__((visibility("default"))) void vyr_reset_module() { vyr::reset_module_state(); }

}  // extern "C"
