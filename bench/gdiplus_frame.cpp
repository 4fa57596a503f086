// One display-like frame on a 512 x 512 surface (a few hundred lines, arcs and 50 strings) through
// the drawing layer, and the same picture drawn with plain Cairo in the same run; BM_Overhead
// reports the layer's cost over the plain Cairo frame in percent. The layer hands Cairo its arcs
// as polylines of its own flattening, so the plain frame strokes those polylines (made once, as a
// program that keeps its geometry would) and both frames come out pixel for pixel alike
// (pixels_differ); BM_Overhead/1 lets Cairo draw its own arcs instead, a slightly different
// picture that Cairo rasterises more cheaply. BM_LongDashedLine compares a dashed line reaching far
// past the surface with one inside it; BM_SqueezedDashedLine times a dashed line under a squeezed,
// sheared transform.
#include <benchmark/benchmark.h>
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "platform/gdiplus/gdiplus.h"
#include "platform/gdiplus/gdiplus_internal.h"

using namespace vyr::gdiplus;

namespace {

constexpr int kSize = 512;
constexpr int kLines = 300, kArcs = 40, kStrings = 50;
constexpr ARGB kColors[4] = {0xFFDEE6E9, 0xFFFF13D5, 0xFF00FA00, 0xFF02A7EB};

struct LineSpec {
  float x1, y1, x2, y2, width;
  ARGB color;
  bool dashed;
};
struct ArcSpec {
  float x, y, d, start, sweep;
  ARGB color;
};
struct TextSpec {
  char text[16];
  float x, y;
};

struct Scene {
  LineSpec lines[kLines];
  ArcSpec arcs[kArcs];
  TextSpec texts[kStrings];
  Scene() {
    for (int i = 0; i < kLines; ++i)
      lines[i] = LineSpec{float((i * 17) % 256), float((i * 37) % 256), float((i * 53) % 256), float((i * 11 + 100) % 256),
                          i % 2 ? 1.0f : 2.0f, kColors[i % 4], i % 3 == 0};
    for (int i = 0; i < kArcs; ++i)
      arcs[i] = ArcSpec{128 - (10 + i * 2.5f), 128 - (10 + i * 2.5f), 2 * (10 + i * 2.5f), float(i * 9 - 90),
                        float(90 + i * 2), kColors[(i + 1) % 4]};
    for (int i = 0; i < kStrings; ++i) {
      std::snprintf(texts[i].text, sizeof texts[i].text, "WPT%02d %03d", i, (i * 7) % 360);
      texts[i].x = float(10 + (i % 5) * 48);
      texts[i].y = float(10 + (i / 5) * 24);
    }
  }
};

const Scene& scene() {
  static Scene s;
  return s;
}

void layer_frame(PixelSurface& surface) {
  const Scene& sc = scene();
  Graphics g(surface.hdc());
  g.SetSmoothingMode(SmoothingModeHighQuality);
  g.Clear(Color{0xFF000000});
  g.SetTextRenderingHint(TextRenderingHintAntiAlias);
  g.ResetTransform();
  g.ScaleTransform(2.0f, 2.0f);
  for (const LineSpec& l : sc.lines) {
    Pen p(Color{l.color}, l.width);
    if (l.dashed) p.SetDashStyle(DashStyleDash);
    g.DrawLine(&p, l.x1, l.y1, l.x2, l.y2);
  }
  for (const ArcSpec& a : sc.arcs) {
    Pen p(Color{a.color}, 1.0f);
    g.DrawArc(&p, a.x, a.y, a.d, a.d, a.start, a.sweep);
  }
  FontFamily family(u"Arial");
  Font font(&family, 12, FontStyleBold, UnitPixel);
  SolidBrush white(Color{kColors[0]});
  for (const TextSpec& t : sc.texts) {
    char16_t wide[16];
    int n = 0;
    for (; t.text[n] != 0 && n < 15; ++n) wide[n] = char16_t(static_cast<unsigned char>(t.text[n]));
    wide[n] = 0;
    g.DrawString(wide, -1, &font, PointF(t.x, t.y), &white);
  }
}

struct CairoFont {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  cairo_font_face_t* cf = nullptr;
  double ascent = 0;
  CairoFont() {
    FT_Init_FreeType(&lib);
    FT_New_Face(lib, "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf", 0, &face);
    if (face != nullptr) {
      cf = cairo_ft_font_face_create_for_ft_face(face, 0);
      ascent = 1854.0 / 2048;
    }
  }
};

const CairoFont& cairo_font() {
  static CairoFont f;
  return f;
}

// The device polylines the layer strokes for the scene's arcs (the frame's transform scales by 2).
const std::vector<DevicePolylines>& arc_polylines() {
  static const std::vector<DevicePolylines> all = [] {
    std::vector<DevicePolylines> v;
    const double m[6] = {2, 0, 0, 2, 0, 0};
    for (const ArcSpec& a : scene().arcs) {
      GraphicsPath p;
      p.AddArc(a.x, a.y, a.d, a.d, a.start, a.sweep);
      v.emplace_back();
      device_polylines(p, m, v.back());
    }
    return v;
  }();
  return all;
}

void cairo_frame(cairo_surface_t* surface, bool own_arcs) {
  const Scene& sc = scene();
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_translate(cr, 0.5, 0.5);
  cairo_scale(cr, 2, 2);
  auto source = [&](ARGB c) {
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, (c >> 24) / 255.0);
  };
  for (const LineSpec& l : sc.lines) {
    source(l.color);
    cairo_set_line_width(cr, l.width);
    double dash[2] = {3.0 * l.width, 1.0 * l.width};
    cairo_set_dash(cr, dash, l.dashed ? 2 : 0, 0);
    cairo_move_to(cr, l.x1, l.y1);
    cairo_line_to(cr, l.x2, l.y2);
    cairo_stroke(cr);
  }
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_set_line_width(cr, 1.0);
  if (own_arcs) {
    for (const ArcSpec& a : sc.arcs) {
      source(a.color);
      double r = a.d / 2;
      double s = a.start * M_PI / 180, e = (a.start + a.sweep) * M_PI / 180;
      cairo_new_sub_path(cr);
      cairo_arc(cr, a.x + r, a.y + r, r, s, e);
      cairo_stroke(cr);
    }
  } else {
    // Device points (with the half-pixel offset), stroked under the scale for the pen.
    cairo_matrix_t user, pen;
    cairo_get_matrix(cr, &user);
    cairo_matrix_init_scale(&pen, 2, 2);
    const std::vector<DevicePolylines>& polys = arc_polylines();
    for (size_t i = 0; i < polys.size(); ++i) {
      source(sc.arcs[i].color);
      const DevicePolylines& p = polys[i];
      cairo_identity_matrix(cr);
      size_t k = 0;
      for (size_t f = 0; f < p.figure_ends.size(); ++f) {
        cairo_move_to(cr, p.xy[2 * k] + 0.5, p.xy[2 * k + 1] + 0.5);
        for (++k; k < p.figure_ends[f]; ++k) cairo_line_to(cr, p.xy[2 * k] + 0.5, p.xy[2 * k + 1] + 0.5);
        if (p.closed[f]) cairo_close_path(cr);
      }
      cairo_set_matrix(cr, &pen);
      cairo_stroke(cr);
    }
    cairo_set_matrix(cr, &user);
  }
  const CairoFont& f = cairo_font();
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, fo);
  cairo_set_font_face(cr, f.cf);
  cairo_set_font_size(cr, 12);
  source(kColors[0]);
  for (const TextSpec& t : sc.texts) {
    cairo_move_to(cr, t.x + 2, t.y + 12 * f.ascent);
    cairo_show_text(cr, t.text);
  }
  cairo_font_options_destroy(fo);
  cairo_destroy(cr);
}

struct Startup {
  ULONG_PTR token = 0;
  Startup() { GdiplusStartup(&token, nullptr, nullptr); }
};

void BM_LayerFrame(benchmark::State& state) {
  static Startup started;
  PixelSurface surface(kSize, kSize);
  for (auto _ : state) {
    layer_frame(surface);
    benchmark::DoNotOptimize(surface.pixel(100, 100));
  }
}
BENCHMARK(BM_LayerFrame)->Unit(benchmark::kMicrosecond);

void BM_CairoFrame(benchmark::State& state) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
  for (auto _ : state) {
    cairo_frame(surface, false);
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
  }
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_CairoFrame)->Unit(benchmark::kMicrosecond);

// The calling thread's processor time: a frame preempted by other work on a shared machine does
// not count the time it waited.
double thread_ns() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e9 + double(ts.tv_nsec);
}

// Both frames alternately in one loop, so that the comparison sees the same machine state (and in
// turn first, so that neither always runs on what the other left in the caches); the frames'
// processor times are compared pair by pair, and the median pair gives overhead_pct
// (mean_overhead_pct compares the sums). Arg 0: the plain frame draws the layer's picture;
// 1: Cairo's own arcs.
void BM_Overhead(benchmark::State& state) {
  static Startup started;
  const bool own_arcs = state.range(0) != 0;
  // Both frames draw on the same pixels (each begins with a clear), so that neither gains from
  // where its surface happens to lie in memory.
  PixelSurface surface(kSize, kSize);
  cairo_surface_t* plain = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(surface.hdc()->pixels),
                                                               CAIRO_FORMAT_ARGB32, kSize, kSize, kSize * 4);
  layer_frame(surface);
  std::vector<uint32_t> layer_picture(size_t(kSize) * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) layer_picture[size_t(y) * kSize + size_t(x)] = surface.pixel(x, y);
  cairo_frame(plain, own_arcs);
  cairo_surface_flush(plain);
  long differ = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) differ += surface.pixel(x, y) != layer_picture[size_t(y) * kSize + size_t(x)];
  double layer_ns = 0, cairo_ns = 0;
  std::vector<double> ratios;
  bool layer_first = true;
  for (auto _ : state) {
    double t0 = thread_ns(), t1, t2, lt, ct;
    if (layer_first) {
      layer_frame(surface);
      t1 = thread_ns();
      cairo_frame(plain, own_arcs);
      cairo_surface_flush(plain);
      t2 = thread_ns();
      lt = t1 - t0, ct = t2 - t1;
    } else {
      cairo_frame(plain, own_arcs);
      cairo_surface_flush(plain);
      t1 = thread_ns();
      layer_frame(surface);
      t2 = thread_ns();
      ct = t1 - t0, lt = t2 - t1;
    }
    layer_first = !layer_first;
    layer_ns += lt;
    cairo_ns += ct;
    if (ct > 0) ratios.push_back(lt / ct);
  }
  cairo_surface_destroy(plain);
  std::sort(ratios.begin(), ratios.end());
  double median = ratios.empty() ? 1 : ratios[ratios.size() / 2];
  state.counters["layer_us"] = layer_ns / 1000 / double(state.iterations());
  state.counters["cairo_us"] = cairo_ns / 1000 / double(state.iterations());
  state.counters["overhead_pct"] = 100.0 * (median - 1);
  state.counters["mean_overhead_pct"] = cairo_ns > 0 ? 100.0 * (layer_ns - cairo_ns) / cairo_ns : 0;
  state.counters["pixels_differ"] = double(differ);
}
BENCHMARK(BM_Overhead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(4.0);

// A dashed line from edge to edge of the surface, and the same line reaching far past it (the far
// ends are cut before Cairo sees them): both in one loop, so long_over_short compares them on the
// same machine state. Arg: 0 ends 10^4 pixels out, 1 ends 10^7 out, 2 ends 10^30 out, 3 a short
// world line under a scale of 10^6 reaching 10^6 out, 4 a nearly degenerate transform.
void BM_LongDashedLine(benchmark::State& state) {
  static Startup started;
  PixelSurface surface(kSize, kSize);
  Graphics g(surface.hdc());
  g.SetSmoothingMode(SmoothingModeHighQuality);
  Pen short_pen(Color{kColors[2]}, 2.0f), long_pen(Color{kColors[2]}, 2.0f);
  short_pen.SetDashStyle(DashStyleDash);
  long_pen.SetDashStyle(DashStyleDash);
  const int variant = int(state.range(0));
  // Points of the line through the centre at 30 degrees, t pixels from the centre.
  const float c = 0.8660254f, sn = 0.5f;
  auto at = [&](float t) { return PointF(256 + t * c, 256 + t * sn); };
  auto long_line = [&]() {
    switch (variant) {
      case 0: g.DrawLine(&long_pen, at(-1.0e4f), at(1.0e4f)); break;
      case 1: g.DrawLine(&long_pen, at(-1.0e7f), at(1.0e7f)); break;
      case 2: g.DrawLine(&long_pen, at(-1.0e30f), at(1.0e30f)); break;
      case 3: {
        g.ScaleTransform(1.0e6f, 1.0e6f);
        Pen thin(Color{kColors[2]}, 2.0e-6f);
        thin.SetDashStyle(DashStyleDash);
        g.DrawLine(&thin, at(-1.0e6f).X * 1e-6f, at(-1.0e6f).Y * 1e-6f, at(1.0e6f).X * 1e-6f, at(1.0e6f).Y * 1e-6f);
        g.ResetTransform();
        break;
      }
      default: {
        g.TranslateTransform(256, 256);
        g.RotateTransform(30);
        g.ScaleTransform(1.0e-8f, 1.0e3f);
        Pen thin(Color{kColors[2]}, 0.01f);
        thin.SetDashStyle(DashStyleDash);
        g.DrawLine(&thin, 0.0f, -0.25f, 0.0f, 0.25f);
        g.ResetTransform();
        break;
      }
    }
  };
  double short_ns = 0, long_ns = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    g.DrawLine(&short_pen, at(-295.6f), at(295.6f));
    auto t1 = std::chrono::steady_clock::now();
    long_line();
    auto t2 = std::chrono::steady_clock::now();
    short_ns += std::chrono::duration<double, std::nano>(t1 - t0).count();
    long_ns += std::chrono::duration<double, std::nano>(t2 - t1).count();
  }
  state.counters["short_us"] = short_ns / 1000 / double(state.iterations());
  state.counters["long_us"] = long_ns / 1000 / double(state.iterations());
  state.counters["long_over_short"] = short_ns > 0 ? long_ns / short_ns : 0;
}
BENCHMARK(BM_LongDashedLine)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// One dashed line under a transform that squeezes the direction along it a hundredfold and
// stretches the one across as much, sheared: tens of thousands of dash periods within the cut's
// margin, each dash reaching across the surface. Arg: the surface width (three quarters as high);
// dashes_laid counts what the layer laid per call.
void BM_SqueezedDashedLine(benchmark::State& state) {
  static Startup started;
  const int w = int(state.range(0)), h = w * 3 / 4;
  PixelSurface surface(w, h);
  Graphics g(surface.hdc());
  g.SetSmoothingMode(SmoothingModeAntiAlias);
  g.TranslateTransform(w / 2.0f, h / 2.0f);
  g.RotateTransform(20);
  g.ScaleTransform(0.01f, 100.0f);
  Matrix shear(1, 0, 0.3f, 1, 0, 0);
  g.MultiplyTransform(&shear);
  Pen pen(Color{kColors[2]}, 1.0f);
  pen.SetDashStyle(DashStyleDash);
  const PointF line[] = {{-1e7f, 0}, {1e7f, 0}, {1e7f, 0}, {1e7f, 0}};
  const uint64_t before = dashes_laid_by_layer();
  for (auto _ : state) g.DrawLines(&pen, line, 4);
  state.counters["dashes_laid"] = double(dashes_laid_by_layer() - before) / double(state.iterations());
}
BENCHMARK(BM_SqueezedDashedLine)->Arg(48)->Arg(96)->Arg(192)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
