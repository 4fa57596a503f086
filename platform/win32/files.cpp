/*
 * Gives file access over POSIX calls while keeping the host's habits of backslash paths and
 * case-blind names. Design paths are resolved component by component against the real folders, and
 * the result can then be passed to the readers, writers and tests. The line reader keeps one
 * buffer, refilled only once it is used up, and a side string for lines that cross a refill.
 * Failures come back as false or an empty result.
 */
#include "platform/win32/files.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win32/text.h"

namespace vyr {

namespace {

bool ends_with_icase(std::string_view name, std::string_view suffix) {
  if (suffix.size() > name.size()) return false;
  return iequals(name.substr(name.size() - suffix.size()), suffix);
}

// The entry of folder whose name matches component; exact spelling first.
std::string match_component(const std::string& folder, std::string_view component) {
  std::string candidate = folder.empty() ? std::string(component) : folder + "/" + std::string(component);
  struct stat st;
  // An exact match avoids the folder scan, and also wins where several entries differ only in
  // case. Without one, the first match in directory order is taken.
  if (::stat(candidate.c_str(), &st) == 0) return std::string(component);
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return std::string(component);
  std::string found(component);
  while (dirent* e = ::readdir(d)) {
    if (iequals(e->d_name, component)) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

}  // namespace

std::string resolve_data_path(const std::string& base, std::string_view design_path) {
  // Trailing slashes go so that the joins below do not double them: base "/data/" with
  // "\vyr\navs.txt" gives "/data/vyr/navs.txt" when nothing there is spelled otherwise.
  std::string result = base;
  while (result.size() > 1 && result.back() == '/') result.pop_back();
  size_t i = 0;
  while (i < design_path.size()) {
    while (i < design_path.size() && (design_path[i] == '\\' || design_path[i] == '/')) ++i;
    size_t start = i;
    while (i < design_path.size() && design_path[i] != '\\' && design_path[i] != '/') ++i;
    // Reached when only separators were left, as after a trailing backslash.
    if (i == start) break;
    std::string_view comp = design_path.substr(start, i - start);
    if (comp == ".") continue;
    std::string name = match_component(result, comp);
    if (result.empty()) {
      result = name;
    } else if (result == "/") {
      result += name;
    } else {
      result += "/" + name;
    }
  }
  return result;
}

LineReader::LineReader(const std::string& path) : buf_(1 << 16) {
  file_ = std::fopen(path.c_str(), "rb");
}

LineReader::~LineReader() {
  if (file_) std::fclose(file_);
}

// Overwrites the buffer from its start, so the caller must first have copied any unfinished line
// out of it. A read of zero bytes sets the end flag for good.
bool LineReader::fill() {
  if (eof_ || !file_) return false;
  size_t n = std::fread(buf_.data(), 1, buf_.size(), file_);
  pos_ = 0;
  len_ = n;
  if (n == 0) eof_ = true;
  return n > 0;
}

// Returns a view into the buffer when the line lies wholly inside it, and otherwise into the side
// string. Both are reused, which is why the view lasts only until the next call.
bool LineReader::next(std::string_view& line) {
  if (!file_) return false;
  long_line_.clear();
  bool have_any = false;
  for (;;) {
    if (pos_ >= len_ && !fill()) {
      // Nothing read for this line means the true end, so a file ending in LF yields no extra
      // empty line; otherwise the text gathered so far is the last line.
      if (!have_any) return false;
      break;
    }
    have_any = true;
    const char* start = buf_.data() + pos_;
    const char* nl = static_cast<const char*>(std::memchr(start, '\n', len_ - pos_));
    if (nl) {
      size_t n = static_cast<size_t>(nl - start);
      pos_ += n + 1;
      // An empty side string means that no earlier part of this line was set aside, so no copy is
      // needed.
      if (long_line_.empty()) {
        line = std::string_view(start, n);
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return true;
      }
      long_line_.append(start, n);
      break;
    }
    // No LF in the rest of the buffer: save it before the refill overwrites it.
    long_line_.append(start, len_ - pos_);
    pos_ = len_;
  }
  // CRs are stripped only after joining, because a CR may end one buffer and its LF begin the
  // next.
  line = long_line_;
  while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

bool read_file(const std::string& path, std::string& out) {
  out.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char buf[1 << 16];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return true;
}

bool write_file_atomic(const std::string& path, std::string_view content) {
  // The same folder keeps the rename within one file system, and the process id keeps two
  // processes from writing to one temporary file.
  std::string tmp = path + ".tmp" + std::to_string(static_cast<long>(::getpid()));
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
  // The call stands before "&& ok" so that it runs even after a failed write; the close below must
  // do so too, to release the stream. A full disk may show up only here, when buffered bytes are
  // written out.
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

bool file_exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_directory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool make_directories(const std::string& path) {
  if (path.empty()) return false;
  std::string cur;
  size_t i = 0;
  if (path[0] == '/') {
    cur = "/";
    i = 1;
  }
  while (i <= path.size()) {
    size_t j = path.find('/', i);
    if (j == std::string::npos) j = path.size();
    // Empty components are skipped, so "/a//b/" creates "/a" and then "/a/b".
    if (j > i) {
      if (!cur.empty() && cur.back() != '/') cur += '/';
      cur.append(path, i, j - i);
      // The second directory test accepts a folder that another process created between the first
      // test and mkdir.
      if (!is_directory(cur) && ::mkdir(cur.c_str(), 0755) != 0 && !is_directory(cur)) return false;
    }
    i = j + 1;
  }
  return true;
}

namespace {
unsigned char upper_ascii(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c; }
}  // namespace

std::vector<std::string> list_files(const std::string& folder, std::string_view suffix) {
  std::vector<std::string> names;
  DIR* d = ::opendir(folder.c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    // Leaves out subfolders and whatever else is not a regular file; stat follows links, so a link
    // to a file is listed.
    if (!file_exists(folder + "/" + name)) continue;
    if (!suffix.empty() && !ends_with_icase(name, suffix)) continue;
    names.push_back(std::move(name));
  }
  ::closedir(d);
  // The host's file search lists names by their upper-case form (A.RTE, b.pln, C.Rte); names that
  // differ only in case keep a fixed order between them.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
      const unsigned char ca = upper_ascii(static_cast<unsigned char>(a[i]));
      const unsigned char cb = upper_ascii(static_cast<unsigned char>(b[i]));
      // Upper-casing decides where '_' (0x5F) falls: after the letters, where lower-casing would
      // put it before them.
      if (ca != cb) return ca < cb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    // Plain byte order breaks the tie, so "A.RTE" comes before "a.rte" whatever order readdir
    // gave.
    return a < b;
  });
  return names;
}

std::string current_directory() {
  char buf[4096];
  if (::getcwd(buf, sizeof buf) == nullptr) return std::string();
  return std::string(buf);
}

}  // namespace vyr
