// The departure and destination airports loaded in full: position, elevation, runways from the
// airport line of apts.txt, and their SIDs, STARs and approaches with the selection lists the
// control units build from them.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "navdb/procedures.h"

namespace vyr {

// One runway of an airport line (a runway group "04L_12000_40.62_-73.78_043_109.50_X_44").
struct RunwayRecord {
  char designator[8] = {};      // sub-field 1, such as 04L
  double latitude = 0.0;        // threshold, sub-fields 3 and 4
  double longitude = 0.0;
  int32_t length_ft = 0;        // sub-field 2
  char runway_text[12] = {};    // sub-field 7, shown on the MCU airport page
  char ils_frequency[12] = {};  // sub-field 6
  double heading = 0.0;         // magnetic heading, sub-field 5
  double display_heading = 0.0; // sub-field 8
  uint32_t right_pattern = 0;   // 1: right-hand traffic pattern (route airport list only)
};

// A transition entry of a slot's transition lists (only the text is used).
struct TransitionEntry {
  char text[20] = {};
  int32_t value = 0;
};

constexpr int32_t slot_runway_capacity = 22;
constexpr int32_t slot_star_capacity = 90;
constexpr int32_t slot_sid_capacity = 140;
constexpr int32_t slot_approach_capacity = 140;
constexpr int32_t slot_approach_name_capacity = 20;
constexpr int32_t slot_transition_capacity = 120;
constexpr int32_t slot_approach_transition_capacity = 40;
constexpr int32_t slot_sid_name_capacity = 100;
constexpr int32_t slot_star_name_capacity = 100;
constexpr int32_t slot_runway_name_capacity = 22;

// One loaded airport. Every list is used from index 1 with its own count.
struct AirportSlot {
  double latitude = 0.0;  // airport reference position
  double longitude = 0.0;
  int32_t runway_count = 0;
  char ident[16] = {};
  int32_t sid_count = 0;
  int32_t star_count = 0;
  int32_t approach_count = 0;
  int32_t approach_name_count = 0;
  int32_t transition_count = 0;
  int32_t sid_name_count = 0;
  int32_t star_name_count = 0;
  int32_t runway_name_count = 0;
  int32_t approach_transition_count = 0;
  RunwayRecord runways[slot_runway_capacity + 1];
  ProcedureRecord stars[slot_star_capacity + 1];
  ProcedureRecord sids[slot_sid_capacity + 1];
  ProcedureRecord approaches[slot_approach_capacity + 1];
  ProcedureRecord approach_names[slot_approach_name_capacity + 1];
  TransitionEntry transitions[slot_transition_capacity + 1];
  TransitionEntry approach_transitions[slot_approach_transition_capacity + 1];
  char sid_names[slot_sid_name_capacity + 1][16] = {};
  char star_names[slot_star_name_capacity + 1][16] = {};
  char runway_names[slot_runway_name_capacity + 1][8] = {};
  int32_t elevation_ft = 0;
};

// Slot 1 the departure airport, slot 2 the destination; slots 0 and 3 are never loaded.
extern AirportSlot airport_slots[4];

// Finds the airport in apts.txt (else apts_user.txt), reads its runways and has its procedures
// loaded: SIDs for slot 1, STARs and approaches for slot 2. 1 when found, 0 otherwise (the slot
// then keeps its position and elevation but no ident, runways, procedures or lists).
int32_t load_airport_slot(std::string_view ident, int32_t slot);

// The elevation text of the airport last loaded into a slot or set as a route airport.
extern std::string loaded_airport_elevation;

// Reads one runway group token ('_' joined sub-fields) into a record; sub-fields the group lacks
// are empty. False, and the record empty, when the group gives no length, threshold on the earth
// and heading, each wholly a number, or a last sub-field that is not one: such a runway is not to
// be kept.
bool parse_runway_group(std::string_view group, RunwayRecord& rwy);

// Splits an airport line after its ident at blanks and tabs (a run of them is one separator), as
// the airport table splits it, at most max_tokens tokens.
void split_airport_line(std::string_view rest, std::string_view* tokens, int32_t max_tokens,
                        int32_t& count);

// Finds the line of the airport in one airport file (a design path such as
// "\vyr\Navdata\apts.txt"), read in pieces of piece_len characters: the line upper-cased with
// CR and LF as spaces, whose first field (after any blanks) is the ident. False when the file
// cannot be read or has no such line.
bool find_airport_line(const char* design_path, std::string_view ident, size_t piece_len,
                       std::string& line);
// As find_airport_line, but a line names the airport only when the airport table takes it (its
// position wholly numbers on the earth, read as that table reads it); lat and lon are then that
// position.
bool find_airport_record_line(const char* design_path, std::string_view ident, size_t piece_len,
                              std::string& line, double& lat, double& lon);
// The text after the ident of an airport line.
std::string_view airport_line_rest(std::string_view line);

}  // namespace vyr
