/*
 * Gives file loaders their fuzz input on disk: each write goes below one temporary folder per
 * process, and a failed folder or write aborts the run.
 */
#include "fuzz/support/fuzz_sim.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame/module_state.h"
#include "platform/win32/files.h"

namespace vyr::fuzz {

namespace {

struct Folder {
  std::string root;
  Folder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vyrfuzz-XXXXXX").string();
    // mkdtemp fills in the X's in place; on failure root stays empty, which write_sim_file checks.
    if (::mkdtemp(tmpl.data())) root = tmpl;
  }
  ~Folder() {
    std::error_code ec;
    // With ec a failed removal is ignored; an exception leaving a destructor would terminate the
    // process.
    if (!root.empty()) std::filesystem::remove_all(root, ec);
  }
};

}  // namespace

void write_sim_file(std::string_view design_path, const uint8_t* data, size_t size) {
  static Folder folder;
  if (folder.root.empty()) std::abort();
  vyr::sim_folder = folder.root;
  std::string path = vyr::resolve_data_path(folder.root, design_path);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (!vyr::write_file_atomic(path, std::string_view(reinterpret_cast<const char*>(data), size))) std::abort();
}

}  // namespace vyr::fuzz
