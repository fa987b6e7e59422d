// The module loader: start-up, entries by name and ordinal, the data segment and its fixup,
// usage counts, and loads that fail with everything undone.
#include <string>

#include "test_module.h"
#include "win16/kernel.h"
#include "win16/user.h"
#include "win16_test.h"

namespace {

using Win16Modules = Win16Test;

// Loads small modules built for these tests and looks at them from both sides. From outside come
// handles, far addresses and live counts. From inside comes a DataSegment in which the module's
// start-up noted what it was given, reached by calling the TESTDATA entry. A far address has to go
// through MapSL before it can be called. Whatever the module returned a pointer to is read before
// the last FreeLibrary, since it lives in the module.
TEST_F(Win16Modules, LoadRunsStartupWithInstanceDataSegmentAndHeap) {
  HINSTANCE h = LoadLibrary(W16_MODULE_PLAIN);
  ASSERT_GE(h, 32);
  auto data = reinterpret_cast<w16test::DataProc>(MapSL(GetProcAddress(h, "TESTDATA")));
  ASSERT_NE(data, nullptr);
  const w16test::DataSegment* ds = data();
  EXPECT_EQ(ds->starts, 1);
  EXPECT_EQ(ds->instance, h);
  EXPECT_EQ(ds->heapSize, w16test::kHeapSize);
  EXPECT_TRUE(ds->commandLineEmpty);
  EXPECT_EQ(MapSL(MAKELP(ds->dataSegment, 0)), ds) << "the data segment selector maps it";
  // The offset just past the structure is the first that must not map, so the selector's limit is
  // the exact size.
  EXPECT_EQ(MapSL(MAKELP(ds->dataSegment, sizeof *ds)), nullptr) << "and no further";
  EXPECT_EQ(win16::LiveCount("modules"), 1);
  FreeLibrary(h);
  EXPECT_EQ(win16::LiveCount("modules"), 0);
}

TEST_F(Win16Modules, FixupHoldsTheEntryFarAddressBeforeStartup) {
  HINSTANCE h = LoadLibrary(W16_MODULE_PLAIN);
  ASSERT_GE(h, 32);
  FARPROC sum = GetProcAddress(h, MAKEINTRESOURCE(w16test::kSumOrdinal));
  auto data = reinterpret_cast<w16test::DataProc>(MapSL(GetProcAddress(h, "TESTDATA")));
  // Both the copy taken during start-up and the present value are compared: the first shows that
  // the fixup came before the module's own code ran, the second that it still holds.
  EXPECT_EQ(data()->sumEntryAtStart, sum);
  EXPECT_EQ(data()->sumEntry, sum);
  FreeLibrary(h);
}

TEST_F(Win16Modules, EntriesResolveByNameAnyCaseAndByOrdinalToOneFarAddress) {
  HINSTANCE h = LoadLibrary(W16_MODULE_PLAIN);
  ASSERT_GE(h, 32);
  FARPROC byName = GetProcAddress(h, "TESTSUM");
  EXPECT_NE(byName, 0u);
  EXPECT_EQ(GetProcAddress(h, "testSum"), byName);
  EXPECT_EQ(GetProcAddress(h, MAKEINTRESOURCE(w16test::kSumOrdinal)), byName);
  // A different entry must have a different address, or the equalities above would prove little.
  EXPECT_NE(GetProcAddress(h, "TESTDATA"), byName);
  auto sum = reinterpret_cast<w16test::SumProc>(MapSL(byName));
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(sum(40, 2), 42) << "MapSL of the far address is the entry";
  const struct {
    const char* what;
    // Holds either a string or an ordinal: MAKEINTRESOURCE puts a small number where the pointer
    // would be. Null thus looks like ordinal 0, which has to be absent as well.
    LPCSTR name;
  } kAbsent[] = {{"unknown name", "NOSUCH"},
                 {"unknown ordinal", MAKEINTRESOURCE(77)},
                 {"listed, not exported", MAKEINTRESOURCE(w16test::kMissingOrdinal)},
                 {"null", nullptr}};
  for (const auto& c : kAbsent) EXPECT_EQ(GetProcAddress(h, c.name), 0u) << c.what;
  FreeLibrary(h);
  // The handle is stale by now, and the lookup has to answer 0 for it.
  EXPECT_EQ(GetProcAddress(h, "TESTSUM"), 0u) << "a freed module has no entries";
}

TEST_F(Win16Modules, LoadingAgainCountsAUsageAndTheLastFreeUnloads) {
  HINSTANCE first = LoadLibrary(W16_MODULE_PLAIN);
  HINSTANCE second = LoadLibrary(W16_MODULE_PLAIN);
  ASSERT_GE(first, 32);
  EXPECT_EQ(second, first);
  auto data = reinterpret_cast<w16test::DataProc>(MapSL(GetProcAddress(first, "TESTDATA")));
  // A second run of the start-up would have made this 2. It is read while both usages are still
  // held.
  EXPECT_EQ(data()->starts, 1) << "started once";
  // Two loads need two frees; this one only lowers the count.
  FreeLibrary(first);
  EXPECT_NE(GetProcAddress(first, "TESTSUM"), 0u) << "still loaded once";
  FreeLibrary(first);
  EXPECT_EQ(GetProcAddress(first, "TESTSUM"), 0u);
}

TEST_F(Win16Modules, ModuleFileNameIsTheLoadedPathCutToTheBuffer) {
  HINSTANCE h = LoadLibrary(W16_MODULE_PLAIN);
  char name[512];
  INT n = GetModuleFileName(h, name, sizeof name);
  std::string full(name);
  // The returned length leaves out the terminating null.
  EXPECT_EQ(n, static_cast<INT>(full.size()));
  EXPECT_NE(full.find("w16plain.dll"), std::string::npos) << full;
  char small[5];
  // Five bytes hold four characters and the terminating null, and the result counts what was
  // copied, not the full length.
  EXPECT_EQ(GetModuleFileName(h, small, sizeof small), 4);
  EXPECT_EQ(std::string(small), full.substr(0, 4));
  FreeLibrary(h);
}

TEST_F(Win16Modules, FailedLoadsGiveErrorCodesAndLeaveNothing) {
  const struct {
    const char* what;
    const char* path;
    // Failures come back in place of a handle, as values below 32; this is why the other tests
    // check for at least 32 before using one.
    HINSTANCE code;
  } kCases[] = {
      {"no such file", "/nonexistent/w16none.dll", win16::kLoadFileNotFound},
      {"not a module", W16_NOT_A_MODULE, win16::kLoadInvalidModule},
      {"bad module table", W16_MODULE_BAD_MAGIC, win16::kLoadInvalidModule},
      {"start-up refuses", W16_MODULE_REFUSE, win16::kLoadInvalidModule},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(LoadLibrary(c.path), c.code) << c.what;
    // Nothing is freed here after the failed load, so the counts show what LoadLibrary undid by
    // itself. The refusing start-up is the telling case, having made a cursor and a resource
    // first.
    EXPECT_EQ(win16::LiveCount("modules"), 0) << c.what;
    EXPECT_EQ(win16::LiveCount("cursors"), 0) << c.what << ": the start-up's cursor";
    EXPECT_EQ(win16::LiveCount("global blocks"), 0) << c.what << ": the start-up's resource";
    EXPECT_EQ(win16::LiveCount("selectors"), 0) << c.what;
  }
}

TEST_F(Win16Modules, UnloadFreesWhatTheModuleStillHeld) {
  HINSTANCE h = LoadLibrary(W16_MODULE_PLAIN);
  ASSERT_GE(h, 32);
  // The result is dropped on purpose: the far address is handed out only so that the unload has it
  // to take back.
  GetProcAddress(h, "TESTSUM");
  LoadCursor(h, MAKEINTRESOURCE(w16test::kCursor32Id));
  // Neither unlocked nor freed, so the unload has to release a block that is still locked.
  LockResource(LoadResource(
      h, FindResource(h, MAKEINTRESOURCE(w16test::kBitmapId), MAKEINTRESOURCE(RT_BITMAP))));
  EXPECT_EQ(win16::LiveCount("cursors"), 1);
  EXPECT_EQ(win16::LiveCount("global blocks"), 1);
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  // The instance ties the class to the module, and through it the unload can find the class.
  wc.hInstance = h;
  wc.lpszClassName = "ModuleClass";
  ASSERT_TRUE(RegisterClass(&wc));
  FreeLibrary(h);
  // The fixture checks that cursors, blocks and selectors are all gone.
  EXPECT_FALSE(GetClassInfo(h, "ModuleClass", &wc)) << "its class left with its code";
}

}  // namespace
