// The MCU draw entry: the slow text screen's repaint rule around the page of mcu_page.
#include "flightplan/route_files.h"
#include "gnsxls_mcu/gnsxls_mcu_draw.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/mcu_pages.h"
#include "gnsxls_mcu/mcu_screen.h"
#include "guidance/fms_state.h"

namespace vyr {

using namespace gdiplus;

namespace {

bool full_draw_due() { return display_refresh_tick == 0 || mcu_redraw == 1; }

// The TO page's values that change while nothing is pressed.
bool watched_values_changed() {
  return prev_desired_track != desired_track || prev_dist_to_active_wpt != dist_to_active_wpt ||
         ete_active_wpt_prev != ete_active_wpt || ete_destination_prev != ete_destination;
}

void call_page(Graphics* g, DisplayState* state) {
  switch (mcu_page) {
    case 1: mcu_fpln_page(state, g); break;
    case 2: mcu_apt_page(state, g); break;
    case 5: mcu_to_page(state, g); break;
    case 6: mcu_legs_page(state, g); break;
    case 7: mcu_dirto_page(state, g); break;
    case 19: mcu_alt_fl_page(state, g); break;
    default: break;  // any other page shows the black screen
  }
}

void clear_frame_flags() {
  mcu_key_enter = 0;
  mcu_key_up = 0;
  mcu_key_down = 0;
  mcu_fpln_refresh = 0;
  mcu_key_pgup = 0;
  mcu_key_pgdn = 0;
  mcu_key_cursor = 0;
}

}  // namespace

void draw_mcu_display(DisplayState* state, HDC hdc, int32_t width, int32_t height) {
  if (hdc == nullptr) return;
  if (state != nullptr) {
    state->pixel_width = width;
    state->pixel_height = height;
  }
  Graphics g(hdc);
  if (display_power == 0) {
    // Unpowered: a transparent screen; the pending keys wait for the first powered frame.
    g.Clear(Color(0u));
    return;
  }
  // No surface to scale to: nothing can be drawn (and a zero scale would make the grid singular).
  if (width <= 0 || height <= 0) return;
  g.SetTextRenderingHint(TextRenderingHintAntiAlias);
  SolidBrush purple_brush{Color(kMcuPurple)};
  Pen purple_pen(Color(kMcuPurple), 1.0f);

  // Typing has no limit of its own; the line holds what the pages can use.
  if (mcu_entry.size() > kMcuEntryMax) mcu_entry.resize(kMcuEntryMax);
  if (mcu_legs_entry.size() > kMcuEntryMax) mcu_legs_entry.resize(kMcuEntryMax);
  if (mcu_page == 5 && watched_values_changed()) mcu_redraw = 1;
  g.ScaleTransform(static_cast<REAL>(width) / kMcuGridWidth, static_cast<REAL>(height) / kMcuGridHeight);

  if (full_draw_due()) {
    SolidBrush black{Color(kMcuBlack)};
    g.FillRectangle(&black, 0.0f, 0.0f, 250.0f, 85.0f);
    if (mcu_keyboard_capture == 1) {
      const PointF marker[5] = {{0, 61}, {236, 61}, {236, 74}, {0, 74}, {0, 61}};
      g.FillPolygon(&purple_brush, marker, 5);
      g.DrawPolygon(&purple_pen, marker, 5);
    }
  }

  const bool plan_loaded = route_load_request_last == 1;
  if (plan_loaded) {
    // The plan the FPLN page asked for is in: the APT page takes its airport without drawing.
    mcu_page = 2;
    mcu_key_enter = 1;
    mcu_redraw = 1;
  }
  if (full_draw_due() || (mcu_page == 5 && sim_second_flag == 1)) {
    call_page(&g, state);
    if (!mcu_message.empty()) {
      McuPainter p(&g);
      p.fill_black(0.0f, kMcuEntryY, static_cast<float>(kMcuGridWidth), 14.0f);
      p.text(mcu_message, kMcuAmber, 0.0f, kMcuEntryY);
    }
  }
  if (plan_loaded) mcu_page = 5;

  clear_frame_flags();
  if (route_load_request_last != 0) {
    // The TO page is drawn in the next frame.
    route_load_request_last = 0;
  } else {
    mcu_redraw = 0;
  }
}

}  // namespace vyr
