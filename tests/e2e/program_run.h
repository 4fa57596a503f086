// Runs a program of the build tree (vyr-desk, panel_cards, card_diff) as a user does, and takes
// the contents of a folder so that a test can tell whether a run changed it.
#pragma once
#include <fcntl.h>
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

// Runs program with args in the folder cwd; its output goes through files of the folder logs.
// tmpdir, when given, is the program's TMPDIR.
inline ProgramRun run_program(const std::string& cwd, const std::string& program, const std::vector<std::string>& args,
                              const std::string& logs, const std::string& tmpdir = {}) {
  ProgramRun run;
  const std::string out_path = logs + "/stdout", err_path = logs + "/stderr";
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 || ::chdir(cwd.c_str()) != 0) ::_exit(127);
    if (!tmpdir.empty()) ::setenv("TMPDIR", tmpdir.c_str(), 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  int wstatus = 0;
  if (pid > 0 && ::waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
  run.out = read_whole(out_path);
  run.err = read_whole(err_path);
  return run;
}

// Every entry below root by its relative path: a file's bytes, a link's target, or "folder".
inline std::map<std::string, std::string> folder_contents(const std::string& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> contents;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const std::string rel = fs::relative(it->path(), root).string();
    const fs::file_status st = it->symlink_status();
    if (fs::is_symlink(st)) contents[rel] = "link to " + fs::read_symlink(it->path()).string();
    else if (fs::is_directory(st)) contents[rel] = "folder";
    else contents[rel] = "file " + read_whole(it->path());
  }
  return contents;
}

}  // namespace vyr::test
