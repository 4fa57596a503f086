// Start and stop of the drawing library, shared by every drawing gauge through a count of the
// connected instances.
#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

uintptr_t start_gdiplus() {
  // A second start-up would orphan the running token: it would never be shut down.
  if (gdiplus_token != 0) return gdiplus_token;
  gdiplus::GdiplusStartupInput input;
  input.GdiplusVersion = 1;
  input.DebugEventCallback = nullptr;
  input.SuppressBackgroundThread = false;
  input.SuppressExternalCodecs = false;
  gdiplus::ULONG_PTR token = 0;
  if (gdiplus::GdiplusStartup(&token, &input, nullptr) != gdiplus::Ok) token = 0;
  gdiplus_token = token;
  return token;
}

uintptr_t stop_gdiplus(uintptr_t token) {
  if (token != 0) gdiplus::GdiplusShutdown(token);
  return 0;
}

void connect_drawing_gauge(bool* instance_connected) {
  if (instance_connected == nullptr || *instance_connected) return;
  *instance_connected = true;
  ++drawing_gauges_connected;
  if (gdiplus_token == 0) start_gdiplus();
}

void disconnect_drawing_gauge(bool* instance_connected) {
  if (instance_connected == nullptr || !*instance_connected) return;
  *instance_connected = false;
  if (drawing_gauges_connected > 0) --drawing_gauges_connected;
  if (drawing_gauges_connected == 0 && gdiplus_token != 0) gdiplus_token = stop_gdiplus(gdiplus_token);
}

}  // namespace vyr
