// A small library module for the loader's tests: two entry points, a data segment with one
// fixup, resources, and a start-up routine that records what it was given. Built in variants:
// W16TEST_REFUSE makes the start-up routine take a cursor and a resource and then refuse;
// W16TEST_BAD_MAGIC spoils the module table.
#include "test_module.h"
#include "resource_builder.h"
#include "win16/kernel.h"
#include "win16/module_table.h"
#include "win16/user.h"

namespace {

w16test::DataSegment gData;

constexpr auto kCursor32Writer = w16test::CursorFile(32, 5, 9);
constexpr auto kCursor16Writer = w16test::CursorFile(16, 1, 2);
constexpr auto kVersionWriter = w16test::VersionResource();
constexpr auto kCursor32 = w16test::Trimmed<kCursor32Writer>();
constexpr auto kCursor16 = w16test::Trimmed<kCursor16Writer>();
constexpr auto kVersion = w16test::Trimmed<kVersionWriter>();

const win16::ModuleEntry kEntries[] = {
    {w16test::kSumOrdinal, "TESTSUM"},
    {w16test::kDataOrdinal, "TESTDATA"},
    {w16test::kMissingOrdinal, "TESTMISSING"},  // listed but not exported
};

const win16::ModuleResource kResources[] = {
    {RT_GROUP_CURSOR, w16test::kCursor32Id, kCursor32.data(), kCursor32.size()},
    {RT_GROUP_CURSOR, w16test::kCursor16Id, kCursor16.data(), kCursor16.size()},
    {RT_BITMAP, w16test::kBitmapId, w16test::kBitmap, sizeof w16test::kBitmap},
    {RT_VERSION, 1, kVersion.data(), kVersion.size()},
};

const win16::ModuleFixup kFixups[] = {
    {offsetof(w16test::DataSegment, sumEntry), w16test::kSumOrdinal},
};

#ifdef W16TEST_BAD_MAGIC
constexpr DWORD kMagic = 0;
#else
constexpr DWORD kMagic = win16::kModuleMagic;
#endif

}  // namespace

extern "C" __attribute__((visibility("default"))) const win16::ModuleTable Win16ModuleTable = {
    kMagic, "W16TEST", "Win16 test module", kEntries,           3,       kResources,
    4,      &gData,    sizeof gData,        w16test::kHeapSize, kFixups, 1};

extern "C" __attribute__((visibility("default"))) INT TESTSUM(INT a, INT b) {
  return static_cast<INT>(a + b);
}

extern "C" __attribute__((visibility("default"))) w16test::DataSegment* TESTDATA() {
  return &gData;
}

extern "C" __attribute__((visibility("default"))) INT LibMain(HINSTANCE instance, WORD dataSegment,
                                                              WORD heapSize, LPCSTR commandLine) {
  ++gData.starts;
  gData.instance = instance;
  gData.dataSegment = dataSegment;
  gData.heapSize = heapSize;
  gData.commandLineEmpty = commandLine != nullptr && commandLine[0] == '\0';
  gData.sumEntryAtStart = gData.sumEntry;
#ifdef W16TEST_REFUSE
  // What a start-up routine took before it refused is the loader's to give back.
  LoadCursor(instance, MAKEINTRESOURCE(w16test::kCursor32Id));
  LoadResource(instance, FindResource(instance, MAKEINTRESOURCE(w16test::kBitmapId),
                                      MAKEINTRESOURCE(RT_BITMAP)));
  return 0;
#else
  return 1;
#endif
}
