// A temporary simulator folder for a test: files are written below it with design paths, and
// sim_folder points at it while the object lives.
#pragma once
#include <string>
#include <string_view>

namespace vyr::test {

class TempSim {
 public:
  TempSim();
  ~TempSim();
  TempSim(const TempSim&) = delete;
  TempSim& operator=(const TempSim&) = delete;

  const std::string& root() const { return root_; }
  // Writes content at a design path such as "\vyr\navdata\navs.txt", creating folders.
  std::string write(std::string_view design_path, std::string_view content);
  // Path of a design path below the folder (no file is created).
  std::string path(std::string_view design_path) const;

 private:
  std::string root_;
};

// The embedded example simulator folder of the repository.
std::string example_sim_folder();
// The shared reference data folder (WMM coefficients, world data).
std::string shared_data_folder();

}  // namespace vyr::test
