// DU-1000 EHSI map: the shared layers under the display's overlay flags, the selected runways,
// the active route and the hold in the plan and arc-with-map formats; and the data fields around
// the compass.
#include <cmath>
#include <string>
#include <string_view>

#include "cdu/cdu_state.h"
#include "display/draw_frame.h"
#include "display/label_text.h"
#include "display/map_layer_common.h"
#include "display/map_layers.h"
#include "display/map_symbols.h"
#include "display/projection.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "navdb/airport_slots.h"
#include "navdb/geodesy.h"
#include "nd/du1000.h"
#include "nd/md11nd.h"
#include "nd/nd_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace du1000_tools;
using map_layer::field_text;
using map_layer::route_leg_exists;

namespace {

// Puts back the world transform a layer found, whatever it set on the way.
class KeepTransform {
 public:
  // Scope guard: it saves the transform when built and puts it back on any return. The clip is not
  // saved, so callers reset that themselves, and g must outlive the guard.
  explicit KeepTransform(gp::Graphics* g) : g_(g) { g_->GetTransform(&saved_); }
  ~KeepTransform() { g_->SetTransform(&saved_); }
  KeepTransform(const KeepTransform&) = delete;
  KeepTransform& operator=(const KeepTransform&) = delete;

 private:
  gp::Graphics* g_;
  gp::Matrix saved_;
};

// The map frame of a format: map layer space about (159, centre_y), fx and fy its factors.
struct MapFrame {
  // set fills space, so it must run before fx and fy are read. Calling it again with the same
  // surface and centre brings the frame back after a layer moved it.
  MapLayerSpace space;
  bool set(gp::Graphics* g, const DisplayState& st, double centre_y) {
    space = map_layer_space(st, kDu1000GridWidth, kDu1000GridHeight, 159.0, centre_y);
    return apply_map_layer_space(g, space);
  }
  double fx() const { return space.sx; }
  double fy() const { return space.sy; }
};


// The map point of a position measured from the reference: design offsets times fx across and fy
// down, as the navaid, airport and intersection layers place theirs, so a route point and the
// station's symbol coincide at every surface size (whole units, truncated).
gp::Point map_point(double ref_lat, double ref_lon, double lat, double lon, double map_up, double px_per_nm,
                    double fx, double fy) {
  double d = 0.0, b = 0.0;
  great_circle_dist_brg(ref_lat, ref_lon, lat, lon, d, b);
  double dx = 0.0, dy = 0.0;
  // Distance in design pixels first, then the axis factors: 10 nm at 3 pixels per nm is 30 pixels
  // from the reference, which fx and fy stretch separately.
  polar_to_screen(map_up, b, 0.0, 0.0, d * px_per_nm, &dx, &dy);
  return {saturate_i32(dx * fx), saturate_i32(dy * fy)};
}

// Walks the rows in order and joins neighbouring located rows. Line width and font size are
// multiplied by fx because the frame works in map units, fx of them to the design pixel.
void draw_route(gp::Graphics* g, double ref_lat, double ref_lon, double map_up, double px_per_nm, double fx,
                double fy) {
  const gp::Pen white{gp::Color(kWhite), static_cast<float>(2.0 * fx)};
  const gp::SolidBrush white_brush{gp::Color(kWhite)};
  const gp::SolidBrush green_brush{gp::Color(kGreen)};
  const gp::SolidBrush blue_brush{gp::Color(kBlue)};
  const FontTool font{"Arial", 15.0 * fx};
  // A corrupt last index stays inside the route table.
  const int32_t last = active_route_last < kRouteSlots ? active_route_last : kRouteSlots - 1;
  bool have_previous = false;
  gp::Point previous;
  for (int32_t i = 0; i <= last; ++i) {
    const RouteLeg& leg = active_route[i];
    // A marker row is not plotted: it breaks the line, so the next leg starts a new one instead of
    // being joined across the gap.
    if (is_marker_row(leg)) {
      have_previous = false;
      continue;
    }
    const gp::Point p = map_point(ref_lat, ref_lon, leg.lat, leg.lon, map_up, px_per_nm, fx, fy);
    if (i > 0 && have_previous) g->DrawLine(&white, previous, p);
    const gp::Brush* brush = &white_brush;
    uint32_t kind = ring_symbol, style = 0;
    // Row 0 is never highlighted. An active VOR or NDB turns blue with side ticks, an active
    // airport keeps the white ring, and other types turn green.
    if (i > 0 && i == active_wpt_index) {
      if (leg.type == "VOR" || leg.type == "NDB") {
        brush = &blue_brush;
        kind = ring_side_ticks_symbol;
        style = 1;
      } else if (leg.type != "APT") {
        brush = &green_brush;
        style = 3;
      }
    }
    text(g, font, *brush, format_label(kLabelMax, "%s", leg.ident.c_str()), p.X + 7.0 * fx, p.Y - 15.0 * fy);
    draw_map_symbol(g, p.X, p.Y - 6.0 * fy, kind, -99, fx, fy, style, du1000_range);
    previous = p;
    have_previous = true;
  }
}

// Moves and turns the current map frame and leaves it so; the caller must set the frame again
// before drawing more in it.
void draw_plan_aircraft(gp::Graphics* g, double ref_lat, double ref_lon, double px_per_nm, double fx, double fy) {
  const gp::Pen amber{gp::Color(kAmber), static_cast<float>(2.0 * fx)};
  const gp::Point a = map_point(ref_lat, ref_lon, aircraft_lat, aircraft_lon, 0.0, px_per_nm, fx, fy);
  g->TranslateTransform(static_cast<float>(a.X), static_cast<float>(a.Y));
  // The plan is north up on true bearings, so the symbol points along the true heading.
  if (std::isfinite(heading_true)) g->RotateTransform(static_cast<float>(heading_true));
  line(g, amber, std::trunc(-10 * fx), 0, std::trunc(10 * fx), 0);
  line(g, amber, 0, std::trunc(-10 * fy), 0, std::trunc(10 * fy));
  line(g, amber, std::trunc(-5 * fx), std::trunc(10 * fy), std::trunc(5 * fx), std::trunc(10 * fy));
  line(g, amber, 0, std::trunc(10 * fy), 0, std::trunc(13 * fy));
}

}  // namespace

// Runs from background to foreground: stations, airports and intersections, then runways, then the
// route and hold, and last the layers that belong to one format.
void draw_map_layers_du1000(DisplayState* state, gp::Graphics* g, uint32_t draw_mode, double px_per_nm) {
  if (state == nullptr || g == nullptr || !std::isfinite(px_per_nm) || !(px_per_nm > 0.0)) return;
  if (!map_range_usable(du1000_range) || state->pixel_width <= 0 || state->pixel_height <= 0) return;
  const DisplayState& st = *state;
  // Comes before the first transform change and after the early returns that touch nothing, so the
  // later exits restore the caller's frame.
  const KeepTransform keep(g);
  const bool plan = du1000_mode == 2;
  const double centre_y = plan ? 155.0 : 272.0;
  const double range = du1000_range;
  const int32_t radius = du1000_radius_px;

  // Reference and map-up angle: the plan centres on a route leg (north up), the arc on the aircraft.
  double ref_lat = aircraft_lat, ref_lon = aircraft_lon;
  double map_up = heading_true;
  if (plan) {
    map_up = 0.0;
    map_layer::plan_centre(&ref_lat, &ref_lon);
  } else {
    // The card circle is in design pixels, so the clip is set in the design frame. It stays put on
    // the surface when frame.set changes the transform below.
    centred_frame(g, st, 159, 272);
    gp::GraphicsPath card;
    card.AddEllipse(-234, -234, 468, 468);
    g->SetClip(&card);
  }
  MapFrame frame;
  if (!frame.set(g, st, centre_y)) {
    g->ResetClip();
    return;
  }
  const double fx = frame.fx(), fy = frame.fy();

  if (du1000_navaids_on == 1 || du1000_ndbs_on == 1) {
    draw_navaids_du1000(g, ref_lat, ref_lon, px_per_nm, fx, fy, range, map_up, du1000_navaids_on, du1000_ndbs_on);
  }
  // Dense layers drop out as the range grows: at 120 nm airports still draw but intersections,
  // limited to 60, do not.
  if (du1000_airports_on == 1 && range <= 120.0) {
    draw_airports_du1000(g, ref_lat, ref_lon, px_per_nm, fx, fy, range, map_up);
  }
  if (du1000_intersections_on == 1 && range <= 60.0) {
    draw_intersections_du1000(g, ref_lat, ref_lon, px_per_nm, fx, fy, range, map_up);
  }
  if (dep_runway_index > 0) draw_runway_marks_du1000(state, g, ref_lat, ref_lon, fx, fy, 1, px_per_nm);
  if (arr_runway_index > 0) draw_runway_marks_du1000(state, g, ref_lat, ref_lon, fx, fy, 2, px_per_nm);
  frame.set(g, st, centre_y);

  if (active_wpt_index != 999) draw_route(g, ref_lat, ref_lon, map_up, px_per_nm, fx, fy);
  if (hold_list[1].active_leg > 0) draw_holding_du1000(g, ref_lat, ref_lon, radius, range, fx, fy, map_up);

  // These layers take the aircraft as origin, which holds in the heading-up format; in the plan
  // the origin is the route leg.
  if (!plan) {
    if (!fix_info_table[1].ident.empty() || !fix_info_table[2].ident.empty()) {
      draw_fix_info_du1000(state, g, px_per_nm);
    }
    frame.set(g, st, centre_y);
    draw_tod_toc_markers(g, radius, range, 0, 0, 10, fx, fy, aircraft_lat, aircraft_lon, heading_true);
    if (selected_runway != -999) {
      frame.set(g, st, centre_y);
      draw_runway_centerline(g, radius, 0, 0, range, fx, fy);
    }
    if (nd_boundaries_on == 1 && draw_mode != kDrawModeReduced) draw_boundaries_du1000(state, g);
    // Close in, the runways are drawn in design pixels, so the centred design frame replaces the
    // map frame and no factors are passed.
    if (airport_runway_count > 0 && range <= 2.5) {
      centred_frame(g, st, 159, 272);
      draw_runways(g, radius, 0, 0, range);
    }
  } else {
    frame.set(g, st, centre_y);
    draw_plan_aircraft(g, ref_lat, ref_lon, px_per_nm, fx, fy);
  }
  g->ResetClip();
}

void draw_runway_marks_du1000(DisplayState*, gp::Graphics* g, double ref_lat, double ref_lon, double fx, double fy,
                              uint32_t which, double px_per_nm) {
  if (g == nullptr || (which != 1 && which != 2)) return;
  const int32_t index = which == 1 ? dep_runway_index : arr_runway_index;
  // The slot number equals which: 1 for departure, 2 for arrival. Runway numbers within a slot
  // start at 1.
  const AirportSlot& slot = airport_slots[which];
  // Only a runway the slot holds: a stale number from another airport draws nothing.
  if (index < 1 || index > slot.runway_count || index > slot_runway_capacity) return;
  const RunwayRecord& rwy = slot.runways[index];
  double d = 0.0, b = 0.0;
  great_circle_dist_brg(ref_lat, ref_lon, rwy.latitude, rwy.longitude, d, b);
  // Written as a negated test so that a NaN distance also draws nothing.
  if (!(d < 100.0)) return;
  const KeepTransform keep(g);
  // The plan format is north up on true bearings, the arc heading up: the runway is placed with the
  // format's map-up angle and turned by its heading relative to that.
  const bool plan = du1000_mode == 2;
  const double map_up = plan ? 0.0 : heading_true;
  // Runway headings are treated as magnetic: the plan adds the variation to get true, 250 and 5
  // giving 255, while the arc subtracts the magnetic heading, 250 on heading 240 giving a turn of
  // 10.
  const double turn = plan ? rwy.heading + magnetic_variation : rwy.heading - heading_magnetic;
  int32_t x = 0, y = 0;
  // One radius for both axes, from the mean of fx and fy: 10 nm at 3 pixels per nm with factors 4
  // and 6 gives 150 map units.
  polar_to_screen_int(map_up, b, 0, 0, d * px_per_nm * (fx + fy) / 2.0, &x, &y);

  const gp::SolidBrush white_brush{gp::Color(kWhite)};
  const FontTool font{"Arial", 15.0 * fx};
  const std::string designator(field_text(rwy.designator));
  // Written before the frame turns, so the designator stays upright.
  text(g, font, white_brush, format_label(kDesignatorMax, "%s", designator.c_str()), x + 8.0 * fx, y);

  g->TranslateTransform(static_cast<float>(x), static_cast<float>(y));
  if (std::isfinite(turn)) g->RotateTransform(static_cast<float>(turn));
  if (which != 2) return;
  const gp::Pen white{gp::Color(kWhite), static_cast<float>(2.0 * fy)};
  const auto X = [fx](double v) { return saturate_i32(std::trunc(v * fx)); };
  const auto Y = [fy](double v) { return saturate_i32(std::trunc(v * fy)); };
  // From 60 nm up a small closed outline marks the runway. Below that, two parallel lines run 40
  // design pixels from the threshold along the runway heading, whatever the range.
  if (du1000_range >= 60.0) {
    const gp::Point outline[] = {{0, 0},         {0, Y(5)},       {X(4), Y(5)}, {X(4), Y(-10)},
                                 {X(-4), Y(-10)}, {X(-4), Y(5)}, {0, Y(5)}};
    g->DrawPolygon(&white, outline, static_cast<gp::INT>(std::size(outline)));
  } else {
    g->DrawLine(&white, X(-4), 0, X(-4), Y(-40));
    g->DrawLine(&white, X(4), 0, X(4), Y(-40));
  }
}

void draw_data_fields_du1000(DisplayState* state, gp::Graphics* g) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  const KeepTransform keep(g);
  design_frame(g, st);
  const FontTool f12{"Arial", 12.0};
  const FontTool f15{"Arial", 15.0};
  const gp::SolidBrush green{gp::Color(kGreen)};
  const gp::SolidBrush blue{gp::Color(kBlue)};
  const gp::Pen green_pen{gp::Color(kGreen), 1.0f};
  const uint32_t mode = du1000_mode;

  text(g, f12, green, "GS", 10, 0);
  text(g, f15, green, ground_speed >= 1.0 ? format_label(kLabelMax, "%3.0f", ground_speed) : "---", 40, 0);
  text(g, f12, green, "TAS", 10, 15);
  text(g, f15, green, true_airspeed > 0.0 ? format_label(kLabelMax, "%3.0f", true_airspeed) : "---", 40, 15);
  // Mode 0 alone; the arc of mode 1 writes its own radio labels. ILS needs both a localizer and a
  // glideslope.
  if (mode == 0 && get_nav1_signal() > 0.0) {
    const bool loc = get_nav1_is_localizer();
    const bool ils = loc && get_nav1_has_glideslope();
    text(g, f15, blue, ils ? "ILS" : (loc ? "LOC" : "VOR"), 150, 0);
    if (ils) text(g, f12, blue, "G/S", 290, 45);
    if (loc) {
      text(g, f15, blue, nav1_frequency_text(), 140, 15);
    }
  }
  if (mode == 0 || mode == 1) {
    text(g, f12, blue, "CRS", 250, 3);
    text(g, f15, blue, format_label(kLabelMax, "%03.0f\xB0", nav1_obs), 280, 0);
  } else if (active_wpt_index != 999 && route_leg_exists(active_wpt_index)) {
    text(g, f12, green, format_label(kLabelMax, "%s", active_route[active_wpt_index].ident.c_str()), 255, 0);
    text(g, f12, green, format_label(kLabelMax, "%03.0f\xB0", bearing_to_active_wpt), 270, 12);
    const std::string dist = format_label(kLabelMax, "%.0fNM", dist_to_active_wpt);
    // Moves the text 5.8 pixels left per digit, so its end stays in place: 8NM starts at 278.2 and
    // 12NM at 272.4. The 2 leaves out the letters NM.
    text(g, f12, green, dist, 284.0 - 5.8 * (static_cast<double>(dist.size()) - 2.0), 24);
  }
  if (mode != 0) {
    // The inner range arcs lie at 156 and 78 of 234 pixels, two thirds and one third: a range of
    // 30 gives 20 and 10.
    text(g, f15, blue, ring_distance_label(du1000_range * 2.0 / 3.0, "%3.0f"), 12, 162);
    text(g, f15, blue, ring_distance_label(du1000_range / 3.0, "%3.0f"), 68, 217);
  }
  const bool wind = wind_speed >= 1.0;
  text(g, f12, green,
       wind ? format_label(kLabelMax, "%03.0f/%-3.0f", wind_direction_magnetic, wind_speed) : "---/---", 0, 295);
  if (wind) {
    // The arrow points downwind relative to the nose: wind from 270 on heading 90 gives 450 - 360
    // - 90 = 0, straight up.
    centred_frame(g, st, 20, 285, wind_arrow_angle(wind_direction_magnetic, heading_magnetic));
    fill(g, green, {{0, -8}, {3, -5}, {-3, -5}, {0, -8}});
    line(g, green_pen, 0, 8, 0, -8);
  }
}

}  // namespace vyr
