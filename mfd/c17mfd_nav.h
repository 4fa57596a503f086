// C-17 MFD: the format state machinery (slots, key steps, the "MFDXn mode" requests), the bezel
// keys and the C17_MFCP control panel, and the drawing tools of the navigation formats.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "display/display_state.h"
#include "display/map_layer_common.h"
#include "nd/nd_tools.h"
#include "platform/gauge/gauge_records.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// Design grid of the display.
inline constexpr int32_t kC17GridWidth = 246;
inline constexpr int32_t kC17GridHeight = 241;

// Copies MFD n's three slots into the current format state (true), or does nothing for a number
// other than 1..4 (false); c17mfd_store_slots copies the current state back.
bool c17mfd_load_slots(uint32_t mfd);
void c17mfd_store_slots(uint32_t mfd);

// The navigation step of the NAV key and the engine step of the ENG key, on the current state.
void c17mfd_nav_step();
void c17mfd_engine_step();
// Sets the geometry globals for a format (radius, centre).
void c17mfd_set_geometry(uint32_t format);

// The MFD a C17_MFD parameter selects: its first character as a digit, else the keyword forms
// ("PFD" 1, "MFD" 2, "ENG" 3, "CFG" 4, each also with "_VC" and "_WN"), else 0.
uint32_t c17mfd_keyword_mfd(std::string_view parameter);
uint32_t c17mfd_parameter_mfd(std::string_view parameter);

// The display element of a C17_MFD gauge: the screen its MFD is drawn on.
ElementHeader* c17mfd_screen(GaugeHeader* gauge);

// Bezel keys (host mouse-handler signature, each returns 0), acting on the current format state.
int32_t c17mfd_pfd_key(int32_t, int32_t, uint32_t);
int32_t c17mfd_nav_key(int32_t, int32_t, uint32_t);
int32_t c17mfd_blank_key(int32_t, int32_t, uint32_t);
int32_t c17mfd_eng_key(int32_t, int32_t, uint32_t);
int32_t c17mfd_cfg_key(int32_t, int32_t, uint32_t);
int32_t toggle_c17mfd_window(int32_t, int32_t, uint32_t);

// The click areas of a C17_MFD instance: the popup area and the five bezel keys. The list of
// MFD 1..4 makes each key act on that MFD's slots (the gauge hands its instance the list of its
// MFD, since the handlers are not told which instance was clicked); list 0 acts on the current
// state as the keys themselves do. Ended by a zeroed entry.
MouseRect* c17mfd_mouse_rects(uint32_t mfd);

// C17_MFCP handlers.
int32_t c17mfcp_navaids_key(int32_t, int32_t, uint32_t);
int32_t c17mfcp_airports_key(int32_t, int32_t, uint32_t);
int32_t c17mfcp_route_key(int32_t, int32_t, uint32_t);
int32_t c17mfcp_course_dev_key(int32_t, int32_t, uint32_t);
int32_t c17mfcp_range_down(int32_t, int32_t, uint32_t);
int32_t c17mfcp_range_up(int32_t, int32_t, uint32_t);
int32_t c17mfcp_map_view_dec(int32_t, int32_t, uint32_t);
int32_t c17mfcp_map_view_inc(int32_t, int32_t, uint32_t);
MouseRect* c17mfcp_mouse_rects();

// The centre of the plan format: leg plan_center_leg of the active route while a waypoint is
// active and the leg is one of the route's waypoints (0..active_route_last, not a DISCO or THEN
// row); a leg beyond the route falls back to the active waypoint; otherwise, and for a negative
// leg, the aircraft. True when a route leg was taken.
bool c17mfd_plan_centre(double* lat, double* lon);

// Processes one "MFDXn mode" request into MFD n's slots (n 1..4); the gauge is the caller's.
void process_c17mfd_request(uint32_t mfd, GaugeHeader* gauge);

namespace c17mfd_tools {

namespace gp = gdiplus;

inline constexpr gp::ARGB kWhite = 0xFFDEE6E9u;
inline constexpr gp::ARGB kGreen = 0xFF00FA00u;
inline constexpr gp::ARGB kMagenta = 0xFFFF13D5u;
inline constexpr gp::ARGB kCyan = 0xFF18C2E7u;
inline constexpr gp::ARGB kBlack = 0xFF000000u;

// The longest text a field of the display shows.
inline constexpr size_t kLabelMax = 16;

// Reset and scale to the design grid; centred_frame also translates to the format's centre and
// rotates by angle degrees (an angle that is not finite leaves the frame unrotated).
void design_frame(gp::Graphics* g, const DisplayState& st);
void centred_frame(gp::Graphics* g, const DisplayState& st, double angle = 0.0);

// Lines with saturated integer coordinates; texts at their top-left corner.
using map_layer::line_i;
using nd_tools::fill;
using nd_tools::polyline;

// The bold fonts of the display.
using nd_tools::FontTool;
// The pens, brushes and fonts of the HSI and the map views, made for one call.
struct NavTools {
  gp::Pen white1{gp::Color(kWhite), 1.0f};
  gp::Pen white2{gp::Color(kWhite), 2.0f};
  gp::Pen white2_dash{gp::Color(kWhite), 2.0f};
  gp::Pen green1{gp::Color(kGreen), 1.0f};
  gp::Pen green2{gp::Color(kGreen), 2.0f};
  gp::Pen magenta2{gp::Color(kMagenta), 2.0f};
  gp::Pen magenta2_dash{gp::Color(kMagenta), 2.0f};
  gp::Pen cyan2{gp::Color(kCyan), 2.0f};
  gp::SolidBrush white{gp::Color(kWhite)};
  gp::SolidBrush green{gp::Color(kGreen)};
  gp::SolidBrush magenta{gp::Color(kMagenta)};
  gp::SolidBrush cyan{gp::Color(kCyan)};
  FontTool font8{"Arial", 8.0};
  FontTool font9{"Arial", 9.0};
  FontTool font11{"Arial", 11.0};
  FontTool font12{"Arial", 12.0};
  FontTool font14{"Arial", 14.0};
  NavTools() {
    white2_dash.SetDashStyle(gp::DashStyleDash);
    magenta2_dash.SetDashStyle(gp::DashStyleDash);
  }
};

// Empty texts and points that are not finite draw nothing.
using nd_tools::text;

// A design offset truncated toward zero and kept within kOffsetLimit, far off the screen, so the
// points built around it stay inside the integer range (a value that is no number gives 0).
inline constexpr int32_t kOffsetLimit = 10000;
int32_t bounded_offset(double units);
// The deviation offsets of the course bar (value / 2.54) and the glideslope diamond (value / 3.175).
int32_t course_offset(double deviation);
int32_t glideslope_offset(double deviation);

// TO when the station bearing (relative bearing + heading) lies within 90 degrees of the course,
// compared the short way round.
bool nav1_to(double relative_bearing, double heading, double course);

// The NAV1 station identifier from host variable 47: a text pointer read for at most 8 bytes;
// a missing pointer or a number gives "".
std::string nav1_station_ident_c17mfd();

}  // namespace c17mfd_tools

}  // namespace vyr
