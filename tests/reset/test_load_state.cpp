// The reset gives back every global of the module as the program loaded it, after a flight has used
// them all: a global that no subsystem resets shows here by its name. Bytes are compared, except that
// a text (std::string) is compared by its value: the bytes of its buffer past its end are whatever
// the optimiser left there.
#include <elf.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frame/module_reset.h"
#include "host/desk_app.h"
#include "host/desk_script.h"
#include "host/panel_file.h"
#include "tests/support/desk_bench.h"
#include "tests/support/temp_sim.h"

namespace {

struct ModuleObject {
  std::string name;
  const unsigned char* address;
  size_t size;
  std::vector<unsigned char> loaded;  // the bytes before any test ran
  std::vector<size_t> texts;          // offsets of the std::string objects within it
};

// A std::string holding a short text points at its own buffer, 16 bytes in, and ends there with a
// zero: at load every text of the module is such an empty or short one.
constexpr size_t kTextBytes = 32, kTextBuffer = 16, kTextShortest = 15;

uint64_t word_at(const unsigned char* bytes, size_t at) {
  uint64_t w;
  std::memcpy(&w, bytes + at, sizeof w);
  return w;
}

std::vector<size_t> text_offsets(const unsigned char* address, const std::vector<unsigned char>& bytes) {
  std::vector<size_t> out;
  for (size_t at = 0; at + kTextBytes <= bytes.size(); at += 8) {
    const uint64_t length = word_at(bytes.data(), at + 8);
    if (word_at(bytes.data(), at) == reinterpret_cast<uintptr_t>(address) + at + kTextBuffer &&
        length <= kTextShortest && bytes[at + kTextBuffer + length] == 0) {
      out.push_back(at);
      at += kTextBytes - 8;
    }
  }
  return out;
}

std::string demangle(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && d ? std::string(d.get()) : std::string(mangled);
}

// Read without the sanitizer: the bytes after an instrumented global are its redzone.
__attribute__((no_sanitize("address"))) void copy_bytes(const unsigned char* from, size_t n, unsigned char* to) {
  for (size_t i = 0; i < n; ++i) to[i] = from[i];
}

// The bytes of an object as loaded. A page of zero-filled storage that nothing has written yet is
// not read (reading would map it): it holds zeros, and the reset must leave it unwritten too.
std::vector<unsigned char> loaded_bytes(const unsigned char* address, size_t size, bool zero_filled) {
  std::vector<unsigned char> out(size);
  const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  const int fd = zero_filled ? ::open("/proc/self/pagemap", O_RDONLY) : -1;
  for (size_t at = 0; at < size;) {
    const uintptr_t here = reinterpret_cast<uintptr_t>(address) + at;
    const size_t n = std::min<size_t>(size - at, page - here % page);
    uint64_t entry = ~0ull;
    if (fd >= 0 && ::pread(fd, &entry, sizeof entry, static_cast<off_t>(here / page * sizeof entry)) != sizeof entry)
      entry = ~0ull;
    const bool never_written = (entry & (3ull << 62)) == 0;  // neither present nor swapped out
    if (!never_written) copy_bytes(address + at, n, out.data() + at);
    at += n;
  }
  if (fd >= 0) ::close(fd);
  return out;
}

uintptr_t program_base() {
  uintptr_t base = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        *static_cast<uintptr_t*>(out) = info->dlpi_addr;
        return 1;  // the program itself comes first
      },
      &base);
  return base;
}

// The module's writable objects named in the program's symbol table: namespace vyr, less the
// desk host and the test support, less function-local statics (lazily built tables).
std::vector<ModuleObject> module_objects() {
  std::vector<ModuleObject> out;
  const int fd = ::open("/proc/self/exe", O_RDONLY);
  if (fd < 0) return out;
  struct stat st{};
  ::fstat(fd, &st);
  void* map = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (map == MAP_FAILED) return out;
  const auto* file = static_cast<const unsigned char*>(map);
  const auto* eh = reinterpret_cast<const Elf64_Ehdr*>(file);
  const auto* sh = reinterpret_cast<const Elf64_Shdr*>(file + eh->e_shoff);
  const char* shnames = reinterpret_cast<const char*>(file + sh[eh->e_shstrndx].sh_offset);
  const uintptr_t base = program_base();
  for (int s = 0; s < eh->e_shnum; ++s) {
    if (sh[s].sh_type != SHT_SYMTAB) continue;
    const auto* syms = reinterpret_cast<const Elf64_Sym*>(file + sh[s].sh_offset);
    const char* strtab = reinterpret_cast<const char*>(file + sh[sh[s].sh_link].sh_offset);
    const size_t n = sh[s].sh_size / sizeof(Elf64_Sym);
    for (size_t i = 0; i < n; ++i) {
      const Elf64_Sym& sym = syms[i];
      if (ELF64_ST_TYPE(sym.st_info) != STT_OBJECT || sym.st_size == 0 || sym.st_shndx == SHN_UNDEF ||
          sym.st_shndx >= eh->e_shnum)
        continue;
      const Elf64_Shdr& sec = sh[sym.st_shndx];
      const std::string section = shnames + sec.sh_name;
      if (!(sec.sh_flags & SHF_WRITE) || (sec.sh_flags & SHF_TLS) || section.rfind(".data.rel.ro", 0) == 0) continue;
      const std::string name = demangle(strtab + sym.st_name);
      if (name.rfind("vyr::", 0) != 0 || name.rfind("vyr::host::", 0) == 0 || name.rfind("vyr::test::", 0) == 0)
        continue;
      std::string outer = name;
      for (size_t at; (at = outer.find("(anonymous namespace)")) != std::string::npos;) outer.erase(at, 21);
      if (outer.find(")::") != std::string::npos || outer.find(") const::") != std::string::npos) continue;
      ModuleObject o{name, reinterpret_cast<const unsigned char*>(base + sym.st_value), sym.st_size, {}, {}};
      o.loaded = loaded_bytes(o.address, o.size, sec.sh_type == SHT_NOBITS);
      o.texts = text_offsets(o.address, o.loaded);
      out.push_back(std::move(o));
    }
  }
  ::munmap(map, static_cast<size_t>(st.st_size));
  return out;
}

// Not compared byte for byte: the font cache the module keeps across loads on purpose (the
// faces found on this machine), and the gauge layouts, rebuilt by the same code as at load but
// with mouse rectangles assigned from temporaries, whose padding bytes are whatever they held.
const std::set<std::string> kKeptAsLoaded = {
    "vyr::gdiplus::(anonymous namespace)::g_ft",
    "vyr::gdiplus::(anonymous namespace)::g_ft_tried",
    "vyr::gdiplus::(anonymous namespace)::g_slots",
    "vyr::(anonymous namespace)::layouts",
};

std::vector<ModuleObject>* g_loaded = nullptr;

// Taken once static initialisation is done and before the first case runs.
class LoadedImage : public ::testing::Environment {
  void SetUp() override { g_loaded = new std::vector<ModuleObject>(module_objects()); }
  void TearDown() override { delete g_loaded; }
};
const auto* const kImage = ::testing::AddGlobalTestEnvironment(new LoadedImage);

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LoadState, TheResetGivesBackEveryGlobalAsLoadedAfterAFlight) {
  ASSERT_NE(g_loaded, nullptr);
  ASSERT_GT(g_loaded->size(), 500u);  // the module's globals were found
  {
    // The demo panel, the route typed on the CDU and executed, then flown a while with LNAV.
    vyr::test::DeskPanel panel(read_text(std::string(VYR_SOURCE_DIR) + "/examples/sim/panel.cfg").c_str());
    ASSERT_TRUE(panel.ok_) << panel.why_;
    panel.runner_.start();
    std::string demo = read_text(std::string(VYR_SOURCE_DIR) + "/examples/demo.script");
    const size_t cut = demo.find("check named vyr_lnav == 1");
    ASSERT_NE(cut, std::string::npos);
    demo = demo.substr(0, cut) + "tick 36\n";
    vyr::host::Script script;
    vyr::host::FileError error;
    ASSERT_TRUE(vyr::host::parse_script_text(demo, "demo.script", script, error)) << error.message();
    const vyr::test::TempFolder out;
    std::vector<std::string> written;
    std::ostringstream log;
    ASSERT_TRUE(vyr::host::run_script(script, panel.runner_, out.path(), written, log, error))
        << error.message() << "\n" << log.str();
    panel.runner_.stop();
  }
  // The first byte of an object that differs from its load, a text counting as one value; -1 when
  // none does.
  const auto first_difference = [](const ModuleObject& o) -> long {
    std::vector<unsigned char> now(o.size);
    copy_bytes(o.address, o.size, now.data());
    size_t text = 0;
    for (size_t at = 0; at < o.size;) {
      if (text < o.texts.size() && o.texts[text] == at) {
        const uint64_t data = word_at(now.data(), at), length = word_at(now.data(), at + 8);
        const uint64_t loaded_length = word_at(o.loaded.data(), at + 8);
        std::string value(length <= 4096 ? length : 0, '\0');
        if (length > 4096) return long(at);
        copy_bytes(reinterpret_cast<const unsigned char*>(data), length, reinterpret_cast<unsigned char*>(value.data()));
        const std::string loaded(reinterpret_cast<const char*>(o.loaded.data()) + at + kTextBuffer, loaded_length);
        if (value != loaded) return long(at);
        at += kTextBytes;
        ++text;
        continue;
      }
      if (now[at] != o.loaded[at]) return long(at);
      ++at;
    }
    return -1;
  };
  const auto differing = [&](std::string* names) {
    int n = 0;
    for (const ModuleObject& o : *g_loaded) {
      if (kKeptAsLoaded.count(o.name)) continue;
      const long at = first_difference(o);
      if (at < 0) continue;
      if (names != nullptr)
        *names += "  " + o.name + " (from byte " + std::to_string(at) + " of " + std::to_string(o.size) + ")\n";
      ++n;
    }
    return n;
  };
  EXPECT_GT(differing(nullptr), 200);  // the flight used the module's state
  vyr::reset_module_state();
  std::string names;
  EXPECT_EQ(differing(&names), 0) << "not back to what the program loaded:\n" << names;
}

}  // namespace
