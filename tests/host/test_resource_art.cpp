// The desk host's pictures: compositing, scaling, PNG round trips, and the gauges' bitmaps as the
// resources tool makes them from the module's element lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "frame/gauge_table.h"
#include "host/gauge_module.h"
#include "host/resource_art.h"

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
  const std::string path = (std::filesystem::temp_directory_path() / "vyr_art_roundtrip.png").string();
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

}  // namespace
