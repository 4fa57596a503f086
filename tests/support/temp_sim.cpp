/*
 * Gives a test files of its own on disk: a uniquely named folder removed with its object, and on
 * top of it a simulator root that turns backslash design paths into real ones. Failure to create
 * the folder or write a file throws.
 */
#include "tests/support/temp_sim.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "frame/module_state.h"
#include "platform/win32/files.h"

namespace vyr::test {

TempFolder::TempFolder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vyrtest-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so tmpl holds the real name only after this call.
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // With an error_code, a failed removal is ignored instead of throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::file(std::string_view name) const { return path_ + "/" + std::string(name); }

std::string TempFolder::write(std::string_view name, std::string_view content) const {
  const std::string p = file(name);
  if (!vyr::write_file_atomic(p, content)) throw std::runtime_error("cannot write " + p);
  return p;
}

std::string card_folder(std::string_view group) {
  std::string dir = std::string(VYR_BINARY_DIR) + "/cards";
  if (!group.empty()) dir += "/" + std::string(group);
  std::filesystem::create_directories(dir);
  return dir;
}

// The member folder_ is built before this body, so root() already names an existing folder.
TempSim::TempSim() { vyr::sim_folder = root(); }

TempSim::~TempSim() = default;

std::string TempSim::path(std::string_view design_path) const {
  std::string p = root();
  for (char c : design_path) p += (c == '\\') ? '/' : c;
  // Adds a missing leading separator: navdata\navs.txt becomes /navdata/navs.txt below the root.
  if (!design_path.empty() && design_path[0] != '\\' && design_path[0] != '/') p.insert(root().size(), "/");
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
