// A gauge instance made the way the host makes one: a copy of the module's header template with
// its own parameter and its own copies of the elements, surfaces with a recorder on every
// drawing element, and the host's calls (events, clicks, string-element updates).
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "frame/gauge_table.h"
#include "platform/gauge/gauge_records.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::test {

class GaugeInstance {
 public:
  // with_surfaces false: the surface elements get no device context.
  explicit GaugeInstance(const std::string& name, const std::string& parameter = "", bool with_surfaces = true)
      : parameter_(parameter) {
    const GaugeHeader* t = find_gauge(name);
    if (t == nullptr) return;
    header_ = *t;
    header_.parameters = parameter_.c_str();
    header_.module_state = {};
    list_[0] = t->elements_list ? copy(t->elements_list[0], with_surfaces) : nullptr;
    list_[1] = nullptr;
    header_.elements_list = list_;
  }
  GaugeInstance(const GaugeInstance&) = delete;
  GaugeInstance& operator=(const GaugeInstance&) = delete;

  bool valid() const { return header_.gauge_name != nullptr; }
  GaugeHeader* header() { return &header_; }

  void event(uint32_t e) {
    if (header_.gauge_callback) header_.gauge_callback(&header_, e, 0);
  }
  // The host's start-up of one instance (the panel runner does this per gauge, in panel order).
  void install() {
    event(kPanelServicePreInstall);
    event(kPanelServicePostInstall);
  }
  void initialize() { event(kPanelServicePreInitialize); }
  void connect() { event(kPanelServiceConnectToWindow); }
  // Installed, initialized and connected to its window, as the host opens a panel's gauge; false
  // (and nothing sent) when the gauge is not in the module.
  bool open() {
    if (!valid()) return false;
    install();
    initialize();
    connect();
    return true;
  }
  void disconnect() { event(kPanelServiceDisconnect); }
  void update() { event(kPanelServicePreUpdate); }
  // A draw: the host marks the shown picture current, then sends PRE_DRAW.
  void draw() {
    for (ElementHeader* e : all_) e->image_flags |= kImageOnScreen;
    event(kPanelServicePreDraw);
  }

  // Element n of the chain of first children (0 = the first element).
  ElementHeader* element(int n) {
    ElementHeader* e = list_[0];
    for (int i = 0; i < n && e; ++i) e = (e->next_element ? e->next_element[0] : nullptr);
    return e;
  }
  // Child k of element n (0 = its first child); null when missing.
  ElementHeader* child(int n, int k) {
    ElementHeader* e = element(n);
    if (e == nullptr || e->next_element == nullptr) return nullptr;
    for (int i = 0; i < k; ++i) {
      if (e->next_element[i] == nullptr) return nullptr;
    }
    return e->next_element[k];
  }
  bool hidden(int n) {
    ElementHeader* e = element(n);
    return e == nullptr || (e->image_flags & kImageHidden) != 0;
  }
  // The recorder of element n's surface (null when it has none).
  gdiplus::Recorder* recorder(int n) {
    ElementHeader* e = element(n);
    for (size_t i = 0; i < all_.size(); ++i) {
      if (all_[i] == e) return recorders_[i].get();
    }
    return nullptr;
  }
  // Runs the string callbacks as the host does at each update.
  void update_strings() {
    for (ElementHeader* e : all_) {
      if (e->element_type == kElementString && e->string_callback) e->string_callback(e);
    }
  }

  // A left click at a point of the gauge: the first child area that holds it and takes the
  // click kind answers. Returns false when no area took it.
  bool click(int32_t x, int32_t y, uint32_t kind = kMouseLeftSingle) {
    const MouseRect* r = header_.mouse_rect;
    if (r == nullptr) return false;
    int32_t px = 0, py = 0;
    for (; r->rect_type != kMouseEnd; ++r) {
      if (r->rect_type == kMouseParent) {
        px = r->x;
        py = r->y;
      } else if (r->rect_type == kMouseParentEnd) {
        px = py = 0;
      } else if (r->rect_type == kMouseChild) {
        const int32_t ax = px + r->x, ay = py + r->y;
        if (x >= ax && x < ax + r->width && y >= ay && y < ay + r->height && (r->mouse_flags & kind) && r->handler) {
          r->handler(x - ax, y - ay, kind);
          return true;
        }
      }
    }
    return false;
  }

 private:
  ElementHeader* copy(const ElementHeader* src, bool with_surfaces) {
    if (src == nullptr) return nullptr;
    elements_.push_back(*src);
    ElementHeader* e = &elements_.back();
    all_.push_back(e);
    recorders_.push_back(nullptr);
    if (with_surfaces && (e->image_flags & kImageCreateDibSection) && e->width > 0 && e->height > 0) {
      surfaces_.push_back(std::make_unique<gdiplus::PixelSurface>(e->width, e->height));
      recorders_.back() = std::make_unique<gdiplus::Recorder>();
      surfaces_.back()->set_recorder(recorders_.back().get());
      e->hdc = surfaces_.back()->hdc();
      e->pixel_width = e->width;
      e->pixel_height = e->height;
    } else {
      e->hdc = nullptr;
      e->pixel_width = e->pixel_height = 0;
    }
    e->next_element = nullptr;
    if (src->next_element) {
      links_.emplace_back();
      std::vector<ElementHeader*>& kids = links_.back();
      for (ElementHeader* const* c = src->next_element; *c; ++c) kids.push_back(copy(*c, with_surfaces));
      kids.push_back(nullptr);
      e->next_element = kids.data();
    }
    return e;
  }

  std::string parameter_;
  GaugeHeader header_{};
  ElementHeader* list_[2] = {nullptr, nullptr};
  std::deque<ElementHeader> elements_;
  std::deque<std::vector<ElementHeader*>> links_;
  std::vector<ElementHeader*> all_;
  std::vector<std::unique_ptr<gdiplus::Recorder>> recorders_;
  std::vector<std::unique_ptr<gdiplus::PixelSurface>> surfaces_;
};

}  // namespace vyr::test
