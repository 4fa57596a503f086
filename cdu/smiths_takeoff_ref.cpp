// The TAKEOFF REF page (page 27): take-off flaps and V speeds, the thrust rating, and the
// pre-flight status with prompts to the pages that still lack data.
#include <string>

#include "cdu/cdu_context.h"
#include "cdu/cdu_state.h"
#include "cdu/smiths_departures.h"
#include "cdu/smiths_draw.h"
#include "cdu/smiths_page.h"
#include "display/label_text.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "frame/aircraft_file.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

// Zero stands for "not entered" in both values, so either one still at zero keeps PERF INIT open.
bool perf_init_incomplete() { return fuel_reserve == 0.0 || cruise_altitude == 0; }
// Joins the same three conditions that show the ROUTE, PERF INIT and DEPARTURE prompts, so the
// COMPLETE title appears exactly when no prompt is left. Six dashes mark a runway not yet chosen.
bool preflight_complete() { return route_state != 0 && !perf_init_incomplete() && dep_runway != "------"; }

// Left edge for a small label that should end near x = 272, at 5.5 units a character: 2 characters
// start at 261, 3 at 255.5. The count includes the spaces of a spaced-out label such as "V R".
float right_small(size_t chars) { return 272.0f - 5.5f * static_cast<float>(chars); }

// Does nothing once a route exists, so the keys that lead here go dead together with the ROUTE
// prompt.
void open_route() {
  if (route_state != 0) return;
  cdu().page = 22;
  smiths_rte_subpage = 1;
  smiths_rte_key = 1;
}

void open_perf_init() {
  if (perf_init_incomplete()) cdu().page = 3;
}

// A speed entry in 1..max into *speed.
void speed_entry(int32_t* speed, int32_t max) {
  const int32_t n = parse_int(cdu().scratchpad);
  if (n < 1 || n > max) {
    // A refused entry leaves both the old speed and the scratchpad text in place, so the text can
    // be corrected.
    cdu().message = "INVALID ENTRY";
    return;
  }
  *speed = n;
  cdu().scratchpad.clear();
}

}  // namespace

void smiths_takeoff_ref_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  const bool entry = !cdu().scratchpad.empty();
  switch (cdu().lsk) {
    case 1:
      if (!entry) {
        open_perf_init();
      } else {
        const int32_t n = parse_int(cdu().scratchpad);
        // The commas around the typed text force a match on a whole list item: with ",15,25," an
        // entry of 5 is refused, although the digit occurs in it. The list therefore needs a comma
        // at both ends too.
        if (n < 1 || n > 50 || toflaps_range.find("," + cdu().scratchpad + ",") == std::string::npos) {
          cdu().message = "INVALID ENTRY";
        } else {
          to_flaps = n;
          cdu().scratchpad.clear();
        }
      }
      break;
    case 6:
      if (entry) speed_entry(&v1_speed, 249); else open_route();
      break;
    // VR and V2 with an empty scratchpad act as 4R, as V1 does.
    case 7:
      if (entry) speed_entry(&vr_speed, 249); else open_route();
      break;
    case 8:
      if (entry) speed_entry(&v2_speed, 269); else open_route();
      break;
    case 9: open_route(); break;
    case 5: open_perf_init(); break;
    case 10:
      // Departures belong to an airport, so the key stays dead while the origin is still dashes.
      if (origin_ident != "------") {
        if (cdu().c17) open_c17cdu_departures(state); else open_smiths_departures(state);
      }
      break;
    case 11: cdu().page = 23; break;
    default: break;
  }

  // Drawing follows the key handling, so an accepted entry shows in this same frame.
  page.large(63, 0, "TAKEOFF  REF");
  page.small(220, 3, "1 / 1");
  page.small(12, 22, "F L A P S");
  if (to_flaps > 0) page.large(20, 33, format_label(kSmithsTextMax, "%d\xB0", to_flaps));
  page.small(right_small(2), 22, "V1");
  if (v1_speed > 0) page.large(245, 36, format_label(kSmithsTextMax, "%3d", v1_speed));
  page.small(12, 55, eng_thrust_k > 0 ? format_label(kSmithsTextMax, "%d K   N 1", eng_thrust_k) : "- - K   N 1");
  page.small(right_small(3), 55, "V R");
  if (vr_speed > 0) page.large(245, 68, format_label(kSmithsTextMax, "%3d", vr_speed));
  page.small(13, 85, "C G             T R I M      ");
  page.large(0, 99, "-  -  . - %");
  page.small(right_small(3), 85, "V 2");
  if (v2_speed > 0) page.large(245, 98, format_label(kSmithsTextMax, "%3d", v2_speed));
  const bool complete = preflight_complete();
  // The gap in the dashes is wider for COMPLETE because that title is longer than STATUS.
  page.large(0, 116, complete ? "- - - - -         -                             - - -"
                              : "- - - - -         -                         - - - - -");
  page.small(55, 121, complete ? "P R E     F L T   C O M P L E T E" : "P R E     F L T   S T A T U S");
  if (route_state == 0) page.large(200, 133, "ROUTE>");
  if (perf_init_incomplete()) page.large(0, 167, "<PERF  INIT");
  if (dep_runway == "------") page.large(157, 167, "DEPARTURE>");
  page.large(2, 184, "- - - - - - - - - - - - - - - - - - - - - - - - - -");
  page.large(0, 198, "<INDEX");
  page.bottom_line();
}

}  // namespace vyr
