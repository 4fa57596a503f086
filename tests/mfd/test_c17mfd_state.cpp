// The C-17 MFD's format state: the slots each MFD keeps, the steps of the NAV and ENG keys, the
// "MFDXn mode" requests (with the hide request and a variable that cannot be found), and the
// draw entry's handling of power, MFD 0, a null device context and an empty surface.
#include <limits>

#include "frame/gauge_table.h"
#include "frame/panel_services.h"
#include "tests/frame/gauge_instance.h"
#include "tests/mfd/c17mfd_fixture.h"

namespace vyr::test {
namespace {

using C17State = C17mfd;

TEST_F(C17State, EachMfdStartsOnItsOwnFormat) {
  EXPECT_EQ(c17mfd1_format, 1u);
  EXPECT_EQ(c17mfd2_format, 3u);
  EXPECT_EQ(c17mfd3_format, 9u);
  EXPECT_EQ(c17mfd4_format, 10u);
  for (uint32_t* s : {&c17mfd1_last_nav_format, &c17mfd2_last_nav_format, &c17mfd3_last_nav_format,
                      &c17mfd4_last_nav_format}) {
    EXPECT_EQ(*s, 0u);
  }
  for (uint32_t* s : {&c17mfd1_last_engine_format, &c17mfd2_last_engine_format, &c17mfd3_last_engine_format,
                      &c17mfd4_last_engine_format}) {
    EXPECT_EQ(*s, 9u);
  }
  EXPECT_EQ(c17mfd_route_on, 1u);
  EXPECT_EQ(c17mfd_course_dev_on, 1u);
}

TEST_F(C17State, DrawingAnotherMfdBetweenTwoDrawsLeavesTheFirstOnItsFormat) {
  c17mfd1_format = 0;
  c17mfd2_format = 6;
  draw(1);
  EXPECT_NE(text("CRS"), nullptr);  // the HSI
  draw(2);
  EXPECT_EQ(c17mfd_format, 6u);
  EXPECT_NE(text("80 NM"), nullptr);  // the plan
  c17mfd_nav_key(0, 0, 0);            // a key between the draws acts on the MFD drawn last
  EXPECT_EQ(c17mfd_format, 0u);
  draw(1);
  EXPECT_EQ(c17mfd_format, 0u);
  EXPECT_NE(text("CRS"), nullptr);
  EXPECT_EQ(c17mfd2_format, 6u);  // stored at the end of MFD 2's draw, before the key
}

TEST_F(C17State, NavigationAndEngineKeysStepTheCurrentFormat) {
  struct Case {
    uint32_t format, last_nav, last_engine;
    MouseHandler key;
    uint32_t format_after, last_nav_after, last_engine_after;
  };
  const Case cases[] = {
      {0, 0, 9, c17mfd_nav_key, 3, 3, 9},   {3, 3, 9, c17mfd_nav_key, 6, 6, 9},
      {4, 3, 9, c17mfd_nav_key, 6, 6, 9},   {5, 0, 9, c17mfd_nav_key, 6, 6, 9},
      {6, 6, 9, c17mfd_nav_key, 0, 0, 9},   {1, 6, 9, c17mfd_nav_key, 1, 6, 9},
      {2, 3, 9, c17mfd_nav_key, 2, 3, 9},   {10, 6, 9, c17mfd_nav_key, 6, 6, 9},
      {12, 0, 9, c17mfd_nav_key, 0, 0, 9},  {40, 3, 9, c17mfd_nav_key, 3, 3, 9},
      {9, 0, 9, c17mfd_eng_key, 10, 0, 10}, {10, 0, 10, c17mfd_eng_key, 11, 0, 11},
      {11, 0, 11, c17mfd_eng_key, 9, 0, 9}, {1, 0, 11, c17mfd_eng_key, 11, 0, 11},
      {6, 6, 10, c17mfd_eng_key, 10, 6, 10}, {3, 3, 9, c17mfd_pfd_key, 1, 3, 9},
      {0, 0, 9, c17mfd_cfg_key, 12, 0, 9},  {5, 3, 9, c17mfd_blank_key, 5, 3, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "format " << c.format << " last nav " << c.last_nav);
    c17mfd_format = c.format;
    c17mfd_last_nav_format = c.last_nav;
    c17mfd_last_engine_format = c.last_engine;
    EXPECT_EQ(c.key(0, 0, kMouseLeftSingle), 0);
    EXPECT_EQ(c17mfd_format, c.format_after);
    EXPECT_EQ(c17mfd_last_nav_format, c.last_nav_after);
    EXPECT_EQ(c17mfd_last_engine_format, c.last_engine_after);
  }
}

class C17Requests : public C17mfd {
 protected:
  void SetUp() override {
    C17mfd::SetUp();
    for (const char* v : {"MFDX1 mode", "MFDX2 mode", "MFDX3 mode", "MFDX4 mode"}) sim_.create_named(v, 10.0);
    gauge_ = std::make_unique<GaugeInstance>("C17_MFD", "2");
  }
  bool hidden() { return (gauge_->element(1)->image_flags & kImageHidden) != 0; }
  void request(double v) {
    sim_.set_named("MFDX2 mode", v);
    ProcessMFDX2(gauge_->header());
  }
  std::unique_ptr<GaugeInstance> gauge_;
};

TEST_F(C17Requests, EachValueActsOnceOnItsMfdsSlots) {
  struct Case {
    uint32_t slot, last_nav;
    double v;
    uint32_t slot_after, last_nav_after;
  };
  const Case cases[] = {
      {3, 0, 0, 1, 0},   {9, 0, 1, 0, 0},  // an engine page goes back to the last navigation format
      {0, 0, 1, 3, 3},   {3, 3, 1, 6, 6},   {5, 4, 1, 6, 6},   {6, 6, 1, 0, 0},   {1, 6, 1, 6, 6},
      {11, 0, 3, 9, 0},  {9, 0, 3, 10, 0},  {10, 0, 3, 11, 0}, {1, 0, 3, 9, 0},   {0, 0, 7, 12, 0},
      {3, 0, -4, 12, 0}, {3, 3, 1.9, 6, 6}, {9, 0, 3.5, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " value " << c.v);
    c17mfd2_format = c.slot;
    c17mfd2_last_nav_format = c.last_nav;
    c17mfd1_format = 1;
    request(c.v);
    EXPECT_EQ(c17mfd2_format, c.slot_after);
    EXPECT_EQ(c17mfd2_last_nav_format, c.last_nav_after);
    EXPECT_EQ(sim_.named("MFDX2 mode"), 10.0);  // acted on once
    EXPECT_EQ(c17mfd1_format, 1u);               // another MFD's slot is left alone
    EXPECT_EQ(c17mfd2_last_engine_format, 9u);
    ProcessMFDX2(gauge_->header());
    EXPECT_EQ(c17mfd2_format, c.slot_after);  // 10: nothing pending
  }
}

TEST_F(C17Requests, AHideRequestHidesWhileTheValueStaysTwoAndAnyRequestShowsAgain) {
  c17mfd2_format = 3;  // already on map view 3: hidden all the same
  request(2);
  EXPECT_TRUE(hidden());
  EXPECT_EQ(c17mfd2_format, 3u);
  EXPECT_EQ(sim_.named("MFDX2 mode"), 2.0);  // left at 2
  ProcessMFDX2(gauge_->header());
  EXPECT_TRUE(hidden());
  EXPECT_EQ(gauge_->element(0)->image_flags & kImageHidden, 0u);  // the bezel stays
  request(0);
  EXPECT_FALSE(hidden());
  EXPECT_EQ(c17mfd2_format, 1u);
  // Hidden, then moved to view 4 by the control panel: the next request still shows it.
  request(2);
  c17mfd2_format = 4;
  request(3);
  EXPECT_FALSE(hidden());
  EXPECT_EQ(c17mfd2_format, 9u);
}

TEST_F(C17Requests, AVariableThatCannotBeReadIsNoRequest) {
  // Without the variable (or with a value that is no number) nothing changes: the PFD is not
  // forced on the MFD, and nothing is written.
  GaugeInstance mfd4("C17_MFD", "4");
  c17mfd4_format = 10;
  ProcessMFDX4(mfd4.header());
  EXPECT_EQ(c17mfd4_format, 10u);
  EXPECT_FALSE(sim_.has_named("MFDX4 mode") && sim_.named("MFDX4 mode") != 10.0);
  sim_.set_named("MFDX3 mode", std::numeric_limits<double>::quiet_NaN());
  GaugeInstance mfd3("C17_MFD", "3");
  c17mfd3_format = 11;
  ProcessMFDX3(mfd3.header());
  EXPECT_EQ(c17mfd3_format, 11u);
}

TEST_F(C17State, PowerOffAndMfdZeroClearTheSurfaceAndStoreNothing) {
  c17mfd1_format = 0;
  display_power = 0;
  draw(1);
  EXPECT_EQ(count(gp::RecordKind::DrawString), 0);
  ASSERT_EQ(count(gp::RecordKind::Clear), 1);
  EXPECT_EQ(rec_.of_kind(gp::RecordKind::Clear)[0]->color, 0x00000000u);
  c17mfd_format = 5;  // whatever the current state holds is not stored into the slot
  display_power = 1;
  c17mfd_load_slots(1);
  c17mfd_format = 5;
  draw(0);
  EXPECT_EQ(count(gp::RecordKind::DrawString), 0);
  EXPECT_EQ(c17mfd1_format, 0u);
}

TEST_F(C17State, NullDeviceContextLoadsTheSlotsAndDrawsNothing) {
  c17mfd3_format = 11;
  draw_c17mfd_display(&state_, nullptr, 246, 241, 3);
  EXPECT_EQ(c17mfd_format, 11u);
  EXPECT_EQ(state_.pixel_width, 0);
}

TEST_F(C17State, AnEmptySurfaceStoresItsSizeAndDrawsNothing) {
  for (const auto& [w, h] : {std::pair{0, 241}, std::pair{246, 0}, std::pair{-5, -5}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    c17mfd1_format = 0;
    surface_ = std::make_unique<gp::PixelSurface>(246, 241);
    rec_.clear();
    surface_->set_recorder(&rec_);
    draw_c17mfd_display(&state_, surface_->hdc(), w, h, 1);
    EXPECT_EQ(state_.pixel_width, w);
    EXPECT_EQ(state_.pixel_height, h);
    EXPECT_EQ(count(gp::RecordKind::DrawString), 0);
    EXPECT_EQ(count(gp::RecordKind::DrawLine), 0);
  }
}

TEST_F(C17State, AnMfdNumberBeyondFourDrawsTheCurrentStateAndStoresNothing) {
  c17mfd_format = 0;
  c17mfd1_format = 1;
  draw(7);
  EXPECT_NE(text("CRS"), nullptr);
  EXPECT_EQ(c17mfd1_format, 1u);
  EXPECT_EQ(c17mfd_format, 0u);
}

}  // namespace
}  // namespace vyr::test
