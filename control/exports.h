// The library's exported entry points, with their ordinals in the module's entry table, and its
// start-up routine. They are the module's only dynamic symbols besides its module table.
#pragma once

#include "contracts/host_api.h"
#include "win16/types.h"

#define KOINREL_EXPORT extern "C" __attribute__((visibility("default")))

// Ordinal 1: the control procedure of every KoRealInput control.
KOINREL_EXPORT LONG GTXTCTLPROC(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LONG lp);
// Ordinal 2: the library's version 4.0.0.17, through four far pointers to 16-bit integers.
KOINREL_EXPORT void KOREALINPUTVERSION(FARPTR lpMajor, FARPTR lpMinor, FARPTR lpRelease,
                                       FARPTR lpBuild);
// Ordinal 3: registers the model for the host version; the host's answer.
KOINREL_EXPORT BOOL VBINITCC(USHORT hostVersion, BOOL runtime);
// Ordinal 4: the start-up routine (win16::StartupProc).
KOINREL_EXPORT INT LibMain(HINSTANCE instance, WORD dataSegment, WORD heapSize, LPCSTR commandLine);
// Ordinal 5: the host is about to unload the library.
KOINREL_EXPORT void VBTERMCC();
// Ordinal 6: -1 when the requested version is not newer than the library's, else 0.
KOINREL_EXPORT SHORT KOREALINPUTVERSIONOK(SHORT major, SHORT minor, SHORT release, SHORT build);
// Ordinal 7: the model information record for the host version.
KOINREL_EXPORT FARPTR VBGETMODELINFO(USHORT hostVersion);

enum EntryOrdinal : WORD {
  kOrdinalCtlProc = 1,
  kOrdinalVersion = 2,
  kOrdinalInitCC = 3,
  kOrdinalStartup = 4,
  kOrdinalTermCC = 5,
  kOrdinalVersionOk = 6,
  kOrdinalGetModelInfo = 7,
};
