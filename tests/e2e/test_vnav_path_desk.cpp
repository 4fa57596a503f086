// The descent path's deviation as the displays show it, frame by frame on the desk host, against
// a path worked out in the test from the route's geometry and the aircraft's position: through
// the demo's descent (typed and flown by the demo script up to the top of descent) and through
// a descent whose legs turn by 60 to 90 degrees. Each display's figure lies within 150 ft of the
// route's, and on its side wherever the aircraft is more than 300 ft off the path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cdu/smiths_keys.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "guidance/lnav_vnav.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "gnsxls_mcu/gnsxls_keys.h"
#include "host/desk_app.h"
#include "host/desk_sim.h"
#include "host/panel_runner.h"
#include "navdb/geodesy.h"
#include "nd/nd_state.h"
#include "platform/gdiplus/gdiplus.h"
#include "tests/support/descent_path_truth.h"
#include "tests/support/desk_bench.h"
#include "tests/support/route_legs.h"
#include "tests/support/temp_sim.h"

namespace {

namespace fs = std::filesystem;
namespace gp = vyr::gdiplus;
using vyr::host::GaugeRef;
using vyr::host::PanelRunner;

// The number a text begins with (after blanks); nothing when it begins with none.
std::optional<double> leading_number(const std::string& text) {
  const char* p = text.c_str();
  while (*p == ' ') ++p;
  char* end = nullptr;
  const double v = std::strtod(p, &end);
  if (end == p) return std::nullopt;
  return v;
}

// The B737 ND's vertical-path scale: the pointer 30 design units from the centre (226) per
// 400 ft, pinned at 194 or 258 with the figure written beside it from 400 ft on.
std::optional<double> b737nd_deviation(const gp::Recorder& rec) {
  const gp::DrawRecord* pointer = nullptr;
  for (const gp::DrawRecord* r : rec.of_kind(gp::RecordKind::DrawLines)) {
    if (r->world.size() == 5 && r->world[0].X == 235.0f && r->world[1].X == 240.0f && r->world[3].X == 230.0f)
      pointer = r;
  }
  if (pointer == nullptr) return std::nullopt;
  const double y = pointer->world[0].Y;
  for (const gp::DrawRecord* r : rec.of_kind(gp::RecordKind::DrawString)) {
    if (r->world.empty() || r->world[0].X != 220.0f) continue;
    const std::optional<double> v = leading_number(r->text);
    if (!v) continue;
    if (r->world[0].Y == 265.0f && y == 258.0) return *v;
    if (r->world[0].Y == 185.0f && y == 194.0) return -*v;
  }
  return (y - 226.0) / 30.0 * 400.0;
}

// The SMITHS_FMS pages: "1250 HI" above the path, "320 LO" below.
std::optional<double> smiths_deviation(const gp::Recorder& rec) {
  for (const gp::DrawRecord* r : rec.of_kind(gp::RecordKind::DrawString)) {
    const std::string& t = r->text;
    if (t.size() < 4) continue;
    const std::string tail = t.substr(t.size() - 3);
    if (tail != " HI" && tail != " LO") continue;
    const std::optional<double> v = leading_number(t);
    if (!v) continue;
    return tail == " HI" ? *v : -*v;
  }
  return std::nullopt;
}

// The GNSXLS VNAV page: "VERT DEV HIGH" or "VERT DEV LOW", the figure drawn next.
std::optional<double> gnsxls_deviation(const gp::Recorder& rec) {
  const auto texts = rec.of_kind(gp::RecordKind::DrawString);
  for (size_t i = 0; i + 1 < texts.size(); ++i) {
    const bool high = texts[i]->text == "VERT DEV HIGH";
    if (!high && texts[i]->text != "VERT DEV LOW") continue;
    const std::optional<double> v = leading_number(texts[i + 1]->text);
    if (!v) return std::nullopt;
    return high ? *v : -*v;
  }
  return std::nullopt;
}

// The EFS 50 EHSI's vertical scale with the FMS its source: the box 0.057 pixel per foot from
// 10 above the centre, within 1000 ft either way.
std::optional<double> efs50_deviation(const gp::Recorder& rec) {
  for (const gp::DrawRecord* r : rec.of_kind(gp::RecordKind::DrawLines)) {
    const auto& w = r->world;
    if (w.size() == 5 && w[0].X == 105.0f && w[1].X == 115.0f && w[2].X == 115.0f && w[2].Y == w[0].Y + 20.0f)
      return (w[0].Y + 10.0) / 0.057;
  }
  return std::nullopt;
}

struct Display {
  Display(const char* w, GaugeRef g, std::optional<double> (*r)(const gp::Recorder&), double l = 1e9)
      : what(w), gauge(g), read(r), limit(l) {}
  const char* what;
  GaugeRef gauge;
  std::optional<double> (*read)(const gp::Recorder&);
  double limit;  // the largest deviation the display can show
  gp::Recorder rec;
  vyr::host::GaugeInstance* instance = nullptr;
  std::set<int32_t> legs_checked;  // the active waypoints it was checked on
};

// Records what the displays draw each frame and holds their deviation against the route's.
class DeviationWatch {
 public:
  DeviationWatch(PanelRunner& runner, std::vector<Display>& displays) : runner_(runner), displays_(displays) {
    for (Display& d : displays_) {
      std::string why;
      d.instance = runner_.find(d.gauge, why);
      EXPECT_NE(d.instance, nullptr) << d.what << ": " << why;
      if (d.instance != nullptr) {
        EXPECT_FALSE(d.instance->surfaces.empty()) << d.what;
      }
    }
  }

  // One frame, the displays recorded; then the check against the path at the position and
  // altitude the aircraft had while the frame was drawn.
  void frame() {
    const auto& fm = runner_.sim().fm;
    const double lat = fm.latitude, lon = fm.longitude, alt = fm.altitude;
    for (Display& d : displays_) {
      d.rec.clear();
      if (d.instance != nullptr && !d.instance->surfaces.empty()) d.instance->surfaces[0].pixels->set_recorder(&d.rec);
    }
    runner_.frame();
    for (Display& d : displays_) {
      if (d.instance != nullptr && !d.instance->surfaces.empty()) d.instance->surfaces[0].pixels->set_recorder(nullptr);
    }
    if (vyr::tod_passed != 1 || vyr::active_wpt_index < 1 || vyr::active_wpt_index > vyr::active_route_last) return;
    const vyr::test::DescentPathTruth truth =
        vyr::test::descent_path_truth(vyr::tod_lat, vyr::tod_lon, vyr::tod_alt, vyr::vnav_target_index,
                                      vyr::vnav_target_alt, vyr::active_wpt_index, lat, lon);
    ASSERT_TRUE(truth.ok) << truth.why;
    const double dev = alt - truth.path;
    const std::string at = vyr::active_route[vyr::active_wpt_index].ident;
    worst_ = std::max(worst_, std::fabs(dev));
    // Short of the TOD point the displays show no deviation (the ND's pointer rests at the
    // centre), though VNAV begins the descent up to 1.5 nm before it.
    if (truth.past < 0.1) return;
    for (Display& d : displays_) {
      const std::optional<double> shown = d.read(d.rec);
      if (!shown) continue;
      d.legs_checked.insert(vyr::active_wpt_index);
      EXPECT_NEAR(*shown, std::clamp(dev, -d.limit, d.limit), 150.0) << d.what << " on the leg to " << at << ", " << truth.past
                                      << " nm past the TOD: the aircraft is " << dev << " ft off the path";
      if (std::fabs(dev) > 300.0) {
        EXPECT_EQ(*shown > 0.0, dev > 0.0) << d.what << " on the leg to " << at << " shows " << *shown
                                           << " ft with the aircraft " << dev << " ft off the path";
      }
    }
  }

  // Every display was checked on every leg from the TOD's to the last one flown.
  void expect_every_leg_checked(int32_t from, int32_t to) const {
    for (const Display& d : displays_)
      for (int32_t leg = from; leg <= to; ++leg)
        EXPECT_EQ(d.legs_checked.count(leg), 1u) << d.what << " showed no deviation on the leg to "
                                                 << vyr::active_route[leg].ident;
  }
  // The largest deviation from the route's path met on the way (a descent that never leaves the
  // path would not tell a sign error from the truth).
  double worst() const { return worst_; }

 private:
  PanelRunner& runner_;
  std::vector<Display>& displays_;
  double worst_ = 0.0;
};

void click_smiths_key(PanelRunner& runner, const char* gauge, const char* key) {
  const vyr::SmithsKeyArea* a = vyr::find_smiths_key_area(key);
  ASSERT_NE(a, nullptr) << key;
  std::string why;
  ASSERT_TRUE(runner.click(GaugeRef{gauge}, a->x + a->w / 2, a->y + a->h / 2, vyr::kMouseLeftSingle, why))
      << gauge << " " << key << ": " << why;
  runner.frames(2);
}

// The demo's descent: from its top of descent after QUINT over BTG and the heading leg HD245 to
// the final approach fix FF10R.
TEST(VnavPathDesk, TheDemoDescentShowsTheDeviationFromTheRoutesPath) {
  vyr::test::TempFolder work;
  const vyr::test::CurrentFolderBack back;
  vyr::host::PanelFile panel;
  vyr::host::Script script;
  vyr::host::FileError error;
  const bool staged = vyr::host::stage_demo_panel(VYR_SOURCE_DIR, work.path(), panel, script, error);
  ASSERT_TRUE(staged) << error.message();
  // The demo up to its top of descent, without its pictures.
  vyr::host::Script before;
  bool reached = false;
  for (const vyr::host::ScriptCommand& c : script.commands) {
    if (c.kind == vyr::host::ScriptCommand::kEcho && c.text.rfind("demo: top of descent", 0) == 0) {
      reached = true;
      break;
    }
    if (c.kind == vyr::host::ScriptCommand::kSnapshot || c.kind == vyr::host::ScriptCommand::kWindowShot ||
        c.kind == vyr::host::ScriptCommand::kWindowShotAll)
      continue;
    before.commands.push_back(c);
  }
  ASSERT_TRUE(reached) << "the demo script has no top of descent";
  vyr::host::DeskSim sim;
  vyr::host::set_up_desk_aircraft(sim, work.path() + "/sim");
  PanelRunner runner(sim);
  runner.record_events(false);
  ASSERT_TRUE(runner.load(vyr::host::linked_gauge_module(), panel, error)) << error.message();
  runner.start();
  std::vector<std::string> written;
  std::ostringstream log;
  ASSERT_TRUE(vyr::host::run_script(before, runner, work.path() + "/out", written, log, error))
      << error.message() << "\n" << log.str();
  ASSERT_EQ(vyr::tod_passed, 0) << "the TOD was passed in the cruise";
  ASSERT_EQ(vyr::active_route[9].ident, "FF10R");

  // The ND of the flight deck and the one on the EFIS wall at its own size, the CDU on the flight
  // deck on ECON PATH DES (the popup CDU shows the same page) and the GNSXLS on its VNAV page.
  // (The EFS 50 EHSI shows the glideslope here: the TOD tunes the localizer.)
  click_smiths_key(runner, "SMITHS_FMS", "DES");
  vyr::press_gnsxls_vnav_key(0, 0, 0);
  sim.set_window_visible(10000, true);  // the EFIS wall
  std::vector<Display> displays = {
      {"B737 ND", GaugeRef{"QV_B737_ND"}, b737nd_deviation},
      {"B737 ND on the EFIS wall", GaugeRef{"QV_B737_ND_BR"}, b737nd_deviation},
      {"SMITHS_FMS ECON PATH DES", GaugeRef{"SMITHS_FMS_BR"}, smiths_deviation},
      {"GNSXLS VNAV", GaugeRef{"GNSXLS_LM"}, gnsxls_deviation},
  };
  DeviationWatch watch(runner, displays);
  int32_t tod_leg = -1;
  for (int n = 0; n < 18 * 3600 && vyr::active_wpt_index < 9; ++n) {
    watch.frame();
    if (HasFatalFailure()) return;
    if (tod_leg < 0 && vyr::tod_passed == 1) tod_leg = vyr::active_wpt_index;
  }
  ASSERT_EQ(vyr::active_wpt_index, 9) << "the descent never reached the leg to FF10R";
  // On to FF10R, where LNAV ends.
  for (int n = 0; n < 18 * 3600 && vyr::active_wpt_index == 9; ++n) {
    watch.frame();
    if (HasFatalFailure()) return;
  }
  ASSERT_GE(tod_leg, 6);
  watch.expect_every_leg_checked(tod_leg, 9);
  EXPECT_GT(watch.worst(), 800.0) << "the descent leaves the path above it after BTG";
  runner.stop();
}

// A descent whose legs turn by 60 to 90 degrees, right and left, after a long leg that holds
// the TOD: the aircraft cuts every corner, so the distance it flies falls behind the route's
// by more at each turn; the deviation shown is still the route's.
class TurningDescent : public vyr::test::DeskBench {
 protected:
  void SetUp() override {
    ASSERT_TRUE(load("[Window00]\n"
                     "size_mm=1400,900\n"
                     "visible=1\n"
                     "gauge00=vyr1!SERVER, 0, 0\n"
                     "gauge01=vyr1!QV_B737_ND, 0, 0, 0, 0, VYR_TWINJET\n"
                     "gauge02=vyr1!LNAV, 0, 400\n"
                     "gauge03=vyr1!VNAV, 60, 400\n"
                     "gauge04=vyr1!SMITHS_FMS, 300, 0\n"
                     "gauge05=vyr1!GNSXLS, 750, 0\n"
                     "gauge06=vyr1!QV_B737_ND_BR, 0, 500, 200, 238\n"
                     "gauge07=vyr1!EFS50_EHSI, 300, 500\n"))
        << why_;
    sim_.fm.latitude = 46.5;
    sim_.fm.longitude = -120.5;
    sim_.fm.altitude = sim_.fm.altitude_lock = 25000.0;
    sim_.fm.heading_true = sim_.fm.heading_bug = 90.0;
    sim_.fm.ias = sim_.fm.ias_select = 250.0;
    sim_.fm.on_ground = false;
    runner_.start();
    sim_.set_token_raw(773, 1.0);  // avionics powered (GNSXLS)
    runner_.frames(20);
  }
};

TEST_F(TurningDescent, TheDeviationShownIsTheRoutesThroughEveryTurn) {
  // 30 nm east, then 60 and 25 nm on (the TOD on the 25 nm leg), then 8 nm legs turning right 60
  // and 90, left 75 and 90, right 60, and the last 10 nm after a left turn of 80 degrees to the
  // target at 3000 ft.
  struct Turn {
    double course, nm;
  };
  const Turn turns[] = {{90, 10}, {90, 20}, {90, 60}, {90, 25}, {150, 8},
                        {240, 8}, {165, 8}, {75, 8},  {135, 8}, {55, 10}};
  std::vector<vyr::RouteLeg> legs = {vyr::test::make_leg("ORIG", 46.5, -121.0, "WPT")};
  for (size_t k = 0; k < std::size(turns); ++k) {
    double lat = 0.0, lon = 0.0;
    vyr::destination_point(legs.back().lat, legs.back().lon, turns[k].course, turns[k].nm, lat, lon);
    legs.push_back(vyr::test::make_leg(k + 1 == std::size(turns) ? "DEST" : "W" + std::to_string(k + 1), lat, lon,
                                       "WPT"));
  }
  vyr::test::set_active_legs(legs);
  for (int32_t i = 0; i <= vyr::active_route_last; ++i) vyr::active_route[i].altitude = -999.0;
  vyr::active_route[0].altitude = 0.0;
  vyr::active_route[vyr::active_route_last].altitude = 3000.0;
  vyr::active_route[vyr::active_route_last].altitude_set = 1;
  // The aircraft 10 nm before W3, flying east at the cruise altitude.
  double lat = 0.0, lon = 0.0, to_w3 = 0.0, course = 0.0;
  vyr::destination_point(legs[2].lat, legs[2].lon, 90.0, 50.0, lat, lon);
  vyr::great_circle_dist_brg(lat, lon, legs[3].lat, legs[3].lon, to_w3, course);
  sim_.fm.latitude = lat;
  sim_.fm.longitude = lon;
  sim_.fm.heading_true = course;
  runner_.frames(2);
  vyr::active_wpt_index = 3;
  vyr::active_wpt_lat = vyr::active_route[3].lat;
  vyr::active_wpt_lon = vyr::active_route[3].lon;
  vyr::route_state = 3;
  vyr::cruise_altitude = 25000;
  vyr::replan_active_route(0);
  const vyr::test::DescentPathTruth planned =
      vyr::test::descent_path_truth(vyr::tod_lat, vyr::tod_lon, 25000.0, vyr::active_route_last, 3000.0, 3, lat, lon);
  ASSERT_TRUE(planned.ok) << planned.why;
  ASSERT_GT(planned.tod_at, vyr::test::truth::route_to(3) + 5.0) << "the TOD is not on the leg from W3";
  ASSERT_LT(planned.tod_at, vyr::test::truth::route_to(4) - 5.0) << "the TOD is not on the leg from W3";
  ASSERT_TRUE(click("LNAV", 24, 24));
  ASSERT_TRUE(click("VNAV", 24, 24));
  runner_.frames(2);
  ASSERT_EQ(vyr::lnav_engaged, 1u);
  ASSERT_EQ(vyr::vnav_engaged, 1u);
  sim_.fm.sim_rate = 16.0;

  const vyr::SmithsKeyArea* des = vyr::find_smiths_key_area("DES");
  ASSERT_NE(des, nullptr);
  ASSERT_TRUE(click("SMITHS_FMS", des->x + des->w / 2, des->y + des->h / 2));
  runner_.frames(2);
  vyr::press_gnsxls_vnav_key(0, 0, 0);
  vyr::efs50_nav_source = 2;  // the FMS, as the NAV key of its control panel selects it
  std::vector<Display> displays = {
      {"B737 ND", GaugeRef{"QV_B737_ND"}, b737nd_deviation},
      {"EFS 50 EHSI", GaugeRef{"EFS50_EHSI"}, efs50_deviation, 1000.0},
      {"B737 ND at 200 x 238", GaugeRef{"QV_B737_ND_BR"}, b737nd_deviation},
      {"SMITHS_FMS ECON PATH DES", GaugeRef{"SMITHS_FMS"}, smiths_deviation},
      {"GNSXLS VNAV", GaugeRef{"GNSXLS"}, gnsxls_deviation},
  };
  DeviationWatch watch(runner_, displays);
  int32_t tod_leg = -1;
  for (int n = 0; n < 18 * 3600 && vyr::active_wpt_index < vyr::active_route_last; ++n) {
    watch.frame();
    if (HasFatalFailure()) return;
    if (tod_leg < 0 && vyr::tod_passed == 1) tod_leg = vyr::active_wpt_index;
  }
  ASSERT_EQ(vyr::active_wpt_index, vyr::active_route_last) << "the route was not flown";
  // On along the last leg, LNAV and VNAV ended with it.
  for (int n = 0; n < 18 * 10; ++n) {
    watch.frame();
    if (HasFatalFailure()) return;
  }
  ASSERT_EQ(tod_leg, 4);
  watch.expect_every_leg_checked(4, vyr::active_route_last);
  snapshot("QV_B737_ND", "vnav_path", "b737nd_turning_descent.png");
}

}  // namespace
