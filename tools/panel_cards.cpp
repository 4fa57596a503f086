// Draws the demo panel (every gauge, every wall shown, as the soak benchmark runs it) in a fixed
// series of states and writes, for each state and gauge instance, the picture of its surface and
// a full-precision log of every drawing call of that frame. Two builds' folders compare with
// `cmp -r` or `diff -r`: a change meant to leave every picture as it was must leave both alike.
//
//   panel_cards <source folder> <out folder>            the cards
//   panel_cards <source folder> --frames N [--md11-full-map]
//                                                       N soak frames (N >= 1), each gauge's time per
//                                                       frame printed and nothing written (profiling);
//                                                       with the MD-11 ND at 320 nm, every overlay on
//
// States: the demo up to its takeoff, then points along the flight, then each display family
// stepped through its modes and formats, then the MD-11 ND at 320 nm with every overlay on along
// the flight, then the C-17 formats as a pilot reaches them with the bezel keys and the MFCP.
// The run happens in a temporary folder of its own, removed on every way out, an interrupt or
// termination signal too (the program then ends by that signal); exit status 0, 1 when a run
// fails, 2 for a command line it does not understand.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <map>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/desk_app.h"
#include "host/desk_script.h"
#include "host/desk_sim.h"
#include "host/panel_file.h"
#include "host/panel_runner.h"
#include "mfd/mfd_state.h"
#include "nd/nd_state.h"
#include "pfd/pfd_state.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win32/files.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
namespace gp = vyr::gdiplus;
using namespace vyr::host;

void put(std::string& s, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void put(std::string& s, const char* fmt, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  int n = vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  if (n > 0) s.append(buf, std::min<size_t>(size_t(n), sizeof buf - 1));
}

void put_points(std::string& s, const char* tag, const std::vector<gp::PointF>& pts) {
  put(s, " %s=", tag);
  for (const gp::PointF& p : pts) put(s, "(%.9g,%.9g)", double(p.X), double(p.Y));
}

void put_rect(std::string& s, const char* tag, const gp::RectF& r) {
  put(s, " %s=[%.9g,%.9g,%.9g,%.9g]", tag, double(r.X), double(r.Y), double(r.Width), double(r.Height));
}

// Every field of a record, floats at full precision.
std::string full_dump(const gp::Recorder& rec) {
  std::string s;
  for (const gp::DrawRecord& r : rec.records) {
    put(s, "%s g%d st=%d sm=%d po=%d th=%d m=[%.17g %.17g %.17g %.17g %.17g %.17g]", gp::record_kind_name(r.kind),
        r.graphics, int(r.status), int(r.smoothing), int(r.pixel_offset), int(r.text_hint), r.transform[0],
        r.transform[1], r.transform[2], r.transform[3], r.transform[4], r.transform[5]);
    if (r.has_pen) {
      put(s, " pen=%08X w=%.9g dw=%.17g dash=%d caps=%d,%d arrow=%d,%.9g,%.9g,%d pat=", r.pen.color, double(r.pen.width),
          r.pen.device_width, int(r.pen.dash), int(r.pen.start_cap), int(r.pen.end_cap), int(r.pen.arrow_end),
          double(r.pen.arrow_height), double(r.pen.arrow_width), int(r.pen.arrow_filled));
      for (double d : r.pen.dash_pattern) put(s, "%.17g,", d);
    }
    if (r.has_brush) put(s, " brush=%08X", r.color);
    if (r.kind == gp::RecordKind::Clear) put(s, " clear=%08X", r.color);
    if (!r.args.empty()) {
      s += " args=";
      for (double a : r.args) put(s, "%.17g,", a);
    }
    put_points(s, "world", r.world);
    put_points(s, "device", r.device);
    for (const auto& fig : r.outline) put_points(s, "fig", fig);
    if (!r.arrow_device.empty()) put_points(s, "arrow", r.arrow_device);
    if (r.kind == gp::RecordKind::DrawString || r.kind == gp::RecordKind::MeasureString) {
      put(s, " text=\"%s\"", r.text.c_str());
      if (r.has_font)
        put(s, " font=%s/%.9g/%.9g/%d/%d/%d", r.font.family.c_str(), double(r.font.size), double(r.font.pixel_size),
            int(r.font.style), int(r.font.unit), int(r.font.available));
      if (r.has_format) put(s, " fmt=%d,%d,%d", int(r.format_flags), int(r.alignment), int(r.line_alignment));
      put_rect(s, "layout", r.layout);
      put_rect(s, "box", r.text_box);
      put(s, " base=(%.9g,%.9g)(%.9g,%.9g)", double(r.baseline_world.X), double(r.baseline_world.Y),
          double(r.baseline_device.X), double(r.baseline_device.Y));
    }
    if (r.clipped) put_rect(s, "clip", r.clip_device_bounds);
    for (const auto& fig : r.clip_device) put_points(s, "clipfig", fig);
    s += '\n';
  }
  return s;
}

struct Cards {
  PanelRunner* runner = nullptr;
  fs::path out;
  int state = 0;

  // One frame with every gauge's surface recorded; its pictures and logs under "NN_label/".
  void take(const std::string& label) {
    char dir[64];
    std::snprintf(dir, sizeof dir, "%02d_", state++);
    const fs::path folder = out / (dir + label);
    fs::create_directories(folder);
    const auto& all = runner->instances();
    std::vector<std::unique_ptr<gp::Recorder>> recs;
    for (const auto& g : all) {
      recs.push_back(std::make_unique<gp::Recorder>());
      for (auto& surface : g->surfaces)
        if (surface.pixels) surface.pixels->set_recorder(recs.back().get());
    }
    runner->frame();
    for (size_t i = 0; i < all.size(); ++i) {
      GaugeInstance& g = *all[i];
      char base[96];
      std::snprintf(base, sizeof base, "%02zu_%s", i, g.name().c_str());
      for (size_t k = 0; k < g.surfaces.size(); ++k) {
        if (!g.surfaces[k].pixels) continue;
        g.surfaces[k].pixels->set_recorder(nullptr);
        gp::write_png(g.surfaces[k].pixels->context(), (folder / (std::string(base) + "_" + std::to_string(k) + ".png")).string());
      }
      if (!recs[i]->records.empty())
        vyr::write_file_atomic((folder / (std::string(base) + ".log")).string(), full_dump(*recs[i]));
    }
  }
};

// Each instance's own callback and the time spent in it, as the soak benchmark keeps them.
struct Timed {
  vyr::GaugeCallback callback = nullptr;
  std::string name;
  double seconds = 0.0;
};
std::map<const vyr::GaugeHeader*, Timed> timed;

void timed_callback(vyr::GaugeHeader* gauge, uint32_t event, uintptr_t extra) {
  Timed& t = timed[gauge];
  const auto start = Clock::now();
  t.callback(gauge, event, extra);
  t.seconds += std::chrono::duration<double>(Clock::now() - start).count();
}

// The frames a profile looks at (callgrind --toggle-collect=profiled_frames).
__attribute__((noinline)) void profiled_frames(PanelRunner& runner, long count) { runner.frames(count); }

// One display family's mode variable and the values it steps through.
struct Sweep {
  const char* label;
  std::function<void(int)> set;
  int first, last;
};

}  // namespace

namespace {

// The temporary folder as the signal handler finds it: written once it is made, before the
// signals that remove it are let through.
char signal_work_folder[4096];
volatile sig_atomic_t signal_work_folder_set = 0;

// The signals that end the program (an interrupt, a terminal hung up, a termination request):
// each removes the temporary folder first.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Removes everything below the open folder `dir` with calls a signal handler may make (no
// allocation: the entries are read with getdents64 into a buffer on the stack). Reading again
// from the start until a pass finds nothing, as entries removed while reading may hide others.
void remove_below(int dir, int depth) {
  alignas(8) char buf[2048];
  for (bool again = true; again;) {
    again = false;
    if (::lseek(dir, 0, SEEK_SET) < 0) return;
    for (;;) {
      const ssize_t n = ::getdents64(dir, buf, sizeof buf);
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const struct dirent64*>(buf + at);
        at += e->d_reclen;
        const char* name = e->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
        if (::unlinkat(dir, name, 0) == 0) {
          again = true;
          continue;
        }
        if (depth >= 64) continue;
        const int sub = ::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) continue;
        remove_below(sub, depth + 1);
        ::close(sub);
        if (::unlinkat(dir, name, AT_REMOVEDIR) == 0) again = true;
      }
    }
  }
}

// Removes the temporary folder, then ends the program by the same signal with its default action,
// so that whoever started it sees it was interrupted.
void on_ending_signal(int sig) {
  if (signal_work_folder_set) {
    const int dir = ::open(signal_work_folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir >= 0) {
      remove_below(dir, 0);
      ::close(dir);
    }
    ::rmdir(signal_work_folder);
  }
  ::signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(sig);
}

// Blocks the ending signals while it lives, so that one arriving between making the folder and
// noting it for the handler waits until the handler can remove it.
struct EndingSignalsHeld {
  sigset_t saved;
  EndingSignalsHeld() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kEndingSignals) sigaddset(&set, sig);
    ::sigprocmask(SIG_BLOCK, &set, &saved);
  }
  ~EndingSignalsHeld() { ::sigprocmask(SIG_SETMASK, &saved, nullptr); }
};

// The temporary folder of a run: made unique, left (the current directory given back) and
// removed with the object, or by the handler of an ending signal, whatever way the run ends.
struct WorkFolder {
  fs::path path;
  fs::path saved_cwd;
  bool make(std::string& why) {
    std::error_code ec;
    saved_cwd = fs::current_path(ec);
    // Named from the root: the run changes its current folder, and a relative TMPDIR would then
    // name another place.
    const fs::path tmp = fs::temp_directory_path(ec);
    std::string tmpl;
    if (!ec) tmpl = fs::absolute(tmp / "vyr-cards-XXXXXX", ec).lexically_normal().string();
    if (tmpl.size() >= sizeof signal_work_folder) {
      why = "the temporary folder's path is too long: " + tmpl;
      return false;
    }
    EndingSignalsHeld held;
    struct sigaction action = {};
    action.sa_handler = on_ending_signal;
    sigfillset(&action.sa_mask);
    for (int sig : kEndingSignals) ::sigaction(sig, &action, nullptr);
    if (ec || ::mkdtemp(tmpl.data()) == nullptr) {
      why = "cannot make a temporary folder in " + fs::temp_directory_path(ec).string();
      return false;
    }
    path = tmpl;
    std::memcpy(signal_work_folder, tmpl.c_str(), tmpl.size() + 1);
    signal_work_folder_set = 1;
    return true;
  }
  ~WorkFolder() {
    if (path.empty()) return;
    std::error_code ec;
    fs::current_path(saved_cwd, ec);
    if (ec) fs::current_path(fs::temp_directory_path(ec), ec);
    fs::remove_all(path, ec);
    signal_work_folder_set = 0;
  }
};

// A whole number of at least 1, nothing else.
bool parse_frames(const char* text, long& frames) {
  int64_t v = 0;
  if (!parse_strict_int(text, 1, 1000000000, v)) return false;
  frames = long(v);
  return true;
}

int run(int argc, char** argv);

}  // namespace

int main(int argc, char** argv) {
  // An exception would end the program without unwinding: caught here, the temporary folder goes.
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "panel_cards: %s\n", e.what());
  }
  return 1;
}

namespace {

int run(int argc, char** argv) {
  const bool profile = argc >= 3 && std::string(argv[2]) == "--frames";
  const bool full_map = profile && argc == 5 && std::string(argv[4]) == "--md11-full-map";
  if (profile ? (argc != 4 && !full_map) : (argc != 3 || argv[2][0] == '-' || argv[2][0] == 0)) {
    std::fprintf(stderr,
                 "usage: panel_cards <source folder> <out folder> | <source folder> --frames N [--md11-full-map]\n");
    return 2;
  }
  long profile_frames = 0;
  if (profile && !parse_frames(argv[3], profile_frames)) {
    std::fprintf(stderr, "panel_cards: --frames takes a whole number of frames from 1 up, not '%s'\n", argv[3]);
    return 2;
  }
  const std::string root = fs::absolute(argv[1]).lexically_normal().string();
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    std::fprintf(stderr, "panel_cards: %s: no such source folder\n", root.c_str());
    return 1;
  }
  if (!fs::is_directory(root + "/resources/bitmaps", ec)) {
    std::fprintf(stderr, "panel_cards: %s: not the source tree (no resources/bitmaps)\n", root.c_str());
    return 1;
  }
  const fs::path out = profile ? fs::path() : fs::absolute(argv[2]);
  WorkFolder work_folder;
  std::string why;
  if (!work_folder.make(why)) {
    std::fprintf(stderr, "panel_cards: %s\n", why.c_str());
    return 1;
  }
  const fs::path work = work_folder.path;
  PanelFile panel;
  Script script;
  FileError error;
  if (!stage_demo_panel(root, work.string(), panel, script, error)) {
    std::fprintf(stderr, "panel_cards: %s\n", error.message().c_str());
    return 1;
  }
  if (!profile && !add_c17_formats_window(panel, why)) {
    std::fprintf(stderr, "panel_cards: %s\n", why.c_str());
    return 1;
  }
  DeskSim sim;
  set_up_desk_aircraft(sim, (work / "sim").string());
  PanelRunner runner(sim);
  runner.record_events(false);
  runner.set_resources_folder(root + "/resources");
  if (!runner.load(linked_gauge_module(), panel, error)) {
    std::fprintf(stderr, "%s\n", error.message().c_str());
    return 1;
  }
  runner.start();
  // The demo up to its first wait, as the soak runs it: every window stays as the panel shows it.
  const Script entry = script_before_first_wait(script);
  std::vector<std::string> written;
  std::ostringstream log;
  if (!run_script(entry, runner, (work / "out").string(), written, log, error)) {
    std::fprintf(stderr, "%s\n", error.message().c_str());
    return 1;
  }

  if (profile) {
    if (full_map) show_md11nd_full_map();
    for (const auto& g : runner.instances()) {
      if (g->header.gauge_callback == nullptr) continue;
      timed[&g->header] = Timed{g->header.gauge_callback, g->name(), 0.0};
      g->header.gauge_callback = timed_callback;
    }
    const auto start = Clock::now();
    profiled_frames(runner, profile_frames);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::map<std::string, double> per_name;
    for (const auto& [header, t] : timed) per_name[t.name] += t.seconds;
    std::vector<std::pair<double, std::string>> ranked;
    for (const auto& [name, s] : per_name) ranked.emplace_back(s, name);
    std::sort(ranked.rbegin(), ranked.rend());
    const double n = double(std::max(1L, profile_frames));
    std::printf("%ld frames, %.3f ms per frame\n", profile_frames, 1e3 * wall / n);
    for (const auto& [s, name] : ranked)
      if (1e6 * s / n >= 50.0) std::printf("  %-22s %9.1f us\n", name.c_str(), 1e6 * s / n);
    runner.stop();
    return 0;
  }

  Cards cards{&runner, out};
  cards.take("takeoff");
  int previous = 0;
  for (int step : {60, 400, 900, 1500, 2200, 3000, 3800}) {
    runner.frames(step - previous);
    previous = step;
    cards.take("flight_" + std::to_string(step));
  }

  using namespace vyr;
  const Sweep sweeps[] = {
      {"b737nd_mode", [](int v) { b737nd_mode = v; }, 1, 7},
      {"md11nd_mode", [](int v) { md11nd_mode = uint32_t(v); }, 0, 3},
      {"md80_mode", [](int v) { md80_mode = uint32_t(v); }, 1, 3},
      {"du1000_mode", [](int v) { du1000_mode = uint32_t(v); }, 0, 3},
      {"efs50_mode", [](int v) { efs50_mode = v; }, 1, 7},
      {"pl4mfd_mode", [](int v) { pl4mfd_mode = uint32_t(v); }, 0, 3},
      {"p1000mfd_plan", [](int v) { p1000mfd_plan_view = uint32_t(v); }, 0, 1},
      {"c17mfd_formats",
       [](int v) {
         c17mfd1_format = c17mfd2_format = c17mfd3_format = c17mfd4_format = uint32_t(v);
       },
       0, 11},
  };
  for (const Sweep& s : sweeps)
    for (int v = s.first; v <= s.last; ++v) {
      s.set(v);
      runner.frames(2);
      cards.take(std::string(s.label) + "_" + std::to_string(v));
    }
  // The MD-11 ND's hardest map, then its plan format at 160 nm, the flight going on between them.
  show_md11nd_full_map();
  for (int i = 0; i < 3; ++i) {
    runner.frames(i == 0 ? 2 : 400);
    cards.take("md11nd_full_map_" + std::to_string(i));
  }
  md11nd_mode = 2;
  md11nd_radius_px = 94;
  md11nd_range = 160.0;
  runner.frames(2);
  cards.take("md11nd_full_plan");
  if (!step_c17_formats(runner, panel, [&](const std::string& label) { cards.take(label); }, why)) {
    std::fprintf(stderr, "panel_cards: %s\n", why.c_str());
    return 1;
  }
  runner.stop();
  return 0;
}

}  // namespace
