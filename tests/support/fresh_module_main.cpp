// The main of every test program: each case starts from the module as a fresh load leaves it,
// whichever cases ran before it in the same program and in whatever order.
#include <gtest/gtest.h>

#include "frame/module_reset.h"

namespace {

class FreshModule : public ::testing::EmptyTestEventListener {
  // Before the fixture is built, so its constructor and SetUp work on a freshly loaded module.
  void OnTestStart(const ::testing::TestInfo&) override { vyr::reset_module_state(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshModule);
  return RUN_ALL_TESTS();
}
