// The host's panel configuration file, as the desk host reads it:
//
//   [Window Titles]
//   Window00=Main panel
//   Window01=MCU
//
//   [Window00]
//   ident=MAIN_PANEL          ; or a number; Window00 without ident is the main panel (0)
//   size_mm=1024,768          ; the window's size in panel pixels (optional)
//   visible=1                 ; default 1 for the main panel, 0 for popup windows
//   gauge00=vyr1!MCU, 10, 20, 501, 386, B737
//
// A gauge line is module!gauge, x, y[, w[, h[, parameter]]] (x and y within +-16384, w and h at
// most 4096, size_mm at most 8192 each way); w and h of 0 (or left out) keep the gauge's own size, and the parameter is the rest of the line after the fifth comma, blanks
// around it removed. Lines starting with ';' or "//" are comments, and "//" ends a gauge line.
// Windows come in the order of their numbers and gauges in the order of theirs: that is the
// panel order in which the host installs and initialises the gauges.
//
// Sections other than [Window Titles] and [WindowNN] belong to the host alone and are skipped;
// unknown keys inside a window section are skipped too. A malformed line in a window section is
// an error: the file is refused with its name, the line number and the reason.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vyr::host {

struct PanelGauge {
  int index = 0;          // NN of gaugeNN
  std::string module;     // "vyr1"
  std::string name;       // gauge name as written ("MCU")
  int32_t x = 0, y = 0;   // position in the window
  int32_t w = 0, h = 0;   // size on the panel; 0 keeps the gauge's own size
  std::string parameter;  // the gauge's parameter string
  int line = 0;           // line of the gauge in the panel file
};

struct PanelWindow {
  int number = 0;         // NN of [WindowNN]
  std::string title;      // from [Window Titles]
  uint32_t ident = 0;     // 0 is the main panel
  bool has_ident = false;
  int32_t width = 0, height = 0;  // size_mm; 0 when not given
  bool visible = false;
  bool has_visible = false;
  std::vector<PanelGauge> gauges;  // in the order of their numbers
  int line = 0;           // line of the section header
};

struct PanelFile {
  std::string path;
  std::vector<PanelWindow> windows;  // in the order of their numbers
};

// Where and why a file was refused.
struct FileError {
  std::string file;
  int line = 0;  // 0 when the error is not on one line (the file cannot be read)
  std::string reason;
  // "file:line: reason"
  std::string message() const;
};

// Reads panel text; name is used in errors. False (and error filled) when the text is refused.
bool parse_panel_text(std::string_view text, const std::string& name, PanelFile& out, FileError& error);
// Reads a panel file from disk.
bool load_panel_file(const std::string& path, PanelFile& out, FileError& error);

// A whole decimal integer with optional sign and surrounding blanks, within [lo, hi]. Used for
// the numbers of panel and script lines, where "12abc" is an error, not 12.
bool parse_strict_int(std::string_view text, int64_t lo, int64_t hi, int64_t& value);
// A decimal or 0x-prefixed hexadecimal unsigned 32-bit number.
bool parse_strict_u32(std::string_view text, uint32_t& value);
// A finite decimal number (C locale), nothing else on the text but blanks.
bool parse_strict_double(std::string_view text, double& value);

}  // namespace vyr::host
