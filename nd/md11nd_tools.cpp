#include <cmath>
#include <cstring>
#include <vector>

#include "frame/panel_services.h"
#include "navdb/geodesy.h"
#include "nd/md11nd.h"
#include "platform/win32/text.h"

namespace vyr::md11nd_tools {

void design_frame(gp::Graphics* g, const DisplayState& st) {
  g->ResetTransform();
  g->ScaleTransform(static_cast<float>(st.pixel_width) / static_cast<float>(kMd11ndGridWidth),
                    static_cast<float>(st.pixel_height) / static_cast<float>(kMd11ndGridHeight));
}

void centred_frame(gp::Graphics* g, const DisplayState& st, double cx, double cy, double angle) {
  design_frame(g, st);
  g->TranslateTransform(static_cast<float>(cx), static_cast<float>(cy));
  if (angle != 0.0 && std::isfinite(angle)) g->RotateTransform(static_cast<float>(angle));
}

void line(gp::Graphics* g, const gp::Pen& pen, double x1, double y1, double x2, double y2) {
  g->DrawLine(&pen, saturate_i32(x1), saturate_i32(y1), saturate_i32(x2), saturate_i32(y2));
}

void polyline(gp::Graphics* g, const gp::Pen& pen, std::initializer_list<gp::Point> points) {
  const std::vector<gp::Point> v(points);
  g->DrawLines(&pen, v.data(), static_cast<gp::INT>(v.size()));
}

void fill(gp::Graphics* g, const gp::Brush& brush, std::initializer_list<gp::Point> points) {
  const std::vector<gp::Point> v(points);
  g->FillPolygon(&brush, v.data(), static_cast<gp::INT>(v.size()));
}

FontTool::FontTool(const char* name, double size_px, bool bold)
    : family(std::string_view(name)),
      font(&family, static_cast<float>(size_px), bold ? gp::FontStyleBold : gp::FontStyleRegular, gp::UnitPixel) {}

void text(gp::Graphics* g, const FontTool& font, const gp::Brush& brush, std::string_view s, double x, double y) {
  if (s.empty() || !std::isfinite(x) || !std::isfinite(y)) return;
  g->DrawString(s, &font.font, gp::PointF(static_cast<float>(x), static_cast<float>(y)), &brush);
}

std::string host_text(uint32_t number) {
  ModuleVar v;
  v.number = number;
  v.value.text = nullptr;
  lookup_var(v);
  // A host that answers with a number has no text to show.
  if (v.type == kVarTypeF64 || v.type == kVarTypeU32 || v.value.text == nullptr) return {};
  // An ident is short; a text without a terminator nearby is cut rather than read on.
  const char* p = v.value.text;
  size_t n = 0;
  while (n < 32 && p[n] != '\0') ++n;
  return std::string(p, n);
}

double host_bcd(uint32_t number) {
  ModuleVar v;
  v.number = number;
  lookup_var(v);
  return static_cast<double>(convert_digit_base(v.value.u, 16, 10));
}

void draw_md11nd_aircraft(gp::Graphics* g) {
  const gp::Pen pen{gp::Color(kWhite), 2.0f};
  const gp::SolidBrush brush{gp::Color(kWhite)};
  const gp::Point outline[] = {{0, -15}, {2, -13},  {2, -5},  {14, -1},   {14, 3},   {2, 3},    {2, 13},
                               {6, 15},  {6, 17},   {-6, 17}, {-6, 15},   {-2, 13},  {-2, 3},   {-14, 3},
                               {-14, -1}, {-2, -5}, {-2, -13}, {0, -15}};
  g->DrawLines(&pen, outline, static_cast<gp::INT>(sizeof outline / sizeof outline[0]));
  g->FillEllipse(&brush, -2, -3, 4, 4);
}

}  // namespace vyr::md11nd_tools
