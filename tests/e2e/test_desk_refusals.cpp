// vyr-desk run as a user runs it, with the mistakes a user makes: the folders the run would
// copy into or over, and input that is not what it claims to be. Each is refused with one line
// and a nonzero status before anything is written; a run of its own copy replaces only that.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/win32/files.h"
#include "tests/e2e/program_run.h"
#include "tests/support/temp_sim.h"

namespace {

namespace fs = std::filesystem;
using vyr::test::folder_contents;
using vyr::test::ProgramRun;
using vyr::test::run_program;
using vyr::test::TempFolder;

// A user's folder: a simulator folder (with a stored plan of the user's own), a small panel and
// a script, and the other shapes the table's cases need.
struct UserFolder {
  TempFolder root;
  TempFolder logs;
  UserFolder() {
    const fs::path r = root.path();
    fs::copy(vyr::test::example_sim_folder(), r / "sim", fs::copy_options::recursive);
    fs::create_directories(r / "sim/vyr/plans");
    vyr::write_file_atomic((r / "sim/vyr/plans/MINE.txt").string(), "the user's own plan\n");
    vyr::write_file_atomic((r / "small.cfg").string(), "[Window00]\ngauge00=vyr1!SERVER, 0, 0\n");
    vyr::write_file_atomic((r / "tick.script").string(), "tick 2\n");
    vyr::write_file_atomic((r / "empty.cfg").string(), "");
    vyr::write_file_atomic((r / "noserver.cfg").string(), "[Window00]\ngauge00=vyr1!LNAV, 0, 0\n");
    vyr::write_file_atomic((r / "server.script").string(), "tick 2\ncheck named vyr_server_active == 1\n");
    vyr::write_file_atomic((r / "upper.cfg").string(), "[Window00]\ngauge00=VYR1!SERVER, 0, 0\n");
    vyr::write_file_atomic((r / "typo.cfg").string(),
                           "[Window00]\ngauge00=vyr1!SERVER, 0, 0\ngauge01=vry1!MCU, 10, 20\n");
    vyr::write_file_atomic((r / "nogauge.cfg").string(), "[Window00]\nident=MAIN_PANEL\n");
    vyr::write_file_atomic((r / "comments.cfg").string(), "; a panel of nothing\n[Fonts]\nfont=x\n");
    fs::create_directories(r / "novyr/navdata");
    fs::create_directory_symlink("sim", r / "simlink");
    fs::create_directories(r / "linked");
    fs::create_directory_symlink("../sim", r / "linked/sim");
    fs::create_directories(r / "mine/sim");
    vyr::write_file_atomic((r / "mine/sim/notes.txt").string(), "not a copy\n");
    fs::create_directories(r / "nest/sim/inner");
    fs::copy(vyr::test::example_sim_folder(), r / "nest/sim/inner", fs::copy_options::recursive);
    fs::create_directories(r / "scripts.d");
  }
  ProgramRun desk(const std::vector<std::string>& args) const {
    return run_program(root.path(), vyr::test::build_program("vyr-desk"), args, logs.path());
  }
};

struct Refusal {
  const char* what;
  std::vector<std::string> args;
  const char* line;  // what the one line of the refusal says
};

TEST(DeskRefusals, EachBadRunIsRefusedWithOneLineAndLeavesTheUserFolderAsItWas) {
  ASSERT_TRUE(fs::exists(vyr::test::build_program("vyr-desk")));
  const std::vector<std::string> ok = {"--panel", "small.cfg", "--script", "tick.script"};
  auto with = [&](std::vector<std::string> args, std::vector<std::string> rest = {}) {
    if (rest.empty()) rest = {"--panel", "small.cfg", "--script", "tick.script"};
    args.insert(args.end(), rest.begin(), rest.end());
    return args;
  };
  const Refusal cases[] = {
      {"the copy would be the folder itself", with({"--sim", "sim", "--out", "."}), "is the simulator folder"},
      {"the same through . and ..", with({"--sim", "sim/vyr/..", "--out", "sim/vyr/../.."}), "is the simulator folder"},
      {"the same through a symlink", with({"--sim", "simlink", "--out", "."}), "is the simulator folder"},
      {"the copy inside the folder", with({"--sim", "sim", "--out", "sim"}), "lies inside the simulator folder"},
      {"--out inside the folder", with({"--sim", "sim", "--out", "sim/out"}), "lies inside the simulator folder"},
      {"the copy holding the folder", with({"--sim", "nest/sim/inner", "--out", "nest"}), "holds the simulator folder"},
      {"<out>/sim a link to the folder", with({"--sim", "sim", "--out", "linked"}), "is a symbolic link"},
      {"<out>/sim the user's own", with({"--sim", "sim", "--out", "mine"}), "is not a copy vyr-desk made"},
      {"--panel a folder", with({"--sim", "sim", "--out", "out"}, {"--panel", "sim"}), "is a folder, not a panel file"},
      {"--script a folder", with({"--sim", "sim", "--out", "out"}, {"--panel", "small.cfg", "--script", "scripts.d"}),
       "is a folder, not a script"},
      {"an empty panel", with({"--sim", "sim", "--out", "out"}, {"--panel", "empty.cfg"}), "the panel file is empty"},
      {"a panel without windows", with({"--sim", "sim", "--out", "out"}, {"--panel", "comments.cfg"}),
       "no [WindowNN] section"},
      {"a panel without gauges", with({"--sim", "sim", "--out", "out"}, {"--panel", "nogauge.cfg"}),
       "no gauge in any window"},
      {"a module in capitals", with({"--sim", "sim", "--out", "out"}, {"--panel", "upper.cfg"}),
       "upper.cfg:2: gauge 'VYR1!SERVER' is of module 'VYR1'"},
      {"a misspelt module", with({"--sim", "sim", "--out", "out"}, {"--panel", "typo.cfg"}),
       "typo.cfg:3: gauge 'vry1!MCU' is of module 'vry1'"},
      {"a simulator folder without vyr/", with({"--sim", "novyr", "--out", "out"}), "it has no vyr folder"},
      {"no simulator folder", with({"--sim", "nothere", "--out", "out"}), "no such simulator folder"},
      {"a resources folder that does not exist", with({"--sim", "sim", "--out", "out", "--resources", "resourcez"}),
       "resourcez: no such resources folder"},
  };
  for (const Refusal& c : cases) {
    UserFolder user;
    const auto before = folder_contents(user.root.path());
    const ProgramRun run = user.desk(c.args);
    EXPECT_EQ(run.status, 1) << c.what << "\n" << run.err << run.out;
    ASSERT_EQ(run.err_lines().size(), 1u) << c.what << "\n" << run.err;
    EXPECT_NE(run.err.find(c.line), std::string::npos) << c.what << "\n" << run.err;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_TRUE(folder_contents(user.root.path()) == before) << c.what << ": the run changed the user's folder";
    EXPECT_TRUE(fs::exists(user.root.path() + "/sim/vyr/plans/MINE.txt")) << c.what;
  }
}

// A panel without the SERVER gauge runs, but nothing answers for the module's panel variables:
// the desk says so in one line when it loads the panel, and says nothing of a panel that has it.
TEST(DeskRefusals, APanelWithoutTheServerGaugeIsToldSoInOneLine) {
  ASSERT_TRUE(fs::exists(vyr::test::build_program("vyr-desk")));
  UserFolder user;
  ProgramRun run = user.desk({"--sim", "sim", "--out", "out", "--panel", "noserver.cfg", "--script", "tick.script"});
  EXPECT_EQ(run.status, 0) << run.err << run.out;
  ASSERT_EQ(run.err_lines().size(), 1u) << run.err;
  EXPECT_NE(run.err.find("noserver.cfg: no SERVER gauge on the panel"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("ran 2 frames"), std::string::npos) << run.out;
  // The check a script starts with fails on such a panel, after the line that tells why.
  run = user.desk({"--sim", "sim", "--out", "out", "--panel", "noserver.cfg", "--script", "server.script"});
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.err_lines().size(), 2u) << run.err;
  EXPECT_NE(run.err_lines()[0].find("no SERVER gauge on the panel"), std::string::npos) << run.err;
  EXPECT_NE(run.err_lines()[1].find("vyr_server_active"), std::string::npos) << run.err;
  // With the SERVER gauge the same check holds and nothing is said.
  run = user.desk({"--sim", "sim", "--out", "out", "--panel", "small.cfg", "--script", "server.script"});
  EXPECT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_EQ(run.err, "");
}

// The desk's own copy goes to <out>/sim with its marker; the next run replaces that copy whole
// (what the last run's module wrote there goes with it), and the rest of <out> and the user's
// folder stay as they were.
TEST(DeskRefusals, ARunReplacesOnlyTheCopyItMadeItself) {
  ASSERT_TRUE(fs::exists(vyr::test::build_program("vyr-desk")));
  UserFolder user;
  const fs::path r = user.root.path();
  fs::create_directories(r / "out");
  vyr::write_file_atomic((r / "out/keep.txt").string(), "the user's\n");
  const auto sim_before = folder_contents((r / "sim").string());
  const std::vector<std::string> args = {"--sim", "sim", "--out", "out", "--panel", "small.cfg", "--script", "tick.script"};
  ProgramRun run = user.desk(args);
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(fs::is_regular_file(r / "out/sim/.vyr-desk-copy"));
  EXPECT_TRUE(fs::exists(r / "out/sim/vyr/plans/MINE.txt"));
  vyr::write_file_atomic((r / "out/sim/left.txt").string(), "from the last run\n");

  run = user.desk(args);
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_FALSE(fs::exists(r / "out/sim/left.txt"));
  EXPECT_TRUE(fs::is_regular_file(r / "out/sim/.vyr-desk-copy"));
  EXPECT_EQ(vyr::test::read_whole(r / "out/keep.txt"), "the user's\n");
  EXPECT_TRUE(folder_contents((r / "sim").string()) == sim_before);

  // A copy of a copy is a copy: the source's marker is not taken for a file of the simulator.
  run = user.desk({"--sim", "out/sim", "--out", "again", "--panel", "small.cfg", "--script", "tick.script"});
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_TRUE(fs::exists(r / "again/sim/vyr/plans/MINE.txt"));

  // A panel kept in the copy would go with it: refused, the copy left as it is.
  const auto copy_before = folder_contents((r / "out/sim").string());
  run = user.desk({"--sim", "sim", "--out", "out", "--panel", "out/sim/panel.cfg", "--script", "tick.script"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("which this run replaces"), std::string::npos) << run.err;
  EXPECT_TRUE(folder_contents((r / "out/sim").string()) == copy_before);
}

}  // namespace
