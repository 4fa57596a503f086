// vyr-desk: loads vyr1.gau as the simulator does, places the gauges of a panel file, runs a
// script of clicks, keys and checks, and saves what the gauges show as PNG files.
#include <iostream>
#include <string>
#include <vector>

#include "host/desk_app.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  vyr::host::DeskOptions options;
  std::string error;
  if (!vyr::host::parse_desk_arguments(args, options, error)) {
    std::cerr << error << "\n";
    return 2;
  }
  return vyr::host::run_desk(options, std::cout, std::cerr);
}
