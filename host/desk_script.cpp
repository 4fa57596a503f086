/*
 * Turns the text of a desk script into a list of ScriptCommand records and stops at the first bad
 * line, reporting its file, line number and reason. parse_script_text cuts the text into lines and
 * gives each one that is neither blank nor a comment to a fresh LineParser, which picks the
 * command by its first word and checks its arguments. Named button points are the one thing that
 * carries over between lines: a map filled by button lines and read by press lines. Tokens are
 * views into the script text, so that text must outlive the parse, while the finished commands
 * hold their own strings. Nothing is run here; compare_values, compare_text and GaugeRef::text
 * work on commands already parsed.
 */
#include "host/desk_script.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <map>
#include <optional>
#include <sstream>

#include "host/flight_model.h"
#include "host/sim_units.h"
#include "host/typed_keys.h"
#include "platform/win32/files.h"
#include "platform/win32/number_field.h"
#include "platform/win32/text.h"

namespace vyr::host {

namespace {

// 18 ticks a second, so 18 * 3600 * 24 = 1,555,200. The same limit bounds the frame count of an
// until line.
constexpr int64_t kMaxTicks = 18 * 3600 * 24;  // a simulated day in one command

// What an aircraft can have: an airliner's speeds and rates, the ground from the Dead Sea shore to
// above the highest airports, winds up to the strongest jet streams.
struct AircraftRange {
  // The field is matched against the name typed in the script. Both limits are allowed values, and
  // the unit serves only the refusal message.
  const char* field;
  double low, high;
  const char* unit;
};
// A field without a row here gets no range check from the table: headings and longitude are
// wrapped instead, and switches and engine counts are tested by value before the table is reached.
constexpr AircraftRange kAircraftRanges[] = {
    {"lat", -90.0, 90.0, "degrees"},
    {"alt", -1500.0, 60000.0, "ft"},
    {"ias", 0.0, 450.0, "kt"},
    {"vs", -10000.0, 10000.0, "ft/min"},
    {"ground_elevation", -1500.0, 30000.0, "ft"},
    {"magvar", -180.0, 180.0, "degrees"},
    {"wind_speed", 0.0, 250.0, "kt"},
    {"sim_rate", 0.25, 16.0, "times"},
};

// The classic locale keeps digit grouping and decimal commas of a global locale out of the
// messages, so -1500 prints as "-1500" and 0.25 as "0.25".
std::string fmt_limit(double v) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << v;
  return out.str();
}

// Makes script text fit for a one-line message: at most 60 bytes are shown, and control characters
// become '?'. The cast to unsigned keeps bytes from 0x80 up from counting as negative and being
// replaced too.
std::string quoted(std::string_view s) {
  std::string out = "'";
  for (char c : s.substr(0, 60)) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
  if (s.size() > 60) out += "...";
  out += "'";
  return out;
}

// When the text is no operator, op keeps the value it had.
bool parse_op(std::string_view t, CompareOp& op) {
  if (t == "==") op = CompareOp::kEq;
  else if (t == "!=") op = CompareOp::kNe;
  else if (t == "<") op = CompareOp::kLt;
  else if (t == "<=") op = CompareOp::kLe;
  else if (t == ">") op = CompareOp::kGt;
  else if (t == ">=") op = CompareOp::kGe;
  else return false;
  return true;
}

// Reads NAME, NAME#k or NAME@IDENT; a reference with both marks is refused. The ref is reset
// first, so nothing of an earlier use remains in it.
bool parse_gauge_ref(std::string_view t, GaugeRef& ref) {
  ref = GaugeRef{};
  size_t hash = t.find('#'), at = t.find('@');
  if (hash != std::string_view::npos && at != std::string_view::npos) return false;
  // A mark that is not found is npos, the largest size_t, so min picks the one that is there:
  // "PFD#2" gives hash 3 and the name "PFD". With neither mark the whole text is the name.
  std::string_view name = t.substr(0, std::min(hash, at));
  if (name.empty()) return false;
  for (char c : name) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  ref.name = std::string(name);
  if (hash != std::string_view::npos) {
    // The instance counts from 1 to 1000. Signs and blanks are refused by a test of their own, so
    // "PFD#+2" fails whatever the number reader accepts.
    int64_t k = 0;
    if (!parse_strict_int(t.substr(hash + 1), 1, 1000, k) || t.substr(hash + 1).find_first_of(" +-") != std::string_view::npos) {
      return false;
    }
    ref.instance = static_cast<int>(k);
  }
  if (at != std::string_view::npos) {
    if (!parse_strict_u32(t.substr(at + 1), ref.window)) return false;
    ref.by_window = true;
  }
  return true;
}

// A file name for a snapshot: one plain component ending in ".png".
bool snapshot_name_ok(std::string_view name) {
  // Five characters is one letter plus ".png". The check also has to come first because the next
  // line subtracts 4 from the size, which would wrap around on a shorter name.
  if (name.size() < 5 || name.size() > 200) return false;
  if (!iequals(name.substr(name.size() - 4), ".png")) return false;
  // Two dots are refused anywhere in the name, so "a..png" fails as well.
  if (name == ".." || name.find("..") != std::string_view::npos) return false;
  // Separators and colons are refused so that the name cannot point out of its folder or at a
  // drive. The unsigned type lets bytes from 0x80 up pass the control character test.
  for (unsigned char c : name) {
    if (c < 0x20 || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

// A token written in double quotes may hold blanks ("MFDX1 mode"): the tokens from one that
// opens a quote to the one that closes it become one, without the quotes. False when a quote
// is left open.
bool join_quoted_tokens(std::vector<std::string_view>& tok) {
  std::vector<std::string_view> out;
  for (size_t i = 0; i < tok.size(); ++i) {
    // Only a quote at the start of a token opens a quoted name; one further inside is an ordinary
    // character.
    if (tok[i].empty() || tok[i].front() != '"') {
      out.push_back(tok[i]);
      continue;
    }
    // Looks for the token that ends with a quote, beginning with this one. A token that is just
    // one quote character cannot close itself, hence the size test, while "" closes at once and
    // gives an empty name.
    size_t j = i;
    while (j < tok.size() && !(tok[j].back() == '"' && (j > i || tok[j].size() >= 2))) ++j;
    if (j == tok.size()) return false;
    // The joined token is a view from the first character after the opening quote to the one
    // before the closing quote, so the blanks between stay as typed. This works only because the
    // tokens are views into one and the same line.
    const char* from = tok[i].data() + 1;
    const char* to = tok[j].data() + tok[j].size() - 1;
    out.emplace_back(from, static_cast<size_t>(to - from));
    i = j;
  }
  tok = std::move(out);
  return true;
}

// Parses one line. The error, name and buttons pointers are borrowed from parse_script_text, and
// tok must hold at least the command word, since parse reads tok[0] without a test.
struct LineParser {
  int line;
  std::vector<std::string_view> tok;
  std::string_view rest_after_command;  // the line after the command word, trimmed
  FileError* error;
  const std::string* name;
  // Points named by button lines: gauge name -> point name -> (x, y).
  std::map<std::string, std::map<std::string, std::pair<int32_t, int32_t>>>* buttons = nullptr;
  bool defines_only = false;  // a button line: nothing to run

  // Returns false so that a caller can report and leave in one statement.
  bool fail(std::string reason) {
    error->file = *name;
    error->line = line;
    error->reason = std::move(reason);
    return false;
  }
  // Counts the arguments after the command word, both limits included. In a check line the kind of
  // check counts too: "check named X == 1" has 4. Call it before reading tokens by index, because
  // the readers below do not test k against the size.
  bool want(size_t lo, size_t hi) {
    if (tok.size() - 1 < lo || tok.size() - 1 > hi) {
      std::string n = lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi);
      return fail(std::string(tok[0]) + " takes " + n + " argument" + (hi == 1 && lo == 1 ? "" : "s") + ", not " +
                  std::to_string(tok.size() - 1));
    }
    return true;
  }
  bool number(size_t k, const char* what, double& v) {
    const std::optional<double> n = number_field(tok[k]);
    if (!n) return fail(std::string("bad ") + what + " " + quoted(tok[k]));
    v = *n;
    return true;
  }
  bool u32(size_t k, const char* what, uint32_t& v) {
    if (!parse_strict_u32(tok[k], v)) return fail(std::string("bad ") + what + " " + quoted(tok[k]));
    return true;
  }
  // The limits of 16384 either way make the cast to 32 bits lossless.
  bool coordinate(size_t k, const char* what, int32_t& v) {
    int64_t n = 0;
    if (!parse_strict_int(tok[k], -16384, 16384, n)) return fail(std::string("bad ") + what + " " + quoted(tok[k]));
    v = static_cast<int32_t>(n);
    return true;
  }
  bool gauge(size_t k, GaugeRef& ref) {
    if (!parse_gauge_ref(tok[k], ref)) return fail("bad gauge " + quoted(tok[k]) + " (NAME, NAME#k or NAME@IDENT)");
    return true;
  }

  // Fills c from the tokens, or returns false with the error set. A button line also returns true
  // but leaves no command in c, so the caller must look at defines_only before storing it.
  bool parse(ScriptCommand& c) {
    c.line = line;
    std::string_view cmd = tok[0];
    if (cmd == "tick") {
      c.kind = ScriptCommand::kTick;
      if (!want(1, 1)) return false;
      if (!parse_strict_int(tok[1], 0, kMaxTicks, c.count)) return fail("bad tick count " + quoted(tok[1]));
      return true;
    }
    if (cmd == "click") {
      c.kind = ScriptCommand::kClick;
      // The order matters: want comes first and stops the chain, so tokens 1 to 3 exist when they
      // are read.
      if (!want(3, 4) || !gauge(1, c.gauge) || !coordinate(2, "x", c.x) || !coordinate(3, "y", c.y)) return false;
      c.mouse = kMouseLeftSingle;
      if (tok.size() > 4) {
        if (tok[4] == "left") c.mouse = kMouseLeftSingle;
        else if (tok[4] == "right") c.mouse = kMouseRightSingle;
        else return fail("bad mouse button " + quoted(tok[4]) + " (left or right)");
      }
      return true;
    }
    if (cmd == "button") {
      defines_only = true;
      GaugeRef ref;
      int32_t x = 0, y = 0;
      if (!want(4, 4) || !gauge(1, ref) || !coordinate(3, "x", x) || !coordinate(4, "y", y)) return false;
      // Points belong to a gauge name, not to one of its copies. NAME#1 passes because it reads as
      // instance 1, like the plain name. A second line for the same gauge and button replaces the
      // point.
      if (ref.instance != 1 || ref.by_window) return fail("button takes a gauge name, not " + quoted(tok[1]));
      (*buttons)[ref.name][std::string(tok[2])] = {x, y};
      return true;
    }
    if (cmd == "press") {
      c.kind = ScriptCommand::kPress;
      if (tok.size() < 3) return fail("press takes a gauge and at least one button name");
      if (!gauge(1, c.gauge)) return false;
      // The lookup uses the gauge name alone, so a press on NAME#2 finds the points given for
      // NAME. Names become coordinates now: the button line has to stand earlier, and a later
      // redefinition does not change this press.
      auto named = buttons->find(c.gauge.name);
      for (size_t k = 2; k < tok.size(); ++k) {
        if (named == buttons->end() || named->second.count(std::string(tok[k])) == 0) {
          return fail("no button " + quoted(tok[k]) + " of " + c.gauge.name + " (name it with a button line first)");
        }
        // points and point_names grow together, so an index means the same button in both. The
        // test above guarantees that at finds the name.
        c.points.push_back(named->second.at(std::string(tok[k])));
        c.point_names.emplace_back(tok[k]);
      }
      return true;
    }
    if (cmd == "until") {
      c.kind = ScriptCommand::kUntil;
      if (tok.size() < 3) return fail("until takes a frame count and a check");
      if (!parse_strict_int(tok[1], 1, kMaxTicks, c.count)) return fail("bad frame count " + quoted(tok[1]));
      // The rest of the line is a check line without its first word.
      LineParser sub = *this;
      // For "until 100 named X == 1" the copied tokens are 100, named, X, ==, 1; the count is then
      // overwritten with "check", which makes an ordinary check line. The copy shares the error
      // pointer, so a failure in the check is reported for this line.
      sub.tok.assign(tok.begin() + 1, tok.end());
      sub.tok[0] = "check";
      // The check's rest of line runs from its first word to the end of the line. It is cut by
      // pointers, so both views must lie in the same text; check text needs it.
      const char* from = tok[2].data();
      sub.rest_after_command =
          std::string_view(from, static_cast<size_t>(rest_after_command.data() + rest_after_command.size() - from));
      ScriptCommand check;
      if (!sub.parse(check)) return false;
      c.until.push_back(std::move(check));
      return true;
    }
    if (cmd == "key") {
      c.kind = ScriptCommand::kKey;
      if (!want(1, 2) || !u32(1, "key event id", c.id)) return false;
      if (tok.size() > 2) {
        int64_t v = 0;
        // Signed is tried first, so -1 is stored as 4294967295. That number written out is beyond
        // INT32_MAX and is taken by the unsigned reader instead.
        if (parse_strict_int(tok[2], INT32_MIN, INT32_MAX, v)) c.data = static_cast<uint32_t>(static_cast<int32_t>(v));
        else if (!u32(2, "key event data", c.data)) return false;
      }
      return true;
    }
    if (cmd == "set") {
      c.kind = ScriptCommand::kSet;
      if (!want(2, 2)) return false;
      c.name = std::string(tok[1]);
      return number(2, "value", c.value);
    }
    if (cmd == "token") {
      if (!want(2, 2) || !u32(1, "token number", c.id)) return false;
      // Tested before the token's type is looked up, so the word clear also clears a text token
      // and cannot be set as its text.
      if (tok[2] == "clear") {
        c.kind = ScriptCommand::kTokenClear;
        return true;
      }
      c.kind = ScriptCommand::kToken;
      // The value in the type the module reads the token in: an integer (decimal or 0x hex,
      // e.g. the NAV1 flags), a text (a station ident) or a number in the reader's unit.
      switch (token_type(c.id)) {
        case TokenType::kText:
          c.text = std::string(tok[2]);
          return true;
        // Accepts -2147483648 to 4294967295, signed first and then unsigned. A double holds each
        // 32-bit integer exactly, so no flag bit is lost in c.value.
        case TokenType::kInteger: {
          int64_t v = 0;
          uint32_t u = 0;
          if (parse_strict_int(tok[2], INT32_MIN, INT32_MAX, v)) c.value = static_cast<double>(v);
          else if (parse_strict_u32(tok[2], u)) c.value = u;
          else return fail("bad integer value " + quoted(tok[2]) + " of token " + std::to_string(c.id));
          return true;
        }
        // Leaves the switch for the number reader below it.
        case TokenType::kNumber: break;
      }
      return number(2, "value", c.value);
    }
    if (cmd == "show" || cmd == "hide") {
      c.kind = cmd == "show" ? ScriptCommand::kShow : ScriptCommand::kHide;
      return want(1, 1) && u32(1, "window ident", c.id);
    }
    if (cmd == "type") {
      c.kind = ScriptCommand::kType;
      if (rest_after_command.empty()) return fail("type needs the text to type");
      c.text = std::string(rest_after_command);
      // The keys are parsed only as a test and dropped; the command keeps the text. A character
      // without a key thus fails at load time with its line number, before the run has begun.
      std::vector<TypedKey> keys;
      std::string bad;
      if (!parse_typed_keys(c.text, keys, bad)) return fail("no key for " + quoted(bad) + " in the text to type");
      return true;
    }
    if (cmd == "state") {
      c.kind = ScriptCommand::kState;
      c.text = std::string(rest_after_command);
      return true;
    }
    if (cmd == "echo") {
      c.kind = ScriptCommand::kEcho;
      c.text = std::string(rest_after_command);
      return true;
    }
    if (cmd == "snapshot") {
      c.kind = ScriptCommand::kSnapshot;
      if (!want(2, 2) || !gauge(1, c.gauge)) return false;
      if (!snapshot_name_ok(tok[2])) return fail("bad snapshot file " + quoted(tok[2]) + " (a plain name ending in .png)");
      c.name = std::string(tok[2]);
      return true;
    }
    if (cmd == "windowshot") {
      c.kind = ScriptCommand::kWindowShot;
      if (!want(2, 2)) return false;
      if (tok[1] == "all") {
        // The prefix is tested with "_0.png" added, so it goes through the same rules as a full
        // file name. Those six characters leave 194 of the 200 for the prefix.
        c.kind = ScriptCommand::kWindowShotAll;
        // The prefix becomes PREFIX_<ident>.png.
        if (!snapshot_name_ok(std::string(tok[2]) + "_0.png")) return fail("bad snapshot prefix " + quoted(tok[2]));
        c.name = std::string(tok[2]);
        return true;
      }
      if (!u32(1, "window ident", c.id)) return false;
      if (!snapshot_name_ok(tok[2])) return fail("bad snapshot file " + quoted(tok[2]) + " (a plain name ending in .png)");
      c.name = std::string(tok[2]);
      return true;
    }
    if (cmd == "aircraft") {
      c.kind = ScriptCommand::kAircraft;
      if (!want(2, 2)) return false;
      static const char* const fields[] = {"lat",       "lon",        "alt",      "heading",      "ias",
                                           "vs",        "ground_elevation", "magvar", "wind_dir", "wind_speed",
                                           "on_ground", "paused",     "sim_rate", "engines",      "engine_gauges",
                                           "gear",      "bug"};
      bool known = false;
      for (const char* f : fields) known = known || tok[1] == f;
      if (!known) return fail("unknown aircraft field " + quoted(tok[1]));
      c.name = std::string(tok[1]);
      // Gear takes a word, so it must leave before the value is read as a number.
      if (c.name == "gear") {
        // up, down, or auto: down on the ground and on approach, up in flight.
        if (tok[2] != "up" && tok[2] != "down" && tok[2] != "auto") return fail("gear is up, down or auto, not " + quoted(tok[2]));
        c.text = std::string(tok[2]);
        return true;
      }
      if (!number(2, "value", c.value)) return false;
      // The compare is exact: 0.5 is refused rather than rounded to a switch position.
      if ((c.name == "on_ground" || c.name == "paused" || c.name == "engine_gauges") && c.value != 0.0 &&
          c.value != 1.0) {
        return fail(c.name + " is 0 or 1, not " + quoted(tok[2]));
      }
      if (c.name == "engines" && c.value != 2.0 && c.value != 4.0) {
        return fail("engines is 2 or 4, not " + quoted(tok[2]) + " (engine_gauges 0/1 switches the engine gauges)");
      }
      // Directions and longitudes wrap, however many turns they are off.
      if (c.name == "heading" || c.name == "bug" || c.name == "wind_dir") {
        // A heading of 370 is stored as 10, so these fields have no out-of-range message.
        c.value = wrap360(c.value);
        return true;
      }
      if (c.name == "lon") {
        c.value = wrap_longitude(c.value);
        return true;
      }
      // Skips rows of other fields and a row whose limits hold; what gets past the test is this
      // field out of its range. "aircraft ias 500" fails with "ias out of range: '500' (0 to 450
      // kt)". A field without a row falls through and is accepted.
      for (const AircraftRange& r : kAircraftRanges) {
        if (c.name != r.field || (c.value >= r.low && c.value <= r.high)) continue;
        return fail(c.name + " out of range: " + quoted(tok[2]) + " (" + fmt_limit(r.low) + " to " + fmt_limit(r.high) +
                    " " + r.unit + ")");
      }
      return true;
    }
    if (cmd == "check") {
      if (tok.size() < 2) return fail("check needs what to check: named, var, text, leg, window, keys, path, abeam or aircraft");
      std::string_view what = tok[1];
      if (what == "named" || what == "var") {
        c.kind = what == "named" ? ScriptCommand::kCheckNamed : ScriptCommand::kCheckVar;
        if (!want(4, 4)) return false;
        c.name = std::string(tok[2]);
        if (!parse_op(tok[3], c.op)) return fail("bad comparison " + quoted(tok[3]) + " (== != < <= > >=)");
        return number(4, "value", c.value);
      }
      if (what == "text") {
        c.kind = ScriptCommand::kCheckText;
        // The text may be several words, so there is a lower limit on the tokens but no upper one.
        if (tok.size() < 4) return fail("check text takes a variable name and the text");
        c.name = std::string(tok[2]);
        // The text is the rest of the line after the name.
        const char* from = tok[2].data() + tok[2].size();
        std::string_view rest(from, static_cast<size_t>(rest_after_command.data() + rest_after_command.size() - from));
        c.text = std::string(trim(rest));
        return true;
      }
      if (what == "leg") {
        c.kind = ScriptCommand::kCheckLeg;
        if (!want(3, 3)) return false;
        // Leg numbers run from 0 to 201 inclusive, here and in the path and abeam checks.
        if (!parse_strict_int(tok[2], 0, 201, c.count)) return fail("bad leg number " + quoted(tok[2]));
        c.name = std::string(tok[3]);
        return true;
      }
      if (what == "path") {
        c.kind = ScriptCommand::kCheckPath;
        if (!want(4, 4)) return false;
        if (!parse_strict_int(tok[2], 0, 201, c.count)) return fail("bad leg number " + quoted(tok[2]));
        if (!parse_op(tok[3], c.op)) return fail("bad comparison " + quoted(tok[3]) + " (== != < <= > >=)");
        return number(4, "feet", c.value);
      }
      if (what == "abeam") {
        c.kind = ScriptCommand::kCheckAbeam;
        if (!want(2, 2)) return false;
        if (!parse_strict_int(tok[2], 0, 201, c.count)) return fail("bad leg number " + quoted(tok[2]));
        return true;
      }
      if (what == "window") {
        c.kind = ScriptCommand::kCheckWindow;
        if (!want(3, 3) || !u32(2, "window ident", c.id)) return false;
        if (tok[3] == "visible") c.visible = true;
        else if (tok[3] == "hidden") c.visible = false;
        else return fail("bad window state " + quoted(tok[3]) + " (visible or hidden)");
        return true;
      }
      if (what == "keys") {
        c.kind = ScriptCommand::kCheckKeys;
        if (!want(4, 4) || !u32(2, "key event id", c.id)) return false;
        if (!parse_op(tok[3], c.op)) return fail("bad comparison " + quoted(tok[3]) + " (== != < <= > >=)");
        return number(4, "count", c.value);
      }
      if (what == "aircraft") {
        c.kind = ScriptCommand::kCheckAircraft;
        if (!want(4, 4)) return false;
        // Not the same list as for the aircraft command: heading_mag, gs, ra, flown and bank can
        // only be checked, while wind_dir, wind_speed, bug and engine_gauges can only be set. The
        // gear is compared as a number here, though it is set by a word, and the expected value is
        // neither wrapped nor held to a range.
        static const char* const fields[] = {"lat",      "lon",    "alt",      "heading", "heading_mag",
                                             "ias",      "vs",     "gs",       "on_ground", "paused",
                                             "sim_rate", "magvar", "ground_elevation", "ra", "gear",
                                             "engines",  "flown",  "bank"};
        bool known = false;
        for (const char* f : fields) known = known || tok[2] == f;
        if (!known) return fail("unknown aircraft field " + quoted(tok[2]));
        c.name = std::string(tok[2]);
        if (!parse_op(tok[3], c.op)) return fail("bad comparison " + quoted(tok[3]) + " (== != < <= > >=)");
        return number(4, "value", c.value);
      }
      return fail("unknown check " + quoted(what) + " (named, var, text, leg, window, keys, path, abeam or aircraft)");
    }
    return fail("unknown command " + quoted(cmd));
  }
};

}  // namespace

bool compare_values(double actual, CompareOp op, double expected) {
  // The tolerance is relative, with a floor of 1e-9 for values below 1: at 60000 it is 0.00006. So
  // a computed 0.1 + 0.2 equals a typed 0.3.
  double tolerance = 1e-9 * std::max({1.0, std::fabs(actual), std::fabs(expected)});
  bool equal = std::fabs(actual - expected) <= tolerance;
  // The orderings use the same equality, so < and > are false for values within the tolerance and
  // <= and >= are true. With a NaN on either side only != holds.
  switch (op) {
    case CompareOp::kEq: return equal;
    case CompareOp::kNe: return !equal;
    case CompareOp::kLt: return actual < expected && !equal;
    case CompareOp::kLe: return actual < expected || equal;
    case CompareOp::kGt: return actual > expected && !equal;
    case CompareOp::kGe: return actual > expected || equal;
  }
  return false;
}

const char* compare_text(CompareOp op) {
  switch (op) {
    case CompareOp::kEq: return "==";
    case CompareOp::kNe: return "!=";
    case CompareOp::kLt: return "<";
    case CompareOp::kLe: return "<=";
    case CompareOp::kGt: return ">";
    case CompareOp::kGe: return ">=";
  }
  return "?";
}

// Writes the form that parse_gauge_ref reads. The first instance comes out without its number, so
// NAME#1 is printed as NAME.
std::string GaugeRef::text() const {
  if (by_window) return name + "@" + std::to_string(window);
  if (instance != 1) return name + "#" + std::to_string(instance);
  return name;
}

// On failure out still holds the commands before the bad line, so the result must be checked
// before the script is used.
bool parse_script_text(std::string_view text, const std::string& name, Script& out, FileError& error) {
  out = Script{};
  out.path = name;
  int number = 0;
  size_t pos = 0;
  // Lives for the whole text, which lets a press use a button named on an earlier line.
  std::map<std::string, std::map<std::string, std::pair<int32_t, int32_t>>> buttons;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    // The last line need not end in a newline.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = trim(text.substr(pos, end - pos));
    pos = end + 1;
    // Counted before blank and comment lines are skipped, so reported numbers match the file.
    ++number;
    // A '#' starts a comment only as the first character of a line; later on it may belong to a
    // gauge such as NAME#2. Skipping empty lines also ensures that there is a first token below.
    if (line.empty() || line[0] == '#') continue;
    LineParser p;
    p.line = number;
    p.error = &error;
    p.name = &name;
    p.buttons = &buttons;
    split_tokens(line, p.tok);
    // Names in quotes for the commands that take a variable name.
    if ((p.tok[0] == "set" || p.tok[0] == "check") && !join_quoted_tokens(p.tok)) {
      return p.fail("a quote is left open");
    }
    // The rest is cut from the line itself and not rebuilt from the tokens, so type and echo keep
    // the blanks between words as written.
    size_t after = line.find_first_of(" \t");
    p.rest_after_command = after == std::string_view::npos ? std::string_view{} : trim(line.substr(after));
    ScriptCommand c;
    if (!p.parse(c)) return false;
    // A button line has already put its point into the map and has no command to store.
    if (p.defines_only) continue;
    out.commands.push_back(std::move(c));
  }
  return true;
}

bool load_script_file(const std::string& path, Script& out, FileError& error) {
  std::string text;
  if (!read_file(path, text)) {
    error = FileError{path, 0, "cannot be read"};
    return false;
  }
  return parse_script_text(text, path, out, error);
}

}  // namespace vyr::host
