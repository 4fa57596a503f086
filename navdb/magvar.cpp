/*
 * Turns the text rows of a spherical-harmonic table into the magnetic field at a point, and that
 * into a whole-degree declination. The rows are copied into wmm_coefficient_lines,
 * parse_and_prepare makes unnormalised coefficients of them in the one shared model, and compute
 * sums the series from there, keeping terms of its last inputs for reuse. So the rows must be
 * loaded before wmm_synthesis runs in mode 0, and mode 0 must run before a computation.
 * magvar_at_position goes through the whole chain itself. The model is shared without a lock, so
 * calls must not overlap.
 */
#include "navdb/magvar.h"
#include "navdb/navdb_reset.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "navdb/wmm2005_text.h"
#include "platform/win32/number_field.h"
#include "platform/win32/text.h"

namespace vyr {

char wmm_coefficient_lines[kWmmRowCapacity][kWmmRowLength] = {};
int32_t wmm_line_count = 0;

namespace {

constexpr int kDim = 13;  // degree and order 0..12

// Model state kept between calls, all single precision as in the model's reference computation.
struct WmmModel {
  int32_t max_degree = 0;
  float epoch = 0.0f;
  char model_name[32] = {};
  float c[kDim][kDim] = {};    // g(n, m) at [m][n], h(n, m) at [n][m - 1]
  float cd[kDim][kDim] = {};   // their yearly changes, same places
  float tc[kDim][kDim] = {};   // time-adjusted coefficients
  float snorm[kDim * kDim] = {};
  float k[kDim][kDim] = {};
  float fn[kDim] = {};
  float fm[kDim] = {};
  // Sine and cosine of m times the longitude.
  float sp[kDim] = {};
  float cp[kDim] = {};
  float p[kDim * kDim] = {};   // unnormalised associated Legendre functions, [n + m * 13]
  float dp[kDim][kDim] = {};   // their derivatives, [m][n]
  float pp[kDim] = {};         // pole recursion
  // Ellipsoid terms of the last position.
  float ct = 0, st = 0, r = 0, ca = 0, sa = 0;
  // Inputs of the last compute, which decide what it may reuse. -1000 is no latitude, longitude or
  // model year, so the first call after a parse recomputes everything.
  float otime = -1000.0f, oalt = -1000.0f, olat = -1000.0f, olon = -1000.0f;
};

WmmModel model;

// Lengths in km, like the altitude: kA and kB are the half axes of the ellipsoid in compute's
// geodetic step, kRe is the radius the series divides by r.
constexpr float kA = 6378.137f;
constexpr float kB = 6356.7523142f;
constexpr float kRe = 6371.2f;
constexpr float kDtr = 0.017453292f;

void parse_and_prepare(int32_t max_degree) {
  WmmModel& w = model;
  // The coefficients are scaled in place further down, so each parse has to start from a blank
  // model; a coefficient without a row then stays 0.
  w = WmmModel{};
  if (max_degree < 1) max_degree = 1;
  if (max_degree > kDim - 1) max_degree = kDim - 1;
  w.max_degree = max_degree;
  w.sp[0] = 0.0f;
  w.cp[0] = w.snorm[0] = w.pp[0] = w.p[0] = 1.0f;
  w.dp[0][0] = 0.0f;
  w.c[0][0] = 0.0f;
  w.cd[0][0] = 0.0f;

  const int32_t rows = std::min(wmm_line_count, kWmmRowCapacity);
  std::vector<std::string_view> tok;
  if (rows > 0) {
    split_tokens(wmm_coefficient_lines[0], tok);
    // A header without a number for its epoch gives epoch 0.
    w.epoch = static_cast<float>(number_field(token_at(tok, 0)).value_or(0.0));
    copy_bounded(w.model_name, sizeof w.model_name, token_at(tok, 1));
  }
  for (int32_t row = 1; row < rows; ++row) {
    const char* line = wmm_coefficient_lines[row];
    if (std::strncmp(line, "9999", 4) == 0) break;
    split_tokens(line, tok);
    // A row is a coefficient only when its six fields are numbers (degree and order whole ones)
    // and it lies inside the 13 x 13 tables; any other row adds nothing.
    const std::optional<int32_t> degree = whole_number_field(token_at(tok, 0));
    const std::optional<int32_t> order = whole_number_field(token_at(tok, 1));
    if (!degree || !order) continue;
    const int32_t n = *degree, m = *order;
    // An order above its degree must not pass: g(1, 2) would land at [2][1], which is the place of
    // h(2, 2).
    if (n < 1 || n > kDim - 1 || m < 0 || m > n) continue;
    const std::optional<double> g = number_field(token_at(tok, 2)), h = number_field(token_at(tok, 3)),
                                dg = number_field(token_at(tok, 4)), dh = number_field(token_at(tok, 5));
    if (!g || !h || !dg || !dh) continue;
    const float gnm = static_cast<float>(*g);
    const float hnm = static_cast<float>(*h);
    const float dgnm = static_cast<float>(*dg);
    const float dhnm = static_cast<float>(*dh);
    w.c[m][n] = gnm;
    w.cd[m][n] = dgnm;
    if (m != 0) {
      w.c[n][m - 1] = hnm;
      w.cd[n][m - 1] = dhnm;
    }
  }

  // Schmidt semi-normalised coefficients to unnormalised ones.
  w.snorm[0] = 1.0f;
  w.fm[0] = 0.0f;
  for (int n = 1; n <= w.max_degree; ++n) {
    // snorm[n + m * 13] is the scale of degree n, order m, each order built from the one before; j
    // doubles the step from order 0 to 1 only. For n = 2: 1 * 3 / 2 = 1.5, then 1.5 * sqrt(4 / 3)
    // = 1.732, then 1.732 * sqrt(1 / 4) = 0.866.
    w.snorm[n] = w.snorm[n - 1] * static_cast<float>(2 * n - 1) / static_cast<float>(n);
    int j = 2;
    for (int m = 0; m <= n; ++m) {
      // Weight of the function two degrees lower in compute's recursion. For n = 2, m = 0 it is 1
      // / 3, which gives ct * ct - 1 / 3.
      w.k[m][n] = static_cast<float>((n - 1) * (n - 1) - m * m) / static_cast<float>((2 * n - 1) * (2 * n - 3));
      if (m > 0) {
        const float flnmj = static_cast<float>((n - m + 1) * j) / static_cast<float>(n + m);
        w.snorm[n + m * kDim] = w.snorm[n + (m - 1) * kDim] * std::sqrt(flnmj);
        j = 1;
        w.c[n][m - 1] = w.snorm[n + m * kDim] * w.c[n][m - 1];
        w.cd[n][m - 1] = w.snorm[n + m * kDim] * w.cd[n][m - 1];
      }
      w.c[m][n] = w.snorm[n + m * kDim] * w.c[m][n];
      w.cd[m][n] = w.snorm[n + m * kDim] * w.cd[m][n];
    }
    w.fn[n] = static_cast<float>(n + 1);
    w.fm[n] = static_cast<float>(n);
  }
  w.k[1][1] = 0.0f;
  w.otime = w.oalt = w.olat = w.olon = -1000.0f;
}

void compute(float alt, float glat, float glon, float time, float& dec, float& dip, float& ti, float& gv) {
  WmmModel& w = model;
  const float dt = time - w.epoch;
  const float rlon = glon * kDtr;
  const float rlat = glat * kDtr;
  const float srlon = std::sin(rlon), srlat = std::sin(rlat);
  const float crlon = std::cos(rlon), crlat = std::cos(rlat);
  const float srlat2 = srlat * srlat, crlat2 = crlat * crlat;
  w.sp[1] = srlon;
  w.cp[1] = crlon;

  // The ellipsoid terms, p and dp depend on altitude and latitude alone, so a call that changes
  // only longitude or time reuses them.
  const bool new_position = alt != w.oalt || glat != w.olat;
  if (new_position) {
    // Geodetic to spherical coordinates on the ellipsoid.
    const float a2 = kA * kA, b2 = kB * kB, c2 = a2 - b2;
    const float a4 = a2 * a2, b4 = b2 * b2, c4 = a4 - b4;
    const float q = std::sqrt(a2 - c2 * srlat2);
    const float q1 = alt * q;
    const float q2 = ((q1 + a2) / (q1 + b2)) * ((q1 + a2) / (q1 + b2));
    w.ct = srlat / std::sqrt(q2 * crlat2 + srlat2);
    // Rounding can take ct * ct slightly above 1 near a pole; the clamp keeps the root from
    // becoming NaN and lets st reach exactly 0 there.
    w.st = std::sqrt(std::max(0.0f, 1.0f - w.ct * w.ct));
    // On the equator q is kA and this comes to (alt + kA) squared, the plain distance from the
    // centre.
    const float r2 = alt * alt + 2.0f * q1 + (a4 - c4 * srlat2) / (q * q);
    w.r = std::sqrt(r2);
    const float d = std::sqrt(a2 * crlat2 + b2 * srlat2);
    w.ca = (alt + d) / w.r;
    w.sa = c2 * crlat * srlat / (w.r * d);
  }
  if (glon != w.olon) {
    // Angle addition builds each multiple of the longitude from the one before, so m must rise;
    // orders 0 and 1 are already set.
    for (int m = 2; m <= w.max_degree; ++m) {
      w.sp[m] = w.sp[1] * w.cp[m - 1] + w.cp[1] * w.sp[m - 1];
      w.cp[m] = w.cp[1] * w.cp[m - 1] - w.sp[1] * w.sp[m - 1];
    }
  }
  const float aor = kRe / w.r;
  // The loop multiplies once more before use, so degree n is weighted by (kRe / r)^(n + 2),
  // starting with the cube for n = 1.
  float ar = aor * aor;
  float br = 0.0f, bt = 0.0f, bp = 0.0f, bpp = 0.0f;
  const float ct = w.ct, st = w.st;
  for (int n = 1; n <= w.max_degree; ++n) {
    ar = ar * aor;
    for (int m = 0; m <= n; ++m) {
      if (new_position) {
        float* p = w.p;
        if (n == m) {
          p[n + m * kDim] = st * p[n - 1 + (m - 1) * kDim];
          w.dp[m][n] = st * w.dp[m - 1][n - 1] + ct * p[n - 1 + (m - 1) * kDim];
        } else if (n == 1 && m == 0) {
          p[n + m * kDim] = ct * p[n - 1 + m * kDim];
          w.dp[m][n] = ct * w.dp[m][n - 1] - st * p[n - 1 + m * kDim];
        } else if (n > 1) {
          // A function whose order exceeds its degree counts as 0: for n = 2, m = 1 the term of
          // degree 0 drops out and only ct times the function of degree 1 is left.
          if (m > n - 2) {
            p[n - 2 + m * kDim] = 0.0f;
            w.dp[m][n - 2] = 0.0f;
          }
          p[n + m * kDim] = ct * p[n - 1 + m * kDim] - w.k[m][n] * p[n - 2 + m * kDim];
          w.dp[m][n] = ct * w.dp[m][n - 1] - st * p[n - 1 + m * kDim] - w.k[m][n] * w.dp[m][n - 2];
        }
      }
      // Filled before this term is summed, and kept while the time stays the same. dt is in years,
      // since cd holds changes per year.
      if (time != w.otime) {
        w.tc[m][n] = w.c[m][n] + dt * w.cd[m][n];
        if (m != 0) w.tc[n][m - 1] = w.c[n][m - 1] + dt * w.cd[n][m - 1];
      }
      const float par = ar * w.p[n + m * kDim];
      float temp1, temp2;
      if (m == 0) {
        temp1 = w.tc[m][n] * w.cp[m];
        temp2 = w.tc[m][n] * w.sp[m];
      } else {
        temp1 = w.tc[m][n] * w.cp[m] + w.tc[n][m - 1] * w.sp[m];
        temp2 = w.tc[m][n] * w.sp[m] - w.tc[n][m - 1] * w.cp[m];
      }
      // The sums are the derivatives of one potential: dp comes from the angle off the pole, fm[m]
      // = m from the longitude, and fn[n] = n + 1 from the radius.
      bt = bt - ar * temp1 * w.dp[m][n];
      bp += w.fm[m] * temp2 * par;
      br += w.fn[n] * temp1 * par;
      // At a geographic pole the longitude component has its own recursion.
      if (st == 0.0f && m == 1) {
        if (n == 1) {
          w.pp[n] = w.pp[n - 1];
        } else {
          w.pp[n] = ct * w.pp[n - 1] - w.k[m][n] * w.pp[n - 2];
        }
        const float parp = ar * w.pp[n];
        bpp += w.fm[m] * temp2 * parp;
      }
    }
  }
  // Every p of order 1 or more carries a factor st, so at a pole bp is 0 and the division would
  // give 0 / 0. There bpp, summed from functions with that factor already taken out, replaces it.
  if (st == 0.0f) {
    bp = bpp;
  } else {
    bp /= st;
  }
  // Spherical components to the geodetic frame: north, east, down.
  const float bx = -bt * w.ca - br * w.sa;
  const float by = bp;
  const float bz = bt * w.sa - br * w.ca;
  const float bh = std::sqrt(bx * bx + by * by);
  ti = std::sqrt(bh * bh + bz * bz);
  dec = std::atan2(by, bx) / kDtr;
  dip = std::atan2(bz, bh) / kDtr;
  gv = -999.0f;
  // Grid variation is measured from the longitude's own direction, with the opposite sign in the
  // south. At latitude 60, longitude -175 and declination 10 it is 185, wrapped to -175. One turn
  // is enough for longitudes within 180 degrees either way.
  if (std::fabs(glat) >= 55.0f) {
    if (glat > 0.0f) gv = dec - glon;
    if (glat < 0.0f) gv = dec + glon;
    if (gv > 180.0f) gv -= 360.0f;
    if (gv < -180.0f) gv += 360.0f;
  }
  w.otime = time;
  w.oalt = alt;
  w.olat = glat;
  w.olon = glon;
}

}  // namespace

void wmm_load_coefficients() {
  const int32_t n = std::min(wmm2005_text_row_count, kWmmRowCapacity);
  for (int32_t i = 0; i < n; ++i) copy_bounded(wmm_coefficient_lines[i], kWmmRowLength, wmm2005_text_rows[i]);
  // Fixed at 92 whatever n is, so the last of the 93 rows is not parsed. A positive count also
  // tells magvar_at_position that the rows are loaded.
  wmm_line_count = 92;
}

void wmm_synthesis(int32_t mode, int32_t max_degree, float altitude_km, float latitude, float longitude,
                   float time, float* declination, float* inclination, float* total_intensity,
                   float* grid_variation) {
  // Any mode other than 0 computes; max_degree is then ignored and the degree of the last parse
  // holds. Null output pointers are skipped.
  if (mode == 0) {
    parse_and_prepare(max_degree);
    return;
  }
  float dec = 0, dip = 0, ti = 0, gv = 0;
  compute(altitude_km, latitude, longitude, time, dec, dip, ti, gv);
  if (declination) *declination = dec;
  if (inclination) *inclination = dip;
  if (total_intensity) *total_intensity = ti;
  if (grid_variation) *grid_variation = gv;
}

void wmm_init(const int32_t* max_degree) {
  wmm_synthesis(0, max_degree ? *max_degree : 12, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
}

void wmm_compute(float altitude_km, float latitude, float longitude, float time, float& declination,
                 float& inclination, float& total_intensity, float& grid_variation) {
  wmm_synthesis(1, 0, altitude_km, latitude, longitude, time, &declination, &inclination, &total_intensity,
                &grid_variation);
}

int32_t round_declination(float declination) {
  // From 2^24 on a float holds no fraction, and near the i32 limits one step more would overflow:
  // the saturated whole value is the answer.
  if (std::fabs(declination) >= 16777216.0f) return saturate_i32(declination);
  // The threshold is 0.54, not one half: 10.5 stays 10, 10.6 becomes 11 and -10.6 becomes -11.
  int32_t whole = saturate_i32(declination);
  const float fraction = declination - static_cast<float>(whole);
  if (fraction > 0.54f) {
    whole += 1;
  } else if (fraction < -0.54f) {
    whole -= 1;
  }
  return whole;
}

int32_t magvar_at_position(int32_t latitude, int32_t longitude) {
  // Without the coefficient rows the model would be all zeros and every answer 0.
  if (wmm_line_count <= 0) wmm_load_coefficients();
  const int32_t max_degree = 12;
  // Parses all rows again on each call, which also drops the terms kept from the last position, so
  // the result does not depend on earlier calls.
  wmm_init(&max_degree);
  float dec = 0, dip = 0, ti = 0, gv = 0;
  wmm_compute(1.0f, static_cast<float>(latitude), static_cast<float>(longitude), 2005.0f, dec, dip, ti, gv);
  return round_declination(dec);
}

}  // namespace vyr

namespace vyr {

void reset_magvar_globals() {
  reset_value(wmm_coefficient_lines);
  // With the count at 0 the next magvar_at_position loads the rows again.
  wmm_line_count = 0;
  reset_value(model);
}

}  // namespace vyr
