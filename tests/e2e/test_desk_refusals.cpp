// vyr-desk run as a user runs it, with the mistakes a user makes: the folders the run would
// copy into or over, and input that is not what it claims to be. Each is refused with one line
// and a nonzero status before anything is written; a run of its own copy replaces only that.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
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
using vyr::test::StartedProgram;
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
    vyr::write_file_atomic((r / "empty.script").string(), "");
    vyr::write_file_atomic((r / "comments.script").string(), "# the route\n\n   \n# and the flight\n");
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
      {"an empty script", with({"--sim", "sim", "--out", "out"}, {"--panel", "small.cfg", "--script", "empty.script"}),
       "empty.script: the script is empty"},
      {"a script of comments and blank lines",
       with({"--sim", "sim", "--out", "out"}, {"--panel", "small.cfg", "--script", "comments.script"}),
       "comments.script: the script holds no command"},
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

// A simulator folder holding a link, or anything else that is not a file or a folder, is refused
// before anything is written: followed, a link to --out copied the copy into itself and a loop
// wrote megabytes before failing; kept, a link leads what the module writes out of the copy.
TEST(DeskRefusals, ASimulatorFolderHoldingALinkIsRefusedBeforeTheCopy) {
  ASSERT_TRUE(fs::exists(vyr::test::build_program("vyr-desk")));
  struct LinkCase {
    const char* what;
    std::function<void(const fs::path& sim, const fs::path& root)> add;
    const char* entry;  // the entry the line names, below the simulator folder
    const char* line;
  };
  const LinkCase cases[] = {
      {"a relative link to a file inside",
       [](const fs::path& sim, const fs::path&) { fs::create_symlink("../panel.cfg", sim / "vyr/panel.cfg"); },
       "vyr/panel.cfg", "is a symbolic link"},
      {"a link to a folder inside",
       [](const fs::path& sim, const fs::path&) { fs::create_directory_symlink("vyr/navdata", sim / "navdata"); },
       "navdata", "is a symbolic link"},
      {"a loop to the folder itself",
       [](const fs::path& sim, const fs::path&) { fs::create_directory_symlink("..", sim / "vyr/loop"); },
       "vyr/loop", "is a symbolic link"},
      {"a link to the out folder",
       [](const fs::path& sim, const fs::path& root) {
         fs::create_directories(root / "out");
         fs::create_directory_symlink(root / "out", sim / "vyr/FlightLog/out");
       },
       "vyr/FlightLog/out", "is a symbolic link"},
      {"an absolute link to a file outside",
       [](const fs::path& sim, const fs::path& root) { fs::create_symlink(root / "small.cfg", sim / "vyr/outside.cfg"); },
       "vyr/outside.cfg", "is a symbolic link"},
      {"a link that names nothing",
       [](const fs::path& sim, const fs::path&) { fs::create_symlink("nothere", sim / "vyr/navdata/gone.txt"); },
       "vyr/navdata/gone.txt", "is a symbolic link"},
      {"a named pipe",
       [](const fs::path& sim, const fs::path&) { ASSERT_EQ(::mkfifo((sim / "vyr/pipe").c_str(), 0644), 0); },
       "vyr/pipe", "is neither a file nor a folder"},
  };
  for (const LinkCase& c : cases) {
    UserFolder user;
    const fs::path r = user.root.path();
    c.add(r / "sim", r);
    const auto before = folder_contents(r.string());
    const ProgramRun run =
        user.desk({"--sim", "sim", "--out", "out", "--panel", "small.cfg", "--script", "tick.script"});
    EXPECT_EQ(run.status, 1) << c.what << "\n" << run.err << run.out;
    EXPECT_EQ(run.err_lines().size(), 1u) << c.what << "\n" << run.err;
    EXPECT_NE(run.err.find(std::string("sim/") + c.entry + " " + c.line), std::string::npos) << c.what << "\n" << run.err;
    EXPECT_TRUE(folder_contents(r.string()) == before) << c.what << ": the run wrote before it refused";
  }
  // With --in-place nothing is copied, and a link of the simulator folder is the user's business.
  UserFolder user;
  const fs::path r = user.root.path();
  fs::create_directory_symlink("..", r / "sim/vyr/loop");
  const ProgramRun run = user.desk(
      {"--sim", "sim", "--in-place", "--out", "out", "--panel", "small.cfg", "--script", "tick.script"});
  EXPECT_EQ(run.status, 0) << run.err << run.out;
}

// The copy's marker says what it was copied from and for which --out: a folder made by copying an
// old copy, an empty marker, one of an older desk, or the copy of another simulator folder is
// refused and left as it was; the run's own copy is replaced however its --out is spelt.
TEST(DeskRefusals, OnlyACopyWhoseMarkerNamesThisRunIsRemoved) {
  ASSERT_TRUE(fs::exists(vyr::test::build_program("vyr-desk")));
  UserFolder user;
  const fs::path r = user.root.path();
  auto desk = [&](const std::string& sim, const std::string& out) {
    return user.desk({"--sim", sim, "--out", out, "--panel", "small.cfg", "--script", "tick.script"});
  };
  ASSERT_EQ(desk("sim", "out").status, 0);
  // A user's folder made by copying the old copy, then changed.
  fs::create_directories(r / "kept");
  fs::copy(r / "out/sim", r / "kept/sim", fs::copy_options::recursive);
  vyr::write_file_atomic((r / "kept/sim/vyr/plans/EDITED.txt").string(), "the user's work\n");
  // Markers the desk did not write for any of these runs.
  for (const char* folder : {"blank", "older"}) {
    fs::create_directories(r / folder / "sim");
    vyr::write_file_atomic((r / folder / "sim/notes.txt").string(), "the user's\n");
  }
  vyr::write_file_atomic((r / "blank/sim/.vyr-desk-copy").string(), "");
  vyr::write_file_atomic((r / "older/sim/.vyr-desk-copy").string(), "a copy made by vyr-desk of " + r.string() + "/sim\n");
  // Another simulator folder run into the first one's --out.
  fs::copy(r / "sim", r / "sim2", fs::copy_options::recursive);

  struct MarkerCase {
    const char* what;
    const char* sim;
    const char* out;
    const char* line;
  };
  const MarkerCase refused[] = {
      {"a user's folder copied from an old copy", "sim", "kept", "made for --out "},
      {"an empty marker", "sim", "blank", "does not say which copy it is"},
      {"a marker of an older desk", "sim", "older", "does not say which copy it is"},
      {"the copy of another simulator folder", "sim2", "out", "is not this run's copy of "},
  };
  for (const MarkerCase& c : refused) {
    const auto before = folder_contents(r.string());
    const ProgramRun run = desk(c.sim, c.out);
    EXPECT_EQ(run.status, 1) << c.what << "\n" << run.err << run.out;
    EXPECT_EQ(run.err_lines().size(), 1u) << c.what << "\n" << run.err;
    EXPECT_NE(run.err.find(c.line), std::string::npos) << c.what << "\n" << run.err;
    EXPECT_TRUE(folder_contents(r.string()) == before) << c.what << ": the run changed the user's folder";
  }
  EXPECT_EQ(vyr::test::read_whole(r / "kept/sim/vyr/plans/EDITED.txt"), "the user's work\n");

  // The run's own copy, its --out named through "." and ".." or a link, is replaced.
  fs::create_directory_symlink("out", r / "outlink");
  for (const char* out : {"out", "./sim/../out", "outlink"}) {
    vyr::write_file_atomic((r / "out/sim/left.txt").string(), "from the last run\n");
    const ProgramRun run = desk("sim", out);
    EXPECT_EQ(run.status, 0) << out << "\n" << run.err << run.out;
    EXPECT_FALSE(fs::exists(r / "out/sim/left.txt")) << out;
    EXPECT_TRUE(fs::exists(r / "out/sim/vyr/plans/MINE.txt")) << out;
  }
}

// A script long enough that a run is still going while the test looks at it (the test ends it).
constexpr const char* kLongScript = "tick 600000\n";

// Whether every entry of the simulator folder is in the copy as it is in the folder.
bool copy_is_whole(const fs::path& sim, const fs::path& copy) {
  const auto source = folder_contents(sim.string());
  const auto copied = folder_contents(copy.string());
  for (const auto& [path, what] : source) {
    auto it = copied.find(path);
    if (it == copied.end() || it->second != what) return false;
  }
  return copied.count(".vyr-desk-copy") == 1;
}

// A run holds its --out for its whole life: a second run into the same folder, by any spelling,
// is refused with one line before it touches anything, and the first run's copy, with what its
// module has written there, stays whole. Once the first run has ended, killed or not, the folder
// is free again.
TEST(DeskOutLock, ASecondRunIntoTheOutOfARunningOneIsRefused) {
  ASSERT_TRUE(fs::exists(vyr::test::build_program("vyr-desk")));
  UserFolder user;
  const fs::path r = user.root.path();
  vyr::write_file_atomic((r / "long.script").string(), kLongScript);
  fs::create_directory_symlink("out", r / "outlink");
  TempFolder first_logs;
  StartedProgram first(r.string(), vyr::test::build_program("vyr-desk"),
                       {"--sim", "sim", "--out", "out", "--panel", "small.cfg", "--script", "long.script"},
                       first_logs.path());
  ASSERT_TRUE(vyr::test::wait_while_running(first, [&] { return copy_is_whole(r / "sim", r / "out/sim"); }))
      << first.finish().err;

  for (const char* out : {"out", "outlink", "sim/../out"}) {
    const auto before = folder_contents(r.string());
    const ProgramRun second =
        user.desk({"--sim", "sim", "--out", out, "--panel", "small.cfg", "--script", "tick.script"});
    EXPECT_EQ(second.status, 1) << out << "\n" << second.err << second.out;
    EXPECT_EQ(second.err_lines().size(), 1u) << out << "\n" << second.err;
    EXPECT_NE(second.err.find("is the --out of another vyr-desk run, which is still going"), std::string::npos)
        << second.err;
    EXPECT_EQ(second.out, "");
    // Every entry the first run had in its copy is still there (its module may have added more and
    // writes on into its logs); outside the copy nothing changed.
    const auto after = folder_contents(r.string());
    for (const auto& [path, what] : before) {
      if (path.rfind("out/sim/", 0) == 0) EXPECT_EQ(after.count(path), 1u) << out << ": " << path << " is gone";
      else EXPECT_EQ(after.count(path) ? after.at(path) : "", what) << out << ": " << path;
    }
    EXPECT_TRUE(copy_is_whole(r / "sim", r / "out/sim")) << out;
  }
  ASSERT_TRUE(first.running());
  first.send(SIGKILL);
  EXPECT_EQ(first.finish().signal, SIGKILL);
  const ProgramRun after = user.desk({"--sim", "sim", "--out", "out", "--panel", "small.cfg", "--script", "tick.script"});
  EXPECT_EQ(after.status, 0) << after.err;
}

// Two runs started together into one --out that does not exist yet: one runs with a whole copy,
// the other is refused with its one line.
TEST(DeskOutLock, OfTwoRunsStartedTogetherIntoOneOutOneRuns) {
  ASSERT_TRUE(fs::exists(vyr::test::build_program("vyr-desk")));
  UserFolder user;
  const fs::path r = user.root.path();
  vyr::write_file_atomic((r / "long.script").string(), kLongScript);
  const std::vector<std::string> args = {"--sim", "sim", "--out", "out", "--panel", "small.cfg", "--script",
                                         "long.script"};
  TempFolder logs_a, logs_b;
  StartedProgram a(r.string(), vyr::test::build_program("vyr-desk"), args, logs_a.path());
  StartedProgram b(r.string(), vyr::test::build_program("vyr-desk"), args, logs_b.path());
  while (a.running() && b.running()) ::usleep(20000);
  const bool a_ended = !a.running();
  StartedProgram& loser = a_ended ? a : b;
  StartedProgram& winner = a_ended ? b : a;
  const ProgramRun refused = loser.finish();
  EXPECT_EQ(refused.status, 1) << refused.err << refused.out;
  ASSERT_EQ(refused.err_lines().size(), 1u) << refused.err;
  EXPECT_NE(refused.err.find("is the --out of another vyr-desk run, which is still going"), std::string::npos)
      << refused.err;
  EXPECT_EQ(refused.out, "");
  EXPECT_TRUE(vyr::test::wait_while_running(winner, [&] { return copy_is_whole(r / "sim", r / "out/sim"); }))
      << winner.finish().err;
  winner.send(SIGTERM);
  EXPECT_EQ(winner.finish().signal, SIGTERM);
  EXPECT_TRUE(copy_is_whole(r / "sim", r / "out/sim"));
}

}  // namespace
