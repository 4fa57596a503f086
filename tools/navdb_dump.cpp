// Writes everything the navigation data loaders make of a data folder as text, numbers in hex
// float form, so that two builds can be compared byte for byte on the same data:
//   navdb_dump <simulator folder> [airports] [airways] > dump.txt
// The four tables and the letter index, the ATC boundaries, the airport slots (runways, SIDs,
// STARs, approaches, transitions, the approach list) of up to `airports` airports of the airport
// table spread over it (default 3000), each loaded as departure and as destination, and the
// airway lists of up to `airways` airways of awys.txt (default 500).
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "flightplan/route.h"
#include "frame/module_state.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "navdb/airport_slots.h"
#include "navdb/airway_fixes.h"
#include "navdb/atc_boundaries.h"
#include "navdb/nav_tables.h"
#include "navdb/procedures.h"
#include "navdb/waypoint_lookup.h"
#include "platform/win32/files.h"
#include "platform/win32/number_field.h"
#include "platform/win32/text.h"

namespace {

template <class T>
std::string txt(const T& v) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(v));
  } else {
    return std::string(static_cast<const char*>(v));
  }
}

void record(const char* what, int32_t i, const vyr::NavRecord& r) {
  std::printf("%s %d [%s] %a %a [%s] [%s] [%s] [%s]\n", what, i, txt(r.ident).c_str(), r.latitude, r.longitude, r.kind,
              txt(r.frequency).c_str(), txt(r.elevation).c_str(), txt(r.airway).c_str());
}

void table(const char* what, const vyr::NavRecord* t, int32_t count) {
  std::printf("%s count %d\n", what, count);
  for (int32_t i = 1; i <= count; ++i) record(what, i, t[i]);
}

void procedures(const char* what, const vyr::ProcedureRecord* recs, int32_t count) {
  std::printf(" %s %d\n", what, count);
  for (int32_t i = 1; i <= count; ++i) {
    const vyr::ProcedureRecord& p = recs[i];
    std::printf("  %s %d [%s] [%s] [%s] [%s] legs %d\n", what, i, p.name, p.proc_name, p.list_name, p.runways.c_str(),
                p.leg_count);
    for (int32_t k = 1; k <= p.leg_count; ++k) {
      const vyr::ProcedureLeg& l = p.legs[k];
      std::printf("   leg %d %a %a [%s] [%s] [%s] [%s] [%s] [%s] [%s] %u\n", k, l.latitude, l.longitude,
                  txt(l.transition).c_str(), txt(l.fix).c_str(), txt(l.role).c_str(), txt(l.altitude_text).c_str(),
                  txt(l.runway).c_str(), txt(l.proc_name).c_str(), txt(l.marker).c_str(), l.flyover);
    }
  }
}

void slot(const std::string& ident, int32_t n) {
  const int32_t found = vyr::load_airport_slot(ident, n);
  const vyr::AirportSlot& s = vyr::airport_slots[n];
  std::printf("slot %d %s -> %d [%s] %a %a elev %d [%s] dep %a\n", n, ident.c_str(), found, s.ident, s.latitude,
              s.longitude, s.elevation_ft, vyr::loaded_airport_elevation.c_str(), vyr::active_route[0].altitude);
  std::printf(" runways %d\n", s.runway_count);
  for (int32_t r = 1; r <= s.runway_count; ++r) {
    const vyr::RunwayRecord& w = s.runways[r];
    std::printf("  rwy %d [%s] %a %a %d [%s] [%s] %a %a %u\n", r, w.designator, w.latitude, w.longitude, w.length_ft,
                w.runway_text, w.ils_frequency, w.heading, w.display_heading, w.right_pattern);
  }
  if (found == 0) return;
  if (n == 1) {
    std::printf(" departure_magvar %a\n", vyr::departure_magvar);
    procedures("sid", s.sids, s.sid_count);
  } else {
    std::printf(" arrival_magvar %a\n", vyr::arrival_magvar);
    procedures("star", s.stars, s.star_count);
    procedures("approach", s.approaches, s.approach_count);
    procedures("approach_name", s.approach_names, s.approach_name_count);
    std::printf(" approach_name_list %d\n", vyr::approach_name_list_count);
    for (int32_t i = 1; i <= vyr::approach_name_list_count; ++i)
      std::printf("  row %d [%s] [%s]\n", i, vyr::approach_name_list[i].name, vyr::approach_name_list[i].runway.c_str());
  }
  std::printf(" transitions %d\n", s.transition_count);
  for (int32_t i = 1; i <= s.transition_count; ++i) std::printf("  tr %d [%s]\n", i, s.transitions[i].text);
  record(" candidate", 1, vyr::candidate_waypoints[1]);
}

// Airway names of awys.txt in the order of their first line.
std::vector<std::string> airway_names() {
  std::vector<std::string> names;
  std::set<std::string> seen;
  vyr::LineReader reader(vyr::sim_path("\\vyr\\navdata\\awys.txt"));
  if (!reader.is_open()) return names;
  std::string_view line;
  std::vector<std::string_view> t;
  while (reader.next(line)) {
    vyr::split_tokens(line, t);
    if (t.empty() || t[0][0] == ';') continue;
    if (seen.insert(std::string(t[0])).second) names.emplace_back(t[0]);
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: navdb_dump <simulator folder> [airports] [airways]\n");
    return 2;
  }
  vyr::sim_folder = argv[1];
  const std::optional<int32_t> max_airports_arg = argc > 2 ? vyr::whole_number_field(argv[2]) : 3000;
  const std::optional<int32_t> max_airways_arg = argc > 3 ? vyr::whole_number_field(argv[3]) : 500;
  if (!max_airports_arg || !max_airways_arg || *max_airports_arg < 0 || *max_airways_arg < 0) {
    std::fprintf(stderr, "navdb_dump: the airport and airway counts are whole numbers from 0\n");
    return 2;
  }
  const int32_t max_airports = *max_airports_arg;
  const size_t max_airways = static_cast<size_t>(*max_airways_arg);

  vyr::load_nav_database();
  // A dump of nothing would compare equal to another dump of nothing: a folder without navigation
  // data is an error, not an empty table.
  if (vyr::airport_count == 0 && vyr::navaid_count == 0 && vyr::intersection_count == 0) {
    std::fprintf(stderr, "navdb_dump: %s: no navigation data loaded (is it a simulator folder with vyr/navdata?)\n",
                 argv[1]);
    return 1;
  }
  table("int", vyr::intersection_table, vyr::intersection_count);
  table("awy", vyr::airway_fix_table, vyr::airway_fix_count);
  table("apt", vyr::airport_table, vyr::airport_count);
  table("nav", vyr::navaid_table, vyr::navaid_count);
  std::printf("letters %d\n", vyr::navaid_letter_index_count);
  for (int32_t i = 1; i <= vyr::navaid_letter_index_count; ++i)
    std::printf(" letter %d [%s] %d\n", i, vyr::navaid_letter_index[i].letter, vyr::navaid_letter_index[i].first);

  vyr::load_atc_boundaries();
  std::printf("boundaries %d\n", vyr::atc_boundary_count);
  for (int32_t b = 1; b <= vyr::atc_boundary_count; ++b) {
    const vyr::AtcBoundary& a = vyr::atc_boundaries[b];
    std::printf(" bdry %d [%s] [%s] %d %a %a\n", b, a.name.c_str(), a.type.c_str(), a.point_count, a.center_latitude,
                a.center_longitude);
    for (int32_t p = 1; p <= a.point_count; ++p) std::printf("  pt %a %a\n", a.points[p].latitude, a.points[p].longitude);
  }

  // The airports spread over the table; each slot load leaves what the next one overwrites.
  const int32_t count = vyr::airport_count;
  const int32_t step = max_airports > 0 && count > max_airports ? (count + max_airports - 1) / max_airports : 1;
  std::vector<std::string> idents;
  for (int32_t i = 1; i <= count && max_airports > 0; i += step) idents.push_back(txt(vyr::airport_table[i].ident));
  for (const std::string& id : idents) {
    slot(id, 1);
    slot(id, 2);
  }

  const std::vector<std::string> names = airway_names();
  const size_t astep = max_airways > 0 && names.size() > max_airways ? (names.size() + max_airways - 1) / max_airways : 1;
  vyr::mod_wpt_index = 0;
  for (size_t i = 0; i < names.size() && max_airways > 0; i += astep) {
    // No reference fix (leg 0 of an empty route has no ident): each list reads the whole file.
    vyr::list_airway_fixes(names[i]);
    std::printf("airway %s %d %u %d [%s]\n", names[i].c_str(), vyr::candidate_count, vyr::airway_entry_candidate,
                vyr::airway_fix_sel_index, vyr::gnsxls_airway_title.c_str());
    for (int32_t c = 1; c <= vyr::candidate_count; ++c) record(" fix", c, vyr::candidate_waypoints[c]);
  }
  return 0;
}
