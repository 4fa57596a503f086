#include "cdu/cdu_state.h"
#include "display/map_layer_common.h"
#include "display/projection.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "nd/md11nd.h"
#include "nd/nd_state.h"

namespace vyr {

namespace gp = gdiplus;
using namespace md11nd_tools;

void draw_plan_md11nd(DisplayState* state, gp::Graphics* g, double scale) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  const double cx = md11nd_center_x;

  // The clip hangs from the compass centre of the other modes, not from the plan centre.
  centred_frame(g, st, cx, 178);
  gp::GraphicsPath clip;
  clip.AddArc(-150, -150, 300, 300, 217.0f, 106.0f);
  clip.AddLine(120, -90, 120, 20);
  clip.AddLine(120, 20, 83, 20);
  clip.AddLine(83, 20, 83, 80);
  clip.AddLine(83, 80, -60, 80);
  clip.AddLine(-60, 80, -60, 40);
  clip.AddLine(-60, 40, -83, 40);
  clip.AddLine(-83, 40, -83, 20);
  clip.AddLine(-83, 20, -120, 20);
  clip.AddLine(-120, 20, -120, -90);
  clip.CloseFigure();
  g->SetClip(&clip, gp::CombineModeReplace);

  const gp::Pen white2{gp::Color(kWhite), 2.0f};
  centred_frame(g, st, cx, md11nd_center_y);
  g->DrawArc(&white2, -94, -94, 188, 188, 5.0f, 170.0f);
  g->DrawArc(&white2, -94, -94, 188, 188, 185.0f, 170.0f);
  g->DrawArc(&white2, -47, -47, 94, 94, 5.0f, 168.0f);
  g->DrawArc(&white2, -47, -47, 94, 94, 187.0f, 170.0f);

  int32_t x = 0;
  int32_t y = 0;
  // Without a plan leg the plan centres on the aircraft, and the symbol stands at the centre.
  double centre_lat = 0.0, centre_lon = 0.0;
  if (map_layer::plan_centre(&centre_lat, &centre_lon)) {
    double d = 0.0;
    double b = 0.0;
    great_circle_dist_brg(centre_lat, centre_lon, aircraft_lat, aircraft_lon, d, b);
    polar_to_screen_int(0.0, b, 0, 0, d * scale, &x, &y);
  }
  // The plan is north up on true bearings, so the symbol points along the true heading.
  centred_frame(g, st, cx + x, md11nd_center_y + y, heading_true);
  draw_md11nd_aircraft(g);
}

}  // namespace vyr
