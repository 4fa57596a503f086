// Shared fixture of the drawing-layer suites: GDI+ started for the test, a recorder, and a pixel
// surface that records.
#pragma once
#include <gtest/gtest.h>

#include "platform/gdiplus/gdiplus.h"

namespace vyr::gdiplus::test {

class GdiplusTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(GdiplusStartup(&token_, nullptr, nullptr), Ok); }
  void TearDown() override { GdiplusShutdown(token_); }

  // A context that only records (no pixels), the size of a typical display.
  HDC recording_context(int32_t w = 244, int32_t h = 302) {
    dc_.pixels = nullptr;
    dc_.width = w;
    dc_.height = h;
    dc_.stride = 0;
    dc_.recorder = &rec_;
    return &dc_;
  }

  // The last record of a kind; fails the test when there is none.
  const DrawRecord& last(RecordKind kind) {
    auto all = rec_.of_kind(kind);
    if (all.empty()) {
      ADD_FAILURE() << "no " << record_kind_name(kind) << " record\n" << rec_.dump();
      static DrawRecord none;
      return none;
    }
    return *all.back();
  }

  ULONG_PTR token_ = 0;
  Recorder rec_;
  DeviceContext dc_;
};

}  // namespace vyr::gdiplus::test
