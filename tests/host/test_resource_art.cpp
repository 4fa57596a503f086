// The desk host's pictures: compositing, scaling, PNG round trips, and the gauges' bitmaps as the
// resources tool makes them from the module's element lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <set>

#include "frame/gauge_table.h"
#include "host/gauge_module.h"
#include "host/key_legends.h"
#include "host/panel_runner.h"
#include "host/resource_art.h"
#include "display/display_state.h"
#include "tests/support/desk_bench.h"

namespace {

using namespace vyr::host;

TEST(ResourceArt, ScalingShrinksByAveragingAndEnlargesByNearestPixel) {
  Picture src(2, 2);
  src.set(0, 0, 0xFFFFFFFFu);
  Picture one(1, 1);
  draw_picture(one, src, 0, 0, 1, 1);
  EXPECT_EQ(one.at(0, 0), 0x40404040u);  // a quarter of opaque white, premultiplied
  Picture big(4, 4);
  draw_picture(big, src, 0, 0, 4, 4);
  EXPECT_EQ(big.at(1, 1), 0xFFFFFFFFu);
  EXPECT_EQ(big.at(2, 1), 0u);
  // Opaque black is left out when the element is drawn with transparency.
  Picture black(1, 1, 0xFF000000u);
  Picture dst(1, 1, 0xFF102030u);
  draw_picture(dst, black, 0, 0, 1, 1, true);
  EXPECT_EQ(dst.at(0, 0), 0xFF102030u);
  draw_picture(dst, black, 0, 0, 1, 1, false);
  EXPECT_EQ(dst.at(0, 0), 0xFF000000u);
  // Drawing past the edges is cut.
  draw_picture(dst, big, -3, -3, 4, 4);
  draw_picture(dst, big, 5, 5, 4, 4);
  EXPECT_EQ(blend_over(0xFF0000FFu, 0x80800000u), 0xFF80007Fu);
}

TEST(ResourceArt, PngRoundTripKeepsPremultipliedPixels) {
  Picture p(3, 1);
  p.set(0, 0, 0xFF11FF22u);
  p.set(1, 0, 0x80400000u);  // half-transparent red
  const vyr::test::TempFolder folder;
  const std::string path = folder.file("roundtrip.png");
  ASSERT_TRUE(write_picture_png(p, path));
  Picture back;
  ASSERT_TRUE(read_png(path, back));
  ASSERT_EQ(back.width, 3);
  EXPECT_EQ(back.at(0, 0), 0xFF11FF22u);
  EXPECT_EQ(back.at(1, 0) >> 24, 0x80u);
  EXPECT_NEAR(double((back.at(1, 0) >> 16) & 0xFF), 0x40, 1.0);
  EXPECT_EQ(back.at(2, 0), 0u);
  std::filesystem::remove(path);
  EXPECT_FALSE(read_png(path, back));
  EXPECT_FALSE(write_picture_png(Picture(0, 0), path));
}

TEST(ResourceArt, EveryBitmapOfTheGaugesHasItsElementSizeAndKind) {
  GaugeModule m = linked_gauge_module();
  auto arts = collect_resource_art(m.gauges);
  ASSERT_FALSE(arts.empty());
  for (size_t k = 1; k < arts.size(); ++k) EXPECT_LE(arts[k - 1].id, arts[k].id);
  // Each picture has a file of its own, also where one number is used at two sizes.
  std::set<std::string> files;
  for (const auto& a : arts) EXPECT_TRUE(files.insert(a.file).second) << a.file;
  // Every element that names a bitmap finds it at its size.
  for (vyr::GaugeHeader* g : m.gauges) {
    vyr::ElementHeader* first = g->elements_list ? g->elements_list[0] : nullptr;
    if (first == nullptr || first->resource_id == 0) continue;
    auto it = std::find_if(arts.begin(), arts.end(), [&](const ResourceArt& a) {
      return a.id == first->resource_id && a.width == first->width && a.height == first->height;
    });
    ASSERT_NE(it, arts.end()) << g->gauge_name;
    EXPECT_EQ(it->width, first->width) << g->gauge_name;
    EXPECT_EQ(it->height, first->height) << g->gauge_name;
    Picture p = paint_resource_art(*it);
    EXPECT_EQ(p.width, first->width);
    EXPECT_EQ(p.height, first->height);
  }
  // The B737 ND: a bezel whose screen is a recess, the screen itself black.
  const auto& bezel = *std::find_if(arts.begin(), arts.end(), [](const ResourceArt& a) { return a.gauges.find("QV_B737_ND_BR") != std::string::npos && a.kind == ArtKind::kBezel; });
  EXPECT_TRUE(bezel.brown);
  EXPECT_EQ(bezel.windows.size(), 1u);
  const auto& screen = *std::find_if(arts.begin(), arts.end(), [](const ResourceArt& a) { return a.id == 318; });
  EXPECT_EQ(screen.kind, ArtKind::kScreen);
  EXPECT_EQ(paint_resource_art(screen).at(100, 100), 0xFF000000u);
}

// The SMITHS_FMS bezels: a click area lies over the screen, which is transparent, so the recess
// must be plain and black or a key box shows through the page text.
TEST(ResourceArt, ScreenRecessesArePlainWhereAClickAreaLiesOverThem) {
  GaugeModule m = linked_gauge_module();
  int bezels = 0;
  for (const ResourceArt& a : collect_resource_art(m.gauges)) {
    if (a.kind != ArtKind::kBezel || a.gauges.find("SMITHS_FMS") == std::string::npos) continue;
    ++bezels;
    SCOPED_TRACE(a.file);
    ASSERT_EQ(a.windows.size(), 1u);
    const ArtRect& w = a.windows[0];
    const bool key_over_screen = std::any_of(a.keys.begin(), a.keys.end(), [&](const ArtRect& k) {
      return k.x < w.x + w.w && w.x < k.x + k.w && k.y < w.y + w.h && w.y < k.y + k.h;
    });
    EXPECT_TRUE(key_over_screen) << "the case this test is about";
    const Picture p = paint_resource_art(a);
    int lit = 0;
    for (int32_t y = w.y; y < w.y + w.h; ++y)
      for (int32_t x = w.x; x < w.x + w.w; ++x) lit += p.at(x, y) != 0xFF000000u;
    EXPECT_EQ(lit, 0);
  }
  EXPECT_EQ(bezels, 2);
}

TEST(ResourceArt, KeysAreOutlinedWhereTheMouseRectanglesLie) {
  vyr::MouseRect rects[] = {
      {vyr::kMouseParent, 10, 20, 30, 10, 0, 0, nullptr},
      {vyr::kMouseChild, 0, 0, 15, 10, 5, vyr::kMouseLeftSingle, nullptr},
      {vyr::kMouseChild, 15, 0, 0, 0, 5, vyr::kMouseLeftSingle, nullptr},  // no size: the parent's
      {vyr::kMouseParentEnd, 0, 0, 0, 0, 0, 0, nullptr},
      {},
  };
  auto boxes = mouse_child_boxes(rects);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].x, 10);
  EXPECT_EQ(boxes[0].y, 20);
  EXPECT_EQ(boxes[1].x, 25);
  EXPECT_EQ(boxes[1].w, 30);
  ResourceArt art;
  art.width = 60;
  art.height = 40;
  art.keys = {boxes[0]};
  Picture p = paint_resource_art(art);
  EXPECT_EQ(p.at(10, 20), 0xFFC8CCD0u);  // the key's outline
  EXPECT_NE(p.at(15, 25), p.at(50, 10));  // the key's face differs from the bezel
  EXPECT_TRUE(mouse_child_boxes(nullptr).empty());
}

// Legend ink: the near-white of a legend's strokes (the key faces and the bezel are dark grey).
bool ink(uint32_t p) {
  return ((p >> 16) & 0xFF) >= 0xD8 && ((p >> 8) & 0xFF) >= 0xD8 && (p & 0xFF) >= 0xD8;
}

struct Ink {
  int pixels = 0;
  int32_t top = INT32_MAX, bottom = INT32_MIN;
  int32_t height() const { return pixels ? bottom - top + 1 : 0; }
};

Ink ink_in(const Picture& p, const ArtRect& r) {
  Ink out;
  for (int32_t y = r.y + 1; y < r.y + r.h - 1; ++y) {
    for (int32_t x = r.x + 1; x < r.x + r.w - 1; ++x) {
      if (!ink(p.at(x, y))) continue;
      ++out.pixels;
      out.top = std::min(out.top, y);
      out.bottom = std::max(out.bottom, y);
    }
  }
  return out;
}

const ResourceArt& bezel_of(const std::vector<ResourceArt>& arts, const std::string& gauge) {
  auto it = std::find_if(arts.begin(), arts.end(), [&](const ResourceArt& a) {
    return a.kind == ArtKind::kBezel && (" " + a.gauges + " ").find(" " + gauge + " ") != std::string::npos;
  });
  EXPECT_NE(it, arts.end()) << gauge;
  return *it;
}

// Every gauge names each of its keys: one legend per child mouse rectangle, and a legend for
// every one that is not a screen's popup area (the C-17 MFD's third key is blank by design).
TEST(KeyLegends, EveryKeyOfEveryGaugeIsNamed) {
  GaugeModule m = linked_gauge_module();
  int named = 0;
  for (vyr::GaugeHeader* g : m.gauges) {
    const std::string name = g->gauge_name;
    const auto boxes = mouse_child_boxes(g->mouse_rect);
    const auto legends = key_legends(name);
    vyr::ElementHeader* first = g->elements_list ? g->elements_list[0] : nullptr;
    // A gauge whose only area lies over its screen (the displays) opens a popup: no legend.
    const bool popup_only = boxes.size() == 1 && first != nullptr && first->resource_id != 0 && legends.empty();
    if (boxes.empty() || popup_only) continue;
    EXPECT_EQ(legends.size(), boxes.size()) << name;
    for (size_t k = 0; k < std::min(boxes.size(), legends.size()); ++k) {
      if (legends[k].kind != KeyLegend::kNone) {
        EXPECT_FALSE(legends[k].text.empty()) << name << " key " << k;
        ++named;
      }
    }
  }
  EXPECT_GT(named, 300);
}

// Inside each key box of a few units the legend is drawn: legible ink (at least five pixels
// high, a few pixels a character) that the same bezel painted without legends does not have.
TEST(KeyLegends, EachKeyBoxOfTheUnitsShowsItsLegend) {
  GaugeModule m = linked_gauge_module();
  const auto arts = collect_resource_art(m.gauges);
  for (const char* gauge : {"SMITHS_FMS", "GNSXLS_LM", "MCU", "QV_B737_EFIS_CNTR", "C17_MFCP", "MD80_EHSI_CTRL",
                            "EFS50_EHSI_CNTR", "PROLINE4_MFD_CTRL"}) {
    SCOPED_TRACE(gauge);
    const ResourceArt& art = bezel_of(arts, gauge);
    ASSERT_EQ(art.legends.size(), art.keys.size());
    ResourceArt blank = art;
    for (auto& l : blank.legends) l = KeyLegend{};
    const Picture with = paint_resource_art(art), without = paint_resource_art(blank);
    int checked = 0;
    for (size_t k = 0; k < art.keys.size(); ++k) {
      const KeyLegend& l = art.legends[k];
      if (l.kind == KeyLegend::kNone) continue;
      const ArtRect& box = art.keys[k];
      // A key smaller than any legible legend (the 14 px TFC key) shows its legend over the whole
      // of its box, no outline around it (the knob's cap it lies on).
      const bool small = box.w < 16 || box.h < 16;
      const Ink drawn = ink_in(with, small ? ArtRect{box.x - 1, box.y - 1, box.w + 2, box.h + 2} : box);
      EXPECT_EQ(ink_in(without, box).pixels, 0) << l.text;
      if (l.kind == KeyLegend::kKey) {
        // The legend's pixels, its smoothed edges with them: what the bezel without it lacks.
        const ArtRect area = small ? ArtRect{box.x - 1, box.y - 1, box.w + 2, box.h + 2} : box;
        int covered = 0;
        for (int32_t y = area.y; y < area.y + area.h; ++y)
          for (int32_t x = area.x; x < area.x + area.w; ++x) covered += with.at(x, y) != without.at(x, y);
        EXPECT_GE(covered, 6 * static_cast<int>(l.text.size())) << l.text;
        EXPECT_GE(drawn.pixels, 2 * static_cast<int>(l.text.size())) << l.text;
        // A capital at the smallest legible size (7 px) stands five pixels (a "." or "*" less).
        if (std::any_of(l.text.begin(), l.text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) {
          EXPECT_GE(drawn.height(), 5) << l.text;
        }
      } else {
        EXPECT_GE(drawn.pixels, 3) << l.text << (l.kind == KeyLegend::kKnobUp ? " +" : " -");
      }
      ++checked;
    }
    EXPECT_GT(checked, 5);
  }
}

// The EFIS control panel's knob caps, one picture per position, each show their position.
TEST(KeyLegends, KnobCapsShowTheirPosition) {
  GaugeModule m = linked_gauge_module();
  const auto arts = collect_resource_art(m.gauges);
  std::vector<Picture> caps;
  for (uint32_t id : {338u, 340u, 344u, 349u}) {
    auto it = std::find_if(arts.begin(), arts.end(), [&](const ResourceArt& a) { return a.id == id; });
    ASSERT_NE(it, arts.end()) << id;
    EXPECT_FALSE(knob_cap_position(id).empty());
    caps.push_back(paint_resource_art(*it));
    // The position's text on the cap's face, below the pointer.
    EXPECT_GT(ink_in(caps.back(), {6, 20, 28, 16}).pixels, 8) << id;
  }
  for (size_t a = 0; a < caps.size(); ++a)
    for (size_t b = a + 1; b < caps.size(); ++b) EXPECT_NE(caps[a].pixels, caps[b].pixels) << a << " " << b;
}

// On the desk: an "ON" string element shows its text, not a filled bar; an element without a
// text shows nothing (the MD-11 control panel's two value elements); the popup openers, which
// share one bezel, each carry the legend of what they open.
TEST(KeyLegends, StringElementsShowTheirTextAndOpenersTheirOwnLegend) {
  vyr::test::DeskPanel panel(
      "[Window00]\ngauge00=vyr1!QV_B737_EFIS_CNTR, 0, 0\ngauge01=vyr1!MD11_EFIS_CTRL, 0, 300\n"
      "gauge02=vyr1!FMS_OPEN, 400, 0\ngauge03=vyr1!MCU_OPEN, 460, 0\n");
  ASSERT_TRUE(panel.ok_) << panel.why_;
  panel.runner_.start();
  vyr::nd_navaids_on = 1;
  panel.runner_.frames(2);
  GaugeInstance* efis = panel.gauge("QV_B737_EFIS_CNTR");
  ASSERT_NE(efis, nullptr);
  const Picture p = panel.runner_.composite(*efis);
  int green = 0;  // the navaids' "ON" along the top of the NAV AID key
  for (int32_t y = 176; y < 186; ++y)
    for (int32_t x = 159; x < 189; ++x) green += p.at(x, y) == 0xFF3CF070u;
  EXPECT_GT(green, 5) << "the text ON";
  EXPECT_LT(green, 30 * 10 / 2) << "not a filled bar";
  const Picture md11 = panel.runner_.composite(*panel.gauge("MD11_EFIS_CTRL"));
  for (int32_t y = 20; y < 52; ++y)
    for (int32_t x = 20; x < 50; ++x) EXPECT_NE(md11.at(x, y), 0xFF3CF070u) << x << "," << y;
  const Picture fms = panel.runner_.composite(*panel.gauge("FMS_OPEN"));
  const Picture mcu = panel.runner_.composite(*panel.gauge("MCU_OPEN"));
  EXPECT_GT(ink_in(fms, {7, 7, 35, 35}).pixels, 12);
  EXPECT_GT(ink_in(mcu, {7, 7, 35, 35}).pixels, 12);
  EXPECT_NE(fms.pixels, mcu.pixels);
}

// A lit key shows its legend and its lamp together: with every lamp of a unit lit, each legend
// pixel of a key carrying a lamp is still legend ink (not hidden under the lamp), and the lamp
// shows on the key; at the unit's own size and at twice it.
TEST(KeyLegends, ALitKeyShowsItsLegendAndItsLamp) {
  struct Case {
    const char* gauge;
    int keys;  // keys carrying a lamp
  };
  const Case cases[] = {
      {"SMITHS_FMS", 1},         // EXEC
      {"MD80_EHSI_CTRL", 5},     // N-AID, ARPT, DATA, WPT, TCAS
      {"PROLINE4_AUX_CTRL", 6},  // TCAS, WPT, VOR, NDB, APT, BDRY
      {"MCU", 2},                // LNAV, HOLD
      {"LNAV", 1},
  };
  for (const Case& c : cases) {
    for (int scale : {1, 2}) {
      SCOPED_TRACE(std::string(c.gauge) + " at " + std::to_string(scale) + "x");
      vyr::test::DeskPanel sizing((std::string("[Window00]\ngauge00=vyr1!") + c.gauge + ", 0, 0\n").c_str());
      ASSERT_TRUE(sizing.ok_) << sizing.why_;
      const GaugeInstance* own = sizing.gauge(c.gauge);
      ASSERT_NE(own, nullptr);
      const int32_t w = own->placed.w * scale, h = own->placed.h * scale;
      vyr::test::DeskPanel panel((std::string("[Window00]\ngauge00=vyr1!") + c.gauge + ", 0, 0, " + std::to_string(w) +
                                  ", " + std::to_string(h) + "\n")
                                     .c_str());
      ASSERT_TRUE(panel.ok_) << panel.why_;
      panel.runner_.start();
      GaugeInstance* g = panel.gauge(c.gauge);
      ASSERT_NE(g, nullptr);
      const vyr::ElementHeader* bezel = g->list[0];
      ASSERT_NE(bezel, nullptr);
      std::vector<vyr::ElementHeader*> lamps;
      for (auto& e : g->elements) {
        if (e->element_type == vyr::kElementIcon && e.get() != bezel) lamps.push_back(e.get());
      }
      ASSERT_FALSE(lamps.empty());
      for (auto* e : lamps) e->image_flags |= vyr::kImageHidden;
      const Picture dark = panel.runner_.composite(*g);
      for (auto* e : lamps) e->image_flags &= ~vyr::kImageHidden;
      const Picture lit = panel.runner_.composite(*g);
      ASSERT_TRUE(write_picture_png(lit, vyr::test::card_folder("lit_keys") + "/" + c.gauge + "_" +
                                             std::to_string(scale) + "x.png"));
      const auto px = [&](int32_t v, double s) { return static_cast<int32_t>(std::lround(v * s)); };
      int keys = 0;
      for (const ArtRect& k : mouse_child_boxes(g->header.mouse_rect)) {
        const ArtRect key{px(k.x, g->sx), px(k.y, g->sy), px(k.w, g->sx), px(k.h, g->sy)};
        const bool lamp_on_key = std::any_of(lamps.begin(), lamps.end(), [&](const vyr::ElementHeader* e) {
          const int32_t x = px(e->x - bezel->x, g->sx), y = px(e->y - bezel->y, g->sy);
          return x < key.x + key.w && key.x < x + px(e->width, g->sx) && y < key.y + key.h &&
                 key.y < y + px(e->height, g->sy);
        });
        if (!lamp_on_key) continue;
        ++keys;
        int legend = 0, hidden = 0, lamp = 0;
        for (int32_t y = key.y; y < key.y + key.h; ++y) {
          for (int32_t x = key.x; x < key.x + key.w; ++x) {
            lamp += lit.at(x, y) == 0xFF3CF070u;
            if (!ink(dark.at(x, y))) continue;
            ++legend;
            hidden += !ink(lit.at(x, y));
          }
        }
        EXPECT_GT(legend, 12 * scale * scale) << "key at " << k.x << "," << k.y;
        EXPECT_EQ(hidden, 0) << "legend pixels under the lamp, key at " << k.x << "," << k.y;
        EXPECT_GT(lamp, 12 * scale * scale) << "key at " << k.x << "," << k.y;
      }
      EXPECT_EQ(keys, c.keys);
    }
  }
}

// The elements of a gauge's list: the first and every element reached from it.
std::vector<vyr::ElementHeader*> elements_of(const vyr::GaugeHeader* g) {
  std::vector<vyr::ElementHeader*> out;
  std::vector<vyr::ElementHeader*> stack{g->elements_list ? g->elements_list[0] : nullptr};
  std::set<vyr::ElementHeader*> seen;
  while (!stack.empty()) {
    vyr::ElementHeader* e = stack.back();
    stack.pop_back();
    if (e == nullptr || !seen.insert(e).second) continue;
    out.push_back(e);
    for (int k = 0; e->next_element != nullptr && k < 256 && e->next_element[k] != nullptr; ++k)
      stack.push_back(e->next_element[k]);
  }
  return out;
}

bool inside(const ArtRect& r, int32_t x, int32_t y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }
bool overlap(const ArtRect& a, const ArtRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every legend of every bezel fits its key: painted alone on its bezel, a key's legend changes no
// pixel outside the key's face (inside its outline) and none under a lamp or label lying on the
// key, and stands legibly (its letters at least five pixels high, a few pixels each). A key
// smaller than any legible legend (the B737 range knob's 14 px TFC key) has it centred on it,
// within a pixel of its rectangle.
TEST(KeyLegends, EveryLegendOfEveryBezelFitsItsKeyClearOfItsLampsAndLabels) {
  GaugeModule m = linked_gauge_module();
  const auto arts = collect_resource_art(m.gauges);
  std::set<std::string> covered;
  for (const ResourceArt& art : arts) {
    if (art.kind != ArtKind::kBezel || art.legends_per_gauge) continue;
    ResourceArt blank = art;
    for (auto& l : blank.legends) l = KeyLegend{};
    const Picture without = paint_resource_art(blank);
    for (size_t k = 0; k < art.keys.size() && k < art.legends.size(); ++k) {
      const KeyLegend& legend = art.legends[k];
      if (legend.kind != KeyLegend::kKey) continue;
      const ArtRect& key = art.keys[k];
      SCOPED_TRACE(art.file + " (" + art.gauges + ") key " + legend.text + " at " + std::to_string(key.x) + "," +
                   std::to_string(key.y));
      ResourceArt one = blank;
      one.legends[k] = legend;
      const Picture with = paint_resource_art(one);
      const bool small = key.w < 16 || key.h < 16;
      // A key smaller than its legend at 7 px: centred on it, the smoothing's fringe a pixel over.
      const ArtRect face = small ? ArtRect{key.x - 1, key.y - 1, key.w + 2, key.h + 2}
                                 : ArtRect{key.x + 1, key.y + 1, key.w - 2, key.h - 2};
      int changed = 0, outside = 0, under = 0;
      Ink strong;
      for (int32_t y = 0; y < with.height; ++y) {
        for (int32_t x = 0; x < with.width; ++x) {
          if (with.at(x, y) == without.at(x, y)) continue;
          ++changed;
          outside += !inside(face, x, y);
          for (const ArtRect& lamp : art.lamps) under += overlap(lamp, key) && inside(lamp, x, y);
          if (!ink(with.at(x, y))) continue;
          ++strong.pixels;
          strong.top = std::min(strong.top, y);
          strong.bottom = std::max(strong.bottom, y);
        }
      }
      EXPECT_GT(changed, 0) << "no legend drawn";
      EXPECT_EQ(outside, 0) << "legend pixels outside the key's face";
      EXPECT_EQ(under, 0) << "legend pixels under a lamp or label on the key";
      const auto letters = std::count_if(legend.text.begin(), legend.text.end(),
                                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
      if (letters > 0) {
        EXPECT_GE(strong.height(), 5);
        EXPECT_GE(strong.pixels, 3 * letters);
      }
    }
    for (const std::string& g : {std::string("QV_B737_EFIS_CNTR"), std::string("PROLINE4_MFD_CTRL"),
                                 std::string("MD11_EFIS_CTRL"), std::string("GNSXLS")}) {
      if ((" " + art.gauges + " ").find(" " + g + " ") != std::string::npos) covered.insert(g);
    }
  }
  EXPECT_EQ(covered.size(), 4u) << "the panels whose legends did not fit";
}

// Every lamp and label a gauge shows over its bezel that touches a key stands on it, its middle on
// the key (the MCU's lamps reach a pixel past their keys, the SMITHS_FMS EXEC light's picture
// holds its key), and touches no other key; a lamp that belongs to no key (the A300 panel's
// indicators, the SMITHS_FMS message light) touches none.
TEST(KeyLegends, EveryLampAndLabelTouchingAKeyStandsOnIt) {
  GaugeModule m = linked_gauge_module();
  for (vyr::GaugeHeader* g : m.gauges) {
    vyr::ElementHeader* first = g->elements_list ? g->elements_list[0] : nullptr;
    if (first == nullptr) continue;
    const auto keys = mouse_child_boxes(g->mouse_rect);
    for (vyr::ElementHeader* e : elements_of(g)) {
      if (e == first || (e->element_type != vyr::kElementIcon && e->element_type != vyr::kElementString)) continue;
      const ArtRect box{e->x - first->x, e->y - first->y, e->width, e->height};
      const int32_t cx = box.x + box.w / 2, cy = box.y + box.h / 2;
      for (const ArtRect& key : keys) {
        if (!overlap(box, key)) continue;
        EXPECT_TRUE(inside(key, cx, cy)) << g->gauge_name << ": element at " << box.x << "," << box.y << " " << box.w
                                         << "x" << box.h << " reaches onto the key at " << key.x << "," << key.y;
      }
    }
  }
}

// Which overlay is on reads on its key: with every overlay on, each label a gauge of the module
// shows lies on a key, and a click on that key puts the label out, a second one lights it again.
// At the gauge's own size and at twice it.
TEST(KeyLegends, EachLabelLiesOnTheKeyThatSwitchesIt) {
  GaugeModule m = linked_gauge_module();
  std::vector<std::string> gauges;  // the gauges with string elements
  for (vyr::GaugeHeader* g : m.gauges) {
    for (vyr::ElementHeader* e : elements_of(g)) {
      if (e->element_type == vyr::kElementString) {
        gauges.push_back(g->gauge_name);
        break;
      }
    }
  }
  ASSERT_FALSE(gauges.empty());
  for (const std::string& name : gauges) {
    for (int scale : {1, 2}) {
      SCOPED_TRACE(name + " at " + std::to_string(scale) + "x");
      vyr::test::DeskPanel sizing(("[Window00]\ngauge00=vyr1!" + name + ", 0, 0\n").c_str());
      ASSERT_TRUE(sizing.ok_) << sizing.why_;
      const GaugeInstance* own = sizing.gauge(name.c_str());
      ASSERT_NE(own, nullptr);
      vyr::test::DeskPanel panel(("[Window00]\ngauge00=vyr1!" + name + ", 0, 0, " +
                                  std::to_string(own->placed.w * scale) + ", " + std::to_string(own->placed.h * scale) +
                                  "\n").c_str());
      ASSERT_TRUE(panel.ok_) << panel.why_;
      panel.runner_.start();
      vyr::nd_navaids_on = vyr::nd_airports_on = vyr::nd_intersections_on = 1;
      panel.runner_.frames(2);
      GaugeInstance* g = panel.gauge(name.c_str());
      ASSERT_NE(g, nullptr);
      const auto shown = [](const vyr::ElementHeader* e) {
        return (e->image_flags & vyr::kImageHidden) == 0 && strnlen(e->text, sizeof e->text) > 0;
      };
      std::vector<vyr::ElementHeader*> labels;
      for (auto& e : g->elements) {
        if (e->element_type == vyr::kElementString && shown(e.get())) labels.push_back(e.get());
      }
      EXPECT_FALSE(labels.empty()) << "no label shows with every overlay on";
      const Picture lit = panel.runner_.composite(*g);
      for (vyr::ElementHeader* label : labels) {
        const ArtRect box{label->x, label->y, label->width, label->height};
        std::vector<ArtRect> under;
        for (const ArtRect& k : mouse_child_boxes(g->header.mouse_rect)) {
          if (box.x >= k.x && box.y >= k.y && box.x + box.w <= k.x + k.w && box.y + box.h <= k.y + k.h) under.push_back(k);
        }
        ASSERT_EQ(under.size(), 1u) << "label at " << box.x << "," << box.y << " lies on no key";
        const ArtRect& key = under[0];
        // The label's text shows on the key in the picture.
        int green = 0;
        for (int32_t y = key.y * scale; y < (key.y + key.h) * scale; ++y)
          for (int32_t x = key.x * scale; x < (key.x + key.w) * scale; ++x) {
            const uint32_t p = lit.at(x, y);
            green += ((p >> 8) & 0xFF) >= 0xC0 && ((p >> 16) & 0xFF) < 0x90;
          }
        EXPECT_GT(green, 5 * scale * scale) << "label at " << box.x << "," << box.y;
        for (bool hidden_after : {true, false}) {
          ASSERT_TRUE(panel.click(name.c_str(), (key.x + key.w / 2) * scale, (key.y + key.h / 2) * scale));
          panel.runner_.frames(2);
          EXPECT_EQ(!shown(label), hidden_after) << "key at " << key.x << "," << key.y;
        }
      }
    }
  }
}

}  // namespace
