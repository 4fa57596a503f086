// The reset gives back every byte of the module's globals as the program loaded them, after a
// flight has used them all: a global that no subsystem resets shows here by its name.
#include <elf.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cxxabi.h>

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
};

std::string demangle(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && d ? std::string(d.get()) : std::string(mangled);
}

// Read without the sanitizer: the bytes after an instrumented global are its redzone.
__attribute__((no_sanitize("address"))) void copy_bytes(const unsigned char* from, size_t n, unsigned char* to) {
  for (size_t i = 0; i < n; ++i) to[i] = from[i];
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
      ModuleObject o{name, reinterpret_cast<const unsigned char*>(base + sym.st_value), sym.st_size, {}};
      o.loaded.resize(o.size);
      copy_bytes(o.address, o.size, o.loaded.data());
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
  const auto differing = [](std::string* names) {
    int n = 0;
    for (const ModuleObject& o : *g_loaded) {
      std::vector<unsigned char> now(o.size);
      copy_bytes(o.address, o.size, now.data());
      if (now == o.loaded || kKeptAsLoaded.count(o.name)) continue;
      if (names != nullptr) {
        size_t at = 0;
        while (now[at] == o.loaded[at]) ++at;
        *names += "  " + o.name + " (from byte " + std::to_string(at) + " of " + std::to_string(o.size) + ")\n";
      }
      ++n;
    }
    return n;
  };
  EXPECT_GT(differing(nullptr), 200);  // the flight used the module's state
  vyr::reset_module_state();
  std::string names;
  EXPECT_EQ(differing(&names), 0) << "not back to their load-time bytes:\n" << names;
}

}  // namespace
