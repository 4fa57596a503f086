// A temporary simulator folder for a test: files are written below it with design paths, and
// sim_folder points at it while the object lives.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace vyr::test {

// A temporary folder of the test's own, removed with the object: what a test writes and reads
// back goes here, never to a shared folder.
// Gives the process back the current folder it had when made, however the test ends.
struct CurrentFolderBack {
  std::filesystem::path folder = std::filesystem::current_path();
  ~CurrentFolderBack() {
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
  }
};

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // The path of a file of the folder (no file is created).
  std::string file(std::string_view name) const;
  // Writes a file of the folder; its path.
  std::string write(std::string_view name, std::string_view content) const;

 private:
  std::string path_;
};

// The one folder of the build tree that keeps the PNG cards for people to look at
// (<build>/cards, `group` a folder below it), created when missing.
std::string card_folder(std::string_view group = {});

class TempSim {
 public:
  TempSim();
  ~TempSim();
  TempSim(const TempSim&) = delete;
  TempSim& operator=(const TempSim&) = delete;

  const std::string& root() const { return folder_.path(); }
  // Writes content at a design path such as "\vyr\navdata\navs.txt", creating folders.
  std::string write(std::string_view design_path, std::string_view content);
  // Path of a design path below the folder (no file is created).
  std::string path(std::string_view design_path) const;

 private:
  TempFolder folder_;
};

// The embedded example simulator folder of the repository.
std::string example_sim_folder();
// The shared reference data folder (WMM coefficients, world data).
std::string shared_data_folder();

}  // namespace vyr::test
