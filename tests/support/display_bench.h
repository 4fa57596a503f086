// The bench every display test draws on: the drawing library started, a desk simulation behind
// the host services, the avionics powered, a fresh recording surface of a given size per draw (or
// one kept between frames, as a gauge's image surface is), the queries that find what was drawn,
// and builders of the active route (hand-placed legs, DISCO rows, or idents of the loaded world).
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "display/display_state.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "platform/gdiplus/gdiplus.h"
#include "tests/support/route_legs.h"
#include "tests/support/temp_sim.h"

namespace vyr::test {

namespace gp = gdiplus;

// The colours the displays share, as they are drawn.
inline constexpr gp::ARGB kWhite = 0xFFDEE6E9u;
inline constexpr gp::ARGB kMagenta = 0xFFFF13D5u;
inline constexpr gp::ARGB kCyan = 0xFF02A7EBu;
inline constexpr gp::ARGB kGreen = 0xFF00FA00u;
inline constexpr gp::ARGB kDarkGreen = 0xFF25C817u;
inline constexpr gp::ARGB kYellow = 0xFFFFFF00u;
inline constexpr gp::ARGB kAmber = 0xFFE9B73Eu;
inline constexpr gp::ARGB kRed = 0xFFFF0000u;
inline constexpr gp::ARGB kBlack = 0xFF000000u;

// Host tokens of the radios the displays read.
inline constexpr uint32_t kAdfIdentToken = 19;
inline constexpr uint32_t kAdfSignalToken = 20;
inline constexpr uint32_t kNav1FrequencyToken = 24;
inline constexpr uint32_t kNav1FlagsToken = 46;  // 0x40 glideslope, 0x80 localizer
inline constexpr uint32_t kNav1IdentToken = 47;
inline constexpr uint32_t kNav1SignalToken = 49;
inline constexpr uint32_t kNav2IdentToken = 56;
inline constexpr uint32_t kNav2SignalToken = 58;

// A draw entry of a display: state, device context, pixel size, draw mode (or MFD number).
using DrawEntry = void (*)(DisplayState*, gp::HDC, int32_t, int32_t, uint32_t);
// A draw entry without a mode.
using PlainDrawEntry = void (*)(DisplayState*, gp::HDC, int32_t, int32_t);

// Where the point (x, y) of a frame at (cx, cy) rotated by a degrees clockwise lands.
inline gp::PointF rotated_point(double cx, double cy, double a, double x, double y) {
  const double r = a * 3.14159265358979323846 / 180.0;
  return gp::PointF(static_cast<float>(cx + x * std::cos(r) - y * std::sin(r)),
                    static_cast<float>(cy + x * std::sin(r) + y * std::cos(r)));
}

// The device position of a text's layout origin (or of a record's first point).
inline void expect_text_at(const gp::DrawRecord* r, double x, double y, double tol = 0.01) {
  ASSERT_NE(r, nullptr);
  ASSERT_FALSE(r->device.empty());
  EXPECT_NEAR(r->device[0].X, x, tol) << r->text;
  EXPECT_NEAR(r->device[0].Y, y, tol) << r->text;
}

// Loads the navigation world of the example simulator folder (the Pacific Northwest, small
// enough for a test); false when it holds no airport.
bool load_example_world();

// Fills the active route with the idents, looked up in the loaded airport (four letters) and
// navaid tables; "DISCO" makes a discontinuity row. The leg `active` becomes the active waypoint.
// False when an ident is not in the tables.
bool fly_idents(std::initializer_list<const char*> idents, int32_t active);
// Seattle to Portland over the embedded Pacific Northwest data set, with a DISCO row after Tacoma
// and Olympia (leg 4) the active waypoint.
inline bool fly_seattle_portland() {
  return fly_idents({"KSEA", "SEA", "TCM", "DISCO", "OLM", "BTG", "PDX", "KPDX"}, 4);
}

class DisplayBench : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(gp::GdiplusStartup(&token_, nullptr, nullptr), gp::Ok);
    sim_.install();
    display_power = 1;
    heading_magnetic = 0.0;
    heading_true = 0.0;
  }
  void TearDown() override {
    layer_g_.reset();
    surface_.reset();
    sim_.uninstall();
    gp::GdiplusShutdown(token_);
  }

  // Draws once into a fresh w x h surface with a recorder; the records are kept in rec_.
  void draw_with(DrawEntry entry, uint32_t mode, int32_t w, int32_t h) {
    new_surface(w, h);
    entry(&state_, surface_->hdc(), w, h, mode);
  }
  // Draws one frame into a surface kept while its size stays, so what an entry leaves from one
  // frame to the next stays on it.
  void draw_kept(PlainDrawEntry entry, int32_t w, int32_t h) {
    if (!surface_ || surface_->width() != w || surface_->height() != h) surface_ = std::make_unique<gp::PixelSurface>(w, h);
    record_on_surface();
    entry(&state_, surface_->hdc(), w, h);
  }
  // A fresh w x h surface recording into rec_, for fixtures that set up the graphics themselves.
  void new_surface(int32_t w, int32_t h) {
    surface_ = std::make_unique<gp::PixelSurface>(w, h);
    record_on_surface();
  }

  // NAV1 received or not, with its station flags.
  void nav1_received(bool on, int64_t flags = 0) {
    sim_.set_token_raw(kNav1SignalToken, on ? 1.0 : 0.0);
    sim_.set_token_integer(kNav1FlagsToken, flags);
  }

  // A graphics object of its own on a w x h recording context without pixels, for layers drawn
  // outside a draw entry; the state carries the same size.
  gp::Graphics* layer_graphics(int32_t w, int32_t h) {
    layer_g_.reset();
    rec_.clear();
    first_ = 0;
    layer_dc_ = gp::DeviceContext{};
    layer_dc_.width = w;
    layer_dc_.height = h;
    layer_dc_.stride = 4 * w;
    layer_dc_.recorder = &rec_;
    state_.pixel_width = w;
    state_.pixel_height = h;
    layer_g_ = std::make_unique<gp::Graphics>(&layer_dc_);
    return layer_g_.get();
  }
  gp::Graphics* layer_graphics() { return layer_g_.get(); }

  // The queries below see what was recorded after this point (until the next draw).
  void mark() { first_ = rec_.records.size(); }
  std::vector<const gp::DrawRecord*> recorded() const {
    std::vector<const gp::DrawRecord*> out;
    for (size_t i = first_; i < rec_.records.size(); ++i) out.push_back(&rec_.records[i]);
    return out;
  }

  std::vector<const gp::DrawRecord*> of(gp::RecordKind kind) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord* r : recorded())
      if (r->kind == kind) out.push_back(r);
    return out;
  }
  int count(gp::RecordKind kind) const { return static_cast<int>(of(kind).size()); }
  // Records of a kind drawn with a pen of the colour, or without a pen with a brush of it.
  std::vector<const gp::DrawRecord*> of(gp::RecordKind kind, gp::ARGB colour) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord* r : of(kind))
      if ((r->has_pen && r->pen.color == colour) || (!r->has_pen && r->has_brush && r->color == colour)) out.push_back(r);
    return out;
  }
  // Records of one kind drawn with a pen of the colour (and the dash style when given).
  std::vector<const gp::DrawRecord*> strokes(gp::RecordKind kind, gp::ARGB colour, int dash = -1) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord* r : of(kind)) {
      if (!r->has_pen || r->pen.color != colour) continue;
      if (dash >= 0 && r->pen.dash != dash) continue;
      out.push_back(r);
    }
    return out;
  }
  std::vector<const gp::DrawRecord*> fills(gp::RecordKind kind, gp::ARGB colour) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord* r : of(kind))
      if (r->has_brush && r->color == colour) out.push_back(r);
    return out;
  }
  // The first text record, or null; every text record of the text; how many there are.
  const gp::DrawRecord* text(const std::string& s) const {
    const std::vector<const gp::DrawRecord*> all = texts(s);
    return all.empty() ? nullptr : all.front();
  }
  std::vector<const gp::DrawRecord*> texts(const std::string& s) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawString))
      if (r->text == s) out.push_back(r);
    return out;
  }
  int text_count(const std::string& s) const { return static_cast<int>(texts(s).size()); }
  int string_count() const { return count(gp::RecordKind::DrawString); }
  // The text s (or any text) drawn with its layout origin within tol of the device point (x, y).
  const gp::DrawRecord* text_near(const std::string& s, double x, double y, double tol = 0.05) const {
    for (const gp::DrawRecord* r : texts(s))
      if (near(*r, 0, x, y, tol)) return r;
    return nullptr;
  }
  const gp::DrawRecord* text_at(double x, double y, double tol = 0.05) const {
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawString))
      if (near(*r, 0, x, y, tol)) return r;
    return nullptr;
  }
  // A line record whose device end points are near (x1, y1) and (x2, y2) in either order.
  const gp::DrawRecord* line_near(gp::ARGB colour, double x1, double y1, double x2, double y2,
                                  double tol = 0.6) const {
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, colour))
      if (r->device.size() >= 2 && joins(*r, 0, x1, y1, x2, y2, tol)) return r;
    return nullptr;
  }
  // The same, or one segment of a polyline.
  const gp::DrawRecord* segment_near(gp::ARGB colour, double x1, double y1, double x2, double y2,
                                     double tol = 0.6) const {
    if (const gp::DrawRecord* r = line_near(colour, x1, y1, x2, y2, tol)) return r;
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLines, colour))
      for (size_t i = 0; i + 1 < r->device.size(); ++i)
        if (joins(*r, i, x1, y1, x2, y2, tol)) return r;
    return nullptr;
  }
  // A line given in its own (world) frame with these end points, either way round.
  const gp::DrawRecord* world_line(gp::ARGB colour, double x1, double y1, double x2, double y2) const {
    const auto at = [](const gp::PointF& p, double x, double y) {
      return std::fabs(p.X - x) < 1e-3 && std::fabs(p.Y - y) < 1e-3;
    };
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawLine, colour)) {
      if (r->world.size() < 2) continue;
      if ((at(r->world[0], x1, y1) && at(r->world[1], x2, y2)) || (at(r->world[0], x2, y2) && at(r->world[1], x1, y1)))
        return r;
    }
    return nullptr;
  }
  std::string dump() const { return rec_.dump(); }

  // Writes the surface as a PNG in a folder of the cards folder, the drawing having recorded no
  // failure; the file's path.
  std::string write_card(const std::string& folder, const std::string& file) const {
    const std::string path = card_folder(folder) + "/" + file;
    EXPECT_TRUE(gp::write_png(surface_->context(), path)) << path;
    EXPECT_TRUE(rec_.failures().empty()) << path << "\n" << dump();
    return path;
  }

  // A leg of the active route at a position (degrees).
  static void set_leg(int i, const char* ident, double lat, double lon, double course = -1.0) {
    active_route[i] = make_leg(ident, lat, lon, "");
    active_route[i].course = course;
  }
  // The same with a waypoint type, the route growing to hold it.
  static void add_leg(int32_t i, const char* ident, double lat, double lon, const char* type = "WPT") {
    set_leg(i, ident, lat, lon);
    active_route[i].type = type;
    if (i > active_route_last) active_route_last = i;
  }

  host::DeskSim sim_;
  gp::ULONG_PTR token_ = 0;
  DisplayState state_;
  std::unique_ptr<gp::PixelSurface> surface_;
  gp::Recorder rec_;

 private:
  void record_on_surface() {
    rec_.clear();
    first_ = 0;
    surface_->set_recorder(&rec_);
  }
  static bool near(const gp::DrawRecord& r, size_t i, double x, double y, double tol) {
    return i < r.device.size() && std::fabs(r.device[i].X - x) <= tol && std::fabs(r.device[i].Y - y) <= tol;
  }
  // Whether the record's points i and i + 1 are near the two ends, either way round.
  static bool joins(const gp::DrawRecord& r, size_t i, double x1, double y1, double x2, double y2, double tol) {
    return (near(r, i, x1, y1, tol) && near(r, i + 1, x2, y2, tol)) ||
           (near(r, i, x2, y2, tol) && near(r, i + 1, x1, y1, tol));
  }

  size_t first_ = 0;
  gp::DeviceContext layer_dc_;
  std::unique_ptr<gp::Graphics> layer_g_;
};

// A pitch ladder swept from -90 to 90 degrees of pitch at each bank: each labelled line d (10 to
// 90) lies at horizon(pitch) -/+ units x d; `labels(d)` counts the labels drawn for it (two per
// line). A line within `shows` of the centre may show and must be drawn; one beyond `beyond` shows
// nowhere and is left out.
inline void expect_ladder_where_it_can_show(const std::function<void(double pitch, double bank)>& draw,
                                            const std::function<double(double pitch)>& horizon, double units,
                                            double shows, double beyond, const std::function<int(int)>& labels,
                                            std::initializer_list<double> banks) {
  for (double bank : banks) {
    for (double pitch = -90.0; pitch <= 90.0; pitch += 2.5) {
      draw(pitch, bank);
      const double H = horizon(pitch);
      for (int d = 10; d <= 90; d += 10) {
        int may_show = 0, far = 0;
        for (double y : {H - units * d, H + units * d}) {
          if (std::fabs(y) <= shows) ++may_show;
          if (std::fabs(y) > beyond) ++far;
        }
        const int n = labels(d);
        SCOPED_TRACE(::testing::Message() << "pitch " << pitch << " bank " << bank << " line " << d);
        EXPECT_GE(n, 2 * may_show);
        EXPECT_LE(n, 2 * (2 - far));
      }
    }
  }
}

}  // namespace vyr::test
