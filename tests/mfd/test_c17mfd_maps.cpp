// The C-17 MFD map views 3, 4 and 5 through the recorder: the compass card's visible marks, the
// range labels, the course deviation scale and its MFCP switch, and the glideslope diamond on
// each view's own scale.
#include "mfd/c17mfd.h"
#include "tests/mfd/c17mfd_fixture.h"

namespace vyr::test {
namespace {

class C17Views : public C17mfd {
 protected:
  // The view's renderer alone, on a surface of the design size (or a multiple of it).
  void render(uint32_t view, int32_t scale = 1) {
    surface_ = std::make_unique<gp::PixelSurface>(246 * scale, 241 * scale);
    rec_.clear();
    surface_->set_recorder(&rec_);
    state_.pixel_width = 246 * scale;
    state_.pixel_height = 241 * scale;
    c17mfd_set_geometry(view);
    gp::Graphics g(surface_->hdc());
    if (view == 3) draw_map3_c17mfd(&state_, &g);
    if (view == 4) draw_map4_c17mfd(&state_, &g);
    if (view == 5) draw_map5_c17mfd(&state_, &g);
  }
  // White width-2 lines: the card's ticks (the views draw no other).
  int ticks() const {
    int n = 0;
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, kWhite)) n += r->pen.width == 2.0f;
    return n;
  }
  // The magenta diamond of the glideslope scale: its left point (110, g).
  const gp::DrawRecord* glideslope_diamond() const {
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLines, kMagenta)) {
      if (r->device.size() == 5 && std::fabs(r->device[1].X - (122 + 110)) < 0.01) return r;
    }
    return nullptr;
  }
};

TEST_F(C17Views, CardShowsOnlyTheMarksWithinItsArc) {
  struct Case {
    uint32_t view;
    double heading;
    int marks;
    std::vector<std::string> shown, hidden;
  };
  const Case cases[] = {
      {3, 0.0, 21, {"N", "33", "03"}, {"30", "06", "E", "W"}},
      {4, 90.0, 23, {"E", "06", "12"}, {"03", "15", "N", "S"}},
      {3, 357.5, 22, {"N", "33", "03"}, {"30", "06"}},
      {5, 0.0, 0, {}, {"N"}},  // no card
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.view << " heading " << c.heading);
    heading_magnetic = c.heading;
    render(c.view);
    EXPECT_EQ(ticks(), c.marks);
    for (const std::string& s : c.shown) EXPECT_NE(text(s), nullptr) << s;
    for (const std::string& s : c.hidden) EXPECT_EQ(text(s), nullptr) << s;
  }
  // "N" stands at the top of view 3's card at heading 0, at label radius 162.
  heading_magnetic = 0.0;
  render(3);
  expect_text_at(text("N"), 122 - 7, 200 - 162);
}

TEST_F(C17Views, RangeLabelsAreFractionsOfTheRange) {
  struct Case {
    uint32_t view;
    double range;
    std::vector<std::pair<std::string, gp::PointF>> labels;  // text and its design point from the centre
  };
  const Case cases[] = {
      {3, 80.0, {{"20", {-50, 0}}, {"40", {-92, 0}}, {"60", {-105, -83}}}},
      {4, 80.0, {{"40", {-66, -22}}, {"80", {-120, -42}}}},
      {5, 80.0, {{"20", {-50, -10}}, {"40", {-92, -10}}, {"60", {-117, 55}}}},
      // A ring's label shows its distance, its decimals included; whole numbers as before.
      {3, 10.0, {{"2.5", {-50, 0}}, {" 5", {-92, 0}}, {"7.5", {-105, -83}}}},
      {5, 5.0, {{"1.25", {-50, -10}}, {"2.5", {-92, -10}}, {"3.75", {-117, 55}}}},
      {4, 2.5, {{"1.25", {-66, -22}}, {"2.5", {-120, -42}}}},
      {3, 0.5, {{"0.125", {-50, 0}}, {"0.25", {-92, 0}}, {"0.375", {-105, -83}}}},
  };
  for (const int32_t scale : {1, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "view " << c.view << " range " << c.range << " scale " << scale);
      c17mfd_range = c.range;
      render(c.view, scale);
      for (const auto& [s, p] : c.labels)
        expect_text_at(text(s), (122 + p.X) * scale, (c17mfd_center_y + p.Y) * scale, 0.01 * scale);
    }
  }
  c17mfd_range = 10.0;
  render(3, 2);
  write_card("mfd_cards", "c17mfd_view3_rings_10nm.png");
}

TEST_F(C17Views, CourseDeviationScaleOfViewThreeFollowsItsSwitchAndTheSignal) {
  nav1_course_deviation = 63.5;  // a half-scale deviation: the diamond 25 right
  struct Case {
    uint32_t view, switch_on;
    bool signal;
    bool scale, diamond;
  };
  const Case cases[] = {{3, 1, true, true, true},  {3, 0, true, false, false}, {3, 1, false, false, false},
                        {4, 0, true, true, true},  {4, 1, false, true, false}, {5, 0, false, true, false},
                        {5, 0, true, true, true}};
  const int32_t mark_top[6] = {0, 0, 0, 29, 97, 191};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.view << " switch " << c.switch_on << " signal " << c.signal);
    c17mfd_course_dev_on = c.switch_on;
    nav1_received(c.signal);
    render(c.view);
    const double cy = c17mfd_center_y, m = mark_top[c.view];
    EXPECT_EQ(line_near(kWhite, 122 - 2, cy + m, 122 - 2, cy + m + 8) != nullptr, c.scale);
    EXPECT_EQ(line_near(kMagenta, 122 + 25, cy + m - 1, 122 + 20, cy + m + 4) != nullptr, c.diamond);
  }
}

TEST_F(C17Views, GlideslopeDiamondMovesAboutItsOwnScale) {
  struct Case {
    uint32_t view;
    double deviation;
    int32_t y;  // of the diamond's centre, from the view's centre
  };
  // Zero deviation: level with the centre of each view's mark (mark top + 2).
  const Case cases[] = {{3, 0, -45}, {4, 0, 15}, {5, 0, 80}, {4, 31.75, 25}, {5, -127, 40}, {3, 63.5, -25}};
  nav1_received(true, 0x40);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.view << " deviation " << c.deviation);
    nav1_glideslope_deviation = c.deviation;
    render(c.view);
    const gp::DrawRecord* d = glideslope_diamond();
    ASSERT_NE(d, nullptr) << dump();
    EXPECT_NEAR(d->device[1].Y, c17mfd_center_y + c.y, 0.01);
  }
  nav1_received(true, 0);  // no glideslope: the scale without its diamond
  render(4);
  EXPECT_EQ(glideslope_diamond(), nullptr);
  EXPECT_NE(line_near(kWhite, 122 + 111, 132 + 13, 122 + 111, 132 + 17), nullptr);
}

TEST_F(C17Views, HeadingBugAndReadoutOfEachView) {
  heading_magnetic = 100.0;
  heading_bug = 130.0;
  ground_speed = 312.0;
  for (const uint32_t view : {3u, 4u, 5u}) {
    SCOPED_TRACE(view);
    render(view);
    const double cy = c17mfd_center_y;
    const int32_t r = view == 4 ? 124 : 172;
    const gp::PointF top = rotated_point(122, cy, 30, 0, -r), centre(122, static_cast<float>(cy));
    EXPECT_EQ(line_near(kMagenta, centre.X, centre.Y, top.X, top.Y) != nullptr, view != 5);
    const int32_t gs_y[6] = {0, 0, 0, 30, 95, 190};
    expect_text_at(text("GS 312"), 0, cy + gs_y[view]);
    const gp::DrawRecord* readout = text("100");
    EXPECT_EQ(readout != nullptr, view != 4);  // view 4's readout is the heading box's
  }
}

}  // namespace
}  // namespace vyr::test
