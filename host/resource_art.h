// The gauges' bitmaps as the desk host has them: plain pictures of our own made from the
// module's element lists (size of each bitmap, what it is used for, where the mouse rectangles
// lie), written by tools/make_resources into resources/bitmaps/<id>.png, and read back by the
// desk host. A bitmap that is missing there (or has another size than the element says) is
// drawn in memory with the same art, so the host never depends on the files being current.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/key_legends.h"
#include "platform/gauge/gauge_records.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::host {

// A premultiplied ARGB32 picture (Cairo's layout, as the drawing surfaces have), rows packed.
struct Picture {
  int32_t width = 0, height = 0;
  std::vector<uint32_t> pixels;
  Picture() = default;
  Picture(int32_t w, int32_t h, uint32_t fill = 0);
  uint32_t at(int32_t x, int32_t y) const;  // 0 outside
  void set(int32_t x, int32_t y, uint32_t premultiplied);  // nothing outside
};

// Source-over of one premultiplied pixel onto another.
uint32_t blend_over(uint32_t dst, uint32_t src);
// Draws src scaled to (w, h) at (x, y) onto dst (nearest pixel, source-over). With
// black_is_transparent, opaque black pixels of src are left out, as the host's transparency does.
void draw_picture(Picture& dst, const Picture& src, int32_t x, int32_t y, int32_t w, int32_t h,
                  bool black_is_transparent = false);
// A picture as PNG (whole or not at all).
bool write_picture_png(const Picture& picture, const std::string& path);

enum class ArtKind {
  kBezel,   // the background of a gauge: a plain bezel, its keys outlined
  kScreen,  // a drawing surface's own bitmap: black
  kLight,   // an annunciator or lamp: a lit dot
  kBall,    // a slider's bitmap: an inclinometer ball
  kImage,   // any other image element (knob positions and the like): a knob cap
};

struct ArtRect {
  int32_t x, y, w, h;
};

struct ResourceArt {
  uint32_t id = 0;
  std::string file;              // "<id>.png"; "<id>-<w>x<h>.png" when the id is used at several sizes
  int32_t width = 0, height = 0;
  ArtKind kind = ArtKind::kBezel;
  bool brown = false;            // a "_BR" gauge's brown bezel
  bool transparent = false;      // drawn with transparency (the surround is see-through)
  std::vector<ArtRect> keys;     // mouse rectangles on a bezel, in bitmap pixels
  std::vector<KeyLegend> legends;  // the legend of each key (same order as keys)
  // Gauges sharing this bezel name its keys differently (the popup openers): the bitmap leaves
  // those legends out and the desk host draws each gauge's own over it.
  bool legends_per_gauge = false;
  std::vector<ArtRect> windows;  // where surfaces lie on a bezel (drawn as a dark recess)
  // A lit key shows its legend and its lamp together: on a bezel, the lit part of each lamp that
  // lies on a key, and the box of each label (a string element) that does (the key's legend is
  // set in the part of the key they leave free); on a lamp as large as its key, the part that
  // lights: a bar along the key's top (w 0: the whole).
  std::vector<ArtRect> lamps;
  ArtRect lit{0, 0, 0, 0};
  std::string gauges;            // the gauges that use it, for the listing
};

// Every bitmap the module's gauges name, by resource id and size (ascending), with the keys of
// every gauge that uses it as background. Gauges without elements add nothing. An id that
// elements use at different sizes (two pictures under one number) gets one bitmap per size.
std::vector<ResourceArt> collect_resource_art(const std::vector<GaugeHeader*>& gauges);

// The art's picture, at the art's size.
Picture paint_resource_art(const ResourceArt& art);

// Paints the legends of keys on a picture (boxes in the picture's pixels): a key's text inside
// it, a knob's cap over its halves with "-" and "+" in them, its position on the cap and its
// name (and printed positions) beside it. The legend ink is kLegendInk.
constexpr uint32_t kLegendInk = 0xFFF4F4F4u;
void paint_key_legends(Picture& picture, const std::vector<ArtRect>& keys, const std::vector<KeyLegend>& legends);
// A text centred in a box in one or two lines, as large as fits (at most max_px high); false
// when it cannot be drawn legibly (under 7 pixels).
bool paint_text(Picture& picture, const ArtRect& box, const std::string& text, uint32_t argb, double max_px,
                bool bold = true);

// The path of a bitmap below a resources folder: "<folder>/bitmaps/<art.file>".
std::string resource_bitmap_path(const std::string& resources_folder, const ResourceArt& art);

// Ids that elements use at more than one size (the first size of each, then the others).
std::vector<uint32_t> shared_resource_ids(const std::vector<ResourceArt>& arts);

// Reads a PNG (premultiplied on reading). False when it cannot be read.
bool read_png(const std::string& path, Picture& out);

// Mouse rectangles of a gauge header as absolute boxes in bitmap pixels (children only).
std::vector<ArtRect> mouse_child_boxes(const MouseRect* list);

}  // namespace vyr::host
