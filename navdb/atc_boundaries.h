// ATC boundary outlines for the map displays: polygons read from atc_bdry.txt, each with the
// centre at which its label is drawn.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

struct AtcBoundaryPoint {
  double latitude = 0.0;
  double longitude = 0.0;
};

constexpr int32_t atc_boundary_capacity = 400;
constexpr int32_t atc_boundary_point_capacity = 800;

struct AtcBoundary {
  std::string name;             // field 1 of its lines
  std::string type;             // field 2 of its first line: the label drawn at the centre
  int32_t point_count = 0;      // points in `points`, 0..800
  double center_latitude = 0.0;   // label position
  double center_longitude = 0.0;
  AtcBoundaryPoint points[atc_boundary_point_capacity + 1];  // from index 1, file order
};

// Indexed from 1, at most 400 boundaries.
extern AtcBoundary atc_boundaries[atc_boundary_capacity + 1];
extern int32_t atc_boundary_count;
extern uint32_t atc_boundaries_loaded;  // 1 once load_atc_boundaries has run

// Reads "\vyr\navdata\atc_bdry.txt" under sim_folder, appending to atc_boundaries, and sets
// atc_boundaries_loaded to 1 (also when the file cannot be opened).
void load_atc_boundaries();

}  // namespace vyr
