// The gauge records as the module and the host share them: the exported module record
// (Linkage), gauge headers, element lists and mouse rectangles, and the panel-service events the
// host sends to a gauge callback. Both sides are ours (the module and the desk host), so the
// layouts are fixed here.
//
// How a host uses them:
//   - Linkage.gauge_table lists the module's gauge headers, in table order, then a null pointer.
//     They are templates: for every gauge instance of its panel the host makes a copy of the
//     header (its own `parameters`, `instance_x` .. `instance_h`, and a zeroed `module_state`),
//     and its own copies of the elements (see ElementHeader), pointing `elements_list` of the
//     copy at them. The module then works only through the header it is called with.
//   - Element chains: an element's children are `next_element[0]`, `next_element[1]`, ... up to a
//     null entry. The module's show/hide helpers count element n as "n times the first child":
//     element 0 is the first element of the list, element 1 its first child, and so on.
//   - A static image element whose image flags carry kImageCreateDibSection is a drawing surface:
//     the host gives it a device context (`hdc`) and fills `pixel_width`/`pixel_height`; its
//     `width`/`height` are the design size of its bitmap. The host composites the background
//     bitmap, then the surface, and copies the surface only while bit 31 (kImageOnScreen) is
//     clear after the gauge's PRE_DRAW: the module clears it after each draw.
//   - Elements whose flags carry kImageHidden are not shown.
//   - String elements: the host calls `string_callback` with the element at each update; the
//     callback returns a value and may set `text` and the hidden bit.
//   - Mouse rectangles: a list of parent areas holding child areas, ended by kMouseEnd. A child's
//     box is relative to its parent's; a click inside a child whose `mouse_flags` include the
//     click kind calls its handler with the point relative to the child and the click kind.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// --- panel-service events of a gauge callback ---
constexpr uint32_t kPanelServicePreQuery = 0;
constexpr uint32_t kPanelServicePostQuery = 1;
constexpr uint32_t kPanelServicePreInstall = 2;
constexpr uint32_t kPanelServicePostInstall = 3;
constexpr uint32_t kPanelServicePreInitialize = 4;
constexpr uint32_t kPanelServicePostInitialize = 5;
constexpr uint32_t kPanelServicePreUpdate = 6;
constexpr uint32_t kPanelServicePostUpdate = 7;
constexpr uint32_t kPanelServicePreGenerate = 8;
constexpr uint32_t kPanelServicePostGenerate = 9;
constexpr uint32_t kPanelServicePreDraw = 10;
constexpr uint32_t kPanelServicePostDraw = 11;
constexpr uint32_t kPanelServicePreKill = 12;
constexpr uint32_t kPanelServicePostKill = 13;
constexpr uint32_t kPanelServiceConnectToWindow = 14;
constexpr uint32_t kPanelServiceDisconnect = 15;

// --- image flags of an element ---
constexpr uint32_t kImageUseTransparency = 0x00000001;
constexpr uint32_t kImageUseErase = 0x00000002;
constexpr uint32_t kImageUseBright = 0x00000004;
constexpr uint32_t kImageCreateDibSection = 0x00000020;  // the element is a drawing surface
constexpr uint32_t kImageUseLuminous = 0x00004000;       // lit at night: the "_LM" gauges' backgrounds
constexpr uint32_t kImageHidden = 0x40000000;            // not shown
constexpr uint32_t kImageOnScreen = 0x80000000;          // host: the shown picture is current

// --- element kinds ---
constexpr uint32_t kElementStaticImage = 1;
constexpr uint32_t kElementIcon = 2;
constexpr uint32_t kElementString = 3;
// A bitmap the host moves from its place at every update: across by a host variable times a
// scale, up and down by a callback's value times a scale (an inclinometer ball in its tube).
constexpr uint32_t kElementSlider = 4;

struct ElementHeader;
using StringElementCallback = double (*)(ElementHeader* element);

// One element of a gauge's element list. The module's templates carry the fixed part; the host's
// copies get the surface fields.
struct ElementHeader {
  uint32_t element_type = kElementStaticImage;
  uint32_t resource_id = 0;      // bitmap of the element (0: none of its own)
  int32_t x = 0;                 // position in the gauge, pixels of the gauge's background
  int32_t y = 0;
  int32_t width = 0;             // design size of the bitmap (a surface is made at this size)
  int32_t height = 0;
  uint32_t image_flags = 0;
  ElementHeader** next_element = nullptr;  // children, ended by a null entry; null: none
  // String elements: the value source and the text shown.
  StringElementCallback string_callback = nullptr;
  double source_value = 0.0;
  char text[16] = {};
  // Slider elements: the two sources, and the move (pixels) the host made at the last update.
  uint32_t slider_x_variable = 0;  // host variable number read for the horizontal move
  double slider_x_scale = 0.0;
  StringElementCallback slider_y_callback = nullptr;  // the vertical source
  double slider_y_scale = 0.0;
  double slider_dx = 0.0;
  double slider_dy = 0.0;
  // Filled by the host for a surface: its device context and pixel size (null / 0 otherwise).
  gdiplus::HDC hdc = nullptr;
  int32_t pixel_width = 0;
  int32_t pixel_height = 0;
};

// --- mouse rectangles ---
constexpr uint32_t kMouseEnd = 0;         // ends the list
constexpr uint32_t kMouseParent = 1;      // begins a parent area
constexpr uint32_t kMouseChild = 2;       // an area with a handler, inside the open parent
constexpr uint32_t kMouseParentEnd = 3;   // ends the open parent area

// Cursor shapes, as the host numbers its cursor types.
constexpr uint32_t kCursorNone = 0;
constexpr uint32_t kCursorUpArrow = 1;
constexpr uint32_t kCursorDownArrow = 2;
constexpr uint32_t kCursorHand = 5;

// Click kinds (mouse flags).
constexpr uint32_t kMouseLeftSingle = 0x20000000;
constexpr uint32_t kMouseLeftRelease = 0x00020000;
constexpr uint32_t kMouseRightSingle = 0x80000000;
constexpr uint32_t kMouseLeftDrag = 0x00080000;
// With kMouseLeftSingle: the handler is called again while the left button stays down.
constexpr uint32_t kMouseDownRepeat = 0x00040000;

// Handler of a child area: (x, y within the area, click kind) -> result for the host (0).
using MouseHandler = int32_t (*)(int32_t x, int32_t y, uint32_t mouse_flags);

struct MouseRect {
  uint32_t rect_type = kMouseEnd;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint32_t cursor = kCursorNone;
  uint32_t mouse_flags = 0;
  MouseHandler handler = nullptr;
};

// --- gauge headers ---
struct GaugeHeader;
// (the instance's gauge header, panel-service event, extra data that is not read).
using GaugeCallback = void (*)(GaugeHeader* gauge, uint32_t service_event, uintptr_t extra);

constexpr uint32_t kGaugeHeaderVersion = 0x320;

// Per-instance state the module keeps in the header; the host zeroes it when it makes the
// instance and never reads or writes it.
struct GaugeModuleState {
  bool drawing_connected;  // counted as a connected drawing gauge (GDI+ users)
};

// Natural alignment: every field is read in place by both sides, so no field may be misaligned.
struct GaugeHeader {
  uint32_t gauge_header_version = kGaugeHeaderVersion;
  const char* gauge_name = nullptr;
  ElementHeader** elements_list = nullptr;  // first entry: the first element of the list
  // The element-list routines of the gauge; each hands this gauge's own first element to the
  // host's routine of the same name.
  void (*query_routine)(GaugeHeader* gauge) = nullptr;
  void (*install_routine)(GaugeHeader* gauge, void* arg) = nullptr;
  void (*initialize_routine)(GaugeHeader* gauge) = nullptr;
  void (*update_routine)(GaugeHeader* gauge) = nullptr;
  void (*generate_routine)(GaugeHeader* gauge, uint32_t arg) = nullptr;
  void (*draw_routine)(GaugeHeader* gauge) = nullptr;
  void (*kill_routine)(GaugeHeader* gauge) = nullptr;
  uint32_t size_x_mm = 312;
  uint32_t size_y_mm = 0;
  MouseRect* mouse_rect = nullptr;
  GaugeCallback gauge_callback = nullptr;  // null for the popup openers
  uint32_t user_data = 0;
  // Filled by the host for an instance.
  const char* parameters = nullptr;  // the panel file's parameter text ("" when none)
  int32_t instance_x = 0;            // where the panel placed the instance, and its size
  int32_t instance_y = 0;
  int32_t instance_w = 0;
  int32_t instance_h = 0;
  void* host_data = nullptr;         // the host's own instance record
  GaugeModuleState module_state = {};
};

// The exported module record, packed on 4-byte boundaries as the host reads it (the host copies
// the fields out rather than taking their addresses).
constexpr uint32_t kModuleId = 0x13;
constexpr uint32_t kModuleVersion = 0x900;
constexpr int kGaugeCount = 54;

#pragma pack(push, 4)
struct ModuleLinkage {
  uint32_t module_id;
  void (*module_init)();
  void (*module_deinit)();
  uint32_t flags;
  uint32_t module_priority;
  uint32_t module_version;
  GaugeHeader* gauge_table[kGaugeCount + 1];  // the gauges in table order, then null
};
#pragma pack(pop)

static_assert(offsetof(ModuleLinkage, module_init) == 4);
static_assert(offsetof(ModuleLinkage, module_deinit) == 12);
static_assert(offsetof(ModuleLinkage, flags) == 20);
static_assert(offsetof(ModuleLinkage, module_priority) == 24);
static_assert(offsetof(ModuleLinkage, module_version) == 28);
static_assert(offsetof(ModuleLinkage, gauge_table) == 32);

// Providers handed over by the host before module_init, through the module's exported C
// function kInstallProvidersSymbol: void (const SimConnectProvider*, const FsuipcProvider*,
// const InputProvider*). A null table leaves that platform absent.
constexpr const char* kInstallProvidersSymbol = "vyr_install_providers";
// The module back to its load-time state, through the exported C function kResetSymbol: void ().
// The desk host calls it when it opens the module file: a file that dlclose leaves mapped (its
// unique symbols keep it) would otherwise hand the next load the state of the last run.
constexpr const char* kResetSymbol = "vyr_reset_module";
constexpr const char* kLinkageSymbol = "Linkage";
constexpr const char* kImportTableSymbol = "ImportTable";

}  // namespace vyr
