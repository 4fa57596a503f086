// C-17 MFD format 6: the north-up plan around the plan centre, with its one-degree grid, the map
// layer set and the aircraft at its position.
#include <cmath>

#include "display/label_text.h"
#include "display/projection.h"
#include "guidance/fms_state.h"
#include "mfd/c17mfd.h"
#include "mfd/c17mfd_nav.h"
#include "mfd/mfd_state.h"
#include "navdb/geodesy.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace c17mfd_tools;

namespace {

// scaled_world fills sx and sy, draw_plan_c17mfd the other three; plan_point reads all five, so
// nothing may be projected before they are set.
struct PlanFrame {
  double sx = 0, sy = 0;
  double centre_lat = 0, centre_lon = 0;
  double px_per_nm = 0;
};

// The calls prepend, so the translation is in scaled units. sx and sy are not put into the
// transform but handed back, and coordinates and widths drawn in this frame have to be multiplied
// by them. On false, g and f are left as they were.
bool scaled_world(gp::Graphics* g, const DisplayState& st, PlanFrame* f) {
  const MapLayerSpace space = map_layer_space(st, kC17GridWidth, kC17GridHeight, c17mfd_center_x, c17mfd_center_y);
  if (!space.valid) return false;
  g->ResetTransform();
  g->ScaleTransform(static_cast<float>(space.scale_x), static_cast<float>(space.scale_y));
  g->TranslateTransform(static_cast<float>(space.translate_x), static_cast<float>(space.translate_y));
  g->RotateTransform(0.0f);
  f->sx = space.sx;
  f->sy = space.sy;
  return true;
}

// A position on the plan, in the scaled world.
gp::PointF plan_point(const PlanFrame& f, double lat, double lon) {
  double dist = 0.0, brg = 0.0;
  great_circle_dist_brg(f.centre_lat, f.centre_lon, lat, lon, dist, brg);
  double x = 0.0, y = 0.0;
  polar_to_screen(0.0, brg, 0.0, 0.0, dist * f.px_per_nm, &x, &y);
  return gp::PointF(static_cast<float>(x * f.sx), static_cast<float>(y * f.sy));
}

// Corrects by one turn at most, which is enough for one-degree steps: 181 becomes -179, while -180
// and 180 both stay.
double wrap_lon(double lon) {
  if (lon < -180.0) return lon + 360.0;
  if (lon > 180.0) return lon - 360.0;
  return lon;
}

std::string degree_label(const char* positive, const char* negative, double value) {
  // The sign goes into the letter, so the figure is taken without it: -7 reads W07 on a meridian
  // and S07 on a parallel. Zero takes the positive letter.
  const int32_t whole = saturate_i32(std::fabs(value));
  return format_label(kLabelMax, "%s%02d\xB0", value >= 0.0 ? positive : negative, whole);
}

// Walks ten rows of eleven nodes, starting five degrees south and west of the truncated centre,
// and draws a line north and a line east from each node. A centre at 47.6, -122.3 starts at 42,
// -127.
void grid(gp::Graphics* g, const PlanFrame& f) {
  gp::Pen dashed{gp::Color(kWhite), static_cast<float>(2.0 * f.sx)};
  dashed.SetDashStyle(gp::DashStyleDash);
  const gp::SolidBrush white{gp::Color(kWhite)};
  const FontTool font{"Arial", 10.0 * f.sx};
  const double lat0 = std::trunc(f.centre_lat) - 5.0;
  double lon0 = std::trunc(f.centre_lon) - 5.0;
  // A centre at -178 starts at -183, which becomes 177; wrap_lon then carries the columns over
  // 180.
  if (lon0 < -180.0) lon0 += 360.0;
  for (int32_t row = 0; row < 10; ++row) {
    const double lat = lat0 + row;
    double lon = lon0;
    gp::PointF p;
    for (int32_t col = 0; col < 11; ++col) {
      p = plan_point(f, lat, lon);
      g->DrawLine(&dashed, p, plan_point(f, lat + 1.0, lon));
      if (row == 4) text(g, font, white, degree_label("E", "W", lon), p.X + 1.0 * f.sx, -90.0 * f.sy);
      // Stepped between the two lines: the first line and the label need this node's meridian, the
      // second line ends on the next one.
      lon = wrap_lon(lon + 1.0);
      g->DrawLine(&dashed, p, plan_point(f, lat, lon));
    }
    text(g, font, white, degree_label("N", "S", lat), -122.0 * f.sx, p.Y);
  }
}

}  // namespace

void draw_plan_c17mfd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  const gp::Pen white1{gp::Color(kWhite), 1.0f};
  const gp::SolidBrush white{gp::Color(kWhite)};
  const gp::SolidBrush green{gp::Color(kGreen)};
  const gp::SolidBrush cyan{gp::Color(kCyan)};
  const FontTool font10{"Arial", 10.0};
  const FontTool font11{"Arial", 11.0};
  const FontTool font14{"Arial", 14.0};

  centred_frame(g, st);
  text(g, font14, green, format_label(kLabelMax, "%03.0f", heading_magnetic), -14, -115);
  polyline(g, white1, {{-12, -115}, {-12, -100}, {12, -100}, {12, -115}, {-12, -115}});
  text(g, font11, white, "M", 15, -112);
  // The range as the rings are labelled: 2.5 reads "2.5 NM", not "2 NM".
  text(g, font10, cyan, ring_distance_label(c17mfd_range) + " NM", 65, -115);

  gp::GraphicsPath area;
  const gp::Point corners[] = {{-122, -90}, {122, -90}, {122, 120}, {-122, 120}};
  area.AddLines(corners, 4);
  area.CloseFigure();
  // The clip is fixed in device space when it is set, so this has to happen while the centred
  // frame is active; the transform changes below do not move it.
  g->SetClip(&area, gp::CombineModeReplace);

  // Without a usable range and scale the plan keeps its header and shows no map.
  PlanFrame f;
  f.px_per_nm = px_per_nm;
  if (!map_range_usable(c17mfd_range) || !std::isfinite(px_per_nm) || !(px_per_nm > 0.0)) return;
  if (!scaled_world(g, st, &f)) return;
  c17mfd_plan_centre(&f.centre_lat, &f.centre_lon);
  if (c17mfd_range < 320.0) grid(g, f);
  if (c17mfd_route_on == 1) draw_map_layers_c17mfd(state, g, px_per_nm);

  // The map layers draw with the same g, so the frame is set again before the aircraft is placed.
  if (!scaled_world(g, st, &f)) return;
  const gp::PointF ac = plan_point(f, aircraft_lat, aircraft_lon);
  // Translating before rotating makes the symbol turn about its own position.
  g->TranslateTransform(ac.X, ac.Y);
  // The plan is north up on true bearings, so the symbol points along the true heading.
  if (std::isfinite(heading_true)) g->RotateTransform(static_cast<float>(heading_true));
  const gp::Pen symbol{gp::Color(kWhite), static_cast<float>(2.0 * f.sx)};
  line_i(g, symbol, 0, -5 * f.sy, 0, 15 * f.sy);
  line_i(g, symbol, -7 * f.sx, 0, 7 * f.sx, 0);
  line_i(g, symbol, -4 * f.sx, 10 * f.sy, 4 * f.sx, 10 * f.sy);
  centred_frame(g, st);
}

}  // namespace vyr
