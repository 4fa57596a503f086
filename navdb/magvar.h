// Magnetic variation from the World Magnetic Model, edition WMM-2005, for procedure courses and
// typed bearings. The published coefficient file is compiled in as text and parsed from it.
#pragma once
#include <cstdint>

namespace vyr {

inline constexpr int32_t kWmmRowCapacity = 93;  // header, 90 coefficient rows, two end marks
inline constexpr int32_t kWmmRowLength = 70;

// The coefficient file's rows (each terminated, shorter than 70 characters) and how many of
// them the parser may read (92).
extern char wmm_coefficient_lines[kWmmRowCapacity][kWmmRowLength];
extern int32_t wmm_line_count;

// Writes the rows of the compiled-in WMM-2005 file and sets wmm_line_count.
void wmm_load_coefficients();

// mode 0: parses the rows and prepares the unnormalised coefficients up to max_degree (at most
// 12); mode 1: computes the field at a point (single precision, as the model's report does).
// The outputs are written in mode 1 only.
void wmm_synthesis(int32_t mode, int32_t max_degree, float altitude_km, float latitude, float longitude,
                   float time, float* declination, float* inclination, float* total_intensity,
                   float* grid_variation);

// Parses the coefficients for the pointed-to maximum degree.
void wmm_init(const int32_t* max_degree);

// The field at a geodetic position (km above the ellipsoid, degrees north and east positive) and
// decimal year: declination (east positive) and inclination (down positive) in degrees, total
// intensity in nT, grid variation in degrees (-999.0 below 55 degrees of latitude).
void wmm_compute(float altitude_km, float latitude, float longitude, float time, float& declination,
                 float& inclination, float& total_intensity, float& grid_variation);

// Whole-degree magnetic variation (east positive) at a whole-degree position, at the model's
// epoch 2005.0 and 1 km altitude: the whole part of the declination, one more when its fraction
// is above 0.54, one less when it is below -0.54.
int32_t magvar_at_position(int32_t latitude, int32_t longitude);

// The rounding of magvar_at_position on its own.
int32_t round_declination(float declination);

}  // namespace vyr
