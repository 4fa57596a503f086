// The picture tools run as a user runs them: card_diff fails when there is nothing to compare
// and --quiet prints the differences only; panel_cards refuses what it cannot run with one line,
// writes nothing and leaves no temporary folder behind.
#include <gtest/gtest.h>

#include <csignal>

#include <filesystem>
#include <string>
#include <vector>

#include "host/desk_app.h"
#include "host/desk_sim.h"
#include "host/gauge_module.h"
#include "host/panel_runner.h"
#include "platform/win32/files.h"
#include "tests/e2e/program_run.h"
#include "tests/support/temp_sim.h"

namespace {

namespace fs = std::filesystem;
using vyr::test::folder_contents;
using vyr::test::ProgramRun;
using vyr::test::run_program;
using vyr::test::StartedProgram;
using vyr::test::TempFolder;

// Two card folders: one card alike in both, and the shapes the cases need.
struct CardFolders {
  TempFolder root, logs;
  CardFolders() {
    const fs::path r = root.path();
    for (const char* side : {"before", "after", "other"}) fs::create_directories(r / side / "00_takeoff");
    vyr::write_file_atomic((r / "before/00_takeoff/00_SERVER.log").string(), "Clear g1\n");
    vyr::write_file_atomic((r / "after/00_takeoff/00_SERVER.log").string(), "Clear g1\n");
    vyr::write_file_atomic((r / "other/00_takeoff/01_DEBUG.log").string(), "Clear g2\n");
    fs::create_directories(r / "empty1");
    fs::create_directories(r / "empty2");
    vyr::write_file_atomic((r / "a_file").string(), "not a folder\n");
  }
  ProgramRun diff(const std::vector<std::string>& args) const {
    return run_program(root.path(), vyr::test::build_program("card_diff"), args, logs.path());
  }
};

struct Case {
  const char* what;
  std::vector<std::string> args;
  int status;
  const char* err;  // the one line on stderr; empty: none
};

TEST(CardDiff, AComparisonOfNothingIsAnErrorNotAPass) {
  ASSERT_TRUE(fs::exists(vyr::test::build_program("card_diff")));
  const Case cases[] = {
      {"folders that do not exist", {"nope1", "nope2"}, 2, "card_diff: nope1: no such folder"},
      {"the after folder missing", {"before", "nope"}, 2, "card_diff: nope: no such folder"},
      {"a file for a folder", {"before", "a_file"}, 2, "card_diff: a_file: not a folder"},
      {"two empty folders", {"empty1", "empty2"}, 2, "have no card in common"},
      {"no card in common", {"before", "other"}, 2, "have no card in common"},
      {"one folder only", {"before"}, 2, "usage: card_diff"},
      {"an unknown option", {"before", "after", "--loud"}, 2, "usage: card_diff"},
      {"alike", {"before", "after"}, 0, ""},
  };
  for (const Case& c : cases) {
    CardFolders f;
    const ProgramRun run = f.diff(c.args);
    EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.err << run.out;
    if (*c.err == 0) {
      EXPECT_EQ(run.err, "") << c.what;
      continue;
    }
    ASSERT_EQ(run.err_lines().size(), 1u) << c.what << "\n" << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << c.what << "\n" << run.err;
  }
}

TEST(CardDiff, QuietPrintsTheDifferencesOnly) {
  CardFolders f;
  const fs::path r = f.root.path();
  ProgramRun run = f.diff({"before", "after", "--quiet"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  vyr::write_file_atomic((r / "after/00_takeoff/00_SERVER.log").string(), "Clear g1 changed\n");
  vyr::write_file_atomic((r / "after/00_takeoff/02_MCU.log").string(), "Clear g3\n");
  run = f.diff({"--quiet", "before", "after"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "log 00_takeoff/00_SERVER.log differs\nonly in after: 00_takeoff/02_MCU.log\n");
  // Without --quiet the same lines and the summary.
  run = f.diff({"before", "after"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.rfind("log 00_takeoff/00_SERVER.log differs\nonly in after: 00_takeoff/02_MCU.log\n2 files: 1 logs", 0), 0u)
      << run.out;
}

TEST(PanelCards, EachBadRunIsRefusedWithOneLineAndLeavesNoTemporaryFolder) {
  ASSERT_TRUE(fs::exists(vyr::test::build_program("panel_cards")));
  TempFolder user, logs;
  const fs::path u = user.path();
  fs::create_directories(u / "tmp");
  fs::create_directories(u / "half/resources/bitmaps");  // a source tree without examples/
  fs::create_directories(u / "bare");
  const std::string source = VYR_SOURCE_DIR;
  const Case cases[] = {
      {"a source folder that does not exist", {"nothere", "cards"}, 1, "nothere: no such source folder"},
      {"a folder that is no source tree", {"bare", "cards"}, 1, "not the source tree"},
      {"a source tree without its examples", {"half", "cards"}, 1, "examples/sim: no such folder"},
      {"--frames abc", {source, "--frames", "abc"}, 2, "--frames takes a whole number of frames from 1 up, not 'abc'"},
      {"--frames -5", {source, "--frames", "-5"}, 2, "not '-5'"},
      {"--frames 0", {source, "--frames", "0"}, 2, "not '0'"},
      {"--frames 12x", {source, "--frames", "12x"}, 2, "not '12x'"},
      {"no out folder", {source}, 2, "usage: panel_cards"},
  };
  for (const Case& c : cases) {
    const auto before = folder_contents(user.path());
    const ProgramRun run = run_program(user.path(), vyr::test::build_program("panel_cards"), c.args, logs.path(),
                                       (u / "tmp").string());
    EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.err << run.out;
    ASSERT_EQ(run.err_lines().size(), 1u) << c.what << "\n" << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << c.what << "\n" << run.err;
    EXPECT_TRUE(folder_contents(user.path()) == before) << c.what << ": the run left something behind";
    EXPECT_TRUE(fs::is_empty(u / "tmp")) << c.what << ": a temporary folder is left";
  }
}

// An interrupt, a terminal hung up or a termination request ends panel_cards by that signal, its
// temporary folder removed first: whether the signal comes while the simulator folder is being
// staged or once the module has run and written its files there.
TEST(PanelCards, ARunEndedByASignalRemovesItsTemporaryFolder) {
  ASSERT_TRUE(fs::exists(vyr::test::build_program("panel_cards")));
  struct SignalCase {
    int sig;
    bool after_first_card;  // else as soon as the staged simulator folder appears
    bool relative_tmpdir;   // TMPDIR named from the folder it starts in (the run changes folder)
  };
  const SignalCase cases[] = {
      {SIGINT, true, false}, {SIGTERM, true, false}, {SIGHUP, false, false}, {SIGTERM, false, false},
      {SIGINT, true, true}};
  for (const SignalCase& c : cases) {
    TempFolder user, logs;
    const fs::path u = user.path();
    fs::create_directories(u / "tmp");
    StartedProgram cards(u.string(), vyr::test::build_program("panel_cards"), {VYR_SOURCE_DIR, "cards"}, logs.path(),
                         c.relative_tmpdir ? "tmp" : (u / "tmp").string());
    auto staged = [&] {
      std::error_code ec;
      for (auto it = fs::directory_iterator(u / "tmp", ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (fs::exists(it->path() / "sim/vyr", ec)) return true;
      return false;
    };
    auto carded = [&] { return fs::exists(u / "cards/00_takeoff"); };
    const bool reached =
        c.after_first_card ? vyr::test::wait_while_running(cards, carded) : vyr::test::wait_while_running(cards, staged);
    ASSERT_TRUE(reached) << c.sig << ": the run ended first\n" << cards.finish().err;
    cards.send(c.sig);
    const ProgramRun run = cards.finish();
    EXPECT_EQ(run.signal, c.sig) << run.status << "\n" << run.err;
    EXPECT_TRUE(fs::is_empty(u / "tmp")) << c.sig << ": a temporary folder is left";
  }
}

// The cards reach every C-17 format on every MFD with the keys, although each of the demo
// panel's C17_MFD gauges keeps its MFD on its keyword's format: each state draws a picture of
// its own on each MFD, and the panel's windows are as they were afterwards.
TEST(PanelCards, TheC17KeysReachEveryFormatOnEveryMfd) {
  TempFolder work;
  const vyr::test::CurrentFolderBack back;
  vyr::host::PanelFile panel;
  vyr::host::Script script;
  vyr::host::FileError error;
  const bool staged = vyr::host::stage_demo_panel(VYR_SOURCE_DIR, work.path(), panel, script, error);
  // The run stays in the staged simulator folder, as the host's current folder, so the module's
  // debug log goes there and not into the test's folder; the test's folder comes back at the end.
  ASSERT_TRUE(staged) << error.message();
  std::string why;
  ASSERT_TRUE(vyr::host::add_c17_formats_window(panel, why)) << why;
  vyr::host::DeskSim sim;
  vyr::host::set_up_desk_aircraft(sim, work.path() + "/sim");
  vyr::host::PanelRunner runner(sim);
  runner.record_events(false);
  ASSERT_TRUE(runner.load(vyr::host::linked_gauge_module(), panel, error)) << error.message();
  runner.start();
  runner.frames(2);
  std::vector<vyr::host::GaugeInstance*> mfds;
  for (const auto& g : runner.instances())
    if (g->window == vyr::host::kC17FormatsWindow && g->name() == "C17_MFD") mfds.push_back(g.get());
  ASSERT_EQ(mfds.size(), 4u);
  const bool wall_shown = sim.window_visible(10001);
  ASSERT_TRUE(wall_shown);

  std::vector<std::string> labels;
  std::vector<std::vector<std::vector<uint32_t>>> pictures(4);  // per MFD, per state
  const bool stepped = vyr::host::step_c17_formats(
      runner, panel,
      [&](const std::string& label) {
        runner.frame();
        labels.push_back(label);
        for (size_t k = 0; k < 4; ++k) pictures[k].push_back(runner.composite(*mfds[k]).pixels);
      },
      why);
  ASSERT_TRUE(stepped) << why;
  const std::vector<std::string> expected = {
      "c17mfd_pfd_1_1_1_1",         "c17mfd_cfg_12_12_12_12", "c17mfd_nav_0_0_0_0",     "c17mfd_nav_3_3_3_3",
      "c17mfd_view_up_4_4_4_4",     "c17mfd_view_up_5_5_5_5", "c17mfd_nav_6_6_6_6",     "c17mfd_eng_9_9_9_9",
      "c17mfd_eng_10_10_10_10",     "c17mfd_eng_11_11_11_11"};
  EXPECT_EQ(labels, expected);
  for (size_t k = 0; k < 4; ++k)
    for (size_t a = 0; a < pictures[k].size(); ++a)
      for (size_t b = a + 1; b < pictures[k].size(); ++b)
        EXPECT_NE(pictures[k][a], pictures[k][b]) << "MFD " << k + 1 << ": " << labels[a] << " looks like " << labels[b];
  EXPECT_TRUE(sim.window_visible(10001));
  EXPECT_FALSE(sim.window_visible(vyr::host::kC17FormatsWindow));
  runner.stop();
}

}  // namespace
