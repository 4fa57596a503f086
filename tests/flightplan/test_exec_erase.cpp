/*
 * Checks the two ways a route modification ends, and how the modified route follows the active one
 * in between. activate_mod_route (EXEC) copies mod_route into active_route, saves the selections
 * into their _act copies, drops the undo copies and commits holds; erase_route_modifications
 * (ERASE) goes the other way, from the active route and those copies back to the edited state.
 * Everything passes through globals, above all route_state: 2 for a newly entered route, 3 for an
 * active one, 4 while a modification is pending. A typical test flies a route, edits it, sets
 * state 4 and calls one of the two.
 */
#include <gtest/gtest.h>

#include <functional>

#include "cdu/cdu_state.h"
#include "flightplan/exec_erase.h"
#include "flightplan/holds.h"
#include "flightplan/legs_entry.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "flightplan/route_selections.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/key_events.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "host/desk_sim.h"
#include "navdb/airport_slots.h"
#include "navdb/geodesy.h"
#include "tests/flightplan/route_fixture.h"
#include "tests/support/temp_sim.h"

using namespace vyr;
using namespace vyr::test;
using Strings = std::vector<std::string>;

namespace {

// The elevations differ, so an expected "433" or "29" tells which airport was set up last. KNEW
// and KALT serve as the replacement origin and destination.
constexpr const char* kApts =
    "KORG ORIGIN_FIELD 433 40.000000 -80.000000 09_8000_40.0_-80.02_090_110.30_ILS_090 "
    "27_8000_40.0_-79.98_270_111.10_ILS_270\n"
    "KDST DEST_FIELD 29 41.000000 -79.000000 10R_9000_41.0_-79.02_102_110.50_ILS_102 "
    "28L_9000_41.0_-78.98_282_111.10_ILS_282\n"
    "KNEW NEW_FIELD 100 39.500000 -80.500000 18_6000_39.5_-80.5_180_0_X_180\n"
    "KALT ALT_FIELD 55 41.500000 -78.500000 05_6000_41.5_-78.5_050_0_X_050\n";

// The order matters to the tests that expect an index: ILS10R is the second approach of KDST,
// while 10R is the first runway in its airport line.
constexpr const char* kApps =
    "[KDST]\n"
    "28L ILS28L YELMM IAF 6000 41.2 -78.5\n"
    "28L ILS28L RW28L MAP 80 41.0 -78.98\n"
    "10R ILS10R SCOOT IAF 3500 41.1 -79.3\n"
    "10R ILS10R FF10R FAF 2300 41.05 -79.1\n"
    "10R ILS10R RW10R MAP 80 41.0 -79.02\n";

class ExecErase : public ::testing::Test {
 protected:
  // The navigation files have to exist before the first EXEC, which loads the airport slots from
  // them.
  void SetUp() override {
    sim_.write("\\vyr\\navdata\\apts.txt", kApts);
    sim_.write("\\vyr\\navdata\\apps.txt", kApps);
    load_config();  // selections "------", as at module load
    // Standing still makes the activation of a new route count as begun on the ground, which
    // restarts the flight.
    ground_speed = 0.0;
  }

  // A route entered from scratch: origin KORG, two fixes, destination KDST.
  void enter_new_route(const Strings& legs = {"KORG", "A", "B", "KDST"}) {
    set_mod(legs);
    route_state = 2;
  }

  // An active route of KORG .. KDST flown to leg `wpt`, copied into mod_route, ready to edit.
  void fly(const Strings& legs, int32_t wpt) {
    // The route goes through a real EXEC, so the airport slots are loaded and the undo copies
    // dropped before the test begins its own edit. State 3 remains afterwards; a test that needs a
    // pending modification sets 4 itself.
    enter_new_route(legs);
    activate_mod_route();
    // A failure here leaves only this helper, not the calling test.
    ASSERT_EQ(route_state, 3u);
    // EXEC has put a new route on leg 1, so the wanted leg is set after it, together with its
    // position, as the two must agree.
    active_wpt_index = wpt;
    active_wpt_lat = active_route[wpt].lat;
    active_wpt_lon = active_route[wpt].lon;
    copy_active_to_mod_route();
  }

  TempSim sim_;
};

}  // namespace

// ---------- EXEC ----------

TEST_F(ExecErase, NewRouteSetsBothAirportsAndBecomesActive) {
  enter_new_route();
  // Leftovers of an earlier route and of half-finished page entries, each of which EXEC has to
  // replace or clear.
  active_wpt_index = 999;
  mcu_apt_cursor = 4;
  selected_runway = 2;
  mcu_entry = "KORG";
  mcu_key_enter = 1;
  mcu_direct_only = 1;
  activate_mod_route();
  EXPECT_EQ(route_state, 3u);
  EXPECT_EQ(active_idents(), (Strings{"KORG", "A", "B", "KDST"}));
  EXPECT_EQ(active_route_last, 3);
  EXPECT_EQ(active_wpt_index, 1);
  EXPECT_EQ(active_wpt_lat, active_route[1].lat);
  EXPECT_EQ(active_wpt_lon, active_route[1].lon);
  EXPECT_EQ(origin_ident, "KORG");
  EXPECT_EQ(dest_ident, "KDST");
  EXPECT_STREQ(airport_slots[1].ident, "KORG");
  EXPECT_STREQ(airport_slots[2].ident, "KDST");
  // set_route_airport for the destination (mode 1) and then the origin (mode 0).
  EXPECT_EQ(route_airport_elevation, "29");
  EXPECT_EQ(active_route[3].altitude, 29.0);
  EXPECT_EQ(active_route[0].altitude, 433.0);
  EXPECT_EQ(mcu_apt_ident, "KORG");
  EXPECT_EQ(mcu_apt_elevation, "433");
  EXPECT_EQ(airport_runway_count, 2);
  EXPECT_EQ(mcu_runway_list_first, 1);
  // The destination was set up first and the origin last, so the page values above are those of
  // KORG while the destination mark still stands.
  EXPECT_EQ(dest_airport_setup, 1u);
  EXPECT_EQ(selected_runway, -999);
  EXPECT_EQ(mcu_apt_cursor, -999);
  EXPECT_EQ(mcu_entry, "");
  EXPECT_EQ(mcu_key_enter, 0);
  EXPECT_EQ(mcu_direct_only, 0u);
  // Begun on the ground: the flight restarts.
  EXPECT_EQ(flight_phase, 0);  // the flight log took the restart: InitLoad
  EXPECT_EQ(flight_clock_last, -99.0);
  EXPECT_EQ(dist_to_active_wpt, 999.0);
}

TEST_F(ExecErase, CopiesEveryFieldButTheDeparturePositionAndSymbol) {
  enter_new_route();
  RouteLeg& m = mod_route[2];
  m.ata = "1234Z";
  m.proc_note = "IAF";
  m.segment = "STAR";
  m.via = "J5";
  m.frequency = "113.40";
  m.speed = 250.0;
  m.altitude = 11000.0;
  m.altitude_set = 1;
  m.course = 87.0;
  m.flyover = 1;
  m.dep_position = "GATE 4";
  m.map_x = 5;
  // The two fields that are not copied hold different values in the two routes, so a copy would
  // show.
  active_route[2].dep_position = "KEEP";
  active_route[2].map_x = 77;
  activate_mod_route();
  const RouteLeg& a = active_route[2];
  EXPECT_EQ(a.ata, "1234Z");
  EXPECT_EQ(a.proc_note, "IAF");
  EXPECT_EQ(a.segment, "STAR");
  EXPECT_EQ(a.via, "J5");
  EXPECT_EQ(a.frequency, "113.40");
  EXPECT_EQ(a.speed, 250.0);
  EXPECT_EQ(a.altitude, 11000.0);
  EXPECT_EQ(a.altitude_set, 1u);
  EXPECT_EQ(a.course, 87.0);
  EXPECT_EQ(a.flyover, 1u);
  EXPECT_EQ(a.dep_position, "KEEP");
  EXPECT_EQ(a.map_x, 77);
}

TEST_F(ExecErase, EmptyPlanSavesTheSelectionsAndChangesNoRoute) {
  set_active({"KORG", "A", "KDST"});
  // With only leg 0 there is no plan to fly: the active route and the state stay, but the
  // selections are saved and the undo copies dropped all the same.
  set_mod({"KORG"});
  route_state = 2;
  sid_name = "SID1";
  star_transition = "TR1";
  smiths_arr_approach_row = 3;
  cruise_altitude_undo = 31000;
  climb_ias_undo = 240.0;
  activate_mod_route();
  EXPECT_EQ(route_state, 2u);
  EXPECT_EQ(active_idents(), (Strings{"KORG", "A", "KDST"}));
  EXPECT_EQ(sid_name_act, "SID1");
  EXPECT_EQ(star_transition_act, "TR1");
  EXPECT_EQ(smiths_arr_approach_row_act, 3);
  EXPECT_EQ(cruise_altitude_undo, 0);
  EXPECT_EQ(climb_ias_undo, 0.0);
}

// EXEC saves each selection into its activation copy; ERASE brings each back.
TEST_F(ExecErase, EverySelectionIsSavedByExecAndRestoredByErase) {
  // One selection under test, with access to its global through two functions so that text and row
  // selections run through the same loop.
  struct Sel {
    const char* name;
    std::function<void(int)> set;  // 0 the executed value, 1 a later edit
    std::function<bool(int)> is;
  };
  // The reference is bound to a global, so the stored functions stay valid after this helper has
  // returned.
  auto text_sel = [](const char* name, std::string& v) {
    return Sel{name, [&v](int k) { v = k == 0 ? "EXEC" : "EDIT"; },
               [&v](int k) { return v == (k == 0 ? "EXEC" : "EDIT"); }};
  };
  auto row_sel = [](const char* name, int32_t& v) {
    return Sel{name, [&v](int k) { v = k == 0 ? 4 : 7; }, [&v](int k) { return v == (k == 0 ? 4 : 7); }};
  };
  const Sel sels[] = {text_sel("sid_name", sid_name),
                      text_sel("sid_transition", sid_transition),
                      text_sel("dep_runway", dep_runway),
                      text_sel("star_name", star_name),
                      text_sel("star_transition", star_transition),
                      text_sel("arr_runway", arr_runway),
                      row_sel("smiths_arr_approach_row", smiths_arr_approach_row),
                      row_sel("smiths_arr_app_trans_row", smiths_arr_app_trans_row)};
  // Four steps for all selections at once: set the executed values, EXEC, overwrite them as a
  // later edit would, ERASE. If a selection lacked its copy, it would still read "EDIT" or 7 at
  // the end.
  fly({"KORG", "A", "B", "KDST"}, 1);
  for (const Sel& s : sels) s.set(0);
  route_state = 4;
  activate_mod_route();
  EXPECT_EQ(sid_name_act, "EXEC");
  EXPECT_EQ(sid_transition_act, "EXEC");
  EXPECT_EQ(dep_runway_act, "EXEC");
  EXPECT_EQ(star_name_act, "EXEC");
  EXPECT_EQ(star_transition_act, "EXEC");
  EXPECT_EQ(arr_runway_act, "EXEC");
  EXPECT_EQ(smiths_arr_approach_row_act, 4);
  EXPECT_EQ(smiths_arr_app_trans_row_act, 4);
  for (const Sel& s : sels) s.set(1);
  route_state = 4;
  erase_route_modifications();
  for (const Sel& s : sels) EXPECT_TRUE(s.is(0)) << s.name;
  EXPECT_EQ(route_state, 3u);
}

TEST_F(ExecErase, UndoCopiesAreDroppedByExecAndRestoredByErase) {
  // One cruise, climb or descent parameter with its undo copy. The copy is written directly here,
  // without keep_undo, so a value that differs from the empty mark is what makes it pending.
  struct Undo {
    const char* name;
    std::function<void()> set_pending;  // the page's edit: the old value into the copy
    std::function<bool()> restored;     // the parameter is back at the old value
    std::function<bool()> copy_cleared;
  };
  // The speed copies hold fractions, but the speeds are whole numbers: 231.9 comes back as 231 and
  // 265.5 as 265, cut off and not rounded. An empty copy is 0, except for the cost index, where it
  // is -1.
  const Undo undos[] = {
      {"climb_ias", [] { climb_ias_undo = 231.9; climb_ias = 280; }, [] { return climb_ias == 231; },
       [] { return climb_ias_undo == 0.0; }},
      {"climb_mach", [] { climb_mach_undo = 0.74; climb_mach = 0.80; },
       [] { return climb_mach == 0.74; }, [] { return climb_mach_undo == 0.0; }},
      {"cruise_ias", [] { cruise_ias_undo = 265.5; cruise_ias = 300; },
       [] { return cruise_ias == 265; }, [] { return cruise_ias_undo == 0.0; }},
      {"cruise_mach", [] { cruise_mach_undo = 0.78; cruise_mach = 0.82; },
       [] { return cruise_mach == 0.78; }, [] { return cruise_mach_undo == 0.0; }},
      {"descent_ias", [] { descent_ias_undo = 240.2; descent_ias = 290; },
       [] { return descent_ias == 240; }, [] { return descent_ias_undo == 0.0; }},
      {"descent_mach", [] { descent_mach_undo = 0.70; descent_mach = 0.76; },
       [] { return descent_mach == 0.70; }, [] { return descent_mach_undo == 0.0; }},
      {"cruise_altitude", [] { cruise_altitude_undo = 31000; cruise_altitude = 37000; },
       [] { return cruise_altitude == 31000; }, [] { return cruise_altitude_undo == 0; }},
      // ERASE drops the cost index copy like the others, so a later ERASE cannot bring it back.
      {"cost_index", [] { cost_index_undo = 45; cost_index = 120; }, [] { return cost_index == 45; },
       [] { return cost_index_undo == -1; }},
  };
  for (const Undo& u : undos) {
    SCOPED_TRACE(u.name);
    // Flying the route again runs EXEC, which clears the copies, so each parameter is tested with
    // no other undo pending.
    fly({"KORG", "A", "B", "KDST"}, 1);
    u.set_pending();
    route_state = 4;
    erase_route_modifications();
    EXPECT_TRUE(u.restored());
    EXPECT_TRUE(u.copy_cleared());
    EXPECT_EQ(route_state, 3u);
  }

  // EXEC keeps the edited values and drops every copy.
  fly({"KORG", "A", "B", "KDST"}, 1);
  // All copies are pending together this time, so one EXEC has to drop all eight.
  for (const Undo& u : undos) u.set_pending();
  route_state = 4;
  activate_mod_route();
  EXPECT_EQ(climb_ias, 280);
  EXPECT_EQ(climb_mach, 0.80);
  EXPECT_EQ(cost_index, 120);
  EXPECT_EQ(climb_ias_undo, 0.0);
  EXPECT_EQ(climb_mach_undo, 0.0);
  EXPECT_EQ(cruise_ias_undo, 0.0);
  EXPECT_EQ(cruise_mach_undo, 0.0);
  EXPECT_EQ(descent_ias_undo, 0.0);
  EXPECT_EQ(descent_mach_undo, 0.0);
  EXPECT_EQ(cruise_altitude_undo, 0);
  EXPECT_EQ(cost_index_undo, -1);

  // With no copy pending ERASE changes no parameter.
  climb_ias = 250;
  cruise_altitude = 33000;
  cost_index = 7;
  // Were an empty copy taken for a value, the speed and altitude would become 0 and the cost index
  // -1.
  erase_route_modifications();
  EXPECT_EQ(climb_ias, 250);
  EXPECT_EQ(cruise_altitude, 33000);
  EXPECT_EQ(cost_index, 7);
}

// Here the copies are made by keep_undo, and undo_held tells whether one is pending. Each field
// passes through two erases and an EXEC in turn, so a copy that outlives its modification is
// caught.
TEST_F(ExecErase, HeldCopiesBringBackTheActiveValueOnceAndAnOriginalZeroToo) {
  const struct {
    UndoField field;
    std::function<void(double)> set;
    std::function<double()> get;
  } fields[] = {
      {UndoField::ClimbIas, [](double v) { climb_ias = static_cast<int32_t>(v); }, [] { return double(climb_ias); }},
      {UndoField::ClimbMach, [](double v) { climb_mach = v; }, [] { return climb_mach; }},
      {UndoField::CruiseIas, [](double v) { cruise_ias = static_cast<int32_t>(v); }, [] { return double(cruise_ias); }},
      {UndoField::CruiseMach, [](double v) { cruise_mach = v; }, [] { return cruise_mach; }},
      {UndoField::DescentIas, [](double v) { descent_ias = static_cast<int32_t>(v); }, [] { return double(descent_ias); }},
      {UndoField::DescentMach, [](double v) { descent_mach = v; }, [] { return descent_mach; }},
      {UndoField::CruiseAltitude, [](double v) { cruise_altitude = static_cast<int32_t>(v); },
       [] { return double(cruise_altitude); }},
      {UndoField::CostIndex, [](double v) { cost_index = static_cast<int32_t>(v); }, [] { return double(cost_index); }},
  };
  for (const auto& f : fields) {
    SCOPED_TRACE(static_cast<int>(f.field));
    fly({"KORG", "A", "B", "KDST"}, 1);
    // The active value equals the mark of an empty copy, so the number alone cannot show that a
    // copy is held; undo_held has to.
    const double active = f.field == UndoField::CostIndex ? -1.0 : 0.0;
    f.set(active);
    // Two entries in one modification: the copy of the first stays.
    keep_undo(f.field);
    f.set(7);
    // With an active value of 0 the entries are 7 and then 9. ERASE must return to 0; had this
    // second call replaced the copy, it would return to 7.
    keep_undo(f.field);
    f.set(9);
    EXPECT_TRUE(undo_held(f.field));
    route_state = 4;
    erase_route_modifications();
    EXPECT_EQ(f.get(), active);
    EXPECT_FALSE(undo_held(f.field));
    // A later modification of nothing else leaves the value alone at its ERASE.
    f.set(5);
    route_state = 4;
    erase_route_modifications();
    // The first ERASE used up the copy, so the second one finds none and 5 stays.
    EXPECT_EQ(f.get(), 5);
    // EXEC drops the copy: a value entered then stays through the next ERASE.
    keep_undo(f.field);
    f.set(6);
    route_state = 4;
    activate_mod_route();
    EXPECT_FALSE(undo_held(f.field));
    route_state = 4;
    erase_route_modifications();
    // The copy made before EXEC held 5. It is gone by now, so the executed 6 stays.
    EXPECT_EQ(f.get(), 6);
  }
}

// The direct course starts at the present position and points at the new active waypoint,
// magnetic.
TEST_F(ExecErase, DirectToStartsAMagneticDirectLegToTheNewActiveWaypoint) {
  fly({"KORG", "A", "B", "C", "KDST"}, 2);
  // The modification puts a new fix in front of the active leg: leg 2 is now NEWFX.
  mod_route[5] = mod_route[4];
  // The legs move up from the end, KDST first, so that none is overwritten before it has been
  // copied.
  mod_route[4] = mod_route[3];
  mod_route[3] = mod_route[2];
  mod_route[2].ident = "NEWFX";
  mod_route[2].lat = 43.0;
  mod_route[2].lon = -76.0;
  mod_route_last = 5;
  route_state = 4;
  // A legs mode other than 0 makes this EXEC a direct-to; the second half of the test uses mode 2
  // with the same result.
  smiths_legs_mode = 1;
  dir_intc_leg = 2;
  dir_intc_open = 1;
  aircraft_lat = 40.5;
  aircraft_lon = -79.5;
  magnetic_variation = 15.0;
  activate_mod_route();
  // The index is the same as before, but leg 2 is now the new fix, so the stored position has to
  // be read again from the route.
  EXPECT_EQ(active_wpt_index, 2);
  EXPECT_EQ(active_wpt_lat, 43.0);
  EXPECT_EQ(direct_leg_active, 1u);
  EXPECT_EQ(direct_origin_lat, 40.5);
  EXPECT_EQ(direct_origin_lon, -79.5);
  double dist = 0.0, brg = 0.0;
  great_circle_dist_brg(40.5, -79.5, 43.0, -76.0, dist, brg);
  // A positive variation is subtracted from the true bearing. The bearing here is well above 15
  // degrees, so no wrap is involved.
  EXPECT_NEAR(direct_course, brg - 15.0, 1e-9);
  EXPECT_EQ(smiths_legs_mode, 0);
  EXPECT_EQ(dir_intc_leg, 0);
  EXPECT_EQ(dir_intc_open, 0u);
  EXPECT_EQ(plan_center_leg, 2);

  // A westerly true course below the variation wraps into 0.5..360.
  fly({"KORG", "A", "KDST"}, 1);
  route_state = 4;
  smiths_legs_mode = 2;
  // One degree due south of the waypoint the true course is 0; less the variation of 20 that gives
  // -20, which wraps to 340.
  aircraft_lat = active_route[1].lat - 1.0;
  aircraft_lon = active_route[1].lon;
  magnetic_variation = 20.0;
  activate_mod_route();
  EXPECT_NEAR(direct_course, 340.0, 1e-6);
}

TEST_F(ExecErase, ActiveWaypointLiesInTheNewRoute) {
  struct Case {
    uint32_t state;
    int32_t wpt;
    int32_t want;
  };
  // A shortened plan pulls the active waypoint in; a new route starts at leg 1.
  const Case cases[] = {{4, 6, 3}, {4, 2, 2}, {4, 999, 1}, {4, 0, 1}, {2, 2, 1}, {1, 999, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.state << " " << c.wpt);
    // The longer route is flown first, so that the stored index 6 was a real leg before the plan
    // got shorter.
    fly({"KORG", "A", "B", "C", "D", "E", "F", "KDST"}, 1);
    set_mod({"KORG", "A", "X", "KDST"});
    route_state = c.state;
    // Set last, since flying the route has set the index to 1.
    active_wpt_index = c.wpt;
    activate_mod_route();
    EXPECT_EQ(active_wpt_index, c.want);
    EXPECT_EQ(active_wpt_lat, active_route[c.want].lat);
    EXPECT_EQ(active_route_last, 3);
  }
}

TEST_F(ExecErase, NewOriginResetsTheDepartureSelectionsAndTheirCopies) {
  fly({"KORG", "A", "B", "KDST"}, 1);
  sid_name = "SID1";
  sid_transition = "T1";
  dep_runway = "09";
  route_state = 4;
  // This first EXEC fills the _act copies. Without it they would still hold "------" and the check
  // that a new origin resets them would prove nothing.
  activate_mod_route();
  ASSERT_EQ(sid_name_act, "SID1");
  route_state = 3;
  add_hold_at_leg(1, 0);  // a hold of the active plan
  ASSERT_EQ(hold_count, 1);
  climb_ias = 300;
  cruise_ias = 310;
  descent_ias = 290;

  copy_active_to_mod_route();
  // The ident of leg 0 alone makes it a new origin; the position of the leg is left as it was.
  mod_route[0].ident = "KNEW";
  route_state = 4;
  activate_mod_route();
  EXPECT_EQ(origin_ident, "KNEW");
  EXPECT_STREQ(airport_slots[1].ident, "KNEW");
  EXPECT_EQ(sid_name, "------");
  EXPECT_EQ(sid_transition, "------");
  EXPECT_EQ(dep_runway, "------");
  EXPECT_EQ(dep_airport_ident, "------");
  EXPECT_EQ(pending_sid_name, "------");
  // The copies have to be reset along with the selections, as ERASE reads them.
  EXPECT_EQ(sid_name_act, "------");
  EXPECT_EQ(sid_transition_act, "------");
  EXPECT_EQ(dep_runway_act, "------");
  EXPECT_EQ(climb_ias, climb_ias_ref);
  EXPECT_EQ(cruise_ias, cruise_ias_ref);
  EXPECT_EQ(descent_ias, descent_ias_ref);
  // The hold was part of the old plan, and it goes with the old origin even though its leg is
  // still in the route.
  EXPECT_EQ(hold_count, 0);

  // A later ERASE brings nothing of the old airport back.
  copy_active_to_mod_route();
  route_state = 4;
  erase_route_modifications();
  EXPECT_EQ(sid_name, "------");
  EXPECT_EQ(dep_runway, "------");
}

TEST_F(ExecErase, NewDestinationResetsTheArrivalSelectionsAndTheirCopies) {
  fly({"KORG", "A", "B", "KDST"}, 1);
  star_name = "STAR1";
  star_transition = "T2";
  arr_runway = "10R";
  approach_name = "ILS10R";
  star_legs_runway = "10R";
  route_state = 4;
  activate_mod_route();
  ASSERT_EQ(star_name_act, "STAR1");
  ASSERT_EQ(selected_approach_index, 2);  // KDST's ILS 10R
  ASSERT_EQ(selected_approach_runway, 1);

  copy_active_to_mod_route();
  // Leg 3 is the last leg and so the destination; the origin stays KORG.
  mod_route[3].ident = "KALT";
  route_state = 4;
  activate_mod_route();
  EXPECT_EQ(dest_ident, "KALT");
  EXPECT_STREQ(airport_slots[2].ident, "KALT");
  EXPECT_EQ(star_name, "------");
  EXPECT_EQ(star_transition, "------");
  EXPECT_EQ(arr_runway, "------");
  EXPECT_EQ(arr_airport_ident, "------");
  EXPECT_EQ(pending_star_transition, "------");
  EXPECT_EQ(star_name_act, "------");
  EXPECT_EQ(star_transition_act, "------");
  EXPECT_EQ(arr_runway_act, "------");
  // The approach chosen at KDST goes with them: no index into another airport's table.
  EXPECT_EQ(approach_name, "------");
  // The approach and runway tables count from 1, so 0 means that nothing is selected.
  EXPECT_EQ(selected_approach_index, 0);
  EXPECT_EQ(selected_approach_runway, 0);

  copy_active_to_mod_route();
  route_state = 4;
  erase_route_modifications();
  EXPECT_EQ(star_name, "------");
  EXPECT_EQ(arr_runway, "------");
}

TEST_F(ExecErase, DestinationTypedDuringAModificationIsSetUp) {
  fly({"KORG", "A", "B", "KDST"}, 1);
  // The typed entry names the destination the route already has. It still has to run the airport
  // setup, which the cleared elevation makes visible: only a new setup can fill in "29" again.
  mod_dest_ident = "KDST";
  route_state = 4;
  route_airport_elevation.clear();
  activate_mod_route();
  EXPECT_EQ(mod_dest_ident, "");
  EXPECT_EQ(route_airport_elevation, "29");
}

// The configuration load leaves "------" in the typed entries: that is no entry either.
TEST_F(ExecErase, UntypedOriginEntryKeepsTheDepartureSelections) {
  fly({"KORG", "A", "B", "KDST"}, 1);
  sid_name = "SID1";
  // Were the dashes taken for a typed origin, the departure selections would be reset as for a new
  // airport.
  mod_origin_ident = "------";
  route_state = 4;
  activate_mod_route();
  EXPECT_EQ(origin_ident, "KORG");
  EXPECT_EQ(sid_name, "SID1");
}

TEST_F(ExecErase, HoldsCommitAtExecAndEraseDropsOnlyTheNewOnes) {
  fly({"KORG", "A", "B", "C", "KDST"}, 1);
  route_state = 4;
  // The second argument 1 makes a hold that belongs to the modification and stays uncommitted
  // until EXEC; with 0, as in other tests, it belongs to the active plan at once.
  add_hold_at_leg(2, 1);  // made during a modification
  ASSERT_EQ(hold_list[1].committed, 0u);
  activate_mod_route();
  EXPECT_EQ(hold_list[1].committed, 1u);
  EXPECT_EQ(hold_list[1].active_leg, 2);
  EXPECT_EQ(active_route[2].hold_number, 1u);

  copy_active_to_mod_route();
  route_state = 3;
  add_hold_at_leg(3, 1);
  ASSERT_EQ(hold_count, 2);
  // Adding such a hold to an active route opens a modification by itself, so the state goes from 3
  // to 4 without the test setting it.
  ASSERT_EQ(route_state, 4u);
  erase_route_modifications();
  // The list held B at leg 2, committed, and C at leg 3, not yet committed. Only C goes, and the
  // hold numbers of mod_route agree with the shorter list again.
  ASSERT_EQ(hold_count, 1);
  EXPECT_EQ(hold_list[1].fix, "B");
  EXPECT_EQ(hold_list[1].active_leg, 2);
  EXPECT_EQ(mod_route[2].hold_number, 1u);
  EXPECT_EQ(mod_route[3].hold_number, 0u);
  EXPECT_EQ(route_state, 3u);

  // A committed hold on a leg the active route does not number stays too.
  active_route[2].hold_number = 0;
  copy_active_to_mod_route();
  route_state = 4;
  erase_route_modifications();
  EXPECT_EQ(hold_count, 1);
}

TEST_F(ExecErase, PendingHoldRemovalTakesEffectAtExec) {
  fly({"KORG", "A", "B", "C", "KDST"}, 1);
  route_state = 3;
  add_hold_at_leg(3, 0);
  ASSERT_EQ(hold_count, 1);
  copy_active_to_mod_route();
  // The removal is only a request, given as a leg number with 0 for none; the hold stays in the
  // list until EXEC.
  pending_hold_delete_leg = 3;
  route_state = 4;
  activate_mod_route();
  EXPECT_EQ(hold_count, 0);
  EXPECT_EQ(pending_hold_delete_leg, 0);

  // ERASE forgets the request and the hold stays.
  route_state = 3;
  add_hold_at_leg(3, 0);
  copy_active_to_mod_route();
  pending_hold_delete_leg = 3;
  route_state = 4;
  erase_route_modifications();
  EXPECT_EQ(hold_count, 1);
  EXPECT_EQ(pending_hold_delete_leg, 0);
}

TEST_F(ExecErase, PendingDepartureRunwayIsApplied) {
  fly({"KORG", "A", "B", "KDST"}, 1);
  // Two runways are waiting. The pending one is applied, the one that came with the departure legs
  // is not, and both are back at "------" afterwards.
  pending_dep_runway = "27";
  sid_legs_runway = "09";
  route_state = 4;
  activate_mod_route();
  EXPECT_EQ(dep_runway, "27");
  EXPECT_EQ(dep_runway_act, "27");
  EXPECT_EQ(smiths_dep_runway_marked, 1u);
  EXPECT_EQ(pending_dep_runway, "------");
  EXPECT_EQ(sid_legs_runway, "------");
}

TEST_F(ExecErase, PlanFileApproachSelectsTheApproachAndRunway) {
  enter_new_route();
  // The text is split at the underscore: approach name in front, runway behind.
  plan_approach_info = "ILS10R_10R";
  activate_mod_route();
  EXPECT_EQ(approach_name, "ILS10R");
  EXPECT_EQ(star_legs_runway, "10R");
  EXPECT_EQ(plan_approach_info, "");
  // Asserted before the index is used as a subscript, as entry 0 is no approach.
  ASSERT_GE(selected_approach_index, 1);
  EXPECT_STREQ(airport_slots[2].approaches[selected_approach_index].proc_name, "ILS10R");
  EXPECT_EQ(airport_slots[2].approaches[selected_approach_index].runways, "10R");
  ASSERT_GE(selected_approach_runway, 1);
  EXPECT_STREQ(airport_slots[2].runways[selected_approach_runway].designator, "10R");

  // An approach the destination lacks selects nothing.
  enter_new_route();
  // Clear the result of the first EXEC, so that a 0 afterwards means the search found nothing and
  // was not just left undone.
  selected_approach_index = 0;
  selected_approach_runway = 0;
  plan_approach_info = "VOR99_99";
  activate_mod_route();
  EXPECT_EQ(selected_approach_index, 0);
  EXPECT_EQ(selected_approach_runway, 0);

  // Without an approach name the runway alone is looked up.
  enter_new_route();
  selected_approach_index = 0;
  selected_approach_runway = 0;
  // The approach name is a global that entering a new route does not reset, so it is removed by
  // hand.
  approach_name = "------";
  star_legs_runway = "28L";
  activate_mod_route();
  EXPECT_EQ(selected_approach_index, 0);
  ASSERT_GE(selected_approach_runway, 1);
  EXPECT_STREQ(airport_slots[2].runways[selected_approach_runway].designator, "28L");
}

TEST_F(ExecErase, PlanFileCruiseAltitudeIsTaken) {
  enter_new_route();
  plan_cruise_altitude = 35000;
  activate_mod_route();
  EXPECT_EQ(cruise_altitude, 35000);
  // The altitude is used up by this EXEC, so a later one cannot put it over a cruise altitude
  // entered since.
  EXPECT_EQ(plan_cruise_altitude, 0);
}

TEST_F(ExecErase, VnavTargetFromTheFirstConstrainedLeg) {
  enter_new_route({"KORG", "A", "B", "C", "KDST"});
  mod_route[2].altitude = 12000.0;
  mod_route[2].altitude_set = 1;
  // No target is chosen in either route, so EXEC has to search the legs itself; leg 2 is the first
  // fix with an altitude set.
  mod_vnav_target_index = 0;
  vnav_target_index = 0;
  activate_mod_route();
  EXPECT_EQ(vnav_target_index, 2);
}

TEST_F(ExecErase, WaypointBaroKeyAndVnavRestartAfterAModification) {
  // The desk simulator records the key events that are sent, which is how the test sees the
  // barometer key.
  host::DeskSim sim;
  sim.install();
  fly({"KORG", "A", "B", "KDST"}, 1);
  set_wpt_baro = 1;
  vnav_engaged = 1;
  vnav_set_spd = 2;
  vnav_speed_set = 1;
  vnav_alt_set = 1;
  vnav_commanded_alt = 11000;
  vnav_commanded_speed = 250;
  // Only keys sent by the EXEC under test may count, not those of the activation inside fly.
  sim.key_log.clear();
  route_state = 4;
  activate_mod_route();
  bool baro = false;
  for (const auto& k : sim.key_log) baro = baro || (k.id == key::kBarometricSet && k.value == 0);
  EXPECT_TRUE(baro);
  EXPECT_EQ(vnav_force_speed, 1u);
  EXPECT_EQ(vnav_speed_set, 0u);
  EXPECT_EQ(vnav_alt_set, 0u);
  // The commanded altitude and speed are forgotten, with -999 for none, so values from before the
  // modification do not stay in force.
  EXPECT_EQ(vnav_commanded_alt, -999);
  EXPECT_EQ(vnav_commanded_speed, -999);
  EXPECT_EQ(vnav_set_spd, 1);
}

// ---------- ERASE ----------

TEST_F(ExecErase, EraseCopiesTheActiveRouteAndEndsOnlyAModification) {
  struct Case {
    uint32_t state;
    uint32_t want;
  };
  // Only state 4 changes, to 3. A new route in state 2 stays a new route even though its legs are
  // replaced by those of the active one.
  const Case cases[] = {{4, 3}, {3, 3}, {2, 2}, {1, 1}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    set_active({"KORG", "A", "B", "KDST"});
    active_route[1].ata = "1200Z";
    set_mod({"KORG", "X", "KDST"});
    mod_origin_ident = "KNEW";
    mod_dest_ident = "KALT";
    smiths_legs_mode = 2;
    dir_intc_leg = 3;
    dir_intc_open = 1;
    route_state = c.state;
    erase_route_modifications();
    EXPECT_EQ(mod_idents(), (Strings{"KORG", "A", "B", "KDST"}));
    // The arrival time is the exception to the copy: the active leg has "1200Z", the modified one
    // ends up empty.
    EXPECT_EQ(mod_route[1].ata, "");
    EXPECT_EQ(route_state, c.want);
    EXPECT_EQ(mod_origin_ident, "");
    EXPECT_EQ(mod_dest_ident, "");
    EXPECT_EQ(smiths_legs_mode, 0);
    EXPECT_EQ(dir_intc_leg, 0);
    EXPECT_EQ(dir_intc_open, 0u);
    // The list of vias is rebuilt from the restored route. It counts from 1, and its first entry
    // leads to A, the leg after the origin.
    ASSERT_GE(route_via_count, 1);
    EXPECT_EQ(route_via_list[1].to_fix, "A");
  }
}

TEST_F(ExecErase, EraseResetsThePageMarksAndRebuildsTheShownList) {
  enter_new_route();
  activate_mod_route();
  smiths_dep_runway_marked = 1;
  smiths_dep_list_mode = 1;
  smiths_dep_sid_marked = 1;
  for (uint32_t& f : smiths_arr_flags) f = 1;
  // Page 11 is the arrivals page and page 10, used further down, the departures page. ERASE
  // rebuilds only the list of the page being shown.
  smiths_page = 11;
  smiths_arr_list_page = 3;
  smiths_dep_list_page = 2;
  // Emptied so that the 2 expected below can only come from a rebuild.
  airport_slots[2].runway_name_count = 0;
  erase_route_modifications();
  EXPECT_EQ(smiths_dep_runway_marked, 0u);
  EXPECT_EQ(smiths_dep_list_mode, 0u);
  EXPECT_EQ(smiths_dep_sid_marked, 0u);
  for (uint32_t f : smiths_arr_flags) EXPECT_EQ(f, 0u);
  EXPECT_EQ(smiths_arr_list_page, 1);
  EXPECT_EQ(smiths_dep_list_page, 2);  // DEPARTURES is not shown
  // The arrival runway list unfiltered: every runway of the destination.
  EXPECT_EQ(airport_slots[2].runway_name_count, 2);

  smiths_page = 10;
  erase_route_modifications();
  // Now the departures list goes back to its first page, and its runways are the two of the origin
  // in slot 1.
  EXPECT_EQ(smiths_dep_list_page, 1);
  EXPECT_EQ(airport_slots[1].runway_name_count, 2);
}

// ---------- one flight plan ----------

// While no modification is pending, the modification follows the active route as it stands:
// whatever another unit left in mod_route, its typed airports and the choices made on the
// active route. With a modification pending nothing of it is touched.
TEST_F(ExecErase, TheModificationFollowsTheActiveRouteOnlyWhileNoneIsPending) {
  for (const uint32_t state : {3u, 4u}) {
    SCOPED_TRACE(state);
    // The pass with state 3 leaves "STAR1" here. The EXEC inside fly would save it, and the check
    // with state 4 that the saved name is still "------" would fail.
    star_name = "------";
    fly({"KORG", "A", "B", "KDST"}, 2);
    // The active route changed directly (a fix put in before the destination), a choice made
    // for it, and mod_route holding something else (a plan being looked at on another unit).
    set_active({"KORG", "A", "B", "C", "KDST"});
    active_wpt_index = 2;
    star_name = "STAR1";
    set_mod({"KNEW", "X", "KALT"});
    // Each value differs from what the active route would give, so both following and leaving
    // alone can be seen.
    mod_wpt_index = 1;
    mod_dest_ident = "KALT";
    edit_in_mod_route = 1;
    route_state = state;
    follow_active_route();
    if (state == 4) {
      // The pending modification keeps its legs, its typed destination and its edit mark, and the
      // choice of the arrival is not saved.
      EXPECT_EQ(mod_idents(), (Strings{"KNEW", "X", "KALT"}));
      EXPECT_EQ(mod_dest_ident, "KALT");
      EXPECT_EQ(star_name_act, "------");
      EXPECT_EQ(edit_in_mod_route, 1);
      continue;
    }
    EXPECT_EQ(mod_idents(), (Strings{"KORG", "A", "B", "C", "KDST"}));
    // The edit position follows the active waypoint, leg 2, and is not kept at 1.
    EXPECT_EQ(mod_wpt_index, 2);
    EXPECT_EQ(mod_dest_ident, "");
    EXPECT_EQ(edit_in_mod_route, 0);
    EXPECT_EQ(route_state, 3u);
    // ERASE keeps the choice made on the active route.
    erase_route_modifications();
    // Following the route has saved "STAR1" as the executed choice. Without that, ERASE would
    // bring back the "------" saved when the route was first flown.
    EXPECT_EQ(star_name, "STAR1");
  }
}
