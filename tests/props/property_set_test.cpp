// Setting the selection, the text, the value and the style properties.
#include <bit>
#include <cmath>

#include "koreal_fixture.h"

namespace koreal_test {
namespace {

using PropsSet = AmountTest;

struct SelectionCase {
  const char* property;
  LONG caretBefore;
  LONG value;
  LONG expectedStart;
  LONG expectedLength;
};

TEST_F(PropsSet, SelStartAndSelLengthStayInsideTheText) {
  // The text has 8 characters. SelStart is clamped to 0 through 8. SelLength is clamped so that
  // caret plus length stays in that range: from caret 6 a length of 5 becomes 2, and from caret 3
  // a length of -5 becomes -3. With 0x7FFFFFFF the plain sum of caret and length would overflow a
  // LONG.
  const SelectionCase cases[] = {
      {"SelStart", 2, 100, 8, 0},         {"SelStart", 2, -3, 0, 0},   {"SelStart", 2, 5, 5, 0},
      {"SelLength", 6, 5, 6, 2},          {"SelLength", 3, -5, 3, -3}, {"SelLength", 3, 4, 3, 4},
      {"SelLength", 3, 0x7FFFFFFF, 3, 5},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " " + std::to_string(c.value));
    PutText(amount_, "12345.00");
    // The length of 1 shows that setting SelStart also drops the selection.
    PutSelection(amount_, c.caretBefore, 1);
    EXPECT_EQ(host_->SetProperty(amount_, c.property, int64_t{c.value}), 0);
    // EXPECT_EQ takes its arguments by reference; the unary plus passes a copy instead of a
    // reference into the record.
    EXPECT_EQ(+Record(amount_).SelStart, c.expectedStart);
    EXPECT_EQ(+Record(amount_).SelLength, c.expectedLength);
  }
  EXPECT_TRUE(events_.empty()) << Sequence(events_);
}

struct SelTextCase {
  const char* label;
  std::string before;
  LONG selStart;
  LONG selLength;
  std::string inserted;
  std::string expectedText;
};

TEST_F(PropsSet, SelTextReplacesTheSelectionMadeEitherWay) {
  // Caret 2 with length 3 and caret 5 with length -3 both cover "345" in "1234567". Putting "9"
  // there gives "12967", which is then formatted to "12967.00".
  const SelTextCase cases[] = {
      {"made to the left", "1234567", 2, 3, "9", "12967.00"},
      {"made to the right", "1234567", 5, -3, "9", "12967.00"},
      {"empty string removes", "1234567", 2, 3, "", "1267.00"},
      {"empty selection inserts at the caret", "1234", 2, 0, "55", "125534.00"},
  };
  for (const SelTextCase& c : cases) {
    SCOPED_TRACE(c.label);
    PutText(amount_, c.before);
    PutSelection(amount_, c.selStart, c.selLength);
    events_.clear();
    EXPECT_EQ(host_->SetProperty(amount_, "SelText", c.inserted), 0);
    EXPECT_EQ(Text(amount_), c.expectedText);
    EXPECT_EVENTS(events_, {"Amount_Change"});
    EXPECT_EQ(+Record(amount_).SelLength, 0);
    // The caret stands right before the decimal character.
    EXPECT_EQ(+Record(amount_).SelStart, static_cast<LONG>(c.expectedText.find('.')));
  }
}

TEST_F(PropsSet, SelTextCutsTheInsertedStringTo1023MinusTheOldLength) {
  // 10 characters before, 1020 inserted: only 1013 of them are used.
  PutText(amount_, "1234567890");
  PutSelection(amount_, 10, 0);
  std::string seen;
  // The inserted letters make the joined text invalid, so the event shows exactly what the control
  // put together: 10 + 1013 = 1023 characters.
  host_->OnEvent(amount_, "InvalidSetText", [&](vbhost::FiredEvent& ev) {
    seen = AsString(ev.Arg("InvalidText")->value);
    ev.Arg("Cancel")->value = int64_t{-1};
  });
  // Cancelling in the event is no error for the caller, so the assignment still returns 0.
  EXPECT_EQ(host_->SetProperty(amount_, "SelText", std::string(1020, 'a')), 0);
  EXPECT_EQ(seen, "1234567890" + std::string(1013, 'a'));
  // Cancelled: the old text stays, formatted again.
  EXPECT_EQ(Text(amount_), "1234567890.00");
}

// The new string is compared with the formatted text on show, not with the number. "12.00" equals
// it and is skipped, while "12" differs and raises Change again, although the formatted result is
// the same.
TEST_F(PropsSet, TextAssignmentSkipsAnUnchangedText) {
  ASSERT_EQ(host_->SetProperty(amount_, "Text", std::string("12")), 0);
  EXPECT_EQ(Text(amount_), "12.00");
  EXPECT_EQ(+Record(amount_).SelStart, 2);
  EXPECT_EQ(+Record(amount_).SelLength, 0);
  EXPECT_EVENTS(events_, {"Amount_Change"});
  events_.clear();
  ASSERT_EQ(host_->SetProperty(amount_, "Text", std::string("12.00")), 0);
  EXPECT_TRUE(events_.empty()) << Sequence(events_);
  ASSERT_EQ(host_->SetProperty(amount_, "Text", std::string("12")), 0);
  EXPECT_EVENTS(events_, {"Amount_Change"});
}

TEST_F(PropsSet, ValueRealWithinTheLimitsOnly) {
  const float max = Record(amount_).MaxReal;
  ASSERT_EQ(host_->SetProperty(amount_, "ValueReal", 12.5), 0);
  EXPECT_EQ(Text(amount_), "12.50");
  EXPECT_EVENTS(events_, {"Amount_Change"});
  events_.clear();

  // The limit itself is allowed, and widening a float to double is exact, so this is not taken for
  // a value above it.
  EXPECT_EQ(host_->SetProperty(amount_, "ValueReal", static_cast<double>(max)), 0);
  EXPECT_EVENTS(events_, {"Amount_Change"});
  const std::string atMax = Text(amount_);
  events_.clear();
  // The next float up is the smallest excess that survives storage as a float; a smaller one in
  // double could round back onto the limit.
  const double above = static_cast<double>(std::nextafter(max, INFINITY));
  EXPECT_EQ(host_->SetProperty(amount_, "ValueReal", above), 380);
  EXPECT_EQ(Text(amount_), atMax);
  EXPECT_TRUE(events_.empty()) << Sequence(events_);

  ASSERT_EQ(host_->SetProperty(amount_, "MinReal", 0.0), 0);
  EXPECT_EQ(host_->SetProperty(amount_, "ValueReal", -1.0), 380);
  EXPECT_EQ(Text(amount_), atMax);
}

// The second assignment formats to the text already shown, "-12.500000", so nothing is raised.
TEST_F(PropsSet, ValueRealSkipsChangeWhenTheSixDecimalTextIsShown) {
  ASSERT_EQ(host_->SetProperty(amount_, "DecimalPlaces", int64_t{6}), 0);
  ASSERT_EQ(host_->SetProperty(amount_, "ValueReal", -12.5), 0);
  EXPECT_EQ(Text(amount_), "-12.500000");
  events_.clear();
  ASSERT_EQ(host_->SetProperty(amount_, "ValueReal", -12.5), 0);
  EXPECT_TRUE(events_.empty()) << Sequence(events_);
}

struct DecimalPlacesCase {
  int64_t value;
  ERR expectedError;
  int16_t expectedStored;
};

TEST_F(PropsSet, DecimalPlacesRangeAndCap) {
  // Values from -1 to 100 are accepted, but those above 6 are stored as 6. -1 is stored as it is,
  // and 101 and -2 are refused.
  const DecimalPlacesCase cases[] = {{101, 380, 3}, {-2, 380, 3}, {50, 0, 6},
                                     {-1, 0, -1},   {0, 0, 0},    {100, 0, 6}};
  for (const DecimalPlacesCase& c : cases) {
    SCOPED_TRACE(c.value);
    // Starting from 3 in each round makes a refused value visible as an unchanged 3.
    ASSERT_EQ(host_->SetProperty(amount_, "DecimalPlaces", int64_t{3}), 0);
    EXPECT_EQ(host_->SetProperty(amount_, "DecimalPlaces", c.value), c.expectedError);
    EXPECT_EQ(+Record(amount_).DecimalPlaces, c.expectedStored);
  }
  EXPECT_TRUE(events_.empty()) << Sequence(events_);
}

TEST_F(PropsSet, StylePropertiesReformatWithoutChange) {
  ASSERT_EQ(host_->SetProperty(amount_, "Text", std::string("1234.5")), 0);
  events_.clear();
  ASSERT_EQ(host_->SetProperty(amount_, "Separator", int64_t{-1}), 0);
  EXPECT_EQ(Text(amount_), "1,234.50");
  // The caret is placed before the decimal character, which the added comma has moved from
  // position 4 to 5.
  EXPECT_EQ(+Record(amount_).SelStart, 5);
  EXPECT_TRUE(events_.empty()) << Sequence(events_);
}

struct StyleSelectionCase {
  const char* label;
  const char* property;
  int64_t value;
  std::string text;
  LONG selStart;
  LONG selLength;
  std::string expectedText;
  LONG expectedStart;
  LONG expectedLength;
};

TEST_F(PropsSet, AStyleChangeKeepsTheSelectionsOtherEndInsideTheText) {
  // The caret goes before the decimal character, or to the end if there is none. The signed length
  // is kept and cut only where caret plus length would leave the text. In "8.00" the caret goes to
  // 1, and 1 + 4 passes the end at 4, so 3 remains. In "$1234.50" 5 - 4 = 1 is inside, so -4 stays
  // and the other end moves from 0 to 1.
  const StyleSelectionCase cases[] = {
      {"the caret moves right, the anchor stays at the end", "Separator", -1, "8.00", 0, 4, "8.00",
       1, 3},
      {"a shorter text pulls the anchor in from the right", "DecimalPlaces", 0, "1234.50", 0, 7,
       "1235", 4, 0},
      {"a shorter text pulls the anchor in from the left", "DecimalPlaces", 0, "1234.50", 7, -7,
       "1235", 4, -4},
      {"an anchor still inside stays", "MoneyFormat", -1, "1234.50", 4, -4, "$1234.50", 5, -4},
  };
  for (const StyleSelectionCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The rows share one control, so the styles left by the row before are undone. This comes
    // before the text and selection are put in, because a style change reformats the text and
    // moves the caret.
    for (const char* style : {"MoneyFormat", "Separator"}) {
      ASSERT_EQ(host_->SetProperty(amount_, style, int64_t{0}), 0);
    }
    ASSERT_EQ(host_->SetProperty(amount_, "DecimalPlaces", int64_t{2}), 0);
    PutText(amount_, c.text);
    PutSelection(amount_, c.selStart, c.selLength);
    ASSERT_EQ(host_->SetProperty(amount_, c.property, c.value), 0);
    EXPECT_EQ(Text(amount_), c.expectedText);
    EXPECT_EQ(+Record(amount_).SelStart, c.expectedStart);
    EXPECT_EQ(+Record(amount_).SelLength, c.expectedLength);
  }
}

// Undo acts on being read as well as on being set, and the value set makes no difference: True and
// False both restore the copy.
TEST_F(PropsSet, UndoReadAndSetRestoreTheCopyAndFireNothing) {
  for (const char* how : {"read", "set True", "set False"}) {
    SCOPED_TRACE(how);
    // The last argument is the copy that Undo restores.
    PutText(amount_, "99.00", "12.5");
    PutSelection(amount_, 1, -1);
    if (std::string(how) == "read") {
      vbhost::Value ignored;
      EXPECT_EQ(host_->GetProperty(amount_, "Undo", &ignored), 0);
    } else {
      const int64_t v = std::string(how) == "set True" ? -1 : 0;
      EXPECT_EQ(host_->SetProperty(amount_, "Undo", v), 0);
    }
    EXPECT_EQ(Text(amount_), "12.5");  // not reformatted
    // The copy is not exchanged with the old text, so a second Undo would not bring "99.00" back.
    EXPECT_EQ(Undo(amount_), "12.5");
    // The caret goes to the end of "12.5", not before its decimal character as after formatting,
    // and the length of -1 is kept.
    EXPECT_EQ(+Record(amount_).SelStart, 4);
    EXPECT_EQ(+Record(amount_).SelLength, -1);
  }
  EXPECT_TRUE(events_.empty()) << Sequence(events_);
}

}  // namespace
}  // namespace koreal_test
