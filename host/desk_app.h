// The desk host program: a simulator folder, a panel file, the gauge module and a script.
//
//   vyr-desk --sim examples/sim --panel examples/sim/panel.cfg --script examples/demo.script
//            --out build/demo [--module build/default/vyr1.gau] [--resources resources] [--in-place]
//
// The simulator folder is copied to <out>/sim and the run happens there (the module writes its
// logs and plans below the simulator folder, which is the current directory), unless --in-place
// is given. The copy holds a marker file naming what it was copied from and for which --out, and
// only a <out>/sim whose marker names this run's is ever removed; a <out>/sim that is the
// simulator folder, lies inside it or holds it, and a simulator folder holding a link, are refused
// before anything is written. A run holds its --out for its whole life: a second one is refused. Without a script the panel runs a simulated minute and every gauge with a surface
// is saved. Snapshots go to <out>; their paths are printed at the end.
#pragma once
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/desk_script.h"
#include "host/gauge_module.h"
#include "host/panel_runner.h"

namespace vyr::host {

struct DeskOptions {
  std::string sim;        // the simulator folder
  std::string panel;      // the panel file
  std::string script;     // the script; empty: a simulated minute, then every surface saved
  std::string out = "build/demo";
  std::string module;     // the module file; empty: vyr1.gau beside the program
  std::string resources;  // the resources folder; empty: bitmaps drawn in memory
  bool in_place = false;  // run in the simulator folder itself
  // Instead of a module file: the module linked into the program (tests).
  GaugeModule (*module_source)() = nullptr;
  int64_t default_ticks = 1080;
};

// Reads the command line; false and a usage text when it is not understood.
bool parse_desk_arguments(const std::vector<std::string>& args, DeskOptions& options, std::string& error);

// Runs the script on a started runner; snapshots are written to out_folder and listed in
// written. Stops at the first command that fails, with its line and the reason.
bool run_script(const Script& script, PanelRunner& runner, const std::string& out_folder,
                std::vector<std::string>& written, std::ostream& log, FileError& error);

// The desk's aircraft as the demo flies it: its ground from the airports of the simulator folder,
// engine gauges that follow the power setting.
void set_up_desk_aircraft(DeskSim& sim, const std::string& sim_folder);

// The demo panel and script of the source tree `root`, flown from a fresh copy of its simulator
// folder in `work` (work/sim, entered as the current directory; work/out made for snapshots).
bool stage_demo_panel(const std::string& root, const std::string& work, PanelFile& panel, Script& script,
                      FileError& error);

// The commands of a script before its first wait, without its snapshots, window shots and hides:
// the route typed and the flight started with every window left as the panel shows it (how the
// soak benchmark and the picture cards set the panel up).
Script script_before_first_wait(const Script& script);

// The MD-11 ND's hardest map, set on the module's own variables so that no other display moves:
// the map format at its 320 nm range with the navaid, airport, waypoint and boundary overlays on.
void show_md11nd_full_map();

// A window for the C-17 formats (hidden until step_c17_formats shows it): the demo panel's
// C17_MFD gauges all carry a keyword, and a keyword gauge keeps its MFD on its keyword's format
// in every draw, so the other formats are reached only on gauges without one: four C17_MFD
// gauges with parameters "1" to "4" and a C17_MFCP. False when the panel uses its ident.
constexpr uint32_t kC17FormatsWindow = 10099;
bool add_c17_formats_window(PanelFile& panel, std::string& why);

// The C-17 formats as a pilot reaches them, on the window above with every window of a keyword
// C17_MFD hidden meanwhile: PFD, CFG, NAV (HSI), NAV (map view 3), the MFCP's map-view key twice
// (4, 5), NAV (plan), ENG three times (9, 10, 11), the same key on each MFD, two frames, then
// take("c17mfd_<key>_<the four MFDs' formats>"). The windows are as before at the end; false, and
// why, when a key cannot be pressed or an MFD missed a format.
bool step_c17_formats(PanelRunner& runner, const PanelFile& panel,
                      const std::function<void(const std::string&)>& take, std::string& why);

// The whole program; returns its exit status (0 success, 1 a refused input or a failed run, 2 bad
// arguments). The desk runs the gauges of vyr1 only: a panel line of another module is refused.
int run_desk(const DeskOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vyr::host
