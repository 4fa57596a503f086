// The C-17 MFD's configuration page (format 12): a rear view of the aircraft on which the control
// surfaces grow as green panels with their deflection, the rudder, stabiliser and aileron trim
// scales, the slats, the gear and the flaps text.
#include <cmath>
#include <cstdlib>

#include "display/label_text.h"
#include "frame/sim_readers.h"
#include "mfd/c17mfd.h"
#include "mfd/c17mfd_engine_page.h"
#include "platform/win32/text.h"

namespace vyr {

using namespace c17eng;
using pfd::bounded;

namespace {

// Host control and lever values are 16-bit; anything beyond (or not a number) is held there.
double host_units(double v) { return bounded(v, -32768.0, 32767.0); }
// Surface and trim deflections (radians) and slat angles (degrees), held within a turn.
double deflection(double v) { return bounded(v, -360.0, 360.0); }

// A value on a limit already belongs to the next setting: 4680 reads UP, 4681 reads 1/2.
const char* flaps_text(double h) {
  if (h < 4681.0) return "UP";
  if (h < 9362.0) return "1/2";
  if (h < 14043.0) return "3/4";
  return "FULL";
}

// Draws one frame of the page. The helpers and the surface methods share the grid, brushes and
// pens of p_, and g_ draws on the same graphics. Coordinates count from the grid's centre with y
// growing downward, so a surface that rises has a smaller y.
class ConfigPage {
 public:
  ConfigPage(gp::Graphics* g, int32_t w, int32_t h) : p_(g, w, h), g_(g) {
    // Has to come before any drawing: with the origin at the centre, -cy() is the top edge and
    // cx() the right edge, which the rudder and aileron trim scales use as anchors.
    p_.grid_at(p_.cx(), p_.cy());
    white1_ = p_.pen(kWhite, 1);
    white2_ = p_.pen(kWhite, 2);
    green1_ = p_.pen(kGreen, 1);
    green2_ = p_.pen(kGreen, 2);
  }

  void draw() {
    // Read once, so that the spoiler mode and the FLAPS text of a frame rest on the same handle
    // position.
    const double flaps = host_units(get_flaps_handle_position());
    // The outline goes first, so that the green panels and their brackets lie over it.
    schematic();
    rudder_trim();
    stabiliser_trim();
    aileron_trim();
    elevators();
    spoilers(flaps);
    ailerons();
    trailing_edge_flaps();
    rudder();
    slats();
    gear();
    text(kWhite, -30, 32, format_label(kTextChars, "FLAPS %s", flaps_text(flaps)));
    text(kWhite, -20, 42, "INDEX 100");
    text(kWhite, -16, 52, "SLATS");
    text(kWhite, -26, 62, format_label(kTextChars, "GEAR %s", "DOWN"));
  }

 private:
  using Seg = int32_t[4];
  // Each row is one line as x1, y1, x2, y2. N is deduced from the table, so rows can be added
  // without a count to keep in step.
  template <size_t N>
  void lines(const gp::Pen* pen, const Seg (&segs)[N]) {
    for (const Seg& s : segs) g_->DrawLine(pen, s[0], s[1], s[2], s[3]);
  }
  template <size_t N>
  void polyline(const gp::Pen* pen, const gp::Point (&pts)[N]) {
    g_->DrawLines(pen, pts, static_cast<int32_t>(N));
  }
  // Extends right and down from (x, y). A caller whose surface grows up or left moves the corner
  // and still passes a positive size.
  void panel(int32_t x, int32_t y, int32_t w, int32_t h) { g_->FillRectangle(p_.brush(kGreen), x, y, w, h); }
  void text(gp::ARGB c, double x, double y, const std::string& s) { p_.text(9, c, x, y, s); }

  void schematic() {
    polyline(white1_, {gp::Point{4, -75}, {35, -75}, {35, -80}, {-35, -80}, {-35, -75}, {-4, -75}});
    const Seg body[] = {{4, -3, 4, -75},    {-4, -3, -4, -75}, {-4, -3, -90, -3},
                        {4, -3, 90, -3},    {-17, 3, -90, 3},  {17, 3, 90, 3}};
    lines(white1_, body);
    polyline(white1_, {gp::Point{90, -3}, {93, -8}, {96, -8}, {90, 3}});
    polyline(white1_, {gp::Point{-90, -3}, {-93, -8}, {-96, -8}, {-90, 3}});
    g_->DrawArc(white1_, -20, 2, 12, 24, 100.0f, 160.0f);
    g_->DrawArc(white1_, 8, 2, 12, 24, 280.0f, 160.0f);
    g_->DrawArc(white1_, -16, 21, 32, 8, 0.0f, 180.0f);
  }

  // Anchored to the top edge of the grid.
  void rudder_trim() {
    const int32_t top = -saturate_i32(p_.cy());
    text(kWhite, -25, top, "RUD TRIM");
    text(kWhite, -40, top + 10, "NL");
    text(kWhite, 25, top + 10, "NR");
    const Seg scale[] = {{-20, top + 15, 20, top + 15},  {0, top + 10, 0, top + 25},
                         {-10, top + 15, -10, top + 20}, {-20, top + 15, -20, top + 20},
                         {10, top + 15, 10, top + 20},   {20, top + 15, 20, top + 20}};
    lines(white1_, scale);
    // One unit is 0.008725 rad, about half a degree, so 0.1745 rad (10 degrees) gives 20, the
    // outer mark on the right. A negative trim moves the pointer left.
    const int32_t x = saturate_i32(deflection(get_rudder_trim()) / 0.008725);
    const Seg v[] = {{x, top + 15, x - 4, top + 10}, {x, top + 15, x + 4, top + 10}};
    lines(green2_, v);
    text(kWhite, -27, top + 20, "10     0     10");
  }

  void stabiliser_trim() {
    const Seg scale[] = {{55, -95, 55, -55}, {50, -95, 55, -95}, {50, -85, 55, -85},
                         {50, -75, 55, -75}, {50, -55, 55, -55}, {50, -65, 60, -65}};
    lines(white1_, scale);
    const double trim = deflection(get_elevator_trim());
    // Nose up reaches the "15" mark over 30 units, nose down the "5" mark over 10.
    const double d = trim < 0.0 ? trim / 0.02618 : trim / 0.008726666666666666;
    // The zero mark lies at -65. A trim of 0.2618 rad gives d = 30 and puts the pointer at -95,
    // beside the "15".
    const int32_t y = saturate_i32(-65.0 - d);
    const Seg v[] = {{55, y, 60, y - 4}, {55, y, 60, y + 4}};
    lines(green2_, v);
    const struct {
      const char* s;
      int32_t x, y;
    } texts[] = {{"NU", 60, -100}, {"15", 37, -100}, {"STAB", 68, -85}, {"TRIM", 68, -75},
                 {"0", 42, -70},   {"5", 42, -60},    {"ND", 60, -60}};
    for (const auto& t : texts) text(kWhite, t.x, t.y, t.s);
  }

  // Anchored to the right edge of the grid.
  void aileron_trim() {
    const int32_t r = saturate_i32(p_.cx());
    text(kWhite, r - 20, -60, "AIL");
    text(kWhite, r - 23, -50, "TRIM");
    text(kWhite, r - 23, -35, "RWD");
    const Seg scale[] = {{r - 10, -20, r - 10, 20}, {r - 10, -20, r - 15, -20}, {r - 10, -10, r - 15, -10},
                         {r - 10, 10, r - 15, 10},  {r - 10, 20, r - 15, 20},   {r - 5, 0, r - 15, 0}};
    lines(white1_, scale);
    // The sign is turned because y grows downward: 0.1745 rad gives -20, the upper "10" mark on
    // the RWD side.
    const int32_t y = saturate_i32(-(deflection(get_aileron_trim()) / 0.008725));
    const Seg v[] = {{r - 10, y, r - 5, y - 4}, {r - 10, y, r - 5, y + 4}};
    lines(green2_, v);
    text(kWhite, r - 27, -25, "10");
    text(kWhite, r - 23, -5, "0");
    text(kWhite, r - 27, 15, "10");
    text(kWhite, r - 23, 27, "LWD");
  }

  void elevators() {
    const double e = deflection(get_elevator_position());
    // Near neutral neither panels nor brackets are drawn. Written as a negation, the test also
    // returns for a value that is not a number.
    if (!(e < -0.005 || e > 0.005)) return;
    // The 0.4 is added away from zero, so equal deflections up and down give equal heights: 0.357
    // rad gives 10.4 and -0.357 gives -10.4 before the conversion to an integer.
    const int32_t h = saturate_i32(e > 0.0 ? e / 0.0357 + 0.4 : e / 0.0357 - 0.4);
    // h keeps the direction and m is the height to fill. With h = 10 a raised panel runs from -89
    // to -79; with h = -10 a lowered one runs from -78 to -68.
    const int32_t m = std::abs(h);
    // Raised panels stand on the tail, lowered ones hang below it; the brackets follow.
    const int32_t y = e > 0.0 ? -79 - h : -78;
    // The bracket is a fixed 12 units long with a tick halfway; only its side depends on the
    // deflection, not its length.
    const int32_t top = e > 0.0 ? -90 : -66, mid = e > 0.0 ? -84 : -72;
    panel(-32, y, 9, m);
    panel(-20, y, 9, m);
    const Seg left[] = {{-10, -78, -10, top}, {-8, mid, -10, mid},  {-9, top, -14, top},
                        {-32, -78, -32, top}, {-32, mid, -34, mid}, {-28, top, -33, top}};
    lines(white2_, left);
    panel(10, y, 9, m);
    panel(22, y, 9, m);
    const Seg right[] = {{10, -78, 10, top}, {8, mid, 10, mid},  {9, top, 14, top},
                         {32, -78, 32, top}, {32, mid, 34, mid}, {28, top, 33, top}};
    lines(white2_, right);
  }

  void spoilers(double flaps) {
    const double left = host_units(get_spoilers_left_position());
    const double right = host_units(get_spoilers_right_position());
    // The mode word needs both sides above 800; one side alone shows its panels and bracket
    // without it. On the ground the flaps do not matter. The limit of 9362 is also where
    // flaps_text changes to "3/4", so the two have to move together.
    const bool both = left > 800.0 && right > 800.0;
    // Below the flaps' middle setting the panels brake, from it up they give direct lift control.
    const char* mode = get_on_ground() != 0 ? "GND" : flaps < 9362.0 ? "SPD BR" : "DLC";
    if (left > 800.0) {
      // The divisor makes 16383 nine units, 9.4 with the added 0.4. Subtracting h from -3 keeps
      // the foot of the panel on the wing's upper line while it grows upward.
      const int32_t h = saturate_i32(left / 1820.3333333333333 + 0.4);
      for (int32_t x : {-54, -44, -34, -24}) panel(x, -3 - h, 9, h);
      const Seg b[] = {{-15, -3, -15, -14}, {-14, -14, -19, -14}, {-54, -3, -54, -14}, {-55, -14, -50, -14}};
      lines(white2_, b);
      if (both) p_.text(9, kCyan, -45, -35, mode);
    }
    if (right > 800.0) {
      const int32_t h = saturate_i32(right / 1820.3333333333333 + 0.4);
      for (int32_t x : {15, 25, 35, 45}) panel(x, -3 - h, 9, h);
      const Seg b[] = {{15, -3, 15, -14}, {14, -14, 19, -14}, {54, -3, 54, -14}, {55, -14, 50, -14}};
      lines(white2_, b);
      if (both) p_.text(9, kCyan, 20, -35, mode);
    }
  }

  // One aileron: panel x, bracket inner and outer x (s the side, -1 left), raised or lowered.
  void aileron(int32_t x, int s, bool raised, int32_t h) {
    // A raised panel ends at 0 and a lowered one starts there, so both are hinged on the same
    // line. The bracket reaches 14 units to the same side.
    panel(x, raised ? -h : 0, 25, h);
    const int32_t t = raised ? -14 : 14, m = raised ? -7 : 7;
    const Seg b[] = {{60 * s, 0, 60 * s, t},       {60 * s, m, 57 * s, m},  {59 * s, t, 63 * s, t},
                     {85 * s, 0, 85 * s, t},       {88 * s, m, 84 * s, m},  {86 * s, t, 81 * s, t}};
    lines(white2_, b);
  }

  void ailerons() {
    const double a = deflection(get_aileron_position());
    if (!(a < -0.1 || a > 0.1)) return;
    // The height loses its sign here because the two sides move oppositely; the direction is taken
    // from a again in the calls below. For 0.561 rad both get 20.4 before conversion, the right
    // one raised and the left one lowered.
    const int32_t h = std::abs(saturate_i32(a > 0.0 ? a / 0.02805 + 0.4 : a / 0.02805 - 0.4));
    aileron(-85, -1, a < 0.0, h);
    aileron(60, 1, a > 0.0, h);
  }

  void trailing_edge_flaps() {
    const double f[2] = {host_units(get_trailing_edge_flaps_left()), host_units(get_trailing_edge_flaps_right())};
    for (int side = 0; side < 2; ++side) {
      // Each side is judged by itself, so uneven flaps show as uneven panels.
      if (!(f[side] > 0.0)) continue;
      const int32_t h = saturate_i32(f[side] / 6.25);
      const int s = side == 0 ? -1 : 1;
      // From just above 0 up to 10 only the bracket shows; the panels join it above 10. A value of
      // 100 makes them 16 units high.
      if (f[side] > 10.0) {
        static constexpr int32_t kX[2][2] = {{-52, -37}, {24, 39}};
        for (int32_t x : kX[side]) panel(x, 0, 13, h);
      }
      const Seg b[] = {{24 * s, 0, 24 * s, 14}, {23 * s, 14, 27 * s, 14}, {52 * s, 0, 52 * s, 14}, {53 * s, 14, 49 * s, 14}};
      lines(white2_, b);
    }
  }

  void rudder() {
    const double r = deflection(get_rudder_position());
    if (!(r < -0.03 || r > 0.03)) return;
    const int32_t w = saturate_i32(r / 0.095427);
    // A negative w moves the corner left of the centre line, so the panel still ends at 0. At
    // 0.95427 rad it is 10 units wide, as long as the bracket's arms; at -0.95427 it runs from -10
    // to 0.
    for (int32_t y : {-60, -39}) panel(w < 0 ? w : 0, y, std::abs(w), 18);
    const int32_t s = r < 0.0 ? -10 : 10;
    const Seg b[] = {{0, -20, s, -20}, {s, -19, s, -23}, {0, -60, s, -60}, {s, -62, s, -58}};
    lines(white2_, b);
  }

  void slats() {
    const double angle[2] = {deflection(get_leading_edge_flaps_left_angle()),
                             deflection(get_leading_edge_flaps_right_angle())};
    static constexpr int32_t kX[2][4] = {{-28, -41, -54, -67}, {21, 34, 47, 60}};
    for (int side = 0; side < 2; ++side) {
      if (!(angle[side] > 0.0)) continue;
      // An angle of 100 gives 6, the full height of the outline. A side at 0 or below draws
      // neither outline nor fill.
      const int32_t h = saturate_i32(angle[side] / 16.666666666666668);
      for (int32_t x : kX[side]) {
        g_->DrawRectangle(green1_, x, 54, 9, 6);
        panel(x, 54, 9, h);
      }
    }
  }

  void gear() {
    struct Leg {
      double pos;
      gp::Rect boxes[2];
      int count;
    };
    const Leg legs[] = {{host_units(get_nose_gear_position()), {gp::Rect(-4, 72, 8, 10), gp::Rect()}, 1},
                        {host_units(get_left_gear_position()), {gp::Rect(-12, 88, 8, 12), gp::Rect(-12, 106, 8, 12)}, 2},
                        {host_units(get_right_gear_position()), {gp::Rect(4, 88, 8, 12), gp::Rect(4, 106, 8, 12)}, 2}};
    for (const Leg& l : legs) {
      // A leg at 0 leaves its boxes out. Above 0 they are red, and only past 16300 green: 8000 is
      // red, 16383 green.
      if (!(l.pos > 0.0)) continue;
      const gp::SolidBrush* b = p_.brush(l.pos > 16300.0 ? kGreen : kRed);
      // count keeps the nose leg's empty second box from being drawn.
      for (int i = 0; i < l.count; ++i) g_->FillRectangle(b, l.boxes[i]);
    }
  }

  // Declared first, so it exists when the constructor body asks it for the pens. The class holds
  // those as plain pointers and does not delete them.
  EnginePage p_;
  gp::Graphics* g_;
  const gp::Pen* white1_;
  const gp::Pen* white2_;
  const gp::Pen* green1_;
  const gp::Pen* green2_;
};

}  // namespace

void draw_config_c17mfd(DisplayState* state, gp::Graphics* graphics) { pfd::draw_picture<ConfigPage>(state, graphics); }

}  // namespace vyr
