/*
 * Builds the map layer's unit space: map_factors turns design units into map units and map_frame
 * scales those back to pixels, so 122 sx lands on half the surface width. Both calls need the same
 * surface size.
 */
#include "nd/b737nd_tools.h"

#include <cmath>

#include "platform/win32/text.h"

namespace vyr::b737nd_tools {

MapFactors map_factors(const DisplayState& st) {
  MapFactors f;
  const double s = static_cast<double>(st.pixel_width) + static_cast<double>(st.pixel_height);
  if (!(s > 0.0) || st.pixel_width <= 0 || st.pixel_height <= 0) return f;
  f.sx = s / 244.0;
  f.sy = s / 302.0;
  f.valid = true;
  return f;
}

void map_frame(gp::Graphics* g, const DisplayState& st, const MapFactors& f, double cy) {
  const double s = static_cast<double>(st.pixel_width) + static_cast<double>(st.pixel_height);
  g->ResetTransform();
  // Invalid factors leave the identity transform, so later drawing would be in raw pixels.
  if (!f.valid) return;
  g->ScaleTransform(static_cast<float>(st.pixel_width / s), static_cast<float>(st.pixel_height / s));
  g->TranslateTransform(static_cast<float>(122.0 * f.sx), static_cast<float>(cy * f.sy));
}

gp::Pen dashed_pen(gp::ARGB colour, double width) {
  gp::Pen p(gp::Color(colour), static_cast<float>(width));
  p.SetDashStyle(gp::DashStyleDash);
  return p;
}

}  // namespace vyr::b737nd_tools
