#include "navdb/procedures.h"
#include "navdb/navdb_reset.h"

#include <string>
#include <vector>

#include "frame/module_state.h"
#include "navdb/airport_slots.h"
#include "navdb/geodesy.h"
#include "navdb/magvar.h"
#include "navdb/nav_text.h"
#include "navdb/procedure_legs.h"
#include "platform/win32/files.h"
#include "platform/win32/number_field.h"
#include "platform/win32/text.h"

namespace vyr {

double departure_magvar = 0.0;
double arrival_magvar = 0.0;
ProcedureAnchor procedure_leg_anchor;
ApproachNameRow approach_name_list[approach_name_list_capacity + 1];
int32_t approach_name_list_count = 0;

void clear_procedure_leg(ProcedureLeg& leg) { leg = ProcedureLeg{}; }

ProcedureLegs& ProcedureLegs::operator=(const ProcedureLegs& other) {
  if (this == &other) return *this;
  for (int32_t b = 0; b < block_count; ++b) {
    if (!other.blocks_[b]) {
      blocks_[b].reset();
      continue;
    }
    if (!blocks_[b]) blocks_[b] = std::make_unique<ProcedureLeg[]>(block_legs);
    for (int32_t i = 0; i < block_legs; ++i) blocks_[b][i] = other.blocks_[b][i];
  }
  return *this;
}

ProcedureLeg& ProcedureLegs::operator[](int32_t k) {
  if (k < 0 || k > procedure_leg_capacity) {
    static ProcedureLeg scratch;
    scratch = ProcedureLeg{};
    return scratch;
  }
  std::unique_ptr<ProcedureLeg[]>& block = blocks_[k / block_legs];
  if (!block) block = std::make_unique<ProcedureLeg[]>(block_legs);
  return block[k % block_legs];
}

const ProcedureLeg& ProcedureLegs::operator[](int32_t k) const {
  static const ProcedureLeg empty;
  if (k < 0 || k > procedure_leg_capacity) return empty;
  const std::unique_ptr<ProcedureLeg[]>& block = blocks_[k / block_legs];
  return block ? block[k % block_legs] : empty;
}

size_t ProcedureLegs::allocated_bytes() const {
  size_t bytes = 0;
  for (const auto& block : blocks_)
    if (block) bytes += block_legs * sizeof(ProcedureLeg);
  return bytes;
}

void clear_procedure_record(ProcedureRecord& rec) {
  rec.name[0] = '\0';
  rec.proc_name[0] = '\0';
  rec.list_name[0] = '\0';
  rec.runways.clear();
  rec.leg_count = 0;
}

namespace {

constexpr size_t kProcedureLinePiece = 499;

bool begins_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool begins_with(std::string_view s, char c) { return !s.empty() && s[0] == c; }
// The text contains what at its second character or later ("/UA" inside "/T043/UA").
bool contains_after_first(std::string_view s, std::string_view what) {
  return s.size() > 1 && s.find(what, 1) != std::string_view::npos;
}

// Feeds the lines of a file to f in pieces of at most max_len characters, as a fixed line buffer
// would; f returns false to stop the reading.
template <class F>
void for_each_piece(LineReader& reader, size_t max_len, F&& f) {
  std::string_view line;
  while (reader.next(line)) {
    if (line.empty()) {
      if (!f(line)) return;
      continue;
    }
    while (!line.empty()) {
      std::string_view piece = line.substr(0, max_len);
      line.remove_prefix(piece.size());
      if (!f(piece)) return;
    }
  }
}

// Tokens 1..N of a line (index 0 unused); missing tokens are empty.
template <int N>
struct LineTokens {
  std::string t[N + 2];
  void read(std::string_view line) {
    std::vector<std::string_view> parts;
    split_tokens(line, parts);
    for (int i = 0; i < N + 2; ++i) t[i].clear();
    for (int i = 1; i <= N && static_cast<size_t>(i - 1) < parts.size(); ++i)
      t[i] = std::string(parts[static_cast<size_t>(i - 1)]);
  }
  // Tokens from `from` on move one place to the left; the last one becomes empty.
  void shift_left(int from) {
    for (int i = from - 1; i < N; ++i) t[i] = t[i + 1];
    t[N].clear();
  }
  std::string& operator[](int i) { return t[i]; }
};

// The first blank-separated token of a line.
std::string_view first_token(std::string_view line) {
  size_t b = line.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  size_t e = line.find_first_of(" \t", b);
  return line.substr(b, e == std::string_view::npos ? std::string_view::npos : e - b);
}

// Outside the airport's section only a section line matters: such lines are not split further.
bool outside_section(bool in_section, std::string_view line) {
  if (in_section) return false;
  std::string_view first = first_token(line);
  return first.empty() || first[0] != '[';
}

// A section line ("[KSEA]") names the airport when its first word equals the ident.
bool section_names(std::string_view first_token, std::string_view ident) {
  if (ident.empty()) return false;
  std::string t(first_token);
  for (char& c : t)
    if (c == '[' || c == ']') c = ' ';
  std::vector<std::string_view> words;
  split_tokens(t, words);
  if (words.empty()) return false;
  return iequals(words[0], ident);
}

// Where a loader stands in a file: inside the airport's section, and whether any file so far had
// that section (the "_user" file is then not read).
struct SectionState {
  bool in_section = false;
  bool met_section = false;
};

// What a line is to the section rule: a comment, a section line (the airport's opens the section;
// one after it ends the reading), or a line of the file's body.
enum class LineRole { comment, section, stop, body };

LineRole line_role(SectionState& st, std::string_view first, std::string_view ident) {
  if (begins_with(first, '*') || begins_with(first, ';')) return LineRole::comment;
  if (!begins_with(first, '[')) return LineRole::body;
  if (st.in_section) return LineRole::stop;
  if (section_names(first, ident)) {
    st.in_section = true;
    st.met_section = true;
  }
  return LineRole::section;
}

// Appends a cleared record to a procedure table; 0 when the table is full (the line is dropped).
int32_t append_procedure(ProcedureRecord* recs, int32_t& count, int32_t capacity) {
  if (count >= capacity) return 0;
  const int32_t idx = ++count;
  clear_procedure_record(recs[idx]);
  return idx;
}

// A header line ("T name --- runways") opens a SID or STAR with its runway token.
int32_t append_header(ProcedureRecord* recs, int32_t& count, int32_t capacity, std::string_view name,
                      std::string_view runways) {
  const int32_t idx = append_procedure(recs, count, capacity);
  if (idx == 0) return 0;
  set_proc_text(recs[idx].name, name);
  set_proc_text(recs[idx].runways, runways);
  return idx;
}

// One more leg on a record; false when it holds its 400 already (the line is dropped).
bool add_leg(ProcedureRecord& rec) {
  if (rec.leg_count >= procedure_leg_capacity) return false;
  ++rec.leg_count;
  return true;
}

// The start of a computed leg: its own position when the line gives one, else the reference;
// the anchor of a "UD" distance is that point. True when the line gave its own position.
bool anchor_computed_leg(double& lat, double& lon, double ref_lat, double ref_lon) {
  const bool own = lat != 0.0;
  if (!own) {
    lat = ref_lat;
    lon = ref_lon;
  }
  procedure_leg_anchor = {lat, lon};
  return own;
}

// How a leg line gives its position: not at all (both fields absent), as a place on the earth
// (both wholly numbers, by the test every record position passes), or badly (one of them cut off,
// a text that is not a number, a place off the earth).
enum class LegPosition { absent, given, bad };

LegPosition leg_position(const std::string& lat_field, const std::string& lon_field, double& lat, double& lon) {
  lat = lon = 0.0;
  if (lat_field.empty() && lon_field.empty()) return LegPosition::absent;
  if (record_position(lat_field, lon_field, lat, lon)) return LegPosition::given;
  lat = lon = 0.0;
  return LegPosition::bad;
}

// Whether a leg line is to be skipped whole, as if the file did not hold it: a badly given
// position, or none for a leg that is placed by it (a fix). A computed leg may go without one and
// is then placed from its reference (lat and lon are 0, as an absent position always read). A leg
// at a place that is not one would mislead every course and distance built on it.
bool skip_leg_line(LegPosition pos, bool needs_position) {
  return pos == LegPosition::bad || (pos == LegPosition::absent && needs_position);
}

void set_leg_position(ProcedureLeg& leg, double lat, double lon) {
  leg.latitude = lat;
  leg.longitude = lon;
}

double normalise_magnetic(double v) {
  if (v < 0.0) v += 360.0;
  else if (v >= 360.0) v -= 360.0;
  return v;
}

int32_t whole_degrees(double v) { return saturate_i32(v); }

// ---------------------------------------------------------------------------------------------
// SIDs

struct SidLoad {
  SectionState section;
  int32_t current = 0;
  std::string runway;       // current runway text
  std::string prev_runway;  // the previous line's
  double ref_lat = 0.0, ref_lon = 0.0, ref_heading = 0.0;
  std::string last_name;
};

void close_current_sid(SidLoad& st) {
  AirportSlot& slot = airport_slots[1];
  if (st.current < 1 || st.current > slot.sid_count) return;
  ProcedureRecord& sid = slot.sids[st.current];
  if (sid.leg_count >= 1) {
    bool any = false;
    for (int32_t k = 1; k <= sid.leg_count; ++k)
      if (sid.legs[k].transition[0] != '\0') any = true;
    if (!any) {
      ProcedureLeg& last = sid.legs[sid.leg_count];
      set_proc_text(last.transition, last.fix);
      set_proc_text(last.marker, "*");
    }
  }
  st.current = 0;
}

void mark_procedure_ends(ProcedureRecord* recs, int32_t count) {
  for (int32_t i = 1; i <= count; ++i) {
    ProcedureRecord& r = recs[i];
    if (r.leg_count < 1) continue;
    ProcedureLeg& last = r.legs[r.leg_count];
    if (last.transition[0] == '\0') {
      set_proc_text(last.transition, last.fix);
      set_proc_text(last.marker, "*");
    }
  }
}

const RunwayRecord* find_runway_exact(const AirportSlot& slot, std::string_view designator) {
  for (int32_t r = 1; r <= slot.runway_count && r <= slot_runway_capacity; ++r)
    if (std::string_view(slot.runways[r].designator) == designator) return &slot.runways[r];
  return nullptr;
}

// The runway of a climb leg: the designator itself, "04B" for a runway 04 of either side, or a
// longer text whose first two characters name the runway.
const RunwayRecord* find_runway_for_climb(const AirportSlot& slot, std::string_view text) {
  for (int32_t r = 1; r <= slot.runway_count && r <= slot_runway_capacity; ++r) {
    std::string_view d(slot.runways[r].designator);
    if (d == text) return &slot.runways[r];
    bool first_two = d.size() >= 2 && text.size() >= 2 && d.substr(0, 2) == text.substr(0, 2);
    if (first_two && text.size() >= 3 && text[2] == 'B') return &slot.runways[r];
    if (first_two && text.size() >= 5) return &slot.runways[r];
  }
  return nullptr;
}

void use_runway(SidLoad& st, const RunwayRecord* rwy) {
  if (rwy == nullptr) return;
  st.ref_lat = rwy->latitude;
  st.ref_lon = rwy->longitude;
  st.ref_heading = rwy->heading;
}

int32_t find_procedure(const ProcedureRecord* recs, int32_t count, std::string_view name) {
  for (int32_t i = 1; i <= count; ++i)
    if (std::string_view(recs[i].name) == name) return i;
  return 0;
}

void sid_leg_line(SidLoad& st, LineTokens<8>& t) {
  // A '/' in token 3 moves the leg's tokens one place right (token 2 then names a runway).
  const bool moved = begins_with(t[3], '/');
  const bool computed = begins_with(moved ? t[3] : t[2], '/');
  double pos_lat = 0.0, pos_lon = 0.0;
  if (skip_leg_line(leg_position(moved ? t[6] : t[5], moved ? t[7] : t[6], pos_lat, pos_lon), !computed)) return;
  AirportSlot& slot = airport_slots[1];
  st.prev_runway = st.runway;
  std::string transition;
  std::string name = t[1];
  size_t dot = t[1].find('.');
  if (dot != std::string::npos && dot > 0) {
    name = t[1].substr(0, dot);
    transition = t[1].substr(dot + 1);
  }
  int32_t idx = find_procedure(slot.sids, slot.sid_count, name);

  if (moved) {
    if ((t[2].size() == 4 || t[2].size() == 5) && begins_with(t[2], "RW")) {
      st.ref_lat = pos_lat;
      st.ref_lon = pos_lon;
    }
    t.shift_left(3);
  }

  if (idx == 0) {
    idx = append_procedure(slot.sids, slot.sid_count, slot_sid_capacity);
    if (idx == 0) return;
    set_proc_text(slot.sids[idx].name, name);
    slot.sids[idx].leg_count = 1;
    st.current = idx;
  } else {
    ProcedureRecord& found = slot.sids[idx];
    st.current = idx;
    if (!add_leg(found)) return;
    st.runway = t[4];
    if (found.leg_count == 1) {
      if (st.runway.size() > 4) st.runway.resize(3);
      use_runway(st, find_runway_exact(slot, st.runway));
    }
  }
  ProcedureRecord& sid = slot.sids[idx];
  const int32_t n = sid.leg_count;
  ProcedureLeg& leg = sid.legs[n];
  clear_procedure_leg(leg);

  if (!begins_with(t[2], '/')) {
    set_proc_text(leg.fix, t[2]);
    set_leg_position(leg, pos_lat, pos_lon);
    st.ref_lat = leg.latitude;
    st.ref_lon = leg.longitude;
  } else {
    int32_t altitude = -1;
    bool climb_has_end = true;
    if (contains_after_first(t[2], "/UA")) {
      // A climb to an altitude that is not a number has no end point: the leg is left out.
      const std::optional<double> feet = number_field(t[3]);
      climb_has_end = feet.has_value();
      altitude = feet ? saturate_i32(*feet) : -1;
      st.runway = t[4];
      if (n > 1 && st.runway == st.prev_runway) {
        st.ref_lat = sid.legs[n - 1].latitude;
        st.ref_lon = sid.legs[n - 1].longitude;
      } else {
        if (t[4] == "---" || t[4].empty()) st.runway = sid.runways;
        size_t comma = st.runway.find(',');
        if (comma != std::string::npos && comma >= 2) st.runway.resize(comma);
        use_runway(st, find_runway_for_climb(slot, st.runway));
      }
    } else if (contains_after_first(t[2], "/VT")) {
      sid.leg_count = n - 1;
      return;
    } else if (pos_lat == 0.0 && n > 1) {
      st.ref_lat = sid.legs[n - 1].latitude;
      st.ref_lon = sid.legs[n - 1].longitude;
    }
    double lat = pos_lat;
    double lon = pos_lon;
    const bool own = anchor_computed_leg(lat, lon, st.ref_lat, st.ref_lon);
    if (!climb_has_end || parse_sid_leg(t[2], st.ref_lat, st.ref_lon, lat, lon, altitude, st.ref_heading, own) == -99) {
      sid.leg_count = n - 1 < 0 ? 0 : n - 1;
      return;
    }
    char buf[16];
    std::string_view gen = generated_leg_name(t[2], buf, sizeof buf);
    if (!gen.empty()) st.last_name = std::string(gen);
    set_proc_text(leg.fix, st.last_name);
    set_leg_position(leg, lat, lon);
    st.ref_lat = lat;
    st.ref_lon = lon;
  }

  set_proc_text(leg.transition, transition);
  set_proc_text(leg.altitude_text, t[3]);
  set_proc_text(leg.runway, t[4]);
  leg.flyover = iequals(t[7], "FO") ? 1u : 0u;

  if (!transition.empty() && n >= 2 && sid.legs[n - 1].transition[0] == '\0') {
    ProcedureLeg& before = sid.legs[n - 1];
    set_proc_text(before.transition, before.fix);
    set_proc_text(before.marker, "*");
  }
}

// One piece of sids.txt; false ends the reading of the file.
bool sid_line(SidLoad& st, std::string_view piece, std::string_view ident) {
  if (outside_section(st.section.in_section, piece)) {
    close_current_sid(st);
    return true;
  }
  LineTokens<8> t;
  t.read(piece);
  t[7] = to_upper_ascii(t[7]);
  t[8] = to_upper_ascii(t[8]);
  const std::string& first = t[1];
  const LineRole role = line_role(st.section, first, ident);
  if (role != LineRole::body || !st.section.in_section) close_current_sid(st);
  if (role == LineRole::stop) return false;
  if (role != LineRole::body || !st.section.in_section || first.empty()) return true;

  AirportSlot& slot = airport_slots[1];
  if (iequals(first, "T")) {
    if (append_header(slot.sids, slot.sid_count, slot_sid_capacity, t[2], t[4]) == 0) return true;
    st.runway = t[4];
    use_runway(st, find_runway_exact(slot, t[4]));
    return true;
  }
  if (t[2].empty() || iequals(t[2], "---")) return true;
  sid_leg_line(st, t);
  return true;
}

// ---------------------------------------------------------------------------------------------
// STARs

struct PendingLeg {
  bool active = false;
  int32_t star = 0;
  int32_t leg = 0;
  std::string text;
  double ref_lat = 0.0, ref_lon = 0.0;
  std::string default_name;
  std::string transition;
};

struct StarLoad {
  SectionState section;
  double inbound = 0.0;
  PendingLeg pending;
};

void append_transition(AirportSlot& slot, std::string_view text) {
  if (slot.transition_count >= slot_transition_capacity) return;
  ++slot.transition_count;
  slot.transitions[slot.transition_count] = TransitionEntry{};
  set_proc_text(slot.transitions[slot.transition_count].text, text);
}

void star_inbound_course(StarLoad& st, const ProcedureRecord& star, int32_t n) {
  if (n < 2) return;
  double dist = 0.0, brg = 0.0;
  great_circle_dist_brg(star.legs[n - 1].latitude, star.legs[n - 1].longitude, star.legs[n].latitude,
                        star.legs[n].longitude, dist, brg);
  st.inbound = normalise_magnetic(brg - arrival_magvar);
}

// The marker leg and the transition list after a STAR leg n is stored.
void star_marker_and_transitions(ProcedureRecord& star, int32_t n, std::string_view transition,
                                 std::string_view token2) {
  AirportSlot& slot = airport_slots[2];
  if (transition.empty()) {
    bool after_transition = n >= 2 && star.legs[n - 1].transition[0] != '\0' &&
                            std::string_view(star.legs[n - 1].marker) != "*";
    if (slot.transition_count == 0 || after_transition) {
      append_transition(slot, token2);
      set_proc_text(star.legs[n].transition, token2);
      set_proc_text(star.legs[n].marker, "*");
    }
  } else {
    for (int32_t i = 1; i <= slot.transition_count; ++i)
      if (std::string_view(slot.transitions[i].text) == transition) return;
    append_transition(slot, transition);
  }
}

void drop_pending(StarLoad& st) {
  if (!st.pending.active) return;
  AirportSlot& slot = airport_slots[2];
  if (st.pending.star >= 1 && st.pending.star <= slot.star_count) {
    ProcedureRecord& star = slot.stars[st.pending.star];
    if (star.leg_count == st.pending.leg && star.leg_count > 0) --star.leg_count;
  }
  st.pending = PendingLeg{};
}

void complete_pending(StarLoad& st, LineTokens<7>& t) {
  AirportSlot& slot = airport_slots[2];
  PendingLeg p = st.pending;
  st.pending = PendingLeg{};
  if (p.star < 1 || p.star > slot.star_count) return;
  ProcedureRecord& star = slot.stars[p.star];
  if (p.leg < 1 || p.leg != star.leg_count) return;
  // The fix the intercept ends before: without a place of its own there is nothing to intercept.
  double lat = 0.0, lon = 0.0;
  if (leg_position(t[5], t[6], lat, lon) != LegPosition::given ||
      parse_star_leg(p.text, p.ref_lat, p.ref_lon, lat, lon, st.inbound, true) == -99) {
    star.leg_count = p.leg - 1;
    return;
  }
  ProcedureLeg& leg = star.legs[p.leg];
  char buf[16];
  std::string_view gen = generated_leg_name(p.text, buf, sizeof buf);
  set_proc_text(leg.fix, gen.empty() ? std::string_view(p.default_name) : gen);
  set_proc_text(leg.altitude_text, t[3]);
  set_proc_text(leg.runway, t[4]);
  set_leg_position(leg, lat, lon);
  leg.flyover = iequals(t[7], "FO") ? 1u : 0u;
  leg.marker.clear();
  star_inbound_course(st, star, p.leg);
  star_marker_and_transitions(star, p.leg, p.transition, t[2]);
}

void star_leg_line(StarLoad& st, LineTokens<7>& t) {
  AirportSlot& slot = airport_slots[2];
  std::string transition;
  std::string name = t[1];
  size_t dot = t[1].find('.');
  if (dot != std::string::npos && dot > 0) {
    name = t[1].substr(dot + 1);
    transition = t[1].substr(0, dot);
  }
  // A pending intercept ends on a fix of its own STAR: the first line of another one, or a line
  // skipped for its position, leaves it without one, and it is dropped.
  if (st.pending.active && find_procedure(slot.stars, slot.star_count, name) != st.pending.star) drop_pending(st);

  // A '/' in token 3 moves the leg's tokens one place left (token 2 then names the leg). A computed
  // text is placed from the leg before it, so it needs no position, except as a STAR's first leg,
  // which is stored as a fix.
  const bool moved = begins_with(t[3], '/');
  const bool computed = begins_with(moved ? t[3] : t[2], '/');
  int32_t idx = find_procedure(slot.stars, slot.star_count, name);
  const bool first_leg = idx == 0 || slot.stars[idx].leg_count < 1;
  double pos_lat = 0.0, pos_lon = 0.0;
  const LegPosition pos = leg_position(moved ? t[6] : t[5], moved ? t[7] : t[6], pos_lat, pos_lon);
  if (skip_leg_line(pos, !computed || first_leg)) {
    drop_pending(st);
    return;
  }
  if (st.pending.active) complete_pending(st, t);
  if (contains_after_first(t[3], "/VT")) return;

  // Completing or dropping the pending leg may have changed the STAR's legs, not its place.
  idx = find_procedure(slot.stars, slot.star_count, name);
  const std::string default_name = t[2];
  if (moved) t.shift_left(3);

  bool marker = false;
  if (idx == 0) {
    idx = append_procedure(slot.stars, slot.star_count, slot_star_capacity);
    if (idx == 0) return;
    set_proc_text(slot.stars[idx].name, name);
    slot.stars[idx].leg_count = 1;
    st.inbound = 0.0;  // a new STAR owes nothing to the one before
    if (transition.empty()) {
      transition = t[2];
      marker = true;
    }
  } else if (!add_leg(slot.stars[idx])) {
    return;
  }
  ProcedureRecord& star = slot.stars[idx];
  const int32_t n = star.leg_count;
  ProcedureLeg& leg = star.legs[n];
  clear_procedure_leg(leg);
  set_proc_text(leg.transition, transition);
  set_proc_text(leg.altitude_text, t[3]);
  set_proc_text(leg.runway, t[4]);
  leg.flyover = iequals(t[7], "FO") ? 1u : 0u;
  if (marker) set_proc_text(leg.marker, "*");

  double lat = pos_lat;
  double lon = pos_lon;
  std::string leg_name = default_name;
  if (n >= 2 && begins_with(t[2], '/')) {
    const double rlat = star.legs[n - 1].latitude, rlon = star.legs[n - 1].longitude;
    const bool own = anchor_computed_leg(lat, lon, rlat, rlon);
    if (contains_after_first(t[2], "/IC")) {
      st.pending.active = true;
      st.pending.star = idx;
      st.pending.leg = n;
      st.pending.text = t[2];
      st.pending.ref_lat = rlat;
      st.pending.ref_lon = rlon;
      st.pending.default_name = default_name;
      st.pending.transition = transition;
      return;
    }
    if (parse_star_leg(t[2], rlat, rlon, lat, lon, st.inbound, own) == -99) {
      star.leg_count = n - 1 < 0 ? 0 : n - 1;
      return;
    }
    char buf[16];
    std::string_view gen = generated_leg_name(t[2], buf, sizeof buf);
    if (!gen.empty()) leg_name = std::string(gen);
  }
  set_proc_text(leg.fix, leg_name);
  set_leg_position(leg, lat, lon);
  star_inbound_course(st, star, n);
  star_marker_and_transitions(star, n, transition, t[2]);
}

bool star_line(StarLoad& st, std::string_view piece, std::string_view ident) {
  if (outside_section(st.section.in_section, piece)) return true;
  LineTokens<7> t;
  t.read(piece);
  t[7] = to_upper_ascii(t[7]);
  const std::string& first = t[1];
  const LineRole role = line_role(st.section, first, ident);
  if (role == LineRole::stop) return false;
  if (role != LineRole::body || !st.section.in_section || first.empty()) return true;
  AirportSlot& slot = airport_slots[2];
  if (iequals(first, "T")) {
    // A pending intercept never crosses into the next procedure.
    drop_pending(st);
    if (append_header(slot.stars, slot.star_count, slot_star_capacity, t[2], t[4]) == 0) return true;
    st.inbound = 0.0;
    return true;
  }
  star_leg_line(st, t);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Approaches

struct ApproachLoad {
  SectionState section;
  int32_t current = 0;
  std::string last_name;
};

void approach_shift(LineTokens<11>& t) {
  if (!begins_with(t[4], '/')) return;
  // token 3 = token 4, ..., token 10 = token 11; token 11 stays.
  for (int i = 3; i <= 10; ++i) t[i] = t[i + 1];
}

bool present_transition(const std::string& token8) { return !token8.empty() && token8[0] != '-'; }

std::string approach_leg_transition(LineTokens<11>& t) {
  const std::string& role = t[4];
  const bool has8 = present_transition(t[8]);
  if (iequals(role, "IAF")) return has8 && !iequals(t[8], t[3]) ? t[8] : t[3];
  if (iequals(role, "FAF") || iequals(role, "MAF") || iequals(role, "MAP")) return {};
  if (role == "---") return has8 ? t[8] : std::string();
  return has8 && !iequals(t[8], role) ? t[8] : role;
}

void approach_leg_line(ApproachLoad& st, LineTokens<11>& t) {
  AirportSlot& slot = airport_slots[2];
  approach_shift(t);
  if (t[1].empty() || t[3].empty()) return;
  double pos_lat = 0.0, pos_lon = 0.0;
  {
    LineTokens<11> placed = t;  // the tokens as the leg below takes them
    approach_shift(placed);
    const bool computed = begins_with(placed[3], '/');
    if (skip_leg_line(leg_position(placed[6], placed[7], pos_lat, pos_lon), !computed)) return;
  }
  if (st.current >= 1 && st.current <= slot.approach_count) {
    const ProcedureRecord& cur = slot.approaches[st.current];
    if (cur.leg_count >= 2) {
      const ProcedureLeg& last = cur.legs[cur.leg_count];
      if (t[3] == last.fix && t[8] == last.role) return;
      if (contains_after_first(t[3], "/VT")) return;
    }
  }
  bool listed = false;
  for (int32_t i = 1; i <= slot.approach_name_count; ++i)
    if (iequals(slot.approach_names[i].list_name, t[2])) listed = true;
  if (!listed) {
    const int32_t i = append_procedure(slot.approach_names, slot.approach_name_count, slot_approach_name_capacity);
    if (i != 0) set_proc_text(slot.approach_names[i].list_name, t[2]);
  }

  std::string runway = t[1];
  if (runway == "-" || runway == "--" || runway == "---") runway.clear();
  int32_t idx = 0;
  for (int32_t i = slot.approach_count; i >= 1; --i) {
    if (std::string_view(slot.approaches[i].runways) == runway &&
        std::string_view(slot.approaches[i].proc_name) == t[2]) {
      idx = i;
      break;
    }
  }
  if (idx == 0) {
    idx = append_procedure(slot.approaches, slot.approach_count, slot_approach_capacity);
    if (idx == 0) return;
    set_proc_text(slot.approaches[idx].runways, runway);
    set_proc_text(slot.approaches[idx].proc_name, t[2]);
    slot.approaches[idx].leg_count = 1;
  } else if (!add_leg(slot.approaches[idx])) {
    return;
  }
  st.current = idx;
  approach_shift(t);

  const std::string transition = approach_leg_transition(t);
  ProcedureRecord& app = slot.approaches[idx];
  const int32_t n = app.leg_count;
  ProcedureLeg& leg = app.legs[n];
  clear_procedure_leg(leg);
  if (begins_with(t[3], '/')) {
    double rlat = 0.0, rlon = 0.0;
    if (n > 1) {
      rlat = app.legs[n - 1].latitude;
      rlon = app.legs[n - 1].longitude;
    } else {
      // No leg stands before the first: start from the runway's threshold, else the airport.
      const RunwayRecord* rwy = runway.empty() ? nullptr : find_runway_exact(slot, runway);
      rlat = rwy != nullptr ? rwy->latitude : slot.latitude;
      rlon = rwy != nullptr ? rwy->longitude : slot.longitude;
    }
    double lat = pos_lat;
    double lon = pos_lon;
    if (parse_approach_leg(t[3], rlat, rlon, lat, lon, idx, transition, runway) != 1) {
      lat = rlat;
      lon = rlon;
    }
    char buf[16];
    std::string_view gen = generated_approach_leg_name(t[3], buf, sizeof buf);
    if (!gen.empty()) st.last_name = std::string(gen);
    set_proc_text(leg.fix, st.last_name);
    set_leg_position(leg, lat, lon);
  } else {
    set_proc_text(leg.fix, t[3]);
    set_leg_position(leg, pos_lat, pos_lon);
  }
  set_proc_text(leg.transition, transition);
  set_proc_text(leg.proc_name, t[2]);
  set_proc_text(leg.altitude_text, t[5]);
  set_proc_text(leg.runway, runway);
  set_proc_text(leg.role, t[4]);
  leg.flyover = iequals(t[11], "FO") ? 1u : 0u;
}

bool approach_line(ApproachLoad& st, std::string_view piece, std::string_view ident) {
  if (outside_section(st.section.in_section, piece)) return true;
  LineTokens<11> t;
  t.read(piece);
  const LineRole role = line_role(st.section, t[1], ident);
  if (role == LineRole::stop) return false;
  if (role != LineRole::body || !st.section.in_section) return true;
  approach_leg_line(st, t);
  return true;
}

// Reads the airport's section of the files in turn until one of them had it (the second is the
// "_user" file); the magnetic variation is taken at the slot's position when a file opens, and
// `done` runs after each file read.
template <size_t N, class Line, class Done>
void read_procedure_files(const char* const (&files)[N], const AirportSlot& slot, double& magvar,
                          SectionState& section, Line&& line, Done&& done) {
  for (const char* file : files) {
    if (section.met_section) break;
    LineReader reader(sim_path(file));
    if (!reader.is_open()) continue;
    magvar = static_cast<double>(magvar_at_position(whole_degrees(slot.latitude), whole_degrees(slot.longitude)));
    section.in_section = false;
    for_each_piece(reader, kProcedureLinePiece, line);
    done();
  }
}

}  // namespace

void load_sids(std::string_view ident) {
  AirportSlot& slot = airport_slots[1];
  slot.sid_count = 0;
  slot.transition_count = 0;
  SidLoad st;
  // Until a runway or a fix gives one, legs start at the airport itself: a runway the slot left
  // out (its threshold no place on earth) must not have a climb computed from latitude 0.
  st.ref_lat = slot.latitude;
  st.ref_lon = slot.longitude;
  const char* const files[] = {"\\Vyr\\Navdata\\sids.txt", "\\Vyr\\Navdata\\sids_user.txt"};
  read_procedure_files(
      files, slot, departure_magvar, st.section, [&](std::string_view piece) { return sid_line(st, piece, ident); },
      [&] { mark_procedure_ends(slot.sids, slot.sid_count); });
}

void load_stars(std::string_view ident) {
  AirportSlot& slot = airport_slots[2];
  slot.star_count = 0;
  slot.transition_count = 0;
  StarLoad st;
  const char* const files[] = {"\\Vyr\\Navdata\\stars.txt", "\\Vyr\\Navdata\\stars_user.txt"};
  // An intercept that no later leg line completed has no end point: it is dropped.
  read_procedure_files(
      files, slot, arrival_magvar, st.section, [&](std::string_view piece) { return star_line(st, piece, ident); },
      [&] { drop_pending(st); });
}

void load_approaches(std::string_view ident) {
  AirportSlot& slot = airport_slots[2];
  slot.approach_count = 0;
  slot.approach_name_count = 0;
  slot.approach_transition_count = 0;
  ApproachLoad st;
  const char* const files[] = {"\\Vyr\\Navdata\\apps.txt"};
  read_procedure_files(
      files, slot, arrival_magvar, st.section,
      [&](std::string_view piece) { return approach_line(st, piece, ident); }, [] {});
  build_approach_name_list("------");
}

void build_approach_name_list(std::string_view runway) {
  const AirportSlot& slot = airport_slots[2];
  approach_name_list_count = 0;
  std::string previous = "INIT";
  const bool any = runway == "------";
  for (int32_t i = 1; i <= slot.approach_count && i <= slot_approach_capacity; ++i) {
    const ProcedureRecord& app = slot.approaches[i];
    if (!any && std::string_view(app.runways) != runway) continue;
    for (int32_t k = 1; k <= app.leg_count && k <= procedure_leg_capacity; ++k) {
      const ProcedureLeg& leg = app.legs[k];
      std::string row(leg.proc_name);
      row += ' ';
      row += leg.runway;
      if (row == previous) continue;
      previous = row;
      if (approach_name_list_count >= approach_name_list_capacity) return;
      ++approach_name_list_count;
      ApproachNameRow& r = approach_name_list[approach_name_list_count];
      set_proc_text(r.name, leg.proc_name);
      set_proc_text(r.runway, leg.runway);
    }
  }
}

}  // namespace vyr

namespace vyr {

void reset_procedures_globals() {
  departure_magvar = 0.0;
  arrival_magvar = 0.0;
  reset_value(procedure_leg_anchor);
  reset_value(approach_name_list);
  approach_name_list_count = 0;
}

}  // namespace vyr
