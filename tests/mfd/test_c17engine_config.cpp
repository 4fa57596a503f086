// The C-17 MFD's configuration page (format 12) through the recorder, at the gauge's size and at
// twice it: the flaps text, each control surface at and past its threshold, the trim pointers,
// slats and gear. Page coordinates are relative to the centre (122, 121).
#include <cmath>
#include <limits>

#include "tests/mfd/c17pfd_fixture.h"

namespace vyr::test {
namespace {

constexpr double kCx = 122, kCy = 121;
const std::pair<int32_t, int32_t> kSizes[] = {{246, 241}, {492, 482}};

class C17Config : public C17Test {
 protected:
  // Format 12 makes render put the page centre at (122, 121), which is what kCx and kCy assume;
  // format 1 would put it at y 110 and shift every expected position.
  void draw(int32_t w = 246, int32_t h = 241) { render(draw_config_c17mfd, 12, w, h); }
  // Green panels (fills) as page rectangles x, y, w, h.
  struct Box {
    double x, y, w, h;
  };
  // Points 0 and 2 of a recorded rectangle are opposite corners, so their difference gives the
  // size. Taking the centre off the first corner turns grid into page units: a corner at grid (90,
  // 43) becomes (-32, -78).
  std::vector<Box> panels(gp::ARGB colour = kGreen) const {
    std::vector<Box> out;
    for (const gp::DrawRecord* r : fills(gp::RecordKind::FillRectangle, colour))
      out.push_back({gx(r) - kCx, gy(r) - kCy, gx(r, 2) - gx(r), gy(r, 2) - gy(r)});
    return out;
  }
  // A panel of height 0 still matches if the renderer issued the fill, which the cases just past a
  // threshold rely on.
  bool has_panel(double x, double y, double w, double h, gp::ARGB colour = kGreen) const {
    for (const Box& b : panels(colour))
      if (std::fabs(b.x - x) < 0.01 && std::fabs(b.y - y) < 0.01 && std::fabs(b.w - w) < 0.01 && std::fabs(b.h - h) < 0.01)
        return true;
    return false;
  }
  // Matches the two ends in either order, so a test need not know which way the renderer drew the
  // line.
  const gp::DrawRecord* page_line(gp::ARGB c, double x1, double y1, double x2, double y2) const {
    return line_at(c, kCx + x1, kCy + y1, kCx + x2, kCy + y2);
  }
  // Pen width tells brackets from the rest of the white schematic. The elevator test expects 0
  // below the threshold, so the fixed outline must not use white lines of width 2.
  size_t bracket_lines() const {
    size_t n = 0;
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, kWhite))
      if (r->pen.width == 2.0f) ++n;
    return n;
  }
};

// The handle values sit in pairs on both sides of each switch: 4680 and 4681, 9361 and 9362, 14042
// and 14043.
TEST_F(C17Config, FlapsTextByHandle) {
  const std::pair<double, const char*> cases[] = {
      {0, "FLAPS UP"}, {4680, "FLAPS UP"}, {4681, "FLAPS 1/2"}, {9361, "FLAPS 1/2"}, {9362, "FLAPS 3/4"},
      {14042, "FLAPS 3/4"}, {14043, "FLAPS FULL"}, {16383, "FLAPS FULL"}};
  for (auto [handle, text] : cases) {
    sim_.set_token_raw(328, handle);
    draw();
    EXPECT_NE(text_at(text, kCx - 30, kCy + 32), nullptr) << handle;
  }
  for (auto [s, x, y] : {std::tuple{"INDEX 100", -20, 42}, {"SLATS", -16, 52}, {"GEAR DOWN", -26, 62}})
    EXPECT_EQ(text_at(s, kCx + x, kCy + y)->color, kWhite) << s;
}

TEST_F(C17Config, ElevatorPanelsAndBrackets) {
  struct Case {
    double e;
    bool drawn;
    double y, h;  // the panels' top and height
    double bracket_top;
  };
  const Case cases[] = {{0.004, false, 0, 0, 0},     {-0.004, false, 0, 0, 0},  {0.006, true, -79, 0, -90},
                        {0.1, true, -82, 3, -90},    {-0.1, true, -78, 3, -66}, {0.5, true, -93, 14, -90}};
  for (auto [w, h] : kSizes) {
    for (const Case& c : cases) {
      sim_.set_token_raw(782, c.e);
      draw(w, h);
      SCOPED_TRACE(::testing::Message() << w << " elevator " << c.e);
      if (!c.drawn) {
        EXPECT_TRUE(panels().empty());
        // Below the threshold the brackets must vanish together with the panels.
        EXPECT_EQ(bracket_lines(), 0u);
        continue;
      }
      for (double x : {-32, -20, 10, 22}) EXPECT_TRUE(has_panel(x, c.y, 9, c.h)) << x;
      EXPECT_EQ(bracket_lines(), 12u);
      EXPECT_NE(page_line(kWhite, -10, -78, -10, c.bracket_top), nullptr);
      EXPECT_NE(page_line(kWhite, 28, c.bracket_top, 33, c.bracket_top), nullptr);
    }
  }
}

TEST_F(C17Config, TrimPointers) {
  struct Case {
    uint32_t token;
    double trim;
    double x1, y1, x2, y2;  // the pointer's first arm, page units
  };
  const Case cases[] = {
      {787, 0.0872, 9, 15 - kCy, 5, 10 - kCy},       // rudder trim: top-anchored
      {787, -0.1745, -20, 15 - kCy, -24, 10 - kCy},  // the "10" end tick
      {783, -0.2618, 55, -55, 60, -59},              // stabiliser: the "5" nose-down mark
      {783, -0.1309, 55, -60, 60, -64},
      {783, 0.2618, 55, -95, 60, -99},               // the "15" nose-up mark
      {783, 0.0, 55, -65, 60, -69},
      {785, 0.1745, kCx - 10, -20, kCx - 5, -24},    // aileron trim towards RWD
      {785, -0.0872, kCx - 10, 9, kCx - 5, 5},
  };
  for (const Case& c : cases) {
    // All three trims go back to zero so that each case moves a single pointer.
    sim_.set_token_raw(783, 0);
    sim_.set_token_raw(785, 0);
    sim_.set_token_raw(787, 0);
    sim_.set_token_raw(c.token, c.trim);
    draw();
    const gp::DrawRecord* arm = page_line(kGreen, c.x1, c.y1, c.x2, c.y2);
    ASSERT_NE(arm, nullptr) << c.token << " " << c.trim << "\n" << dump();
    EXPECT_EQ(arm->pen.width, 2.0f);
  }
  draw();
  for (auto [s, x, y] : {std::tuple{"RUD TRIM", -25.0, -kCy}, {"10     0     10", -27.0, 20 - kCy}, {"NU", 60.0, -100.0},
                         {"STAB", 68.0, -85.0}, {"AIL", kCx - 20, -60.0}, {"LWD", kCx - 23, 27.0}})
    EXPECT_NE(text_at(s, kCx + x, kCy + y), nullptr) << s;
}

// Panels stand on the line y = -3 and grow upward: 16383 gives height 9 and top -12, 900 gives
// height 0. On the ground the label is GND; in the air it turns from SPD BR to DLC between flap
// handle 9361 and 9362, the same step that changes the flaps text to 3/4.
TEST_F(C17Config, SpoilerGroupsAndTheirModeLabel) {
  struct Case {
    double left, right, flaps;
    int32_t on_ground;
    double h;
    const char* label;  // null: no label
  };
  const Case cases[] = {
      {800, 16383, 0, 0, 9, nullptr},     // the left group is not drawn, so neither side has a label
      {16383, 16383, 0, 1, 9, "GND"},
      {16383, 16383, 0, 0, 9, "SPD BR"},
      {16383, 16383, 9361, 0, 9, "SPD BR"},
      {16383, 16383, 9362, 0, 9, "DLC"},
      {900, 900, 0, 1, 0, "GND"},
  };
  for (const Case& c : cases) {
    sim_.set_token_raw(326, c.left);
    sim_.set_token_raw(327, c.right);
    sim_.set_token_raw(328, c.flaps);
    sim_.set_token_raw(60, c.on_ground);
    draw();
    SCOPED_TRACE(::testing::Message() << c.left << " " << c.right << " " << c.flaps);
    // 800 itself counts as stowed. The right group is past the threshold in every case, so its
    // panels are expected unconditionally.
    const bool left = c.left > 800;
    for (double x : {-54, -44, -34, -24}) EXPECT_EQ(has_panel(x, -3 - c.h, 9, c.h), left) << x;
    for (double x : {15, 25, 35, 45}) EXPECT_TRUE(has_panel(x, -3 - c.h, 9, c.h)) << x;
    EXPECT_EQ(page_line(kWhite, -15, -3, -15, -14) != nullptr, left);
    EXPECT_NE(page_line(kWhite, 55, -14, 50, -14), nullptr);
    if (c.label == nullptr) {
      // Looks for cyan text anywhere on the page, so a label at an unexpected position fails too.
      EXPECT_TRUE(fills(gp::RecordKind::DrawString, kC17pCyan).empty());
      continue;
    }
    EXPECT_EQ(text_at(c.label, kCx - 45, kCy - 35)->color, kC17pCyan);
    EXPECT_EQ(text_at(c.label, kCx + 20, kCy - 35)->color, kC17pCyan);
  }
}

// The hinge line is y = 0. At 0.2 the left panel hangs from 0 to 7 and the right one rises from -7
// to 0; -0.2 swaps them.
TEST_F(C17Config, AileronsRaiseOneSideAndLowerTheOther) {
  struct Case {
    double a;
    bool drawn;
    double left_y, right_y;  // panel tops; heights 7
  };
  for (const Case& c : {Case{0.1, false, 0, 0}, Case{-0.1, false, 0, 0}, Case{0.2, true, 0, -7}, Case{-0.2, true, -7, 0}}) {
    sim_.set_token_raw(784, c.a);
    draw();
    SCOPED_TRACE(c.a);
    if (!c.drawn) {
      EXPECT_TRUE(panels().empty());
      continue;
    }
    EXPECT_TRUE(has_panel(-85, c.left_y, 25, 7));
    EXPECT_TRUE(has_panel(60, c.right_y, 25, 7));
    // Each bracket stands on the side its panel went.
    const double ls = c.left_y < 0 ? -14 : 14, rs = c.right_y < 0 ? -14 : 14;
    EXPECT_NE(page_line(kWhite, -85, 0, -85, ls), nullptr);
    EXPECT_NE(page_line(kWhite, -59, ls, -63, ls), nullptr);
    EXPECT_NE(page_line(kWhite, 85, 0, 85, rs), nullptr);
    EXPECT_NE(page_line(kWhite, 86, rs, 81, rs), nullptr);
  }
}

TEST_F(C17Config, TrailingEdgeFlapsRudderSlatsAndGear) {
  // Trailing-edge flaps: 8 gives brackets only, 40 panels 6 high as well; each side its own.
  sim_.set_token_raw(907, 8);
  sim_.set_token_raw(908, 40);
  draw();
  EXPECT_FALSE(has_panel(-52, 0, 13, 1));
  EXPECT_NE(page_line(kWhite, -24, 0, -24, 14), nullptr);
  EXPECT_TRUE(has_panel(24, 0, 13, 6));
  EXPECT_TRUE(has_panel(39, 0, 13, 6));
  EXPECT_NE(page_line(kWhite, 53, 14, 49, 14), nullptr);
  // The flaps must be cleared here, since the rudder check below expects no green panel on the
  // whole page.
  sim_.set_token_raw(907, 0);
  sim_.set_token_raw(908, 0);

  // Rudder: 0.03 nothing; -0.3 panels 3 wide to the left with the bracket on that side.
  sim_.set_token_raw(786, 0.03);
  draw();
  EXPECT_TRUE(panels().empty());
  sim_.set_token_raw(786, -0.3);
  draw();
  // The panel's right edge stays on the centreline: x -3 plus width 3 is 0.
  EXPECT_TRUE(has_panel(-3, -60, 3, 18));
  EXPECT_TRUE(has_panel(-3, -39, 3, 18));
  EXPECT_NE(page_line(kWhite, -10, -62, -10, -58), nullptr);
  sim_.set_token_raw(786, 0.0);

  // Slats: 50 degrees on the left gives four outlined boxes 3 high, none on the right at 0.
  sim_.set_calculator("(A:LEADING EDGE FLAPS LEFT ANGLE,degrees)", 50.0);
  sim_.set_calculator("(A:LEADING EDGE FLAPS RIGHT ANGLE,degrees)", 0.0);
  draw();
  for (double x : {-28, -41, -54, -67}) EXPECT_TRUE(has_panel(x, 54, 9, 3)) << x;
  EXPECT_EQ(strokes(gp::RecordKind::DrawRectangle, kGreen).size(), 4u);
  // With the four left boxes found above, a total of exactly four proves that the right side drew
  // none.
  EXPECT_EQ(panels().size(), 4u);
  sim_.set_calculator("(A:LEADING EDGE FLAPS LEFT ANGLE,degrees)", 0.0);

  // Gear: 16300 in transit (red), 16301 down (green), 0 up (nothing).
  sim_.set_token_raw(332, 16300);
  // One above the in-transit value, so this pair pins the switch from red to green. The token
  // drives two boxes, at y 88 and y 106.
  sim_.set_token_raw(333, 16301);
  sim_.set_token_raw(334, 0);
  draw();
  EXPECT_TRUE(has_panel(-4, 72, 8, 10, kRed));
  EXPECT_TRUE(has_panel(-12, 88, 8, 12));
  EXPECT_TRUE(has_panel(-12, 106, 8, 12));
  // A raised gear must leave neither colour, hence the check for green and then for red.
  EXPECT_FALSE(has_panel(4, 88, 8, 12));
  EXPECT_FALSE(has_panel(4, 88, 8, 12, kRed));
  // The caption is fixed text: it stays although one gear is in transit and another is up.
  EXPECT_NE(text_at("GEAR DOWN", kCx - 26, kCy + 62), nullptr);
}

TEST_F(C17Config, SchematicAndAbsurdValues) {
  draw();
  EXPECT_NE(page_line(kWhite, 4, -3, 4, -75), nullptr);
  EXPECT_NE(page_line(kWhite, -17, 3, -90, 3), nullptr);
  EXPECT_EQ(strokes(gp::RecordKind::DrawArc, kWhite).size(), 3u);
  // With nothing deflected the page is only its outline and texts, with no green fill.
  EXPECT_TRUE(panels().empty());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN compares false with every threshold, and 1e300 is far beyond the range of an int, so these
  // values reach the paths that ordinary positions never do.
  for (double v : {nan, 1e300, -1e300}) {
    for (uint32_t t : {328u, 907u, 908u, 326u, 327u, 782u, 784u, 786u, 783u, 785u, 787u, 332u, 333u, 334u})
      sim_.set_token_raw(t, v);
    sim_.set_calculator("(A:LEADING EDGE FLAPS LEFT ANGLE,degrees)", v);
    draw();
    // Only the absence of recorded failures is required; what the page shows for such values is
    // left open.
    EXPECT_TRUE(rec_.failures().empty()) << v << "\n" << dump();
  }
}

}  // namespace
}  // namespace vyr::test
