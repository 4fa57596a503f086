// The PROLINE4 family on a desk panel: the two control panels clicked at their real sizes through
// every format, range, bearing pointer and overlay, the lamps at PRE_UPDATE, the popup window
// clearing the displays, and PNG cards of the four formats and of the EICAS.
#include <cmath>
#include <string>
#include <vector>

#include "display/display_state.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "guidance/lnav_vnav.h"
#include "mfd/mfd_state.h"
#include "mfd/pl4mfd.h"
#include "tests/e2e/pl4mfd_desk_fixture.h"

namespace vyr::test {
namespace {

namespace gp = gdiplus;

// Points on PROLINE4_MFD_CTRL (311 x 97): the format knob's outer halves, the range knob (the
// inner knob, over the format knob's middle), the TCAS key and the two selectors.
constexpr int32_t kFormatDownX = 128, kFormatUpX = 180, kRangeDownX = 145, kRangeUpX = 162, kKnobY = 35;

TEST_F(Pl4mfdDesk, FormatKnobStepsThroughTheFourFormatsBothWays) {
  ASSERT_EQ(pl4mfd_mode, 3u);
  struct Step {
    int32_t x;
    uint32_t mode;
    int32_t radius;
  };
  // Up: map -> arc -> plan -> HSI -> map; the radius changes only on entering the plan or the map.
  const Step up[] = {{kFormatUpX, 1, 140}, {kFormatUpX, 2, 70}, {kFormatUpX, 0, 70}, {kFormatUpX, 3, 140}};
  const Step down[] = {{kFormatDownX, 0, 140}, {kFormatDownX, 2, 70}, {kFormatDownX, 1, 70}, {kFormatDownX, 3, 140}};
  for (const auto* steps : {up, down}) {
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(click("PROLINE4_MFD_CTRL", steps[i].x, kKnobY));
      EXPECT_EQ(pl4mfd_mode, steps[i].mode) << i;
      EXPECT_EQ(pl4mfd_radius_px, steps[i].radius) << i;
    }
  }
  EXPECT_EQ(pl4mfd_range, 40.0);  // the format knob leaves the range alone
}

TEST_F(Pl4mfdDesk, RangeKnobWrapsBothWaysAndLeavesAnOffLadderRange) {
  const double up[] = {80, 160, 320, 5, 10, 20, 40};
  for (const double r : up) {
    ASSERT_TRUE(click("PROLINE4_MFD_CTRL", kRangeUpX, kKnobY));
    EXPECT_EQ(pl4mfd_range, r);
  }
  const double down[] = {20, 10, 5, 320, 160, 80, 40};
  for (const double r : down) {
    ASSERT_TRUE(click("PROLINE4_MFD_CTRL", kRangeDownX, kKnobY));
    EXPECT_EQ(pl4mfd_range, r);
  }
  EXPECT_EQ(pl4mfd_mode, 3u);  // the inner knob takes its clicks from the format knob
  pl4mfd_range = 25.0;
  click("PROLINE4_MFD_CTRL", kRangeUpX, kKnobY);
  click("PROLINE4_MFD_CTRL", kRangeDownX, kKnobY);
  EXPECT_EQ(pl4mfd_range, 25.0);
}

TEST_F(Pl4mfdDesk, TheInnerRangeKnobCoversTheMiddleOfTheFormatKnob) {
  enum Act { kNone, kFormatDown, kFormatUp, kRangeDown, kRangeUp };
  const struct {
    int32_t x;
    Act act;
  } points[] = {{119, kNone},      {120, kFormatDown}, {136, kFormatDown}, {137, kRangeDown}, {153, kRangeDown},
                {154, kRangeUp},   {170, kRangeUp},    {171, kFormatUp},   {188, kFormatUp},  {189, kNone}};
  for (const auto& p : points) {
    pl4mfd_mode = 3;
    pl4mfd_range = 40.0;
    std::string why;
    const bool hit = runner_.click(host::GaugeRef{"PROLINE4_MFD_CTRL"}, p.x, kKnobY, kMouseLeftSingle, why);
    EXPECT_EQ(hit, p.act != kNone) << p.x << ": " << why;
    const uint32_t mode = p.act == kFormatDown ? 0u : p.act == kFormatUp ? 1u : 3u;
    const double range = p.act == kRangeDown ? 20.0 : p.act == kRangeUp ? 80.0 : 40.0;
    EXPECT_EQ(pl4mfd_mode, mode) << p.x;
    EXPECT_EQ(pl4mfd_range, range) << p.x;
  }
}

TEST_F(Pl4mfdDesk, SelectorsCycleFourSourcesAndTheTcasKeyToggles) {
  for (const uint32_t expected : {1u, 2u, 3u, 0u}) {
    ASSERT_TRUE(click("PROLINE4_MFD_CTRL", 56, 28));
    EXPECT_EQ(pl4mfd_bearing_ptr1, expected);
    EXPECT_EQ(pl4mfd_bearing_ptr2, 0u);
  }
  for (const uint32_t expected : {1u, 2u, 3u, 0u}) {
    ASSERT_TRUE(click("PROLINE4_MFD_CTRL", 56, 67));
    EXPECT_EQ(pl4mfd_bearing_ptr2, expected);
  }
  ASSERT_TRUE(click("PROLINE4_MFD_CTRL", 190, 68));
  EXPECT_EQ(nd_tcas_on, 1u);
  ASSERT_TRUE(click("PROLINE4_MFD_CTRL", 190, 68));
  EXPECT_EQ(nd_tcas_on, 0u);
  // Between the controls there is nothing to click.
  std::string why;
  EXPECT_FALSE(runner_.click(host::GaugeRef{"PROLINE4_MFD_CTRL"}, 100, 80, kMouseLeftSingle, why));
}

TEST_F(Pl4mfdDesk, AuxKeysToggleTheirFlagsAndTheLampsFollowAtTheNextUpdate) {
  struct Key {
    int32_t x;
    uint32_t* flag;
  };
  const Key keys[6] = {{28, &nd_tcas_on},         {73, &pl4mfd_intersections_on}, {116, &pl4mfd_navaids_on},
                       {161, &pl4mfd_ndbs_on},    {205, &pl4mfd_airports_on},     {250, &nd_boundaries_on}};
  const auto lamp_lit = [&](int n) {
    const ElementHeader* e = element("PROLINE4_AUX_CTRL", n);
    return e != nullptr && (e->image_flags & kImageHidden) == 0;
  };
  runner_.frame();
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(lamp_lit(n)) << n;
  for (int k = 0; k < 6; ++k) {
    ASSERT_TRUE(click("PROLINE4_AUX_CTRL", keys[k].x + 18, 46));
    EXPECT_EQ(*keys[k].flag, 1u) << k;
    EXPECT_FALSE(lamp_lit(k + 1)) << "lit before the update " << k;
    runner_.frame();
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(lamp_lit(n), n <= k + 1) << "key " << k << " lamp " << n;
  }
  // The overlay keys act on every family; the NDB key on the PROLINE4 MFD alone.
  EXPECT_EQ(nd_navaids_on, 1u);
  EXPECT_EQ(nd_airports_on, 1u);
  EXPECT_EQ(nd_intersections_on, 1u);
  // A flag changed elsewhere is shown too; a value other than exactly 1 leaves the lamp dark.
  ASSERT_TRUE(click("PROLINE4_MFD_CTRL", 190, 68));  // TCAS from the other panel: off
  nd_boundaries_on = 2;
  runner_.frame();
  EXPECT_FALSE(lamp_lit(1));
  EXPECT_FALSE(lamp_lit(6));
  EXPECT_TRUE(lamp_lit(4));
  ASSERT_TRUE(click("PROLINE4_AUX_CTRL", 161 + 18, 46));
  runner_.frame();
  EXPECT_EQ(pl4mfd_ndbs_on, 0u);
  EXPECT_FALSE(lamp_lit(4));
}

TEST_F(Pl4mfdDesk, ThePopupWindowClearsEveryInstanceButTheOneMarkedWn) {
  runner_.frames(20);
  sim_.set_window_visible(4018, true);
  const gp::Recorder& main = record_frame("PROLINE4_MFD");
  ASSERT_FALSE(main.records.empty());
  EXPECT_EQ(main.count(gp::RecordKind::DrawString), 0);
  EXPECT_EQ(main.count(gp::RecordKind::Clear), 1);
  const gp::Recorder& eicas = record_frame("PROLINE_EICAS");
  EXPECT_EQ(eicas.count(gp::RecordKind::DrawString), 0);
  const gp::Recorder& popup = record_frame("PROLINE4_MFD_NB", 2);
  EXPECT_GT(popup.count(gp::RecordKind::DrawString), 10);
}

// Every layer and format leaves the transform it set up undone: the last transform record of a
// frame is the design-grid scale of the surface.
void expect_ends_at_grid_scale(const gp::Recorder& rec, double sx, double sy) {
  const gp::DrawRecord* last = nullptr;
  for (const gp::DrawRecord& r : rec.records) {
    if (r.kind == gp::RecordKind::ResetTransform || r.kind == gp::RecordKind::ScaleTransform ||
        r.kind == gp::RecordKind::TranslateTransform || r.kind == gp::RecordKind::RotateTransform ||
        r.kind == gp::RecordKind::SetTransform) {
      last = &r;
    }
  }
  ASSERT_NE(last, nullptr);
  EXPECT_NEAR(last->transform[0], sx, 1e-5);
  EXPECT_NEAR(last->transform[3], sy, 1e-5);
  EXPECT_NEAR(last->transform[1], 0.0, 1e-9);
  EXPECT_NEAR(last->transform[4], 0.0, 1e-9);
  EXPECT_NEAR(last->transform[5], 0.0, 1e-9);
}

TEST_F(Pl4mfdDesk, CardsOfTheFourFormatsWithARouteAtTwoSizes) {
  load_route_with_disco();
  sim_.nav1_ident = "SEA";
  sim_.set_token(49, 1.0);    // NAV1 received
  sim_.set_token(31, 12.0);   // DME
  sim_.set_token(58, 1.0);    // NAV2 received
  sim_.set_token(64, 0.45);
  pl4mfd_bearing_ptr1 = 1;
  pl4mfd_bearing_ptr2 = 3;
  set_lnav_engaged(1);
  pl4mfd_navaids_on = 1;
  pl4mfd_airports_on = 1;
  runner_.frames(36);
  const struct {
    uint32_t mode;
    double range;
    const char* name;
  } formats[] = {{3, 40, "map"}, {2, 80, "plan"}, {0, 40, "hsi"}, {1, 20, "arc"}};
  for (const auto& f : formats) {
    pl4mfd_mode = f.mode;
    pl4mfd_range = f.range;
    runner_.frames(2);
    const gp::Recorder& rec = record_frame("PROLINE4_MFD");
    expect_ends_at_grid_scale(rec, 1.0, 1.0);
    if (f.mode >= 2) {
      // The table's rows: OLM active, the discontinuity passed over to BTG, KPDX the destination.
      const double y0 = f.mode == 3 ? 30 : 31, y1 = 40, y2 = f.mode == 3 ? 50 : 49;
      const struct {
        const char* text;
        double y;
        gp::ARGB colour;
      } rows[] = {{"OLM   ", y0, 0xFFFF13D5u}, {"BTG   ", y1, 0xFFDEE6E9u}, {"KPDX  ", y2, 0xFFDEE6E9u}};
      for (const auto& r : rows) {
        const gp::DrawRecord* t = rec.find_text(r.text);
        ASSERT_NE(t, nullptr) << f.name << " " << r.text;
        EXPECT_NEAR(t->device[0].X, 0.0, 0.01);
        EXPECT_NEAR(t->device[0].Y, r.y, 0.01) << f.name << " " << r.text;
        EXPECT_EQ(t->color, r.colour);
      }
      EXPECT_EQ(rec.find_text("DISCO"), nullptr);
      EXPECT_NE(rec.find_text("---LB"), nullptr);  // no top of climb on this flight yet
    }
    expect_ends_at_grid_scale(record_frame("PROLINE4_MFD_NB"), 2.0, 2.0);
    EXPECT_TRUE(rec_.failures().empty()) << f.name;
    card("PROLINE4_MFD", std::string("pl4mfd_") + f.name + ".png");
    card("PROLINE4_MFD_NB", std::string("pl4mfd_") + f.name + "_double.png");
  }
}

TEST_F(Pl4mfdDesk, CardsOfTheCompassFormatsOnTheNavReceiver) {
  sim_.nav1_ident = "OLM";
  sim_.nav1_obs = 190.0;
  sim_.set_token(49, 1.0);     // NAV1 received
  sim_.set_token(550, 350.0);  // station a little left of the nose
  sim_.set_token(40, 40.0);    // course deviation
  sim_.set_token(31, 25.0);    // DME
  sim_.set_token(20, 200.0);   // ADF received
  sim_.set_token(39, 60.0);
  pl4mfd_bearing_ptr1 = 1;
  pl4mfd_bearing_ptr2 = 2;
  for (const auto& [mode, name] : {std::pair{0u, "hsi"}, {1u, "arc"}}) {
    pl4mfd_mode = mode;
    runner_.frames(20);
    const gp::Recorder& rec = record_frame("PROLINE4_MFD");
    EXPECT_EQ(rec.find_text("NAV1       CRS 190")->device[0].Y, 20.0f) << rec.dump();
    EXPECT_NE(rec.find_text("OLM            25NM"), nullptr);
    EXPECT_NE(rec.find_text("VOR1"), nullptr);
    EXPECT_NE(rec.find_text("ADF"), nullptr);
    card("PROLINE4_MFD", std::string("pl4mfd_") + name + "_nav1.png");
  }
}

TEST_F(Pl4mfdDesk, CardOfTheEicasWithTheEnginesApart) {
  sim_.set_token(626, 95.0);  // N1
  sim_.set_token(645, 80.0);
  sim_.set_token(627, 88.0);  // N2
  sim_.set_token(646, 75.0);
  sim_.set_token(421, 2450.0);  // fuel flow
  sim_.set_token(460, 1890.0);
  sim_.set_token(562, 45.0);  // oil pressure, psi
  sim_.set_token(572, 38.0);
  sim_.set_token(561, 95.0);  // oil temperature, degrees C
  sim_.set_token(571, 82.0);
  runner_.frames(20);  // the display power is sampled once a second
  const gp::Recorder& rec = record_frame("PROLINE_EICAS");
  // Engine 1 on the left dial and in the right-hand column, engine 2 the other way round.
  const struct {
    const char* text;
    double x, y;
  } expected[] = {{"95.0", 100 - 95, 55 - 15}, {"80.0", 270 - 95, 55 - 15}, {"75.0", 335, 10},
                  {"1890", 335, 28},          {"38", 335, 46},             {"82", 335, 82}};
  for (const auto& e : expected) {
    const gp::DrawRecord* r = rec.find_text(e.text);
    ASSERT_NE(r, nullptr) << e.text << rec.dump();
    EXPECT_NEAR(r->device[0].X, e.x, 0.01) << e.text;
    EXPECT_NEAR(r->device[0].Y, e.y, 0.01) << e.text;
  }
  // Engine 1's values end at the right edge: a right-to-left box 16 units per character.
  for (const auto& [text, y] : {std::pair{"88.0", 10.0}, {"2450", 28.0}, {"45", 46.0}, {"95", 82.0}}) {
    const gp::DrawRecord* r = rec.find_text(text);
    ASSERT_NE(r, nullptr) << text;
    EXPECT_TRUE(r->has_format && (r->format_flags & gp::StringFormatFlagsDirectionRightToLeft)) << text;
    ASSERT_GE(r->device.size(), 2u);
    EXPECT_NEAR(r->device[1].X, 485.0, 0.01) << text;
    EXPECT_NEAR(r->device[0].Y, y, 0.01) << text;
  }
  expect_ends_at_grid_scale(rec, 1.0, 1.0);
  card("PROLINE_EICAS", "pleicas.png");
  // The half-size strip draws the same picture at half the scale.
  const gp::Recorder& half = record_frame("PROLINE_EICAS", 2);
  const gp::DrawRecord* n1 = half.find_text("95.0");
  ASSERT_NE(n1, nullptr);
  EXPECT_NEAR(n1->device[0].X, 2.5, 0.01);
  EXPECT_NEAR(n1->device[0].Y, 20.0, 0.01);
  expect_ends_at_grid_scale(half, 0.5, 0.5);
  card("PROLINE_EICAS", "pleicas_half.png", 2);
}

}  // namespace
}  // namespace vyr::test
