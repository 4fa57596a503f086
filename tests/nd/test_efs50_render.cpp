// Whole EFS 50 pictures rendered to pixels: a PNG of each main format for a look by eye, and
// checks that the surface holds the expected colours where the picture puts them.
#include <gtest/gtest.h>

#include "tests/nd/efs50_fixture.h"

namespace vyr::test {
namespace {

TEST_F(Efs50, RendersCompassSectorAndTcasToPng) {
  nav1_received(true);
  heading_magnetic = 30.0;
  heading_bug = 60.0;
  nav1_obs = 45.0;
  nav1_course_deviation = 40.0;
  nav1_relative_bearing = 20.0;
  nav1_dme_distance = 12.3;
  ground_speed = 250.0;
  wind_speed = 20.0;
  wind_direction_magnetic = 270.0;
  efs50_bearing_pointer_1 = 1;
  efs50_bearing_pointer_2 = 3;
  const std::string dir = card_folder("efs50") + "/";
  for (const int32_t mode : {1, 5, 8}) {
    efs50_mode = mode;
    draw(1, 532, 460);
    const std::string path = dir + "efs50_ehsi_mode" + std::to_string(mode) + ".png";
    EXPECT_TRUE(gp::write_png(surface_->context(), path)) << path;
    EXPECT_TRUE(rec_.failures().empty()) << dump();
  }
  // The digital heading in mode 1 at twice the design size: green digits in the lubber box.
  efs50_mode = 1;
  draw(1, 532, 460);
  bool green = false;
  for (int y = 2 * 0; y < 2 * 15 && !green; ++y) {
    for (int x = 2 * 114; x < 2 * 144 && !green; ++x) green = surface_->argb(x, y) == kDarkGreen;
  }
  EXPECT_TRUE(green);
}

}  // namespace
}  // namespace vyr::test

#include "tests/support/marker_rows_check.h"

namespace vyr::test {

// DISCO and THEN rows draw nothing and no line runs to them (nor from them as the previous
// waypoint), in the rose and sector maps, at two sizes.
TEST_F(Efs50, MarkerRowsDrawNothingAndBreakTheLine) {
  aircraft_lat = 10.0;
  aircraft_lon = 10.0;
  efs50_nav_source = 2;
  efs50_range = 10.0;
  disp_prev_wpt = 1;
  set_route_with_marker_rows(10.0, 10.0);
  for (const int32_t active : {1, 3}) {  // B follows the DISCO row
    for (const int32_t mode : {3, 5}) {
      for (const int factor : {1, 2}) {
        SCOPED_TRACE(std::to_string(active) + "/" + std::to_string(mode) + " x" + std::to_string(factor));
        active_wpt_index = active;
        efs50_mode = mode;
        draw(1, 266 * factor, 230 * factor);
        EXPECT_FALSE(marker_row_text_drawn(rec_));
        EXPECT_EQ(far_lines(rec_, 266 * factor, 230 * factor), 0);
        EXPECT_NE(rec_.find_text("C"), nullptr);
      }
    }
  }
}

}  // namespace vyr::test

#include <algorithm>

#include "display/map_symbols.h"
#include "tests/support/temp_sim.h"

namespace vyr::test {
namespace {

// Device width of what was drawn after the text `ident` up to the next text or single line: the
// waypoint symbol the route layer draws after the waypoint's label.
// An empty ident measures everything recorded.
double symbol_width_after(const gp::Recorder& rec, const std::string& ident) {
  size_t i = 0;
  if (!ident.empty()) {
    while (i < rec.records.size() &&
           !(rec.records[i].kind == gp::RecordKind::DrawString && rec.records[i].text == ident))
      ++i;
    ++i;
  }
  double lo = 1e9, hi = -1e9;
  for (; i < rec.records.size(); ++i) {
    const gp::DrawRecord& r = rec.records[i];
    if (r.kind == gp::RecordKind::DrawString || r.kind == gp::RecordKind::DrawLine) break;
    for (const gp::PointF& p : r.device) {
      lo = std::min(lo, static_cast<double>(p.X));
      hi = std::max(hi, static_cast<double>(p.X));
    }
  }
  return hi - lo;
}

}  // namespace

// The route symbols are drawn at the design size: as wide as the symbol itself at 266 x 230,
// twice as wide at 532 x 460 (the frame scales the design grid, nothing scales them again).
TEST_F(Efs50, RouteSymbolsAreDrawnAtTheDesignSize) {
  gp::Recorder alone;
  {
    gp::PixelSurface s(64, 64);
    s.set_recorder(&alone);
    gp::Graphics g(s.hdc());
    draw_map_symbol(&g, 30, 30, 20, -99, 1.0, 1.0, 1, 12.5);
  }
  const double design = symbol_width_after(alone, "");
  ASSERT_GT(design, 2.0);
  aircraft_lat = 10.0;
  aircraft_lon = 10.0;
  efs50_nav_source = 2;
  efs50_mode = 5;
  set_route_with_marker_rows(10.0, 10.0);
  for (const int factor : {1, 2}) {
    SCOPED_TRACE(factor);
    draw(1, 266 * factor, 230 * factor);
    EXPECT_NEAR(symbol_width_after(rec_, "A"), design * factor, 0.75 * factor);
    const std::string path = card_folder("efs50") + "/efs50_route_map_x" + std::to_string(factor) + ".png";
    EXPECT_TRUE(gp::write_png(surface_->context(), path)) << path;
  }
}

}  // namespace vyr::test
