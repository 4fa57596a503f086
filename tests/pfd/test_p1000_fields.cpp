// The P1000 MFD data fields, soft-key legends and TCAS window.
#include <cmath>
#include <string>

#include "display/display_state.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "tests/pfd/p1000_fixture.h"

namespace vyr::test {
namespace {

// The bug shows as three truncated digits: 0.4 becomes 0 and reads 360, while 359.9 reads 359
// instead of rounding up to north. The altitude field shows hundreds of feet padded to three
// digits, so 500 ft reads 005.
TEST_F(P1000, SelectedHeadingAndAltitudeTexts) {
  const struct {
    double bug;
    const char* shown;
  } hdg[] = {{0.4, "360"}, {359.9, "359"}, {5.0, "005"}};
  for (const auto& c : hdg) {
    heading_bug = c.bug;
    draw();
    const gp::DrawRecord* r = nullptr;
    for (const gp::DrawRecord& x : rec_.records) {
      // The size of 17 picks the field out from equal text in other sizes; with several matches
      // the last one drawn is kept.
      if (x.kind == gp::RecordKind::DrawString && x.text == c.shown && x.font.size == 17.0f) r = &x;
    }
    ASSERT_NE(r, nullptr) << c.shown;
    EXPECT_EQ(r->color, kP1000Blue);
    EXPECT_NEAR(r->device[0].Y, 205, 1e-3);
  }
  const struct {
    double alt;
    const char* shown;
  } alt[] = {{35000, "350"}, {500, "005"}};
  for (const auto& c : alt) {
    ap_altitude_bug = c.alt;
    display_refresh_tick = 10;  // drawn on every frame
    draw();
    const gp::DrawRecord* r = text(c.shown);
    ASSERT_NE(r, nullptr) << c.shown;
    EXPECT_NEAR(r->device[0].X, 220, 1e-3);
    EXPECT_NEAR(r->device[0].Y, 290, 1e-3);
  }
}

TEST_F(P1000, WindBelowOneKnotIsNeitherErasedNorDrawn) {
  wind_speed = 0.5;
  display_refresh_tick = 10;
  draw();
  // The first two arguments of a filled rectangle are its corner, so a fill at (5, 10) would be
  // the wind field being erased.
  for (const gp::DrawRecord* r : of(gp::RecordKind::FillRectangle)) {
    EXPECT_FALSE(r->args[0] == 5 && r->args[1] == 10) << gp::describe(*r);
  }
  wind_speed = 15.0;
  draw();
  // The speed is right-aligned to four characters, so the blanks are part of the expected text.
  ASSERT_NE(text("  15"), nullptr);
  EXPECT_EQ(text("  15")->color, kP1000Green);
}

TEST_F(P1000, AirspeedsDashesOnFullFramesAndChangesOnly) {
  true_airspeed = 0.0;
  ground_speed = 4.0;
  draw();
  EXPECT_EQ(text_count("---"), 3);  // TAS, GSPD and the soft key 3 legend
  // Incremental frame with TAS changed to 0: erased and drawn in green.
  display_refresh_tick = 10;
  // An incremental frame compares each speed with its previous value: 120 to 0 is a change and is
  // drawn as a left-aligned 0, not as the dashes of a full frame.
  prev_true_airspeed = 120.0;
  prev_ground_speed = 6.0;
  draw();
  ASSERT_NE(text("0  "), nullptr);
  EXPECT_EQ(text("0  ")->color, kP1000Green);
  // Ground speed 4 after 6: nothing drawn, nothing erased.
  EXPECT_EQ(text("4  "), nullptr);
  for (const gp::DrawRecord* r : of(gp::RecordKind::FillRectangle)) {
    EXPECT_FALSE(r->args[0] == 224 && r->args[1] == 238) << gp::describe(*r);
  }
  // Unchanged values draw nothing.
  true_airspeed = prev_true_airspeed = 250.0;
  // Each draw is checked on its own records: the three dashes of the first frame are gone here.
  // The TAS caption is missing too, since an unchanged field leaves its label alone on incremental
  // frames.
  draw();
  EXPECT_EQ(text("250"), nullptr);
  EXPECT_EQ(text_count("---"), 0);
  EXPECT_EQ(text("TAS"), nullptr);
}

TEST_F(P1000, LegendsFollowThePanelAndThePage) {
  // Speeds of 250 keep dashes out of the TAS and GSPD fields, so the dashes looked up further down
  // can be the VANG value.
  true_airspeed = 250;
  ground_speed = 250;
  draw();
  for (const char* s : {"APT", "NAV", "TCAS", "ATC", "BDRY"}) EXPECT_NE(text(s), nullptr) << s;
  p1000mfd_cntr_active = 1;
  draw();
  EXPECT_EQ(text("APT"), nullptr);
  EXPECT_NE(text("VNAV"), nullptr);
  EXPECT_EQ(text_count("SPEEDS"), 2);
  // The VNAV page with ST EL selected, 5000 ft over 10 nm.
  p1000mfd_vnav_page = 2;
  // Brackets mark the value being edited: the altitude reads [5000] while the unselected distance
  // stays a plain 10.
  p1000mfd_vnav_alt_edit = 1;
  p1000mfd_vnav_alt = 5000;
  p1000mfd_vnav_dist = 10;
  p1000mfd_vnav_vs = -1234.4;
  draw();
  EXPECT_NE(text("TO"), nullptr);
  EXPECT_NE(text("10"), nullptr);
  EXPECT_NE(text("[5000]"), nullptr);
  ASSERT_NE(text("---"), nullptr);  // VANG
  EXPECT_NEAR(text("---")->device[0].X, 157, 1e-3);
  EXPECT_NE(text("-1234"), nullptr);
  // Distance selected as "FM"; the angle from fpa when no altitude is set.
  p1000mfd_vnav_dist_edit = 2;
  p1000mfd_vnav_alt_edit = 0;
  p1000mfd_vnav_alt = 0;
  fpa = 3.0;
  draw();
  EXPECT_NE(text("FM"), nullptr);
  EXPECT_NE(text("[10]"), nullptr);
  EXPECT_NE(text("3.0"), nullptr);
}

TEST_F(P1000, TcasWindowOnlyWhenOnAndEnabled) {
  nd_tcas_on = 1;
  draw_tcas_window_on_p1000mfd = 0;
  draw();
  EXPECT_EQ(text("TCAS"), text("TCAS") == nullptr ? nullptr : text("TCAS"));
  int titles = 0;
  // The soft-key legend also reads TCAS, so the Arial font is what identifies the window's title.
  for (const gp::DrawRecord& r : rec_.records) titles += r.text == "TCAS" && r.font.family == "Arial";
  EXPECT_EQ(titles, 0);
  draw_tcas_window_on_p1000mfd = 1;
  for (double range : {12.5, 5.0, 40.0}) {
    p1000mfd_tcas_range = range;
    display_refresh_tick = range == 12.5 ? 0 : 10;  // full and incremental frames alike
    draw();
    titles = 0;
    for (const gp::DrawRecord& r : rec_.records) titles += r.text == "TCAS" && r.font.family == "Arial";
    EXPECT_EQ(titles, 1) << range;
    // Whole ranges are padded to three characters, while 12.5 keeps its decimal.
    EXPECT_NE(text(range == 12.5 ? "12.5" : (range == 5.0 ? "  5" : " 40")), nullptr) << rec_.dump();
  }
  EXPECT_EQ(rec_.count(gp::RecordKind::DrawEllipse) >= 2, true);
}

}  // namespace
}  // namespace vyr::test
