// Shared pieces of the drawing layer's implementation (not for the displays).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdiplus/gdiplus.h"

struct _cairo_font_face;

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

// The device polylines a stroke of the path under the transform m hands to Cairo when it lies
// within the surface (x, y pairs; each figure ends at its entry of figure_ends, closed ones with
// closed set). Benchmarks draw the same picture with plain Cairo from them.
struct DevicePolylines {
  std::vector<double> xy;
  std::vector<size_t> figure_ends;  // in points
  std::vector<bool> closed;
};
Status device_polylines(const GraphicsPath& path, const double* m, DevicePolylines& out);

// Strokes and fills are cut to a box around the surface before they reach Cairo. Tests turn this off
// to draw the same geometry whole (within Cairo's range) and compare what shows on the surface.
void set_cut_to_surface(bool cut);
// Joins drawn round instead of mitred, for tests that compare the cut and the whole picture: where a
// dash ends within Cairo's rounding of a sharp corner, whether its miter is drawn turns on that
// rounding, with or without the cut, and a miter reaches five pen widths and more.
void set_round_joins(bool round);
// Dashes the layer has laid out itself since the start (each a run stroked on its own), for tests
// that check how many a call lays.
uint64_t dashes_laid_by_layer();


// ---------------------------------------------------------------------------------------------
// Font faces (process-wide, loaded on first use and kept).

struct FaceInfo {
  _cairo_font_face* cairo_face = nullptr;
  void* ft_face = nullptr;  // FT_Face
  double units_per_em = 2048;
  double ascent = 0;        // font units, positive
  double descent = 0;       // font units, positive
  double line_spacing = 0;  // font units
  std::string file;
};

struct LaidGlyph {
  unsigned long index;
  double x;  // offset from the first glyph's origin, em units
};

// The face group of a family name (0 sans, 1 mono, 2 Tahoma), -1 for an unknown name.
int font_group_for_name(std::string_view name_utf8);
// The face of a group and style (bold, italic bits); falls back to the regular face of the group;
// null when the group's faces cannot be loaded.
const FaceInfo* font_face(int group, int style);
// Glyphs of a UTF-16 text and its advance width, both in em units: one entry per UTF-16 unit (the
// second unit of a surrogate pair, and line breaks, have kNoGlyph and draw nothing).
constexpr unsigned long kNoGlyph = ~0ul;
double layout_text(const FaceInfo* face, std::u16string_view text, std::vector<LaidGlyph>* glyphs);

}  // namespace vyr::gdiplus
