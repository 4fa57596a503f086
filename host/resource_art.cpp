#include "host/resource_art.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace vyr::host {

// ---- pictures -----------------------------------------------------------------------------

Picture::Picture(int32_t w, int32_t h, uint32_t fill) {
  width = std::clamp(w, 0, 16384);
  height = std::clamp(h, 0, 16384);
  pixels.assign(size_t(width) * size_t(height), fill);
}

uint32_t Picture::at(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  return pixels[size_t(y) * size_t(width) + size_t(x)];
}

void Picture::set(int32_t x, int32_t y, uint32_t p) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  pixels[size_t(y) * size_t(width) + size_t(x)] = p;
}

uint32_t blend_over(uint32_t dst, uint32_t src) {
  uint32_t sa = src >> 24;
  if (sa == 255) return src;
  if (sa == 0) return dst;
  uint32_t inv = 255 - sa;
  auto ch = [&](int shift) {
    uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    return std::min<uint32_t>(255, s + (d * inv + 127) / 255) << shift;
  };
  return ch(24) | ch(16) | ch(8) | ch(0);
}

void draw_picture(Picture& dst, const Picture& src, int32_t x, int32_t y, int32_t w, int32_t h,
                  bool black_is_transparent) {
  if (src.width <= 0 || src.height <= 0 || w <= 0 || h <= 0) return;
  int32_t x0 = std::max(0, x), y0 = std::max(0, y);
  int32_t x1 = std::min<int64_t>(dst.width, int64_t(x) + w), y1 = std::min<int64_t>(dst.height, int64_t(y) + h);
  // Enlarging takes the nearest source pixel; shrinking averages the source pixels each target
  // pixel covers (premultiplied, so edges of transparent areas stay clean) and keeps thin lines.
  const bool shrink = w < src.width || h < src.height;
  for (int32_t dy = y0; dy < y1; ++dy) {
    int32_t sy0 = static_cast<int32_t>((int64_t(dy - y) * src.height) / h);
    int32_t sy1 = shrink ? std::max(sy0 + 1, static_cast<int32_t>((int64_t(dy - y + 1) * src.height) / h)) : sy0 + 1;
    for (int32_t dx = x0; dx < x1; ++dx) {
      int32_t sx0 = static_cast<int32_t>((int64_t(dx - x) * src.width) / w);
      int32_t sx1 = shrink ? std::max(sx0 + 1, static_cast<int32_t>((int64_t(dx - x + 1) * src.width) / w)) : sx0 + 1;
      uint64_t sum[4] = {0, 0, 0, 0};
      uint32_t n = 0;
      for (int32_t sy = sy0; sy < sy1; ++sy) {
        for (int32_t sx = sx0; sx < sx1; ++sx) {
          uint32_t p = src.at(sx, sy);
          if (black_is_transparent && p == 0xFF000000u) p = 0;
          for (int c = 0; c < 4; ++c) sum[c] += (p >> (8 * c)) & 0xFF;
          ++n;
        }
      }
      uint32_t p = 0;
      for (int c = 0; c < 4; ++c) p |= static_cast<uint32_t>((sum[c] + n / 2) / n) << (8 * c);
      uint32_t& d = dst.pixels[size_t(dy) * size_t(dst.width) + size_t(dx)];
      d = blend_over(d, p);
    }
  }
}

bool write_picture_png(const Picture& picture, const std::string& path) {
  if (picture.width <= 0 || picture.height <= 0) return false;
  gdiplus::PixelSurface s(picture.width, picture.height);
  std::memcpy(s.hdc()->pixels, picture.pixels.data(), picture.pixels.size() * sizeof(uint32_t));
  return gdiplus::write_png(s.context(), path);
}

bool read_png(const std::string& path, Picture& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_BGRA;  // one little-endian 0xAARRGGBB word a pixel
  Picture p(static_cast<int32_t>(image.width), static_cast<int32_t>(image.height));
  if (!png_image_finish_read(&image, nullptr, p.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  for (auto& px : p.pixels) {
    uint32_t a = px >> 24;
    if (a == 255) continue;
    auto pre = [&](int shift) { return ((((px >> shift) & 0xFF) * a + 127) / 255) << shift; };
    px = (a << 24) | pre(16) | pre(8) | pre(0);
  }
  out = std::move(p);
  return true;
}

std::string resource_bitmap_path(const std::string& folder, const ResourceArt& art) {
  return folder + "/bitmaps/" + art.file;
}

std::vector<uint32_t> shared_resource_ids(const std::vector<ResourceArt>& arts) {
  std::vector<uint32_t> out;
  for (size_t k = 1; k < arts.size(); ++k) {
    if (arts[k].id == arts[k - 1].id && (out.empty() || out.back() != arts[k].id)) out.push_back(arts[k].id);
  }
  return out;
}

// ---- what the gauges use --------------------------------------------------------------------

std::vector<ArtRect> mouse_child_boxes(const MouseRect* list) {
  std::vector<ArtRect> out;
  if (list == nullptr) return out;
  ArtRect parent{0, 0, 0, 0};
  bool open = false;
  for (int k = 0; k < 4096 && list[k].rect_type != kMouseEnd; ++k) {
    const MouseRect& r = list[k];
    if (r.rect_type == kMouseParent) {
      parent = {r.x, r.y, r.width, r.height};
      open = true;
    } else if (r.rect_type == kMouseParentEnd) {
      open = false;
    } else if (r.rect_type == kMouseChild) {
      ArtRect base = open ? parent : ArtRect{0, 0, 0, 0};
      int32_t w = r.width > 0 ? r.width : base.w, h = r.height > 0 ? r.height : base.h;
      out.push_back({base.x + r.x, base.y + r.y, w, h});
    }
  }
  return out;
}

namespace {

int kind_rank(ArtKind k) {
  switch (k) {
    case ArtKind::kScreen: return 4;
    case ArtKind::kBezel: return 3;
    case ArtKind::kLight: return 2;
    case ArtKind::kBall:
    case ArtKind::kImage: return 1;
  }
  return 0;
}

void visit(ElementHeader* e, int depth, std::set<ElementHeader*>& seen,
           const std::function<void(ElementHeader*, int)>& f) {
  if (e == nullptr || depth > 64 || !seen.insert(e).second) return;
  f(e, depth);
  if (e->next_element == nullptr) return;
  for (int k = 0; k < 256 && e->next_element[k] != nullptr; ++k) visit(e->next_element[k], depth + 1, seen, f);
}

bool overlaps(const ArtRect& a, const ArtRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool contains(const ArtRect& outer, const ArtRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
bool same_rect(const ArtRect& a, const ArtRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// The GNSXLS popup opener is its screen: the screen recess stays plain, the area shows through.
void drop_keys_on_windows(std::map<std::tuple<uint32_t, int32_t, int32_t>, ResourceArt>& arts,
                          const ElementHeader* first) {
  auto it = arts.find({first->resource_id, std::min(first->width, 4096), std::min(first->height, 4096)});
  if (it == arts.end()) return;
  ResourceArt& a = it->second;
  for (size_t k = a.keys.size(); k-- > 0;) {
    const ArtRect& r = a.keys[k];
    const bool on_window = std::any_of(a.windows.begin(), a.windows.end(), [&](const auto& w) {
      return r.x >= w.x && r.y >= w.y && r.x + r.w <= w.x + w.w && r.y + r.h <= w.y + w.h;
    });
    if (!on_window) continue;
    a.keys.erase(a.keys.begin() + static_cast<std::ptrdiff_t>(k));
    if (k < a.legends.size()) a.legends.erase(a.legends.begin() + static_cast<std::ptrdiff_t>(k));
  }
}

}  // namespace

std::vector<ResourceArt> collect_resource_art(const std::vector<GaugeHeader*>& table) {
  std::map<std::tuple<uint32_t, int32_t, int32_t>, ResourceArt> arts;
  for (GaugeHeader* gauge : table) {
    if (gauge == nullptr) continue;
    ElementHeader* first = gauge->elements_list ? gauge->elements_list[0] : nullptr;
    if (first == nullptr) continue;
    std::string name = gauge->gauge_name ? gauge->gauge_name : "";
    bool brown = name.size() > 3 && name.compare(name.size() - 3, 3, "_BR") == 0;
    std::set<ElementHeader*> seen;
    visit(first, 0, seen, [&](ElementHeader* e, int depth) {
      if (e->resource_id == 0 || e->width <= 0 || e->height <= 0) return;
      ArtKind kind = (e->image_flags & kImageCreateDibSection) ? ArtKind::kScreen
                     : depth == 0                              ? ArtKind::kBezel
                     : e->element_type == kElementIcon         ? ArtKind::kLight
                     : e->element_type == kElementSlider       ? ArtKind::kBall
                                                               : ArtKind::kImage;
      auto [it, fresh] = arts.try_emplace({e->resource_id, std::min(e->width, 4096), std::min(e->height, 4096)});
      ResourceArt& a = it->second;
      if (fresh) {
        a.id = e->resource_id;
        a.width = std::min(e->width, 4096);
        a.height = std::min(e->height, 4096);
        a.kind = kind;
      } else if (kind_rank(kind) > kind_rank(a.kind)) {
        a.kind = kind;
      }
      if ((" " + a.gauges + " ").find(" " + name + " ") == std::string::npos) {
        if (!a.gauges.empty()) a.gauges += ' ';
        a.gauges += name;
      }
      if (depth == 0) {
        a.brown = a.brown || brown;
        a.transparent = (e->image_flags & kImageUseTransparency) != 0;
        const std::vector<KeyLegend> legends = key_legends(name);
        const std::vector<ArtRect> boxes = mouse_child_boxes(gauge->mouse_rect);
        for (size_t k = 0; k < boxes.size(); ++k) {
          const KeyLegend legend = k < legends.size() ? legends[k] : KeyLegend{};
          const ArtRect& r = boxes[k];
          // A second gauge on the same bezel: the same key once; named otherwise, per gauge.
          auto same = std::find_if(a.keys.begin(), a.keys.end(), [&](const ArtRect& q) {
            return q.x == r.x && q.y == r.y && q.w == r.w && q.h == r.h;
          });
          if (same != a.keys.end()) {
            if (a.legends[static_cast<size_t>(same - a.keys.begin())] != legend) a.legends_per_gauge = true;
            continue;
          }
          a.keys.push_back(r);
          a.legends.push_back(legend);
        }
      }
    });
    // Surfaces lying on this gauge's background show as dark recesses in the bezel.
    std::set<ElementHeader*> seen2;
    visit(first, 0, seen2, [&](ElementHeader* e, int depth) {
      if (depth > 0 && (e->image_flags & kImageCreateDibSection) && first->resource_id != 0) {
        auto it = arts.find({first->resource_id, std::min(first->width, 4096), std::min(first->height, 4096)});
        if (it != arts.end()) it->second.windows.push_back({e->x - first->x, e->y - first->y, e->width, e->height});
      }
    });
    // Lamps lying on this gauge's keys.
    std::set<ElementHeader*> seen3;
    visit(first, 0, seen3, [&](ElementHeader* e, int depth) {
      if (depth == 0 || e->element_type != kElementIcon || e->resource_id == 0 || first->resource_id == 0) return;
      if (e->image_flags & kImageCreateDibSection) return;
      auto bezel = arts.find({first->resource_id, std::min(first->width, 4096), std::min(first->height, 4096)});
      auto lamp = arts.find({e->resource_id, std::min(e->width, 4096), std::min(e->height, 4096)});
      if (bezel == arts.end() || lamp == arts.end() || lamp->second.kind != ArtKind::kLight) return;
      const ArtRect box{e->x - first->x, e->y - first->y, lamp->second.width, lamp->second.height};
      for (const ArtRect& key : mouse_child_boxes(gauge->mouse_rect)) {
        if (!overlaps(box, key)) continue;
        ArtRect lit = box;
        if (contains(box, key)) {
          // A lamp over its whole key lights a bar along the key's top, the legend below it.
          const int32_t bar_h = std::max(3, key.h / 5), bar_w = std::max(4, key.w * 3 / 5);
          lit = {key.x + (key.w - bar_w) / 2, key.y + 2, bar_w, bar_h};
          lamp->second.lit = {lit.x - box.x, lit.y - box.y, lit.w, lit.h};
        }
        std::vector<ArtRect>& lamps = bezel->second.lamps;
        if (std::none_of(lamps.begin(), lamps.end(), [&](const ArtRect& q) { return same_rect(q, lit); })) {
          lamps.push_back(lit);
        }
      }
    });
    // Labels lying on this gauge's keys (an overlay's "ON" on the key that switches it): the key's
    // legend is set in the part of the key the label leaves free, as beside a lamp.
    std::set<ElementHeader*> seen4;
    visit(first, 0, seen4, [&](ElementHeader* e, int depth) {
      if (depth == 0 || e->element_type != kElementString || e->width <= 0 || e->height <= 0) return;
      if (first->resource_id == 0) return;
      auto bezel = arts.find({first->resource_id, std::min(first->width, 4096), std::min(first->height, 4096)});
      if (bezel == arts.end()) return;
      const ArtRect box{e->x - first->x, e->y - first->y, std::min(e->width, 4096), std::min(e->height, 4096)};
      std::vector<ArtRect>& lamps = bezel->second.lamps;
      for (const ArtRect& key : mouse_child_boxes(gauge->mouse_rect)) {
        if (!overlaps(box, key)) continue;
        if (std::none_of(lamps.begin(), lamps.end(), [&](const ArtRect& q) { return same_rect(q, box); })) {
          lamps.push_back(box);
        }
      }
    });
    if (name == "GNSXLS") drop_keys_on_windows(arts, first);
  }
  std::vector<ResourceArt> out;
  for (auto& [key, a] : arts) out.push_back(std::move(a));
  const std::vector<uint32_t> shared = shared_resource_ids(out);
  for (auto& a : out) {
    a.file = std::to_string(a.id);
    if (std::find(shared.begin(), shared.end(), a.id) != shared.end()) {
      a.file += "-" + std::to_string(a.width) + "x" + std::to_string(a.height);
    }
    a.file += ".png";
  }
  return out;
}

// ---- painting -----------------------------------------------------------------------------

namespace {

void fill_rect(Picture& p, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t c) {
  for (int32_t yy = std::max(0, y); yy < std::min(p.height, y + h); ++yy) {
    for (int32_t xx = std::max(0, x); xx < std::min(p.width, x + w); ++xx) p.set(xx, yy, c);
  }
}

void outline_rect(Picture& p, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t c) {
  if (w <= 0 || h <= 0) return;
  fill_rect(p, x, y, w, 1, c);
  fill_rect(p, x, y + h - 1, w, 1, c);
  fill_rect(p, x, y, 1, h, c);
  fill_rect(p, x + w - 1, y, 1, h, c);
}

void fill_ellipse(Picture& p, double cx, double cy, double rx, double ry, uint32_t c) {
  if (rx <= 0 || ry <= 0) return;
  for (int32_t y = 0; y < p.height; ++y) {
    for (int32_t x = 0; x < p.width; ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) p.set(x, y, c);
    }
  }
}

// GDI+ for the painting of legends: started here when nobody else has started it.
struct GdiplusSession {
  gdiplus::ULONG_PTR token = 0;
  GdiplusSession() {
    if (gdiplus::gdiplus_active_startups() > 0) return;
    gdiplus::GdiplusStartupInput input;
    if (gdiplus::GdiplusStartup(&token, &input, nullptr) != gdiplus::Ok) token = 0;
  }
  ~GdiplusSession() {
    if (token != 0) gdiplus::GdiplusShutdown(token);
  }
};

// A picture lent to a drawing surface, written back when the drawing is done.
class Canvas {
 public:
  explicit Canvas(Picture& p) : picture_(p), surface_(p.width, p.height) {
    copy(picture_.pixels.data(), surface_.hdc()->pixels);
    graphics_ = std::make_unique<gdiplus::Graphics>(surface_.hdc());
    graphics_->SetSmoothingMode(gdiplus::SmoothingModeAntiAlias);
  }
  ~Canvas() {
    graphics_.reset();
    copy(surface_.hdc()->pixels, picture_.pixels.data());
  }
  gdiplus::Graphics& g() { return *graphics_; }

 private:
  void copy(const uint32_t* from, uint32_t* to) const {
    if (from == nullptr || to == nullptr) return;
    const size_t row = size_t(picture_.width);
    const size_t stride = size_t(surface_.context().stride) / sizeof(uint32_t);
    for (int32_t y = 0; y < picture_.height; ++y) {
      const bool to_surface = to == surface_.context().pixels;
      const uint32_t* src = from + size_t(y) * (to_surface ? row : stride);
      uint32_t* dst = to + size_t(y) * (to_surface ? stride : row);
      std::memcpy(dst, src, row * sizeof(uint32_t));
    }
  }
  GdiplusSession session_;
  Picture& picture_;
  gdiplus::PixelSurface surface_;
  std::unique_ptr<gdiplus::Graphics> graphics_;
};

gdiplus::RectF measure(const gdiplus::Graphics& g, const gdiplus::Font& f, const std::string& text) {
  gdiplus::RectF box;
  g.MeasureString(text, &f, gdiplus::RectF(0, 0, 0, 0), nullptr, &box);
  return box;
}

// The lines of a legend at the largest size that fits the box, drawn centred (or only measured);
// the size in pixels, 0 when it does not fit legibly (drawn, it is then set overhanging at the
// smallest size). The letters keep `margin` pixels from the box's left and right edges.
double text_in_box(gdiplus::Graphics& g, const ArtRect& box, const std::string& text, uint32_t argb, double max_px,
                   bool bold, bool draw = true, int32_t margin = 1) {
  if (text.empty() || box.w <= 2 || box.h <= 2) return 0.0;
  static const gdiplus::FontFamily family("Arial");
  std::vector<std::vector<std::string>> layouts = {{text}};
  // Two lines, split at the blank nearest the middle, for a legend of several words.
  // (or after a slash, which stays on the first line).
  size_t best = std::string::npos;
  const auto off_middle = [&](size_t k) { return std::abs(int(k) - int(text.size() / 2)); };
  for (size_t k = 1; k + 1 < text.size(); ++k) {
    if ((text[k] == ' ' || text[k] == '/') && (best == std::string::npos || off_middle(k) < off_middle(best))) best = k;
  }
  if (best != std::string::npos) {
    const bool slash = text[best] == '/';
    layouts.push_back({text.substr(0, slash ? best + 1 : best), text.substr(best + 1)});
  }
  const gdiplus::SolidBrush brush{gdiplus::Color(argb)};
  const double smallest = 7.0;
  for (double px = std::max(smallest, std::min(max_px, double(box.h))); px >= smallest; px -= 0.5) {
    const gdiplus::Font font(&family, static_cast<gdiplus::REAL>(px), bold ? gdiplus::FontStyleBold : 0,
                             gdiplus::UnitPixel);
    // Smoothed at every size: a legend set in whole pixels below 9 px runs its letters together
    // ("TCAS" on a 26 px key read as "TC" and a cut glyph).
    g.SetTextRenderingHint(gdiplus::TextRenderingHintAntiAliasGridFit);
    for (size_t layout = 0; layout < layouts.size(); ++layout) {
      const auto& lines = layouts[layout];
      double width = 0, height = 0;
      std::vector<gdiplus::RectF> sizes;
      for (const auto& line : lines) {
        sizes.push_back(measure(g, font, line));
        width = std::max(width, double(sizes.back().Width));
      }
      // Lines are set one em apart: legends have no descenders worth the face's full spacing.
      height = px * (lines.size() - 1) + sizes.back().Height;
      // The layout box holds a sixth of an em of padding on each side, which may overhang.
      // At the smallest size a legend that fits in no layout (a key smaller than its name) is set
      // on one line centred on the box, overhanging it.
      const bool fits = width - px / 3.0 <= box.w - 2 * margin && height <= box.h + px * 0.2;
      const bool last = px - 0.5 < smallest && layout + 1 == layouts.size();
      if (!fits && !last) continue;
      if (!fits) {
        sizes = {measure(g, font, text)};
        height = sizes[0].Height;
      }
      const std::vector<std::string> shown = fits ? lines : std::vector<std::string>{text};
      if (!draw) return fits ? px : 0.0;  // measured: 0 when it fits in no layout
      double y = box.y + (box.h - height) / 2.0;
      for (size_t k = 0; k < shown.size(); ++k) {
        const double x = box.x + (box.w - sizes[k].Width) / 2.0;
        g.DrawString(shown[k], &font, gdiplus::PointF(static_cast<gdiplus::REAL>(x), static_cast<gdiplus::REAL>(y)),
                     &brush);
        y += px;
      }
      return px;
    }
  }
  return 0.0;
}

// A key's legend keeps two pixels from its key's sides: the outline and a pixel of the face.
constexpr int32_t kKeyMargin = 2;

ArtRect united(const ArtRect& a, const ArtRect& b) {
  const int32_t x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int32_t x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// A knob cap: a dark disc with a lighter face and a white pointer to the top.
void knob_cap(gdiplus::Graphics& g, double cx, double cy, double r) {
  if (r < 3.0) return;
  const gdiplus::SolidBrush rim{gdiplus::Color(0xFF16181Au)}, face{gdiplus::Color(0xFF3C4046u)};
  const auto f = [](double v) { return static_cast<gdiplus::REAL>(v); };
  g.FillEllipse(&rim, f(cx - r), f(cy - r), f(2 * r), f(2 * r));
  g.FillEllipse(&face, f(cx - r + 2), f(cy - r + 2), f(2 * r - 4), f(2 * r - 4));
  const gdiplus::Pen pointer{gdiplus::Color(kLegendInk), f(std::max(1.5, r / 8.0))};
  g.DrawLine(&pointer, f(cx), f(cy - r + 2), f(cx), f(cy - r * 0.45));
}

void paint_knob(gdiplus::Graphics& g, int32_t picture_h, const std::vector<ArtRect>& halves,
                const std::vector<const KeyLegend*>& legends, std::vector<ArtRect>& knobs) {
  ArtRect u = halves.front();
  for (const auto& h : halves) u = united(u, h);
  // The inner knob of a concentric pair takes its name below, the outer one's being above.
  const bool inner = std::any_of(knobs.begin(), knobs.end(), [&](const ArtRect& o) {
    return u.x >= o.x && u.y >= o.y && u.x + u.w <= o.x + o.w && u.y + u.h <= o.y + o.h;
  });
  knobs.push_back(u);
  const double r = std::min(u.w, u.h) / 2.0 - 1.0;
  const double cx = u.x + u.w / 2.0, cy = u.y + u.h / 2.0;
  knob_cap(g, cx, cy, r);
  const bool side_by_side = halves.size() > 1 && halves[0].x != halves[1].x;
  for (size_t k = 0; k < halves.size(); ++k) {
    const ArtRect& h = halves[k];
    // The sign at the half's outer edge, clear of a knob nested inside this one.
    const bool first_half = side_by_side ? h.x <= u.x : h.y <= u.y;
    ArtRect sign = side_by_side ? ArtRect{first_half ? h.x : h.x + h.w - std::max(8, h.w / 3), h.y + h.h / 4,
                                          std::max(8, h.w / 3), h.h / 2}
                                : ArtRect{h.x + h.w / 4, first_half ? h.y : h.y + h.h - std::max(8, h.h / 2), h.w / 2,
                                          std::max(8, h.h / 2)};
    text_in_box(g, sign, legends[k]->kind == KeyLegend::kKnobUp ? "+" : "-", kLegendInk, 14.0, true);
  }
  const KeyLegend& l = *legends.front();
  if (!l.position.empty()) {
    // Below the centre, clear of a key in the knob's middle (the B737 range knob's TFC).
    const ArtRect cap{static_cast<int32_t>(cx - r * 0.6), static_cast<int32_t>(cy + r * 0.15),
                      static_cast<int32_t>(r * 1.2), static_cast<int32_t>(r * 0.6)};
    text_in_box(g, cap, l.position, 0xFFFFFFFFu, 11.0, true);
  }
  // The name above the knob, the printed positions below (or both below where the top is short).
  const int32_t line = 11;
  const ArtRect above{u.x - 24, u.y - line - 1, u.w + 48, line};
  const ArtRect below{u.x - 24, u.y + u.h + 1, u.w + 48, line};
  if (above.y >= 0 && !inner) {
    text_in_box(g, above, l.text, kLegendInk, 10.0, true);
    if (!l.scale.empty() && below.y + line <= picture_h) text_in_box(g, below, l.scale, 0xFFC8CCD0u, 9.0, false);
  } else {
    text_in_box(g, below, l.scale.empty() ? l.text : l.text + "  " + l.scale, kLegendInk, 10.0, true);
  }
}

}  // namespace

bool paint_text(Picture& picture, const ArtRect& box, const std::string& text, uint32_t argb, double max_px,
                bool bold) {
  if (picture.width <= 0 || picture.height <= 0) return false;
  Canvas canvas(picture);
  return text_in_box(canvas.g(), box, text, argb, max_px, bold) > 0.0;
}

namespace {

// The part of a key a lamp on it leaves free, for the legend: the largest band beside the lamp's
// lit part (above, below, left or right, a pixel clear of it) where the legend is set largest.
ArtRect legend_box_beside(gdiplus::Graphics& g, const ArtRect& key, const ArtRect& lamp, const std::string& text,
                          double px) {
  const int32_t top = lamp.y - 1 - key.y, bottom = key.y + key.h - (lamp.y + lamp.h + 1);
  const int32_t left = lamp.x - 1 - key.x, right = key.x + key.w - (lamp.x + lamp.w + 1);
  const ArtRect bands[] = {
      {key.x, key.y, key.w, top},
      {key.x, lamp.y + lamp.h + 1, key.w, bottom},
      {key.x, key.y, left, key.h},
      {lamp.x + lamp.w + 1, key.y, right, key.h},
  };
  ArtRect best = key;
  double best_px = 0.0;
  for (const ArtRect& b : bands) {
    if (b.w <= 2 || b.h <= 2) continue;
    const double fits = text_in_box(g, b, text, kLegendInk, px, true, false, kKeyMargin);
    if (fits > best_px || (fits == best_px && fits > 0.0 && b.w * b.h > best.w * best.h)) {
      best = b;
      best_px = fits;
    }
  }
  return best;
}

// The legends of keys, each set in its text box (the key itself, or the part a lamp leaves free)
// at the size of its key's size class.
void paint_key_legends_in(Picture& picture, const std::vector<ArtRect>& keys, const std::vector<KeyLegend>& legends,
                          const std::vector<ArtRect>& lamps) {
  if (picture.width <= 0 || picture.height <= 0) return;
  Canvas canvas(picture);
  std::vector<ArtRect> knobs;
  const size_t n = std::min(keys.size(), legends.size());
  // Keys of one size carry their legends at one size: the largest that fits all of them.
  std::map<std::pair<int32_t, int32_t>, double> sizes;
  for (size_t k = 0; k < n; ++k) {
    if (legends[k].kind != KeyLegend::kKey) continue;
    const double px = text_in_box(canvas.g(), keys[k], legends[k].text, kLegendInk, std::min(14.0, keys[k].h * 0.6),
                                  true, false, kKeyMargin);
    auto [it, fresh] = sizes.try_emplace({keys[k].w, keys[k].h}, px);
    if (!fresh && px > 0.0) it->second = it->second > 0.0 ? std::min(it->second, px) : px;
  }
  for (size_t k = 0; k < n; ++k) {
    const KeyLegend& l = legends[k];
    if (l.kind == KeyLegend::kKey) {
      const double px = sizes[{keys[k].w, keys[k].h}];
      ArtRect box = keys[k];
      for (const ArtRect& lamp : lamps) {
        if (overlaps(lamp, keys[k])) box = legend_box_beside(canvas.g(), keys[k], lamp, l.text, px > 0.0 ? px : 6.0);
      }
      text_in_box(canvas.g(), box, l.text, kLegendInk, px > 0.0 ? px : 6.0, true, true, kKeyMargin);
    } else if (l.kind == KeyLegend::kKnobDown || l.kind == KeyLegend::kKnobUp) {
      // The halves of one knob follow each other under its name.
      std::vector<ArtRect> halves{keys[k]};
      std::vector<const KeyLegend*> parts{&l};
      while (k + 1 < n && legends[k + 1].text == l.text &&
             (legends[k + 1].kind == KeyLegend::kKnobDown || legends[k + 1].kind == KeyLegend::kKnobUp)) {
        ++k;
        halves.push_back(keys[k]);
        parts.push_back(&legends[k]);
      }
      paint_knob(canvas.g(), picture.height, halves, parts, knobs);
    }
  }
}

}  // namespace

void paint_key_legends(Picture& picture, const std::vector<ArtRect>& keys, const std::vector<KeyLegend>& legends) {
  paint_key_legends_in(picture, keys, legends, {});
}

Picture paint_resource_art(const ResourceArt& art) {
  Picture p(art.width, art.height);
  const int32_t w = p.width, h = p.height;
  switch (art.kind) {
    case ArtKind::kScreen:
      fill_rect(p, 0, 0, w, h, 0xFF000000u);
      break;
    case ArtKind::kBezel: {
      const uint32_t base = art.brown ? 0xFF4A3828u : 0xFF34383Du;
      const uint32_t light = art.brown ? 0xFF6B5440u : 0xFF565B62u;
      const uint32_t dark = art.brown ? 0xFF2A1E14u : 0xFF1C1F22u;
      if (!art.transparent) {
        fill_rect(p, 0, 0, w, h, base);
        for (int k = 0; k < 3; ++k) {  // a raised rim: light top and left, dark bottom and right
          fill_rect(p, k, k, w - 2 * k, 1, light);
          fill_rect(p, k, k, 1, h - 2 * k, light);
          fill_rect(p, k, h - 1 - k, w - 2 * k, 1, dark);
          fill_rect(p, w - 1 - k, k, 1, h - 2 * k, dark);
        }
      }
      std::vector<ArtRect> keys;
      std::vector<KeyLegend> legends;
      for (size_t k = 0; k < art.keys.size(); ++k) {
        const ArtRect& r = art.keys[k];
        // A click area over a screen (the one that opens a popup) is not a key of the bezel.
        const bool on_screen = std::any_of(art.windows.begin(), art.windows.end(), [&](const ArtRect& s) {
          return r.x >= s.x && r.y >= s.y && r.x + r.w <= s.x + s.w && r.y + r.h <= s.y + s.h;
        });
        if (on_screen) continue;
        const KeyLegend legend = k < art.legends.size() ? art.legends[k] : KeyLegend{};
        // A knob shows as its cap; a push key (or an area without a legend) as a key box.
        if (legend.kind == KeyLegend::kKey || legend.kind == KeyLegend::kNone) {
          if (!art.transparent) fill_rect(p, r.x + 1, r.y + 1, r.w - 2, r.h - 2, light);
          outline_rect(p, r.x, r.y, r.w, r.h, 0xFFC8CCD0u);
        }
        keys.push_back(r);
        legends.push_back(art.legends_per_gauge ? KeyLegend{} : legend);
      }
      paint_key_legends_in(p, keys, legends, art.lamps);
      // The screens last: a click area over a screen is no key, and a transparent screen would
      // show a key box through the page text.
      for (const auto& r : art.windows) {
        fill_rect(p, r.x - 2, r.y - 2, r.w + 4, r.h + 4, dark);
        fill_rect(p, r.x, r.y, r.w, r.h, 0xFF000000u);
      }
      break;
    }
    case ArtKind::kBall: {
      // A black ball with a grey rim, its lower edge on the bitmap's bottom.
      const double r = std::min(w, h) / 2.0;
      fill_ellipse(p, w / 2.0, h - r, r, r, 0xFF8A8F96u);
      fill_ellipse(p, w / 2.0, h - r, r - 1.5, r - 1.5, 0xFF0A0A0Au);
      fill_ellipse(p, w / 2.0 - r / 3.0, h - r - r / 3.0, r / 4.0, r / 4.0, 0xFF5A5F66u);
      break;
    }
    case ArtKind::kLight: {
      // A lit dot filling the picture, or its lit part (the rest shows the key below).
      const ArtRect r = art.lit.w > 0 && art.lit.h > 0 ? art.lit : ArtRect{0, 0, w, h};
      const double cx = r.x + r.w / 2.0, cy = r.y + r.h / 2.0;
      const double edge = std::min(1.5, std::min(r.w, r.h) / 4.0);
      fill_ellipse(p, cx, cy, r.w / 2.0, r.h / 2.0, 0xFF0F5A22u);
      fill_ellipse(p, cx, cy, r.w / 2.0 - edge, r.h / 2.0 - edge, 0xFF3CF070u);
      break;
    }
    case ArtKind::kImage: {
      // A knob cap; one of a set of caps (a position each) shows its position on it.
      Canvas canvas(p);
      const double r = std::min(w, h) / 2.0;
      knob_cap(canvas.g(), w / 2.0, h / 2.0, r);
      const std::string position = knob_cap_position(art.id);
      if (!position.empty()) {
        const ArtRect face{static_cast<int32_t>(w / 2.0 - r * 0.8), static_cast<int32_t>(h / 2.0 - r * 0.35),
                           static_cast<int32_t>(r * 1.6), static_cast<int32_t>(r * 1.05)};
        text_in_box(canvas.g(), face, position, 0xFFFFFFFFu, 11.0, true);
      }
      break;
    }
  }
  return p;
}

}  // namespace vyr::host
