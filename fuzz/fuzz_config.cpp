// Arbitrary bytes as "\vyr\vyr.cfg" in a temporary simulator folder, then the configuration load.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "frame/config.h"
#include "frame/module_state.h"
#include "platform/win32/files.h"

namespace {

const std::string& sim_root() {
  static const std::string root = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vyrfuzz-config-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    std::filesystem::create_directories(std::filesystem::path(tmpl) / "vyr");
    return tmpl;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vyr::sim_folder = sim_root();
  const std::string path = sim_root() + "/vyr/vyr.cfg";
  if (!vyr::write_file_atomic(path, std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
  vyr::config_loaded = 0;
  vyr::load_config();
  if (vyr::config_loaded != 1) std::abort();
  // Every line can also reach the splitter on its own, as the aircraft file will use it.
  std::string key, value;
  vyr::split_config_line(std::string_view(reinterpret_cast<const char*>(data), size), key, value);
  return 0;
}
