// The P1000 PFD: a primary flight display on the P1000 design grid (272 x 314) that keeps its
// picture between frames, repainting in full only when display_refresh_tick is 0 and otherwise
// only the fields whose value changed and the instruments that move. No gauge shows it yet; the
// draw entry and its renderers are ready for one.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "display/display_state.h"
#include "pfd/pfd_frames.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

inline constexpr int32_t kP1000pfdGridWidth = 272;
inline constexpr int32_t kP1000pfdGridHeight = 314;

// Palette of the P1000 displays (the MFD's names stand for the same colours): the shared PFD
// colours and the P1000's own green, cyan, tape grey, ground, yellow and pink.
inline constexpr gdiplus::ARGB kP1000pfdBlack = pfd::kBlack;
inline constexpr gdiplus::ARGB kP1000pfdGreen = 0xFF5BE5A7u;
inline constexpr gdiplus::ARGB kP1000pfdCyan = 0xFF02A7EBu;
inline constexpr gdiplus::ARGB kP1000pfdMagenta = pfd::kMagenta;
inline constexpr gdiplus::ARGB kP1000pfdWhite = pfd::kWhite;
inline constexpr gdiplus::ARGB kP1000pfdTapeGrey = 0xFF624E6Au;
inline constexpr gdiplus::ARGB kP1000pfdGround = 0xFF946239u;
inline constexpr gdiplus::ARGB kP1000pfdYellow = pfd::kYellow;
inline constexpr gdiplus::ARGB kP1000pfdAmber = pfd::kAmber;
inline constexpr gdiplus::ARGB kP1000pfdPink = 0xFFE992E7u;

// Selection state. Nothing in the module changes it yet; the other values pick the alternative
// pictures.
extern uint32_t p1000pfd_fd_mode;           // 1 single cue, 2 cross pointers, other none
extern uint32_t p1000pfd_hsi_arc_mode;      // 0 full rose, 1 partial arc
extern uint32_t p1000pfd_nav1_source;       // 1: NAV1 is the navigation source
extern uint32_t p1000pfd_fms_source;        // 1: the FMS is the navigation source
extern uint32_t p1000pfd_bearing1_source;   // 0 off, 1 VOR1, 2 ADF1, 3 FMS1
extern uint32_t p1000pfd_bearing2_source;   // 0 off, 1 VOR2, 2 ADF2
extern uint32_t p1000pfd_timer_mode;        // 1 elapsed time, other ground speed or time to go
extern uint32_t p1000pfd_ttg_mode;          // 0 ground speed, 1 time to go

// The draw entry: a null device context draws nothing and leaves the state alone.
void draw_p1000pfd_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height);

// Renderers, in the order the draw entry calls them; G1 and G2 are the frame's two graphics.
void draw_data_fields_p1000pfd(DisplayState* state, gdiplus::Graphics* g1);
void draw_speed_tape_p1000pfd(DisplayState* state, gdiplus::Graphics* g1, gdiplus::Graphics* g2);
void draw_altitude_tape_p1000pfd(DisplayState* state, gdiplus::Graphics* g1);
void draw_attitude_p1000pfd(DisplayState* state, gdiplus::Graphics* g1, gdiplus::Graphics* g2);
void draw_flight_director_p1000pfd(DisplayState* state, gdiplus::Graphics* g2);
void draw_flight_director2_p1000pfd(DisplayState* state, gdiplus::Graphics* g2);
void draw_vsi_p1000pfd(DisplayState* state, gdiplus::Graphics* g1);
void draw_hsi_p1000pfd(DisplayState* state, gdiplus::Graphics* g1, gdiplus::Graphics* g2);

namespace p1000pfd {

// Room for a scale or readout label of the instruments.
inline constexpr size_t kLabelMax = 8;

// A polygon of design points, filled and outlined (either may be null), and a polyline.
inline void polygon(gdiplus::Graphics* g, const gdiplus::Brush* fill, const gdiplus::Pen* outline,
                    std::initializer_list<gdiplus::Point> pts) {
  pfd::fill_and_outline(g, fill, outline, pts.begin(), static_cast<int32_t>(pts.size()));
}
inline void lines(gdiplus::Graphics* g, const gdiplus::Pen* pen, std::initializer_list<gdiplus::Point> pts) {
  g->DrawLines(pen, pts.begin(), static_cast<gdiplus::INT>(pts.size()));
}

// True on a full-refresh frame.
bool full_refresh();
// The state a P1000 draw entry works on (local when the caller gives none), given the pixel size.
DisplayState* sized_state(DisplayState* state, DisplayState* local, int32_t width, int32_t height);
// Reset and scale to the design grid from the state's pixel size.
void design_frame(gdiplus::Graphics* g, const DisplayState& st);
// design_frame, translated to (cx, cy) and then rotated (non-finite angles: not rotated).
void centred_frame(gdiplus::Graphics* g, const DisplayState& st, double cx, double cy, double angle = 0.0);
// A formatted value with its leading blanks removed.
std::string stripped(std::string text);
// x of a right-aligned text of the given length from a table of x by length 1, 2, ...; the last
// entry serves longer texts.
double x_by_length(std::string_view text, std::initializer_list<double> xs);
// The lateral FMS deviation in HSI units (positive: the course lies right), the cross-track of
// the active leg limited to 5 nm at units_per_nm; 0 without an active waypoint.
double fms_deviation_units(double units_per_nm);

}  // namespace p1000pfd

}  // namespace vyr
