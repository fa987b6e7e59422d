// The editing keys, typed by the user into a control showing a number without money style,
// with grouping and two decimals: movement and selection, Backspace and Delete, the clipboard.
#include <string>
#include <vector>

#include "typing_fixture.h"

namespace edit_test {
namespace {

// Stands for a clipboard without text, which is not the same as one holding an empty text: Ctrl+C
// without a selection leaves "", while a key that does not copy leaves this.
constexpr const char* kNoClipboard = "<none>";

class EditingKeys : public TypingTest {
 protected:
  // Runs before each test, so each gets a control of its own. The base class goes first, and then
  // the control is added.
  void SetUp() override {
    TypingTest::SetUp();
    amount_ = AddFocused({{"Separator", int64_t{-1}}, {"DecimalPlaces", int64_t{2}}});
  }
  // The host owns the control. Once a test has destroyed it this handle is stale, and only a
  // lookup by name can tell that it is gone.
  HCTL amount_ = 0;
};

struct KeyCase {
  const char* label;
  // The caret's position in the formatted text; adding selLength gives the selection's fixed end.
  // 2 with 3 and 5 with -3 both select the "234" of 1,234.56, but with the caret at opposite ends.
  LONG selStart;
  LONG selLength;
  const char* keys;
  const char* text;
  LONG expectedStart;
  // Negative after Shift+End from the start: the caret is at 8 and the anchor stays at 0, which is
  // written as 8 and -8.
  LONG expectedLength;
  const char* clipboard;  // what the clipboard holds afterwards
};

// Each case starts from 1,234.56 with the given caret and selection and an empty clipboard;
// Change fires once exactly when the text changed.
TEST_F(EditingKeys, MoveSelectDeleteAndCopyAsTheKeyTableSays) {
  // Backspace at 1 is 4 away from the decimal character at 5; in 234.56 that character is at 3, so
  // the caret would be at -1 and stops at 0. Removing "234" leaves 1.56 either way, but Backspace
  // and Ctrl+X put the caret at 1, before the decimal character, and Delete and Shift+Delete at 2,
  // on the next digit. Left and Right start from the caret and not from the selection's edge:
  // three steps with Shift from 2 reach 5, and Left then gives 4.
  const KeyCase cases[] = {
      // The worked example: the caret keeps its distance from the decimal character, clamped.
      {"Backspace removes the digit before the caret", 1, 0, "{BS}", "234.56", 0, 0, kNoClipboard},
      {"Backspace right after the decimal character steps over it", 6, 0, "{BS}", "1,234.56", 5, 0,
       kNoClipboard},
      {"Backspace after the thousands character steps over it", 2, 0, "{BS}", "1,234.56", 1, 0,
       kNoClipboard},
      {"Backspace at the start does nothing", 0, 0, "{BS}", "1,234.56", 0, 0, kNoClipboard},
      {"Backspace removes a selection made leftwards", 2, 3, "{BS}", "1.56", 1, 0, kNoClipboard},
      {"Ctrl+Backspace acts as Backspace", 1, 0, "^{BS}", "234.56", 0, 0, kNoClipboard},
      {"Delete on a decimal digit: the rebuild puts a zero back", 6, 0, "{DEL}", "1,234.60", 6, 0,
       kNoClipboard},
      {"Delete on the decimal character changes nothing", 5, 0, "{DEL}", "1,234.56", 5, 0,
       kNoClipboard},
      {"Delete on the thousands character changes nothing", 1, 0, "{DEL}", "1,234.56", 1, 0,
       kNoClipboard},
      {"Delete at the end changes nothing", 8, 0, "{DEL}", "1,234.56", 8, 0, kNoClipboard},
      {"Delete on the first digit", 0, 0, "{DEL}", "234.56", 0, 0, kNoClipboard},
      {"Delete removes a selection made rightwards and lands on the next digit", 5, -3, "{DEL}",
       "1.56", 2, 0, kNoClipboard},
      {"Shift+Delete cuts", 2, 3, "+{DEL}", "1.56", 2, 0, "234"},
      {"Shift+End selects to the end, the anchor staying", 0, 0, "+{END}", "1,234.56", 8, -8,
       kNoClipboard},
      {"Shift+End, then Backspace: a formatted zero", 0, 0, "+{END}{BS}", "0.00", 1, 0,
       kNoClipboard},
      {"Shift+End, then Delete: a formatted zero", 0, 0, "+{END}{DEL}", "0.00", 1, 0, kNoClipboard},
      {"Shift+Home selects to the start", 8, 0, "+{HOME}", "1,234.56", 0, 8, kNoClipboard},
      {"Shift+Home, then Delete", 8, 0, "+{HOME}{DEL}", "0.00", 1, 0, kNoClipboard},
      {"Shift+Home, then Backspace", 8, 0, "+{HOME}{BS}", "0.00", 1, 0, kNoClipboard},
      {"Shift+Home extends a selection from its anchor", 4, -2, "+{HOME}", "1,234.56", 0, 2,
       kNoClipboard},
      {"Left with a selection made by Shift+Right goes one left of the caret", 2, 0,
       "+{RIGHT 3}{LEFT}", "1,234.56", 4, 0, kNoClipboard},
      {"Right with a selection goes one right of the caret", 5, -3, "{RIGHT}", "1,234.56", 6, 0,
       kNoClipboard},
      {"Left at the start stays", 0, 0, "{LEFT}", "1,234.56", 0, 0, kNoClipboard},
      {"Right at the end stays", 8, 0, "{RIGHT}", "1,234.56", 8, 0, kNoClipboard},
      {"Shift+Left at the start changes nothing", 0, 0, "+{LEFT}", "1,234.56", 0, 0, kNoClipboard},
      {"Shift+Right at the end changes nothing", 8, -2, "+{RIGHT}", "1,234.56", 8, -2,
       kNoClipboard},
      {"Ctrl+Left acts as Left", 3, 0, "^{LEFT}", "1,234.56", 2, 0, kNoClipboard},
      {"Home drops the selection", 3, -2, "{HOME}", "1,234.56", 0, 0, kNoClipboard},
      {"End drops the selection", 3, 2, "{END}", "1,234.56", 8, 0, kNoClipboard},
      {"Up and Down do nothing", 3, 2, "{UP}{DOWN}{PGUP}{PGDN}", "1,234.56", 3, 2, kNoClipboard},
      {"Ctrl+C copies the selection", 0, 5, "^c", "1,234.56", 0, 5, "1,234"},
      {"Ctrl+C without a selection copies an empty text", 3, 0, "^c", "1,234.56", 3, 0, ""},
      {"Shift+Ctrl+C acts as Ctrl+C", 5, -3, "+^c", "1,234.56", 5, -3, "234"},
      {"Ctrl+Insert copies", 6, 2, "^{INS}", "1,234.56", 6, 2, "56"},
      {"Ctrl+X cuts; the caret stays where the selection began", 2, 3, "^x", "1.56", 1, 0, "234"},
      {"Ctrl+X without a selection does nothing", 2, 0, "^x", "1,234.56", 2, 0, kNoClipboard},
      {"C, V and X alone type nothing", 2, 3, "cvx", "1,234.56", 2, 3, kNoClipboard},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_EQ(host_->SetProperty(amount_, "Text", std::string("1234.56")), 0);
    // The positions in the table count on exactly this text, so a different format stops the test
    // before misleading failures follow.
    ASSERT_EQ(Text(amount_), "1,234.56");
    PutSelection(amount_, c.selStart, c.selLength);
    // A clipboard can be emptied only while it is open, and it has to be closed again so that the
    // control can open it for the keys under test.
    if (OpenClipboard(0)) {
      EmptyClipboard();
      CloseClipboard();
    }
    events_.clear();
    const int beeps = win16::BeepCount();
    Type(c.keys);
    EXPECT_EQ(Text(amount_), c.text);
    EXPECT_EQ(SelStart(amount_), c.expectedStart);
    EXPECT_EQ(SelLength(amount_), c.expectedLength);
    EXPECT_EQ(ClipboardText(), c.clipboard);
    // Worked out from the expected text, so a row cannot ask for a changed text without its Change
    // or the other way round.
    const bool changed = std::string(c.text) != "1,234.56";
    EXPECT_EVENTS(ControlEvents(),
                  changed ? std::vector<std::string>{"Amount_Change"} : std::vector<std::string>{});
    // The key-down handler never beeps.
    EXPECT_EQ(win16::BeepCount(), beeps);
  }
}

TEST_F(EditingKeys, ReadOnlyKeepsTheTextButMovementSelectionAndCopyWork) {
  // Binds the user's keys only: the assignments to Text in the loop below still take effect, as
  // the formatted text in each row shows.
  ASSERT_EQ(host_->SetProperty(amount_, "ReadOnly", int64_t{-1}), 0);
  // The two ways to cut differ here: Ctrl+X still copies "234" although the text stays, while
  // Shift+Delete leaves the clipboard empty. Typed characters do not even move the caret: the
  // decimal key stays at 5 where it would otherwise go to 6, and the digit is dropped without a
  // beep.
  const KeyCase cases[] = {
      {"Backspace", 1, 0, "{BS}", "1,234.56", 1, 0, kNoClipboard},
      {"Backspace over a selection", 2, 3, "{BS}", "1,234.56", 2, 3, kNoClipboard},
      {"Delete", 0, 0, "{DEL}", "1,234.56", 0, 0, kNoClipboard},
      {"Shift+Delete copies nothing either", 2, 3, "+{DEL}", "1,234.56", 2, 3, kNoClipboard},
      {"Ctrl+X copies and keeps the text", 2, 3, "^x", "1,234.56", 2, 3, "234"},
      {"Ctrl+V", 0, 5, "^v", "1,234.56", 0, 5, kNoClipboard},
      {"Shift+Insert", 0, 5, "+{INS}", "1,234.56", 0, 5, kNoClipboard},
      {"Right moves", 3, 0, "{RIGHT}", "1,234.56", 4, 0, kNoClipboard},
      {"Shift+End selects", 3, 0, "+{END}", "1,234.56", 8, -5, kNoClipboard},
      {"Ctrl+C copies", 0, 5, "^c", "1,234.56", 0, 5, "1,234"},
      {"typed characters change nothing", 5, 0, "7-{+}.", "1,234.56", 5, 0, kNoClipboard},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_EQ(host_->SetProperty(amount_, "Text", std::string("1234.56")), 0);
    PutSelection(amount_, c.selStart, c.selLength);
    if (OpenClipboard(0)) {
      EmptyClipboard();
      CloseClipboard();
    }
    events_.clear();
    const int beeps = win16::BeepCount();
    Type(c.keys);
    EXPECT_EQ(Text(amount_), c.text);
    EXPECT_EQ(SelStart(amount_), c.expectedStart);
    EXPECT_EQ(SelLength(amount_), c.expectedLength);
    EXPECT_EQ(ClipboardText(), c.clipboard);
    // Fixed for the whole table, since no key may raise Change while the text cannot be edited.
    EXPECT_EVENTS(ControlEvents(), {});
    EXPECT_EQ(win16::BeepCount(), beeps);
  }
}

struct PasteCase {
  const char* label;
  // Null leaves the clipboard empty, which is not the same as pasting an empty text.
  const char* clipboard;
  LONG selStart;
  LONG selLength;
  const char* keys;
  // What the InvalidSetText procedure does: 0 nothing, -1 cancel; a replacement text or null.
  int cancel;
  // Null leaves the InvalidText argument as it came; otherwise the handler puts this text in its
  // place.
  const char* replacement;
  const char* text;
  LONG expectedStart;
  LONG expectedLength;
  std::vector<std::string> events;
};

TEST_F(EditingKeys, APasteIsANewTextThroughWmSetText) {
  // The clipboard's text is put into the shown text, and the result is taken as a whole new text.
  // "98" over "1,234" makes 98.56; "9" at the end makes 1,234.569, which rounds to 1,234.57. An
  // accepted paste puts the caret before the decimal character, even with an empty clipboard,
  // where it goes from 6 to 5 and Change is raised once. "x" makes "x.56", which InvalidSetText
  // may cancel, leaving the selection alone, or correct.
  const PasteCase cases[] = {
      {"a paste that changes the text raises Change twice",
       "98",
       0,
       5,
       "^v",
       0,
       nullptr,
       "98.56",
       2,
       0,
       {"Amount_Change", "Amount_Change"}},
      {"Shift+Insert pastes too",
       "98",
       0,
       5,
       "+{INS}",
       0,
       nullptr,
       "98.56",
       2,
       0,
       {"Amount_Change", "Amount_Change"}},
      {"a paste at the caret without a selection",
       "9",
       8,
       0,
       "^v",
       0,
       nullptr,
       "1,234.57",
       5,
       0,
       {"Amount_Change", "Amount_Change"}},
      {"a paste that leaves the formatted text as it was raises Change once",
       "1234",
       0,
       5,
       "^v",
       0,
       nullptr,
       "1,234.56",
       5,
       0,
       {"Amount_Change"}},
      {"a paste cancelled in InvalidSetText leaves text and selection",
       "x",
       0,
       5,
       "^v",
       -1,
       nullptr,
       "1,234.56",
       0,
       5,
       {"Amount_InvalidSetText Cancel=0 InvalidText=\"x.56\""}},
      {"a paste corrected in InvalidSetText",
       "x",
       0,
       5,
       "^v",
       0,
       "7",
       "7.00",
       1,
       0,
       {"Amount_InvalidSetText Cancel=0 InvalidText=\"x.56\"", "Amount_Change", "Amount_Change"}},
      {"an empty clipboard pastes the text as it is",
       nullptr,
       6,
       0,
       "^v",
       0,
       nullptr,
       "1,234.56",
       5,
       0,
       {"Amount_Change"}},
  };
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_EQ(host_->SetProperty(amount_, "Text", std::string("1234.56")), 0);
    PutSelection(amount_, c.selStart, c.selLength);
    if (c.clipboard != nullptr) {
      PutClipboard(c.clipboard);
    } else if (OpenClipboard(0)) {
      EmptyClipboard();
      CloseClipboard();
    }
    // Set for each row, but heard only where the pasted text is not a number. An argument the row
    // does not mention is left as the control passed it.
    host_->OnEvent(amount_, "InvalidSetText", [&c](vbhost::FiredEvent& ev) {
      if (c.cancel != 0) ev.Arg("Cancel")->value = int64_t{c.cancel};
      if (c.replacement != nullptr) ev.Arg("InvalidText")->value = std::string(c.replacement);
    });
    events_.clear();
    Type(c.keys);
    EXPECT_EQ(Text(amount_), c.text);
    EXPECT_EQ(SelStart(amount_), c.expectedStart);
    EXPECT_EQ(SelLength(amount_), c.expectedLength);
    EXPECT_EVENTS(ControlEvents(), c.events);
    // An empty handler takes the row's one away. It refers to c, which ends with this round of the
    // loop.
    host_->OnEvent(amount_, "InvalidSetText", {});
  }
}

// The program's Change code runs between the paste's two Change events and may even destroy
// the control: the key-down handler looks its record up again and stops when the window is gone.
TEST_F(EditingKeys, APasteWhoseChangeCodeDestroysTheControlEndsQuietly) {
  ASSERT_EQ(host_->SetProperty(amount_, "Text", std::string("1234.56")), 0);
  PutSelection(amount_, 0, 8);
  PutClipboard("42");
  // Strikes at the first of the two Change events that a paste of a new text raises, so the second
  // has no control left to come from.
  host_->OnEvent(amount_, "Change",
                 [this](vbhost::FiredEvent&) { host_->DestroyControl(amount_); });
  events_.clear();
  Type("^v");
  // One Change and not two: nothing may be raised for the window once it is gone.
  EXPECT_EVENTS(ControlEvents(), {"Amount_Change"});
  EXPECT_EQ(host_->FindControl("Amount"), 0u);
}

// The host's key events come first, then the control's own, for the key that changed the text.
TEST_F(EditingKeys, ChangeFollowsTheKeyDownEventOfTheKeyThatChangedTheText) {
  ASSERT_EQ(host_->SetProperty(amount_, "Text", std::string("1234.56")), 0);
  PutSelection(amount_, 1, 0);
  events_.clear();
  Type("{BS}");
  // Backspace does its work on key-down, so Change comes before KeyPress, whereas a typed digit
  // raises it after KeyPress. The character 8 still arrives, but it causes no second Change.
  EXPECT_EVENTS(events_, {"Amount_KeyDown KeyCode=8 Shift=0", "Amount_Change",
                          "Amount_KeyPress KeyAscii=8", "Amount_KeyUp KeyCode=8 Shift=0"});
}

}  // namespace
}  // namespace edit_test
