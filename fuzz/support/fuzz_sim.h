// A temporary simulator folder shared by the runs of one fuzz target: each run writes the
// input as one data file in it, with sim_folder pointing at it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vyr::fuzz {

// Writes data at a design path such as "\vyr\navdata\navs.txt" below the folder (made on the
// first call, removed at exit) and sets sim_folder to it.
void write_sim_file(std::string_view design_path, const uint8_t* data, size_t size);

}  // namespace vyr::fuzz
