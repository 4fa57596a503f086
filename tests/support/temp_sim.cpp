#include "tests/support/temp_sim.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "frame/module_state.h"
#include "platform/win32/files.h"

namespace vyr::test {

TempSim::TempSim() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vyrsim-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  root_ = tmpl;
  vyr::sim_folder = root_;
}

TempSim::~TempSim() {
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

std::string TempSim::path(std::string_view design_path) const {
  std::string p = root_;
  for (char c : design_path) p += (c == '\\') ? '/' : c;
  if (!design_path.empty() && design_path[0] != '\\' && design_path[0] != '/') p.insert(root_.size(), "/");
  return p;
}

std::string TempSim::write(std::string_view design_path, std::string_view content) {
  std::string p = path(design_path);
  std::filesystem::create_directories(std::filesystem::path(p).parent_path());
  if (!vyr::write_file_atomic(p, content)) throw std::runtime_error("cannot write " + p);
  return p;
}

std::string example_sim_folder() { return std::string(VYR_SOURCE_DIR) + "/examples/sim"; }
std::string shared_data_folder() { return std::string(VYR_SHARED_DATA); }

}  // namespace vyr::test
