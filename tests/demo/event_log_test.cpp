// The event log of the tool panels: the lines as they show, and the filter by kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/event_log.h"

namespace {

using namespace koreal::demo;

// One case: a line as the log holds it and the kind the filter must sort it under.
struct Kinded {
  const char* line;
  EventKind kind;
};

class EventKinds : public testing::TestWithParam<Kinded> {};

TEST_P(EventKinds, ByTheEventsName) {
  EXPECT_EQ(KindOf(GetParam().line), GetParam().kind) << GetParam().line;
}

// The kind hangs on the event's name alone, the part after the last underscore before the first
// space. The case with a_KeyDown inside the quoted text guards this: a search of the whole line
// would take it for a key event. A click counts as mouse, and an event of no other kind as the
// control's own.
INSTANTIATE_TEST_SUITE_P(
    Table, EventKinds,
    testing::Values(
        Kinded{"Amount_KeyDown KeyCode=8 Shift=0", EventKind::Keys},
        Kinded{"Amount_KeyPress KeyAscii=55", EventKind::Keys},
        Kinded{"Amount_KeyUp KeyCode=8 Shift=0", EventKind::Keys},
        Kinded{"Amount_MouseDown Button=1 Shift=0 X=3 Y=4", EventKind::Mouse},
        Kinded{"Amount_MouseMove Button=0 Shift=0 X=3 Y=4", EventKind::Mouse},
        Kinded{"Amount_MouseUp Button=1 Shift=0 X=3 Y=4", EventKind::Mouse},
        Kinded{"OK_Click", EventKind::Mouse}, Kinded{"Amount_DblClick", EventKind::Mouse},
        Kinded{"Amount_GotFocus", EventKind::Focus}, Kinded{"Amount_LostFocus", EventKind::Focus},
        Kinded{"Amount_Change", EventKind::Control},
        Kinded{"Amount_InvalidEntry", EventKind::Control},
        Kinded{"Amount_InvalidSetText Cancel=0 InvalidText=\"a_KeyDown b\"", EventKind::Control},
        Kinded{"Amount_AutoTerminate", EventKind::Control},
        Kinded{"Amount_LinkNotify", EventKind::Control},
        // A control's name may hold underscores; the event follows the last.
        Kinded{"Net_Amount_KeyDown KeyCode=65 Shift=0", EventKind::Keys},
        Kinded{"Net_Amount_Change", EventKind::Control}));

// One case: the raw line and the text the panel shows for it. The two differ in encoding, so even
// a line with nothing to explain goes through the conversion.
struct Shown {
  const char* line;   // Windows-1252
  const char* shown;  // UTF-8
};

class LogLines : public testing::TestWithParam<Shown> {};

TEST_P(LogLines, NameTheKeyAndShowTheCharacters) {
  EXPECT_EQ(LogLine(GetParam().line), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LogLines,
    testing::Values(
        Shown{"Decimal_KeyDown KeyCode=190 Shift=0", "Decimal_KeyDown KeyCode=190 (.) Shift=0"},
        Shown{"Decimal_KeyUp KeyCode=8 Shift=0", "Decimal_KeyUp KeyCode=8 (Backspace) Shift=0"},
        Shown{"Decimal_KeyDown KeyCode=65 Shift=1", "Decimal_KeyDown KeyCode=65 (A) Shift=1"},
        Shown{"Decimal_KeyDown KeyCode=48 Shift=0", "Decimal_KeyDown KeyCode=48 (0) Shift=0"},
        Shown{"Decimal_KeyDown KeyCode=103 Shift=0", "Decimal_KeyDown KeyCode=103 (Num 7) Shift=0"},
        Shown{"Decimal_KeyDown KeyCode=109 Shift=0", "Decimal_KeyDown KeyCode=109 (Num -) Shift=0"},
        Shown{"Decimal_KeyDown KeyCode=112 Shift=0", "Decimal_KeyDown KeyCode=112 (F1) Shift=0"},
        Shown{"Decimal_KeyDown KeyCode=36 Shift=0", "Decimal_KeyDown KeyCode=36 (Home) Shift=0"},
        Shown{"Decimal_KeyDown KeyCode=189 Shift=0", "Decimal_KeyDown KeyCode=189 (-) Shift=0"},
        Shown{"Decimal_KeyDown KeyCode=255 Shift=0", "Decimal_KeyDown KeyCode=255 Shift=0"},
        Shown{"Decimal_KeyPress KeyAscii=46", "Decimal_KeyPress KeyAscii=46 (.)"},
        Shown{"Decimal_KeyPress KeyAscii=8", "Decimal_KeyPress KeyAscii=8 (Backspace)"},
        Shown{"Decimal_KeyPress KeyAscii=3", "Decimal_KeyPress KeyAscii=3 (Ctrl+C)"},
        Shown{"Decimal_KeyPress KeyAscii=32", "Decimal_KeyPress KeyAscii=32 (Space)"},
        Shown{"Decimal_KeyPress KeyAscii=128", "Decimal_KeyPress KeyAscii=128 (\u20AC)"},
        Shown{"Decimal_KeyPress KeyAscii=163", "Decimal_KeyPress KeyAscii=163 (\u00A3)"},
        Shown{"Amount_InvalidSetText Cancel=0 InvalidText=\"\x80 12 \xA3 \xFC \x92\"",
              "Amount_InvalidSetText Cancel=0 InvalidText=\"\u20AC 12 \u00A3 \u00FC \u2019\""},
        // A byte Windows-1252 leaves undefined shows as the replacement character.
        Shown{"Amount_InvalidSetText Cancel=0 InvalidText=\"\x81\"",
              "Amount_InvalidSetText Cancel=0 InvalidText=\"\uFFFD\""},
        Shown{"Amount_Change", "Amount_Change"},
        // KeyCode in a text is no key event's.
        Shown{"Amount_InvalidSetText Cancel=0 InvalidText=\" KeyCode=8\"",
              "Amount_InvalidSetText Cancel=0 InvalidText=\" KeyCode=8\""}));

TEST(EventFilter, LetsThroughTheKindsShownAsTheLogGrows) {
  std::vector<std::string> log = {"A_GotFocus", "A_KeyDown KeyCode=49 Shift=0",
                                  "A_KeyPress KeyAscii=49", "A_Change"};
  EventFilter filter;
  // The result holds positions in the log, not lines, so they must be read against the same log
  // that was passed in.
  EXPECT_EQ(filter.Through(log), (std::vector<size_t>{0, 1, 2, 3}));
  filter.Show(EventKind::Keys, false);
  EXPECT_FALSE(filter.shows(EventKind::Keys));
  EXPECT_EQ(filter.Through(log), (std::vector<size_t>{0, 3}));
  // The log grows after the filter has looked at it: the next call must add position 5 and still
  // leave out the key event at 4.
  log.push_back("A_KeyUp KeyCode=49 Shift=0");
  log.push_back("A_InvalidEntry");
  EXPECT_EQ(filter.Through(log), (std::vector<size_t>{0, 3, 5}));
  filter.Show(EventKind::Focus, false);
  EXPECT_EQ(filter.Through(log), (std::vector<size_t>{3, 5}));
  // Showing a kind again brings back the lines passed over before, 1, 2 and 4, so a change of the
  // filter has to look at the whole log again and not just at its new end. Position 0 stays out,
  // as focus events are still hidden.
  filter.Show(EventKind::Keys, true);
  EXPECT_EQ(filter.Through(log), (std::vector<size_t>{1, 2, 3, 4, 5}));
}

TEST(EventFilter, ALogEmptiedIsLookedThroughAgainThoughItGrewSince) {
  EventFilter filter;
  filter.Show(EventKind::Keys, false);
  std::vector<std::string> log = {"A_GotFocus", "A_Change", "A_KeyPress KeyAscii=49"};
  EXPECT_EQ(filter.Through(log), (std::vector<size_t>{0, 1}));
  // Emptied and grown past its old length before the filter looked again.
  log = {"B_KeyPress KeyAscii=50", "B_Change", "B_KeyUp KeyCode=50 Shift=0", "B_InvalidEntry"};
  EXPECT_EQ(filter.Through(log), (std::vector<size_t>{1, 3}));
  // An empty log gives an empty result, and the line that comes next starts again at position 0.
  log.clear();
  EXPECT_TRUE(filter.Through(log).empty());
  log = {"C_Change"};
  EXPECT_EQ(filter.Through(log), (std::vector<size_t>{0}));
}

}  // namespace
