/*
 * Defines the module's gauges as data and runs the events the host sends them. At load,
 * build_gauge_table turns the specs, the geometry tables and the layout builders into gauge
 * headers whose element and mouse lists mostly point into static layouts. A host event then enters
 * through a small callback that carries a fixed table index; most of them go to run_gauge, which
 * follows that gauge's spec through install, loads, update, draw and disconnect, while C17_MFD has
 * a handler of its own. Specs, callbacks, callback indices and draw-entry arrays are tied by
 * position and must keep one order, whereas geometry is found by gauge name. The layout builders
 * append, so a rebuild needs cleared layouts.
 */
#include "frame/gauge_table.h"
#include "frame/frame_reset.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "cdu/cdu_state.h"
#include "cdu/smiths_draw.h"
#include "cdu/smiths_keys.h"
#include "display/a300_efis_ctrl.h"
#include "display/display_state.h"
#include "display/efis_controls.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/stored_plans.h"
#include "frame/config.h"
#include "frame/gauge_frame.h"
#include "frame/panel_services.h"
#include "frame/server_gauge.h"
#include "gnsxls_mcu/gnsxls_keys.h"
#include "gnsxls_mcu/gnsxls_mcu_draw.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/mcu_keys.h"
#include "guidance/flight_log.h"
#include "guidance/fms_state.h"
#include "guidance/fms_tick.h"
#include "guidance/lnav_vnav.h"
#include "mfd/c17mfd_nav.h"
#include "mfd/mfd_draw.h"
#include "mfd/mfd_state.h"
#include "mfd/pl4mfd.h"
#include "navdb/nav_tables.h"
#include "nd/b737nd.h"
#include "nd/efs50.h"
#include "nd/md11nd.h"
#include "nd/md80.h"
#include "nd/nd_draw.h"
#include "pfd/p1000mfd.h"
#include "pfd/pfd_draw.h"
#include "pfd/pfd_state.h"
#include "platform/win32/text.h"

namespace vyr {

// The headers hold raw pointers into the static layouts, or into lists owned by a panel's own
// module, so nothing here is allocated or freed. A rebuild refills the same storage, and the
// address of a header does not change.
GaugeHeader gauge_headers[kGaugeCount];
// Indexed like kSpecs. Drawing goes through this array and not through the spec, so an entry
// changed at run time takes effect at the next draw, and a null entry draws nothing.
DisplayDrawEntry gauge_draw_entries[kGaugeCount];
// The counterpart for the CDU gauges, whose draw functions take no draw mode. A gauge has an entry
// in one of the two arrays at most.
CduDrawEntry gauge_cdu_draw_entries[kGaugeCount];
// True while the four "MFDX" variables exist. It keeps a second connecting C17_MFD from setting
// them up again, which would overwrite a pending request with the start value.
bool c17mfd_variables_created = false;

namespace {

using DrawEntry = DisplayDrawEntry;

// The code here tells apart only the drawing kinds, the CDU, the opener, the debug gauge and the
// C17. kPanel, kButton, kServer and kNothing are treated alike: they have no drawing surface, and
// their layout is chosen by name.
enum class Kind { kDisplay, kCdu, kPanel, kButton, kOpener, kServer, kDebug, kC17, kNothing };
// kPreDraw does more than tick the FMS: run_gauge leaves PRE_DRAW early for kNone, so a display
// marked kNone would never be painted by it.
enum class FmsAt { kNone, kPreDraw };

// What a gauge does differently from the common pattern.
struct GaugeSpec {
  // Also the key into the geometry tables. A gauge whose name is in neither table, and which
  // build_layout does not handle on its own, ends up with no elements and no click areas.
  const char* name;
  // Written at each event the gauge receives, draws included, so it shows up very often in an open
  // log.
  const char* log_line;  // null: none
  Kind kind;
  StartupLoads loads;
  // Lets POST_INSTALL prepare the flight log, which still happens only while flight_log_prepared
  // is 0.
  bool post_install;
  FmsAt fms;
  // For a CDU only kMainPanelOnly has an effect; the kFull given to the other CDUs is not
  // evaluated when they draw.
  DrawModeRule rule;
  // 0 means the gauge names no popup. An opener's value is the window its icon toggles. MCU_LM has
  // 0 here, yet its screen still opens 4001, because build_layout passes that ident directly.
  uint32_t window;  // popup window: draw mode test and click area
  // Variants of one family point to the same state, so "EFS50_EHSI" and "EFS50_EHSI_NB" change and
  // show the same data.
  DisplayState* state = nullptr;
  DrawEntry draw = nullptr;
  CduDrawEntry cdu_draw = nullptr;
  // Receives the first element of the instance being updated, not the one in the static layout
  // table, and may find it null.
  void (*pre_update)(ElementHeader* first) = nullptr;
  // Runs after the simulator folder has been filled, so it can rely on that step.
  void (*pre_install)() = nullptr;
  // Runs straight after the start-up loads in the same PRE_INITIALIZE, so it may use what they
  // loaded.
  void (*after_loads)() = nullptr;
  // Runs even when fms is kNone. That is how the P1000 control panel can count its draws although
  // it has no surface and no FMS tick.
  void (*pre_draw)() = nullptr;    // before the frame's own PRE_DRAW steps
  // Has to agree with the layout: set for P1000_MFD_NB, which has a single element. Without it the
  // surface would be looked for as a child, none would be found, and nothing would be drawn.
  bool surface_is_first = false;  // the first element itself is the surface
};

// The values are positional and follow the field order of StartupLoads, so inserting a field there
// shifts the meaning of these lists and of the ones written out in kSpecs. The two named sets
// differ just in the keywords cleared from the aircraft name; both leave GPS synch and the flight
// log step off.
constexpr StartupLoads kLoadsAll3{true, true, true, true, false, NameKeywords::kThree, false};
constexpr StartupLoads kLoadsAll2{true, true, true, true, false, NameKeywords::kTwo, false};
constexpr StartupLoads kLoadsNone{};

// --- annunciators ---
void smiths_annunciators(ElementHeader* first) {
  // Element numbers count along the chain built in build_layout: 0 is the bezel, 1 the screen, 2
  // the EXEC light and 3 the message light. Adding an element before the lights there means
  // renumbering here.
  show_element_if(first, 2, route_state == 2 || route_state == 4);
  show_element_if(first, 3, !smiths_message.empty());
}
void mcu_annunciators(ElementHeader* first) {
  // Elements 2 and 3 are the two lamps that build_layout chains behind the MCU's background and
  // screen, in that order.
  show_element_if(first, 2, lnav_engaged == 1);
  show_element_if(first, 3, holds_present == 1);
}
// Element 1 is the lit strip chained behind the button picture; the VNAV button is built the same
// way.
void lnav_light(ElementHeader* first) { show_element_if(first, 1, lnav_engaged == 1); }
void vnav_light(ElementHeader* first) { show_element_if(first, 1, vnav_engaged == 1); }
void b737efis_grey_knobs(ElementHeader* first) { update_b737efis_knobs(first, false); }
void b737efis_brown_knobs(ElementHeader* first) { update_b737efis_knobs(first, true); }
void b737nd_traffic(ElementHeader*) { update_b737nd_traffic(); }

// The P1000 MFD asks for one full repaint at the next tick and ends the start-up repaints.
void p1000mfd_after_loads() {
  display_refresh_tick = 999;
  refresh_burst_count = 999;
}

// The P1000 control panel counts its draws so that the tick sees while it is in use.
void p1000mfd_cntr_pre_draw() {
  if (p1000mfd_cntr_active == 0) {
    // The first draw after the panel was inactive also requests a display refresh, and starts the
    // count at 1 so that 0 never stands for a draw.
    p1000mfd_cntr_active = 1;
    p1000mfd_cntr_draw_count = 1;
    display_refresh_tick = 999;
  } else {
    // The count runs from 1 to 30000 and then returns to 1: 29999 gives 30000, and the next draw
    // gives 1. A reader should therefore test for change and not for growth.
    p1000mfd_cntr_draw_count = p1000mfd_cntr_draw_count >= 30000 ? 1 : p1000mfd_cntr_draw_count + 1;
  }
}

void smiths_start_page() {
  // Replaces only the initial 0, so installing the second SMITHS variant keeps a page that is
  // already selected.
  if (smiths_page == 0) smiths_page = 25;
}

// The table of differences, in gauge-table order.
const GaugeSpec kSpecs[kGaugeCount] = {
    {"MCU", nullptr, Kind::kCdu, kLoadsAll3, false, FmsAt::kPreDraw, DrawModeRule::kMainPanelOnly, 4001,
     &mcu_state, nullptr, draw_mcu_display, mcu_annunciators, nullptr, mcu_after_startup_loads},
    {"MCU_LM", "mcu_lm_callback \n", Kind::kCdu, kLoadsAll3, false, FmsAt::kPreDraw, DrawModeRule::kMainPanelOnly,
     0, &mcu_state, nullptr, draw_mcu_display, mcu_annunciators, nullptr, nullptr},
    {"P1000_MFD", "p1000_mfd_callback \n", Kind::kDisplay, kLoadsAll3, false, FmsAt::kPreDraw,
     DrawModeRule::kProline, 4002, &p1000mfd_state, draw_p1000mfd_display, nullptr, nullptr, nullptr,
     p1000mfd_after_loads},
    {"P1000_MFD_CNTR", "p1000_mfd_cntr_callback \n", Kind::kPanel,
     {true, false, true, false, false, NameKeywords::kNone, false}, false, FmsAt::kNone, DrawModeRule::kFull, 0,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, p1000mfd_cntr_pre_draw},
    {"P1000_MFD_NB", nullptr, Kind::kDisplay, kLoadsAll3, false, FmsAt::kPreDraw, DrawModeRule::kProline, 4002,
     &p1000mfd_state, draw_p1000mfd_display, nullptr, nullptr, nullptr, p1000mfd_after_loads, nullptr, true},
    {"P1000_MFD_NB_CNTR", nullptr, Kind::kPanel, {true, false, true, false, false, NameKeywords::kNone, false},
     false, FmsAt::kNone, DrawModeRule::kFull, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"GNSXLS", "gnsxls_callback \n", Kind::kCdu, {true, true, true, true, true, NameKeywords::kThree, false}, true,
     FmsAt::kPreDraw, DrawModeRule::kFull, 4004, &gnsxls_state, nullptr, draw_gnsxls_display, nullptr,
     reset_gnsxls_main_pages, nullptr},
    {"GNSXLS_LM", "gnsxls_lm_callback \n", Kind::kCdu, kLoadsAll3, true, FmsAt::kPreDraw, DrawModeRule::kFull, 0,
     &gnsxls_state, nullptr, draw_gnsxls_display, nullptr, reset_gnsxls_pages, nullptr},
    {"EFS50_EADI", "efs50_eadi_callback \n", Kind::kDisplay, kLoadsAll3, false, FmsAt::kPreDraw,
     DrawModeRule::kNeverReduced, 4005, &efs50_eadi_state, draw_efs50eadi_display, nullptr, nullptr, nullptr,
     nullptr},
    {"EFS50_EHSI", "efs50_ehsi_callback \n", Kind::kDisplay, kLoadsAll3, true, FmsAt::kPreDraw, DrawModeRule::kFull,
     4008, &efs50_ehsi_state, draw_efs50_display, nullptr, nullptr, nullptr, nullptr},
    {"EFS50_EADI_NB", "efs50_eadi_nb_callback \n", Kind::kDisplay, kLoadsAll3, false, FmsAt::kPreDraw,
     DrawModeRule::kNeverReduced, 4005, &efs50_eadi_state, draw_efs50eadi_display, nullptr, nullptr, nullptr,
     nullptr},
    {"EFS50_EHSI_NB", "efs50_ehsi_nb_callback \n", Kind::kDisplay, kLoadsAll3, false, FmsAt::kPreDraw,
     DrawModeRule::kFull, 4008, &efs50_ehsi_state, draw_efs50_display, nullptr, nullptr, nullptr, nullptr},
    {"EFS50_TCAS", "efs50_tcas_callback \n", Kind::kDisplay, kLoadsAll3, false, FmsAt::kPreDraw,
     DrawModeRule::kNeverReduced, 4010, &efs50_tcas_state, draw_efs50tcas_display, nullptr, nullptr, nullptr,
     nullptr},
    {"EFS50_EHSI_CNTR", "efs50_ehsi_cntr_callback \n", Kind::kPanel, kLoadsAll2, false, FmsAt::kPreDraw,
     DrawModeRule::kFull, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"EFS50_EHSI_CNTR_LM", "efs50_ehsi_cntr_lm_callback \n", Kind::kPanel, kLoadsAll2, false, FmsAt::kPreDraw,
     DrawModeRule::kFull, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"VNAV", "vnav_callback \n", Kind::kButton, {true, false, true, false, false, NameKeywords::kTwo, false}, false,
     FmsAt::kNone, DrawModeRule::kFull, 0, nullptr, nullptr, nullptr, vnav_light, nullptr, nullptr},
    {"LNAV", "lnav_callback \n", Kind::kButton, {true, false, true, false, false, NameKeywords::kTwo, false}, false,
     FmsAt::kNone, DrawModeRule::kFull, 0, nullptr, nullptr, nullptr, lnav_light, nullptr, nullptr},
    {"EFIS_CTRL_OPEN", nullptr, Kind::kOpener, kLoadsNone, false, FmsAt::kNone, DrawModeRule::kFull, 4013},
    {"EHSI_CNTR_OPEN", nullptr, Kind::kOpener, kLoadsNone, false, FmsAt::kNone, DrawModeRule::kFull, 4007},
    {"EHSI_CNTR_OPEN_LM", nullptr, Kind::kOpener, kLoadsNone, false, FmsAt::kNone, DrawModeRule::kFull, 4007},
    {"EHSI_TCAS_OPEN", nullptr, Kind::kOpener, kLoadsNone, false, FmsAt::kNone, DrawModeRule::kFull, 4010},
    {"FMS_OPEN", nullptr, Kind::kOpener, kLoadsNone, false, FmsAt::kNone, DrawModeRule::kFull, 4004},
    {"FMS_OPEN_LM", nullptr, Kind::kOpener, kLoadsNone, false, FmsAt::kNone, DrawModeRule::kFull, 4004},
    {"FMS2_OPEN", nullptr, Kind::kOpener, kLoadsNone, false, FmsAt::kNone, DrawModeRule::kFull, 4012},
    {"MCU_OPEN", nullptr, Kind::kOpener, kLoadsNone, false, FmsAt::kNone, DrawModeRule::kFull, 4001},
    {"P1000_MFD_OPEN", nullptr, Kind::kOpener, kLoadsNone, false, FmsAt::kNone, DrawModeRule::kFull, 4002},
    {"P1000_MFD_CNTR_OPEN", nullptr, Kind::kOpener, kLoadsNone, false, FmsAt::kNone, DrawModeRule::kFull, 4003},
    {"QV_B737_ND", "qv_b737_ehsi_callback \n", Kind::kDisplay, kLoadsAll3, false, FmsAt::kPreDraw,
     DrawModeRule::kFull, 4011, &b737nd_state, draw_b737nd_display, nullptr, nullptr, nullptr, nullptr},
    {"QV_B737_ND_BR", "qv_b737_ehsi_br_callback \n", Kind::kDisplay, kLoadsAll3, false, FmsAt::kPreDraw,
     DrawModeRule::kFull, 4011, &b737nd_state, draw_b737nd_display, nullptr, nullptr, nullptr, nullptr},
    {"QV_B737_ND_NB", "qv_b737_ehsi_nb_callback \n", Kind::kDisplay, kLoadsAll3, false, FmsAt::kPreDraw,
     DrawModeRule::kFull, 4011, &b737nd_state, draw_b737nd_display, nullptr, b737nd_traffic, nullptr,
     bind_b737nd_traffic_variables},
    {"QV_B737_EFIS_CNTR", "qv_b737_ehsi_cntr_callback \n", Kind::kPanel, kLoadsAll2, false, FmsAt::kPreDraw,
     DrawModeRule::kFull, 0, nullptr, nullptr, nullptr, b737efis_grey_knobs, nullptr, nullptr},
    {"QV_B737_EFIS_CNTR_BR", "qv_b737_ehsi_cntr_br_callback \n", Kind::kPanel, kLoadsAll2, false, FmsAt::kPreDraw,
     DrawModeRule::kFull, 0, nullptr, nullptr, nullptr, b737efis_brown_knobs, nullptr, nullptr},
    {"SMITHS_FMS", nullptr, Kind::kCdu, {true, true, true, true, true, NameKeywords::kThree, true}, true,
     FmsAt::kPreDraw, DrawModeRule::kFull, 4012, &smiths_state, nullptr, draw_smiths_display, smiths_annunciators,
     smiths_start_page, nullptr},
    {"SMITHS_FMS_BR", nullptr, Kind::kCdu, {true, true, true, true, false, NameKeywords::kThree, true}, true,
     FmsAt::kPreDraw, DrawModeRule::kFull, 4012, &smiths_state, nullptr, draw_smiths_display, smiths_annunciators,
     smiths_start_page, nullptr},
    {"SERVER", "server_callback \n", Kind::kServer, kLoadsAll2, false, FmsAt::kPreDraw, DrawModeRule::kFull, 0},
    {"QV_MD11_ND", "qv_md11_nd_callback \n", Kind::kDisplay, kLoadsAll3, false, FmsAt::kPreDraw, DrawModeRule::kFull,
     4014, &md11nd_state, draw_md11nd_display, nullptr, nullptr, nullptr, nullptr},
    {"QV_MD11_ND_NB", "qv_md11_nd_nb_callback \n", Kind::kDisplay, kLoadsAll3, false, FmsAt::kPreDraw,
     DrawModeRule::kFull, 4014, &md11nd_state, draw_md11nd_display, nullptr, nullptr, nullptr, nullptr},
    {"DU_1000_EHSI", "FSAPI du_1000_ehsi_callback \n", Kind::kDisplay, kLoadsAll3, true, FmsAt::kPreDraw,
     DrawModeRule::kFull, 4017, &du1000_state, draw_du1000_display, nullptr, nullptr, nullptr, nullptr},
    {"DU_1000_EHSI_NB", "FSAPI du_1000_ehsi_nb_callback \n", Kind::kDisplay, kLoadsAll3, true, FmsAt::kPreDraw,
     DrawModeRule::kFull, 4017, &du1000_state, draw_du1000_display, nullptr, nullptr, nullptr, nullptr},
    {"MD11_EFIS_CTRL", "md11_efis_cntr_callback \n", Kind::kPanel, kLoadsAll2, false, FmsAt::kPreDraw,
     DrawModeRule::kFull, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"A300_EFIS_CTRL", "a300_ehsi_ctrl_callback\n", Kind::kPanel, kLoadsAll2, false, FmsAt::kNone,
     DrawModeRule::kFull, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"PROLINE4_MFD", "proline4_mfd_callback \n", Kind::kDisplay, kLoadsAll3, false, FmsAt::kPreDraw,
     DrawModeRule::kProline, 4018, &pl4mfd_state, draw_pl4mfd_display, nullptr, nullptr, nullptr, nullptr},
    {"PROLINE_EICAS", "proline_eicas_callback \n", Kind::kDisplay,
     {true, true, true, false, false, NameKeywords::kThree, false}, false, FmsAt::kPreDraw, DrawModeRule::kProline,
     4018, &proline_eicas_state, draw_pleicas_display, nullptr, nullptr, nullptr, nullptr},
    {"PROLINE4_MFD_NB", "proline4_mfd_nb_callback \n", Kind::kDisplay, kLoadsAll3, false, FmsAt::kPreDraw,
     DrawModeRule::kProline, 4018, &pl4mfd_state, draw_pl4mfd_display, nullptr, nullptr, nullptr, nullptr},
    {"PROLINE4_MFD_CTRL", "proline4_mfd_cntr_callback \n", Kind::kPanel, kLoadsNone, false, FmsAt::kNone,
     DrawModeRule::kFull, 0},
    {"PROLINE4_AUX_CTRL", "proline4_mfd_displ_callback \n", Kind::kPanel, kLoadsNone, false, FmsAt::kNone,
     DrawModeRule::kFull, 0},
    {"BDRY", nullptr, Kind::kNothing, kLoadsNone, false, FmsAt::kNone, DrawModeRule::kFull, 0},
    {"B777_PFD_NB", "b777_pfd_callback \n", Kind::kDisplay, kLoadsAll3, false, FmsAt::kPreDraw, DrawModeRule::kB777,
     4023, &b777pfd_state, draw_b777pfd_display, nullptr, nullptr, nullptr, nullptr},
    {"A320_EADI_NB", "FSAPI a320_eadi_callback \n", Kind::kDisplay, kLoadsAll3, true, FmsAt::kPreDraw,
     DrawModeRule::kFull, 4022, &a320eadi_state, draw_a320eadi_display, nullptr, nullptr, nullptr, nullptr},
    {"MD80_EHSI_NB", "FSAPI md80_ehsi_callback \n", Kind::kDisplay, kLoadsAll3, true, FmsAt::kPreDraw,
     DrawModeRule::kFull, 4024, &md80_state, draw_md80_display, nullptr, nullptr, nullptr, nullptr},
    {"MD80_EHSI_CTRL", "md80_ehsi_ctrl_callback\n", Kind::kPanel, kLoadsAll2, false, FmsAt::kNone,
     DrawModeRule::kFull, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"C17_MFD", nullptr, Kind::kC17, {true, true, false, true, false, NameKeywords::kNone, false}, false,
     FmsAt::kNone, DrawModeRule::kFull, 4025, &c17mfd_state, draw_c17mfd_display},
    {"C17_MFCP", nullptr, Kind::kPanel, {true, false, true, true, false, NameKeywords::kThree, false}, false,
     FmsAt::kNone, DrawModeRule::kFull, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"DEBUG", nullptr, Kind::kDebug, kLoadsNone, false, FmsAt::kPreDraw, DrawModeRule::kAlwaysNormal, 0,
     &debug_state},
};

// Decides both whether PRE_DRAW looks for a surface and whether the instance is connected to the
// drawing library. Using one test for both keeps gauges without a picture from taking a
// connection.
bool draws(Kind k) { return k == Kind::kDisplay || k == Kind::kCdu || k == Kind::kDebug || k == Kind::kC17; }

// The common pattern of a gauge callback.
void run_gauge(int index, GaugeHeader* gauge, uint32_t event) {
  const GaugeSpec& s = kSpecs[index];
  // Logged before the switch, so events without a case of their own are recorded as well.
  if (s.log_line != nullptr) debug_log_write(s.log_line);
  const char* param = gauge_parameter(gauge);
  switch (event) {
    case kPanelServicePreInstall:
      fill_sim_folder();
      if (s.pre_install) s.pre_install();
      break;
    case kPanelServicePostInstall:
      // The flag is shared by the module, so of several gauges with this step only those arriving
      // while the log is still unprepared start it.
      if (s.post_install && flight_log_prepared == 0) flight_log_update(3);
      break;
    case kPanelServicePreInitialize:
      run_startup_loads(s.loads, param);
      // Must follow the loads; swapping the two would run the hook on data that is not there yet.
      if (s.after_loads) s.after_loads();
      break;
    case kPanelServicePreUpdate:
      if (s.pre_update) s.pre_update(first_element(gauge));
      break;
    case kPanelServicePreDraw: {
      if (s.pre_draw) s.pre_draw();
      // Everything below belongs to gauges that tick the FMS. Panels with kPreDraw go on to
      // fms_update and leave after it.
      if (s.fms != FmsAt::kPreDraw) break;
      // Among the CDUs kMainPanelOnly marks the two MCU variants. While the keyboard is captured,
      // typed input is picked up before the tick, so the tick and the picture in this same event
      // already work with it.
      if (s.kind == Kind::kCdu && s.rule == DrawModeRule::kMainPanelOnly && mcu_keyboard_capture == 1) {
        poll_mcu_keyboard_entry();
      }
      // Comes before the drawing so that the picture shows the state of this tick and not of the
      // one before. It is called at PRE_DRAW of each gauge marked kPreDraw, not once per frame for
      // the module.
      fms_update();
      if (!draws(s.kind)) break;
      // Normally the first element is the bezel and its first child the surface. The result goes
      // into the module-wide draw_image, which thus always refers to the gauge that drew last.
      draw_image = s.surface_is_first ? first_element(gauge) : first_child(first_element(gauge));
      if (draw_image == nullptr) break;
      if (draw_image->hdc != nullptr) {
        if (s.kind == Kind::kCdu) {
          // The CDUs take no draw mode; the MCU still leaves its picture alone on a hidden VC.
          const bool drawn = s.rule != DrawModeRule::kMainPanelOnly ||
                             compute_draw_mode(DrawModeRule::kMainPanelOnly, param, 0) != 0;
          // A null entry is tolerated here and in the branch below; the surface then keeps its
          // former contents.
          const CduDrawEntry entry = gauge_cdu_draw_entries[index];
          if (drawn && entry) entry(s.state, draw_image->hdc, draw_image->pixel_width, draw_image->pixel_height);
        } else {
          // Mode 0 means the gauge is not to be painted now, for example a "VC" instance while the
          // main panel is visible. The draw function is not called then, so it never sees 0 from
          // this path.
          const uint32_t mode = compute_draw_mode(s.rule, param, s.window);
          const DisplayDrawEntry entry = gauge_draw_entries[index];
          if (mode != 0 && entry) entry(s.state, draw_image->hdc, draw_image->pixel_width, draw_image->pixel_height, mode);
        }
      }
      // Marks the surface as no longer shown so that the host puts it on the screen again. This is
      // done even when nothing was painted or the surface has no device context yet; without it a
      // fresh picture could stay invisible.
      draw_image->image_flags &= ~kImageOnScreen;
      break;
    }
    case kPanelServiceConnectToWindow:
      // The connection is per instance and is paired with the disconnect below. Both use the same
      // test on the kind, so the two calls stay balanced.
      if (draws(s.kind)) connect_drawing_instance(gauge);
      break;
    case kPanelServiceDisconnect:
      if (draws(s.kind)) disconnect_drawing_instance(gauge);
      break;
    default:
      break;
  }
}

// The PROLINE control panels only fill the simulator folder.
void run_folder_only(int index, GaugeHeader* gauge, uint32_t event) {
  if (kSpecs[index].log_line != nullptr) debug_log_write(kSpecs[index].log_line);
  // Other events do nothing beyond the log line. Filling the folder twice does no harm, because it
  // is only filled while still empty.
  if (event == kPanelServicePreInstall || event == kPanelServicePreInitialize) fill_sim_folder();
}

// --- element and mouse-rectangle templates ---

struct Box {
  // Pixels in the gauge's bitmap. For a child click area x and y count from the corner of its
  // parent area, which is why so many child boxes start at 0, 0.
  int32_t x, y, w, h;
};

// A gauge's element chain (each element the first child of the one before) and its click areas.
struct GaugeLayout {
  // The fullest layout is the B737 EFIS panel: the panel picture, eleven knob pictures and three
  // labels make 15 elements. Its panel element also uses all four child places, one for the knob
  // chain and three for the labels.
  static constexpr int kMaxElements = 16;
  static constexpr int kMaxChildren = 4;
  // The SMITHS_FMS keys need 3 each (207) and the closing entry.
  static constexpr int kMaxRects = kSmithsMouseRectCount + 1;
  // Links and list hold addresses of these entries, so a layout must stay where it is: a copied
  // one would still point to the elements of the original.
  std::array<ElementHeader, kMaxElements> elements{};
  // Child lists, each ended by a null entry.
  std::array<std::array<ElementHeader*, kMaxChildren + 1>, kMaxElements> links{};
  // Tells how many places of each child list are taken, and so where the next child goes.
  std::array<int, kMaxElements> child_count{};
  // The host's element list: the first element and a closing null. Everything else is reached
  // through child links.
  std::array<ElementHeader*, 2> list{};
  int element_count = 0;
  int chain_last = -1;  // the element the next chained element hangs under
  // The unused tail stays zeroed, and the first zeroed entry ends the list for the host. The
  // adding functions below therefore refuse to fill the last place.
  std::array<MouseRect, kMaxRects> rects{};
  int rect_count = 0;

  // An element as a further child of element `parent` (-1: the first element of the list).
  ElementHeader* add_child(int parent, uint32_t type, uint32_t resource, Box b, uint32_t flags) {
    if (element_count >= kMaxElements) return nullptr;
    // The parent must already exist, and a full child list is refused so that its closing null
    // survives. The caller gets null and the layout is left unchanged.
    if (parent >= 0 && (parent >= element_count || child_count[parent] >= kMaxChildren)) return nullptr;
    const int index = element_count++;
    ElementHeader& e = elements[index];
    e.element_type = type;
    e.resource_id = resource;
    e.x = b.x;
    e.y = b.y;
    e.width = b.w;
    e.height = b.h;
    e.image_flags = flags;
    // An element with parent -1 is stored but linked nowhere; it is reachable only as element 0,
    // which build_gauge_table puts into the list. A second one would never be shown.
    if (parent >= 0) {
      links[parent][child_count[parent]++] = &e;
      // Set again with each further child, always to the same address, since the child list has a
      // fixed place in the layout.
      elements[parent].next_element = links[parent].data();
    }
    return &e;
  }
  // An element as the first child of the last chained element: element n of the chain.
  ElementHeader* add_element(uint32_t type, uint32_t resource, Box b, uint32_t flags) {
    const int parent = chain_last;
    // Happens when add_child has already given the last chained element a child. Appending here
    // would make the new element a second child, and the numbering along first children would miss
    // it. Further children therefore have to be added after the chain is complete.
    if (parent >= 0 && child_count[parent] > 0) return nullptr;  // the chain link is taken
    ElementHeader* e = add_child(parent, type, resource, b, flags);
    // Moves only on success, so after a refusal the chain can still be continued from the same
    // element.
    if (e != nullptr) chain_last = element_count - 1;
    return e;
  }
  // The MCU's screen and key pad: one parent area over the gauge with a child per key.
  void add_mcu_clicks(Box parent, Box screen, MouseHandler screen_handler) {
    // The block takes one parent, one screen, kMcuKeyCount keys and one end marker, hence 3 +
    // kMcuKeyCount. Comparing with >= keeps one zeroed entry free as the end of the list. Nothing
    // is written unless the whole block fits.
    if (rect_count + 3 + kMcuKeyCount >= kMaxRects) return;
    rects[rect_count++] = {kMouseParent, parent.x, parent.y, parent.w, parent.h, kCursorNone, 0, nullptr};
    rects[rect_count++] = {kMouseChild, screen.x, screen.y, screen.w, screen.h, kCursorHand, kMouseLeftSingle,
                           screen_handler};
    // The key areas are relative to the parent. That parent is the whole background at 0, 0, so
    // their numbers are gauge coordinates as well. The space check above relies on this table
    // holding kMcuKeyCount entries.
    for (const McuKeyArea& k : mcu_key_areas) {
      const uint32_t flags = kMouseLeftSingle | (k.repeat ? kMouseDownRepeat : 0u);
      rects[rect_count++] = {kMouseChild, k.x, k.y, k.width, k.height, kCursorHand, flags, k.handler};
    }
    rects[rect_count++] = {kMouseParentEnd, 0, 0, 0, 0, kCursorNone, 0, nullptr};
  }
  // A finished list (up to its kMouseEnd) from the gauge's subsystem; one that does not fit
  // whole is left out, so no parent is ever cut from its children.
  void add_rect_list(const MouseRect* list) {
    if (list == nullptr) return;
    // Counts the entries before the end marker, bounded by kMaxRects in case the list has none
    // within reach. The marker itself is not copied; the zeroed tail of rects takes its place, so
    // more areas can still be added.
    int n = 0;
    while (n < kMaxRects && list[n].rect_type != kMouseEnd) ++n;
    // A list of exactly kSmithsMouseRectCount entries fits when rect_count is 0, because kMaxRects
    // is one larger. After any other area has been added, such a list would be left out whole.
    if (rect_count + n >= kMaxRects) return;
    for (int i = 0; i < n; ++i) rects[rect_count++] = list[i];
  }
  void add_click(Box parent, Box child, uint32_t cursor, uint32_t flags, MouseHandler handler) {
    // Three entries plus the closing one must fit: with 10 places, a click may start at rect_count
    // 6 but not at 7.
    if (rect_count + 3 >= kMaxRects) return;
    rects[rect_count++] = {kMouseParent, parent.x, parent.y, parent.w, parent.h, kCursorNone, 0, nullptr};
    rects[rect_count++] = {kMouseChild, child.x, child.y, child.w, child.h, cursor, flags, handler};
    rects[rect_count++] = {kMouseParentEnd, 0, 0, 0, 0, kCursorNone, 0, nullptr};
  }
  // A parent area split into two child areas (the halves of a knob).
  struct Half {
    // Counted from the parent's corner, like the child of add_click.
    Box box;
    uint32_t cursor;
    MouseHandler handler;
  };
  void add_click_halves(Box parent, uint32_t flags, Half left, Half right) {
    // One more than add_click, for the second child. Both halves share the flags but have their
    // own cursor and handler.
    if (rect_count + 4 >= kMaxRects) return;
    rects[rect_count++] = {kMouseParent, parent.x, parent.y, parent.w, parent.h, kCursorNone, 0, nullptr};
    rects[rect_count++] = {kMouseChild, left.box.x, left.box.y, left.box.w, left.box.h, left.cursor, flags,
                           left.handler};
    rects[rect_count++] = {kMouseChild, right.box.x, right.box.y, right.box.w, right.box.h, right.cursor, flags,
                           right.handler};
    rects[rect_count++] = {kMouseParentEnd, 0, 0, 0, 0, kCursorNone, 0, nullptr};
  }
};

// One per gauge, in the order of kSpecs. Being static, they outlive every header pointer into
// them.
GaugeLayout layouts[kGaugeCount];

// Window toggles of the click areas, one per window ident.
template <uint32_t Window>
int32_t toggle_window(int32_t, int32_t, uint32_t) {
  // A mouse handler is told the position and the event but not which window was meant, so the
  // ident is compiled into a separate function for each window.
  panel_window_toggle(Window);
  return 0;
}

MouseHandler window_toggle_handler(uint32_t window) {
  // A template argument must be a constant, so a run-time ident is mapped case by case. A new
  // popup window needs a line here as well as in kSpecs; otherwise its click area gets a null
  // handler.
  switch (window) {
    case 4001: return toggle_window<4001>;
    case 4002: return toggle_window<4002>;
    case 4003: return toggle_window<4003>;
    case 4004: return toggle_window<4004>;
    case 4005: return toggle_window<4005>;
    case 4007: return toggle_window<4007>;
    case 4008: return toggle_window<4008>;
    case 4010: return toggle_window<4010>;
    case 4011: return toggle_window<4011>;
    case 4012: return toggle_window<4012>;
    case 4013: return toggle_window<4013>;
    case 4014: return toggle_window<4014>;
    case 4017: return toggle_window<4017>;
    case 4018: return toggle_window<4018>;
    case 4022: return toggle_window<4022>;
    case 4023: return toggle_window<4023>;
    case 4024: return toggle_window<4024>;
    case 4025: return toggle_window<4025>;
    default: return nullptr;
  }
}

int32_t press_lnav_button(int32_t, int32_t, uint32_t) {
  server_toggle_lnav();
  return 0;
}
int32_t press_vnav_button(int32_t, int32_t, uint32_t) {
  server_toggle_vnav();
  return 0;
}
int32_t press_bdry_button(int32_t, int32_t, uint32_t) {
  toggle_boundaries();
  return 0;
}
int32_t debug_click(int32_t, int32_t, uint32_t) { return 0; }

// The P1000 bezel keys: SET knob halves (repeating), five soft keys and the range knob halves;
// the strip of the bezel-less display has them at other heights and its own handlers.
void add_p1000_bezel_keys(GaugeLayout& l, int32_t knob_y, int32_t key_y, bool strip) {
  // Only the SET knob repeats while the button is held. The soft keys and the range knob get the
  // plain single click, so holding them down does not step again.
  const uint32_t repeat = kMouseLeftSingle | kMouseDownRepeat;
  l.add_click_halves({19, knob_y, 36, 36}, repeat,
                     {{0, 0, 18, 36}, kCursorDownArrow, strip ? p1000mfd_nb_set_decrement : p1000mfd_set_decrement},
                     {{18, 0, 18, 36}, kCursorUpArrow, strip ? p1000mfd_nb_set_increment : p1000mfd_set_increment});
  // The strip's keys have handlers of their own, while the range knob below uses the same two for
  // both versions.
  const MouseHandler keys[5] = {strip ? p1000mfd_nb_softkey1 : p1000mfd_softkey1,
                                strip ? p1000mfd_nb_softkey2 : p1000mfd_softkey2,
                                strip ? p1000mfd_nb_softkey3 : p1000mfd_softkey3,
                                strip ? p1000mfd_nb_softkey4 : p1000mfd_softkey4,
                                strip ? p1000mfd_nb_softkey5 : p1000mfd_softkey5};
  // The columns are the same for bezel and strip. The callers shift only the heights: 387 and 382
  // on the bezel become 23 and 18 on the strip, 364 pixels less each.
  const int32_t key_x[5] = {70, 107, 144, 182, 220};
  for (int i = 0; i < 5; ++i) {
    l.add_click({key_x[i], key_y, 30, 24}, {0, 0, 30, 24}, kCursorHand, kMouseLeftSingle, keys[i]);
  }
  l.add_click_halves({274, knob_y, 36, 36}, kMouseLeftSingle, {{0, 0, 18, 36}, kCursorDownArrow, p1000mfd_range_knob_down},
                     {{18, 0, 18, 36}, kCursorUpArrow, p1000mfd_range_knob_up});
}

void add_p1000_panel_keys(GaugeLayout& l) {
  const struct {
    Box box;
    uint32_t cursor;
    MouseHandler handler;
  } keys[6] = {{{65, 25, 55, 55}, kCursorHand, toggle_p1000mfd_plan_view},
               {{131, 25, 60, 55}, kCursorHand, toggle_p1000mfd_tcas},
               {{70, 135, 20, 25}, kCursorUpArrow, p1000mfd_range_up},
               {{70, 160, 20, 25}, kCursorDownArrow, p1000mfd_range_down},
               {{150, 165, 40, 40}, kCursorHand, toggle_p1000mfd_airports},
               {{215, 114, 40, 40}, kCursorHand, toggle_p1000mfd_navaids}};
  // The child covers its whole parent: the first key has its parent at 65, 25 and its child at 0,
  // 0 with the same 55 x 55.
  for (const auto& k : keys) l.add_click(k.box, {0, 0, k.box.w, k.box.h}, k.cursor, kMouseLeftSingle, k.handler);
}

// Display geometry: background bitmap and drawing surface (position and size in the gauge).
struct DisplayGeometry {
  // Compared with the name in kSpecs; the first match is used and the search ends there.
  const char* name;
  // Several bezel-less gauges give the same bitmap for background and surface, with equal boxes,
  // so the surface covers the background completely and the two-element chain that run_gauge
  // expects is kept.
  uint32_t background_resource;
  Box background;
  uint32_t background_flags;
  uint32_t surface_resource;
  Box surface;
  // In gauge coordinates. Clicking it toggles the gauge's popup, except on the debug gauge, whose
  // handler does nothing.
  Box click;  // w 0: no click area
};

// Needed on each surface: the DIB section gives the element the device context that the draw
// functions paint into.
constexpr uint32_t kSurfaceFlags = kImageUseBright | kImageCreateDibSection;  // 0x24

const DisplayGeometry kDisplayGeometry[] = {
    {"MCU", 500, {0, 0, 501, 386}, 0, 501, {40, 32, 420, 159}, {40, 32, 420, 159}},
    {"MCU_LM", 500, {0, 0, 501, 386}, kImageUseLuminous, 501, {40, 32, 420, 159}, {40, 32, 420, 159}},
    {"P1000_MFD", 300, {0, 0, 326, 433}, 0, 301, {28, 33, 272, 314}, {102, 147, 100, 100}},
    // The GNSXLS bezel holds all its keys; the screen between the line keys is 0.6 of the 495 x 400
    // page grid, one scale in x and y.
    {"GNSXLS", 400, {0, 0, 540, 432}, 0, 401, {88, 50, 297, 240}, {190, 101, 80, 80}},
    {"GNSXLS_LM", 400, {0, 0, 540, 432}, kImageUseLuminous, 401, {88, 50, 297, 240}, {0, 0, 0, 0}},
    {"EFS50_EADI", 280, {0, 0, 384, 371}, kImageUseTransparency, 278, {51, 42, 280, 262}, {130, 130, 100, 100}},
    {"EFS50_EHSI", 282, {0, 0, 384, 371}, 0, 278, {51, 42, 280, 262}, {130, 130, 100, 100}},
    {"EFS50_EADI_NB", 278, {0, 0, 280, 262}, kImageUseTransparency, 278, {0, 0, 280, 262}, {130, 130, 100, 100}},
    {"EFS50_EHSI_NB", 278, {0, 0, 280, 262}, kImageUseTransparency, 278, {0, 0, 280, 262}, {130, 130, 100, 100}},
    {"EFS50_TCAS", 282, {0, 0, 384, 371}, kImageUseTransparency, 278, {51, 42, 280, 262}, {0, 0, 0, 0}},
    {"QV_B737_ND", 320, {0, 0, 281, 337}, 0, 318, {18, 25, 247, 294}, {75, 100, 100, 100}},
    {"QV_B737_ND_BR", 322, {0, 0, 281, 337}, 0, 318, {18, 25, 247, 294}, {75, 100, 100, 100}},
    {"QV_B737_ND_NB", 318, {0, 0, 247, 294}, kImageUseTransparency, 318, {0, 0, 247, 294}, {60, 75, 100, 100}},
    // The CDUs' screen area is one of their key areas.
    {"SMITHS_FMS", 314, {0, 0, 415, 640}, 0, 310, {66, 40, 284, 233}, {0, 0, 0, 0}},
    {"SMITHS_FMS_BR", 312, {0, 0, 415, 640}, 0, 310, {66, 40, 284, 233}, {0, 0, 0, 0}},
    {"QV_MD11_ND", 356, {0, 0, 291, 319}, 0, 354, {20, 28, 246, 241}, {75, 100, 100, 100}},
    {"QV_MD11_ND_NB", 354, {0, 0, 246, 241}, kImageUseTransparency, 354, {0, 0, 246, 241}, {75, 100, 100, 100}},
    {"DU_1000_EHSI", 360, {0, 0, 392, 394}, 0, 358, {37, 39, 318, 311}, {130, 130, 100, 100}},
    {"DU_1000_EHSI_NB", 358, {0, 0, 318, 311}, 0, 358, {0, 0, 318, 311}, {130, 130, 100, 100}},
    // The PROLINE, B777 PFD and A320 EADI bitmaps keep to the 730s and 740s, clear of the B737
    // EFIS knob pictures (330-349): one number names one picture.
    {"PROLINE4_MFD", 730, {0, 0, 322, 368}, 0, 731, {38, 40, 247, 285}, {102, 147, 100, 100}},
    {"PROLINE_EICAS", 732, {0, 0, 486, 110}, 0, 732, {0, 0, 486, 110}, {102, 147, 100, 100}},
    {"PROLINE4_MFD_NB", 731, {0, 0, 247, 285}, 0, 731, {0, 0, 247, 285}, {102, 147, 100, 100}},
    {"B777_PFD_NB", 740, {0, 0, 247, 294}, kImageUseTransparency, 740, {0, 0, 247, 294}, {72, 94, 98, 98}},
    {"A320_EADI_NB", 742, {0, 0, 318, 311}, 0, 742, {0, 0, 318, 311}, {130, 130, 100, 100}},
    {"MD80_EHSI_NB", 358, {0, 0, 318, 311}, 0, 358, {0, 0, 318, 311}, {130, 130, 100, 100}},
    {"DEBUG", 600, {0, 0, 370, 368}, kImageUseTransparency, 601, {20, 38, 330, 310}, {0, 0, 100, 100}},
};

// Bitmaps of the panels, buttons, openers and the server (no drawing surface).
struct PanelGeometry {
  const char* name;
  uint32_t resource;
  Box background;
  uint32_t background_flags = 0;
};

// Searched only after kDisplayGeometry, so a name present in both would take the display's entry.
const PanelGeometry kPanelGeometry[] = {
    {"P1000_MFD_CNTR", 302, {0, 0, 605, 234}},     {"P1000_MFD_NB_CNTR", 303, {0, 0, 326, 72}},
    {"EFS50_EHSI_CNTR", 284, {0, 0, 500, 169}},    {"EFS50_EHSI_CNTR_LM", 284, {0, 0, 500, 169}, kImageUseLuminous},
    {"VNAV", 700, {0, 0, 49, 49}},                 {"LNAV", 702, {0, 0, 49, 49}},
    {"QV_B737_EFIS_CNTR", 324, {0, 0, 313, 212}},  {"QV_B737_EFIS_CNTR_BR", 326, {0, 0, 313, 212}},
    {"SERVER", 710, {0, 0, 10, 10}},               {"MD11_EFIS_CTRL", 364, {0, 0, 311, 182}},
    {"A300_EFIS_CTRL", 366, {0, 0, 360, 280}},     {"PROLINE4_MFD_CTRL", 734, {0, 0, 311, 97}},
    {"PROLINE4_AUX_CTRL", 736, {0, 0, 313, 93}},   {"BDRY", 712, {0, 0, 49, 49}},
    {"MD80_EHSI_CTRL", 402, {0, 0, 392, 214}},     {"C17_MFCP", 250, {0, 0, 430, 530}},
};

// The openers' icon.
constexpr Box kOpenerIcon{0, 0, 49, 49};

void build_layout(int index) {
  // Fills one layout by the first route that applies: opener, bezel-less P1000, C17, display
  // table, panel table. It only appends, so it expects an untouched layout. The order in which
  // elements are added fixes the numbers used by the lamp and light functions.
  const GaugeSpec& s = kSpecs[index];
  GaugeLayout& l = layouts[index];
  const std::string_view name = s.name;
  if (s.kind == Kind::kOpener) {
    l.add_element(kElementStaticImage, 720, kOpenerIcon, 0);
    // The click area leaves a 7 pixel border around the 49 x 49 icon: 7 + 35 + 7 = 49.
    l.add_click({7, 7, 35, 35}, {0, 0, 35, 35}, kCursorHand, kMouseLeftSingle, window_toggle_handler(s.window));
    return;
  }
  if (name == "P1000_MFD_NB") {
    // No bezel: the first element is the surface.
    l.add_element(kElementStaticImage, 301, {0, 0, 272, 314}, kSurfaceFlags);
    l.add_click({80, 92, 100, 100}, {0, 0, 100, 100}, kCursorHand, kMouseLeftSingle, window_toggle_handler(4002));
    return;
  }
  if (s.kind == Kind::kC17) {
    // A bezel holding the screen at its design size and the row of bezel keys below it.
    l.add_element(kElementStaticImage, 248, {0, 0, 276, 312}, 0);
    // Chained behind the bezel, so the screen is element 1 of the chain.
    l.add_element(kElementStaticImage, 246, {15, 15, 246, 241}, kImageUseErase | kSurfaceFlags);
    // The list for 0 is only the starting value. The callback sets the list of the instance's own
    // MFD on each event except DISCONNECT.
    l.add_rect_list(c17mfd_mouse_rects(0));
    return;
  }
  for (const DisplayGeometry& g : kDisplayGeometry) {
    if (name != g.name) continue;
    // The order matters: background first as element 0, then the surface as its first child, where
    // run_gauge looks for it.
    l.add_element(kElementStaticImage, g.background_resource, g.background, g.background_flags);
    l.add_element(kElementStaticImage, g.surface_resource, g.surface, kSurfaceFlags);
    if (name == "EFS50_EADI") {
      // The inclinometer ball in the bezel's tube: across by the turn coordinator's ball, up a
      // little as it leaves the centre.
      if (ElementHeader* ball = l.add_element(kElementSlider, 406, {185, 335, 14, 18},
                                              kImageUseTransparency | kImageUseErase)) {
        ball->slider_x_variable = 69;
        ball->slider_x_scale = 0.28;
        // The vertical shift comes from a function, not from a simulator variable. Its scale of -1
        // turns a positive offset upwards, because y grows downwards on the panel.
        ball->slider_y_callback = efs50_inclinometer_offset;
        ball->slider_y_scale = -1.0;
      }
    }
    if (name == "SMITHS_FMS" || name == "SMITHS_FMS_BR") {
      // EXEC and message lights, hidden until their conditions hold.
      l.add_element(kElementIcon, 316, {314, 336, 50, 36}, kImageHidden | kImageUseTransparency);
      // These become elements 2 and 3 of the chain, the numbers smiths_annunciators uses.
      l.add_element(kElementIcon, 328, {376, 434, 15, 97}, kImageHidden | kImageUseTransparency);
      // The keys and the screen: the CDU's own list.
      l.add_rect_list(smiths_mouse_rects());
    } else if (name == "MCU" || name == "MCU_LM") {
      // Elements 2 and 3 of the chain, switched by mcu_annunciators: the left-engaged lamp for
      // LNAV at x 220 first, then the one for holds at x 134.
      l.add_element(kElementIcon, 510, {220, 228, 17, 20}, kImageHidden);
      l.add_element(kElementIcon, 510, {134, 264, 17, 20}, kImageHidden);
    }
    if (name == "GNSXLS" || name == "GNSXLS_LM") {
      int32_t n = 0;
      const GnsxlsKeyRect* keys = gnsxls_key_rects(&n);
      for (int32_t k = 0; k < n; ++k) {
        // Each key becomes a parent area with one child and an end marker, so n keys use 3 * n
        // entries. The popup area of GNSXLS is added after them.
        l.add_click({keys[k].x, keys[k].y, keys[k].w, keys[k].h}, {0, 0, keys[k].w, keys[k].h}, kCursorHand,
                    kMouseLeftSingle, keys[k].handler);
      }
    }
    if (name == "MCU" || name == "MCU_LM") {
      // The screen opens the MCU popup (from MCU_LM too); the keys follow it in one parent area.
      l.add_mcu_clicks(g.background, {g.click.x, g.click.y, g.click.w, g.click.h}, window_toggle_handler(4001));
    } else if (s.kind == Kind::kDebug) {
      l.add_click({g.click.x, g.click.y, g.click.w, g.click.h}, {0, 0, g.click.w, g.click.h}, kCursorHand,
                  kMouseLeftSingle, debug_click);
    } else if (g.click.w > 0) {
      l.add_click({g.click.x, g.click.y, g.click.w, g.click.h}, {0, 0, g.click.w, g.click.h}, kCursorHand,
                  kMouseLeftSingle, window_toggle_handler(s.window));
    }
    // Added after the popup area in the middle of the screen; the two do not overlap, since the
    // keys start at y 382 and that area ends at 247.
    if (name == "P1000_MFD") add_p1000_bezel_keys(l, 387, 382, false);
    return;
  }
  for (const PanelGeometry& g : kPanelGeometry) {
    if (name != g.name) continue;
    l.add_element(kElementStaticImage, g.resource, g.background, g.background_flags);
    if (name == "P1000_MFD_CNTR") {
      add_p1000_panel_keys(l);
    } else if (name == "P1000_MFD_NB_CNTR") {
      add_p1000_bezel_keys(l, 23, 18, true);
    } else if (name == "LNAV" || name == "VNAV") {
      // The lit strip's bitmap number follows the button's, 701 for VNAV and 703 for LNAV. It is
      // chain element 1, as the light functions expect.
      l.add_element(kElementIcon, g.resource + 1, {5, 5, 39, 10}, kImageHidden);
      l.add_click({0, 0, g.background.w, g.background.h}, {0, 0, g.background.w, g.background.h}, kCursorHand,
                  kMouseLeftSingle, name == "LNAV" ? press_lnav_button : press_vnav_button);
    } else if (name == "A300_EFIS_CTRL") {
      // Twelve lamps over the panel (range, mode, overlays, TCAS), hidden until their state holds.
      // Each lamp lies whole on the panel and clear of the others and of the controls: the TCAS
      // lamp above its button, the mode lamps between that button and the mode knob.
      const Box lamps[12] = {{236, 128, 20, 10}, {260, 128, 20, 10}, {284, 128, 20, 10}, {308, 128, 20, 10},
                             {49, 131, 20, 10},  {73, 131, 20, 10},  {97, 131, 20, 10},  {111, 269, 20, 10},
                             {175, 269, 20, 10}, {238, 269, 20, 10}, {301, 269, 20, 10}, {38, 79, 20, 10}};
      // The lamps become chain elements 1 to 12 in the order of the array, so reordering the boxes
      // moves each lamp's meaning to another place on the panel.
      for (const Box& b : lamps) l.add_element(kElementIcon, 367, b, kImageHidden | kImageUseTransparency);
      // Cursors as the host numbers them: 2 on the down halves, 1 on the up halves.
      constexpr uint32_t kDown = 2, kUp = 1;
      l.add_click_halves({53, 145, 76, 76}, kMouseLeftSingle, {{0, 0, 38, 76}, kDown, a300_mode_knob_down},
                         {{39, 0, 38, 76}, kUp, a300_mode_knob_up});
      l.add_click_halves({240, 145, 76, 76}, kMouseLeftSingle, {{0, 0, 38, 76}, kDown, a300_range_knob_down},
                         {{39, 0, 38, 76}, kUp, a300_range_knob_up});
      const struct {
        Box box;
        MouseHandler handler;
      } buttons[5] = {{{94, 232, 55, 37}, a300_intersections_button},
                      {{158, 232, 55, 37}, a300_navaids_button},
                      {{221, 232, 55, 37}, a300_ndbs_button},
                      {{284, 232, 55, 37}, a300_airports_button},
                      {{21, 92, 55, 37}, a300_tcas_button}};
      for (const auto& b : buttons) {
        l.add_click(b.box, {0, 0, b.box.w, b.box.h}, kCursorHand, kMouseLeftSingle, b.handler);
      }
      l.add_click_halves({285, 48, 54, 54}, 0x20200000u, {{0, 0, 27, 54}, kDown, a300_key_knob_left},
                         {{28, 0, 27, 54}, kUp, a300_key_knob_right});
    } else if (name == "EFS50_EHSI_CNTR" || name == "EFS50_EHSI_CNTR_LM") {
      // Copied entry by entry up to the list's end marker, and stopped while one place is still
      // free so that the closing zeroed entry survives.
      for (const MouseRect* r = efs50_cntr_mouse_rects();
           r->rect_type != kMouseEnd && l.rect_count + 1 < GaugeLayout::kMaxRects; ++r) {
        l.rects[l.rect_count++] = *r;
      }
    } else if (name == "BDRY") {
      l.add_click({7, 7, 35, 35}, {0, 0, 35, 35}, kCursorHand, kMouseLeftSingle, press_bdry_button);
    } else if (name == "QV_B737_EFIS_CNTR" || name == "QV_B737_EFIS_CNTR_BR") {
      // Eleven knob pictures in the chain (mode 1..6, range 10..320), hidden at start.
      const struct {
        uint32_t bitmap;
        int32_t x, y;
      } knobs[11] = {{330, 149, 40}, {332, 148, 39}, {334, 148, 38}, {336, 150, 39}, {338, 148, 40}, {340, 148, 40},
                     {342, 242, 35}, {344, 244, 37}, {346, 244, 36}, {348, 243, 35}, {349, 245, 36}};
      for (const auto& k : knobs) {
        // They occupy chain elements 1 to 11, the first six for the mode and the other five for
        // the range. They must be added before the labels, because a label as the panel's first
        // child would block the chain.
        l.add_element(kElementStaticImage, k.bitmap, {k.x, k.y, 40, 40},
                      kImageHidden | kImageUseTransparency | kImageUseErase);
      }
      // Knob halves and keys: the panel's own list (more children per parent than add_click makes).
      l.add_rect_list(b737efis_mouse_rects(name == "QV_B737_EFIS_CNTR_BR"));
      // "ON" labels of the navaid, airport and intersection overlays, further children of the panel,
      // each along the top of the key that switches its overlay (NAV AID, ARPT, WPT).
      const struct {
        StringElementCallback callback;
        int32_t key_x;
      } labels[3] = {{efis_navaids_on_element, 157}, {efis_airports_on_element, 190},
                     {efis_intersections_on_element, 256}};
      for (const auto& label : labels) {
        // Parent 0 makes the label a sibling of the knob chain, so it has no number in the chain
        // and is switched by its own callback instead. The offset of 2 puts the label just inside
        // its key: 157 gives x 159.
        if (ElementHeader* e = l.add_child(0, kElementString, 0, {label.key_x + 2, 176, 30, 10}, kImageHidden)) {
          e->string_callback = label.callback;
        }
      }
    } else if (name == "MD80_EHSI_CTRL") {
      // Knob caps first, then lamps: the caps are chain elements 1 to 3 and the lamps below are 4
      // to 8. The mouse areas of this panel are set in build_gauge_table.
      for (const Box b : {Box{50, 56, 36, 36}, Box{169, 53, 36, 36}, Box{298, 54, 36, 36}}) {
        l.add_element(kElementStaticImage, 410, b, kImageHidden | kImageUseTransparency | kImageUseErase);
      }
      for (const int32_t x : {50, 109, 166, 227, 276}) {
        l.add_element(kElementIcon, 404, {x, 167, 25, 10}, kImageHidden | kImageUseTransparency | kImageUseErase);
      }
    } else if (name == "PROLINE4_MFD_CTRL") {
      l.add_rect_list(pl4mfd_ctrl_mouse_rects());
    } else if (name == "PROLINE4_AUX_CTRL") {
      // Six lamps, chain elements 1 to 6 from left to right, hidden until the panel's callback
      // switches them at PRE_UPDATE.
      for (const int32_t x : {32, 77, 121, 165, 210, 254}) l.add_element(kElementIcon, 737, {x, 35, 25, 10}, kImageHidden);
      l.add_rect_list(pl4mfd_aux_mouse_rects());
    } else if (name == "C17_MFCP") {
      l.add_rect_list(c17mfcp_mouse_rects());
    } else if (name == "MD11_EFIS_CTRL") {
      // The navaid overlay's "ON" at the right end of the VOR NDB key (96, 104, 34 x 23) that switches it.
      if (ElementHeader* nav = l.add_element(kElementString, 0, {117, 106, 12, 19}, kImageHidden)) {
        // The callback does the showing and hiding as well as supplying the value, so no
        // pre_update hook is needed for this label.
        nav->string_callback = efis_navaids_on_element;
      }
      // Two value elements that show no text, on the bare panel left of the keys, clear of them.
      for (int i = 0; i < 2; ++i) {
        // The two elements sit at y 20 and y 40, behind the navaid label as chain elements 2 and
        // 3.
        if (ElementHeader* e = l.add_element(kElementString, 0, {20, 20 + 20 * i, 30, 12}, 0)) {
          e->string_callback = element_source_value;
        }
      }
    }
    return;
  }
}

// Same order as kSpecs. The ten null entries are positions 17 to 26, the openers, which work
// through their static picture and mouse area alone. A gauge inserted in the middle shifts this
// table, kSpecs and the literal indices below together.
const GaugeCallback kCallbacks[kGaugeCount] = {
    mcu_callback,
    mcu_lm_callback,
    p1000_mfd_callback,
    p1000_mfd_cntr_callback,
    p1000_mfd_nb_callback,
    p1000_mfd_nb_cntr_callback,
    gnsxls_callback,
    gnsxls_lm_callback,
    efs50_eadi_callback,
    efs50_ehsi_callback,
    efs50_eadi_nb_callback,
    efs50_ehsi_nb_callback,
    efs50_tcas_callback,
    efs50_ehsi_cntr_callback,
    efs50_ehsi_cntr_lm_callback,
    vnav_callback,
    lnav_callback,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    qv_b737_ehsi_callback,
    qv_b737_ehsi_br_callback,
    qv_b737_ehsi_nb_callback,
    qv_b737_ehsi_cntr_callback,
    qv_b737_ehsi_cntr_br_callback,
    smiths_fms_callback,
    smiths_fms_br_callback,
    server_callback,
    qv_md11_nd_callback,
    qv_md11_nd_nb_callback,
    du_1000_ehsi_callback,
    du_1000_ehsi_nb_callback,
    md11_efis_cntr_callback,
    a300_ehsi_ctrl_callback,
    proline4_mfd_callback,
    proline_eicas_callback,
    proline4_mfd_nb_callback,
    proline4_mfd_cntr_callback,
    proline4_mfd_displ_callback,
    bdry_callback,
    b777_pfd_callback,
    a320_eadi_callback,
    md80_ehsi_callback,
    md80_ehsi_ctrl_callback,
    c17_mfd_callback,
    c17_mfcp_callback,
    debug_callback,
};

// Fills the headers, when the module is loaded and when it is brought back to that state.
void build_gauge_table() {
  for (int i = 0; i < kGaugeCount; ++i) {
    // Appends to layouts[i], which therefore must be in its initial state: a second run over a
    // filled layout would chain the elements again behind the old ones.
    build_layout(i);
    GaugeLayout& l = layouts[i];
    // Taken after build_layout so that the first element exists; a gauge without elements gets an
    // empty list.
    l.list[0] = l.element_count > 0 ? &l.elements[0] : nullptr;
    l.list[1] = nullptr;
    GaugeHeader& h = gauge_headers[i];
    h.gauge_header_version = kGaugeHeaderVersion;
    h.gauge_name = kSpecs[i].name;
    // All headers share the same seven element routines, so a gauge differs only in its data and
    // its callback.
    h.elements_list = l.list.data();
    h.query_routine = gauge_elements_query;
    h.install_routine = gauge_elements_install;
    h.initialize_routine = gauge_elements_initialize;
    h.update_routine = gauge_elements_update;
    h.generate_routine = gauge_elements_generate;
    h.draw_routine = gauge_elements_plot;
    h.kill_routine = gauge_elements_kill;
    h.size_x_mm = 312;
    h.size_y_mm = 0;
    h.mouse_rect = l.rects.data();  // ends with the zeroed kMouseEnd entry
    // The MD-11 EFIS panel has more buttons than a layout holds; its list lives with the panel.
    if (std::string_view(kSpecs[i].name) == "MD11_EFIS_CTRL") h.mouse_rect = md11efis_mouse_rects();
    // As with the MD-11 panel, the layout's own rects stay unused here; areas added for either
    // panel in build_layout would have no effect.
    if (std::string_view(kSpecs[i].name) == "MD80_EHSI_CTRL") h.mouse_rect = md80_ctrl_mouse_rects();
    h.gauge_callback = kCallbacks[i];
    // Each build puts the spec's function back, so an entry changed at run time is lost when the
    // module state is reset.
    gauge_draw_entries[i] = kSpecs[i].draw;
    gauge_cdu_draw_entries[i] = kSpecs[i].cdu_draw;
  }
}

// Exists for its constructor, which runs while the module is being loaded, so the headers are
// complete before any host event arrives.
struct TableBuilder {
  TableBuilder() { build_gauge_table(); }
};
// Stands after the layouts and the tables because objects in one source file are constructed in
// the order of their definition. Moved above them, it would build into storage that is initialized
// afterwards.
const TableBuilder table_builder;

void on_flag_element(ElementHeader* e, uint32_t flag) {
  if (e == nullptr) return;
  // Just the value 1 shows the label; any other flag value hides it. The text is written each time
  // it is shown and is left in place when hidden.
  if (flag == 1) {
    e->image_flags &= ~kImageHidden;
    copy_bounded(e->text, sizeof e->text, "ON");
  } else {
    e->image_flags |= kImageHidden;
  }
}

double source_whole(const ElementHeader* e) {
  if (e == nullptr) return 0.0;
  // Going through a 32-bit integer removes the fraction and limits the range. A negative value
  // then wraps to the unsigned range: -1 becomes 4294967295, while 12 stays 12.
  return static_cast<double>(static_cast<uint32_t>(saturate_i32(e->source_value)));
}

}  // namespace

// Exact, case-sensitive match over the whole table; -1 for an unknown name. The result is the
// index used for the specs, headers and draw entries alike.
int gauge_index(std::string_view name) {
  for (int i = 0; i < kGaugeCount; ++i) {
    if (name == kSpecs[i].name) return i;
  }
  return -1;
}

// Points into the module's own table: the caller must not free it, and changes made through it are
// seen by the host.
GaugeHeader* find_gauge(std::string_view name) {
  const int i = gauge_index(name);
  return i < 0 ? nullptr : &gauge_headers[i];
}

// Any index is accepted, including the -1 of gauge_index, and gives 0. That is also the answer for
// a gauge without a popup, so 0 does not tell the two apart.
uint32_t gauge_window(int index) { return index >= 0 && index < kGaugeCount ? kSpecs[index].window : 0; }

// An index outside the table counts as not drawing.
bool gauge_draws(int index) { return index >= 0 && index < kGaugeCount && draws(kSpecs[index].kind); }

// A label callback does two things in one call: it switches the element's hidden flag by the
// overlay state, then returns the element's source value as the host expects from a string
// callback.
double efis_navaids_on_element(ElementHeader* e) {
  on_flag_element(e, nd_navaids_on);
  return source_whole(e);
}
double efis_airports_on_element(ElementHeader* e) {
  on_flag_element(e, nd_airports_on);
  return source_whole(e);
}
double efis_intersections_on_element(ElementHeader* e) {
  on_flag_element(e, nd_intersections_on);
  return source_whole(e);
}
double element_source_value(ElementHeader* e) { return source_whole(e); }

// Generates a callback that only adds its table index. The index is a plain number that the
// compiler cannot check against kSpecs, so it must equal the gauge's position there; a wrong one
// would run another gauge's loads, state and drawing.
#define VYR_STANDARD_GAUGE(fn, index) \
  void fn(GaugeHeader* gauge, uint32_t event, uintptr_t) { run_gauge(index, gauge, event); }

VYR_STANDARD_GAUGE(mcu_callback, 0)
VYR_STANDARD_GAUGE(mcu_lm_callback, 1)
VYR_STANDARD_GAUGE(p1000_mfd_callback, 2)
VYR_STANDARD_GAUGE(p1000_mfd_cntr_callback, 3)
VYR_STANDARD_GAUGE(p1000_mfd_nb_callback, 4)
VYR_STANDARD_GAUGE(p1000_mfd_nb_cntr_callback, 5)
VYR_STANDARD_GAUGE(gnsxls_callback, 6)
VYR_STANDARD_GAUGE(gnsxls_lm_callback, 7)
VYR_STANDARD_GAUGE(efs50_eadi_callback, 8)
VYR_STANDARD_GAUGE(efs50_ehsi_callback, 9)
VYR_STANDARD_GAUGE(efs50_eadi_nb_callback, 10)
VYR_STANDARD_GAUGE(efs50_ehsi_nb_callback, 11)
VYR_STANDARD_GAUGE(efs50_tcas_callback, 12)
VYR_STANDARD_GAUGE(efs50_ehsi_cntr_callback, 13)
VYR_STANDARD_GAUGE(efs50_ehsi_cntr_lm_callback, 14)
VYR_STANDARD_GAUGE(vnav_callback, 15)
VYR_STANDARD_GAUGE(lnav_callback, 16)
VYR_STANDARD_GAUGE(qv_b737_ehsi_callback, 27)
VYR_STANDARD_GAUGE(qv_b737_ehsi_br_callback, 28)
VYR_STANDARD_GAUGE(qv_b737_ehsi_nb_callback, 29)
VYR_STANDARD_GAUGE(qv_b737_ehsi_cntr_callback, 30)
VYR_STANDARD_GAUGE(qv_b737_ehsi_cntr_br_callback, 31)
VYR_STANDARD_GAUGE(smiths_fms_callback, 32)
VYR_STANDARD_GAUGE(smiths_fms_br_callback, 33)
VYR_STANDARD_GAUGE(qv_md11_nd_callback, 35)
VYR_STANDARD_GAUGE(qv_md11_nd_nb_callback, 36)
VYR_STANDARD_GAUGE(du_1000_ehsi_callback, 37)
VYR_STANDARD_GAUGE(du_1000_ehsi_nb_callback, 38)
VYR_STANDARD_GAUGE(md11_efis_cntr_callback, 39)
VYR_STANDARD_GAUGE(proline4_mfd_callback, 41)
VYR_STANDARD_GAUGE(proline_eicas_callback, 42)
VYR_STANDARD_GAUGE(proline4_mfd_nb_callback, 43)
VYR_STANDARD_GAUGE(b777_pfd_callback, 47)
VYR_STANDARD_GAUGE(a320_eadi_callback, 48)
VYR_STANDARD_GAUGE(md80_ehsi_callback, 49)
VYR_STANDARD_GAUGE(c17_mfcp_callback, 52)
#undef VYR_STANDARD_GAUGE

// The PROLINE4 format and range panel fills the simulator folder at PRE_INSTALL only.
void proline4_mfd_cntr_callback(GaugeHeader*, uint32_t event, uintptr_t) {
  // Does not go through run_gauge, so the window, rule and loads of this spec are never consulted.
  debug_log_write(kSpecs[44].log_line);
  if (event == kPanelServicePreInstall) fill_sim_folder();
}
// The PROLINE4 overlay panel's lamps follow their flags at every update.
void proline4_mfd_displ_callback(GaugeHeader* gauge, uint32_t event, uintptr_t) {
  // The folder step comes first and handles the log line; the lamps are then set on the elements
  // of this instance.
  run_folder_only(45, gauge, event);
  if (event == kPanelServicePreUpdate) pl4mfd_aux_lamps(first_element(gauge));
}

// The A300 panel's lamps follow the DU-1000's state at every update and draw.
void a300_ehsi_ctrl_callback(GaugeHeader* gauge, uint32_t event, uintptr_t) {
  run_gauge(40, gauge, event);
  // PRE_DRAW is included because run_gauge does nothing for this panel there: its spec has no FMS
  // tick and no surface. The lamps then also follow a change made since the last update.
  if (event == kPanelServicePreUpdate || event == kPanelServicePreDraw) a300_efis_ctrl_lamps(first_element(gauge));
}

// The MD-80 panel's knob caps and lamps follow the state at every update.
void md80_ehsi_ctrl_callback(GaugeHeader* gauge, uint32_t event, uintptr_t) {
  run_gauge(50, gauge, event);
  // Sets the knob caps and lamps by their place in the chain, so it depends on the order in which
  // build_layout added them.
  if (event == kPanelServicePreUpdate) md80_ctrl_lamps(first_element(gauge));
}

// BDRY only carries its mouse rectangle.
void bdry_callback(GaugeHeader*, uint32_t, uintptr_t) {}

// The C17_MFD instances that are connected; the "MFDX" variables live while any one is.
int32_t c17mfd_instances_connected = 0;

void c17_mfd_callback(GaugeHeader* gauge, uint32_t event, uintptr_t) {
  const char* param = gauge_parameter(gauge);
  const std::string_view p(param);
  // Reads just the first character: "3" and "3VC" give 3, "12" gives 1, and "VC3" or an empty
  // parameter gives 0.
  const auto first_digit = [&]() -> uint32_t {
    if (p.empty() || p[0] < '0' || p[0] > '9') return 0;
    return static_cast<uint32_t>(p[0] - '0');
  };
  // The bezel keys of an instance act on its own MFD (the key handlers are not told which
  // instance was pressed, so each MFD has its own list).
  if (gauge != nullptr && event != kPanelServiceDisconnect) gauge->mouse_rect = c17mfd_mouse_rects(c17mfd_parameter_mfd(p));
  switch (event) {
    case kPanelServicePreInstall:
      fill_sim_folder();
      break;
    case kPanelServicePreInitialize:
      // Must come before the loads so that what they log is kept. Until this point debug_log_write
      // has no file, and the lines of all gauges are dropped.
      open_debug_log();
      run_startup_loads(kSpecs[51].loads, param);
      break;
    case kPanelServicePreUpdate: {
      debug_log_write("PANEL_SERVICE_PRE_UPDATE:\n");
      // This gauge ticks the FMS at PRE_UPDATE, unlike those in run_gauge, and does so before the
      // requests are processed.
      fms_update();
      debug_log_printf("PANEL_SERVICE_PRE_UPDATE-2: Param=%s\n", param);
      // An empty parameter draws nothing and processes no MFD's requests; a keyword processes
      // the MFD it draws, so an "ENG" gauge does not take MFD 1's requests.
      uint32_t n = 0;
      if (!p.empty()) {
        n = first_digit();
        debug_log_printf("PANEL_SERVICE_PRE_UPDATE-3: iparam=%u\n", n);
        // Reached when the parameter does not start with a digit from 1 to 9. A known keyword
        // gives its MFD; an unknown one, for which the lookup gives 0, falls back to MFD 1.
        if (n == 0) n = std::max(c17mfd_keyword_mfd(p), 1u);
        debug_log_printf("PANEL_SERVICE_PRE_UPDATE-4: iparam=%u\n", n);
      }
      // The digit is not limited above: a parameter "7" gives n = 7, which matches no MFD and
      // processes nothing, just like the 0 of an empty parameter.
      switch (n) {
        case 1: ProcessMFDX1(gauge); break;
        case 2: ProcessMFDX2(gauge); break;
        case 3: ProcessMFDX3(gauge); break;
        case 4: ProcessMFDX4(gauge); break;
        default: break;
      }
      break;
    }
    case kPanelServicePreDraw: {
      draw_image = c17mfd_screen(gauge);
      if (draw_image == nullptr) break;
      if (draw_image->hdc == nullptr) {
        // The mark is cleared here too, so an instance whose surface has no device context yet is
        // still offered to the host again.
        draw_image->image_flags &= ~kImageOnScreen;
        break;
      }
      uint32_t mfd = first_digit();
      if (!p.empty()) {
        // A keyword instance keeps its MFD on its format (the "MFD" one on any map view).
        const uint32_t keyword = c17mfd_keyword_mfd(p);
        // A keyword outranks a leading digit, so the MFD drawn can differ from the digit.
        if (keyword != 0) mfd = keyword;
        if (keyword == 1) c17mfd1_format = 1;
        // Formats 3, 4 and 5 are kept as the pilot chose them; any other, for example 9, is put
        // back to 3. The other keywords allow a single format each.
        if (keyword == 2 && (c17mfd2_format < 3 || c17mfd2_format > 5)) c17mfd2_format = 3;
        if (keyword == 3) c17mfd3_format = 9;
        if (keyword == 4) c17mfd4_format = 12;
        // Two cases blank the picture: a "VC" instance while the main panel is visible, and an MFD
        // 1 instance while the popup is visible, unless it carries "WN". Thus "1VC" gives 0 with
        // the main panel shown and otherwise goes on to the second test.
        if (is_panel_window_visible_ident(0) && p.find("VC") != std::string_view::npos) {
          mfd = 0;
        } else if (mfd == 1 && is_panel_window_visible_ident(4025) && p.find("WN") == std::string_view::npos) {
          mfd = 0;
        }
      }
      // Unlike run_gauge, this calls the draw function for 0 as well, so the function must cope
      // with an MFD number of 0 and also with numbers above 4.
      if (gauge_draw_entries[51]) gauge_draw_entries[51](&c17mfd_state, draw_image->hdc, draw_image->pixel_width, draw_image->pixel_height, mfd);
      draw_image->image_flags &= ~kImageOnScreen;
      break;
    }
    case kPanelServiceConnectToWindow: {
      // Read before connecting. A second connect of the same instance finds the flag already set
      // and is not counted twice, and a failed connect leaves it clear and is not counted at all.
      const bool counted = gauge != nullptr && gauge->module_state.drawing_connected;
      connect_drawing_instance(gauge);
      if (gauge != nullptr && !counted && gauge->module_state.drawing_connected) ++c17mfd_instances_connected;
      if (!c17mfd_variables_created) {
        // A new variable holds 0, which would ask for the PFD: each starts with no request.
        for (const char* name : {"MFDX1 mode", "MFDX2 mode", "MFDX3 mode", "MFDX4 mode"}) {
          // Registers the name and writes the start value in one step, before ProcessMFDX1 to
          // ProcessMFDX4 can take the initial 0 for a request from this session.
          set_named_variable_value(register_named_variable(name), 10.0);
        }
        c17mfd_variables_created = true;
      }
      break;
    }
    case kPanelServiceDisconnect: {
      // Taken before the call below, which may clear the flag; read afterwards, it could no longer
      // tell whether this instance had been counted.
      const bool counted = gauge != nullptr && gauge->module_state.drawing_connected;
      disconnect_drawing_instance(gauge);
      // The check against 0 keeps the count from going negative after a reset, which zeroes it
      // while instances may still be connected.
      if (counted && c17mfd_instances_connected > 0) --c17mfd_instances_connected;
      // Withdrawn when the last connected instance goes, as the drawing library is.
      if (c17mfd_variables_created && c17mfd_instances_connected == 0) {
        unregister_var_by_name("MFDX1 mode");
        unregister_var_by_name("MFDX2 mode");
        unregister_var_by_name("MFDX3 mode");
        unregister_var_by_name("MFDX4 mode");
        // Lets the next connect register the variables again with their start value.
        c17mfd_variables_created = false;
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace vyr

namespace vyr {

// Brings the tables back to their state after loading. The values are cleared first and the table
// is built last, since the build appends to the layouts and would otherwise double their elements
// and click areas.
void reset_gauge_table_globals() {
  reset_value(gauge_headers);
  reset_value(gauge_draw_entries);
  reset_value(gauge_cdu_draw_entries);
  c17mfd_variables_created = false;
  reset_value(layouts);
  c17mfd_instances_connected = 0;
  // Refills what was just cleared, including the draw entries. Without it the headers would stay
  // empty and no gauge would have a callback.
  build_gauge_table();
}

}  // namespace vyr
