#include <cmath>
#include <cstring>

#include "frame/panel_services.h"
#include "navdb/geodesy.h"
#include "nd/md11nd.h"
#include "platform/win32/text.h"

namespace vyr::md11nd_tools {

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
