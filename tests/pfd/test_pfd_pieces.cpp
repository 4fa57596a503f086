// The pieces every primary flight display draws with: the readout fields and drum columns, the
// flight-director bar steps and cross pointers, the flight path vector's limits and the readout
// window, checked on their own against a recording context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guidance/fms_state.h"
#include "pfd/pfd_frames.h"
#include "pfd/pfd_state.h"
#include "tests/support/display_bench.h"

namespace vyr::test {
namespace {

using pfd::FdCross;
using pfd::FpvRange;

class PfdPieces : public DisplayBench {
 protected:
  void SetUp() override {
    DisplayBench::SetUp();
    fd_bank_bar = fd_pitch_bar = 0.0;
    fd_bank_command = fd_pitch_command = 0.0;
    fms_frame_counter = 0;
  }
};

TEST(PfdReadoutFields, AltitudeAndSpeedFieldsKeepTheirFiguresInPlace) {
  // The drums read fixed places of the field: the altitude's hundreds at 3 and tens at 4, the
  // speed's units at 3; a field that loses its leading blanks rolls the wrong figures.
  struct Case {
    bool altitude;
    double value;
    int decimals;
    const char* field;
  };
  const Case cases[] = {
      {true, 5.0, 0, "   05"},       {true, -40.0, 0, "   -40"},    {true, 99.6, 0, "   100"},
      {true, 100.0, 0, "  100"},     {true, 9999.0, 0, " 9999"},    {true, 10000.0, 0, "10000"},
      {true, 5.3, 1, "   5.3"},      {true, 950.4, 1, "  950.4"},   {true, 12345.6, 1, "12345.6"},
      {false, 5.5, 1, "  5.5"},      {false, 42.0, 1, " 42.0"},     {false, 250.5, 1, "250.5"},
      {false, 0.5, 5, "  0.50000"},  {false, 99.5, 5, " 99.50000"}, {false, 7.0, 0, "  7"},
  };
  for (const Case& c : cases) {
    const std::string f = c.altitude ? pfd::altitude_field(c.value, c.decimals) : pfd::speed_field(c.value, c.decimals);
    EXPECT_EQ(f, c.field) << c.value << " with " << c.decimals << " decimals";
  }
  EXPECT_EQ(pfd::digit_at(pfd::speed_field(42.0, 1), 3), 2);
  EXPECT_EQ(pfd::digit_at(pfd::altitude_field(1234.0, 0), 4), 3);
}

TEST(PfdReadoutFields, DrumColumnsRunFromTheTopOfTheWindow) {
  struct Case {
    int d, step, top;
    bool higher_on_top;
    int figures[5];
  };
  const Case cases[] = {
      {8, 2, 8, true, {2, 0, 8, 6, 4}},   // the tens drum wraps past 80 to 00 and 20
      {8, 2, 8, false, {4, 6, 8, 0, 2}},  // on a tape growing downwards the higher figures are below
      {0, 1, 9, true, {2, 1, 0, 9, 8}},
      {9, 1, 9, false, {7, 8, 9, 0, 1}},
  };
  for (const Case& c : cases) {
    const pfd::DrumColumn column = pfd::drum_column(pfd::make_drum(c.d, c.step, c.top), c.higher_on_top);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(column.figures[i], c.figures[i]) << "drum " << c.d << " row " << i;
  }
}

TEST_F(PfdPieces, FlightDirectorBarsStepTowardsTheirTargetsAndThePitchLimit) {
  struct Case {
    double start, pitch_command, step, limit, expected;
  };
  const Case cases[] = {
      {19.95, 50.0, 0.1, 20.0, 20.0},    // held at the limit, not stepped past it
      {20.0, 50.0, 0.1, 20.0, 20.0},
      {19.95, 50.0, 0.1, 0.0, 20.05},    // without a limit the bar steps on
      {0.0, -30.0, 0.11, 20.0, -0.11},   // a limit holds the target, not the step
      {-20.0, -30.0, 0.11, 20.0, -20.0},
  };
  for (const Case& c : cases) {
    fd_pitch_bar = c.start;
    fd_pitch_command = c.pitch_command;
    fd_bank_bar = 0.0;
    fd_bank_command = 10.0;
    pfd::update_fd_bars(0.0, 0.0, c.step, c.limit);
    EXPECT_NEAR(fd_pitch_bar, c.expected, 1e-9) << "from " << c.start << " limit " << c.limit;
    EXPECT_NEAR(fd_bank_bar, -0.33, 1e-9);
  }
}

TEST_F(PfdPieces, CrossPointersHeldWithinTheirLimitOnly) {
  gp::Graphics* g = layer_graphics(400, 400);
  pfd::PfdTools t("Arial");
  fd_bank_bar = 1e6;
  fd_pitch_bar = -1e6;
  pfd::draw_fd_cross(g, t, FdCross{pfd::kMagenta, 3, 2.28, 2.28, 50, 360.0});
  std::vector<const gp::DrawRecord*> lines = of(gp::RecordKind::DrawLine);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->world.at(0).X, 820.0f);  // 2.28 x 360, truncated
  EXPECT_EQ(lines[0]->world.at(0).Y, -50.0f);
  EXPECT_EQ(lines[1]->world.at(0).Y, -820.0f);

  fd_bank_bar = 10.0;
  fd_pitch_bar = -5.0;
  g = layer_graphics(400, 400);
  pfd::draw_fd_cross(g, t, FdCross{pfd::kGreen, 2, 1.8, 1.8, 33, 0.0});
  lines = of(gp::RecordKind::DrawLine);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->world.at(0).X, 18.0f);
  EXPECT_EQ(lines[0]->world.at(1).Y, 33.0f);
  EXPECT_EQ(lines[1]->world.at(0).Y, -9.0f);
  EXPECT_EQ(lines[1]->pen.color, pfd::kGreen);
}

TEST_F(PfdPieces, FlightPathVectorFlashesBeyondItsRangeAndIsHeldOnlyWhenClamped) {
  struct Case {
    int32_t x, y;
    bool clamp;
    uint32_t counter;
    bool drawn;
    float left, top;  // the circle's box corner
  };
  const Case cases[] = {
      {10, 5, false, 12, true, 4, -1},      // within the range it never flashes
      {100, 5, false, 3, true, 94, -1},     // beyond it, shown where it is on the first 8 ticks
      {100, 5, false, 8, false, 0, 0},      // and hidden on the other 10
      {100, 5, true, 7, true, 77, -1},      // held at the limit when clamped
      {0, -90, true, 0, true, -6, -66},
      {0, -90, true, 17, false, 0, 0},
  };
  for (const Case& c : cases) {
    fms_frame_counter = c.counter;
    gp::Graphics* g = layer_graphics(400, 400);
    pfd::PfdTools t("Arial");
    pfd::draw_flight_path_vector(g, t.pen(pfd::kWhite, 2), c.x, c.y, FpvRange{83, 60, c.clamp});
    const std::vector<const gp::DrawRecord*> circles = of(gp::RecordKind::DrawEllipse);
    ASSERT_EQ(circles.size(), c.drawn ? 1u : 0u) << c.x << "," << c.y << " tick " << c.counter;
    if (!c.drawn) {
      EXPECT_TRUE(of(gp::RecordKind::DrawLine).empty());
      continue;
    }
    EXPECT_EQ(circles[0]->world.at(0).X, c.left);
    EXPECT_EQ(circles[0]->world.at(0).Y, c.top);
    EXPECT_EQ(of(gp::RecordKind::DrawLine).size(), 3u);
  }
}

TEST_F(PfdPieces, ReadoutWindowClipsItsFiguresAndLiftsTheClipBeforeItsOutline) {
  gp::Graphics* g = layer_graphics(200, 200);
  pfd::PfdTools t("Arial");
  const gp::Point pts[] = {{10, 10}, {60, 10}, {60, 30}, {10, 30}, {10, 10}};
  {
    pfd::ReadoutWindow window(g, t.brush(pfd::kBlack), pts, 5);
    pfd::draw_label(g, t.font(12), t.brush(pfd::kGreen), 20, 12, "5");
    window.close(t.pen(pfd::kWhite, 1));
  }
  pfd::draw_label(g, t.font(12), t.brush(pfd::kGreen), 100, 100, "X");
  const std::vector<const gp::DrawRecord*> texts = of(gp::RecordKind::DrawString);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_TRUE(texts[0]->clipped);
  EXPECT_FALSE(texts[1]->clipped);
  const std::vector<const gp::DrawRecord*> outline = of(gp::RecordKind::DrawLines);
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_FALSE(outline[0]->clipped);
  EXPECT_EQ(outline[0]->world.size(), 5u);
  ASSERT_EQ(of(gp::RecordKind::FillPolygon).size(), 1u);
}

}  // namespace
}  // namespace vyr::test
