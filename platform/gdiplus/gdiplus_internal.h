// Shared pieces of the drawing layer's implementation (not for the displays).
#pragma once
#include <vector>

#include "platform/gdiplus/gdiplus.h"

namespace vyr::gdiplus {

// Affine helpers on six-element matrices (m11 m12 m21 m22 dx dy, row vectors).
void affine_multiply(const double* first, const double* then, double* out);
bool affine_finite(const double* m);
bool affine_invert(const double* m, double* out);  // false when singular or not finite
void rotation_cos_sin(double degrees, double* c, double* s);

// Bezier forms of arcs and cardinal splines: start point, then three points per piece (x, y pairs).
void arc_beziers(double x, double y, double w, double h, double start_deg, double sweep_deg, std::vector<double>& out);
void curve_beziers(const std::vector<double>& in, double tension, std::vector<double>& out);

bool surface_usable(const DeviceContext& dc);

}  // namespace vyr::gdiplus
