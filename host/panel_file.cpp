/*
 * Parses the text of a panel file into windows and their gauges, and stops at the first bad line
 * with its number and a reason. parse_panel_text cuts the text into lines and feeds them to a
 * Parser, which remembers the current section and window between them. Headers switch that state
 * and key lines fill the current window. After the last line, finish applies defaults, joins
 * titles to windows, checks the idents and sorts. load_panel_file reads the text from disk first.
 */
#include "host/panel_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/win32/files.h"
#include "platform/win32/text.h"

namespace vyr::host {

namespace {

constexpr int64_t kMaxCoordinate = 16384;  // positions in a window
constexpr int64_t kMaxGaugeSize = 4096;    // a gauge's size on the panel
constexpr int64_t kMaxWindowSize = 8192;
constexpr size_t kMaxWindows = 1000;
constexpr size_t kMaxGaugesPerWindow = 1000;

// Empty text is no number, so callers need no test of their own for it.
bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// "Window07" -> 7; -1 when the name is not a window name.
int window_number(std::string_view name, std::string_view prefix) {
  // One to three digits must follow the prefix, which keeps the number within 0 to 999. The number
  // is what counts later, so Window7 and Window07 are the same window.
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 3) return -1;
  if (!iequals(name.substr(0, prefix.size()), prefix)) return -1;
  std::string_view digits = name.substr(prefix.size());
  if (!all_digits(digits)) return -1;
  return parse_int(digits);
}

// Makes file text fit for a one-line message: control characters become '?' and text beyond 60
// bytes is cut. The cast keeps bytes from 0x80 up from comparing as negative and being replaced
// too.
std::string quoted(std::string_view s) {
  std::string out = "'";
  for (char c : s.substr(0, 60)) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
  if (s.size() > 60) out += "...";
  out += "'";
  return out;
}

// State carried from line to line. The caller owns out and error and must set both before the
// first line. While parsing goes on, window is non-null whenever section is kWindow, which lets
// window_key and gauge_line use it unchecked.
struct Parser {
  std::string name;
  PanelFile* out = nullptr;
  FileError* error = nullptr;
  // Held back until finish, because the titles section may stand before or after the windows it
  // names.
  std::map<int, std::string> titles;
  std::map<int, size_t> window_at;  // number -> index in out->windows
  PanelWindow* window = nullptr;    // current window section, or null
  // kNone lasts only until the first header, and a content line there is an error; lines under
  // kOther are skipped.
  enum { kNone, kTitles, kWindow, kOther } section = kNone;

  // Returns false so that a caller can report and stop in one statement.
  bool fail(int line, std::string reason) {
    error->file = name;
    error->line = line;
    error->reason = std::move(reason);
    return false;
  }

  bool section_line(int line, std::string_view text) {
    // A lone "[" fails here, so the text has at least two characters below and size() - 2 cannot
    // wrap.
    if (text.back() != ']') return fail(line, "section header without closing ']'");
    std::string_view sec = trim(text.substr(1, text.size() - 2));
    window = nullptr;
    if (iequals(sec, "Window Titles")) {
      section = kTitles;
      return true;
    }
    int number = window_number(sec, "Window");
    // A name with too many digits, such as Window1000, also lands here and is skipped, not
    // refused.
    if (number < 0) {
      section = kOther;
      return true;
    }
    if (window_at.count(number)) return fail(line, "window section " + quoted(sec) + " appears twice");
    if (out->windows.size() >= kMaxWindows) return fail(line, "too many windows");
    section = kWindow;
    PanelWindow w;
    w.number = number;
    w.line = line;
    window_at[number] = out->windows.size();
    out->windows.push_back(std::move(w));
    // Taken after the push_back, since a growing vector may move its windows.
    window = &out->windows.back();
    return true;
  }

  // Width, height and parameter may be missing, and a blank width or height counts as missing;
  // PanelGauge's defaults then stay. The gauge joins the window only once its fields have passed.
  bool gauge_line(int line, int index, std::string_view value) {
    if (window->gauges.size() >= kMaxGaugesPerWindow) return fail(line, "too many gauges in one window");
    for (const auto& g : window->gauges) {
      if (g.index == index) return fail(line, "gauge" + std::to_string(index) + " appears twice in this window");
    }
    // Cut before splitting, so commas in a trailing comment make no fields. A parameter ends at
    // "//" as well.
    if (size_t c = value.find("//"); c != std::string_view::npos) value = value.substr(0, c);
    // module!name, x, y, w, h, parameter (the parameter is the rest of the line).
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Splits at the first five commas only, so a parameter keeps its own: "m!g,0,0,100,50,a,b"
    // gives six parts, the last being "a,b".
    while (parts.size() < 5) {
      size_t comma = value.find(',', start);
      if (comma == std::string_view::npos) break;
      parts.push_back(value.substr(start, comma - start));
      start = comma + 1;
    }
    parts.push_back(value.substr(start));
    PanelGauge g;
    g.index = index;
    g.line = line;
    std::string_view id = trim(parts[0]);
    size_t bang = id.find('!');
    if (bang == std::string_view::npos) return fail(line, "gauge " + quoted(id) + " is not module!gauge");
    std::string_view module = trim(id.substr(0, bang)), gauge = trim(id.substr(bang + 1));
    if (module.empty() || gauge.empty()) return fail(line, "gauge " + quoted(id) + " lacks its module or its name");
    for (char c : gauge) {
      // The id was split at its first '!', so one found here is a second.
      if (c == ' ' || c == '\t' || c == '!') return fail(line, "bad gauge name " + quoted(gauge));
    }
    g.module = std::string(module);
    g.name = std::string(gauge);
    // Must come before parts[1] and parts[2] are read; only parts[0] is certain to exist.
    if (parts.size() < 3) return fail(line, "gauge line needs at least module!gauge, x, y");
    int64_t v = 0;
    if (!parse_strict_int(parts[1], -kMaxCoordinate, kMaxCoordinate, v)) return fail(line, "bad x " + quoted(trim(parts[1])));
    g.x = static_cast<int32_t>(v);
    if (!parse_strict_int(parts[2], -kMaxCoordinate, kMaxCoordinate, v)) return fail(line, "bad y " + quoted(trim(parts[2])));
    g.y = static_cast<int32_t>(v);
    if (parts.size() > 3 && !trim(parts[3]).empty()) {
      if (!parse_strict_int(parts[3], 0, kMaxGaugeSize, v)) return fail(line, "bad width " + quoted(trim(parts[3])) + " (0 to 4096)");
      g.w = static_cast<int32_t>(v);
    }
    if (parts.size() > 4 && !trim(parts[4]).empty()) {
      if (!parse_strict_int(parts[4], 0, kMaxGaugeSize, v)) return fail(line, "bad height " + quoted(trim(parts[4])) + " (0 to 4096)");
      g.h = static_cast<int32_t>(v);
    }
    if (parts.size() > 5) g.parameter = std::string(trim(parts[5]));
    window->gauges.push_back(std::move(g));
    return true;
  }

  // has_ident and has_visible record that the file set the value itself, which tells finish where
  // a default is due.
  bool window_key(int line, std::string_view key, std::string_view value) {
    if (iequals(key, "ident")) {
      uint32_t ident = 0;
      if (iequals(value, "MAIN_PANEL")) {
        ident = 0;
      } else if (!parse_strict_u32(value, ident)) {
        return fail(line, "bad window ident " + quoted(value));
      }
      window->ident = ident;
      window->has_ident = true;
      return true;
    }
    if (iequals(key, "size_mm")) {
      size_t comma = value.find(',');
      int64_t w = 0, h = 0;
      // Everything after the first comma goes to one number, so "10,20,30" is refused.
      if (comma == std::string_view::npos || !parse_strict_int(value.substr(0, comma), 0, kMaxWindowSize, w) ||
          !parse_strict_int(value.substr(comma + 1), 0, kMaxWindowSize, h)) {
        return fail(line, "size_mm must be width,height, not " + quoted(value));
      }
      window->width = static_cast<int32_t>(w);
      window->height = static_cast<int32_t>(h);
      return true;
    }
    if (iequals(key, "visible")) {
      int64_t v = 0;
      if (!parse_strict_int(value, 0, 1, v)) return fail(line, "visible must be 0 or 1, not " + quoted(value));
      window->visible = v == 1;
      window->has_visible = true;
      return true;
    }
    int index = window_number(key, "gauge");
    if (index >= 0) return gauge_line(line, index, value);
    return true;  // a host key the desk does not use
  }

  // Blank and comment lines are dropped before the section is looked at, so they may also stand
  // above the first header.
  bool line(int number, std::string_view raw) {
    std::string_view text = trim(raw);
    if (text.empty() || text[0] == ';' || text.substr(0, 2) == "//") return true;
    if (text[0] == '[') return section_line(number, text);
    size_t eq = text.find('=');
    switch (section) {
      case kNone:
        return fail(number, "line outside any section");
      case kOther:
        return true;
      case kTitles: {
        if (eq == std::string_view::npos) return fail(number, "expected WindowNN=title");
        int n = window_number(trim(text.substr(0, eq)), "Window");
        // A later title for the same number replaces the earlier one; keys that name no window are
        // ignored.
        if (n >= 0) titles[n] = std::string(trim(text.substr(eq + 1)));
        return true;
      }
      case kWindow:
        if (eq == std::string_view::npos) return fail(number, "expected key=value, not " + quoted(text));
        return window_key(number, trim(text.substr(0, eq)), trim(text.substr(eq + 1)));
    }
    return true;
  }

  // Needs the whole file, so it runs once after the last line. Windows are still in file order in
  // the loop, so an ident clash is reported at the later of the two.
  bool finish() {
    std::map<uint32_t, int> idents;
    for (auto& w : out->windows) {
      // Only window 0 may leave its ident out. It then gets 0, which clashes with another window
      // that sets MAIN_PANEL.
      if (!w.has_ident) {
        if (w.number != 0) return fail(w.line, "window " + std::to_string(w.number) + " has no ident");
        w.ident = 0;
      }
      if (auto it = idents.find(w.ident); it != idents.end()) {
        return fail(w.line, "window ident " + std::to_string(w.ident) + " is used by window " +
                                std::to_string(it->second) + " too");
      }
      idents[w.ident] = w.number;
      // Without a visible key, only the window with ident 0 starts out shown.
      if (!w.has_visible) w.visible = w.ident == 0;
      if (auto t = titles.find(w.number); t != titles.end()) w.title = t->second;
      std::stable_sort(w.gauges.begin(), w.gauges.end(),
                       [](const PanelGauge& a, const PanelGauge& b) { return a.index < b.index; });
    }
    // Sorted last, because this moves the windows: the indexes in window_at and the window pointer
    // no longer fit afterwards.
    std::stable_sort(out->windows.begin(), out->windows.end(),
                     [](const PanelWindow& a, const PanelWindow& b) { return a.number < b.number; });
    return true;
  }
};

}  // namespace

std::string FileError::message() const {
  if (line > 0) return file + ":" + std::to_string(line) + ": " + reason;
  return file + ": " + reason;
}

// value is written only on success, so the caller's earlier value survives a refused text.
bool parse_strict_int(std::string_view text, int64_t lo, int64_t hi, int64_t& value) {
  text = trim(text);
  size_t k = 0;
  bool negative = false;
  if (k < text.size() && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
  std::string_view digits = text.substr(k);
  // Twelve digits stay below 10^12, so the sum cannot overflow int64_t before the range check.
  if (!all_digits(digits) || digits.size() > 12) return false;
  int64_t v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  if (negative) v = -v;
  if (v < lo || v > hi) return false;
  value = v;
  return true;
}

bool parse_strict_u32(std::string_view text, uint32_t& value) {
  text = trim(text);
  uint64_t v = 0;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    std::string_view hex = text.substr(2);
    // Eight hex digits fill 32 bits exactly, so this branch needs no range check.
    if (hex.empty() || hex.size() > 8) return false;
    for (char c : hex) {
      int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
      if (d < 0) return false;
      v = v * 16 + static_cast<uint64_t>(d);
    }
  } else {
    // Ten digits fit easily in uint64_t, so the limit is tested on the exact number: 4294967295
    // passes, 4294967296 does not.
    if (!all_digits(text) || text.size() > 10) return false;
    for (char c : text) v = v * 10 + static_cast<uint64_t>(c - '0');
    if (v > 0xFFFFFFFFull) return false;
  }
  value = static_cast<uint32_t>(v);
  return true;
}

bool parse_strict_double(std::string_view text, double& value) {
  text = trim(text);
  if (text.empty() || text.size() > 64) return false;
  // Only the characters of a plain decimal number, so "nan", "inf" and hex floats are refused.
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
  }
  // strtod needs a terminating null, which a string_view does not promise.
  std::string s(text);
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // The whole text must be used up: strtod reads the 1 of "1-2" and stops, which is refused. 1e999
  // fails as out of range.
  if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) return false;
  value = v;
  return true;
}

// On failure out keeps the windows read so far, so it is complete only when the result is true.
bool parse_panel_text(std::string_view text, const std::string& name, PanelFile& out, FileError& error) {
  out = PanelFile{};
  out.path = name;
  out.windows.reserve(16);
  Parser p;
  p.name = name;
  p.out = &out;
  p.error = &error;
  int number = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    // The last line needs no newline, and a final newline adds no empty line.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    // The window pointer stays valid: windows are only added by a section line, which then
    // points it at the new one.
    if (!p.line(number, line)) return false;
  }
  return p.finish();
}

// A folder or an unreadable file leaves out untouched, whereas parsing starts by clearing it.
bool load_panel_file(const std::string& path, PanelFile& out, FileError& error) {
  std::string text;
  // A folder opens and reads as no text on Linux: it would pass for an empty panel.
  if (is_directory(path)) {
    error = FileError{path, 0, "is a folder, not a panel file"};
    return false;
  }
  if (!read_file(path, text)) {
    error = FileError{path, 0, "cannot be read"};
    return false;
  }
  return parse_panel_text(text, path, out, error);
}

}  // namespace vyr::host
