// WM_SETTEXT with InvalidSetText, and the other text messages.
#include <cstring>
#include <string>

#include "koreal_fixture.h"
#include "win16/kernel.h"
#include "win16/messages.h"

namespace koreal_test {
namespace {

using PropsTextMessages = AmountTest;

// Sends the control the text messages a program could send and checks the stored text, the record
// and the order of events. A text with invalid characters is first offered to the program through
// InvalidSetText, which may cancel it or replace it; what is accepted is then formatted, stored
// and announced by Change. Tests that need an exact starting text write it with PutText, which
// goes round that path and raises no event. The WM_GETTEXT tests cover the opposite direction,
// with buffers of several sizes and with targets inside the control's own text block.
struct SetTextCase {
  const char* label;
  std::string sent;
  // What the InvalidSetText procedure does: nothing, cancel, or replace the text.
  int cancel;
  const char* replacement;  // nullptr: leave InvalidText alone
  std::string expectedText;
  std::vector<std::string> expectedEvents;
};

TEST_F(PropsTextMessages, SetTextStoresFormatsAndRaisesChangeOrLetsTheProgramRefuse) {
  // An invalid text that isn't cancelled is stored up to its first bad character: "12abc" becomes
  // 12 and is formatted as "12.00", and the replacement "9y" ends as "9.00". Any Cancel other than
  // 0 refuses, so 5 works like True and the "7.00" from before stays.
  const SetTextCase cases[] = {
      {"valid text", "12", 0, nullptr, "12.00", {"Amount_Change"}},
      {"letters offered, left alone",
       "12abc",
       0,
       nullptr,
       "12.00",
       {"Amount_InvalidSetText Cancel=0 InvalidText=\"12abc\"", "Amount_Change"}},
      {"cancelled with True",
       "12abc",
       -1,
       nullptr,
       "7.00",
       {"Amount_InvalidSetText Cancel=0 InvalidText=\"12abc\""}},
      {"cancelled with 5",
       "x",
       5,
       nullptr,
       "7.00",
       {"Amount_InvalidSetText Cancel=0 InvalidText=\"x\""}},
      {"replaced by a valid text",
       "1x",
       0,
       "34",
       "34.00",
       {"Amount_InvalidSetText Cancel=0 InvalidText=\"1x\"", "Amount_Change"}},
      {"replaced by another invalid text, not offered again",
       "1x",
       0,
       "9y",
       "9.00",
       {"Amount_InvalidSetText Cancel=0 InvalidText=\"1x\"", "Amount_Change"}},
  };
  for (const SetTextCase& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_EQ(host_->SetProperty(amount_, "Text", std::string("7")), 0);
    // Setting the starting text may raise events of its own, which must not count towards the
    // case.
    events_.clear();
    host_->OnEvent(amount_, "InvalidSetText", [&c](vbhost::FiredEvent& ev) {
      // The recorded event still shows Cancel=0 in the cancelled cases, because the trace
      // describes the arguments as offered, before this procedure changes them.
      ev.Arg("Cancel")->value = int64_t{c.cancel};
      if (c.replacement != nullptr) ev.Arg("InvalidText")->value = std::string(c.replacement);
    });
    EXPECT_EQ(host_->Send(amount_, WM_SETTEXT, 0, c.sent), 0);
    EXPECT_EQ(Text(amount_), c.expectedText);
    EXPECT_EVENTS(events_, c.expectedEvents);
    // Only a stored text must clear the selection. The unary plus hands EXPECT_EQ a copy, so it
    // binds no reference to a field of the record.
    if (!c.expectedEvents.empty() && c.expectedEvents.back() == "Amount_Change") {
      EXPECT_EQ(+Record(amount_).SelLength, 0);
    }
    // The procedure refers to the current row, so it is removed before the next row and before the
    // table goes out of scope.
    host_->OnEvent(amount_, "InvalidSetText", {});
  }
}

TEST_F(PropsTextMessages, CancelKeepsTextCaretAndSelection) {
  PutText(amount_, "123.45");
  // A selection made backwards, from 4 to 2; its negative length must survive the cancel as it is.
  PutSelection(amount_, 4, -2);
  host_->OnEvent(amount_, "InvalidSetText",
                 [](vbhost::FiredEvent& ev) { ev.Arg("Cancel")->value = int64_t{-1}; });
  host_->Send(amount_, WM_SETTEXT, 0, std::string("abc"));
  EXPECT_EQ(Text(amount_), "123.45");
  EXPECT_EQ(+Record(amount_).SelStart, 4);
  EXPECT_EQ(+Record(amount_).SelLength, -2);
}

TEST_F(PropsTextMessages, TextsAreCutTo1024CharactersAndTheSendersStringStays) {
  // A letter beyond the 1024th character is never seen, so no InvalidSetText fires.
  std::string sent(1024, '1');
  sent += "abcdef";
  const std::string before = sent;
  host_->Send(amount_, WM_SETTEXT, 0, sent);
  // The cut must be made on a copy, never in the sender's buffer.
  EXPECT_EQ(sent, before);
  EXPECT_EVENTS(events_, {"Amount_Change"});
  EXPECT_LE(Text(amount_).size(), kTextCapacity);

  // A replacement of 2000 characters is cut too.
  events_.clear();
  host_->OnEvent(amount_, "InvalidSetText", [](vbhost::FiredEvent& ev) {
    ev.Arg("InvalidText")->value = std::string(2000, 'z');
  });
  host_->Send(amount_, WM_SETTEXT, 0, std::string("q"));
  EXPECT_LE(Text(amount_).size(), kTextCapacity);
  // One InvalidSetText and one Change: the replacement is all letters too, yet it is not offered a
  // second time.
  ASSERT_EQ(events_.size(), 2u);
}

TEST_F(PropsTextMessages, OfferedTextIsCutBeforeTheEventSeesIt) {
  std::string sent(1030, 'a');
  std::string offered;
  host_->OnEvent(amount_, "InvalidSetText", [&](vbhost::FiredEvent& ev) {
    offered = AsString(ev.Arg("InvalidText")->value);
    ev.Arg("Cancel")->value = int64_t{1};
  });
  host_->Send(amount_, WM_SETTEXT, 0, sent);
  // The procedure sees 1024 of the 1030 characters, so the cut comes before the event and not just
  // before storing.
  EXPECT_EQ(offered, std::string(1024, 'a'));
  EXPECT_EQ(sent.size(), 1030u);
}

TEST_F(PropsTextMessages, SameTextSentAgainIsStoredAgainAndRaisesChange) {
  // Already in the stored format, so the message changes nothing in the text; Change is raised
  // without comparing old and new.
  PutText(amount_, "5.00");
  host_->Send(amount_, WM_SETTEXT, 0, std::string("5.00"));
  EXPECT_EVENTS(events_, {"Amount_Change"});
}

struct GetTextCase {
  USHORT size;
  std::string expectedBuffer;
  LONG expectedResult;
};

TEST_F(PropsTextMessages, GetTextCopiesWhatFitsWithItsNul) {
  PutText(amount_, "1,234.56");
  // The size includes the NUL and the result does not: size 5 gives "1,23" and 4, and size 1
  // leaves room for the NUL alone.
  const GetTextCase cases[] = {{5, "1,23", 4}, {20, "1,234.56", 8}, {1, "", 0}};
  for (const GetTextCase& c : cases) {
    SCOPED_TRACE(c.size);
    char buffer[32];
    std::memset(buffer, '#', sizeof buffer);
    // All 32 bytes are mapped, whatever size is claimed, so a write past that size would land on a
    // '#' and show up below instead of faulting.
    const FARPTR far = MapLS(buffer, sizeof buffer);
    EXPECT_EQ(host_->Send(amount_, WM_GETTEXT, c.size, static_cast<LPARAM>(far)), c.expectedResult);
    UnMapLS(far);
    EXPECT_EQ(std::string(buffer), c.expectedBuffer);
    EXPECT_EQ(buffer[c.size], '#');  // nothing written past the size
  }
  char untouched[4] = {'#', '#', '#', '\0'};
  const FARPTR far = MapLS(untouched, sizeof untouched);
  // With size 0 not even the NUL may be written.
  EXPECT_EQ(host_->Send(amount_, WM_GETTEXT, 0, static_cast<LPARAM>(far)), 0);
  UnMapLS(far);
  EXPECT_EQ(std::string(untouched), "###");
}

TEST_F(PropsTextMessages, TextLengthAndFont) {
  PutText(amount_, "");
  EXPECT_EQ(host_->Send(amount_, WM_GETTEXTLENGTH, 0, 0), 0);
  PutText(amount_, "12.50");
  EXPECT_EQ(host_->Send(amount_, WM_GETTEXTLENGTH, 0, 0), 5);
  // No font is created for this number; the test only asks that WM_GETFONT return what WM_SETFONT
  // was given.
  host_->Send(amount_, WM_SETFONT, 0x1234, 0);
  EXPECT_EQ(host_->Send(amount_, WM_GETFONT, 0, 0), 0x1234);
}

// A program may aim WM_GETTEXT into the control's own text block: over the text itself, where
// source and copy overlap, or into the undo copy behind it.
TEST_F(PropsTextMessages, GetTextIntoTheControlsOwnTextBlock) {
  struct Case {
    const char* label;
    DWORD offset;  // from the text's start
    WPARAM size;
    LONG copied;
    const char* text;  // the text afterwards
    const char* undo;  // the undo copy afterwards
  };
  // In the overlapping row, "1234." and its NUL go to position 2, which gives "12" + "1234.". A
  // plain forward copy would read characters it had just written and repeat "12" instead.
  const Case kCases[] = {
      {"over the text itself, whole", 0, kTextBufferSize, 7, "1234.50", ""},
      {"over the text itself, cut short", 0, 5, 4, "1234", ""},
      {"over the text two characters on, overlapping", 2, 6, 5, "121234.", ""},
      {"into the undo copy", kTextBufferSize, 100, 7, "1234.50", "1234.50"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    ASSERT_EQ(host_->SetProperty(amount_, "Text", std::string("1234.5")), 0);
    const auto* rec = static_cast<const RealInputData*>(host_->RecordNative(amount_));
    // The undo copy is emptied so that anything found there later was put there by the message.
    std::memset(MapSL(rec->lpText + kTextBufferSize), 0, kTextBufferSize);
    const FARPTR into = rec->lpText + c.offset;
    EXPECT_EQ(host_->Send(amount_, WM_GETTEXT, c.size, static_cast<LPARAM>(into)), c.copied);
    // The record is looked up again after the message instead of relying on the pointer from
    // before it.
    rec = static_cast<const RealInputData*>(host_->RecordNative(amount_));
    EXPECT_STREQ(static_cast<const char*>(MapSL(rec->lpText)), c.text);
    EXPECT_STREQ(static_cast<const char*>(MapSL(rec->lpText + kTextBufferSize)), c.undo);
  }
}

}  // namespace
}  // namespace koreal_test
