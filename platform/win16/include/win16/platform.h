// The platform's own services beyond the Windows API: settings, observations and the moves
// that the host needs. Nothing here exists on a real Windows; programs and tests use it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "win16/types.h"

namespace win16 {

// --- General protection faults ---------------------------------------------------------------
// What a refused access through a far pointer was (win16::MapRead, MapWrite, FarString).
enum class FaultCause : uint8_t {
  InvalidSelector,  // the selector is not live
  PastLimit,        // the access runs past the selector's limit
  ReadOnly,         // a write through a selector that only executes or reads
  ExecuteOnly,      // a read through a code selector
};
struct ProtectionFault {
  FaultCause cause = FaultCause::InvalidSelector;
  WORD selector = 0;
  WORD offset = 0;  // where the access began
  DWORD size = 0;   // the bytes read or written
  bool write = false;
  uint32_t limit = 0;  // the selector's limit, when it is live
};
// The report, as Windows told the user: "General protection fault at 00AF:0000: ...".
WIN16_EXT std::string DescribeFault(const ProtectionFault& fault);
// Who hears of a fault before the program ends: the scenario runner says where the script
// was and removes its scratch files. The program ends after the handler in any case, with the
// report on standard error and exit status kFaultExitStatus when the handler returns; an empty
// handler leaves only that.
using FaultHandler = std::function<void(const ProtectionFault& fault)>;
WIN16_EXT void SetFaultHandler(FaultHandler handler);
constexpr int kFaultExitStatus = 2;

// The WIN.INI file that GetProfileString and GetProfileInt read; nullptr or "" for none.
WIN16_EXT void SetWinIniPath(const char* path);
WIN16_EXT const char* GetWinIniPath();
// How many times the platform has learned that another process changed the WIN.INI file: the
// count its watcher raises, which the next retrieved message compares. WaitForWinIniNews waits
// until the count differs from `seen`, for at most `limitMs` of real time, and tells whether it
// did: for a test or a tool that changes the file itself and must know when the platform knows.
WIN16_EXT uint64_t WinIniNews();
WIN16_EXT bool WaitForWinIniNews(uint64_t seen, int limitMs);

// Moves one unlocked movable block to new memory; the selector stays, the old memory is
// poisoned and freed. False when the block is locked, fixed or not a block.
WIN16_EXT bool MoveGlobalBlock(HGLOBAL h);

// Fault injection for tests: the next `count` GlobalAlloc calls fail, as they do when memory
// runs out, after `after` more that succeed; a count of 0 ends it. ResetForTest ends it too.
WIN16_EXT void FailNextGlobalAllocs(int count, int after = 0);

// The byte written over memory that a block left behind.
constexpr BYTE kPoisonByte = 0xDD;

// The key-state table behind GetKeyState. A key going down flips its toggled bit, as the
// keyboard driver does for every key (Caps Lock shows it); input injection sets keys here.
WIN16_EXT void SetKeyDown(INT virtKey, bool down);
// Sets a key's toggled bit directly, such as Caps Lock's state at start-up.
WIN16_EXT void SetKeyToggled(INT virtKey, bool toggled);

// How many times a selector was asked for while all 8192 were in use (MapLS, GlobalAlloc and
// the rest then fail): a caller that failed can tell from it that the selectors ran out.
WIN16_EXT uint32_t SelectorsRefused();

// MessageBeep calls so far.
WIN16_EXT int32_t BeepCount();

struct CursorShape {
  SHORT width;
  SHORT height;
  SHORT hotX;
  SHORT hotY;
  // Rows top to bottom, 1 bit a pixel, most significant bit first, width/8 bytes a row.
  BYTE andMask[128];
  BYTE xorMask[128];
  WORD resourceId;  // the cursor group it came from; 0 for a system cursor
  WORD systemId;    // 32512 and up for the system cursors, else 0
};
WIN16_EXT bool GetCursorShape(HCURSOR cursor, CursorShape* shape);

// A fresh start for the next test: discards queued messages and a pending quit, key states and
// the beep count, focus, capture, mouse position and double-click history, the current cursor,
// and the settings (virtual clock at 0, no input source, no WIN.INI, no fault handler, no
// GlobalAlloc failing). Objects are left as they are (windows, classes, timers, blocks, selectors,
// modules, cursors, fonts), so whatever a test failed to free stays alive and counted.
WIN16_EXT void ResetForTest();

}  // namespace win16
