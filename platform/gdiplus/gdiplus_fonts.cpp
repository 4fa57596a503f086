// Font faces for the family names the displays use, loaded through FreeType and kept for the
// process: "Arial"/"QV Arial" -> Liberation Sans, "Courier New" -> Liberation Mono, "Tahoma" ->
// Wine's Tahoma (installed outside fontconfig's folders, so it is loaded from its file).
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_ADVANCES_H

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <unordered_map>

#include "platform/gdiplus/gdiplus_internal.h"
#include "platform/win32/text.h"

namespace vyr::gdiplus {
namespace {

struct FaceSlot {
  bool tried = false;
  bool ok = false;
  FaceInfo info;
  unsigned long low_index[256] = {};
  double low_advance[256] = {};  // em units; < 0 not yet looked up
  std::unordered_map<char32_t, std::pair<unsigned long, double>> other;
};

FT_Library g_ft = nullptr;
bool g_ft_tried = false;
FaceSlot g_slots[3][4];

bool file_present(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A font file by name anywhere under the usual font folders (a package may put it in a folder of
// its own); empty when there is none. Searched without fontconfig, whose caches would outlive us.
std::string find_font_file(const std::string& name) {
  for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts", "/usr/share/wine/fonts"}) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) continue;
    std::filesystem::recursive_directory_iterator it(root, std::filesystem::directory_options::skip_permission_denied, ec);
    for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (it->path().filename() == name && it->is_regular_file(ec)) return it->path().string();
  }
  return {};
}

std::string face_file(int group, int style) {
  bool bold = (style & 1) != 0, italic = (style & 2) != 0;
  static const char* const kSuffix[4] = {"Regular", "Bold", "Italic", "BoldItalic"};
  if (group == 0 || group == 1) {
    // The Debian package's files first; a search of the font folders when they are elsewhere.
    const char* base = group == 0 ? "LiberationSans-" : "LiberationMono-";
    for (const char* dir : {"/usr/share/fonts/truetype/liberation2/", "/usr/share/fonts/truetype/liberation/"}) {
      std::string p = std::string(dir) + base + kSuffix[style & 3] + ".ttf";
      if (file_present(p)) return p;
    }
    return find_font_file(std::string(base) + kSuffix[style & 3] + ".ttf");
  }
  if (group == 2) {
    if (italic) return {};  // Tahoma has no italic faces; the upright one stands in
    const char* name = bold ? "tahomabd.ttf" : "tahoma.ttf";
    for (const char* dir : {"/usr/share/wine/fonts/", "/usr/lib/wine/fonts/", "/usr/share/fonts/truetype/wine/"}) {
      std::string p = std::string(dir) + name;
      if (file_present(p)) return p;
    }
    return find_font_file(name);
  }
  return {};
}

bool load_slot(FaceSlot& slot, int group, int style) {
  slot.tried = true;
  if (!g_ft_tried) {
    g_ft_tried = true;
    if (FT_Init_FreeType(&g_ft) != 0) g_ft = nullptr;
  }
  if (g_ft == nullptr) return false;
  std::string file = face_file(group, style);
  if (file.empty()) return false;
  FT_Face face = nullptr;
  if (FT_New_Face(g_ft, file.c_str(), 0, &face) != 0 || face == nullptr) return false;
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    FT_Done_Face(face);
    return false;
  }
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  // Outlines only: Tahoma carries bitmap strikes for the small sizes, which come out aliased and
  // ignore the antialiasing the displays ask for.
  cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_BITMAP);
  if (cairo_font_face_status(cf) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(cf);
    FT_Done_Face(face);
    return false;
  }
  // A bold style served by a face that is not bold itself is thickened; a bold face is drawn as
  // it is, with the advances the layout uses (thickening it again smears the text).
  if ((style & 1) != 0 && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0)
    cairo_ft_font_face_set_synthesize(cf, CAIRO_FT_SYNTHESIZE_BOLD);
  FaceInfo& info = slot.info;
  info.cairo_face = cf;
  info.ft_face = face;
  info.file = file;
  info.units_per_em = face->units_per_EM;
  // The Windows metrics, as GDI+ uses them: cell ascent and descent from the OS/2 table, line
  // spacing the larger of the cell and the typographic line.
  double asc = face->ascender, desc = -double(face->descender);
  double hhea_line = double(face->ascender) - double(face->descender) + 0;
  if (const TT_HoriHeader* hh = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA)))
    hhea_line = double(hh->Ascender) - double(hh->Descender) + double(hh->Line_Gap);
  if (const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
      os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    asc = os2->usWinAscent;
    desc = os2->usWinDescent;
  }
  info.ascent = asc;
  info.descent = desc;
  info.line_spacing = std::max(asc + desc, hhea_line);
  for (double& a : slot.low_advance) a = -1;
  slot.ok = true;
  return true;
}

void glyph_of(FaceSlot& slot, char32_t cp, unsigned long* index, double* advance) {
  FT_Face face = static_cast<FT_Face>(slot.info.ft_face);
  auto look = [&](unsigned long* gi, double* adv) {
    *gi = FT_Get_Char_Index(face, cp);
    FT_Fixed a = 0;
    if (FT_Get_Advance(face, FT_UInt(*gi), FT_LOAD_NO_SCALE, &a) != 0) a = 0;
    *adv = double(a) / slot.info.units_per_em;
  };
  if (cp < 256) {
    if (slot.low_advance[cp] < 0) look(&slot.low_index[cp], &slot.low_advance[cp]);
    *index = slot.low_index[cp];
    *advance = slot.low_advance[cp];
    return;
  }
  auto it = slot.other.find(cp);
  if (it == slot.other.end()) {
    std::pair<unsigned long, double> v;
    look(&v.first, &v.second);
    it = slot.other.emplace(cp, v).first;
  }
  *index = it->second.first;
  *advance = it->second.second;
}

FaceSlot* slot_of(const FaceInfo* face) {
  for (auto& group : g_slots)
    for (FaceSlot& s : group)
      if (&s.info == face) return &s;
  return nullptr;
}

}  // namespace

int font_group_for_name(std::string_view name) {
  std::string_view n = trim(name);
  if (iequals(n, "Arial") || iequals(n, "QV Arial") || iequals(n, "Liberation Sans")) return 0;
  if (iequals(n, "Courier New") || iequals(n, "Liberation Mono")) return 1;
  if (iequals(n, "Tahoma")) return 2;
  return -1;
}

const FaceInfo* font_face(int group, int style) {
  if (group < 0 || group > 2) return nullptr;
  style &= 3;
  FaceSlot& slot = g_slots[group][style];
  if (!slot.tried) load_slot(slot, group, style);
  if (slot.ok) return &slot.info;
  if (style == 3) return font_face(group, 1);
  if (style != 0) return font_face(group, 0);
  return nullptr;
}

double layout_text(const FaceInfo* face, std::u16string_view text, std::vector<LaidGlyph>* glyphs) {
  FaceSlot* slot = slot_of(face);
  if (glyphs != nullptr) glyphs->clear();
  if (slot == nullptr) return 0;
  double x = 0;
  size_t i = 0;
  while (i < text.size()) {
    char32_t cp = text[i++];
    bool pair = false;
    if (cp >= 0xD800 && cp <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (char32_t(text[i]) - 0xDC00);
      ++i;
      pair = true;
    }
    unsigned long gi;
    double adv;
    if (cp == u'\n' || cp == u'\r') {
      gi = kNoGlyph;  // line breaks take no room and draw nothing
      adv = 0;
    } else {
      glyph_of(*slot, cp, &gi, &adv);
    }
    if (glyphs != nullptr) {
      glyphs->push_back(LaidGlyph{gi, x});
      if (pair) glyphs->push_back(LaidGlyph{kNoGlyph, x + adv});
    }
    x += adv;
  }
  return x;
}

}  // namespace vyr::gdiplus
