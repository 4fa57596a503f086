// P1000 PFD speed and altitude tapes: which marks and labels stand where, the rolling drums, the
// bugs and the ground block. Coordinates of the scales are in half pixels of the design grid.
#include <algorithm>
#include <cmath>
#include <set>

#include "tests/pfd/p1000pfd_fixture.h"

namespace vyr::test {
namespace {

class P1000Tapes : public P1000Pfd {
 protected:
  // Cyan fills with their first point between x_lo and x_hi above y_hi: the bug of one tape.
  std::vector<const gp::DrawRecord*> bugs(double x_lo, double x_hi, double y_hi = 170) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord* r : fills(gp::RecordKind::FillPolygon, kP1000pfdCyan)) {
      if (r->device[0].X >= x_lo && r->device[0].X <= x_hi && r->device[0].Y < y_hi) out.push_back(r);
    }
    return out;
  }
  // Labels of a scale in white: text -> design y (half units back to design units).
  std::set<std::string> labels_between(double x_lo, double x_hi) const {
    std::set<std::string> out;
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind == gp::RecordKind::DrawString && r.color == kP1000pfdWhite && !r.device.empty() &&
          r.device[0].X >= x_lo && r.device[0].X <= x_hi && r.font.size == 24.0f) {
        out.insert(r.text);
      }
    }
    return out;
  }
  const gp::DrawRecord* label_record(const std::string& s) const {
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind == gp::RecordKind::DrawString && r.text == s && r.color == kP1000pfdWhite) return &r;
    }
    return nullptr;
  }
  // Green drum digits at a design x: text -> design y of their top.
  std::vector<std::pair<std::string, double>> drum_at(double x, double tol = 0.6) const {
    std::vector<std::pair<std::string, double>> out;
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind == gp::RecordKind::DrawString && r.color == kP1000pfdGreen && !r.device.empty() &&
          std::fabs(r.device[0].X - x) <= tol) {
        out.emplace_back(r.text, r.device[0].Y);
      }
    }
    return out;
  }
};

TEST_F(P1000Tapes, SpeedMarksAndLabelsAroundTheSpeed) {
  indicated_airspeed = 123.4;
  draw();
  EXPECT_EQ(labels_between(0, 2), (std::set<std::string>{"140", "160", "180", "200", "120", "100", "80", "60"}));
  // 140 lies 17 knots above: 89 - 1.475 x 17 in half units of the 314-high grid.
  const gp::DrawRecord* l140 = label_record("140");
  ASSERT_NE(l140, nullptr);
  EXPECT_NEAR(l140->device[0].Y, std::trunc((89 - 1.475 * 17) * 2) / 2, 0.01);
  // The readout: 1, 2 and a units drum with 3 centred, moved down by the tenths (4).
  const auto units = drum_at(20);
  ASSERT_EQ(units.size(), 5u);
  EXPECT_EQ(units[2].first, "3");
  EXPECT_NEAR(units[2].second, 88 + 4, 0.6);
  EXPECT_EQ(units[0].first, "5");
  EXPECT_EQ(drum_at(11)[1].first, "2");
  EXPECT_EQ(drum_at(1)[1].first, "1");
}

TEST_F(P1000Tapes, NoSpeedMarksBelowZero) {
  indicated_airspeed = 8.0;
  draw();
  // The zero mark is the last one below.
  EXPECT_EQ(labels_between(0, 2), (std::set<std::string>{"20", "40", "60", "80", "0"}));
  int ticks_below = 0;
  for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, kP1000pfdWhite)) {
    if (r->device[0].X > 26 && r->device[0].X < 28 && r->device[0].Y > 95) ++ticks_below;
  }
  EXPECT_EQ(ticks_below, 1);
  EXPECT_EQ(drum_at(20)[2].first, "8");
  EXPECT_EQ(drum_at(11)[1].first, "0");
}

TEST_F(P1000Tapes, SpeedDrumsRollTogetherThroughNines) {
  indicated_airspeed = 99.5;
  draw();
  const auto tens = drum_at(11), hundreds = drum_at(1);
  ASSERT_EQ(tens.size(), 3u);
  ASSERT_EQ(hundreds.size(), 3u);
  EXPECT_EQ(tens[1].first, "9");
  EXPECT_NEAR(tens[1].second, 88 + 5, 0.6);
  EXPECT_EQ(hundreds[1].first, "0");
  EXPECT_NEAR(hundreds[1].second, 88 + 5, 0.6);
  EXPECT_EQ(hundreds[0].first, "1");
}

TEST_F(P1000Tapes, SpeedBugWithin70Knots) {
  indicated_airspeed = 200.0;
  ap_speed_bug = 280.0;
  draw();
  EXPECT_TRUE(bugs(30, 40).empty());
  ap_speed_bug = 230.0;
  draw();
  const auto bug = bugs(30, 40);
  ASSERT_EQ(bug.size(), 1u);
  EXPECT_NEAR(bug[0]->device[0].Y, 95 - 44.25, 0.01);
  EXPECT_NEAR(bug[0]->device[0].X, 36, 0.01);
}

TEST_F(P1000Tapes, AltitudeMarksLabelsAndDrums) {
  indicated_altitude = 12345.0;
  radio_altitude = 9000.0;
  draw();
  EXPECT_EQ(labels_between(225, 228),
            (std::set<std::string>{"12500", "13000", "13500", "12000", "11500"}));
  const auto last_two = drum_at(248);
  ASSERT_EQ(last_two.size(), 5u);
  EXPECT_EQ(last_two[2].first, "40");
  EXPECT_NEAR(last_two[2].second, 89 + 2, 0.01);
  EXPECT_EQ(drum_at(238)[1].first, "3");
  EXPECT_NEAR(drum_at(238)[1].second, 87, 0.01);
  EXPECT_EQ(drum_at(231)[1].first, "2");
  EXPECT_EQ(drum_at(224)[1].first, "1");
}

TEST_F(P1000Tapes, AltitudeDrumsRollNearTheNextThousand) {
  indicated_altitude = 9985.0;
  draw();
  for (const double x : {238.0, 231.0, 224.0}) {
    const auto d = drum_at(x);
    ASSERT_EQ(d.size(), 3u) << x;
    EXPECT_NEAR(d[1].second, 87 + 2, 0.01) << x;
  }
  EXPECT_EQ(drum_at(231)[1].first, "9");
}

TEST_F(P1000Tapes, NoAltitudeLabelsBelowZero) {
  indicated_altitude = 300.0;
  draw();
  EXPECT_EQ(labels_between(225, 228), (std::set<std::string>{"  500", " 1000", " 1500", "    0"}));
}

TEST_F(P1000Tapes, SelectedAltitudeChevronAndBugWithin750Feet) {
  indicated_altitude = 5000.0;
  ap_altitude_bug = 5800.0;
  draw();
  EXPECT_TRUE(bugs(214, 222, 170).empty());
  ap_altitude_bug = 5500.0;
  draw();
  const auto bug = bugs(214, 222, 170);
  ASSERT_EQ(bug.size(), 1u);
  EXPECT_NEAR(bug[0]->device[0].Y, 95 - 0.122 * 500, 0.01);
}

TEST_F(P1000Tapes, GroundBlockAtTheRadioAltitude) {
  radio_altitude = 100.0;
  draw();
  const auto ground = fills(gp::RecordKind::FillPolygon, kP1000pfdGround);
  ASSERT_EQ(ground.size(), 1u);
  EXPECT_NEAR(ground[0]->device[0].Y, 107, 0.01);
}

}  // namespace
}  // namespace vyr::test
