// Compares two folders written by panel_cards: each drawing log byte for byte, each picture
// pixel by pixel (how many pixels differ, by how much at most, and where). Exit status 0 when
// every file of either folder is alike in the other.
//
//   card_diff <before folder> <after folder> [--quiet]
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct PngDiff {
  bool readable = false;
  bool same_size = false;
  long pixels = 0;    // pixels that differ
  int largest = 0;    // largest difference of one channel
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // box of the differing pixels
};

PngDiff compare_png(const fs::path& a, const fs::path& b) {
  PngDiff d;
  cairo_surface_t* sa = cairo_image_surface_create_from_png(a.c_str());
  cairo_surface_t* sb = cairo_image_surface_create_from_png(b.c_str());
  if (cairo_surface_status(sa) == CAIRO_STATUS_SUCCESS && cairo_surface_status(sb) == CAIRO_STATUS_SUCCESS) {
    d.readable = true;
    const int w = cairo_image_surface_get_width(sa), h = cairo_image_surface_get_height(sa);
    d.same_size = w == cairo_image_surface_get_width(sb) && h == cairo_image_surface_get_height(sb) &&
                  cairo_image_surface_get_format(sa) == cairo_image_surface_get_format(sb);
    if (d.same_size) {
      cairo_surface_flush(sa);
      cairo_surface_flush(sb);
      const unsigned char* pa = cairo_image_surface_get_data(sa);
      const unsigned char* pb = cairo_image_surface_get_data(sb);
      const int stride = cairo_image_surface_get_stride(sa);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          int worst = 0;
          for (int c = 0; c < 4; ++c)
            worst = std::max(worst, std::abs(int(pa[y * stride + 4 * x + c]) - int(pb[y * stride + 4 * x + c])));
          if (worst == 0) continue;
          ++d.pixels;
          d.largest = std::max(d.largest, worst);
          d.x0 = std::min(d.x0, x), d.y0 = std::min(d.y0, y), d.x1 = std::max(d.x1, x), d.y1 = std::max(d.y1, y);
        }
    }
  }
  cairo_surface_destroy(sa);
  cairo_surface_destroy(sb);
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: card_diff <before folder> <after folder> [--quiet]\n");
    return 2;
  }
  const fs::path before = argv[1], after = argv[2];
  const bool quiet = argc > 3 && std::string(argv[3]) == "--quiet";
  std::set<std::string> names;
  for (const fs::path& root : {before, after}) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (it->is_regular_file()) names.insert(fs::relative(it->path(), root).string());
  }
  long files = 0, logs_differ = 0, pngs_differ = 0, missing = 0, pixels = 0;
  int largest = 0;
  for (const std::string& name : names) {
    ++files;
    const fs::path a = before / name, b = after / name;
    if (!fs::exists(a) || !fs::exists(b)) {
      ++missing;
      std::printf("only in %s: %s\n", fs::exists(a) ? "before" : "after", name.c_str());
      continue;
    }
    if (fs::path(name).extension() == ".png") {
      if (read_all(a) == read_all(b)) continue;
      const PngDiff d = compare_png(a, b);
      if (d.readable && d.same_size && d.pixels == 0) continue;
      ++pngs_differ;
      pixels += d.pixels;
      largest = std::max(largest, d.largest);
      if (!quiet) {
        if (!d.readable || !d.same_size)
          std::printf("picture %s: %s\n", name.c_str(), d.readable ? "sizes differ" : "unreadable");
        else
          std::printf("picture %s: %ld pixels, at most %d, in [%d,%d]-[%d,%d]\n", name.c_str(), d.pixels, d.largest,
                      d.x0, d.y0, d.x1, d.y1);
      }
    } else if (read_all(a) != read_all(b)) {
      ++logs_differ;
      if (!quiet) std::printf("log %s differs\n", name.c_str());
    }
  }
  std::printf("%ld files: %ld logs and %ld pictures differ (%ld pixels, at most %d per channel), %ld missing\n", files,
              logs_differ, pngs_differ, pixels, largest, missing);
  return logs_differ == 0 && pngs_differ == 0 && missing == 0 ? 0 : 1;
}
