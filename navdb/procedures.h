// SIDs, STARs and approaches of the loaded airports: the procedure and leg records, the loaders
// that read one airport's section of sids.txt, stars.txt and apps.txt, and the list of approach
// rows the arrival pages show.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "navdb/leg_texts.h"

namespace vyr {

// Bounded write of a record text (cut to the field, always terminated).
template <size_t N>
inline void set_proc_text(char (&field)[N], std::string_view text) {
  size_t n = text.size() < N - 1 ? text.size() : N - 1;
  for (size_t i = 0; i < n; ++i) field[i] = text[i];
  field[n] = '\0';
}
// Runway lists have no length the data is bound to (an airport with many runway ends lists them
// all): they are kept whole.
inline void set_proc_text(std::string& field, std::string_view text) { field.assign(text); }

// One leg of a SID, STAR or approach as read from the data files. Its texts live in the leg text
// table (cut to the same widths as the record texts; the runway list whole): a slot holds up to
// 140 procedures of 400 legs each, so a leg is kept to its numbers.
struct ProcedureLeg {
  double latitude = 0.0;          // degrees north; the computed end point of a computed leg
  double longitude = 0.0;         // degrees east
  LegText<20> transition;         // transition of the leg; empty on the common route; own fix on a marker leg
  LegText<16> fix;                // fix ident, or the generated name of a computed leg ("HD270")
  LegText<8> role;                // approach legs: "IAF", "FAF", "MAF", "MAP", "---" or a transition name
  LegText<12> altitude_text;      // altitude token as written
  LegText<0> runway;              // runway(s) the leg is flown with; empty or "---" for every runway
  LegText<16> proc_name;          // approach name of an approach leg
  LegText<2> marker;              // "*" where the common route and the transitions meet
  uint32_t flyover = 0;           // 1 for a fly-over fix ("FO")
};

template <size_t Width>
inline void set_proc_text(LegText<Width>& field, std::string_view text) { field.assign(text); }
template <size_t Width, size_t From>
inline void set_proc_text(LegText<Width>& field, const LegText<From>& text) { field.assign(text.view()); }
template <size_t N, size_t From>
inline void set_proc_text(char (&field)[N], const LegText<From>& text) { set_proc_text(field, text.view()); }
template <size_t From>
inline void set_proc_text(std::string& field, const LegText<From>& text) { field.assign(text.view()); }

constexpr int32_t procedure_leg_capacity = 400;

// The legs of a procedure, 1..procedure_leg_capacity (index 0 unused), indexed like an array of
// capacity + 1 legs. Storage is taken in blocks as legs are written, so an empty procedure costs
// no legs. An index outside 0..capacity reads an empty leg and writes to a scratch leg that
// nothing reads.
class ProcedureLegs {
 public:
  ProcedureLegs() = default;
  ProcedureLegs(const ProcedureLegs& other) { *this = other; }
  ProcedureLegs& operator=(const ProcedureLegs& other);
  ProcedureLegs(ProcedureLegs&&) noexcept = default;
  ProcedureLegs& operator=(ProcedureLegs&&) noexcept = default;

  ProcedureLeg& operator[](int32_t k);
  const ProcedureLeg& operator[](int32_t k) const;
  // Bytes of leg storage taken (the memory figures).
  size_t allocated_bytes() const;

  static constexpr int32_t block_legs = 16;
  static constexpr int32_t block_count = procedure_leg_capacity / block_legs + 1;

 private:
  std::unique_ptr<ProcedureLeg[]> blocks_[block_count];
};

// One SID, STAR or approach; legs 1..leg_count (index 0 unused).
struct ProcedureRecord {
  char name[16] = {};       // SID or STAR name
  char proc_name[16] = {};  // approach name (approach records)
  char list_name[16] = {};  // approach name in an entry of approach_names
  std::string runways;      // SID/STAR: header runway token; approach: the approach's runway
  int32_t leg_count = 0;
  ProcedureLegs legs;
};

// Empties a record or leg before it is filled, so nothing of an earlier airport survives.
void clear_procedure_leg(ProcedureLeg& leg);
void clear_procedure_record(ProcedureRecord& rec);

// Magnetic variation (whole degrees, east positive) of the departure and destination airports,
// set when the loaders open their files.
extern double departure_magvar;
extern double arrival_magvar;
// The point a "UD" distance of a computed SID or STAR leg is measured from.
struct ProcedureAnchor {
  double latitude = 0.0;
  double longitude = 0.0;
};
extern ProcedureAnchor procedure_leg_anchor;

// Loads the SIDs of the airport into the departure slot (slot 1) from sids.txt, or from
// sids_user.txt when sids.txt has no section for it.
void load_sids(std::string_view ident);
// Loads the STARs of the airport into the destination slot (slot 2) from stars.txt, or from
// stars_user.txt when stars.txt has no section for it; fills the slot's transition list.
void load_stars(std::string_view ident);
// Loads the approaches of the airport into the destination slot from apps.txt, with the list of
// distinct approach names, then rebuilds approach_name_list for every runway.
void load_approaches(std::string_view ident);

// One row of the arrival page's approach list: an approach name and its runway.
struct ApproachNameRow {
  char name[16] = {};
  std::string runway;
};
constexpr int32_t approach_name_list_capacity = 50;
extern ApproachNameRow approach_name_list[approach_name_list_capacity + 1];
extern int32_t approach_name_list_count;

// Rebuilds approach_name_list from the destination's approaches whose runway equals the argument
// ("------": all of them): one row per run of legs with the same approach name and runway.
void build_approach_name_list(std::string_view runway);

}  // namespace vyr
