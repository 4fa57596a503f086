// The P1000 MFD on a desk panel at its real size: its kept picture follows the aircraft (the
// ground speed field keeps up with an accelerating aircraft) and power coming on shows the labels
// on that very frame.
#include <gtest/gtest.h>

#include <string>

#include "display/label_text.h"
#include "guidance/fms_state.h"
#include "pfd/p1000mfd.h"
#include "platform/gdiplus/gdiplus.h"
#include "tests/support/desk_bench.h"

namespace {

using namespace vyr::host;
namespace gp = vyr::gdiplus;

class P1000Desk : public vyr::test::DeskBench {
 protected:
  void SetUp() override {
    ASSERT_TRUE(load("[Window00]\ngauge00=vyr1!P1000_MFD_NB, 0, 0\n")) << why_;
    runner_.start();
    auto& surfaces = runner_.instances()[0]->surfaces;
    ASSERT_EQ(surfaces.size(), 1u);
    ASSERT_EQ(surfaces[0].element->pixel_width, 272);
    surfaces[0].pixels->set_recorder(&rec_);
  }

  // One frame, recording only what it drew.
  void frame() {
    rec_.clear();
    runner_.frame();
  }
  // The ground-speed value text (magenta, 14 px) of the last frame, or null.
  const gp::DrawRecord* ground_speed_text() const {
    const gp::DrawRecord* found = nullptr;
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind == gp::RecordKind::DrawString && r.color == vyr::kP1000Magenta && r.font.size == 14.0f &&
          !r.device.empty() && std::abs(r.device[0].Y - 237.0) < 0.5) {
        found = &r;
      }
    }
    return found;
  }
};

TEST_F(P1000Desk, GroundSpeedFollowsAnAcceleratingAircraft) {
  sim_.fm.ias = 200.0;
  sim_.fm.ias_select = 300.0;  // accelerates by 2 kt a second
  runner_.frames(30);
  int redrawn = 0;
  for (int i = 0; i < 18 * 6; ++i) {
    frame();
    const gp::DrawRecord* r = ground_speed_text();
    if (r == nullptr) continue;
    ++redrawn;
    // Whatever frame draws it shows the speed of that frame.
    EXPECT_EQ(r->text, vyr::format_label(12, "%-3.0f", vyr::ground_speed)) << "frame " << i;
  }
  // Between full repaints (one in 92 ticks) the field still keeps up with the speed.
  EXPECT_GT(redrawn, 18 * 6 / 2);
  // And what it shows at the end is the aircraft's speed now.
  runner_.frames(5);
  frame();
  EXPECT_NEAR(vyr::ground_speed, sim_.fm.ground_speed(), 1.0);
}

TEST_F(P1000Desk, PowerComingOnRepaintsTheLabelsAtOnce) {
  runner_.frames(40);
  sim_.set_token(773, 0.0);
  for (int i = 0; i < 40 && vyr::display_power != 0; ++i) frame();
  ASSERT_EQ(vyr::display_power, 0);
  runner_.frames(30);  // well away from the start-up repaints
  sim_.set_token(773, 1.0);
  int frames = 0;
  while (vyr::display_power == 0 && frames < 40) {
    frame();
    ++frames;
  }
  ASSERT_EQ(vyr::display_power, 1);
  // The frame that saw the power come on drew the whole picture with its labels.
  EXPECT_NE(rec_.find_text("GSPD"), nullptr);
  EXPECT_NE(rec_.find_text("TAS"), nullptr);
  EXPECT_NE(rec_.find_text("HDG"), nullptr);
}

}  // namespace
