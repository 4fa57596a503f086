// The panel runner against a small module of the test's own: the order of the host's events,
// instances, surfaces and the on-screen flag, clicks on overlapping rectangles, typing, and
// the composited snapshot.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "host/desk_sim.h"
#include "host/panel_runner.h"

#include "tests/support/temp_sim.h"

namespace {

using namespace vyr;
using namespace vyr::host;

// Drives a PanelRunner with a made-up gauge module whose callbacks write down what reaches them.
// The static elements, rectangles and headers form the module's templates, test_linkage ties them
// together, and test_module() wraps that in the GaugeModule that load() takes. The fixture parses
// one panel and loads it; a test then starts the runner, runs frames, clicks, types or takes
// pictures, and compares the recorded calls and pixels. The recorders are globals because the
// callbacks are plain functions, so the fixture clears the call lists and the draw count before
// each test.
struct Call {
  std::string gauge;
  uint32_t event;
  std::string parameter;
};
std::vector<Call> g_calls;
std::vector<std::string> g_log;
int g_draws = 0;
// SetUp does not touch this switch, so a test that sets it must set it back to false for the tests
// that follow.
bool g_flag_every_other = false;
const PanelFunctions* g_panel_at_init = nullptr;
const SimConnectProvider* g_simconnect = nullptr;
// The import table the host fills in: one entry for the panel functions, then an entry with id 0
// that ends the table.
ImportRecord g_imports = {{kImportPanels, nullptr}, {0, nullptr}};

void screen_callback(GaugeHeader* gauge, uint32_t event, uintptr_t) {
  // A null parameter pointer is logged as "?", which keeps it apart from an empty parameter
  // string.
  g_calls.push_back({gauge->gauge_name, event, gauge->parameters ? gauge->parameters : "?"});
  if (event != kPanelServicePreDraw) return;
  // The surface is reached through the header passed in, not through the static screen_surface, so
  // the drawing goes to the instance's own copy. It relies on the surface being the first child of
  // the first element.
  ElementHeader* surface = gauge->elements_list[0]->next_element[0];
  ++g_draws;
  // Draws a colour of its draw count; clears the on-screen flag on every draw, or only on
  // every other one.
  uint32_t colour = 0xFF000000u | static_cast<uint32_t>(g_draws);
  for (int32_t k = 0; k < surface->pixel_width * surface->pixel_height; ++k) surface->hdc->pixels[k] = colour;
  // With the switch on, odd draws clear the flag and even draws leave it set: draw 1 is shown,
  // draw 2 is not, draw 3 is.
  if (!g_flag_every_other || g_draws % 2 == 1) surface->image_flags &= ~kImageOnScreen;
}
void panel_callback(GaugeHeader* gauge, uint32_t event, uintptr_t) {
  g_calls.push_back({gauge->gauge_name, event, gauge->parameters ? gauge->parameters : "?"});
}
int32_t outer_key(int32_t x, int32_t y, uint32_t flags) {
  g_log.push_back("outer " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(flags));
  return 0;
}
int32_t inner_key(int32_t x, int32_t y, uint32_t flags) {
  g_log.push_back("inner " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(flags));
  return 0;
}
// The module's own start and stop go into the same list as the gauge events, under the made-up
// numbers 100 and 101, so that one comparison covers their order too. Reading the import pointer
// here shows whether the host filled it before this call.
void module_init_fn() {
  g_calls.push_back({"module", 100, ""});
  g_panel_at_init = static_cast<const PanelFunctions*>(g_imports.panels.pointer);
}
void module_deinit_fn() { g_calls.push_back({"module", 101, ""}); }
void install_providers(const SimConnectProvider* s, const FsuipcProvider*, const InputProvider*) { g_simconnect = s; }

// SCREEN: a 100 x 80 bezel (resource 1) with a 60 x 40 surface (resource 2) at (20, 10) and a
// hidden lamp (resource 3); PANEL: a 50 x 50 background without callback-drawn surface.
ElementHeader screen_surface = [] {
  ElementHeader e;
  e.resource_id = 2;
  e.x = 20;
  e.y = 10;
  e.width = 60;
  e.height = 40;
  // kImageCreateDibSection is what gives an element a surface to draw on. No other element of this
  // gauge has it, so each SCREEN instance has exactly one surface.
  e.image_flags = kImageUseBright | kImageCreateDibSection;
  return e;
}();
ElementHeader screen_lamp = [] {
  ElementHeader e;
  e.element_type = kElementIcon;
  e.resource_id = 3;
  e.x = 2;
  e.y = 70;
  e.width = 8;
  e.height = 8;
  e.image_flags = kImageHidden;
  return e;
}();
// The order matters: screen_callback draws on child 0, and an instance's elements come out as
// bezel, surface, lamp, which is why the snapshot test finds the lamp at index 2. The null pointer
// ends the list.
ElementHeader* screen_children[] = {&screen_surface, &screen_lamp, nullptr};
ElementHeader screen_bezel = [] {
  ElementHeader e;
  e.resource_id = 1;
  e.width = 100;
  e.height = 80;
  e.next_element = screen_children;
  return e;
}();
ElementHeader* screen_list[] = {&screen_bezel, nullptr};
// The two areas overlap in bitmap pixels: the outer spans 10 to 50 both ways, the inner 20 to 30.
// The inner child has no size of its own and takes its parent's 10 x 10. The outer asks for press
// and release, the inner for the press alone, and the empty entry ends the table.
MouseRect screen_rects[] = {
    {kMouseParent, 10, 10, 40, 40, kCursorNone, 0, nullptr},
    {kMouseChild, 0, 0, 40, 40, kCursorHand, kMouseLeftSingle | kMouseLeftRelease, outer_key},
    {kMouseParentEnd, 0, 0, 0, 0, kCursorNone, 0, nullptr},
    {kMouseParent, 20, 20, 10, 10, kCursorNone, 0, nullptr},
    {kMouseChild, 0, 0, 0, 0, kCursorHand, kMouseLeftSingle, inner_key},
    {kMouseParentEnd, 0, 0, 0, 0, kCursorNone, 0, nullptr},
    {},
};
ElementHeader panel_bg = [] {
  ElementHeader e;
  e.resource_id = 4;
  e.width = 50;
  e.height = 50;
  return e;
}();
ElementHeader* panel_list[] = {&panel_bg, nullptr};

GaugeHeader make_header(const char* name, ElementHeader** list, MouseRect* rects, GaugeCallback cb) {
  GaugeHeader h;
  h.gauge_name = name;
  h.elements_list = list;
  h.mouse_rect = rects;
  h.gauge_callback = cb;
  return h;
}
GaugeHeader screen_header = make_header("SCREEN", screen_list, screen_rects, screen_callback);
GaugeHeader panel_header = make_header("PANEL", panel_list, nullptr, panel_callback);
// This gauge has neither elements nor a callback, only the rectangles it shares with SCREEN, so it
// covers the paths where the host finds nothing to draw and nobody to call.
GaugeHeader opener_header = make_header("OPENER", nullptr, screen_rects, nullptr);

ModuleLinkage test_linkage = [] {
  // The braces zero the whole struct, so the gauge table is null after the entries set below, and
  // that first null ends it.
  ModuleLinkage l{};
  l.module_id = kModuleId;
  l.module_init = module_init_fn;
  l.module_deinit = module_deinit_fn;
  l.gauge_table[0] = &screen_header;
  l.gauge_table[1] = &panel_header;
  l.gauge_table[2] = &opener_header;
  return l;
}();

GaugeModule test_module() {
  GaugeModule m;
  m.path = "(test)";
  std::string why;
  // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used in
  // a function that returns one.
  EXPECT_TRUE(read_linkage(&test_linkage, m, why)) << why;
  m.import_table = &g_imports;
  m.install_providers = install_providers;
  return m;
}

// The loaded instances are, in order, PANEL, SCREEN with B737, SCREEN with WN, and OPENER. The
// first SCREEN is given 200 x 160, twice its bezel's 100 x 80; the second has no size and keeps
// its own.
const char* kPanel =
    "[Window00]\n"
    "gauge00=vyr1!PANEL, 0, 0, 0, 0, first\n"
    "gauge01=vyr1!SCREEN, 100, 0, 200, 160, B737\n"
    "gauge02=other!CLOCK, 0, 0\n"
    "[Window01]\n"
    "ident=4001\n"
    "gauge00=vyr1!SCREEN, 0, 0, , , WN\n"
    "gauge01=vyr1!OPENER, 0, 0\n";

class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    g_log.clear();
    g_draws = 0;
    // A fatal failure in SetUp keeps the test body from running, so the tests may take a loaded
    // runner for granted. Starting it is left to them, as one checks the state before the start.
    ASSERT_TRUE(parse_panel_text(kPanel, "panel.cfg", panel, error)) << error.message();
    ASSERT_TRUE(runner.load(test_module(), panel, error)) << error.message();
  }
  std::vector<std::pair<std::string, uint32_t>> calls() const {
    std::vector<std::pair<std::string, uint32_t>> out;
    // Entries read "SCREEN/B737" for a gauge and plain "module" for the module's own calls, whose
    // parameter is empty.
    for (const auto& c : g_calls) out.emplace_back(c.gauge + (c.parameter.empty() ? "" : "/" + c.parameter), c.event);
    return out;
  }
  // The runner is built on sim, so sim must be declared before it: members are constructed in this
  // order and destroyed in the reverse one.
  DeskSim sim;
  PanelRunner runner{sim};
  PanelFile panel;
  FileError error;
};

TEST_F(Runner, StartUpFramesAndStopInTheHostsOrder) {
  ASSERT_EQ(runner.instances().size(), 4u);  // the other module's gauge is not ours
  runner.start();
  EXPECT_EQ(g_panel_at_init, sim.panel_table());
  EXPECT_EQ(g_simconnect, sim.simconnect_provider());
  using P = std::pair<std::string, uint32_t>;
  // Each gauge gets 2, 3 and 4 in a row before the next gauge begins, while 14 goes round only
  // after the last gauge has had its three.
  std::vector<P> start = {
      {"module", 100},
      {"PANEL/first", 2}, {"PANEL/first", 3}, {"PANEL/first", 4},
      {"SCREEN/B737", 2}, {"SCREEN/B737", 3}, {"SCREEN/B737", 4},
      {"SCREEN/WN", 2},   {"SCREEN/WN", 3},   {"SCREEN/WN", 4},
      {"PANEL/first", 14}, {"SCREEN/B737", 14}, {"SCREEN/WN", 14},
  };
  EXPECT_EQ(calls(), start);
  // The opener has no callback: its events are sent to nobody, but in their place in the order.
  EXPECT_EQ(runner.sent_events().size(), 16u);

  g_calls.clear();
  runner.frame();
  EXPECT_EQ(sim.tick_count(), 1u);
  // Window 4001 is hidden: its gauges are updated but not drawn.
  std::vector<P> frame = {{"PANEL/first", 6}, {"SCREEN/B737", 6}, {"SCREEN/WN", 6}, {"PANEL/first", 10}, {"SCREEN/B737", 10}};
  EXPECT_EQ(calls(), frame);

  sim.set_window_visible(4001, true);
  g_calls.clear();
  runner.frames(2);
  EXPECT_EQ(sim.tick_count(), 3u);
  // Three gauges with a callback, two events each now that window 4001 shows, over two frames: 3 *
  // 2 * 2 = 12.
  EXPECT_EQ(g_calls.size(), 12u);
  EXPECT_EQ(calls().back(), P("SCREEN/WN", 10));
  // With recording off the gauges still get their events; the log stays where it was.
  const size_t logged = runner.sent_events().size();
  runner.record_events(false);
  g_calls.clear();
  runner.frame();
  EXPECT_EQ(g_calls.size(), 6u);
  EXPECT_EQ(runner.sent_events().size(), logged);
  runner.record_events(true);

  g_calls.clear();
  runner.stop();
  std::vector<P> stop = {{"PANEL/first", 15}, {"SCREEN/B737", 15}, {"SCREEN/WN", 15}, {"module", 101}};
  EXPECT_EQ(calls(), stop);
  // Stopping takes back what starting handed out: the import pointer and the provider are null
  // again, so the module keeps no pointers into sim.
  EXPECT_EQ(g_imports.panels.pointer, nullptr);
  EXPECT_EQ(g_simconnect, nullptr);
}

TEST_F(Runner, InstancesHaveTheirOwnElementsScaledSurfacesAndParameters) {
  const auto& big = *runner.instances()[1];
  const auto& own = *runner.instances()[2];
  EXPECT_EQ(big.placed.w, 200);
  EXPECT_DOUBLE_EQ(big.sx, 2.0);
  EXPECT_EQ(own.placed.w, 100);  // no size given: the gauge's own
  EXPECT_EQ(own.placed.h, 80);
  ASSERT_EQ(big.surfaces.size(), 1u);
  // The surface is made at the size shown, not the template's: 60 x 40 at a scale of 2 gives 120 x
  // 80, and the callback reads that size from pixel_width and pixel_height.
  EXPECT_EQ(big.surfaces[0].element->pixel_width, 120);
  EXPECT_EQ(big.surfaces[0].element->pixel_height, 80);
  EXPECT_EQ(own.surfaces[0].element->pixel_width, 60);
  EXPECT_NE(big.surfaces[0].element, own.surfaces[0].element);
  EXPECT_NE(big.header.elements_list[0], screen_list[0]);  // copies, not the module's templates
  EXPECT_EQ(screen_surface.hdc, nullptr);
  EXPECT_STREQ(big.header.parameters, "B737");
  EXPECT_STREQ(own.header.parameters, "WN");
  EXPECT_EQ(big.header.instance_x, 100);
  EXPECT_TRUE(sim.window_visible(0));
  EXPECT_FALSE(sim.window_visible(4001));
}

TEST_F(Runner, OnlyAPictureWhoseOnScreenFlagWasClearedReachesTheScreen) {
  g_flag_every_other = true;
  runner.start();
  runner.frame();  // draw 1, flag cleared: shown
  const auto& g = *runner.instances()[1];
  EXPECT_EQ(g.surfaces[0].shown.at(0, 0), 0xFF000001u);
  // Having copied the picture, the host sets the flag again; otherwise draw 2, which leaves the
  // flag alone, would be shown as well.
  EXPECT_TRUE(g.surfaces[0].element->image_flags & kImageOnScreen);
  runner.frame();  // draw 2, flag left set: the screen keeps draw 1
  EXPECT_EQ(g.surfaces[0].shown.at(0, 0), 0xFF000001u);
  EXPECT_EQ(g.surfaces[0].copies, 1);
  runner.frame();  // draw 3
  EXPECT_EQ(g.surfaces[0].shown.at(0, 0), 0xFF000003u);
  g_flag_every_other = false;
  runner.stop();
}

TEST_F(Runner, SnapshotCompositesBackgroundSurfaceAndVisibleLights) {
  runner.start();
  runner.frame();
  auto& g = *runner.instances()[1];
  Picture p = runner.composite(g);
  ASSERT_EQ(p.width, 200);
  ASSERT_EQ(p.height, 160);
  EXPECT_EQ(p.at(40 + 5, 20 + 5), 0xFF000001u);  // the surface at (20, 10) times 2
  EXPECT_NE(p.at(2, 2), 0xFF000001u);            // the bezel
  // The lamp covers x 4 to 20 and y 140 to 156 at twice its size, so the first point lies in it
  // and the second on bare bezel; equal colours mean nothing was drawn there.
  EXPECT_EQ(p.at(6, 148), p.at(30, 148));        // the hidden lamp is not shown
  g.elements[2]->image_flags &= ~kImageHidden;
  Picture lit = runner.composite(g);
  EXPECT_NE(lit.at(8, 148), p.at(8, 148));  // the lamp at (2, 70) times 2
  const vyr::test::TempFolder folder;
  const std::string path = folder.file("snapshot.png");
  std::string why;
  // The target is a gauge name, its number counted from 1, whether a window is given, and that
  // window's ident.
  ASSERT_TRUE(runner.snapshot({"SCREEN", 1, false, 0}, path, why)) << why;
  Picture back;
  ASSERT_TRUE(read_png(path, back));
  EXPECT_EQ(back.width, 200);
  EXPECT_EQ(back.at(45, 25), 0xFF000002u);  // drawn anew for the picture: what the gauge draws now
  std::filesystem::remove(path);
  runner.stop();
}

// The picture is drawn in a copy of the run: the run's own gauges, events, screen and tick stay
// as they were, and its next frame is the one it would have drawn without the picture.
TEST_F(Runner, ASnapshotLeavesTheRunAsItWas) {
  runner.start();
  runner.frames(3);
  const auto& g = *runner.instances()[1];
  const size_t events = runner.sent_events().size();
  const uint64_t ticks = sim.tick_count();
  const vyr::test::TempFolder folder;
  std::string why;
  // Two rounds show that one picture does not affect the next: both overwrite the same files, and
  // the second round must still draw colour 4.
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(runner.snapshot({"SCREEN", 1, false, 0}, folder.file("gauge.png"), why)) << why;
    ASSERT_TRUE(runner.window_snapshot(0, folder.file("window.png"), why)) << why;
  }
  Picture gauge, window;
  ASSERT_TRUE(read_png(folder.file("gauge.png"), gauge));
  ASSERT_TRUE(read_png(folder.file("window.png"), window));
  EXPECT_EQ(gauge.at(45, 25), 0xFF000004u);
  // The callback counts draws in a plain global. The picture holds draw 4 while the count here is
  // still 3, so the copy that drew it has globals of its own.
  EXPECT_EQ(g_draws, 3);
  EXPECT_EQ(runner.sent_events().size(), events);
  EXPECT_EQ(sim.tick_count(), ticks);
  EXPECT_EQ(g.surfaces[0].shown.at(0, 0), 0xFF000003u);
  EXPECT_EQ(g.surfaces[0].copies, 3);
  runner.frame();
  EXPECT_EQ(g.surfaces[0].shown.at(0, 0), 0xFF000004u);
  // A window the panel lacks is refused before anything is drawn.
  EXPECT_FALSE(runner.window_snapshot(77, folder.file("none.png"), why));
  EXPECT_EQ(why, "the panel has no window 77");
  EXPECT_FALSE(std::filesystem::exists(folder.file("none.png")));
  runner.stop();
}

TEST_F(Runner, ClicksReachTheTopmostRectangleInBitmapPixelsWithPressAndRelease) {
  runner.start();
  std::string why;
  // SCREEN#1 is shown at twice its size: (50, 50) on the panel is (25, 25) in the bitmap, inside
  // both rectangles; the later one takes it, 5,5 into it, and answers only the press.
  ASSERT_TRUE(runner.click({"SCREEN", 1, false, 0}, 50, 50, kMouseLeftSingle, why)) << why;
  ASSERT_EQ(g_log.size(), 1u);
  EXPECT_EQ(g_log[0], "inner 5,5 " + std::to_string(kMouseLeftSingle));
  g_log.clear();
  // (30, 30) -> (15, 15): only the outer one, which answers press and release.
  ASSERT_TRUE(runner.click({"SCREEN", 1, false, 0}, 30, 30, kMouseLeftSingle, why)) << why;
  ASSERT_EQ(g_log.size(), 2u);
  EXPECT_EQ(g_log[0], "outer 5,5 " + std::to_string(kMouseLeftSingle));
  EXPECT_EQ(g_log[1], "outer 5,5 " + std::to_string(kMouseLeftRelease));

  // (2, 2) becomes bitmap pixel (1, 1), on the gauge but in neither area, while x = 500 is beyond
  // its width of 200. The two misses have different reasons.
  EXPECT_FALSE(runner.click({"SCREEN", 1, false, 0}, 2, 2, kMouseLeftSingle, why));
  EXPECT_NE(why.find("no mouse rectangle"), std::string::npos) << why;
  EXPECT_FALSE(runner.click({"SCREEN", 1, false, 0}, 500, 2, kMouseLeftSingle, why));
  EXPECT_NE(why.find("outside"), std::string::npos) << why;
  // Number 2 is the SCREEN in the still hidden window 4001, and number 3 does not exist, as CLOCK
  // belongs to another module and only two SCREENs are loaded.
  EXPECT_FALSE(runner.click({"SCREEN", 2, false, 0}, 30, 30, kMouseLeftSingle, why));
  EXPECT_NE(why.find("hidden"), std::string::npos) << why;
  EXPECT_FALSE(runner.click({"SCREEN", 3, false, 0}, 30, 30, kMouseLeftSingle, why));
  EXPECT_NE(why.find("2 instances"), std::string::npos) << why;
  EXPECT_FALSE(runner.click({"CLOCK", 1, false, 0}, 30, 30, kMouseLeftSingle, why));
  sim.set_window_visible(4001, true);
  // With a window given the count runs within it, so number 1 is now the WN instance. It is shown
  // at its own size, so panel and bitmap pixels are the same.
  EXPECT_TRUE(runner.click({"SCREEN", 1, true, 4001}, 30, 30, kMouseLeftSingle, why)) << why;
  EXPECT_TRUE(runner.click({"OPENER", 1, false, 0}, 15, 15, kMouseLeftSingle, why)) << why;
  runner.stop();
}

TEST_F(Runner, TypingPressesEachKeyForAFrameThroughTheHookAndTheDevice) {
  runner.start();
  std::vector<std::pair<uintptr_t, intptr_t>> messages;
  // The hook lambda captures nothing, and a static pointer can be used inside it without a
  // capture. It is set anew on every run because messages is a local.
  static std::vector<std::pair<uintptr_t, intptr_t>>* seen;
  seen = &messages;
  sim.keyboard.hook = [](int32_t, uintptr_t key, intptr_t data) -> intptr_t {
    seen->emplace_back(key, data);
    return 1;
  };
  runner.type_text("K1{ENTER}");
  // Three keys, {ENTER} being one of them, take a frame pressed and a frame released each: 3 * 2 =
  // 6. The hook likewise hears each key twice, so entries 0, 2 and 4 are the presses.
  EXPECT_EQ(runner.frame_count(), 6u);
  ASSERT_EQ(messages.size(), 6u);
  EXPECT_EQ(messages[4].first, uintptr_t(0x0D));
  // Bits 16 to 23 of a Windows key message's data hold the scan code, hence the shift and the
  // mask.
  EXPECT_EQ((messages[4].second >> 16) & 0xFF, 0x1C);
  EXPECT_EQ(messages[0].first, uintptr_t('K'));
  EXPECT_EQ((messages[0].second >> 16) & 0xFF, 0x25);  // the K key's scan code
  EXPECT_EQ(messages[2].first, uintptr_t('1'));
  EXPECT_EQ((messages[2].second >> 16) & 0xFF, 0x02);
  EXPECT_EQ(sim.keyboard.device_state[0x25], 0);  // released again
  // The hook writes through seen into a local vector, so it is taken out before that vector goes
  // away.
  sim.keyboard.hook = nullptr;
  runner.stop();
}

TEST(RunnerLoad, AGaugeTheModuleLacksIsRefusedWithItsLine) {
  DeskSim sim;
  PanelRunner runner(sim);
  PanelFile panel;
  FileError error;
  ASSERT_TRUE(parse_panel_text("[Window00]\ngauge00=vyr1!PANEL, 0, 0\n\ngauge01=vyr1!NOPE, 0, 0\n", "p.cfg", panel, error));
  EXPECT_FALSE(runner.load(test_module(), panel, error));
  EXPECT_EQ(error.line, 4);
  EXPECT_EQ(error.message(), "p.cfg:4: vyr1 has no gauge 'NOPE'");
  EXPECT_TRUE(runner.instances().empty());
}

}  // namespace

namespace {

TEST(RunnerLoad, ALinkageThatIsNotAGaugeModulesIsRefused) {
  vyr::ModuleLinkage l = test_linkage;
  vyr::host::GaugeModule m;
  std::string why;
  l.module_id = 0x14;
  EXPECT_FALSE(vyr::host::read_linkage(&l, m, why));
  // Each case starts from a fresh copy, so that just one field is wrong at a time and a refusal
  // can only come from that field.
  l = test_linkage;
  l.gauge_table[0] = nullptr;  // an empty table
  EXPECT_FALSE(vyr::host::read_linkage(&l, m, why));
  l = test_linkage;
  l.module_init = nullptr;
  EXPECT_FALSE(vyr::host::read_linkage(&l, m, why));
  EXPECT_FALSE(vyr::host::read_linkage(nullptr, m, why));
  EXPECT_TRUE(vyr::host::read_linkage(&test_linkage, m, why));
  // The same m went through the refused attempts before; three gauges here show that nothing from
  // those was added to it.
  EXPECT_EQ(m.gauges.size(), 3u);
}

}  // namespace

namespace {

// A gauge whose elements claim absurd sizes: the host bounds what it makes.
vyr::ElementHeader huge_surface = [] {
  vyr::ElementHeader e;
  e.width = 1000000;
  e.height = 3;
  e.image_flags = vyr::kImageCreateDibSection;
  return e;
}();
vyr::ElementHeader* huge_children[] = {&huge_surface, nullptr};
vyr::ElementHeader huge_bg = [] {
  vyr::ElementHeader e;
  e.resource_id = 9;
  e.width = 2000000;
  e.height = 10;
  e.next_element = huge_children;
  return e;
}();
vyr::ElementHeader* huge_list[] = {&huge_bg, nullptr};
vyr::GaugeHeader huge_header = make_header("HUGE", huge_list, nullptr, panel_callback);

TEST(RunnerLoad, ElementsOfAbsurdSizeGetBoundedSurfaces) {
  vyr::ModuleLinkage l = test_linkage;
  // Takes the place of the null that ended the table in this local copy; the entry after it is
  // still null, and test_linkage itself is unchanged.
  l.gauge_table[3] = &huge_header;
  GaugeModule m;
  std::string why;
  ASSERT_TRUE(read_linkage(&l, m, why)) << why;
  DeskSim sim;
  PanelRunner runner(sim);
  PanelFile panel;
  FileError error;
  ASSERT_TRUE(parse_panel_text("[Window00]\ngauge00=vyr1!HUGE, 0, 0\n", "p.cfg", panel, error));
  ASSERT_TRUE(runner.load(m, panel, error)) << error.message();
  const auto& g = *runner.instances()[0];
  ASSERT_EQ(g.surfaces.size(), 1u);
  EXPECT_LE(g.surfaces[0].element->pixel_width, 4096);
  // A gauge fills as many pixels as its element claims, as screen_callback does, so the claimed
  // size must match the real buffer or the loop would write past its end.
  EXPECT_EQ(g.surfaces[0].element->pixel_width, g.surfaces[0].pixels->width());
  EXPECT_EQ(g.surfaces[0].element->pixel_height, g.surfaces[0].pixels->height());
  EXPECT_LE(g.placed.w, 4096);
  Picture p = runner.composite(g);
  EXPECT_LE(p.width, 4096);
  // Only the side that is too long is cut: the height of 10 stays, and the proportions are not
  // kept.
  EXPECT_EQ(p.height, 10);
}

}  // namespace
