// Scripts of the desk host: one plain command a line, '#' starts a comment line.
//
//   tick N                      N frames (each frame: PRE_UPDATE and PRE_DRAW to every gauge,
//                               then one host tick); 18 frames are one simulated second
//   click GAUGE X Y [BUTTON]    a click at (X, Y) of the gauge's own area on the panel; BUTTON is
//                               left (default) or right; GAUGE is a gauge name, NAME#k for
//                               its k-th instance in panel order, or NAME@WINDOW for the one in
//                               the window with that ident
//   key ID [DATA]               a host key event (decimal or 0x hex) to the registered handlers
//   set NAME VALUE              a named variable (created when missing)
//   token N VALUE               a host variable by number, in the type the module reads it: a
//                               number in the reader's unit, an integer (decimal or 0x hex: the
//                               radio frequencies 16, 24, 27 and the NAV1 flags 46, e.g. token
//                               46 192 for an ILS), a text (the idents 19, 47, 56); "token N
//                               clear" lets the flight model answer again
//   show IDENT / hide IDENT     a panel window
//   type TEXT                   types the rest of the line on the keyboard, key by key: letters,
//                               digits, space - = , . / ; and {ENTER} {BACK} {DEL} {TAB} {ESC}
//                               {UP} {DOWN} {LEFT} {RIGHT} {SPACE}
//   button GAUGE NAME X Y       names a point of the gauge's area (GAUGE is a gauge name) for
//                               press; a later line with the same name moves it
//   press GAUGE NAME...         clicks the named points in order, one frame after each click
//                               (a key's page acts on the frame after it), e.g. press SMITHS_FMS K S E A 1L
//   snapshot GAUGE FILE         the gauge as the host shows it, as a PNG in the output folder,
//                               drawn as the displays draw after every command before it
//   windowshot IDENT FILE       every gauge of a window at its place, as one PNG
//   windowshot all PREFIX       every window as PREFIX_<ident>.png: the shown ones as they are,
//                               then each hidden one shown alone for two frames (a window of a
//                               display that repaints whole only every few seconds: for that
//                               cycle) with the aircraft paused, and hidden again
//                               A picture is taken in a copy of the run that writes no file:
//                               the run goes on as though none had been taken.
//   aircraft FIELD VALUE        the desk flight model: lat, lon, alt, heading (true; the heading
//                               bug follows), bug (the heading bug, magnetic: the heading hold
//                               turns onto it), ias, vs, ground_elevation (ft; held instead of the
//                               nearest airport's), magvar (east positive; held instead of the
//                               magnetic model's), wind_dir, wind_speed, on_ground (0/1), paused
//                               (0/1), sim_rate, engines (2 or 4), engine_gauges (0/1: the engine
//                               gauges follow a power setting; on in vyr-desk), gear (up, down, or
//                               auto: down on the ground and on approach, up in flight).
//                               A value outside what an aircraft can have refuses the script:
//                               lat -90 to 90, alt -1500 to 60000 ft, ias 0 to 450 kt, vs -10000
//                               to 10000 ft/min, ground_elevation -1500 to 30000 ft, magvar -180
//                               to 180, wind_speed 0 to 250 kt, sim_rate 0.25 to 16; heading,
//                               bug and wind_dir wrap into 0..360 and lon into -180..180,
//                               however many turns they are off
//   echo TEXT                   prints the text
//   state TEXT                  prints the text and the aircraft's state (position, altitude,
//                               headings, speeds, distance flown, active waypoint)
//   check named NAME OP VALUE   a named variable; OP is == != < <= > >=
//   check var NAME OP VALUE     a module variable the module registered (f64 or u32)
//   check text NAME TEXT        a text module variable (the rest of the line, exactly)
//   check leg N IDENT           leg N of the active route (read through "Vyr_FlightPlan")
//   check window IDENT visible|hidden
//   check keys ID OP COUNT      how many key events with that id the module sent
//   check path N OP FT          the aircraft's altitude less the altitude of leg N of the active
//                               route (its constraint or the module's prediction, read through
//                               "Vyr_FlightPlan"): check path 7 < 500 and check path 7 > -500
//   check abeam N               the aircraft has come abeam leg N of the active route or passed
//                               it: the point lies more than 90 degrees off its track
//   check aircraft FIELD OP V   the desk flight model: lat, lon, alt, heading (true),
//                               heading_mag, ias, vs, gs, on_ground, paused, sim_rate, magvar,
//                               ground_elevation, ra (ft above the ground), gear (1 down, 0 up),
//                               engines, flown (nm over the ground since it left the ground),
//                               bank (degrees, right positive)
//   until N CHECK...            ticks frame by frame until the check (any check line without
//                               the word check) holds; fails when it does not within N frames
//
// A NAME that holds blanks is written in double quotes: set "MFDX1 mode" 1.
// == and != compare within 1e-9 of the larger magnitude. The whole script is read before
// it runs: an unknown command or a bad argument refuses it with the line number and the reason.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/panel_file.h"
#include "platform/gauge/gauge_records.h"

namespace vyr::host {

enum class CompareOp { kEq, kNe, kLt, kLe, kGt, kGe };

// Compares with the script's rules; the text of an operator.
bool compare_values(double actual, CompareOp op, double expected);
const char* compare_text(CompareOp op);

struct GaugeRef {
  std::string name;
  int instance = 1;         // NAME#k
  bool by_window = false;   // NAME@IDENT
  uint32_t window = 0;
  std::string text() const;
};

struct ScriptCommand {
  enum Kind {
    kTick, kClick, kKey, kSet, kToken, kTokenClear, kShow, kHide, kType, kSnapshot, kWindowShot,
    kAircraft, kEcho,
    kCheckNamed, kCheckVar, kCheckText, kCheckLeg, kCheckWindow, kCheckKeys, kCheckPath, kCheckAbeam, kCheckAircraft,
    kPress, kWindowShotAll, kUntil, kState,
  } kind = kTick;
  int line = 0;
  GaugeRef gauge;         // click, snapshot
  std::string name;       // set, check named/var, aircraft field; a snapshot's file; check leg's ident
  std::string text;       // type, echo
  int64_t count = 0;      // tick; check leg's leg number
  int32_t x = 0, y = 0;   // click
  uint32_t mouse = 0;     // click: the mouse button flags of the press
  uint32_t id = 0;        // key id, token number, window ident (show, hide, windowshot, check)
  uint32_t data = 0;      // key data
  double value = 0.0;     // set, token, checks
  CompareOp op = CompareOp::kEq;
  bool visible = false;   // check window
  std::vector<std::pair<int32_t, int32_t>> points;  // press: the points to click, in order
  std::vector<std::string> point_names;              // press: their names
  std::vector<ScriptCommand> until;                  // until: the one check to wait for
  bool is_check() const { return kind >= kCheckNamed && kind <= kCheckAircraft; }
};

struct Script {
  std::string path;
  std::vector<ScriptCommand> commands;
};

bool parse_script_text(std::string_view text, const std::string& name, Script& out, FileError& error);
bool load_script_file(const std::string& path, Script& out, FileError& error);

}  // namespace vyr::host
