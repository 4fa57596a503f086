#include "navdb/atc_boundaries.h"
#include "navdb/navdb_reset.h"

#include <string_view>
#include <vector>

#include "frame/module_state.h"
#include "navdb/nav_text.h"
#include "platform/win32/files.h"
#include "platform/win32/text.h"

namespace vyr {

AtcBoundary atc_boundaries[atc_boundary_capacity + 1];
int32_t atc_boundary_count = 0;
uint32_t atc_boundaries_loaded = 0;

namespace {

// Bounding box of one outline, plain and with longitudes taken on 0..360 for outlines across
// the date line.
struct Box {
  double south = 100.0, north = -100.0, west = 200.0, east = -190.0;
  double west360 = 400.0, east360 = -400.0;

  void add(double lat, double lon) {
    if (lat < south) south = lat;
    if (lat > north) north = lat;
    if (lon < west) west = lon;
    if (lon > east) east = lon;
    double l360 = lon < 0.0 ? lon + 360.0 : lon;
    if (l360 < west360) west360 = l360;
    if (l360 > east360) east360 = l360;
  }
};

void finish(AtcBoundary& b, const Box& box) {
  if (b.point_count < 1) return;
  b.center_latitude = (box.north + box.south) / 2.0;
  if (box.east - box.west > 180.0) {
    // Across the date line the plain mean lies on the far side of the earth; take the mean on
    // 0..360, where the outline is contiguous, and bring it back to -180..180.
    double c = (box.east360 + box.west360) / 2.0;
    if (c > 180.0) c -= 360.0;
    b.center_longitude = c;
  } else {
    b.center_longitude = (box.east + box.west) / 2.0;
  }
}

}  // namespace

void load_atc_boundaries() {
  atc_boundaries_loaded = 1;
  LineReader reader(sim_path("\\vyr\\navdata\\atc_bdry.txt"));
  if (!reader.is_open()) return;

  std::string current_name = "INIT";
  AtcBoundary* current = nullptr;  // record taking points; none past the capacity
  bool have_current = false;       // a boundary is open (possibly dropped at the capacity)
  Box box;
  std::vector<std::string_view> t;
  std::string_view line;
  while (reader.next(line)) {
    split_tokens(line, t);
    if (!line.empty() && line[0] == ';') {
      // A comment ends the boundary it interrupts; the next line starts a new record.
      if (current) finish(*current, box);
      current = nullptr;
      have_current = false;
      current_name.assign(token_at(t, 0));
      continue;
    }
    // A point needs its name, type and position; other lines (blank, cut short, a position that
    // is not wholly numbers or not on the earth) add nothing, as if the file did not hold them.
    double lat = 0.0, lon = 0.0;
    if (t.size() < 4 || !record_position(t[2], t[3], lat, lon)) continue;
    if (!have_current || !iequals(t[0], current_name)) {
      if (current) finish(*current, box);
      current = nullptr;
      have_current = true;
      box = Box{};
      if (atc_boundary_count < atc_boundary_capacity) {
        current = &atc_boundaries[++atc_boundary_count];
        current->name.assign(t[0]);
        current->type.assign(t[1]);
        current->point_count = 0;
        current->center_latitude = 0.0;
        current->center_longitude = 0.0;
      }
    }
    current_name.assign(t[0]);
    if (!current || current->point_count >= atc_boundary_point_capacity) continue;
    AtcBoundaryPoint& p = current->points[++current->point_count];
    p.latitude = lat;
    p.longitude = lon;
    box.add(lat, lon);
  }
  if (current) finish(*current, box);
}

}  // namespace vyr

namespace vyr {

void reset_atc_boundaries_globals() {
  reset_value(atc_boundaries);
  atc_boundary_count = 0;
  atc_boundaries_loaded = 0;
}

}  // namespace vyr
