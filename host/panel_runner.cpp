/*
 * Runs the gauges of one loaded module in the places a panel file gives them. load builds a
 * private, scaled copy of the module's gauge entry for each placement; start then hooks up the
 * simulator, initialises the module and takes the gauges through their install events. frame
 * advances the simulator by one tick, then updates the gauges and draws the visible ones, and stop
 * undoes start. composite and window_picture paint what the last draw pass left in the instances,
 * while the snapshot methods do their extra redraw in a forked copy of the process, so the run
 * itself goes on undisturbed.
 */
#include "host/panel_runner.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cmath>
#include <cstring>
#include <functional>

#include "host/typed_keys.h"

namespace vyr::host {

namespace {

constexpr int32_t kMaxSurfaceSize = 4096;

// Rounds to the nearest pixel, halves away from zero: 3 at a scale of 1.5 is 4.5 and gives 5.
int32_t scaled(int32_t v, double s) { return static_cast<int32_t>(std::lround(v * s)); }

}  // namespace

PanelRunner::PanelRunner(DeskSim& sim) : sim_(sim) {}

// A run still going is stopped here, while the instances and the simulator reference can still be
// used by the disconnect events.
PanelRunner::~PanelRunner() {
  if (started_) stop();
}

// Looks a bitmap up by id and exact size, since one id may be wanted at several sizes. load clears
// this cache, so the returned reference must not be kept across a load.
const Picture& PanelRunner::bitmap(uint32_t id, int32_t w, int32_t h) {
  const auto key = std::make_tuple(id, w, h);
  auto it = bitmaps_.find(key);
  if (it != bitmaps_.end()) return it->second;
  ResourceArt art;
  if (auto a = art_.find(key); a != art_.end()) {
    art = a->second;
  } else {
    // No art was collected for this id at this size, so a plain entry is made up: id 120 looks for
    // 120.png.
    art.id = id;
    art.width = w;
    art.height = h;
    art.file = std::to_string(id) + ".png";
  }
  Picture p;
  // A file counts only when its size is exactly the one asked for; a 100 x 50 picture for a 100 x
  // 60 element is passed over and the art is painted instead. Either result is cached, so a file
  // added later is not seen before the next load.
  bool ok = !resources_.empty() && read_png(resource_bitmap_path(resources_, art), p) && p.width == w && p.height == h;
  if (!ok) p = paint_resource_art(art);
  return bitmaps_.emplace(key, std::move(p)).first->second;
}

// Gives the instance its own element tree, then its size and scale, then its drawing surfaces, in
// that order because the surfaces need the scale. The template is shared by all placements of a
// gauge, so nothing is written to it. g.placed must be filled in beforehand, as the sizes are read
// from it.
void PanelRunner::make_elements(GaugeInstance& g, GaugeHeader* tmpl) {
  ElementHeader* first = tmpl->elements_list ? tmpl->elements_list[0] : nullptr;
  std::map<ElementHeader*, ElementHeader*> copies;
  // Copies the element tree (children arrays included), keeping shared children shared.
  std::function<ElementHeader*(ElementHeader*, int)> copy = [&](ElementHeader* e, int depth) -> ElementHeader* {
    if (e == nullptr || depth > 64) return nullptr;
    if (auto it = copies.find(e); it != copies.end()) return it->second;
    // Elements are held by pointer so that their addresses stay put while the vector grows; the
    // child arrays, g.list and the surfaces all point at them. A parent is stored before its
    // children, and composite paints in this order.
    g.elements.push_back(std::make_unique<ElementHeader>(*e));
    ElementHeader* c = g.elements.back().get();
    // Entered before the children are visited, so an element that leads back to itself finds its
    // copy instead of recursing again.
    copies[e] = c;
    // The struct copy still carries the template's child array and drawing state, which must not
    // be shared between instances.
    c->next_element = nullptr;
    c->hdc = nullptr;
    c->pixel_width = c->pixel_height = 0;
    if (e->next_element != nullptr) {
      int n = 0;
      while (n < 256 && e->next_element[n] != nullptr) ++n;
      // One slot more than the children, for the null that ends the array.
      g.children.push_back(std::make_unique<ElementHeader*[]>(static_cast<size_t>(n) + 1));
      ElementHeader** kids = g.children.back().get();
      c->next_element = kids;
      for (int k = 0; k < n; ++k) kids[k] = copy(e->next_element[k], depth + 1);
      kids[n] = nullptr;
    }
    return c;
  };
  g.list[0] = copy(first, 0);
  g.list[1] = nullptr;

  // The gauge's own size: its background bitmap, else its mouse rectangles' extent.
  if (g.list[0] != nullptr && g.list[0]->width > 0 && g.list[0]->height > 0) {
    g.natural_w = g.list[0]->width;
    g.natural_h = g.list[0]->height;
  } else {
    // Boxes at 0,0 sized 50 x 20 and at 60,10 sized 40 x 30 reach to 100 x 40.
    for (const auto& r : mouse_child_boxes(tmpl->mouse_rect)) {
      g.natural_w = std::max(g.natural_w, r.x + r.w);
      g.natural_h = std::max(g.natural_h, r.y + r.h);
    }
  }
  // With neither bitmap nor rectangles, the placed size serves as the gauge's own, which makes the
  // scale 1; 50 is the last resort. Both sizes are above zero from here on, as the divisions below
  // require.
  if (g.natural_w <= 0) g.natural_w = g.placed.w > 0 ? g.placed.w : 50;
  if (g.natural_h <= 0) g.natural_h = g.placed.h > 0 ? g.placed.h : 50;
  g.natural_w = std::min(g.natural_w, kMaxSurfaceSize);
  g.natural_h = std::min(g.natural_h, kMaxSurfaceSize);
  if (g.placed.w <= 0) g.placed.w = g.natural_w;
  if (g.placed.h <= 0) g.placed.h = g.natural_h;
  // A gauge of 200 x 100 placed at 300 x 100 has sx 1.5 and sy 1; the two directions scale
  // independently.
  g.sx = double(g.placed.w) / g.natural_w;
  g.sy = double(g.placed.h) / g.natural_h;

  // Surfaces: made at their bitmap size times the gauge's scale, starting with the bitmap's
  // picture, as the host creates a device-independent bitmap from the resource.
  for (auto& e : g.elements) {
    if (!(e->image_flags & kImageCreateDibSection)) continue;
    // Bounded, so an element of absurd size cannot make the host run out of memory.
    int32_t pw = std::clamp(scaled(std::clamp(e->width, 1, kMaxSurfaceSize), g.sx), 1, kMaxSurfaceSize);
    int32_t ph = std::clamp(scaled(std::clamp(e->height, 1, kMaxSurfaceSize), g.sy), 1, kMaxSurfaceSize);
    GaugeSurface s;
    s.element = e.get();
    s.pixels = std::make_unique<gdiplus::PixelSurface>(pw, ph);
    Picture start(pw, ph);
    if (e->resource_id != 0 && e->width > 0 && e->height > 0) {
      draw_picture(start, bitmap(e->resource_id, std::min(e->width, kMaxSurfaceSize), std::min(e->height, kMaxSurfaceSize)),
                   0, 0, pw, ph);
    }
    // Copied as one block without regard to rows, so the surface and the picture must both be pw x
    // ph. It has to come before start is moved away.
    std::memcpy(s.pixels->hdc()->pixels, start.pixels.data(), start.pixels.size() * sizeof(uint32_t));
    // Two pictures are kept: pixels is what the gauge draws into, shown is what the panel displays
    // until draw_pass copies the one to the other.
    s.shown = std::move(start);
    e->hdc = s.pixels->hdc();
    e->pixel_width = pw;
    e->pixel_height = ph;
    // Marks the starting picture as already displayed; draw_pass copies a surface only after this
    // flag has been cleared.
    e->image_flags |= kImageOnScreen;
    g.surfaces.push_back(std::move(s));
  }
}

// Builds the instances in panel order and must come before start, which walks them. The first
// gauge name the module lacks ends the load with the line of that gauge and no instances, though
// windows handled up to then have already had their visibility set.
bool PanelRunner::load(const GaugeModule& module, const PanelFile& panel, FileError& error,
                       const std::string& module_name) {
  module_ = module;
  instances_.clear();
  sent_.clear();
  bitmaps_.clear();
  art_.clear();
  if (!module.loaded()) {
    error = FileError{panel.path, 0, "no gauge module loaded"};
    return false;
  }
  for (auto& a : collect_resource_art(module.gauges)) art_[std::make_tuple(a.id, a.width, a.height)] = a;
  const int table_size = static_cast<int>(module.gauges.size());
  window_sizes_.clear();
  for (const auto& w : panel.windows) {
    sim_.set_window_visible(w.ident, w.visible);
    window_sizes_[w.ident] = {w.width, w.height};
    for (const auto& pg : w.gauges) {
      // Gauges of other modules may stand in the same panel; they are left out without an error.
      if (pg.module != module_name) continue;
      int index = -1;
      for (int k = 0; k < table_size; ++k) {
        const char* n = module.gauges[static_cast<size_t>(k)]->gauge_name;
        // The search goes on after a match, so of two table entries with the same name the later
        // one is taken.
        if (n != nullptr && pg.name == n) index = k;
      }
      if (index < 0) {
        error = FileError{panel.path, pg.line, module_name + " has no gauge '" + pg.name + "'"};
        instances_.clear();
        return false;
      }
      auto g = std::make_unique<GaugeInstance>();
      g->placed = pg;
      g->window = w.ident;
      g->table_index = index;
      g->parameter = pg.parameter;
      GaugeHeader* tmpl = module.gauges[static_cast<size_t>(index)];
      // A shallow copy: the element list and parameters are replaced below, while the mouse
      // rectangles remain the module's own table.
      g->header = *tmpl;
      make_elements(*g, tmpl);
      g->header.elements_list = g->list;
      // Points into the instance's own string. The instance lives on the heap and does not move
      // when its pointer goes into the vector, so this stays valid as long as the parameter is not
      // changed.
      g->header.parameters = g->parameter.c_str();
      g->header.instance_x = pg.x;
      g->header.instance_y = pg.y;
      // Taken from the instance and not from pg, because make_elements has replaced a size of 0
      // with the gauge's own.
      g->header.instance_w = g->placed.w;
      g->header.instance_h = g->placed.h;
      g->header.host_data = g.get();
      g->header.module_state = GaugeModuleState{};
      instances_.push_back(std::move(g));
    }
  }
  return true;
}

// Logs the event before the callback runs, and also for a gauge that has no callback.
void PanelRunner::send(int index, uint32_t event) {
  GaugeInstance& g = *instances_[static_cast<size_t>(index)];
  // The log serves tests of the order; a long run keeps only its beginning.
  if (record_events_ && sent_.size() < kMaxSentEvents) sent_.push_back({index, event});
  if (g.header.gauge_callback != nullptr) g.header.gauge_callback(&g.header, event, 0);
}

// Does nothing when already started or when no module is loaded. The panel functions and the
// providers are set before module_init, so the module finds them from its first call on.
void PanelRunner::start() {
  if (started_ || !module_.loaded()) return;
  started_ = true;
  sim_.install();
  module_.import_table->panels.id = kImportPanels;
  module_.import_table->panels.pointer = const_cast<PanelFunctions*>(sim_.panel_table());
  module_.install_providers(sim_.simconnect_provider(), sim_.fsuipc_provider(), sim_.input_provider());
  module_.module_init();
  const int n = static_cast<int>(instances_.size());
  for (int k = 0; k < n; ++k) {
    GaugeHeader& h = instances_[static_cast<size_t>(k)]->header;
    send(k, kPanelServicePreInstall);
    if (h.install_routine) h.install_routine(&h, nullptr);
    send(k, kPanelServicePostInstall);
    send(k, kPanelServicePreInitialize);
    if (h.initialize_routine) h.initialize_routine(&h);
  }
  // A second loop, so that no gauge is connected to its window until all of them have been
  // installed and initialised.
  for (int k = 0; k < n; ++k) send(k, kPanelServiceConnectToWindow);
}

void PanelRunner::frame() {
  if (!started_) return;
  sim_.tick(1);
  ++frame_count_;
  update_pass();
  draw_pass();
}

// Updates and draws without a tick or a frame count. The gauges' routines still run and may change
// their state, which is why the snapshots call this in a copy of the run.
void PanelRunner::redraw() {
  if (!started_) return;
  update_pass();
  draw_pass();
}

// Covers gauges in hidden windows too. Strings and sliders are worked out after the gauge's update
// routine, so their callbacks see what it has just computed.
void PanelRunner::update_pass() {
  const int n = static_cast<int>(instances_.size());
  for (int k = 0; k < n; ++k) {
    GaugeInstance& g = *instances_[static_cast<size_t>(k)];
    send(k, kPanelServicePreUpdate);
    if (g.header.update_routine) g.header.update_routine(&g.header);
    for (auto& e : g.elements) {
      if (e->element_type == kElementString && e->string_callback != nullptr) e->source_value = e->string_callback(e.get());
      if (e->element_type == kElementSlider) {
        // The host moves a slider by its two sources (the variable as the module reads it);
        // a value that is no number, or absurd, leaves it in its place.
        const SimValue v = sim_.token(e->slider_x_variable);
        const double raw = v.kind == SimValue::kInteger ? static_cast<double>(v.integer) : v.number;
        const double dx = raw * e->slider_x_scale;
        const double dy = e->slider_y_callback != nullptr ? e->slider_y_callback(e.get()) * e->slider_y_scale : 0.0;
        // A value of 3000 at a scale of 0.5 gives 1500 and is held at 1000. The bound also keeps
        // the later rounding to whole pixels within range.
        e->slider_dx = std::isfinite(dx) ? std::clamp(dx, -1000.0, 1000.0) : 0.0;
        e->slider_dy = std::isfinite(dy) ? std::clamp(dy, -1000.0, 1000.0) : 0.0;
      }
    }
  }
}

// A gauge in a hidden window gets neither the draw event nor a copy of its surfaces, so it keeps
// the picture it last showed.
void PanelRunner::draw_pass() {
  const int n = static_cast<int>(instances_.size());
  for (int k = 0; k < n; ++k) {
    GaugeInstance& g = *instances_[static_cast<size_t>(k)];
    if (!sim_.window_visible(g.window)) continue;
    send(k, kPanelServicePreDraw);
    if (g.header.draw_routine) g.header.draw_routine(&g.header);
    for (auto& s : g.surfaces) {
      if (s.element->image_flags & kImageOnScreen) continue;
      // The gauge drew a new picture: the host puts it on the screen.
      std::memcpy(s.shown.pixels.data(), s.pixels->context().pixels, s.shown.pixels.size() * sizeof(uint32_t));
      ++s.copies;
      s.element->image_flags |= kImageOnScreen;
    }
  }
}

void PanelRunner::frames(int64_t count) {
  for (int64_t k = 0; k < count; ++k) frame();
}

// The gauges are told to disconnect while the module and its providers still work; only then is
// the module closed and cut off from the simulator. The instances stay loaded.
void PanelRunner::stop() {
  if (!started_) return;
  const int n = static_cast<int>(instances_.size());
  for (int k = 0; k < n; ++k) send(k, kPanelServiceDisconnect);
  module_.module_deinit();
  module_.install_providers(nullptr, nullptr, nullptr);
  module_.import_table->panels.pointer = nullptr;
  started_ = false;
}

// By window, the first gauge of that name in the window is taken. Otherwise instances are counted
// from 1 in panel order: with MCU in windows 0 and 3, instance 2 is the one in window 3, and
// instance 3 fails with a count of 2.
GaugeInstance* PanelRunner::find(const GaugeRef& ref, std::string& why) {
  int seen = 0;
  for (auto& g : instances_) {
    if (g->placed.name != ref.name) continue;
    if (ref.by_window) {
      if (g->window == ref.window) return g.get();
      continue;
    }
    if (++seen == ref.instance) return g.get();
  }
  if (seen > 0 && !ref.by_window) {
    why = "the panel has " + std::to_string(seen) + " instance" + (seen == 1 ? "" : "s") + " of " + ref.name + ", not " +
          std::to_string(ref.instance);
  } else {
    why = "no gauge " + ref.text() + " on the panel";
  }
  return nullptr;
}

// x and y are panel pixels from the gauge's corner. True means that a mouse rectangle was hit,
// even if it has no handler or does not take this kind of click.
bool PanelRunner::click(const GaugeRef& ref, int32_t x, int32_t y, uint32_t mouse_flags, std::string& why) {
  GaugeInstance* g = find(ref, why);
  if (g == nullptr) return false;
  if (!sim_.window_visible(g->window)) {
    why = ref.text() + " is in window " + std::to_string(g->window) + ", which is hidden";
    return false;
  }
  if (x < 0 || y < 0 || x >= g->placed.w || y >= g->placed.h) {
    why = "point " + std::to_string(x) + "," + std::to_string(y) + " lies outside " + ref.text() + " (" +
          std::to_string(g->placed.w) + " x " + std::to_string(g->placed.h) + ")";
    return false;
  }
  // The rectangles are in the gauge's own units, so the scale is taken out: at 1.5, x 149 becomes
  // 99 and x 150 becomes 100.
  const int32_t bx = static_cast<int32_t>(std::floor(x / g->sx)), by = static_cast<int32_t>(std::floor(y / g->sy));
  // The topmost child rectangle at the point: the last one in the list.
  const MouseRect* list = g->header.mouse_rect;
  const MouseRect* hit = nullptr;
  int32_t hx = 0, hy = 0;
  if (list != nullptr) {
    int32_t px = 0, py = 0, pw = 0, ph = 0;
    bool open = false;
    for (int k = 0; k < 4096 && list[k].rect_type != kMouseEnd; ++k) {
      const MouseRect& r = list[k];
      if (r.rect_type == kMouseParent) {
        px = r.x, py = r.y, pw = r.width, ph = r.height;
        open = true;
      } else if (r.rect_type == kMouseParentEnd) {
        open = false;
      } else if (r.rect_type == kMouseChild) {
        // A child inside an open parent is placed relative to it and takes the parent's size where
        // its own is 0. With a parent at 20,30 sized 100 x 40, a child at 5,5 sized 0 x 10 covers
        // 100 x 10 from 25,35, and a click at 30,40 reaches the handler as 5,5.
        int32_t cx = (open ? px : 0) + r.x, cy = (open ? py : 0) + r.y;
        int32_t cw = r.width > 0 ? r.width : (open ? pw : 0), ch = r.height > 0 ? r.height : (open ? ph : 0);
        if (bx >= cx && by >= cy && bx < cx + cw && by < cy + ch) {
          hit = &r;
          hx = bx - cx;
          hy = by - cy;
        }
      }
    }
  }
  if (hit == nullptr) {
    why = "no mouse rectangle of " + ref.text() + " at " + std::to_string(x) + "," + std::to_string(y);
    return false;
  }
  // A single left click is followed by its release; for other kinds this is 0, which the loop
  // skips.
  const uint32_t release = mouse_flags == kMouseLeftSingle ? kMouseLeftRelease : 0u;
  for (uint32_t kind : {mouse_flags, release}) {
    if (kind != 0 && (hit->mouse_flags & kind) && hit->handler != nullptr) hit->handler(hx, hy, kind);
  }
  return true;
}

// A key is held for one frame and released for one, so three keys advance the run by six frames.
// The stored key states change before the message goes out, so a module that polls and one that
// listens agree.
void PanelRunner::type_text(const std::string& text) {
  auto& kb = sim_.keyboard;
  std::vector<TypedKey> keys;
  std::string bad;
  parse_typed_keys(text, keys, bad);  // the keys up to the first that is not one
  for (const TypedKey& k : keys) {
    // The Windows layout for key messages: a repeat count of 1 in the low word and the scan code
    // above it, so scan code 0x1E gives 0x001E0001.
    const intptr_t data = (intptr_t(k.scan) << 16) | 1;
    kb.set_key_down(k.vk, true);
    kb.device_state[k.scan] = 0x80;
    sim_.keyboard_message(static_cast<uintptr_t>(k.vk), data);
    frame();
    kb.set_key_down(k.vk, false);
    kb.device_state[k.scan] = 0;
    // The two top bits say that the key was down before and is now going up: 0xC01E0001 for the
    // same key.
    sim_.keyboard_message(static_cast<uintptr_t>(k.vk), data | static_cast<intptr_t>(0xC0000000u));
    frame();
  }
}

// Paints the gauge at its placed size, later elements over earlier ones. It runs none of the
// gauge's routines, so it shows the state of the last update and draw.
Picture PanelRunner::composite(const GaugeInstance& g) {
  Picture canvas(g.placed.w, g.placed.h);
  for (const auto& e : g.elements) {
    if (e->image_flags & kImageHidden) continue;
    const int32_t x = scaled(e->x, g.sx), y = scaled(e->y, g.sy);
    if (e->image_flags & kImageCreateDibSection) {
      for (const auto& s : g.surfaces) {
        // The surface was made at the scaled size, so it is drawn without scaling it again.
        if (s.element == e.get()) draw_picture(canvas, s.shown, x, y, s.shown.width, s.shown.height);
      }
    } else if (e->element_type == kElementString) {
      // The element's text, lit green, in its box (a box of its own size when it has none).
      const std::string text(e->text, strnlen(e->text, sizeof e->text));
      const int32_t w = e->width > 0 ? scaled(std::min(e->width, kMaxSurfaceSize), g.sx) : scaled(30, g.sx);
      const int32_t h = e->height > 0 ? scaled(std::min(e->height, kMaxSurfaceSize), g.sy) : scaled(12, g.sy);
      if (!text.empty()) paint_text(canvas, ArtRect{x, y, w, h}, text, 0xFF3CF070u, h, true);
    } else if (e->resource_id != 0 && e->width > 0 && e->height > 0) {
      const int32_t w = std::min(e->width, kMaxSurfaceSize), h = std::min(e->height, kMaxSurfaceSize);
      // A slider stands where the host moved it at the last update.
      const int32_t dx = e->element_type == kElementSlider ? scaled(static_cast<int32_t>(std::lround(e->slider_dx)), g.sx) : 0;
      const int32_t dy = e->element_type == kElementSlider ? scaled(static_cast<int32_t>(std::lround(e->slider_dy)), g.sy) : 0;
      draw_picture(canvas, bitmap(e->resource_id, w, h), x + dx, y + dy, scaled(w, g.sx), scaled(h, g.sy),
                   (e->image_flags & kImageUseTransparency) != 0);
      // A bezel that gauges share under different legends: this gauge's own, over it.
      if (e.get() == g.list[0]) {
        auto art = art_.find(std::make_tuple(e->resource_id, w, h));
        if (art != art_.end() && art->second.legends_per_gauge) {
          std::vector<ArtRect> keys = mouse_child_boxes(g.header.mouse_rect);
          // The mouse boxes are in the gauge's own units and are moved and scaled with the bezel,
          // so that the legends land on its keys.
          for (auto& k : keys) k = {x + scaled(k.x, g.sx), y + scaled(k.y, g.sy), scaled(k.w, g.sx), scaled(k.h, g.sy)};
          paint_key_legends(canvas, keys, key_legends(g.name()));
        }
      }
    }
  }
  return canvas;
}

namespace {

// A pipe may take only part of the data at a time, so this repeats until all is written; an
// interrupted call is tried again.
bool write_all(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// The end of the pipe before size bytes have come counts as failure, even when some have arrived.
bool read_all(int fd, void* data, size_t size) {
  char* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::read(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// The copy's answer: each picture as its width, height and pixels; then a width of -1, whether
// take held (1 or 0) and the reason's length and bytes.
constexpr int32_t kEndOfPictures = -1;
// Checked before a received picture is allocated; 8192 x 8192 at four bytes a pixel is 256 MiB.
constexpr int32_t kMaxPictureSide = 8192;
constexpr uint32_t kMaxReason = 4096;

}  // namespace

// Runs take in a forked copy of the process and brings back its pictures through a pipe. Whatever
// take changes in gauges, module or simulator memory ends with the copy. On failure pictures is
// empty and why is set.
bool PanelRunner::take_apart(const PictureTaker& take, std::vector<Picture>& pictures, std::string& why) {
  pictures.clear();
  int fds[2];
  if (::pipe(fds) != 0) {
    why = std::string("cannot take the picture: no pipe (") + std::strerror(errno) + ")";
    return false;
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    // The message is made before the pipe is closed, as close may change errno.
    why = std::string("cannot take the picture: no copy of the run (") + std::strerror(errno) + ")";
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  if (pid == 0) {
    // The copy: no file grows or is written, and it ends without flushing or destroying
    // anything of the run's.
    ::close(fds[0]);
    std::signal(SIGXFSZ, SIG_IGN);
    // An ending signal ends the copy plainly: cleaning up after the run is the run's own work.
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, SIG_DFL);
    // The limit applies to regular files and not to pipes, so the answer still gets through. With
    // SIGXFSZ ignored above, a write to a file fails instead of killing the copy.
    const struct rlimit none = {0, 0};
    ::setrlimit(RLIMIT_FSIZE, &none);
    std::vector<Picture> taken;
    std::string reason;
    const int32_t ok = take(*this, taken, reason) ? 1 : 0;
    bool sent = true;
    for (const Picture& p : taken) {
      const int32_t size[2] = {p.width, p.height};
      sent = sent && write_all(fds[1], size, sizeof size) &&
             write_all(fds[1], p.pixels.data(), p.pixels.size() * sizeof(uint32_t));
    }
    const uint32_t length = static_cast<uint32_t>(std::min<size_t>(reason.size(), kMaxReason));
    // The exit status tells only whether the answer was sent in full; whether take succeeded
    // travels separately as ok, so its reason can reach the run.
    sent = sent && write_all(fds[1], &kEndOfPictures, sizeof kEndOfPictures) && write_all(fds[1], &ok, sizeof ok) &&
           write_all(fds[1], &length, sizeof length) && write_all(fds[1], reason.data(), length);
    ::_exit(sent ? 0 : 1);
  }
  ::close(fds[1]);
  // Becomes true only when the reason has fully arrived. The run's own writing end is closed
  // above, because otherwise a copy that died early would leave the reads below waiting for good.
  bool whole = false;
  int32_t ok = 0;
  std::string reason;
  for (;;) {
    int32_t size[2] = {0, 0};
    // Only the width is read at first, since the end mark has no height after it.
    if (!read_all(fds[0], size, sizeof size[0])) break;
    if (size[0] == kEndOfPictures) {
      uint32_t length = 0;
      if (!read_all(fds[0], &ok, sizeof ok) || !read_all(fds[0], &length, sizeof length) || length > kMaxReason) break;
      reason.resize(length);
      whole = read_all(fds[0], reason.data(), length);
      break;
    }
    if (!read_all(fds[0], &size[1], sizeof size[1])) break;
    if (size[0] < 0 || size[1] < 0 || size[0] > kMaxPictureSide || size[1] > kMaxPictureSide) break;
    Picture p(size[0], size[1]);
    if (!read_all(fds[0], p.pixels.data(), p.pixels.size() * sizeof(uint32_t))) break;
    pictures.push_back(std::move(p));
  }
  ::close(fds[0]);
  // The reading end is closed before this wait, so a copy still writing after an early break gets
  // an error or a signal instead of blocking on a full pipe.
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!whole || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    why = "cannot take the picture: its copy of the run ended before it was taken";
    pictures.clear();
    return false;
  }
  if (ok != 1) {
    why = reason;
    pictures.clear();
    return false;
  }
  return true;
}

// The first find refuses an unknown gauge without the cost of a fork; the copy looks it up again
// for itself. The file is written here, by the run, because the copy cannot write files.
bool PanelRunner::snapshot(const GaugeRef& ref, const std::string& path, std::string& why) {
  if (find(ref, why) == nullptr) return false;
  std::vector<Picture> taken;
  const bool ok = take_apart(
      [&ref](PanelRunner& runner, std::vector<Picture>& pictures, std::string& reason) {
        runner.redraw();
        GaugeInstance* g = runner.find(ref, reason);
        if (g == nullptr) return false;
        pictures.push_back(runner.composite(*g));
        return true;
      },
      taken, why);
  if (!ok || taken.size() != 1) return false;
  if (!write_picture_png(taken.front(), path)) {
    why = "cannot write " + path;
    return false;
  }
  return true;
}

// Paints the window from the gauges' last drawn state, without a redraw. Call it through
// window_snapshot for an up-to-date picture that leaves the run alone.
bool PanelRunner::window_picture(uint32_t ident, Picture& out, std::string& why) {
  auto size = window_sizes_.find(ident);
  if (size == window_sizes_.end()) {
    why = "the panel has no window " + std::to_string(ident);
    return false;
  }
  int32_t w = size->second.first, h = size->second.second;
  // When either side is missing, the gauges' extent fills it in and may also enlarge the other:
  // 800 x 0 with a gauge at 10,20 sized 501 x 386 becomes 800 x 406.
  if (w <= 0 || h <= 0) {
    for (const auto& g : instances_) {
      if (g->window != ident) continue;
      w = std::max(w, g->placed.x + g->placed.w);
      h = std::max(h, g->placed.y + g->placed.h);
    }
  }
  // Held to the side limit that take_apart accepts, so a large window is cut off and not refused.
  // A window with no size and no gauges gives a single pixel.
  Picture canvas(std::clamp(w, 1, kMaxPictureSide), std::clamp(h, 1, kMaxPictureSide), 0xFF101214u);
  for (const auto& g : instances_) {
    if (g->window != ident) continue;
    Picture p = composite(*g);
    draw_picture(canvas, p, g->placed.x, g->placed.y, p.width, p.height);
  }
  out = std::move(canvas);
  return true;
}

// Works like snapshot, with the redraw and painting in the copy and the file written by the run.
bool PanelRunner::window_snapshot(uint32_t ident, const std::string& path, std::string& why) {
  if (!has_window(ident)) {
    why = "the panel has no window " + std::to_string(ident);
    return false;
  }
  std::vector<Picture> taken;
  const bool ok = take_apart(
      [ident](PanelRunner& runner, std::vector<Picture>& pictures, std::string& reason) {
        runner.redraw();
        Picture p;
        if (!runner.window_picture(ident, p, reason)) return false;
        pictures.push_back(std::move(p));
        return true;
      },
      taken, why);
  if (!ok || taken.size() != 1) return false;
  if (!write_picture_png(taken.front(), path)) {
    why = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace vyr::host
