// The control under protected-mode limits: a careless sender that hands it a buffer smaller
// than it claims, or a code selector where data belongs, gets a general protection fault that
// ends the program with the selector and offset, instead of memory written past the buffer.
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>

#include "control/property_indices.h"
#include "koreal_fixture.h"

namespace {

using ControlProtection = koreal_test::AmountTest;
using ControlProtectionDeathTest = koreal_test::AmountTest;

TEST_F(ControlProtection, AStringCopyTakesATextThatFitsWhateverSizeIsClaimed) {
  ASSERT_EQ(host_->SetProperty(amount_, "Text", std::string("5.25")), 0);
  // "short string" and its NUL: 13 bytes, of which the text needs 5.
  EXPECT_EQ(host_->Send(amount_, WM_GETTEXT, 1000, std::string_view("short string")), 4);
  EXPECT_EQ(host_->Send(amount_, WM_GETTEXT, 1000, std::string_view("12345")), 4)
      << "exactly its size";
}

TEST_F(ControlProtectionDeathTest, AccessesPastTheBufferOrThroughCodeFault) {
  ASSERT_EQ(host_->SetProperty(amount_, "Text", std::string("1234567890.25")), 0);
  const FARPTR code = GetProcAddress(library_, "GTXTCTLPROC");
  ASSERT_NE(code, 0u);
  char unterminated[8];
  std::memset(unterminated, '7', sizeof unterminated);
  const FARPTR block = MapLS(unterminated, sizeof unterminated);
  struct Case {
    const char* what;
    std::function<LONG()> send;
    const char* report;
  };
  const Case kCases[] = {
      {"a copy of 13 bytes claimed as 1000",
       [&] { return host_->Send(amount_, WM_GETTEXT, 1000, std::string_view("short string")); },
       ":0000: writing 14 bytes passes the selector's limit 000C"},
      {"the text into code",
       [&] { return host_->Send(amount_, WM_GETTEXT, 100, static_cast<LPARAM>(code)); },
       ":0000: writing 14 bytes through a code selector, which is read-only"},
      {"a value into code",
       [&] {
         return host_->Send(amount_, VBM_GETPROPERTY, kPropValueReal, static_cast<LPARAM>(code));
       },
       ":0000: writing 4 bytes through a code selector, which is read-only"},
      {"a text read from code",
       [&] { return host_->Send(amount_, WM_SETTEXT, 0, static_cast<LPARAM>(code)); },
       ":0000: reading 1 byte through a code selector, which is execute-only"},
      {"a text without its NUL",
       [&] { return host_->Send(amount_, WM_SETTEXT, 0, static_cast<LPARAM>(block)); },
       ":0000: reading 9 bytes passes the selector's limit 0007"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(c.send(), testing::ExitedWithCode(2),
                std::string("General protection fault at [0-9A-F]{4}") + c.report);
  }
  UnMapLS(block);
  EXPECT_EQ(koreal_test::AsString(Get(amount_, "Text")), "1234567890.25")
      << "the control itself is untouched";
}

// WM_GETTEXT aimed at the control's record writes the text over the far pointer to its text
// block. The next key reaches the text through that pointer, and it is the reported fault.
TEST_F(ControlProtectionDeathTest, ATextPointerOverwrittenInTheRecordFaultsAtTheNextKey) {
  ASSERT_EQ(host_->SetProperty(amount_, "Text", std::string("1.5")), 0);
  const FARPTR record = host_->RecordFar(amount_);
  const auto lpText = static_cast<FARPTR>(offsetof(RealInputData, lpText));
  // "1.50" and its NUL go over the four bytes of lpText and the byte behind them.
  ASSERT_EQ(host_->Send(amount_, WM_GETTEXT, 5, static_cast<LPARAM>(record + lpText)), 4);
  EXPECT_EXIT(host_->Send(amount_, WM_CHAR, '7', 0), testing::ExitedWithCode(2),
              "General protection fault at 3035:2E31: writing [0-9]+ bytes through the "
              "selector 3035, which is not valid");
}

// A program that gives no slot for a text it reads gets nothing, and no host string is left.
TEST_F(ControlProtection, AStringPropertyReadWithoutASlotLeavesNoHostString) {
  ASSERT_EQ(host_->SetProperty(amount_, "Text", std::string("1.5")), 0);
  for (const USHORT index : {USHORT{kPropText}, USHORT{kPropSelText}}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(host_->Send(amount_, VBM_GETPROPERTY, index, 0), 0);
    EXPECT_EQ(vbhost::Host::LiveHostStrings(), 0);
  }
}

}  // namespace
