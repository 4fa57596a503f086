/*
 * Checks what draw_map_symbol draws for each symbol kind by comparing the recorded GDI+ calls with
 * expected points, colours, pens and text. Most tests go through paint(), which gives every call a
 * new recorder and Graphics, so nothing carries over from one symbol to the next except global
 * state. The TCAS range, the magnetic heading and the plan view flag are such globals: the painter
 * reads them itself, so a test sets them before it paints. Two tables cover geometry and pen
 * colours, and the later tests take up rounding, labels, graphics state and unknown kinds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/map_symbols.h"
#include "guidance/fms_state.h"
#include "pfd/pfd_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {
namespace {

namespace gp = gdiplus;

using Pts = std::vector<std::pair<int, int>>;

// One painter call on a recording context; keeps the records of what was drawn.
class Painter : public ::testing::Test {
 protected:
  // GDI+ must be running before a Graphics is created, and its objects must be gone before
  // shutdown. The tests keep them as locals, which are destroyed before TearDown runs.
  void SetUp() override { ASSERT_EQ(gp::GdiplusStartup(&token_, nullptr, nullptr), gp::Ok); }
  void TearDown() override { gp::GdiplusShutdown(token_); }

  // Returns copies of the records, since the recorder they come from dies with this call. An empty
  // result means that the painter drew nothing and changed no recorded state.
  std::vector<gp::DrawRecord> paint(double x, double y, uint32_t kind, double w, double s,
                                    uint32_t style, double label = 0.0,
                                    gp::PixelOffsetMode* offset_after = nullptr) {
    gp::Recorder rec;
    gp::DeviceContext dc;
    dc.width = 400;
    dc.height = 400;
    // Four bytes per pixel: 400 x 4 = 1600.
    dc.stride = 1600;
    dc.recorder = &rec;
    {
      // The inner scope ends the Graphics while its recorder and device context still exist, and
      // before the records are copied.
      gp::Graphics g(&dc);
      draw_map_symbol(&g, x, y, kind, -99, w, s, style, label);
      // The mode belongs to the Graphics, so it has to be read before the scope closes.
      if (offset_after) *offset_after = g.GetPixelOffsetMode();
    }
    std::vector<gp::DrawRecord> drawn;
    for (const gp::DrawRecord& r : rec.records) {
      // Creating and deleting the Graphics is the work of this helper, not of the painter.
      // Dropping both records lets tests count from the first thing the symbol did.
      if (r.kind == gp::RecordKind::CreateGraphics || r.kind == gp::RecordKind::DeleteGraphics)
        continue;
      drawn.push_back(r);
    }
    return drawn;
  }

  // Converts to int so that whole point lists compare exactly. It suits only coordinates that fit
  // an int; the test with huge anchors compares floats instead.
  static Pts world_points(const gp::DrawRecord& r) {
    Pts out;
    for (const gp::PointF& p : r.world) out.emplace_back(int(p.X), int(p.Y));
    return out;
  }

  gp::ULONG_PTR token_ = 0;
};

// Names the recorded calls in order, for the failure message when their count is wrong.
std::string kinds_of(const std::vector<gp::DrawRecord>& records) {
  std::string s;
  for (const gp::DrawRecord& r : records) {
    s += gp::record_kind_name(r.kind);
    s += ' ';
  }
  return s;
}

// Geometry of every kind at (100, 50) with w = 2 and s = 3 (different, so a swapped factor shows).
struct Shape {
  gp::RecordKind kind;
  Pts points;  // polylines, lines and fills: the points; ellipses: x, y, width, height
};
struct KindCase {
  uint32_t kind;
  // Compared only for records that have a pen, so the 0 of a filled box is never checked.
  float pen_width;  // 0 for fills
  std::vector<Shape> shapes;
};

// The shapes of a kind stand in drawing order, because the test pairs them with the records by
// index. Closed outlines repeat their first point at the end.
std::vector<KindCase> geometry_cases() {
  using K = gp::RecordKind;
  // Offsets in x scale with w and those in y with s. For kind 3 the second corner is 100 + 3 x 2 =
  // 106 and 50 + 5 x 3 = 65. The circles of kinds 74 to 76 are the exception: both diameters are
  // 8w = 16, so they stay round when w and s differ. The boxes of kinds 30 and 31 have fixed
  // sizes. Pens are w wide for some kinds and 2w for others, hence 2 and 4.
  return {
      {1, 2, {{K::DrawLines, {{100, 50}, {108, 50}, {112, 62}, {116, 56}, {112, 44}, {108, 50},
                              {112, 62}, {108, 74}, {100, 74}, {100, 80}, {108, 80}, {108, 74},
                              {100, 74}, {96, 62}, {100, 50}, {96, 44}, {92, 56}, {96, 62},
                              {100, 50}}}}},
      {2, 2, {{K::DrawLines, {{100, 50}, {108, 50}, {112, 62}, {108, 74}, {100, 74}, {96, 62},
                              {100, 50}}}}},
      {3, 2, {{K::DrawLines, {{100, 50}, {106, 65}, {94, 65}, {100, 50}}}}},
      {4, 2, {{K::DrawEllipse, {{94, 50}, {10, 15}}},
              {K::DrawLines, {{100, 50}, {106, 41}, {110, 50}, {104, 56}, {100, 50}}},
              {K::DrawLines, {{96, 65}, {102, 65}, {102, 74}, {96, 74}, {96, 65}}},
              {K::DrawLines, {{98, 50}, {92, 41}, {88, 50}, {94, 56}, {98, 50}}}}},
      {5, 2, {{K::DrawEllipse, {{94, 50}, {10, 15}}},
              {K::DrawLines, {{100, 50}, {104, 50}, {104, 38}, {96, 38}, {96, 50}, {100, 50}}},
              {K::DrawLines, {{104, 53}, {112, 53}, {112, 65}, {104, 65}, {104, 53}, {100, 50}}},
              {K::DrawLines, {{100, 65}, {104, 65}, {104, 77}, {96, 77}, {96, 65}, {100, 65}}},
              {K::DrawLines, {{96, 53}, {88, 53}, {88, 65}, {96, 65}, {96, 53}, {100, 50}}}}},
      {12, 4, {{K::DrawLines, {{100, 50}, {101, 51}, {101, 54}, {106, 56}, {106, 57}, {101, 57},
                               {101, 59}, {103, 60}, {103, 61}, {97, 61}, {97, 60}, {99, 59},
                               {99, 57}, {94, 57}, {94, 56}, {99, 54}, {99, 51}, {100, 50}}}}},
      {20, 2, {{K::DrawLines, {{100, 50}, {102, 65}, {110, 68}, {102, 71}, {100, 83}, {98, 71},
                               {90, 68}, {98, 65}, {100, 50}}}}},
      {21, 2, {{K::DrawLines, {{100, 50}, {108, 62}, {100, 74}, {92, 62}, {100, 50}}}}},
      {30, 0, {{K::FillPolygon, {{100, 50}, {127, 50}, {127, 66}, {100, 66}}},
               {K::DrawString, {{98, 52}}}}},
      {31, 0, {{K::FillPolygon, {{100, 50}, {115, 50}, {115, 60}, {100, 60}}},
               {K::DrawString, {{99, 51}}}}},
      {40, 4, {{K::DrawLines, {{130, 50}, {130, 65}, {122, 65}, {115, 70}, {107, 65}, {100, 65},
                               {100, 50}}},
               {K::DrawString, {{98, 48}}}}},
      {50, 4, {{K::DrawLines, {{100, 50}, {102, 52}, {102, 59}, {111, 64}, {111, 66}, {102, 64},
                               {101, 65}, {101, 72}, {104, 74}, {103, 76}, {100, 75}, {97, 76},
                               {96, 74}, {99, 72}, {99, 65}, {98, 64}, {89, 66}, {89, 64},
                               {98, 59}, {98, 52}, {100, 50}}}}},
      {74, 4, {{K::DrawEllipse, {{92, 56}, {16, 16}}}}},
      {75, 4, {{K::DrawEllipse, {{92, 56}, {16, 16}}},
               {K::DrawLine, {{92, 62}, {84, 62}}},
               {K::DrawLine, {{108, 62}, {116, 62}}}}},
      {76, 4, {{K::DrawEllipse, {{92, 56}, {16, 16}}},
               {K::DrawLine, {{92, 62}, {84, 62}}},
               {K::DrawLine, {{108, 62}, {116, 62}}},
               {K::DrawLine, {{100, 74}, {100, 86}}},
               {K::DrawLine, {{100, 56}, {100, 44}}}}},
  };
}

TEST_F(Painter, GeometryOfEveryKind) {
  for (const KindCase& c : geometry_cases()) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    std::vector<gp::DrawRecord> drawn = paint(100, 50, c.kind, 2, 3, 0, 10);
    // Kind 1 switches the pixel offset mode before it draws. That record is checked and removed
    // here, so that the remaining ones line up with the shape table.
    if (c.kind == 1) {
      ASSERT_FALSE(drawn.empty());
      EXPECT_EQ(drawn.front().kind, gp::RecordKind::SetPixelOffsetMode);
      drawn.erase(drawn.begin());
    }
    // Must be an ASSERT: the loop below indexes the records by the number of expected shapes.
    ASSERT_EQ(drawn.size(), c.shapes.size()) << kinds_of(drawn);
    for (size_t i = 0; i < c.shapes.size(); ++i) {
      const gp::DrawRecord& r = drawn[i];
      const Shape& want = c.shapes[i];
      EXPECT_EQ(r.kind, want.kind) << i;
      EXPECT_EQ(r.status, gp::Ok) << gp::describe(r);
      // An ellipse is compared through its call arguments, as its table entry holds a corner and a
      // size rather than two points.
      if (want.kind == gp::RecordKind::DrawEllipse) {
        ASSERT_GE(r.args.size(), 4u);
        EXPECT_EQ(r.args[0], want.points[0].first);
        EXPECT_EQ(r.args[1], want.points[0].second);
        EXPECT_EQ(r.args[2], want.points[1].first);
        EXPECT_EQ(r.args[3], want.points[1].second);
      } else if (want.kind == gp::RecordKind::DrawString) {
        ASSERT_FALSE(r.world.empty());
        EXPECT_EQ(r.world[0].X, want.points[0].first);
        EXPECT_EQ(r.world[0].Y, want.points[0].second);
        // The text is placed from a bare point with no string format, so no alignment shifts it
        // from the expected anchor.
        EXPECT_FALSE(r.has_format);
      } else {
        EXPECT_EQ(world_points(r), want.points) << i;
      }
      if (r.has_pen) {
        EXPECT_FLOAT_EQ(r.pen.width, c.pen_width) << i;
        EXPECT_EQ(r.pen.dash, gp::DashStyleSolid);
      }
    }
  }
}

// Style changes the colour only for some kinds. Kinds 30 and 31 are left out because they draw
// with brushes alone; their colours are checked with the labels.
TEST_F(Painter, ColoursByStyle) {
  const gp::ARGB W = kSymbolWhite, M = kSymbolMagenta, G = kSymbolGreen, B = kSymbolBlue,
                 Y = kSymbolYellow, R = kSymbolGrey;
  struct Case {
    uint32_t kind;
    gp::ARGB by_style[7];  // styles 0..5 and 9
  };
  const Case cases[] = {
      {1, {W, B, G, G, G, G, G}},   {2, {G, B, G, G, G, G, G}},   {3, {R, B, R, R, M, R, R}},
      {4, {W, B, W, W, W, Y, W}},   {5, {W, B, W, W, W, Y, W}},   {12, {W, W, W, W, W, W, W}},
      {20, {W, B, W, G, M, Y, W}},  {21, {W, W, W, W, M, W, W}},  {40, {W, W, W, W, W, W, W}},
      {50, {W, W, W, W, W, W, W}},  {74, {W, W, W, G, W, W, W}},  {75, {B, B, B, B, B, B, B}},
      {76, {M, M, M, M, M, M, M}},
  };
  // The order must match the columns of by_style. Style 9 lies beyond the run 0 to 5 and shows the
  // colour a kind falls back to: white for kind 4, but green for kind 1, where style 0 is white.
  const uint32_t styles[7] = {0, 1, 2, 3, 4, 5, 9};
  for (const Case& c : cases) {
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE("kind " + std::to_string(c.kind) + " style " + std::to_string(styles[i]));
      const std::vector<gp::DrawRecord> drawn = paint(100, 50, c.kind, 1, 1, styles[i], 10);
      int pens = 0;
      for (const gp::DrawRecord& r : drawn) {
        // Text and fills have no pen, such as the heading digits inside the box of kind 40.
        if (!r.has_pen) continue;
        ++pens;
        EXPECT_EQ(r.pen.color, c.by_style[i]) << std::hex << r.pen.color;
      }
      // Without this count, a kind that drew nothing would pass.
      EXPECT_GT(pens, 0);
    }
  }
}

TEST_F(Painter, StarAtHundredFifty) {
  const std::vector<gp::DrawRecord> drawn = paint(100, 50, star_symbol, 1, 1, 3);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].pen.color, kSymbolGreen);
  EXPECT_FLOAT_EQ(drawn[0].pen.width, 1.0f);
  // With w = s = 1 the star reaches 5 to either side and 11 down, with its side tips 6 below the
  // anchor: x 95 to 105, y 50 to 61, widest at y 56.
  int min_x = 1000, max_x = -1000, min_y = 1000, max_y = -1000, wide_y = 0;
  for (const gp::PointF& p : drawn[0].world) {
    min_y = std::min(min_y, int(p.Y));
    max_y = std::max(max_y, int(p.Y));
    if (p.X < min_x) min_x = int(p.X);
    // The strict comparison keeps the Y of the first rightmost point, which is the tip.
    if (p.X > max_x) { max_x = int(p.X); wide_y = int(p.Y); }
  }
  EXPECT_EQ(min_y, 50);
  EXPECT_EQ(max_y, 61);
  EXPECT_EQ(min_x, 95);
  EXPECT_EQ(max_x, 105);
  EXPECT_EQ(wide_y, 56);
}

TEST_F(Painter, PointsTruncateTowardZero) {
  // Hexagon at (-10, -0.5), w = 0.625: x + 4w = -7.5 -> -7, x - 2w = -11.25 -> -11, y -> 0.
  const std::vector<gp::DrawRecord> drawn = paint(-10, -0.5, hexagon_symbol, 0.625, 1, 1);
  ASSERT_EQ(drawn.size(), 1u);
  // The other values follow the same way: x + 6w = -6.25 -> -6, and y = -0.5, 3.5, 7.5 -> 0, 3, 7.
  // The sum is truncated, not the offset: -10 plus a truncated 2.5 would give -8 instead of -7.
  // Rounding down would also give -8.
  EXPECT_EQ(world_points(drawn[0]),
            (Pts{{-10, 0}, {-7, 0}, {-6, 3}, {-7, 7}, {-10, 7}, {-11, 3}, {-10, 0}}));
  // The pen width keeps its fraction; only the points are cut to whole numbers.
  EXPECT_FLOAT_EQ(drawn[0].pen.width, 0.625f);
  // Huge anchors saturate instead of wrapping around.
  const std::vector<gp::DrawRecord> far = paint(1e12, -1e12, triangle_symbol, 1, 1, 0);
  ASSERT_EQ(far.size(), 1u);
  ASSERT_FALSE(far[0].world.empty());
  // float(INT32_MAX) rounds up to 2147483648, which no longer fits an int, so the comparison is
  // made in floats.
  EXPECT_EQ(far[0].world[0].X, float(INT32_MAX));
  EXPECT_EQ(far[0].world[0].Y, float(INT32_MIN));
  // NaN anchors give 0 rather than undefined values.
  const std::vector<gp::DrawRecord> nan = paint(std::nan(""), 5, triangle_symbol, 1, 1, 0);
  ASSERT_EQ(nan.size(), 1u);
  // Every x is derived from the NaN anchor and becomes 0, while y stays valid at 5 and 5 + 5 = 10.
  // The triangle collapses to a vertical line.
  EXPECT_EQ(world_points(nan[0]), (Pts{{0, 5}, {0, 10}, {0, 10}, {0, 5}}));
}

TEST_F(Painter, RangeLabel) {
  struct Case {
    double value;
    const char* text;
  };
  // 0.5, 2.5 and 12.5 keep their decimal. The others are whole numbers padded with spaces to three
  // characters, so 0.25 reads as 0. Text longer than five characters is cut: -1234567 leaves
  // -1234, the sign included.
  const Case cases[] = {{12.5, "12.5"}, {2.5, "2.5"}, {0.5, "0.5"},  {10, " 10"},
                        {320, "320"},   {0.25, "  0"}, {40, " 40"}, {1e300, "10000"},
                        {-1234567, "-1234"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const std::vector<gp::DrawRecord> drawn = paint(20, 30, range_label_box, 5, 5, 2, c.value);
    ASSERT_EQ(drawn.size(), 2u) << kinds_of(drawn);
    EXPECT_EQ(drawn[0].kind, gp::RecordKind::FillPolygon);
    EXPECT_EQ(drawn[0].color, kSymbolBlack);
    // Not scaled: the box is 27 by 16 whatever w and s are.
    EXPECT_EQ(world_points(drawn[0]), (Pts{{20, 30}, {47, 30}, {47, 46}, {20, 46}}));
    const gp::DrawRecord& t = drawn[1];
    EXPECT_EQ(t.kind, gp::RecordKind::DrawString);
    EXPECT_EQ(t.text, c.text);
    EXPECT_EQ(t.color, kSymbolWhite);
    EXPECT_EQ(t.font.family, "QV Arial");
    EXPECT_FLOAT_EQ(t.font.size, 13.0f);
    EXPECT_EQ(t.font.style, gp::FontStyleBold);
    EXPECT_EQ(t.font.unit, gp::UnitPixel);
    // The text starts 2 left of the anchor and 2 below it: (20 - 2, 30 + 2).
    EXPECT_EQ(t.world[0].X, 18.0f);
    EXPECT_EQ(t.world[0].Y, 32.0f);
  }
}

TEST_F(Painter, TcasRangeLabelShowsTheTcasWindowRange) {
  struct Case {
    double range;
    const char* text;
  };
  // Only 12.5 keeps its decimal here.
  const Case cases[] = {{12.5, "12.5"}, {20, " 20"}, {40, " 40"}, {2.5, "  2"}};
  for (const Case& c : cases) {
    p1000mfd_tcas_range = c.range;
    // The label argument of 320 is a decoy: the text must come from the global range set above.
    // 2.5 loses its decimal here, although the other range label keeps it.
    const std::vector<gp::DrawRecord> drawn = paint(10, 10, tcas_range_label_box, 1, 1, 0, 320);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(world_points(drawn[0]), (Pts{{10, 10}, {25, 10}, {25, 20}, {10, 20}}));
    EXPECT_EQ(drawn[0].color, kSymbolBlack);
    EXPECT_EQ(drawn[1].text, c.text);
    EXPECT_EQ(drawn[1].font.family, "QV Arial");
    EXPECT_FLOAT_EQ(drawn[1].font.size, 12.0f);
    EXPECT_EQ(drawn[1].font.style, gp::FontStyleBold);
    EXPECT_EQ(drawn[1].color, kSymbolWhite);
    EXPECT_EQ(drawn[1].world[0].X, 9.0f);
    EXPECT_EQ(drawn[1].world[0].Y, 11.0f);
  }
}

TEST_F(Painter, HeadingBox) {
  struct Case {
    double heading;
    const char* text;
  };
  // The heading is rounded to a whole degree and padded with zeros to three digits. North reads
  // 360, never 000, both for an exact 0 and for 359.7 rounded up.
  const Case cases[] = {{0, "360"}, {5.4, "005"}, {123.4, "123"}, {359.7, "360"}, {90, "090"}};
  for (const Case& c : cases) {
    heading_magnetic = c.heading;
    const std::vector<gp::DrawRecord> drawn = paint(50, 60, heading_box_symbol, 1.5, 1, 1);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].pen.color, kSymbolWhite);
    // The box pen is twice w: 2 x 1.5 = 3.
    EXPECT_FLOAT_EQ(drawn[0].pen.width, 3.0f);
    EXPECT_EQ(drawn[1].text, c.text);
    EXPECT_EQ(drawn[1].color, kSymbolGreen);
    EXPECT_EQ(drawn[1].font.family, "Arial");
    EXPECT_FLOAT_EQ(drawn[1].font.size, 17.0f);
    EXPECT_EQ(drawn[1].font.style, gp::FontStyleRegular);
    // The digits start 2 left of the anchor and 2 above it: (50 - 2, 60 - 2).
    EXPECT_EQ(drawn[1].world[0].X, 48.0f);
    EXPECT_EQ(drawn[1].world[0].Y, 58.0f);
  }
  // A heading that does not fit five characters is cut, never overflows.
  heading_magnetic = 1e300;
  const std::vector<gp::DrawRecord> drawn = paint(50, 60, heading_box_symbol, 1, 1, 1);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].text, "10000");
}

TEST_F(Painter, OwnshipYellowInPlanView) {
  p1000mfd_plan_view = 1;
  std::vector<gp::DrawRecord> drawn = paint(100, 50, ownship_symbol, 1, 1, 0);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].pen.color, kSymbolYellow);
  // The flag is global and outlives the test, so this step also leaves it at 0 for the tests that
  // follow.
  p1000mfd_plan_view = 0;
  drawn = paint(100, 50, ownship_symbol, 1, 1, 0);
  EXPECT_EQ(drawn[0].pen.color, kSymbolWhite);
}

TEST_F(Painter, LobedHexagonLeavesHalfPixelOffset) {
  gp::PixelOffsetMode after = gp::PixelOffsetModeNone;
  const std::vector<gp::DrawRecord> drawn =
      paint(100, 50, lobed_hexagon_symbol, 1, 1, 1, 0, &after);
  // The painter does not restore the mode, so whatever a caller draws next on the same Graphics
  // inherits the half-pixel offset.
  EXPECT_EQ(after, gp::PixelOffsetModeHalf);
  // The first record is the mode change and the second the outline, which is therefore already
  // drawn with the offset.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].pixel_offset, gp::PixelOffsetModeHalf);
  // The other kinds leave the mode alone.
  paint(100, 50, hexagon_symbol, 1, 1, 1, 0, &after);
  EXPECT_EQ(after, gp::PixelOffsetModeNone);
}

TEST_F(Painter, UnknownKindsDrawNothing) {
  // The values lie in the gaps between the known kinds, mostly right beside one, such as 73 before
  // 74 and 77 after 76. The last is the largest unsigned value, which would be -1 if the kind were
  // treated as signed.
  for (uint32_t kind : {0u, 6u, 9u, 13u, 22u, 32u, 41u, 51u, 73u, 77u, 0xFFFFFFFFu}) {
    EXPECT_TRUE(paint(100, 50, kind, 1, 1, 0, 10).empty()) << kind;
  }
  draw_map_symbol(nullptr, 1, 1, star_symbol, -99, 1, 1, 0, 0);  // no graphics: nothing happens
}

// Builds its own context instead of using paint(), because the transform has to be set before the
// symbol is drawn and read back afterwards.
TEST_F(Painter, DrawsInTheCallersTransform) {
  gp::Recorder rec;
  gp::DeviceContext dc;
  dc.width = 400;
  dc.height = 400;
  dc.stride = 1600;
  dc.recorder = &rec;
  gp::Graphics g(&dc);
  g.ScaleTransform(2.0f, 3.0f);
  // GDI+ prepends by default, so the translation acts on a point before the scale does. The anchor
  // (0, 0) goes to (10 x 2, 5 x 3) = (20, 15).
  g.TranslateTransform(10.0f, 5.0f);
  draw_map_symbol(&g, 0, 0, diamond_symbol, -99, 1, 1, 4, 0);
  const std::vector<const gp::DrawRecord*> lines = rec.of_kind(gp::RecordKind::DrawLines);
  ASSERT_EQ(lines.size(), 1u);
  // Four corners and the first one again to close the diamond.
  ASSERT_EQ(lines[0]->device.size(), 5u);
  EXPECT_FLOAT_EQ(lines[0]->device[0].X, 20.0f);
  EXPECT_FLOAT_EQ(lines[0]->device[0].Y, 15.0f);
  EXPECT_FLOAT_EQ(lines[0]->device[1].X, 28.0f);  // (4, 4) -> ((4 + 10) * 2, (4 + 5) * 3)
  EXPECT_FLOAT_EQ(lines[0]->device[1].Y, 27.0f);
  EXPECT_EQ(lines[0]->pen.color, kSymbolMagenta);
  // The painter leaves the transform as it found it.
  gp::Matrix m;
  g.GetTransform(&m);
  EXPECT_DOUBLE_EQ(m.elements()[0], 2.0);
  // Element 4 is the horizontal offset, already scaled: 10 x 2 = 20. Element 0 is the horizontal
  // scale.
  EXPECT_DOUBLE_EQ(m.elements()[4], 20.0);
}

}  // namespace
}  // namespace vyr
