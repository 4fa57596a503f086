// Compares two folders written by panel_cards: each drawing log byte for byte, each picture
// pixel by pixel (how many pixels differ, by how much at most, and where). Exit status 0 when
// every file of either folder is alike in the other, 1 when some differ, 2 when the comparison
// cannot be made (a folder missing or unreadable, a file unreadable, no card in both folders):
// a check that meets missing input fails rather than passing on nothing.
//
//   card_diff <before folder> <after folder> [--quiet]   --quiet: the differences only, no summary
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The whole file; false when it cannot be read.
bool read_all(const fs::path& p, std::string& text) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The files below root by their relative paths; false, and why, when the folder cannot be read.
bool list_cards(const fs::path& root, std::set<std::string>& names, std::string& why) {
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    why = root.string() + (fs::exists(root, ec) ? ": not a folder" : ": no such folder");
    return false;
  }
  auto it = fs::recursive_directory_iterator(root, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) names.insert(fs::relative(it->path(), root).string());
  if (ec) {
    why = root.string() + ": cannot be read: " + ec.message();
    return false;
  }
  return true;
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
  std::vector<std::string> folders;
  bool quiet = false;
  for (int k = 1; k < argc; ++k) {
    const std::string a = argv[k];
    if (a == "--quiet") quiet = true;
    else if (a.empty() || a[0] == '-' || folders.size() == 2) folders.clear(), k = argc;
    else folders.push_back(a);
  }
  if (folders.size() != 2) {
    std::fprintf(stderr, "usage: card_diff <before folder> <after folder> [--quiet]\n");
    return 2;
  }
  const fs::path before = folders[0], after = folders[1];
  std::set<std::string> in_before, in_after;
  std::string why;
  if (!list_cards(before, in_before, why) || !list_cards(after, in_after, why)) {
    std::fprintf(stderr, "card_diff: %s\n", why.c_str());
    return 2;
  }
  std::set<std::string> names = in_before;
  names.insert(in_after.begin(), in_after.end());
  long files = 0, common = 0, logs_differ = 0, pngs_differ = 0, missing = 0, pixels = 0;
  int largest = 0;
  for (const std::string& name : names) {
    ++files;
    const fs::path a = before / name, b = after / name;
    if (!in_before.count(name) || !in_after.count(name)) {
      ++missing;
      std::printf("only in %s: %s\n", in_before.count(name) ? "before" : "after", name.c_str());
      continue;
    }
    ++common;
    std::string ta, tb;
    if (!read_all(a, ta) || !read_all(b, tb)) {
      std::fprintf(stderr, "card_diff: %s: cannot be read\n", (read_all(a, ta) ? b : a).c_str());
      return 2;
    }
    if (fs::path(name).extension() == ".png") {
      if (ta == tb) continue;
      const PngDiff d = compare_png(a, b);
      if (d.readable && d.same_size && d.pixels == 0) continue;
      ++pngs_differ;
      pixels += d.pixels;
      largest = std::max(largest, d.largest);
      if (!d.readable || !d.same_size)
        std::printf("picture %s: %s\n", name.c_str(), d.readable ? "sizes differ" : "unreadable");
      else
        std::printf("picture %s: %ld pixels, at most %d, in [%d,%d]-[%d,%d]\n", name.c_str(), d.pixels, d.largest,
                    d.x0, d.y0, d.x1, d.y1);
    } else if (ta != tb) {
      ++logs_differ;
      std::printf("log %s differs\n", name.c_str());
    }
  }
  if (common == 0) {
    std::fprintf(stderr, "card_diff: %s and %s have no card in common: nothing was compared\n", before.c_str(),
                 after.c_str());
    return 2;
  }
  if (!quiet)
    std::printf("%ld files: %ld logs and %ld pictures differ (%ld pixels, at most %d per channel), %ld missing\n",
                files, logs_differ, pngs_differ, pixels, largest, missing);
  return logs_differ == 0 && pngs_differ == 0 && missing == 0 ? 0 : 1;
}
