// The library's entry points as a caller sees them: by name and by ordinal, the version
// functions, and the dynamic symbols of the built module.
// Fields of the packed records are compared as values (+field), since a comparison macro would
// otherwise bind a reference to a field that may lie at any address.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "loaded_library.h"
#include "win16/module_table.h"

namespace {

using VersionFn = void(FARPTR, FARPTR, FARPTR, FARPTR);
using VersionOkFn = SHORT(SHORT, SHORT, SHORT, SHORT);

using ControlExports = LoadedLibraryTest;

TEST_F(ControlExports, EntriesAnswerByOrdinalAsByName) {
  struct Case {
    WORD ordinal;
    const char* name;
  };
  const Case cases[] = {
      {1, "GTXTCTLPROC"}, {2, "KOREALINPUTVERSION"},   {3, "VBINITCC"},       {4, "LibMain"},
      {5, "VBTERMCC"},    {6, "KOREALINPUTVERSIONOK"}, {7, "VBGETMODELINFO"},
  };
  std::set<FARPROC> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FARPROC byName = GetProcAddress(instance_, c.name);
    EXPECT_NE(byName, 0u);
    EXPECT_EQ(GetProcAddress(instance_, MAKEINTRESOURCE(c.ordinal)), byName);
    seen.insert(byName);
  }
  EXPECT_EQ(seen.size(), std::size(cases)) << "each ordinal is an entry of its own";
  EXPECT_EQ(GetProcAddress(instance_, MAKEINTRESOURCE(8)), 0u);
}

TEST_F(ControlExports, StartUpLoadsBothSpinCursorsFromTheModule) {
  // The loader ran the start-up routine; the up and down arrows are the module's only cursors.
  EXPECT_EQ(win16::LiveCount("cursors"), 2);
}

TEST_F(ControlExports, VersionIsStoredThroughFourFarPointers) {
  SHORT parts[4] = {-7, -7, -7, -7};
  FARPTR far[4];
  for (int i = 0; i < 4; ++i) far[i] = MapLS(&parts[i], sizeof parts[i]);
  Entry<VersionFn>("KOREALINPUTVERSION")(far[0], far[1], far[2], far[3]);
  for (FARPTR p : far) UnMapLS(p);
  EXPECT_EQ(parts[0], 4);
  EXPECT_EQ(parts[1], 0);
  EXPECT_EQ(parts[2], 0);
  EXPECT_EQ(parts[3], 17);
}

TEST_F(ControlExports, VersionSkipsANullPointerAndFillsTheOthers) {
  SHORT major = -7;
  SHORT build = -7;
  FARPTR farMajor = MapLS(&major, sizeof major);
  FARPTR farBuild = MapLS(&build, sizeof build);
  Entry<VersionFn>("KOREALINPUTVERSION")(farMajor, 0, 0, farBuild);
  UnMapLS(farMajor);
  UnMapLS(farBuild);
  EXPECT_EQ(major, 4);
  EXPECT_EQ(build, 17);
}

TEST_F(ControlExports, VersionOkServesRequestsUpTo4_0_0_17) {
  struct Case {
    SHORT v[4];
    SHORT expected;
  };
  const Case cases[] = {
      {{4, 0, 0, 17}, -1},  // the library's own version
      {{3, 9, 9, 99}, -1},  // an older major version, whatever follows
      {{4, 0, 0, 16}, -1},   {{4, 0, 0, 18}, 0},     {{4, 0, 1, 0}, 0},       {{4, 1, 0, 0}, 0},
      {{5, 0, 0, 0}, 0},     {{4, -1, 5, 5}, -1},  // signed: a negative minor is older
      {{4, 0, -1, 99}, -1},  {{-1, 99, 99, 99}, -1}, {{4, 0, 0, -32768}, -1}, {{4, 0, 0, 32767}, 0},
      {{32767, 0, 0, 0}, 0},
  };
  auto versionOk = Entry<VersionOkFn>("KOREALINPUTVERSIONOK");
  for (const Case& c : cases) {
    EXPECT_EQ(versionOk(c.v[0], c.v[1], c.v[2], c.v[3]), c.expected)
        << c.v[0] << "." << c.v[1] << "." << c.v[2] << "." << c.v[3];
  }
}

// The names of the symbols that the module's dynamic symbol table defines.
std::set<std::string> DefinedDynamicSymbols(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::set<std::string> names;
  if (image.size() < sizeof(Elf64_Ehdr)) return names;
  const auto* ehdr = reinterpret_cast<const Elf64_Ehdr*>(image.data());
  if (std::string(reinterpret_cast<const char*>(ehdr->e_ident), 4) != ELFMAG ||
      ehdr->e_ident[EI_CLASS] != ELFCLASS64) {
    return names;
  }
  const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.data() + ehdr->e_shoff);
  for (int i = 0; i < ehdr->e_shnum; ++i) {
    if (sections[i].sh_type != SHT_DYNSYM) continue;
    const char* strings = image.data() + sections[sections[i].sh_link].sh_offset;
    const auto* symbols = reinterpret_cast<const Elf64_Sym*>(image.data() + sections[i].sh_offset);
    const size_t count = sections[i].sh_size / sizeof(Elf64_Sym);
    for (size_t s = 1; s < count; ++s) {
      if (symbols[s].st_shndx != SHN_UNDEF) names.insert(strings + symbols[s].st_name);
    }
  }
  return names;
}

TEST(ControlModule, ExportsExactlyItsEntryPointsStartUpAndModuleTable) {
  const std::set<std::string> expected = {
      "GTXTCTLPROC",          "KOREALINPUTVERSION", "VBINITCC", "VBTERMCC",
      "KOREALINPUTVERSIONOK", "VBGETMODELINFO",     "LibMain",  "Win16ModuleTable",
  };
  EXPECT_EQ(DefinedDynamicSymbols(KOINREL_PATH), expected);
}

TEST(ControlModule, NamesItselfAndKeepsItsTablesInOneDataSegment) {
  void* library = dlopen(KOINREL_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const auto* table = static_cast<const win16::ModuleTable*>(dlsym(library, "Win16ModuleTable"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(+table->magic, win16::kModuleMagic);
  EXPECT_STREQ(table->moduleName, "KOINREL");
  EXPECT_STREQ(table->description, "Visual Basic Money Input custom control");
  EXPECT_EQ(+table->entryCount, 7);
  EXPECT_NE(+table->dataSegment, nullptr);
  EXPECT_GT(+table->dataSize, 0);
  EXPECT_LE(+table->dataSize, 0xFF00) << "no near pointer may look like a standard entry";
  EXPECT_GT(+table->heapSize, 0);
  // One fixup per model: its control procedure, entry 1, inside the segment.
  ASSERT_EQ(+table->fixupCount, 3);
  for (WORD i = 0; i < table->fixupCount; ++i) {
    EXPECT_EQ(+table->fixups[i].ordinal, 1);
    EXPECT_LE(table->fixups[i].dsOffset + 4u, table->dataSize);
  }
  dlclose(library);
}

}  // namespace
