// The desk host's panel runner: it places the gauges of a panel file as the simulator does and
// drives them.
//
//   DeskSim sim;                       // the simulation behind the panel functions
//   PanelRunner runner(sim);
//   runner.load(module, panel, error); // instances of the panel's gauges, their elements and surfaces
//   runner.start();                    // ImportTable, providers, module_init, install and connect
//   runner.frames(18);                 // one simulated second
//   runner.snapshot({"DEBUG"}, "debug.png", why);
//   runner.stop();                     // disconnect, module_deinit
//
// Order of events, as the host sends them:
//   start: for each gauge in panel order PRE_INSTALL (then its install routine), POST_INSTALL,
//          PRE_INITIALIZE (then its initialize routine); then CONNECT_TO_WINDOW to each gauge.
//   frame: one host tick (the tick counter advances, the flight model moves); PRE_UPDATE (then
//          its update routine and its string elements) to each gauge; PRE_DRAW (then its draw
//          routine) to each gauge of a visible window, after which a surface whose on-screen
//          flag the gauge cleared is copied to the screen and flagged again.
//   stop:  DISCONNECT to each gauge, then module_deinit.
// Gauges of hidden windows get no PRE_DRAW: the host draws only what is shown.
//
// Gauge sizes: a gauge's own size is its background bitmap's; the panel's w and h scale it. Its
// surfaces are made at their bitmap size times that scale; clicks are given in the gauge's area
// on the panel and reach the mouse rectangles in bitmap pixels. Where rectangles overlap, the one
// later in the list takes the click, so every rectangle can be reached.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "host/desk_script.h"
#include "host/desk_sim.h"
#include "host/gauge_module.h"
#include "host/panel_file.h"
#include "host/resource_art.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::host {

struct GaugeSurface {
  ElementHeader* element = nullptr;
  std::unique_ptr<gdiplus::PixelSurface> pixels;  // what the module draws on
  Picture shown;                                  // what the host last put on the screen
  int copies = 0;                                 // how often the host copied it
};

struct GaugeInstance {
  PanelGauge placed;         // as the panel file placed it (w and h filled)
  uint32_t window = 0;       // ident of its window
  int table_index = -1;      // index in the module's gauge table
  std::string parameter;     // the text behind header.parameters
  GaugeHeader header{};      // the instance's copy of the gauge header
  std::vector<std::unique_ptr<ElementHeader>> elements;   // copies, parents before children
  std::vector<std::unique_ptr<ElementHeader*[]>> children;
  ElementHeader* list[2] = {nullptr, nullptr};
  std::vector<GaugeSurface> surfaces;
  int32_t natural_w = 0, natural_h = 0;  // the gauge's own size
  double sx = 1.0, sy = 1.0;             // panel size / own size
  std::string name() const { return placed.name; }
};

// One event the runner sent, for tests of the order.
struct SentEvent {
  int instance;     // index in instances()
  uint32_t event;   // panel-service event
  bool operator==(const SentEvent&) const = default;
};

class PanelRunner {
 public:
  explicit PanelRunner(DeskSim& sim);
  ~PanelRunner();
  PanelRunner(const PanelRunner&) = delete;
  PanelRunner& operator=(const PanelRunner&) = delete;

  // Where the bitmaps are read from (resources/bitmaps/<id>.png); empty: drawn in memory.
  void set_resources_folder(const std::string& folder) { resources_ = folder; }

  // Makes the instances of the panel's gauges of this module ("vyr1"; gauges of other modules
  // are the simulator's and are left out) and sets the windows' visibility. False, with the
  // panel file's line, for a gauge the module does not have.
  bool load(const GaugeModule& module, const PanelFile& panel, FileError& error,
            const std::string& module_name = "vyr1");
  void start();
  void frame();
  void frames(int64_t count);
  void stop();
  bool started() const { return started_; }

  // A click (press, then release) at (x, y) of the gauge's area. False and a reason when the
  // gauge is not there, not shown, or no mouse rectangle lies at the point.
  bool click(const GaugeRef& ref, int32_t x, int32_t y, uint32_t mouse_flags, std::string& why);
  // Types text on the keyboard (keys as parse_typed_keys reads them): each key goes down for a
  // frame and up for a frame.
  void type_text(const std::string& text);
  // The gauge as the host shows it, composited, as a PNG: as the gauges draw the moment after
  // every command before it (redrawn apart from the run, so the picture moves nothing).
  bool snapshot(const GaugeRef& ref, const std::string& path, std::string& why);
  Picture composite(const GaugeInstance& g);
  // Every gauge of a window at its place (the window's size, else the gauges' extent), taken as
  // a snapshot is.
  bool window_snapshot(uint32_t ident, const std::string& path, std::string& why);
  // The window's gauges as they stand now, composited; false for a window the panel lacks.
  bool window_picture(uint32_t ident, Picture& out, std::string& why);

  // What a frame sends to the gauges (PRE_UPDATE and the updates, PRE_DRAW and the draws of the
  // shown windows) without the host tick: the displays then draw what the module holds now,
  // key presses a page only takes as it draws included.
  void redraw();
  // Runs take in a copy of this process (forked), whose frames, draws and files never reach this
  // one: the copy can write no file, and the pictures it takes come back through a pipe. A
  // picture thus changes nothing of the run, its flight or the files it writes. False, with a
  // reason, when the copy cannot be made or take fails.
  using PictureTaker = std::function<bool(PanelRunner& runner, std::vector<Picture>& pictures, std::string& why)>;
  bool take_apart(const PictureTaker& take, std::vector<Picture>& pictures, std::string& why);

  GaugeInstance* find(const GaugeRef& ref, std::string& why);
  bool has_window(uint32_t ident) const { return window_sizes_.count(ident) != 0; }
  // The panel's window idents, in ascending order (the main panel, 0, first).
  std::vector<uint32_t> window_idents() const {
    std::vector<uint32_t> out;
    for (const auto& w : window_sizes_) out.push_back(w.first);
    return out;
  }
  const std::vector<std::unique_ptr<GaugeInstance>>& instances() const { return instances_; }
  // The events sent so far (the first kMaxSentEvents of them).
  static constexpr size_t kMaxSentEvents = 200000;
  const std::vector<SentEvent>& sent_events() const { return sent_; }
  // Whether events are recorded (on by default; a long run turns it off so that the log does not
  // count in its memory).
  void record_events(bool on) { record_events_ = on; }
  const GaugeModule& module() const { return module_; }
  DeskSim& sim() { return sim_; }
  uint64_t frame_count() const { return frame_count_; }

 private:
  void send(int index, uint32_t event);
  void update_pass();
  void draw_pass();
  const Picture& bitmap(uint32_t id, int32_t w, int32_t h);
  void make_elements(GaugeInstance& g, GaugeHeader* tmpl);

  DeskSim& sim_;
  GaugeModule module_;
  std::string resources_;
  std::vector<std::unique_ptr<GaugeInstance>> instances_;
  std::map<uint32_t, std::pair<int32_t, int32_t>> window_sizes_;
  std::vector<SentEvent> sent_;
  using BitmapKey = std::tuple<uint32_t, int32_t, int32_t>;  // id, width, height
  std::map<BitmapKey, ResourceArt> art_;
  std::map<BitmapKey, Picture> bitmaps_;
  bool started_ = false;
  bool record_events_ = true;
  uint64_t frame_count_ = 0;
};

}  // namespace vyr::host
