// What the module tells the loader: its names, its entry points by ordinal, its resources, its
// data segment and the fixups that put the control procedure into the models.
#include <array>

#include "control/data_segment.h"
#include "control/exports.h"
#include "control/library.h"
#include "koinrel_resource_bytes.h"
#include "win16/kernel.h"
#include "win16/module_table.h"

namespace {

using win16::ModuleEntry;
using win16::ModuleFixup;
using win16::ModuleResource;

constexpr ModuleEntry kEntries[] = {
    {kOrdinalCtlProc, "GTXTCTLPROC"},
    {kOrdinalVersion, "KOREALINPUTVERSION"},
    {kOrdinalInitCC, "VBINITCC"},
    {kOrdinalStartup, win16::kStartupSymbol},
    {kOrdinalTermCC, "VBTERMCC"},
    {kOrdinalVersionOk, "KOREALINPUTVERSIONOK"},
    {kOrdinalGetModelInfo, "VBGETMODELINFO"},
};

// A cursor group resource is the whole .cur file.
template <size_t N>
constexpr ModuleResource Cursor(WORD id, const BYTE (&file)[N]) {
  return {RT_GROUP_CURSOR, id, file, N};
}

// A bitmap resource is the .bmp file without its file header: the info header, the palette
// and the bits.
constexpr size_t kBitmapFileHeaderSize = 14;
template <size_t N>
constexpr ModuleResource Bitmap(WORD id, const BYTE (&file)[N]) {
  static_assert(N > kBitmapFileHeaderSize);
  return {RT_BITMAP, id, file + kBitmapFileHeaderSize, N - kBitmapFileHeaderSize};
}

constexpr WORD kVersionResourceId = 1;

constexpr ModuleResource kResources[] = {
    Cursor(kCursorSpinUp, kSpinUpCursorFile),
    Cursor(kCursorSpinDown, kSpinDownCursorFile),
    // Toolbox pictures of the version 1 and 2 models: up, pressed, monochrome, EGA.
    Bitmap(8010, kToolbox8010File),
    Bitmap(8011, kToolbox8011File),
    Bitmap(8013, kToolbox8013File),
    Bitmap(8016, kToolbox8016File),
    // And of the version 3 model.
    Bitmap(8020, kToolbox8020File),
    Bitmap(8021, kToolbox8021File),
    Bitmap(8023, kToolbox8023File),
    Bitmap(8026, kToolbox8026File),
    {RT_VERSION, kVersionResourceId, kVersionInfoFile, sizeof(kVersionInfoFile)},
};

// Every model's ctlProc is the far address of the control procedure, as a relocation of the
// data segment resolves it.
constexpr ModuleFixup kFixups[] = {
    {CtlProcAt(0), kOrdinalCtlProc},
    {CtlProcAt(1), kOrdinalCtlProc},
    {CtlProcAt(2), kOrdinalCtlProc},
};
static_assert(std::size(kFixups) == kModelCount);

// The local heap a 16-bit library of this kind reserves; the control allocates nothing there.
constexpr WORD kHeapSize = 1024;

}  // namespace

extern "C"
    __attribute__((visibility("default"))) constinit const win16::ModuleTable Win16ModuleTable = {
        win16::kModuleMagic,
        "KOINREL",
        "Visual Basic Money Input custom control",
        kEntries,
        std::size(kEntries),
        kResources,
        std::size(kResources),
        gDataSegment.data(),
        kDataSegmentSize,
        kHeapSize,
        kFixups,
        std::size(kFixups),
};
