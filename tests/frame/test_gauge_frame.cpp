// The gauge frame through the desk simulation: the table the host reads, the start-up loads in
// panel order, draw modes, annunciators, GDI+ counting and the debug log.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "cdu/cdu_state.h"
#include "display/display_state.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "frame/aircraft_file.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/gauge_frame.h"
#include "frame/gauge_table.h"
#include "frame/lvars.h"
#include "frame/module_state.h"
#include "frame/panel_services.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "mfd/mfd_state.h"
#include "pfd/pfd_state.h"
#include "navdb/geodesy.h"
#include "navdb/nav_tables.h"
#include "platform/win32/files.h"
#include "tests/frame/gauge_instance.h"
#include "tests/support/temp_sim.h"

namespace vyr {
namespace {

using test::GaugeInstance;

// Draw calls seen through the writable draw-entry table.
struct DrawCall {
  // Taken from draw_gauge, because the draw entry itself is not told which gauge it serves.
  int gauge;
  DisplayState* state;
  int32_t width, height;
  uint32_t mode;  // 0xFFFF for a CDU (no mode)
};
// These are globals because the recorders must convert to plain function pointers and so cannot
// capture anything.
std::vector<DrawCall> draw_calls;
int draw_gauge = -1;

// Replaces the draw entries with recorders, so tests see which state, size and mode a gauge passes
// on without painting anything. Null entries stay null, which keeps gauges that do not draw
// recognisable as such.
void watch_draws() {
  for (int i = 0; i < kGaugeCount; ++i) {
    if (gauge_draw_entries[i]) {
      gauge_draw_entries[i] = [](DisplayState* s, gdiplus::HDC, int32_t w, int32_t h, uint32_t m) {
        draw_calls.push_back({draw_gauge, s, w, h, m});
      };
    }
    if (gauge_cdu_draw_entries[i]) {
      gauge_cdu_draw_entries[i] = [](DisplayState* s, gdiplus::HDC, int32_t w, int32_t h) {
        draw_calls.push_back({draw_gauge, s, w, h, 0xFFFF});
      };
    }
  }
}

// Gives the tests an installed desk, a temporary simulator folder and recorded draw calls. The
// desk is installed before the recorders go in.
class GaugeFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.install();
    watch_draws();
  }
  // Draws one instance and returns the calls it made.
  std::vector<DrawCall> draw(GaugeInstance& g) {
    // Clearing first limits the result to the calls of this one draw.
    draw_calls.clear();
    draw_gauge = gauge_index(g.header()->gauge_name);
    g.draw();
    return draw_calls;
  }
  host::DeskSim sim;
  test::TempSim tmp;
};

// The order matters as well as the names: gauges are addressed by index, here and through the draw
// tables, so inserting a gauge in the middle shifts 4, 17 to 26 and 51 below.
TEST_F(GaugeFrame, TableHoldsTheFiftyFourGaugesInOrder) {
  const char* const names[kGaugeCount] = {
      "MCU", "MCU_LM", "P1000_MFD", "P1000_MFD_CNTR", "P1000_MFD_NB", "P1000_MFD_NB_CNTR", "GNSXLS", "GNSXLS_LM",
      "EFS50_EADI", "EFS50_EHSI", "EFS50_EADI_NB", "EFS50_EHSI_NB", "EFS50_TCAS", "EFS50_EHSI_CNTR",
      "EFS50_EHSI_CNTR_LM", "VNAV", "LNAV", "EFIS_CTRL_OPEN", "EHSI_CNTR_OPEN", "EHSI_CNTR_OPEN_LM", "EHSI_TCAS_OPEN",
      "FMS_OPEN", "FMS_OPEN_LM", "FMS2_OPEN", "MCU_OPEN", "P1000_MFD_OPEN", "P1000_MFD_CNTR_OPEN", "QV_B737_ND",
      "QV_B737_ND_BR", "QV_B737_ND_NB", "QV_B737_EFIS_CNTR", "QV_B737_EFIS_CNTR_BR", "SMITHS_FMS", "SMITHS_FMS_BR",
      "SERVER", "QV_MD11_ND", "QV_MD11_ND_NB", "DU_1000_EHSI", "DU_1000_EHSI_NB", "MD11_EFIS_CTRL", "A300_EFIS_CTRL",
      "PROLINE4_MFD", "PROLINE_EICAS", "PROLINE4_MFD_NB", "PROLINE4_MFD_CTRL", "PROLINE4_AUX_CTRL", "BDRY",
      "B777_PFD_NB", "A320_EADI_NB", "MD80_EHSI_NB", "MD80_EHSI_CTRL", "C17_MFD", "C17_MFCP", "DEBUG"};
  for (int i = 0; i < kGaugeCount; ++i) {
    const GaugeHeader& h = gauge_headers[i];
    SCOPED_TRACE(names[i]);
    EXPECT_STREQ(h.gauge_name, names[i]);
    EXPECT_EQ(h.gauge_header_version, 0x320u);
    EXPECT_EQ(h.size_x_mm, 312u);
    EXPECT_EQ(h.size_y_mm, 0u);
    EXPECT_NE(h.install_routine, nullptr);
    EXPECT_NE(h.kill_routine, nullptr);
    // These two are assertions because the code below follows the pointers.
    ASSERT_NE(h.elements_list, nullptr);
    ASSERT_NE(h.elements_list[0], nullptr);
    EXPECT_EQ(h.parameters, nullptr);
    // Indexes 17 to 26 run from EFIS_CTRL_OPEN to P1000_MFD_CNTR_OPEN. These ten have no gauge
    // callback, while the others must have one.
    const bool opener = i >= 17 && i <= 26;
    EXPECT_EQ(h.gauge_callback == nullptr, opener);
    // Two drawing gauges are left out here and checked after the loop: 51 carries different
    // surface flags, and 4 has its surface as the first element instead of a child.
    if (gauge_draws(i) && i != 51 && i != 4) {
      const ElementHeader* surface = first_child(h.elements_list[0]);
      ASSERT_NE(surface, nullptr);
      EXPECT_EQ(surface->image_flags, 0x24u);
      EXPECT_GT(surface->width, 0);
    }
  }
  // C17_MFD: a bezel around the screen, which keeps its design size.
  const ElementHeader* c17_screen = first_child(gauge_headers[51].elements_list[0]);
  ASSERT_NE(c17_screen, nullptr);
  EXPECT_EQ(c17_screen->image_flags, 0x26u);
  EXPECT_EQ(c17_screen->width, 246);
  EXPECT_EQ(c17_screen->height, 241);
  EXPECT_EQ(gauge_headers[4].elements_list[0]->image_flags, 0x24u);   // P1000_MFD_NB: no bezel
  EXPECT_EQ(find_gauge("NOPE"), nullptr);
}

// The element-list routines of every gauge reach the host with that gauge's own first element.
std::vector<ElementHeader*> installed_elements;
TEST_F(GaugeFrame, ElementRoutinesPassTheGaugesOwnFirstElement) {
  // Works on a copy of the desk's table so that one entry can be swapped while the others keep
  // their functions.
  PanelFunctions table = *sim.panel_table();
  table.element_list_install = [](ElementHeader* e, void*) { installed_elements.push_back(e); };
  ImportTable.panels.pointer = &table;
  GaugeInstance a("QV_B737_ND"), b("SMITHS_FMS");
  a.header()->install_routine(a.header(), nullptr);
  b.header()->install_routine(b.header(), nullptr);
  ASSERT_EQ(installed_elements.size(), 2u);
  EXPECT_EQ(installed_elements[0], a.element(0));
  EXPECT_EQ(installed_elements[1], b.element(0));
  // The import pointer must not outlive the local table, so it goes back to the desk's own.
  ImportTable.panels.pointer = const_cast<PanelFunctions*>(sim.panel_table());
}

TEST_F(GaugeFrame, ModuleEntryOpensTheSystemEventClientAndExitClosesIt) {
  module_init();
  ASSERT_EQ(sim.simconnect.opens.size(), 1u);
  EXPECT_EQ(sim.simconnect.opens[0], "System Event");
  EXPECT_EQ(sim.simconnect.open_configs[0], 0u);
  // The handle doubles as the open state: non-null after module_init, null again after
  // module_deinit.
  EXPECT_NE(simconnect_handle, nullptr);
  module_deinit();
  EXPECT_EQ(sim.simconnect.closes, 1);
  EXPECT_EQ(simconnect_handle, nullptr);
}

TEST_F(GaugeFrame, PreInstallFillsAnEmptySimFolderFromTheCurrentDirectory) {
  // An empty folder is the condition for filling it in. The second half sets a folder first and
  // expects the next install to leave it alone.
  sim_folder.clear();
  GaugeInstance g("QV_B737_ND");
  g.install();
  EXPECT_EQ(sim_folder, current_directory());
  sim_folder = "/somewhere/else";
  GaugeInstance h("MCU");
  h.install();
  EXPECT_EQ(sim_folder, "/somewhere/else");
}

TEST_F(GaugeFrame, CduStartPagesAtPreInstall) {
  GaugeInstance smiths("SMITHS_FMS"), gns("GNSXLS");
  smiths.install();
  gns.install();
  EXPECT_EQ(smiths_page, 25);
  EXPECT_EQ(gnsxls_page, 1);
  // Page 6 stands for a page the user has turned to. Installing the BR variant later must not
  // throw the shared CDU back to page 25.
  smiths_page = 6;
  GaugeInstance br("SMITHS_FMS_BR");
  br.install();
  EXPECT_EQ(smiths_page, 6);
}

// A panel whose first gauges carry "VC" and "WN" and whose third gauge names the aircraft: the
// third loads it, once; a later gauge with the same name loads nothing more.
TEST_F(GaugeFrame, TheFirstGaugeNamingAnAircraftLoadsItOnce) {
  // The file moves ClimbIas away from its default of 220 and binds one variable, so a load shows
  // up in both climb_ias and lvar_binding_count.
  tmp.write("\\vyr\\Aircraft\\JET.cfg", "ClimbIas=250\n[Lvars]\nL:SW=1,NDArcMode=0\n[EndLvars]\n");
  GaugeInstance a("QV_B737_ND", "VC"), b("EFS50_EHSI", "WN"), c("PROLINE4_MFD", "JET"), d("SMITHS_FMS", "JET"),
      e("QV_MD11_ND", "OTHER");
  // VC and WN are window keywords that these gauges clear, so neither becomes the aircraft name
  // and the default speed of 220 remains.
  for (GaugeInstance* g : {&a, &b}) g->initialize();
  EXPECT_TRUE(aircraft_name.empty());
  EXPECT_EQ(climb_ias, 220);
  c.initialize();
  EXPECT_EQ(aircraft_name, "JET");
  EXPECT_EQ(climb_ias, 250);
  EXPECT_EQ(lvar_binding_count, 1);
  // A marker value: reading JET.cfg a second time would put 250 back.
  climb_ias = 230;
  d.initialize();
  // The first name wins, so OTHER neither replaces JET nor loads anything.
  e.initialize();
  EXPECT_EQ(aircraft_name, "JET");
  EXPECT_EQ(lvar_binding_count, 1);
  EXPECT_EQ(climb_ias, 230);
}

TEST_F(GaugeFrame, KeywordsClearedDependOnTheGaugeKind) {
  struct Case {
    const char* gauge;
    const char* param;
    const char* name_after;
  };
  const Case cases[] = {
      {"QV_B737_ND", "VC2", ""},          // displays clear VC, VC2 and WN
      {"QV_B737_EFIS_CNTR", "VC2", "VC2"},  // control panels clear only VC and WN
      {"QV_B737_EFIS_CNTR", "WN", ""},
      {"SERVER", "VC", ""},
      {"SERVER", "VC2", "VC2"},
      {"P1000_MFD_CNTR", "VC", "VC"},     // the P1000 control gauges clear none
      {"QV_B737_ND", "vc", "vc"},         // case counts
      {"C17_MFD", "JET", ""},             // its parameter is its MFD number
      {"DEBUG", "JET", ""},
      {"PROLINE4_MFD_CTRL", "JET", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gauge) + " " + c.param);
    // A name that is set stays for later gauges, so it has to be emptied before each case.
    aircraft_name.clear();
    GaugeInstance g(c.gauge, c.param);
    g.initialize();
    EXPECT_EQ(aircraft_name, c.name_after);
  }
}

TEST_F(GaugeFrame, GpsSynchSwitchesSynchronisationAndLeavesTheNameForALaterGauge) {
  tmp.write("\\vyr\\Aircraft\\JET.cfg", "ClimbIas=260\n");
  GaugeInstance smiths("SMITHS_FMS", "GPSSynch"), nd("QV_B737_ND", "JET");
  smiths.initialize();
  // The keyword sets the synchronisation flag and is not taken as a name, which leaves the name
  // free for the next gauge.
  EXPECT_EQ(synch_fplan_with_fsgps, 1);
  EXPECT_TRUE(aircraft_name.empty());
  nd.initialize();
  EXPECT_EQ(aircraft_name, "JET");
  EXPECT_EQ(climb_ias, 260);
}

TEST_F(GaugeFrame, GpsSynchCountsAlsoAfterTheNameIsSet) {
  GaugeInstance nd("QV_B737_ND", "JET"), gns("GNSXLS", "GPSSynch");
  nd.initialize();
  // The keyword must be examined before the check that a name already exists, otherwise a gauge
  // that loads second could not switch synchronisation on.
  gns.initialize();
  EXPECT_EQ(synch_fplan_with_fsgps, 1);
  EXPECT_EQ(aircraft_name, "JET");
}

TEST_F(GaugeFrame, GpsSynchOnAGaugeThatDoesNotHonourItIsAnAircraftName) {
  GaugeInstance smiths_br("SMITHS_FMS_BR", "GPSSynch");
  smiths_br.initialize();
  EXPECT_EQ(synch_fplan_with_fsgps, 0);
  EXPECT_EQ(aircraft_name, "GPSSynch");
}

TEST_F(GaugeFrame, ANameWithAPathLoadsNoFileButRunsTheStepsAfterIt) {
  tmp.write("\\vyr\\vyr.cfg", "CruiseMach=0.78\n");
  // From the Aircraft folder, ../evil leads to this file. A climb_ias of 300 would show that it
  // had been read.
  tmp.write("\\vyr\\evil.cfg", "ClimbIas=300\n");
  tmp.write("\\vyr\\Aircraft\\sub\\x.cfg", "ClimbIas=300\n");
  // Covers both kinds of separator, a drive colon, a control character and the bare parent folder.
  for (const char* bad : {"../evil", "..\\evil", "sub/x", "sub\\x", "C:x", "a\tb", ".."}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(is_valid_aircraft_name(bad));
  }
  // Spaces, hyphens and single dots are ordinary characters in a name.
  EXPECT_TRUE(is_valid_aircraft_name("B737-800 Wings.v2"));
  GaugeInstance g("QV_B737_ND", "../evil");
  g.initialize();
  EXPECT_EQ(climb_ias, 220);
  EXPECT_EQ(cruise_mach, 0.0);
  // The derived values are computed even though no file was loaded: the true airspeed comes from
  // the default 220, and the reference speed is a copy of it.
  EXPECT_NEAR(climb_tas, 282.7, 0.05);
  EXPECT_EQ(climb_ias_ref, 220);
}

TEST_F(GaugeFrame, ConfigurationIsReadOnce) {
  tmp.write("\\vyr\\vyr.cfg", "TransAlt=5000\n");
  GaugeInstance a("QV_B737_ND"), b("MCU");
  a.initialize();
  EXPECT_EQ(trans_alt, 5000);
  // The changed file must go unnoticed by the second gauge, because config_loaded is already 1.
  tmp.write("\\vyr\\vyr.cfg", "TransAlt=7000\n");
  b.initialize();
  EXPECT_EQ(trans_alt, 5000);
  EXPECT_EQ(config_loaded, 1u);
}

TEST_F(GaugeFrame, NavDatabaseIsRetriedWhileNoAirportIsLoaded) {
  GaugeInstance a("QV_B737_ND"), b("SMITHS_FMS"), c("SERVER"), lnav("LNAV");
  a.initialize();
  // No airport file exists yet. A count of zero is what keeps the database open to another attempt
  // by a later gauge.
  EXPECT_EQ(airport_count, 0);
  std::string apts;
  ASSERT_TRUE(read_file(test::example_sim_folder() + "/vyr/navdata/apts.txt", apts));
  tmp.write("\\vyr\\navdata\\apts.txt", apts);
  lnav.initialize();  // the push-buttons load no navigation data
  EXPECT_EQ(airport_count, 0);
  b.initialize();
  const int32_t loaded = airport_count;
  EXPECT_GT(loaded, 0);
  // With the file now empty, a reload would change the count, so an equal count shows that none
  // took place.
  tmp.write("\\vyr\\navdata\\apts.txt", "");
  c.initialize();  // loaded once: nothing reloads it
  EXPECT_EQ(airport_count, loaded);
}

// One situation for a drawing gauge: its parameter, whether the main panel and the gauge's own
// popup window are visible, and the draw mode that must follow.
struct ModeCase {
  const char* gauge;
  const char* param;
  bool main_visible;
  bool popup_visible;
  int mode;  // -1: not drawn
};

// For QV_B737_ND the plain rule is mode 1 for the main panel and mode 2 once its popup is visible.
// WN holds mode 1 despite the popup, VC skips drawing while just the main panel shows, and VC2
// gives 3 when both are visible. The other rows pin down where a gauge family departs from this,
// so a change to one family should be tested against its own rows.
TEST_F(GaugeFrame, DrawModePerWindowVisibilityAndParameter) {
  const ModeCase cases[] = {
      {"QV_B737_ND", "", true, false, 1},
      {"QV_B737_ND", "VC", true, false, -1},
      {"QV_B737_ND", "VC", false, false, 1},
      {"QV_B737_ND", "VC", true, true, 2},
      {"QV_B737_ND", "", false, true, 2},
      {"QV_B737_ND", "WN", true, true, 1},
      {"QV_B737_ND", "VC2", true, true, 3},
      {"QV_B737_ND", "VC2", true, false, 1},
      {"EFS50_EADI", "VC2", true, true, 2},  // never 3
      {"EFS50_TCAS", "", false, true, 2},
      {"PROLINE4_MFD", "VC2", true, false, 3},  // VC2 gives 3 also with the popup hidden
      {"PROLINE_EICAS", "WN", true, true, 1},
      {"PROLINE4_MFD", "VC", true, false, -1},
      {"MCU", "VC", true, false, -1},
      {"MCU", "", true, true, 0xFFFF},  // the MCU tests only the main panel
      {"SMITHS_FMS", "VC", true, true, 0xFFFF},  // CDUs draw with no mode
      {"P1000_MFD", "VC2", true, true, 3},
      {"P1000_MFD_NB", "", true, true, 2},
      {"A320_EADI_NB", "VC2", true, false, 1},
      {"A320_EADI_NB", "VC2", true, true, 3},
      {"B777_PFD_NB", "VC2", true, false, 1},
      {"B777_PFD_NB", "VC2", true, true, -1},  // keeps its picture
      {"B777_PFD_NB", "VC", true, false, -1},
      {"B777_PFD_NB", "VC", true, true, 2},
      {"C17_MFD", "2", true, false, 2},
      {"C17_MFD", "MFD_VC", true, false, 0},
      {"C17_MFD", "PFD", true, true, 0},
      {"C17_MFD", "PFD_WN", true, true, 1},
      {"C17_MFD", "ENG", false, false, 3},
      {"C17_MFD", "", true, false, 0},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(std::string(c.gauge) + " '" + c.param + "' main " + std::to_string(c.main_visible) + " popup " +
                 std::to_string(c.popup_visible));
    GaugeInstance g(c.gauge, c.param);
    // Window 0 is the main panel; the popup has the window number that belongs to the gauge.
    sim.set_window_visible(0, c.main_visible);
    sim.set_window_visible(gauge_window(gauge_index(c.gauge)), c.popup_visible);
    const std::vector<DrawCall> calls = draw(g);
    const std::string n = c.gauge;
    // P1000_MFD_NB has no bezel, so its first element is already the surface. In the others the
    // surface is the next element down.
    ElementHeader* surface = n == "P1000_MFD_NB" ? g.element(0) : g.element(1);
    // The flag is cleared and draw_image is set for skipped draws too, so both checks stand before
    // the split on the mode.
    EXPECT_EQ(surface->image_flags & kImageOnScreen, 0u);
    EXPECT_EQ(draw_image, surface);
    if (c.mode < 0) {
      EXPECT_TRUE(calls.empty());
    } else {
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].mode, static_cast<uint32_t>(c.mode));
      // The drawing gets the surface's size in pixels, not the design size in width and height.
      EXPECT_EQ(calls[0].width, surface->pixel_width);
      EXPECT_EQ(calls[0].height, surface->pixel_height);
    }
  }
}

TEST_F(GaugeFrame, P1000GaugesAskForARepaintAfterTheirLoadsAndThePanelCountsItsDraws) {
  GaugeInstance mfd("P1000_MFD"), cntr("P1000_MFD_CNTR"), nb_cntr("P1000_MFD_NB_CNTR");
  display_refresh_tick = 0;
  mfd.initialize();
  // Loading sets both counters to 999, which asks for an immediate repaint with the new data.
  EXPECT_EQ(display_refresh_tick, 999);
  EXPECT_EQ(refresh_burst_count, 999);
  nb_cntr.draw();
  // Drawing the NB control gauge does not mark the control panel as active; P1000_MFD_CNTR does.
  EXPECT_EQ(p1000mfd_cntr_active, 0u);
  cntr.draw();
  EXPECT_EQ(p1000mfd_cntr_active, 1u);
  EXPECT_EQ(p1000mfd_cntr_draw_count, 1u);
  cntr.draw();
  EXPECT_EQ(p1000mfd_cntr_draw_count, 2u);
  // The counter is kept from growing without end: a draw at 30000 restarts it at 1 instead of
  // reaching 30001.
  p1000mfd_cntr_draw_count = 30000;
  cntr.draw();
  EXPECT_EQ(p1000mfd_cntr_draw_count, 1u);
}

TEST_F(GaugeFrame, VariantsShareTheirFamilysState) {
  GaugeInstance a("QV_B737_ND"), b("QV_B737_ND_NB"), c("PROLINE_EICAS");
  // Using at(0) makes a missing draw fail the test by an exception rather than read past an empty
  // vector.
  EXPECT_EQ(draw(a).at(0).state, &b737nd_state);
  EXPECT_EQ(draw(b).at(0).state, &b737nd_state);
  EXPECT_EQ(draw(c).at(0).state, &proline_eicas_state);
}

TEST_F(GaugeFrame, ASurfaceWithoutDeviceContextIsNotDrawnButItsFlagIsCleared) {
  for (const char* name : {"QV_B737_ND", "SMITHS_FMS", "C17_MFD"}) {
    SCOPED_TRACE(name);
    // The third argument withholds the device context from the instance's surface.
    GaugeInstance g(name, "", false);
    EXPECT_TRUE(draw(g).empty());
    ElementHeader* surface = g.element(1);
    EXPECT_EQ(surface->image_flags & kImageOnScreen, 0u);
  }
}

TEST_F(GaugeFrame, PanelsAndButtonsDrawNothing) {
  for (const char* name : {"QV_B737_EFIS_CNTR", "LNAV", "SERVER", "A300_EFIS_CTRL", "BDRY"}) {
    SCOPED_TRACE(name);
    GaugeInstance g(name);
    EXPECT_TRUE(draw(g).empty());
  }
}

TEST_F(GaugeFrame, SmithsAnnunciatorsFollowTheRouteStateAndTheMessage) {
  GaugeInstance g("SMITHS_FMS");
  // The two lights are independent. Element 2 shows for route states 2 and 4, whereas element 3
  // shows whenever the message is not empty, as state 3 with a message and state 4 with one
  // demonstrate.
  const struct {
    uint32_t state;
    const char* message;
    bool exec;
    bool msg;
  } cases[] = {{0, "", false, false}, {2, "", true, false}, {3, "NOT IN DATABASE", false, true},
               {4, "X", true, true},  {1, "", false, false}};
  for (const auto& c : cases) {
    route_state = c.state;
    smiths_message = c.message;
    g.update();
    EXPECT_EQ(!g.hidden(2), c.exec) << c.state;
    EXPECT_EQ(!g.hidden(3), c.msg) << c.message;
  }
}

TEST_F(GaugeFrame, McuAndPushButtonLights) {
  GaugeInstance mcu("MCU"), lnav("LNAV"), vnav("VNAV");
  // On the MCU, element 2 follows lnav_engaged and element 3 follows holds_present. The
  // push-buttons have a single light each, element 1.
  lnav_engaged = 1;
  holds_present = 0;
  vnav_engaged = 0;
  for (GaugeInstance* g : {&mcu, &lnav, &vnav}) g->update();
  EXPECT_FALSE(mcu.hidden(2));
  EXPECT_TRUE(mcu.hidden(3));
  EXPECT_FALSE(lnav.hidden(1));
  EXPECT_TRUE(vnav.hidden(1));
  // All three inputs are inverted for the second round, so a light that is stuck on or off fails
  // in one of the two.
  lnav_engaged = 0;
  holds_present = 1;
  vnav_engaged = 1;
  for (GaugeInstance* g : {&mcu, &lnav, &vnav}) g->update();
  EXPECT_TRUE(mcu.hidden(2));
  EXPECT_FALSE(mcu.hidden(3));
  EXPECT_TRUE(lnav.hidden(1));
  EXPECT_FALSE(vnav.hidden(1));
}

TEST_F(GaugeFrame, ShowAndHideHelpersStopAtAMissingLink) {
  GaugeInstance g("LNAV");
  ElementHeader* first = g.element(0);
  const uint32_t before = first->image_flags;
  // The second argument is the number of links to follow from the given element. LNAV's chain is
  // shorter than 5, so both calls must end without touching any element they passed.
  hide_element(first, 5);
  show_element(first, 5);
  EXPECT_EQ(first->image_flags, before);
  // A null start must be accepted, and a depth of 0 means the element itself.
  hide_element(nullptr, 0);
  hide_element(first, 0);
  EXPECT_NE(first->image_flags & kImageHidden, 0u);
}

TEST_F(GaugeFrame, EfisControlPanelOnLabels) {
  GaugeInstance b737("QV_B737_EFIS_CNTR"), md11("MD11_EFIS_CTRL");
  ElementHeader* nav = b737.child(0, 1);
  ElementHeader* apt = b737.child(0, 2);
  ElementHeader* ints = b737.child(0, 3);
  ASSERT_TRUE(nav && apt && ints);
  const auto hidden = [](const ElementHeader* e) { return (e->image_flags & kImageHidden) != 0; };
  // The knob pictures stay in the chain of first children, hidden until their Part shows them.
  EXPECT_EQ(b737.element(11)->resource_id, 349u);
  EXPECT_TRUE(b737.hidden(1));
  nd_navaids_on = 1;
  nd_airports_on = 0;
  nd_intersections_on = 1;
  // The string callback drops the fraction, so 7.9 must come back as 7.0 further down.
  nav->source_value = 7.9;
  b737.update_strings();
  // The same navaids flag drives both panels: a text on the 737 panel and element 1 on the MD-11
  // panel.
  md11.update_strings();
  EXPECT_FALSE(hidden(nav));
  EXPECT_STREQ(nav->text, "ON");
  EXPECT_TRUE(hidden(apt));
  EXPECT_FALSE(hidden(ints));
  EXPECT_EQ(nav->string_callback(nav), 7.0);
  EXPECT_FALSE(md11.hidden(1));
  nd_navaids_on = 0;
  b737.update_strings();
  md11.update_strings();
  EXPECT_TRUE(hidden(nav));
  EXPECT_TRUE(md11.hidden(1));
}

// GDI+ is started by the first connected drawing instance and shut down with the last, so the
// token is non-zero exactly while the count is above zero. The count here goes 0, 1 with a, 2 with
// b, 1 after a leaves and 0 after b leaves; repeated calls on one instance must not move it.
TEST_F(GaugeFrame, GdiplusIsCountedPerConnectedDrawingInstance) {
  GaugeInstance a("QV_B737_ND"), b("SMITHS_FMS"), panel("QV_B737_EFIS_CNTR");
  b.disconnect();  // a disconnect without a connect changes nothing
  EXPECT_EQ(drawing_gauges_connected, 0);
  panel.connect();  // panels do not draw
  EXPECT_EQ(gdiplus_token, 0u);
  a.connect();
  const uintptr_t token = gdiplus_token;
  EXPECT_NE(token, 0u);
  a.connect();  // a repeated connect of one instance changes nothing
  b.connect();
  EXPECT_EQ(drawing_gauges_connected, 2);
  EXPECT_EQ(gdiplus_token, token);
  // Without a connected mark per instance, the second call would bring the count to 0 and take
  // GDI+ away while b still draws.
  a.disconnect();
  a.disconnect();
  EXPECT_EQ(drawing_gauges_connected, 1);
  EXPECT_EQ(gdiplus_token, token);  // b keeps drawing
  b.disconnect();
  EXPECT_EQ(drawing_gauges_connected, 0);
  EXPECT_EQ(gdiplus_token, 0u);
  // After a full shutdown a new connect must be able to start GDI+ again.
  b.connect();
  EXPECT_NE(gdiplus_token, 0u);
}

// Reads the log while it may still be open for writing, which works because lines are flushed as
// they are written. The success of the read is not reported, so a caller who needs the log to
// exist checks debug_log_file first.
std::string read_log(const test::TempSim& tmp) {
  std::string text;
  read_file(tmp.path("\\vyr1.log"), text);
  return text;
}

TEST_F(GaugeFrame, DebugLogIsOpenedByTheC17MfdFlushedPerLineAndClosedAtExit) {
  GaugeInstance server("SERVER"), nd("QV_B737_ND"), c17("C17_MFD", "2"), du("DU_1000_EHSI"), smiths("SMITHS_FMS");
  server.initialize();  // before the log is open: nothing written
  EXPECT_EQ(debug_log_file, nullptr);
  // Initialising the C17 gauge opens the log but writes no line to it.
  c17.initialize();
  ASSERT_NE(debug_log_file, nullptr);
  EXPECT_EQ(read_log(tmp), "");
  server.update();
  nd.draw();
  du.install();
  smiths.draw();  // no name line
  c17.update();
  // The lines follow the calls above in order. Installing the DU_1000 accounts for two of them,
  // SMITHS_FMS for none, and the C17 update with parameter 2 for the last six.
  EXPECT_EQ(read_log(tmp),
            "server_callback \n"
            "qv_b737_ehsi_callback \n"
            "FSAPI du_1000_ehsi_callback \n"
            "FSAPI du_1000_ehsi_callback \n"
            "PANEL_SERVICE_PRE_UPDATE:\n"
            "PANEL_SERVICE_PRE_UPDATE-2: Param=2\n"
            "PANEL_SERVICE_PRE_UPDATE-3: iparam=2\n"
            "PANEL_SERVICE_PRE_UPDATE-4: iparam=2\n"
            "ProcessMFDX2()-1: as_mfdx2_mode=10\n"
            "ProcessMFDX2()-2: as_mfdx2_mode=10\n");
  module_deinit();
  EXPECT_EQ(debug_log_file, nullptr);
  server.update();
  EXPECT_EQ(read_log(tmp).find("server_callback \nserver_callback"), std::string::npos);
}

// A keyword processes the requests of the MFD it draws; another non-digit parameter those of
// MFD 1; an empty one none.
TEST_F(GaugeFrame, C17ParameterChoosesTheRequestsItProcesses) {
  const struct {
    const char* param;
    const char* processed;  // the variable that is reset from 0 to 10
  } cases[] = {{"PFD", "MFDX1 mode"}, {"MFD_VC", "MFDX2 mode"}, {"ENG", "MFDX3 mode"}, {"CFG_WN", "MFDX4 mode"},
               {"3X", "MFDX3 mode"},  {"JET", "MFDX1 mode"},    {"", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.param);
    // All four variables start at 0, so whichever one the update processes stands out by its 10.
    for (const char* v : {"MFDX1 mode", "MFDX2 mode", "MFDX3 mode", "MFDX4 mode"}) {
      sim.create_named(v);
      write_named_variable(v, 0.0);
    }
    GaugeInstance g("C17_MFD", c.param);
    g.update();
    for (const char* v : {"MFDX1 mode", "MFDX2 mode", "MFDX3 mode", "MFDX4 mode"}) {
      // The row with the empty parameter has a null name, which means that none of the four may
      // change.
      const bool processed = c.processed != nullptr && std::string(v) == c.processed;
      EXPECT_EQ(read_named_variable(v), processed ? 10.0 : 0.0) << v;
    }
  }
  GaugeInstance eng("C17_MFD", "ENG");
  // This instance is only updated, never initialised, so the log has to be opened by hand.
  open_debug_log();
  eng.update();
  // ENG has no leading digit and first reads as 0; the keyword then turns it into MFD 3. A
  // parameter such as 3X gets its number from the digit directly.
  EXPECT_NE(read_log(tmp).find("iparam=0\nPANEL_SERVICE_PRE_UPDATE-4: iparam=3\n"), std::string::npos);
}

TEST_F(GaugeFrame, C17KeywordsHoldTheirFormats) {
  // Format 4 is a map view that the MFD keyword accepts, so drawing must not reset it. ENG and
  // CFG_WN force their screens to 9 and 12.
  c17mfd2_format = 4;
  GaugeInstance mfd("C17_MFD", "MFD"), eng("C17_MFD", "ENG"), cfg("C17_MFD", "CFG_WN");
  draw(mfd);
  draw(eng);
  draw(cfg);
  EXPECT_EQ(c17mfd2_format, 4u);  // a map view is kept
  EXPECT_EQ(c17mfd3_format, 9u);
  EXPECT_EQ(c17mfd4_format, 12u);
  // Format 9 is not one that the MFD keyword keeps, so the draw puts it back to 3.
  c17mfd2_format = 9;
  draw(mfd);
  EXPECT_EQ(c17mfd2_format, 3u);
}

TEST_F(GaugeFrame, C17CreatesItsModeVariablesOnceAndWithdrawsThem) {
  GaugeInstance a("C17_MFD", "1"), b("C17_MFD", "2");
  a.connect();
  b.connect();
  for (const char* n : {"MFDX1 mode", "MFDX2 mode", "MFDX3 mode", "MFDX4 mode"}) EXPECT_TRUE(sim.has_named(n)) << n;
  EXPECT_TRUE(c17mfd_variables_created);
  // C17 instances also count as drawing gauges, alongside their own instance counter.
  EXPECT_EQ(drawing_gauges_connected, 2);
  a.connect();  // a repeated connect counts once
  a.disconnect();
  // Withdrawn with the last instance, not the first.
  EXPECT_TRUE(c17mfd_variables_created);
  EXPECT_TRUE(sim.has_named("MFDX1 mode"));
  // If this counted again, the instance count would fall from 1 to 0 and the variables would
  // vanish while b is still connected.
  a.disconnect();  // a second disconnect of the same instance changes nothing
  EXPECT_TRUE(c17mfd_variables_created);
  b.disconnect();
  EXPECT_FALSE(c17mfd_variables_created);
  EXPECT_EQ(c17mfd_instances_connected, 0);
}

}  // namespace
}  // namespace vyr
