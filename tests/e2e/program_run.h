// Runs a program of the build tree (vyr-desk, panel_cards, card_diff) as a user does, and takes
// the contents of a folder so that a test can tell whether a run changed it.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace vyr::test {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when the program did not exit by itself
  int signal = 0;   // the signal that ended it; 0 when it exited
  std::string out, err;
  // The lines of err.
  std::vector<std::string> err_lines() const {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < err.size()) {
      size_t end = err.find('\n', start);
      if (end == std::string::npos) end = err.size();
      lines.push_back(err.substr(start, end - start));
      start = end + 1;
    }
    return lines;
  }
};

inline std::string build_program(const std::string& name) { return std::string(VYR_BINARY_DIR) + "/" + name; }

inline std::string read_whole(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A program started in the folder cwd with args, running while the test goes on; its output goes
// through files of the folder logs. tmpdir, when given, is the program's TMPDIR. A program still
// running when the object goes is killed.
class StartedProgram {
 public:
  StartedProgram(const std::string& cwd, const std::string& program, const std::vector<std::string>& args,
                 const std::string& logs, const std::string& tmpdir = {})
      : out_path_(logs + "/stdout"), err_path_(logs + "/stderr") {
    pid_ = ::fork();
    if (pid_ == 0) {
      const int out = ::open(out_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = ::open(err_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 || ::chdir(cwd.c_str()) != 0) ::_exit(127);
      if (!tmpdir.empty()) ::setenv("TMPDIR", tmpdir.c_str(), 1);
      std::vector<char*> argv;
      argv.push_back(const_cast<char*>(program.c_str()));
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    ended_ = pid_ <= 0;
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;
  ~StartedProgram() {
    if (ended_) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  // Whether it is still running (its end is kept for finish()).
  bool running() {
    if (!ended_ && ::waitpid(pid_, &wstatus_, WNOHANG) == pid_) ended_ = true;
    return !ended_;
  }
  void send(int sig) {
    if (!ended_) ::kill(pid_, sig);
  }
  // Waits for its end.
  ProgramRun finish() {
    if (!ended_ && ::waitpid(pid_, &wstatus_, 0) == pid_) ended_ = true;
    ProgramRun run;
    if (pid_ > 0 && WIFEXITED(wstatus_)) run.status = WEXITSTATUS(wstatus_);
    if (pid_ > 0 && WIFSIGNALED(wstatus_)) run.signal = WTERMSIG(wstatus_);
    run.out = read_whole(out_path_);
    run.err = read_whole(err_path_);
    return run;
  }

 private:
  std::string out_path_, err_path_;
  pid_t pid_ = -1;
  int wstatus_ = 0;
  bool ended_ = false;
};

// Runs program with args in the folder cwd to its end; its output goes through files of the
// folder logs. tmpdir, when given, is the program's TMPDIR.
inline ProgramRun run_program(const std::string& cwd, const std::string& program, const std::vector<std::string>& args,
                              const std::string& logs, const std::string& tmpdir = {}) {
  return StartedProgram(cwd, program, args, logs, tmpdir).finish();
}

// Waits, looking every few milliseconds, until ready() holds or the program has ended; whether
// ready() held while it ran.
template <typename Ready>
bool wait_while_running(StartedProgram& program, Ready ready) {
  for (;;) {
    if (ready()) return program.running();
    if (!program.running()) return false;
    ::usleep(20000);
  }
}

// Every entry below root by its relative path: a file's bytes, a link's target, "folder", or
// "other" for anything else. An entry that goes away while it is listed is left out.
inline std::map<std::string, std::string> folder_contents(const std::string& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> contents;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // Taken apart by name, not through the folder: a file a running program renames away between
    // the listing and this line (a temporary file) is left out, not an error.
    const std::string rel = it->path().lexically_relative(root).string();
    std::error_code gone;
    const fs::file_status st = it->symlink_status(gone);
    if (gone) continue;
    if (fs::is_symlink(st)) contents[rel] = "link to " + fs::read_symlink(it->path(), gone).string();
    else if (fs::is_directory(st)) contents[rel] = "folder";
    else if (fs::is_regular_file(st)) contents[rel] = "file " + read_whole(it->path());
    else contents[rel] = "other";  // a named pipe is not opened: that would wait for a writer
  }
  return contents;
}

}  // namespace vyr::test
