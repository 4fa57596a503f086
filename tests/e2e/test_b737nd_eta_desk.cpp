// The ETA field of the B737 ND on a desk panel: the main panel's ND, drawn at a live moment, shows
// the ETA that the popup's ND shows at the same position once a whole sampling cycle has passed
// with the aircraft held still. Right after the aircraft starts to move, and right after the
// active waypoint is sequenced, the times en route must already belong to the moving aircraft and
// to the new waypoint.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "frame/config.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "navdb/nav_tables.h"
#include "tests/support/desk_bench.h"
#include "tests/support/display_bench.h"

namespace {

namespace gp = vyr::gdiplus;

// The ETA text: four digits, a point and a tenth ("1202.4").
bool eta_shaped(const std::string& s) {
  if (s.size() != 6 || s[4] != '.') return false;
  for (size_t i = 0; i < s.size(); ++i)
    if (i != 4 && !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

std::string eta_text(const gp::Recorder& rec) {
  for (const gp::DrawRecord* r : rec.of_kind(gp::RecordKind::DrawString))
    if (eta_shaped(r->text)) return r->text;
  return "";
}

class B737EtaDesk : public vyr::test::DeskBench {
 protected:
  void SetUp() override {
    ASSERT_TRUE(load("[Window00]\n"
                     "gauge00=vyr1!QV_B737_ND, 0, 0\n"
                     "[Window01]\n"
                     "ident=4011\n"
                     "visible=0\n"
                     "gauge00=vyr1!QV_B737_ND_NB, 0, 0, 247, 294, WN\n"))
        << why_;
    runner_.start();
    // A whole sampling cycle: the display power is sampled on its frame 0.
    runner_.frames(20);
    ASSERT_GT(vyr::airport_count, 0);
    ASSERT_TRUE(vyr::test::fly_idents({"KSEA", "SEA", "TCM", "OLM", "KPDX"}, 2));
    vyr::active_wpt_lat = vyr::active_route[2].lat;
    vyr::active_wpt_lon = vyr::active_route[2].lon;
    sim_.fm.sim_rate = 16.0;
    sim_.fm.heading_hold = false;
    sim_.fm.altitude_hold = true;
  }

  // Holds the aircraft still for a whole sampling cycle, shows the popup and reads its ETA, as the
  // demo's window shots do; the popup is hidden again.
  std::string popup_eta_after_a_paused_cycle() {
    sim_.fm.paused = true;
    runner_.frames(18);
    sim_.set_window_visible(4011, true);
    const std::string eta = eta_text(record_frame("QV_B737_ND_NB"));
    sim_.set_window_visible(4011, false);
    sim_.fm.paused = false;
    return eta;
  }

  // Places the aircraft `nm` short of leg `leg`, flying straight at it at 5000 ft.
  void approach(int32_t leg, double nm, double ias) {
    const vyr::RouteLeg& to = vyr::active_route[leg];
    double lat = 0.0, lon = 0.0;
    vyr::destination_point(to.lat, to.lon, 180.0, nm, lat, lon);
    sim_.fm.latitude = lat;
    sim_.fm.longitude = lon;
    double d = 0.0, b = 0.0;
    vyr::great_circle_dist_brg(lat, lon, to.lat, to.lon, d, b);
    sim_.fm.heading_true = b;
    sim_.fm.altitude = sim_.fm.altitude_lock = 5000.0;
    sim_.fm.ias = sim_.fm.ias_select = ias;
    sim_.fm.on_ground = false;
  }
};

TEST_F(B737EtaDesk, AnAircraftThatStartsToMoveShowsItsEtaAtOnce) {
  // Stopped on the ground for a whole cycle: the times en route are zero.
  approach(2, 20.0, 0.0);
  sim_.fm.on_ground = true;
  runner_.frames(20);
  ASSERT_LE(vyr::ground_speed, 25.0);
  // Moving, a few frames into the next cycle.
  approach(2, 20.0, 250.0);
  while (vyr::fms_frame_counter != 5) runner_.frame();
  runner_.frame();
  ASSERT_GT(vyr::ground_speed, 25.0);
  const std::string main_eta = eta_text(record_frame("QV_B737_ND"));
  ASSERT_FALSE(main_eta.empty());
  EXPECT_EQ(main_eta, popup_eta_after_a_paused_cycle());
  runner_.frame();  // the main panel's ND drawn again with the popup closed
  snapshot("QV_B737_ND", "nd_cards", "b737nd_eta_moving.png");
}

TEST_F(B737EtaDesk, TheWaypointSequencedToShowsItsOwnEta) {
  vyr::sequence_fplan_wpts = 1;
  approach(2, 3.0, 300.0);
  std::string main_eta;
  for (int n = 0; n < 3000 && vyr::active_wpt_index == 2; ++n) main_eta = eta_text(record_frame("QV_B737_ND"));
  ASSERT_EQ(vyr::active_wpt_index, 3);
  // The sequencing falls inside a cycle, where the times en route are not worked out as a rule.
  ASSERT_NE(vyr::fms_frame_counter, 0u);
  ASSERT_FALSE(main_eta.empty());
  EXPECT_EQ(main_eta, popup_eta_after_a_paused_cycle());
  runner_.frame();
  snapshot("QV_B737_ND", "nd_cards", "b737nd_eta_sequenced.png");
}

}  // namespace
