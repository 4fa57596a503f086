// The desk host's panel file reader: windows, gauges in panel order, and refusals with line numbers.
#include <gtest/gtest.h>

#include "host/panel_file.h"

namespace {

using vyr::host::FileError;
using vyr::host::PanelFile;
using vyr::host::parse_panel_text;

// Feeds panel text to the parser as string literals and checks either the windows and gauges that
// come out or the refusal that does. Accepted input fills a PanelFile; refused input returns false
// and fills a FileError with file name, line and reason, which message() joins into one string.
// The strict number parsers are checked on their own at the end. The tests share no state, so each
// can run alone.
TEST(PanelFile, ReadsWindowsAndGaugesInNumberOrder) {
  const char* text =
      "// a test panel\n"
      "[Window Titles]\n"
      "Window00=Main\n"
      "Window01=MCU popup\n"
      "\n"
      "[Window01]\n"
      "ident=4001\n"
      "size_mm=501,386\r\n"
      "gauge01=vyr1!MCU_OPEN, 5, 6\n"
      "gauge00=vyr1!MCU, 0, 0, 501, 386, B737  // the control unit\n"
      "\n"
      "[Window00]\n"
      "size_mm=1024,768\n"
      "file=panel.bmp\n"
      "gauge00=vyr1!QV_B737_ND, 10, 20, 281, 337, VC2\n"
      "gauge01=other!ALTIMETER, 1, 2, 3, 4\n"
      "gauge02=vyr1!SERVER, -5, 0, , , an aircraft, with a comma\n"
      "[Views]\n"
      "VIEW_FORWARD_DIR=0,0,0\n";
  PanelFile p;
  FileError e;
  ASSERT_TRUE(parse_panel_text(text, "panel.cfg", p, e)) << e.message();
  ASSERT_EQ(p.windows.size(), 2u);
  const auto& main = p.windows[0];
  EXPECT_EQ(main.number, 0);
  EXPECT_EQ(main.ident, 0u);
  EXPECT_TRUE(main.visible);
  EXPECT_EQ(main.title, "Main");
  EXPECT_EQ(main.width, 1024);
  ASSERT_EQ(main.gauges.size(), 3u);
  EXPECT_EQ(main.gauges[0].name, "QV_B737_ND");
  EXPECT_EQ(main.gauges[0].parameter, "VC2");
  EXPECT_EQ(main.gauges[0].line, 15);
  EXPECT_EQ(main.gauges[1].module, "other");
  EXPECT_EQ(main.gauges[2].x, -5);
  // Empty width and height fields read as 0, as do fields left out at the end. Whatever follows
  // the fifth comma is the parameter, further commas included.
  EXPECT_EQ(main.gauges[2].w, 0);
  EXPECT_EQ(main.gauges[2].parameter, "an aircraft, with a comma");
  const auto& popup = p.windows[1];
  EXPECT_EQ(popup.ident, 4001u);
  EXPECT_FALSE(popup.visible);
  EXPECT_EQ(popup.title, "MCU popup");
  EXPECT_EQ(popup.height, 386);
  ASSERT_EQ(popup.gauges.size(), 2u);
  // gauge00 stands after gauge01 in the text, so finding it at index 0 proves the sorting. The
  // trailing // remark and the spaces before it are cut from its parameter.
  EXPECT_EQ(popup.gauges[0].name, "MCU");
  EXPECT_EQ(popup.gauges[0].parameter, "B737");
  EXPECT_EQ(popup.gauges[0].w, 501);
  EXPECT_EQ(popup.gauges[1].name, "MCU_OPEN");
  EXPECT_EQ(popup.gauges[1].h, 0);
  EXPECT_EQ(popup.gauges[1].parameter, "");
}

TEST(PanelFile, IdentsAndVisibility) {
  PanelFile p;
  FileError e;
  // MAIN_PANEL is a name accepted as an ident, and 0x0FA2 is hexadecimal for 4002. An explicit
  // visible key overrides the default in both directions.
  ASSERT_TRUE(parse_panel_text("[Window00]\nident=MAIN_PANEL\nvisible=0\n[Window02]\nident=0x0FA2\nvisible=1\n", "p",
                               p, e))
      << e.message();
  EXPECT_FALSE(p.windows[0].visible);
  EXPECT_EQ(p.windows[1].ident, 4002u);
  EXPECT_TRUE(p.windows[1].visible);
}

struct Refusal {
  const char* text;
  int line;
  const char* reason_part;
};

TEST(PanelFile, RefusesMalformedLinesWithTheirLineNumber) {
  const Refusal cases[] = {
      {"gauge00=vyr1!MCU,0,0\n", 1, "outside any section"},
      {"[Window00]\n[Window00]\n", 2, "twice"},
      {"[Window00\n", 1, "']'"},
      {"[Window00]\nthis is no key\n", 2, "key=value"},
      {"[Window00]\ngauge00=MCU, 0, 0\n", 2, "module!gauge"},
      {"[Window00]\ngauge00=vyr1!, 0, 0\n", 2, "name"},
      {"[Window00]\ngauge00=vyr1!MCU\n", 2, "x, y"},
      {"[Window00]\ngauge00=vyr1!MCU, 1x, 0\n", 2, "bad x"},
      {"[Window00]\ngauge00=vyr1!MCU, 1, 99999999999\n", 2, "bad y"},
      {"[Window00]\ngauge00=vyr1!MCU, 1, 2, -3\n", 2, "bad width"},
      {"[Window00]\ngauge00=vyr1!MCU, 1, 2, 3, 4.5\n", 2, "bad height"},
      {"[Window00]\ngauge00=vyr1!MCU, 1, 2, 4097, 4\n", 2, "bad width"},
      {"[Window00]\nsize_mm=8193,10\n", 2, "size_mm"},
      {"[Window00]\ngauge00=vyr1!MCU, 1, 2\n\ngauge00=vyr1!LNAV, 1, 2\n", 4, "twice"},
      {"[Window00]\nident=MAIN\n", 2, "ident"},
      {"[Window00]\nident=4294967296\n", 2, "ident"},
      {"[Window00]\nvisible=yes\n", 2, "visible"},
      {"[Window00]\nsize_mm=100\n", 2, "size_mm"},
      {"[Window00]\n[Window01]\nvisible=1\n", 2, "no ident"},
      {"[Window00]\n[Window01]\nident=0\n", 2, "used by window 0"},
      {"[Window Titles]\njunk\n", 2, "title"},
  };
  for (const auto& c : cases) {
    PanelFile p;
    FileError e;
    EXPECT_FALSE(parse_panel_text(c.text, "x.cfg", p, e)) << c.text;
    EXPECT_EQ(e.line, c.line) << c.text << " -> " << e.message();
    EXPECT_NE(e.reason.find(c.reason_part), std::string::npos) << c.text << " -> " << e.message();
    EXPECT_EQ(e.file, "x.cfg");
    EXPECT_EQ(e.message().rfind("x.cfg:" + std::to_string(c.line) + ": ", 0), 0u) << e.message();
  }
}

TEST(PanelFile, MissingFileIsRefusedWithItsName) {
  PanelFile p;
  FileError e;
  EXPECT_FALSE(vyr::host::load_panel_file("/nonexistent/panel.cfg", p, e));
  EXPECT_EQ(e.line, 0);
  EXPECT_NE(e.message().find("/nonexistent/panel.cfg"), std::string::npos);
}

TEST(PanelFile, StrictNumbers) {
  int64_t v = 0;
  // Spaces around the number are accepted, but trailing letters, an empty text or a value outside
  // the given bounds are refused; 101 misses the upper bound by one.
  EXPECT_TRUE(vyr::host::parse_strict_int(" -12 ", -100, 100, v));
  EXPECT_EQ(v, -12);
  EXPECT_FALSE(vyr::host::parse_strict_int("12abc", -100, 100, v));
  EXPECT_FALSE(vyr::host::parse_strict_int("", -100, 100, v));
  EXPECT_FALSE(vyr::host::parse_strict_int("101", -100, 100, v));
  uint32_t u = 0;
  EXPECT_TRUE(vyr::host::parse_strict_u32("0x10163", u));
  EXPECT_EQ(u, 0x10163u);
  EXPECT_TRUE(vyr::host::parse_strict_u32("4294967295", u));
  EXPECT_FALSE(vyr::host::parse_strict_u32("-1", u));
  EXPECT_FALSE(vyr::host::parse_strict_u32("0x", u));
  double d = 0;
  EXPECT_TRUE(vyr::host::parse_strict_double("-1.5e3", d));
  EXPECT_EQ(d, -1500.0);
  EXPECT_FALSE(vyr::host::parse_strict_double("nan", d));
  // 1e999 is well formed but beyond the range of a double, so it is refused rather than read as
  // infinity.
  EXPECT_FALSE(vyr::host::parse_strict_double("1e999", d));
  EXPECT_FALSE(vyr::host::parse_strict_double("1.0x", d));
}

}  // namespace
