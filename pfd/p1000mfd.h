// The P1000 MFD: renderers of the heading-up compass map, its clip regions, its keys and the
// VNAV page of the soft-key row. The display's map and range state is in pfd/pfd_state.h.
#pragma once
#include <cstdint>
#include <string_view>

#include "display/display_state.h"
#include "pfd/p1000pfd.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// Design grid of the display: the P1000 PFD's.
inline constexpr int32_t kP1000mfdGridWidth = kP1000pfdGridWidth;
inline constexpr int32_t kP1000mfdGridHeight = kP1000pfdGridHeight;

// Colours of the display, from the P1000 palette.
inline constexpr gdiplus::ARGB kP1000White = kP1000pfdWhite;
inline constexpr gdiplus::ARGB kP1000Green = kP1000pfdGreen;
inline constexpr gdiplus::ARGB kP1000Blue = kP1000pfdCyan;
inline constexpr gdiplus::ARGB kP1000Amber = kP1000pfdAmber;
inline constexpr gdiplus::ARGB kP1000Magenta = kP1000pfdMagenta;
inline constexpr gdiplus::ARGB kP1000Yellow = kP1000pfdYellow;

// VNAV page of the soft-key row while the control panel is in use.
extern uint32_t p1000mfd_vnav_page;      // 1 menu, 2 the VNAV page
extern double p1000mfd_vnav_dist;        // nm
extern double p1000mfd_vnav_alt;         // ft
extern int32_t p1000mfd_vnav_dist_edit;  // 0 none, 1 "TO", 2 "FM"
extern uint32_t p1000mfd_vnav_alt_edit;
extern uint32_t p1000mfd_vnav_fpa_edit;
extern double p1000mfd_vnav_vs;          // ft/min

// The background colour of the settings (opaque).
gdiplus::ARGB p1000mfd_background();
// True on frames that repaint the whole picture (display_refresh_tick below 2).
bool p1000mfd_full_repaint();
// True while the TCAS window is shown (TCAS on and the window enabled by the setting).
bool p1000mfd_tcas_window_shown();
// Reset, then scale to the design grid from the state's pixel size.
void p1000mfd_design_frame(gdiplus::Graphics* g, const DisplayState* state);
// A narrow label with its top-left corner at (x, y) in a font made for the call (pixel units);
// non-finite positions and empty texts draw nothing.
void p1000mfd_text(gdiplus::Graphics* g, std::string_view text, const char* family, double size_px, bool bold,
                   gdiplus::ARGB colour, double x, double y);

// Renderers, in the order the draw entry calls them.
void draw_frame_p1000mfd(DisplayState* state, gdiplus::Graphics* g, int32_t variant);
void draw_compass_p1000mfd(DisplayState* state, gdiplus::Graphics* g);
void draw_centered_text_p1000mfd(DisplayState* state, gdiplus::Graphics* g, const int32_t* heading);
void draw_heading_bug_p1000mfd(DisplayState* state, gdiplus::Graphics* g);
void draw_route_p1000mfd(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_waypoint_data_p1000mfd(DisplayState* state, gdiplus::Graphics* g);
void draw_data_fields_p1000mfd(DisplayState* state, gdiplus::Graphics* g);
void draw_tcas_window_p1000mfd(DisplayState* state, gdiplus::Graphics* g);

// Keys of the P1000_MFD bezel, of the P1000_MFD_NB_CNTR strip and of the P1000_MFD_CNTR panel.
// Mouse handlers ignore their arguments and return 0.
int32_t p1000mfd_set_increment(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t p1000mfd_set_decrement(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t p1000mfd_softkey1(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t p1000mfd_softkey2(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t p1000mfd_softkey3(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t p1000mfd_softkey4(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t p1000mfd_softkey5(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t p1000mfd_nb_set_increment(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t p1000mfd_nb_set_decrement(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t p1000mfd_nb_softkey1(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t p1000mfd_nb_softkey2(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t p1000mfd_nb_softkey3(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t p1000mfd_nb_softkey4(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t p1000mfd_nb_softkey5(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t p1000mfd_range_knob_down(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t p1000mfd_range_knob_up(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t toggle_p1000mfd_plan_view(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t toggle_p1000mfd_tcas(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t p1000mfd_range_up(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t p1000mfd_range_down(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t toggle_p1000mfd_airports(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);
int32_t toggle_p1000mfd_navaids(int32_t x = 0, int32_t y = 0, uint32_t flags = 0);

}  // namespace vyr
