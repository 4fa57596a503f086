// File access as the module sees it: design paths ("\vyr\navdata\navs.txt") on the simulator
// folder, whole-line reading, directory listing and whole-or-nothing writes.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

// Resolves a design path ('\' or '/' separated, leading separator optional) below base. Each
// component is matched without regard to case against what exists; a component that does not
// exist keeps the design spelling, so a file about to be created gets that name.
std::string resolve_data_path(const std::string& base, std::string_view design_path);

// Reads a text file line by line. Lines come back whole whatever their length, without CR or
// LF; a final line without a line end is still a line.
class LineReader {
 public:
  explicit LineReader(const std::string& path);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  bool is_open() const { return file_ != nullptr; }
  // The next line, valid until the next call; false at the end of the file.
  bool next(std::string_view& line);

 private:
  bool fill();
  std::FILE* file_ = nullptr;
  std::vector<char> buf_;
  size_t pos_ = 0;
  size_t len_ = 0;
  bool eof_ = false;
  std::string long_line_;
};

// Whole file into text; false when it cannot be opened.
bool read_file(const std::string& path, std::string& out);

// Writes to a temporary file beside path, then renames it over path: a reader sees the old file
// or the new one, never a part. False when either step fails (the old file is then untouched).
bool write_file_atomic(const std::string& path, std::string_view content);

bool file_exists(const std::string& path);
bool is_directory(const std::string& path);
bool make_directories(const std::string& path);

// Names (not paths) of the regular files in a folder whose names end with suffix, compared
// without regard to case; sorted by name. Empty when the folder cannot be read.
std::vector<std::string> list_files(const std::string& folder, std::string_view suffix = {});

// The process's current directory ("" when it cannot be read).
std::string current_directory();

}  // namespace vyr
