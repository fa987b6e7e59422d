// Far pointers as protected mode checks them: an access within a selector's limit maps the
// memory, an access past it, a write through a code selector or any use of a dead selector is
// a general protection fault that ends the program with the selector and offset reported.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "win16/kernel.h"
#include "win16/platform.h"
#include "win16_test.h"

namespace {

using Win16Protection = Win16Test;
using Win16ProtectionDeathTest = Win16Test;

// A pattern that matches the text as it stands.
std::string Literally(const std::string& text) {
  // EXPECT_EXIT takes a regular expression, so each special character gets a backslash: "a (b)"
  // becomes "a \(b\)".
  std::string pattern;
  for (char c : text) {
    if (std::strchr(".[]()*+?{}|^$\\", c) != nullptr) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

std::string Hex4(WORD v) {
  // Upper case and padded to four digits, as the fault reports print selectors: 0xAF becomes
  // "00AF".
  char text[8];
  std::snprintf(text, sizeof text, "%04X", v);
  return text;
}

TEST_F(Win16Protection, AccessesWithinTheLimitMapTheBuffer) {
  // Twelve characters and the NUL make 13 bytes, so the last valid offset, the limit, is 12 or
  // 000C.
  char buffer[13] = "short string";
  const FARPTR p = MapLS(buffer, sizeof buffer);
  const WORD sel = SELECTOROF(p);
  struct Case {
    WORD offset;
    DWORD size;
  };
  // Offset plus size may reach 13 but not pass it: 0+13, 12+1 and 5+8 all end exactly on the last
  // byte.
  const Case kCases[] = {{0, 13}, {0, 1}, {12, 1}, {5, 8}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.offset << "+" << c.size);
    const FARPTR at = MAKELP(sel, c.offset);
    EXPECT_EQ(win16::MapRead(at, c.size), buffer + c.offset);
    EXPECT_EQ(win16::MapWrite(at, c.size), buffer + c.offset);
    EXPECT_FALSE(IsBadReadPtr(at, static_cast<UINT>(c.size)));
    EXPECT_FALSE(IsBadWritePtr(at, static_cast<UINT>(c.size)));
  }
  EXPECT_TRUE(IsBadReadPtr(p, 14)) << "one byte past the limit";
  // Offset 13 is the first one outside, so even a single byte there is bad. The IsBad functions
  // answer this without raising the fault that MapWrite would.
  EXPECT_TRUE(IsBadWritePtr(MAKELP(sel, 13), 1));
  // Asking for more than the buffer holds is no fault as long as a NUL comes before the limit.
  EXPECT_EQ(win16::FarString(p, 100), "short string");
  EXPECT_EQ(win16::FarString(p, 5), "short") << "cut at the most asked for";
  EXPECT_EQ(win16::FarString(MAKELP(sel, 6), 100), "string");
  UnMapLS(p);
  EXPECT_TRUE(IsBadReadPtr(p, 1)) << "a freed selector";
}

TEST_F(Win16Protection, TheNullSelectorMapsNothingWithoutAFault) {
  // Selector 0 makes a pointer null whatever its offset is.
  const FARPTR kNulls[] = {0, MAKELP(0, 0x10), MAKELP(0, 0xFFFF)};
  for (FARPTR p : kNulls) {
    EXPECT_EQ(win16::MapRead(p, 4), nullptr);
    EXPECT_EQ(win16::MapWrite(p, 4), nullptr);
    // Checks the data pointer and not just the length, so a null pointer stays distinct from an
    // empty string.
    EXPECT_EQ(win16::FarString(p, 10).data(), nullptr);
    EXPECT_TRUE(IsBadReadPtr(p, 1));
  }
  EXPECT_FALSE(IsBadWritePtr(0, 0)) << "no bytes are never bad";
}

TEST_F(Win16Protection, MapLSGivesTheBufferSizeAsTheLimit) {
  // One byte more than a 64 KB segment, for the refused size; static keeps it off the stack.
  static char big[0x10001];
  EXPECT_EQ(MapLS(big, 0), 0u) << "no bytes";
  EXPECT_EQ(MapLS(big, 0x10001), 0u) << "more than a segment";
  const FARPTR whole = MapLS(big, 0x10000);
  EXPECT_EQ(MapSL(MAKELP(SELECTOROF(whole), 0xFFFF)), big + 0xFFFF);
  UnMapLS(whole);
  // The text takes four bytes with its NUL, so offsets 0 to 3 are valid.
  const FARPTR text = win16::MapLSString("abc");
  EXPECT_NE(MapSL(text + 3), nullptr) << "the NUL is inside";
  EXPECT_EQ(MapSL(text + 4), nullptr) << "and is the last byte";
  UnMapLS(text);
  EXPECT_EQ(win16::MapLSString(nullptr), 0u);
}

TEST_F(Win16Protection, TheReportNamesSelectorOffsetAccessAndCause) {
  using win16::FaultCause;
  struct Case {
    win16::ProtectionFault fault;
    const char* report;
  };
  // The fields are cause, selector, offset, size, whether it was a write, and limit. Only a
  // PastLimit report prints the limit, and a size of 1 reads "1 byte".
  const Case kCases[] = {
      {{FaultCause::PastLimit, 0x00AF, 0x0000, 1000, true, 0x000C},
       "General protection fault at 00AF:0000: writing 1000 bytes passes the selector's limit "
       "000C"},
      {{FaultCause::PastLimit, 0x00AF, 0x000D, 1, false, 0x000C},
       "General protection fault at 00AF:000D: reading 1 byte passes the selector's limit 000C"},
      {{FaultCause::InvalidSelector, 0x1237, 0x0004, 2, false, 0},
       "General protection fault at 1237:0004: reading 2 bytes through the selector 1237, which "
       "is not valid"},
      {{FaultCause::ReadOnly, 0x0017, 0x0000, 4, true, 0xFFFF},
       "General protection fault at 0017:0000: writing 4 bytes through a code selector, which is "
       "read-only"},
      {{FaultCause::ExecuteOnly, 0x0017, 0x0010, 4, false, 0xFFFF},
       "General protection fault at 0017:0010: reading 4 bytes through a code selector, which is "
       "execute-only"},
  };
  for (const Case& c : kCases) EXPECT_EQ(win16::DescribeFault(c.fault), c.report);
}

// Each refused access ends the program with status 2 and its report on standard error.
TEST_F(Win16ProtectionDeathTest, ARefusedAccessEndsTheProgramWithItsReport) {
  char buffer[13] = "short string";
  // Filled to the last byte with no NUL, so that a string read runs into the limit.
  char unterminated[8];
  std::memset(unterminated, 'x', sizeof unterminated);
  const FARPTR p = MapLS(buffer, sizeof buffer);
  const FARPTR q = MapLS(unterminated, sizeof unterminated);
  const HINSTANCE module = LoadLibrary(W16_MODULE_PLAIN);
  // LoadLibrary returns a value below 32 for an error and a module handle otherwise.
  ASSERT_GE(module, 32);
  const FARPROC code = GetProcAddress(module, "TESTSUM");
  // Mapped last and freed at once. A later MapLS could take the same selector again, and the dead
  // pointer would then map a live buffer.
  const FARPTR dead = MapLS(buffer, sizeof buffer);
  UnMapLS(dead);
  const std::string s = Hex4(SELECTOROF(p));
  struct Case {
    std::function<void()> access;
    std::string report;
  };
  // The size in a report is the size of the refused access. FarString on q finds no NUL in 8 bytes
  // and fails on needing the ninth, so it reports 9 and not the 100 asked for; on the code
  // selector it fails at the first byte and reports 1. The read at p + 12 reports its own start,
  // 000C, although only byte 13 is outside.
  const Case kCases[] = {
      {[&] { win16::MapWrite(p, 1000); },
       s + ":0000: writing 1000 bytes passes the selector's limit 000C"},
      {[&] { win16::MapRead(p + 12, 2); },
       s + ":000C: reading 2 bytes passes the selector's limit 000C"},
      {[&] { win16::MapRead(MAKELP(SELECTOROF(p), 13), 1); },
       s + ":000D: reading 1 byte passes the selector's limit 000C"},
      {[&] { win16::FarString(q, 100); },
       Hex4(SELECTOROF(q)) + ":0000: reading 9 bytes passes the selector's limit 0007"},
      {[&] { win16::MapRead(dead, 4); }, Hex4(SELECTOROF(dead)) +
                                             ":0000: reading 4 bytes through "
                                             "the selector " +
                                             Hex4(SELECTOROF(dead)) + ", which is not valid"},
      {[&] { win16::MapWrite(code, 2); },
       Hex4(SELECTOROF(code)) + ":0000: writing 2 bytes through a code selector, which is "
                                "read-only"},
      {[&] { win16::FarString(code, 10); },
       Hex4(SELECTOROF(code)) + ":0000: reading 1 byte through a code selector, which is "
                                "execute-only"},
  };
  for (const Case& c : kCases) {
    // The access runs in a child process, so its exit leaves this process and its selectors intact
    // for the next case.
    EXPECT_EXIT(c.access(), testing::ExitedWithCode(2),
                Literally("General protection fault at " + c.report));
  }
  FreeLibrary(module);
  UnMapLS(q);
  UnMapLS(p);
}

TEST_F(Win16ProtectionDeathTest, TheHandlerHearsOfTheFaultBeforeTheProgramEnds) {
  char buffer[4] = "abc";
  const FARPTR p = MapLS(buffer, sizeof buffer);
  // The handler is installed inside the function that EXPECT_EXIT runs, so it exists only in the
  // child process and does not stay set for later tests.
  const auto faultWithHandler = [p] {
    win16::SetFaultHandler([](const win16::ProtectionFault& f) {
      std::fprintf(stderr, "handler: %04X:%04X %u\n", f.selector, f.offset,
                   static_cast<unsigned>(f.size));
    });
    win16::MapWrite(p, 5);
  };
  const std::string report = Hex4(SELECTOROF(p)) + ":0000";
  // The newline between the two texts proves the order: the handler's line first, then the report.
  // The pattern may stop before the limit because a match on part of the output is enough.
  EXPECT_EXIT(faultWithHandler(), testing::ExitedWithCode(2),
              Literally("handler: " + report + " 5\nGeneral protection fault at " + report +
                        ": writing 5 bytes"));
  UnMapLS(p);
}

}  // namespace
