// The map format's clip as the map layers see it: what it calls outside holds no pixel of the
// clip at either size, and marks left out there change nothing for the marks drawn after them.
#include <cmath>
#include <memory>

#include "display/map_layers.h"
#include "navdb/geodesy.h"
#include "navdb/nav_tables.h"
#include "tests/nd/md11nd_fixture.h"

namespace vyr::test {
namespace {

TEST_F(Md11nd, MapClipOutsideHoldsNoClipPixel) {
  md11nd_center_x = 120;
  md11nd_center_y = 178;
  for (const auto& [w, h] : {std::pair{240, 258}, std::pair{123, 121}}) {
    gp::PixelSurface surface(w, h);
    gp::Graphics g(surface.hdc());
    DisplayState st;
    st.pixel_width = w;
    st.pixel_height = h;
    // The clip's own pixels, lit through it as the compass sets it.
    md11nd_tools::centred_frame(&g, st, md11nd_center_x, md11nd_center_y);
    gp::GraphicsPath path;
    md11nd_tools::map_clip_path(&path);
    ASSERT_EQ(g.SetClip(&path, gp::CombineModeReplace), gp::Ok);
    const md11nd_tools::MapClip clip(&g, st);
    g.ResetTransform();
    const gp::SolidBrush white{gp::Color(0xFFFFFFFFu)};
    g.FillRectangle(&white, -10, -10, w + 20, h + 20);

    int claimed = 0, lit = 0;
    for (int y = -20; y < h + 20; y += 2)
      for (int x = -20; x < w + 20; x += 2) {
        for (const int size : {1, 5, 17}) {
          const double box[4] = {double(x), double(y), double(x + size), double(y + size)};
          if (!clip.outside(box)) continue;
          ++claimed;
          for (int py = std::max(0, y); py <= std::min(h - 1, y + size); ++py)
            for (int px = std::max(0, x); px <= std::min(w - 1, x + size); ++px)
              if (surface.pixel(px, py) != 0) ++lit;
        }
      }
    EXPECT_EQ(lit, 0) << w << " x " << h;
    // The corner fields, the foot of the display and above the arc are told as outside.
    EXPECT_GT(claimed, 1000) << w << " x " << h;
    const double foot_right[4] = {w - 6.0, h - 6.0, w - 1.0, h - 1.0};
    const double top_left[4] = {0, 0, 4, 4};
    const double centre[4] = {w / 2.0 - 2, h / 2.0 - 2, w / 2.0 + 2, h / 2.0 + 2};
    EXPECT_TRUE(clip.outside(foot_right));
    EXPECT_TRUE(clip.outside(top_left));
    EXPECT_FALSE(clip.outside(centre));
  }
}

// A VOR 100 nm south and 240 nm east of the aircraft lies beside the aircraft's area, under the
// right corner fields: on the surface, outside the clip at 320 nm.
TEST_F(Md11nd, NavaidsOutsideTheMapClipLeftOutThoseAfterThemAlike) {
  md11nd_navaids_on = 1;
  md11nd_range = 320.0;
  md11nd_mode = 3;
  const auto navaid = [](const char* ident, const char* kind, double south_nm, double east_nm) {
    NavRecord& r = navaid_table[++navaid_count];
    r = NavRecord{};
    set_text(r.ident, ident);
    set_text(r.kind, kind);
    double lat = 0.0, lon = 0.0;
    destination_point(0.0, 0.0, 180.0, south_nm, lat, lon);
    destination_point(lat, lon, 90.0, east_nm, r.latitude, r.longitude);
  };
  navaid("VFAR", "V", 100.0, 240.0);
  navaid("NIN", "N", -100.0, 0.0);
  navaid("VIN", "V", -200.0, 60.0);
  draw();
  EXPECT_EQ(text("VFAR"), nullptr);
  ASSERT_NE(text("NIN"), nullptr);
  ASSERT_NE(text("VIN"), nullptr);
  // The VOR left out would have left the pixel offset at half: the NDB's circles after it keep it.
  int circles = 0;
  for (const gp::DrawRecord& r : rec_.records) {
    if (r.kind != gp::RecordKind::DrawEllipse || r.pen.color != nd_tools::kBlue) continue;
    ++circles;
    EXPECT_EQ(r.pixel_offset, gp::PixelOffsetModeHalf);
  }
  EXPECT_EQ(circles, 2);
  EXPECT_EQ(rec_.count(gp::RecordKind::DrawLines), 3);  // the aircraft, the track diamond, VIN
  EXPECT_TRUE(rec_.failures().empty()) << rec_.dump();
}

}  // namespace
}  // namespace vyr::test
