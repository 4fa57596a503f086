// Makes the gauges' bitmaps: plain pictures of our own at the sizes the module's element lists
// give, a bezel with its keys outlined where the mouse rectangles lie, black screens, lit lamps.
//   make_resources resources        -> resources/bitmaps/<id>.png and resources/bitmaps/index.txt
#include <cstdio>
#include <string>

#include "host/gauge_module.h"
#include "host/resource_art.h"
#include "platform/win32/files.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s RESOURCES_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  if (!vyr::make_directories(folder + "/bitmaps")) {
    std::fprintf(stderr, "%s/bitmaps: cannot be made\n", folder.c_str());
    return 1;
  }
  vyr::host::GaugeModule module = vyr::host::linked_gauge_module();
  std::string index = "# file id width height kind gauges (written by tools/make_resources)\n";
  int written = 0;
  const auto arts = vyr::host::collect_resource_art(module.gauges);
  // One number should name one picture; report the numbers the elements use at several sizes.
  for (uint32_t id : vyr::host::shared_resource_ids(arts)) {
    std::string uses;
    for (const auto& a : arts) {
      if (a.id == id) uses += " " + std::to_string(a.width) + "x" + std::to_string(a.height) + " (" + a.gauges + ")";
    }
    std::fprintf(stderr, "warning: resource %u is used at several sizes:%s\n", id, uses.c_str());
  }
  for (const auto& art : arts) {
    const char* kind = art.kind == vyr::host::ArtKind::kBezel    ? "bezel"
                       : art.kind == vyr::host::ArtKind::kScreen ? "screen"
                       : art.kind == vyr::host::ArtKind::kLight  ? "light"
                                                                 : "image";
    std::string path = vyr::host::resource_bitmap_path(folder, art);
    if (!vyr::host::write_picture_png(vyr::host::paint_resource_art(art), path)) {
      std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
      return 1;
    }
    index += art.file + " " + std::to_string(art.id) + " " + std::to_string(art.width) + " " + std::to_string(art.height) + " " + kind +
             " " + art.gauges + "\n";
    ++written;
  }
  if (!vyr::write_file_atomic(folder + "/bitmaps/index.txt", index)) return 1;
  std::printf("%d bitmaps in %s/bitmaps\n", written, folder.c_str());
  return 0;
}
