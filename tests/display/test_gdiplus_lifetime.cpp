#include <gtest/gtest.h>

#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {
namespace {

TEST(GdiplusLifetime, SharedByEveryConnectedDrawingGauge) {
  ASSERT_EQ(gdiplus_token, 0u);
  bool nd = false, cdu = false;
  connect_drawing_gauge(&nd);
  ASSERT_NE(gdiplus_token, 0u);
  const uintptr_t token = gdiplus_token;
  EXPECT_EQ(gdiplus::gdiplus_active_startups(), 1);
  connect_drawing_gauge(&cdu);
  EXPECT_EQ(gdiplus_token, token);  // the second gauge shares the running library
  EXPECT_EQ(gdiplus::gdiplus_active_startups(), 1);
  EXPECT_EQ(drawing_gauges_connected, 2);

  disconnect_drawing_gauge(&nd);
  EXPECT_EQ(gdiplus_token, token);  // the other gauge keeps drawing
  EXPECT_EQ(gdiplus::gdiplus_active_startups(), 1);
  disconnect_drawing_gauge(&cdu);
  EXPECT_EQ(gdiplus_token, 0u);
  EXPECT_EQ(gdiplus::gdiplus_active_startups(), 0);
  EXPECT_EQ(drawing_gauges_connected, 0);

  // A later connection starts the library again.
  connect_drawing_gauge(&cdu);
  EXPECT_NE(gdiplus_token, 0u);
  EXPECT_EQ(gdiplus::gdiplus_active_startups(), 1);
  disconnect_drawing_gauge(&cdu);
  EXPECT_EQ(gdiplus_token, 0u);
  EXPECT_EQ(gdiplus::gdiplus_active_startups(), 0);
}

TEST(GdiplusLifetime, RepeatedConnectAndStrayDisconnectChangeNothing) {
  bool a = false, b = false;
  disconnect_drawing_gauge(&a);  // never connected
  EXPECT_EQ(drawing_gauges_connected, 0);
  EXPECT_EQ(gdiplus_token, 0u);

  connect_drawing_gauge(&a);
  connect_drawing_gauge(&a);  // the same instance again
  EXPECT_EQ(drawing_gauges_connected, 1);
  connect_drawing_gauge(&b);
  disconnect_drawing_gauge(&b);
  disconnect_drawing_gauge(&b);  // a second disconnect must not take a's share
  EXPECT_EQ(drawing_gauges_connected, 1);
  EXPECT_NE(gdiplus_token, 0u);
  disconnect_drawing_gauge(&a);
  EXPECT_EQ(gdiplus_token, 0u);
  EXPECT_EQ(gdiplus::gdiplus_active_startups(), 0);

  connect_drawing_gauge(nullptr);  // no instance to count
  EXPECT_EQ(drawing_gauges_connected, 0);
  EXPECT_EQ(gdiplus_token, 0u);
}

TEST(GdiplusLifetime, StartAndStopCalls) {
  const uintptr_t token = start_gdiplus();
  EXPECT_NE(token, 0u);
  EXPECT_EQ(gdiplus_token, token);
  // Starting while running hands back the running token instead of a second start-up.
  EXPECT_EQ(start_gdiplus(), token);
  EXPECT_EQ(gdiplus::gdiplus_active_startups(), 1);
  gdiplus_token = stop_gdiplus(gdiplus_token);
  EXPECT_EQ(gdiplus_token, 0u);
  EXPECT_EQ(gdiplus::gdiplus_active_startups(), 0);
  EXPECT_EQ(stop_gdiplus(0), 0u);
  EXPECT_EQ(gdiplus::gdiplus_active_startups(), 0);
}

}  // namespace
}  // namespace vyr
