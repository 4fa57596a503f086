#include "host/desk_app.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>

#include "display/display_state.h"
#include "flightplan/route.h"
#include "navdb/geodesy.h"
#include "host/desk_sim.h"
#include "host/sim_units.h"
#include "mfd/c17mfd_nav.h"
#include "mfd/mfd_state.h"
#include "nd/nd_state.h"
#include "platform/win32/files.h"

namespace vyr::host {

namespace fs = std::filesystem;

namespace {

const char* const kUsage =
    "usage: vyr-desk --sim FOLDER --panel PANEL.cfg [--script FILE] [--out FOLDER]\n"
    "                [--module vyr1.gau] [--resources FOLDER] [--in-place]";

std::string absolute(const std::string& p) {
  if (p.empty()) return p;
  std::error_code ec;
  fs::path a = fs::absolute(p, ec);
  return ec ? p : a.lexically_normal().string();
}

std::string program_folder() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : self.parent_path().string();
}

// Restores the current directory when the run ends.
struct DirectoryGuard {
  fs::path saved;
  bool active = false;
  bool enter(const std::string& folder) {
    std::error_code ec;
    saved = fs::current_path(ec);
    if (ec) return false;
    fs::current_path(folder, ec);
    active = !ec;
    return active;
  }
  ~DirectoryGuard() {
    if (!active) return;
    std::error_code ec;
    fs::current_path(saved, ec);
  }
};

std::string fmt(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

bool check_value(const char* what, const std::string& name, double actual, CompareOp op, double expected,
                 std::string& why) {
  if (compare_values(actual, op, expected)) return true;
  why = std::string("check failed: ") + what + " " + name + " is " + fmt(actual) + ", expected " + compare_text(op) +
        " " + fmt(expected);
  return false;
}

// A module variable as a number (an f64 or u32; a pointer as its address).
double module_var_value(const DeskSim& sim, const std::string& name) {
  ModuleVarEntry e = sim.module_var(name);
  return e.type == kVarTypeF64   ? sim.module_var_f64(name)
         : e.type == kVarTypeU32 ? double(sim.module_var_u32(name))
                                 : double(reinterpret_cast<uintptr_t>(e.address));
}

// A check line: true when it holds, else false and the reason.
bool run_check(const ScriptCommand& c, DeskSim& sim, std::string& why) {
  switch (c.kind) {
    case ScriptCommand::kCheckNamed:
      if (!sim.has_named(c.name)) {
        why = "check failed: named variable " + c.name + " does not exist";
        return false;
      }
      return check_value("named variable", c.name, sim.named(c.name), c.op, c.value, why);
    case ScriptCommand::kCheckVar: {
      if (!sim.has_module_var(c.name)) {
        why = "check failed: module variable " + c.name + " is not registered";
        return false;
      }
      return check_value("module variable", c.name, module_var_value(sim, c.name), c.op, c.value, why);
    }
    case ScriptCommand::kCheckText: {
      ModuleVarEntry e = sim.module_var(c.name);
      if (!sim.has_module_var(c.name) || e.type != kVarTypePointer || e.address == nullptr) {
        why = "check failed: no text module variable " + c.name;
        return false;
      }
      // A published text: read up to its end, at most 256 characters.
      const char* p = static_cast<const char*>(e.address);
      std::string text(p, strnlen(p, 256));
      if (text == c.text) return true;
      why = "check failed: module variable " + c.name + " is '" + text + "', expected '" + c.text + "'";
      return false;
    }
    case ScriptCommand::kCheckLeg: {
      // Read as another module of the panel reads the route: through "Vyr_FlightPlan".
      auto* route = static_cast<const RouteLeg*>(sim.module_var_pointer("Vyr_FlightPlan"));
      if (route == nullptr) {
        why = "check failed: no route published under Vyr_FlightPlan (is a SERVER gauge on the panel?)";
        return false;
      }
      if (c.count < 0 || c.count >= kRouteSlots) {
        why = "check failed: leg " + std::to_string(c.count) + " is outside the route";
        return false;
      }
      const std::string& ident = route[c.count].ident;
      if (ident == c.name) return true;
      why = "check failed: leg " + std::to_string(c.count) + " of the active route is '" + ident + "', expected '" +
            c.name + "'";
      return false;
    }
    case ScriptCommand::kCheckPath: {
      auto* route = static_cast<const RouteLeg*>(sim.module_var_pointer("Vyr_FlightPlan"));
      if (route == nullptr) {
        why = "check failed: no route published under Vyr_FlightPlan (is a SERVER gauge on the panel?)";
        return false;
      }
      if (c.count < 0 || c.count >= kRouteSlots || route[c.count].altitude == -999.0) {
        why = "check failed: leg " + std::to_string(c.count) + " of the active route has no altitude";
        return false;
      }
      const RouteLeg& leg = route[c.count];
      return check_value("altitude above the planned one at leg", std::to_string(c.count) + " " + leg.ident,
                         sim.fm.altitude - leg.altitude, c.op, c.value, why);
    }
    case ScriptCommand::kCheckAbeam: {
      auto* route = static_cast<const RouteLeg*>(sim.module_var_pointer("Vyr_FlightPlan"));
      if (route == nullptr || c.count < 0 || c.count >= kRouteSlots) {
        why = "check failed: no leg " + std::to_string(c.count) + " published under Vyr_FlightPlan";
        return false;
      }
      const RouteLeg& leg = route[c.count];
      double d = 0.0, brg = 0.0;
      great_circle_dist_brg(sim.fm.latitude, sim.fm.longitude, leg.lat, leg.lon, d, brg);
      const double off = std::fabs(wrap180(brg - sim.fm.track_true()));
      if (off > 90.0) return true;
      why = "check failed: leg " + std::to_string(c.count) + " " + leg.ident + " lies " + fmt(std::round(d * 10) / 10) +
            " nm ahead, " + fmt(std::round(off)) + " degrees off the track";
      return false;
    }
    case ScriptCommand::kCheckWindow: {
      bool v = sim.window_visible(c.id);
      if (v == c.visible) return true;
      why = "check failed: window " + std::to_string(c.id) + " is " + (v ? "visible" : "hidden") + ", expected " +
            (c.visible ? "visible" : "hidden");
      return false;
    }
    case ScriptCommand::kCheckAircraft: {
      const FlightModel& fm = sim.fm;
      const std::string& f = c.name;
      const double v = f == "lat"                ? fm.latitude
                       : f == "lon"              ? fm.longitude
                       : f == "alt"              ? fm.altitude
                       : f == "heading"          ? fm.heading_true
                       : f == "heading_mag"      ? wrap360(fm.heading_true - sim.magnetic_variation())
                       : f == "ias"              ? fm.ias
                       : f == "vs"               ? fm.vertical_speed
                       : f == "gs"               ? fm.ground_speed()
                       : f == "on_ground"        ? double(fm.on_ground)
                       : f == "paused"           ? double(fm.paused)
                       : f == "magvar"           ? sim.magnetic_variation()
                       : f == "ground_elevation" ? sim.ground_elevation()
                       : f == "ra"               ? sim.radio_altitude()
                       : f == "gear"             ? double(sim.gear_down())
                       : f == "engines"          ? double(fm.engine_count)
                       : f == "flown"            ? fm.flown_nm
                       : f == "bank"             ? fm.bank
                                                 : fm.sim_rate;
      return check_value("aircraft", f, v, c.op, c.value, why);
    }
    case ScriptCommand::kCheckKeys:
      return check_value("count of key events", fmt(c.id), double(sim.keys_sent(c.id).size()), c.op, c.value, why);
    default:
      break;
  }
  why = "not a check";
  return false;
}

// Displays that keep their picture between frames and repaint it whole only every few seconds
// (the P1000 MFD, the MCU screens): a window holding one is shown long enough for that.
bool holds_kept_picture(PanelRunner& runner, uint32_t ident) {
  for (const auto& g : runner.instances()) {
    if (g->window != ident) continue;
    const std::string name = g->name();
    if (name == "P1000_MFD" || name == "P1000_MFD_NB" || name == "MCU" || name == "MCU_LM") return true;
  }
  return false;
}

// Frames a kept-picture display needs to come round to a whole repaint (its cycle is 92 ticks).
constexpr int64_t kKeptPictureFrames = 93;

// Every window as PREFIX_<ident>.png: the shown ones as they are, then each hidden one shown
// alone while the aircraft holds still (two frames, or a whole repaint cycle for a window with a
// kept-picture display), and hidden again. The frames run in a copy of the run, so the flight
// and the module go on as though no picture was taken.
bool window_shots(const std::string& prefix, PanelRunner& runner, const std::string& out_folder,
                  std::vector<std::string>& written, std::string& why) {
  DeskSim& sim = runner.sim();
  const std::vector<uint32_t> idents = runner.window_idents();
  std::vector<uint32_t> order;
  for (uint32_t ident : idents)
    if (sim.window_visible(ident)) order.push_back(ident);
  for (uint32_t ident : idents)
    if (!sim.window_visible(ident)) order.push_back(ident);
  std::vector<Picture> pictures;
  const bool taken = runner.take_apart(
      [&order](PanelRunner& copy, std::vector<Picture>& out, std::string& reason) {
        DeskSim& s = copy.sim();
        copy.redraw();
        s.fm.paused = true;
        for (uint32_t ident : order) {
          const bool hidden = !s.window_visible(ident);
          if (hidden) {
            s.set_window_visible(ident, true);
            copy.frames(holds_kept_picture(copy, ident) ? kKeptPictureFrames : 2);
          }
          Picture p;
          if (!copy.window_picture(ident, p, reason)) return false;
          out.push_back(std::move(p));
          if (hidden) s.set_window_visible(ident, false);
        }
        return true;
      },
      pictures, why);
  if (!taken) return false;
  if (pictures.size() != order.size()) {
    why = "the copy of the run took " + std::to_string(pictures.size()) + " of " + std::to_string(order.size()) + " pictures";
    return false;
  }
  for (size_t k = 0; k < order.size(); ++k) {
    std::string path = (fs::path(out_folder) / (prefix + "_" + std::to_string(order[k]) + ".png")).string();
    if (!write_picture_png(pictures[k], path)) {
      why = "cannot write " + path;
      return false;
    }
    written.push_back(path);
  }
  return true;
}

bool run_command(const ScriptCommand& c, PanelRunner& runner, const std::string& out_folder,
                 std::vector<std::string>& written, std::ostream& log, std::string& why) {
  DeskSim& sim = runner.sim();
  switch (c.kind) {
    case ScriptCommand::kTick:
      runner.frames(c.count);
      return true;
    case ScriptCommand::kClick:
      return runner.click(c.gauge, c.x, c.y, c.mouse, why);
    case ScriptCommand::kKey:
      sim.host_key_event(c.id, c.data);
      return true;
    case ScriptCommand::kSet:
      sim.set_named(c.name, c.value);
      return true;
    case ScriptCommand::kToken:
      if (token_type(c.id) == TokenType::kText) sim.set_token_text(c.id, c.text);
      else sim.set_token(c.id, c.value);
      return true;
    case ScriptCommand::kTokenClear:
      sim.clear_token(c.id);
      return true;
    case ScriptCommand::kShow:
    case ScriptCommand::kHide:
      if (!runner.has_window(c.id)) {
        why = "the panel has no window " + std::to_string(c.id);
        return false;
      }
      sim.set_window_visible(c.id, c.kind == ScriptCommand::kShow);
      return true;
    case ScriptCommand::kType:
      runner.type_text(c.text);
      return true;
    case ScriptCommand::kEcho:
      log << c.text << "\n";
      return true;
    case ScriptCommand::kState: {
      const FlightModel& fm = sim.fm;
      char line[320];
      std::snprintf(line, sizeof line,
                    "lat %.4f lon %.4f alt %.0f ft (ra %.0f) vs %.0f fpm heading %.0f true %.0f magnetic ias %.0f kt "
                    "gs %.0f kt flown %.1f nm gear %s",
                    fm.latitude, fm.longitude, fm.altitude, sim.radio_altitude(), fm.vertical_speed, fm.heading_true,
                    wrap360(fm.heading_true - sim.magnetic_variation()), fm.ias, fm.ground_speed(), fm.flown_nm,
                    sim.gear_down() ? "down" : "up");
      log << (c.text.empty() ? "" : c.text + ": ") << line;
      if (sim.has_module_var("vyr_act_wpt_pos")) {
        log << " active waypoint " << fmt(module_var_value(sim, "vyr_act_wpt_pos"));
        if (sim.has_module_var("vyr_act_wpt_dist")) {
          log << " at " << fmt(std::round(module_var_value(sim, "vyr_act_wpt_dist") * 10) / 10) << " nm";
        }
      }
      log << "\n";
      return true;
    }
    case ScriptCommand::kSnapshot: {
      std::string path = (fs::path(out_folder) / c.name).string();
      if (!runner.snapshot(c.gauge, path, why)) return false;
      written.push_back(path);
      return true;
    }
    case ScriptCommand::kWindowShot: {
      std::string path = (fs::path(out_folder) / c.name).string();
      if (!runner.window_snapshot(c.id, path, why)) return false;
      written.push_back(path);
      return true;
    }
    case ScriptCommand::kAircraft: {
      FlightModel& fm = sim.fm;
      const double v = c.value;
      if (c.name == "lat") fm.latitude = v;
      else if (c.name == "lon") fm.longitude = v;
      else if (c.name == "alt") fm.altitude = fm.altitude_lock = v;
      else if (c.name == "heading") {
        fm.heading_true = std::fmod(std::fmod(v, 360.0) + 360.0, 360.0);
        fm.heading_bug = wrap360(fm.heading_true - sim.magnetic_variation());
      } else if (c.name == "bug") fm.heading_bug = wrap360(v);
      else if (c.name == "ias") fm.ias = fm.ias_select = v;
      else if (c.name == "vs") fm.vertical_speed = fm.vs_select = v;
      else if (c.name == "ground_elevation") sim.set_ground_elevation(v);
      else if (c.name == "magvar") sim.set_magnetic_variation(v);
      else if (c.name == "wind_dir") fm.wind_direction = v;
      else if (c.name == "wind_speed") fm.wind_speed = v;
      else if (c.name == "on_ground") fm.set_on_ground(v != 0.0);
      else if (c.name == "paused") fm.paused = v != 0.0;
      else if (c.name == "sim_rate") fm.sim_rate = v;
      else if (c.name == "engines") fm.engine_count = static_cast<int>(v);
      else if (c.name == "engine_gauges") fm.engine_gauges = v != 0.0;
      else if (c.name == "gear") {
        fm.gear_mode = c.text == "up"     ? FlightModel::GearMode::kUp
                       : c.text == "down" ? FlightModel::GearMode::kDown
                                          : FlightModel::GearMode::kAuto;
      }
      return true;
    }
    case ScriptCommand::kPress:
      for (size_t k = 0; k < c.points.size(); ++k) {
        if (!runner.click(c.gauge, c.points[k].first, c.points[k].second, kMouseLeftSingle, why)) {
          why = "button " + c.point_names[k] + ": " + why;
          return false;
        }
        runner.frame();
      }
      return true;
    case ScriptCommand::kWindowShotAll:
      return window_shots(c.name, runner, out_folder, written, why);
    case ScriptCommand::kUntil: {
      const ScriptCommand& check = c.until.front();
      for (int64_t n = 0;; ++n) {
        if (run_check(check, sim, why)) return true;
        if (n >= c.count) {
          why = "not within " + std::to_string(c.count) + " frames: " + why;
          return false;
        }
        runner.frame();
      }
    }
    default:
      if (c.is_check()) return run_check(c, sim, why);
      break;
  }
  why = "unknown command";
  return false;
}

}  // namespace

bool parse_desk_arguments(const std::vector<std::string>& args, DeskOptions& o, std::string& error) {
  for (size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    auto value = [&](std::string& into) {
      if (k + 1 >= args.size() || args[k + 1].empty()) {
        error = a + " needs a value\n" + kUsage;
        return false;
      }
      into = args[++k];
      return true;
    };
    if (a == "--sim") {
      if (!value(o.sim)) return false;
    } else if (a == "--panel") {
      if (!value(o.panel)) return false;
    } else if (a == "--script") {
      if (!value(o.script)) return false;
    } else if (a == "--out") {
      if (!value(o.out)) return false;
    } else if (a == "--module") {
      if (!value(o.module)) return false;
    } else if (a == "--resources") {
      if (!value(o.resources)) return false;
    } else if (a == "--in-place") {
      o.in_place = true;
    } else {
      error = "unknown argument '" + a + "'\n" + kUsage;
      return false;
    }
  }
  if (o.sim.empty() || o.panel.empty()) {
    error = std::string("--sim and --panel are required\n") + kUsage;
    return false;
  }
  return true;
}

void set_up_desk_aircraft(DeskSim& sim, const std::string& sim_folder) {
  sim.sim_folder = sim_folder;
  sim.fm.engine_gauges = true;
}

bool stage_demo_panel(const std::string& root, const std::string& work, PanelFile& panel, Script& script,
                      FileError& error) {
  const fs::path w = work;
  const fs::path sim = fs::path(root) / "examples" / "sim";
  std::error_code ec;
  if (!fs::is_directory(sim, ec)) {
    error = FileError{sim.string(), 0, "no such folder: " + root + " is not the source tree"};
    return false;
  }
  fs::remove_all(w, ec);
  if (!ec) fs::create_directories(w / "out", ec);
  if (!ec) fs::copy(sim, w / "sim", fs::copy_options::recursive, ec);
  if (!ec) fs::current_path(w / "sim", ec);
  if (ec) {
    error = FileError{w.string(), 0, "cannot stage the demo panel: " + ec.message()};
    return false;
  }
  return load_panel_file(root + "/examples/sim/panel.cfg", panel, error) &&
         load_script_file(root + "/examples/demo.script", script, error);
}

Script script_before_first_wait(const Script& script) {
  Script entry;
  entry.path = script.path;
  for (const ScriptCommand& c : script.commands) {
    if (c.kind == ScriptCommand::kUntil) break;
    if (c.kind == ScriptCommand::kWindowShotAll || c.kind == ScriptCommand::kHide ||
        c.kind == ScriptCommand::kSnapshot)
      continue;
    entry.commands.push_back(c);
  }
  return entry;
}

void show_md11nd_full_map() {
  md11nd_mode = 3;
  md11nd_radius_px = 150;
  md11nd_range = 320.0;
  md11nd_navaids_on = md11nd_airports_on = md11nd_intersections_on = 1;
  nd_boundaries_on = 1;
}

bool add_c17_formats_window(PanelFile& panel, std::string& why) {
  PanelWindow w;
  for (const PanelWindow& other : panel.windows) {
    if (other.ident == kC17FormatsWindow) {
      why = "the demo panel uses window ident " + std::to_string(kC17FormatsWindow) + " already";
      return false;
    }
    w.number = std::max(w.number, other.number + 1);
  }
  w.ident = kC17FormatsWindow;
  w.has_ident = w.has_visible = true;
  w.visible = false;
  w.title = "C-17 formats";
  for (int k = 0; k < 4; ++k) {
    PanelGauge g;
    g.index = k;
    g.module = "vyr1";
    g.name = "C17_MFD";
    g.x = 286 * k;
    g.parameter = std::to_string(k + 1);
    w.gauges.push_back(g);
  }
  PanelGauge mfcp;
  mfcp.index = 4;
  mfcp.module = "vyr1";
  mfcp.name = "C17_MFCP";
  mfcp.y = 322;
  w.gauges.push_back(mfcp);
  panel.windows.push_back(std::move(w));
  return true;
}

bool step_c17_formats(PanelRunner& runner, const PanelFile& panel,
                      const std::function<void(const std::string&)>& take, std::string& why) {
  DeskSim& sim = runner.sim();
  // The keyword gauges' windows are hidden meanwhile: shown, they would force their formats back.
  std::vector<uint32_t> hidden;
  for (const PanelWindow& w : panel.windows) {
    if (w.ident == kC17FormatsWindow || !sim.window_visible(w.ident)) continue;
    for (const PanelGauge& g : w.gauges)
      if (g.name == "C17_MFD" && c17mfd_keyword_mfd(g.parameter) != 0) {
        hidden.push_back(w.ident);
        break;
      }
  }
  for (uint32_t ident : hidden) sim.set_window_visible(ident, false);
  sim.set_window_visible(kC17FormatsWindow, true);
  // The cards' MFDs are the last four C17_MFD instances.
  int first = 0;
  for (const auto& g : runner.instances()) first += g->name() == "C17_MFD" ? 1 : 0;
  first -= 3;
  struct Key {
    const char* name;
    const char* gauge;
    int32_t x, y;
  };
  const Key pfd{"pfd", "C17_MFD", 72, 283}, nav{"nav", "C17_MFD", 103, 283}, eng{"eng", "C17_MFD", 175, 283},
      cfg{"cfg", "C17_MFD", 212, 283}, view{"view_up", "C17_MFCP", 105, 351};
  const Key presses[] = {pfd, cfg, nav, nav, view, view, nav, eng, eng, eng};
  uint32_t* const formats[4] = {&c17mfd1_format, &c17mfd2_format, &c17mfd3_format,
                                &c17mfd4_format};
  std::set<uint32_t> reached[4];
  bool ok = true;
  for (const Key& key : presses) {
    const int count = key.gauge == std::string("C17_MFD") ? 4 : 1;
    for (int k = 0; k < count && ok; ++k) {
      GaugeRef ref;
      ref.name = key.gauge;
      if (count == 4) ref.instance = first + k;
      else ref.by_window = true, ref.window = kC17FormatsWindow;
      ok = runner.click(ref, key.x, key.y, kMouseLeftSingle, why);
    }
    if (!ok) break;
    runner.frames(2);
    std::string label = std::string("c17mfd_") + key.name;
    for (int k = 0; k < 4; ++k) {
      label += "_" + std::to_string(*formats[k]);
      reached[k].insert(*formats[k]);
    }
    take(label);
  }
  sim.set_window_visible(kC17FormatsWindow, false);
  for (uint32_t ident : hidden) sim.set_window_visible(ident, true);
  if (!ok) return false;
  for (int k = 0; k < 4; ++k)
    for (uint32_t f : {0u, 1u, 3u, 4u, 5u, 6u, 9u, 10u, 11u, 12u})
      if (!reached[k].count(f)) {
        why = "the C-17 keys did not reach format " + std::to_string(f) + " on MFD " + std::to_string(k + 1);
        return false;
      }
  return true;
}

bool run_script(const Script& script, PanelRunner& runner, const std::string& out_folder,
                std::vector<std::string>& written, std::ostream& log, FileError& error) {
  for (const auto& c : script.commands) {
    std::string why;
    if (!run_command(c, runner, out_folder, written, log, why)) {
      error = FileError{script.path, c.line, why};
      return false;
    }
  }
  return true;
}

namespace {

// The file the desk writes into each copy of a simulator folder it makes, saying which copy it
// is: only a folder whose marker names this run's simulator folder and --out is ever removed, so
// a user's own <out>/sim, or a user's folder made by copying an old copy, is refused, not emptied.
constexpr const char* kCopyMarker = ".vyr-desk-copy";
constexpr const char* kMarkerHeading = "a copy made by vyr-desk";

// The marker of the copy of `sim` (a real path) made for the --out `out` (a real path).
std::string copy_marker_text(const fs::path& sim, const fs::path& out) {
  return std::string(kMarkerHeading) + "\nfrom " + sim.string() + "\nfor --out " + out.string() + "\n";
}

// A path with symlinks, "." and ".." resolved as far as it exists, without a trailing separator.
fs::path real_path(const fs::path& p) {
  std::error_code ec;
  fs::path r = fs::weakly_canonical(fs::absolute(p, ec), ec);
  if (ec) r = fs::absolute(p).lexically_normal();
  if (r.has_relative_path() && r.filename().empty()) r = r.parent_path();
  return r;
}

// Whether inner lies strictly below outer (both real paths).
bool lies_inside(const fs::path& inner, const fs::path& outer) {
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (i == inner.end() || *i != *o) return false;
  }
  return i != inner.end();
}

// Whether the folder has an entry named like `name` whatever its case (the module finds its data
// folders without regard to case).
bool has_folder_any_case(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string n = it->path().filename().string();
    if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }) && it->is_directory(ec))
      return true;
  }
  return false;
}

// Why the simulator folder cannot be copied: a symbolic link anywhere in it (followed, a link to
// --out or to a folder above copies the copy into itself or never ends; kept, it leads what the
// module writes out of the copy), an entry that is neither a file nor a folder, or a folder that
// cannot be read. Found by reading alone, before the copy writes anything; empty when it can.
// `shown` is the folder as the user named it, for the message.
std::string source_refusal(const fs::path& sim, const std::string& shown) {
  std::error_code ec;
  auto it = fs::recursive_directory_iterator(sim, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const std::string entry = (fs::path(shown) / it->path().lexically_relative(sim)).string();
    const fs::file_status st = it->symlink_status(ec);
    if (ec) break;
    if (fs::is_symlink(st))
      return entry + " is a symbolic link: vyr-desk copies the simulator folder without links, so put what it "
                     "names in its place (or run --in-place)";
    if (!fs::is_directory(st) && !fs::is_regular_file(st))
      return entry + " is neither a file nor a folder: vyr-desk copies only files and folders (or run --in-place)";
  }
  if (ec) return shown + ": cannot be read whole for the copy: " + ec.message();
  return {};
}

// What an existing marker says, in a few words for a refusal line.
std::string marker_says(const std::string& text) {
  const std::string from = "\nfrom ", out = "\nfor --out ";
  const size_t f = text.find(from), o = text.find(out);
  if (text.rfind(kMarkerHeading, 0) != 0 || f == std::string::npos || o == std::string::npos || o < f)
    return std::string("its ") + kCopyMarker + " does not say which copy it is";
  const std::string source = text.substr(f + from.size(), text.find('\n', f + 1) - f - from.size());
  const size_t end = text.find('\n', o + 1);
  const std::string target = text.substr(o + out.size(), end == std::string::npos ? end : end - o - out.size());
  return "it is a copy of " + source + " made for --out " + target;
}

// Why the copy of the simulator folder to `copy` (<out>/sim, `out` a real path) cannot be made;
// empty when it can. Nothing is touched: the run refuses before it writes anything.
std::string copy_refusal(const fs::path& sim, const fs::path& out, const std::vector<std::string>& inputs) {
  const fs::path copy = out / "sim";
  std::error_code ec;
  const fs::file_status link = fs::symlink_status(copy, ec);
  if (fs::is_symlink(link))
    return copy.string() + " is a symbolic link; vyr-desk replaces only a copy it made itself: choose another --out";
  const fs::path target = real_path(copy);
  if (target == sim)
    return copy.string() + " is the simulator folder " + sim.string() +
           ", which vyr-desk never removes or writes into: choose another --out (or run --in-place)";
  if (lies_inside(target, sim))
    return copy.string() + " lies inside the simulator folder " + sim.string() +
           ", which vyr-desk never writes into: choose an --out outside it";
  if (lies_inside(sim, target))
    return copy.string() + " holds the simulator folder " + sim.string() +
           ", which vyr-desk never removes: choose another --out";
  if (fs::exists(link)) {
    if (!fs::is_directory(link)) return copy.string() + " exists and is not a folder: choose another --out";
    const fs::path marker = copy / kCopyMarker;
    if (!fs::is_regular_file(fs::symlink_status(marker, ec)))
      return copy.string() + " exists and is not a copy vyr-desk made (it has no " + kCopyMarker +
             "): move it away or choose another --out";
    // A marker is a few lines; anything much larger is not one the desk wrote.
    std::string text;
    const uintmax_t size = fs::file_size(marker, ec);
    if (ec || size > 65536 || !read_file(marker.string(), text)) text.clear();
    if (text != copy_marker_text(sim, out))
      return copy.string() + " is not this run's copy of " + sim.string() + " for this --out (" + marker_says(text) +
             "): move it away, remove it by hand or choose another --out";
  }
  for (const std::string& input : inputs)
    if (!input.empty() && lies_inside(real_path(input), target))
      return input + " lies inside " + copy.string() + ", which this run replaces with a fresh copy";
  return {};
}

// Replaces a copy the desk made for this run's --out (or makes the first one) with a fresh copy
// of the simulator folder, the marker written first so that even a copy left half made is known
// as the desk's. Links are copied as links, never followed (the folder was refused if it had any).
bool make_sim_copy(const fs::path& sim, const fs::path& out, std::string& why) {
  const fs::path copy = out / "sim";
  std::error_code ec, probe;
  if (fs::exists(fs::symlink_status(copy, probe))) fs::remove_all(copy, ec);
  if (!ec) fs::create_directories(copy, ec);
  if (ec || !write_file_atomic((copy / kCopyMarker).string(), copy_marker_text(sim, out))) {
    why = "cannot make " + copy.string() + (ec ? ": " + ec.message() : "");
    return false;
  }
  for (auto it = fs::directory_iterator(sim, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (it->path().filename() == kCopyMarker) continue;
    fs::copy(it->path(), copy / it->path().filename(),
             fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec) break;
  }
  if (ec) why = "cannot copy " + sim.string() + " to " + copy.string() + ": " + ec.message();
  return !ec;
}

// The --out folder held for the run's whole life: a lock on the folder itself, so that taking it
// writes nothing, replacing <out>/sim cannot remove it, the same folder reached by another path
// (a link, "..") is the same lock, and the system lets it go however the run ends.
class OutLock {
 public:
  OutLock() = default;
  OutLock(const OutLock&) = delete;
  OutLock& operator=(const OutLock&) = delete;
  ~OutLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool held() const { return fd_ >= 0; }
  // Takes the lock on an existing folder; false, and the one line of the refusal, when another
  // run holds it or it cannot be taken.
  bool take(const std::string& folder, std::string& why) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      why = folder + ": cannot be opened to hold it for this run: " + std::strerror(errno);
      return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int e = errno;
      ::close(fd);
      why = e == EWOULDBLOCK ? folder + " is the --out of another vyr-desk run, which is still going: wait for it to "
                                        "end or choose another --out"
                             : folder + ": cannot be held for this run: " + std::strerror(e);
      return false;
    }
    fd_ = fd;
    return true;
  }

 private:
  int fd_ = -1;
};

// Refuses a path that names a folder where a file is wanted.
bool is_folder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

bool panel_has_gauge(const PanelFile& panel, const std::string& name) {
  for (const auto& w : panel.windows)
    for (const auto& g : w.gauges)
      if (g.name == name) return true;
  return false;
}

// Why the panel cannot be run by the desk, which runs the gauges of one module: empty when it can.
std::string panel_refusal(const PanelFile& panel, const std::string& module_name) {
  if (panel.windows.empty()) return panel.path + ": no [WindowNN] section: not a panel file";
  size_t gauges = 0;
  for (const auto& w : panel.windows)
    for (const auto& g : w.gauges) {
      if (g.module != module_name) {
        return FileError{panel.path, g.line,
                         "gauge '" + g.module + "!" + g.name + "' is of module '" + g.module +
                             "': the desk runs the gauges of " + module_name + " only"}
            .message();
      }
      ++gauges;
    }
  if (gauges == 0) return panel.path + ": no gauge in any window";
  return {};
}

}  // namespace

int run_desk(const DeskOptions& options, std::ostream& out, std::ostream& err) {
  const std::string out_folder = absolute(options.out);
  const std::string panel_path = absolute(options.panel);
  const std::string script_path = absolute(options.script);
  const std::string resources = absolute(options.resources);
  std::string module_path = options.module.empty() ? program_folder() + "/vyr1.gau" : absolute(options.module);
  std::error_code ec;

  // Refuse bad input before anything is written.
  PanelFile panel;
  FileError ferr;
  if (!load_panel_file(panel_path, panel, ferr)) {
    err << ferr.message() << "\n";
    return 1;
  }
  if (std::error_code size_ec; fs::file_size(panel_path, size_ec) == 0 && !size_ec) {
    err << panel_path << ": the panel file is empty\n";
    return 1;
  }
  if (const std::string why = panel_refusal(panel, "vyr1"); !why.empty()) {
    err << why << "\n";
    return 1;
  }
  if (is_folder(script_path)) {
    err << script_path << ": is a folder, not a script\n";
    return 1;
  }
  Script script;
  if (!script_path.empty() && !load_script_file(script_path, script, ferr)) {
    err << ferr.message() << "\n";
    return 1;
  }
  // A script of nothing would run no frame and pass, as an empty panel would.
  if (!script_path.empty() && script.commands.empty()) {
    std::error_code size_ec;
    err << script_path
        << (fs::file_size(script_path, size_ec) == 0 && !size_ec ? ": the script is empty\n"
                                                                 : ": the script holds no command, only comments\n");
    return 1;
  }

  // Bitmaps drawn in memory for a mistyped folder would pass for the real ones.
  if (!resources.empty() && !fs::is_directory(fs::path(resources) / "bitmaps", ec)) {
    err << resources << ": no such resources folder (it has no bitmaps folder)\n";
    return 1;
  }
  std::string sim_folder = absolute(options.sim);
  if (!fs::is_directory(sim_folder, ec)) {
    err << sim_folder << ": no such simulator folder\n";
    return 1;
  }
  if (!has_folder_any_case(sim_folder, "vyr")) {
    err << sim_folder << ": not a simulator folder for the module: it has no vyr folder\n";
    return 1;
  }
  const fs::path sim_real = real_path(sim_folder);
  const fs::path out_real = real_path(out_folder);
  const fs::path copy = out_real / "sim";
  const std::vector<std::string> inputs = {panel_path, script_path, resources,
                                           options.module_source ? "" : module_path};
  // An --out that is there already is held before its copy is judged, so that no run judges,
  // or replaces, a copy another run is making or running in.
  OutLock lock;
  std::string why;
  if (fs::is_directory(out_folder, ec) && !lock.take(out_folder, why)) {
    err << why << "\n";
    return 1;
  }
  if (!options.in_place) {
    why = source_refusal(sim_real, sim_folder);
    if (why.empty()) why = copy_refusal(sim_real, out_real, inputs);
    if (!why.empty()) {
      err << why << "\n";
      return 1;
    }
  }

  GaugeModule module;
  if (options.module_source != nullptr) {
    module = options.module_source();
  } else {
    if (!open_gauge_module(module_path, module, why)) {
      err << why << "\n";
      return 1;
    }
  }

  fs::create_directories(out_folder, ec);
  if (ec) {
    err << out_folder << ": cannot be made: " << ec.message() << "\n";
    close_gauge_module(module);
    return 1;
  }
  // An --out made by this run is held once made; a run started at the same moment may have made
  // it, and its copy, first.
  if (!lock.held()) {
    bool refused = !lock.take(out_folder, why);
    if (!refused && !options.in_place) {
      why = copy_refusal(sim_real, out_real, inputs);
      refused = !why.empty();
    }
    if (refused) {
      err << why << "\n";
      close_gauge_module(module);
      return 1;
    }
  }
  if (!options.in_place) {
    if (!make_sim_copy(sim_real, out_real, why)) {
      err << why << "\n";
      close_gauge_module(module);
      return 1;
    }
    sim_folder = copy.string();
  }

  int status = 0;
  std::vector<std::string> written;
  {
    DirectoryGuard cwd;
    if (!cwd.enter(sim_folder)) {
      err << sim_folder << ": cannot be entered\n";
      close_gauge_module(module);
      return 1;
    }
    DeskSim sim;
    set_up_desk_aircraft(sim, sim_folder);
    PanelRunner runner(sim);
    runner.set_resources_folder(resources);
    if (!runner.load(module, panel, ferr)) {
      err << ferr.message() << "\n";
      close_gauge_module(module);
      return 1;
    }
    if (!panel_has_gauge(panel, "SERVER")) {
      err << panel_path << ": no SERVER gauge on the panel: without vyr1!SERVER the module publishes no vyr_ "
          << "panel variables and handles no key events\n";
    }
    runner.start();
    if (!script.commands.empty() || !script_path.empty()) {
      if (!run_script(script, runner, out_folder, written, out, ferr)) {
        err << ferr.message() << "\n";
        status = 1;
      }
    } else {
      runner.frames(options.default_ticks);
      int n = 0;
      for (const auto& g : runner.instances()) {
        ++n;
        if (g->surfaces.empty()) continue;
        std::string path = out_folder + "/" + std::to_string(n) + "_" + g->placed.name + ".png";
        std::string why;
        GaugeRef ref;
        ref.name = g->placed.name;
        ref.by_window = true;
        ref.window = g->window;
        if (runner.snapshot(ref, path, why)) written.push_back(path);
        else err << why << "\n";
      }
    }
    runner.stop();
    out << "ran " << runner.frame_count() << " frames (" << fmt(std::round(sim.simulated_seconds * 10.0) / 10.0)
        << " simulated seconds) of " << runner.instances().size() << " gauges in " << sim_folder << "\n";
  }
  close_gauge_module(module);
  for (const auto& p : written) out << "snapshot: " << p << "\n";
  if (status == 0) out << written.size() << " snapshot" << (written.size() == 1 ? "" : "s") << " in " << out_folder << "\n";
  return status;
}

}  // namespace vyr::host
