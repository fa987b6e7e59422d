// TranslateMessage: the character a US keyboard gives for each key, with the key-state table's
// Shift, Ctrl and Caps Lock, and its place in the queue.
#include <string>
#include <vector>

#include "queue_fixture.h"

namespace {

using Win16Translate = w16test::QueueTest;

// Every character code in the table is zero or above, so a negative value cannot be mistaken for
// one.
constexpr int kNone = -1;

// One row holds the key state to set, the message that carries the key and the character message
// it should produce. In rows with kNone the test stops before it looks at charMessage, so 0 there
// is only a filler.
struct KeyCase {
  const char* what;
  WPARAM vk;
  bool shift;
  bool ctrl;
  bool capsLock;
  UINT keyMessage;
  int expectedChar;  // kNone: no character
  UINT charMessage;
};

// For letters, Caps Lock and Shift cancel each other: 'Q' with both gives 'q'. Ctrl turns a letter
// into its place in the alphabet, with or without Shift: 'C' is the third, so 0x03, and 'Z' the
// twenty-sixth, so 0x1A.
const KeyCase kKeyCases[] = {
    {"letter", 'A', false, false, false, WM_KEYDOWN, 'a', WM_CHAR},
    {"shifted letter", 'A', true, false, false, WM_KEYDOWN, 'A', WM_CHAR},
    {"caps lock letter", 'Q', false, false, true, WM_KEYDOWN, 'Q', WM_CHAR},
    {"caps lock and shift", 'Q', true, false, true, WM_KEYDOWN, 'q', WM_CHAR},
    {"ctrl letter", 'C', false, true, false, WM_KEYDOWN, 0x03, WM_CHAR},
    {"ctrl shift letter", 'Z', true, true, false, WM_KEYDOWN, 0x1A, WM_CHAR},
    {"digit", '7', false, false, false, WM_KEYDOWN, '7', WM_CHAR},
    {"caps lock leaves digits", '7', false, false, true, WM_KEYDOWN, '7', WM_CHAR},
    {"shifted digit", '8', true, false, false, WM_KEYDOWN, '*', WM_CHAR},
    {"shifted 9", '9', true, false, false, WM_KEYDOWN, '(', WM_CHAR},
    {"minus", 0xBD, false, false, false, WM_KEYDOWN, '-', WM_CHAR},
    {"period", 0xBE, false, false, false, WM_KEYDOWN, '.', WM_CHAR},
    {"comma", 0xBC, false, false, false, WM_KEYDOWN, ',', WM_CHAR},
    {"shifted equals", 0xBB, true, false, false, WM_KEYDOWN, '+', WM_CHAR},
    {"keypad 5", 0x65, false, false, false, WM_KEYDOWN, '5', WM_CHAR},
    {"keypad minus", 0x6D, false, false, false, WM_KEYDOWN, '-', WM_CHAR},
    {"keypad decimal", 0x6E, false, false, false, WM_KEYDOWN, '.', WM_CHAR},
    {"space", VK_SPACE, false, false, false, WM_KEYDOWN, ' ', WM_CHAR},
    {"ctrl space", VK_SPACE, false, true, false, WM_KEYDOWN, ' ', WM_CHAR},
    {"backspace", VK_BACK, false, false, false, WM_KEYDOWN, 0x08, WM_CHAR},
    {"ctrl backspace", VK_BACK, false, true, false, WM_KEYDOWN, 0x7F, WM_CHAR},
    {"enter", VK_RETURN, false, false, false, WM_KEYDOWN, 0x0D, WM_CHAR},
    {"escape", VK_ESCAPE, false, false, false, WM_KEYDOWN, 0x1B, WM_CHAR},
    {"tab", VK_TAB, false, false, false, WM_KEYDOWN, 0x09, WM_CHAR},
    {"alt letter", 'F', false, false, false, WM_SYSKEYDOWN, 'f', WM_SYSCHAR},
    {"left arrow", VK_LEFT, false, false, false, WM_KEYDOWN, kNone, 0},
    {"delete", VK_DELETE, false, false, false, WM_KEYDOWN, kNone, 0},
    {"F1", VK_F1, false, false, false, WM_KEYDOWN, kNone, 0},
    {"ctrl digit", '5', false, true, false, WM_KEYDOWN, kNone, 0},
    {"shift alone", VK_SHIFT, true, false, false, WM_KEYDOWN, kNone, 0},
    {"key up", 'A', false, false, false, WM_KEYUP, kNone, 0},
};

TEST_F(Win16Translate, KeysGiveTheCharactersOfAUsKeyboard) {
  for (const KeyCase& c : kKeyCases) {
    // Reset for each row, so that no key state or queued message is carried over from the row
    // before.
    win16::ResetForTest();
    win16::SetKeyDown(VK_SHIFT, c.shift);
    win16::SetKeyDown(VK_CONTROL, c.ctrl);
    win16::SetKeyToggled(VK_CAPITAL, c.capsLock);
    // The key is handed straight to TranslateMessage and never posted, so the message that
    // PeekMessage finds below can only be the character. Each row uses the same lParam whatever
    // its key, because the test only checks that it is copied.
    MSG key{a_, c.keyMessage, c.vk, 0x001E0001, 0, POINT{0, 0}};
    BOOL made = TranslateMessage(&key);
    MSG msg{};
    BOOL queued = PeekMessage(&msg, 0, 0, 0, PM_REMOVE);
    EXPECT_EQ(made != FALSE, c.expectedChar != kNone) << c.what;
    EXPECT_EQ(queued, made) << c.what;
    // With nothing queued, msg is still zeroed, and the checks below would only repeat the failure
    // already reported.
    if (c.expectedChar == kNone || !queued) continue;
    EXPECT_EQ(msg.hwnd, a_) << c.what;
    EXPECT_EQ(w16test::MessageName(msg.message), w16test::MessageName(c.charMessage)) << c.what;
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(c.expectedChar)) << c.what;
    EXPECT_EQ(msg.lParam, 0x001E0001) << c.what << ": the key's repeat count and scan code";
  }
}

// Both keys are queued before the first is translated. A WM_CHAR added at the end of the queue
// would come out after the second WM_KEYDOWN, so the expected order shows that it goes in front of
// waiting input.
TEST_F(Win16Translate, CharacterComesBeforeInputQueuedBehindItsKey) {
  PostMessage(a_, WM_KEYDOWN, '1', 0);
  PostMessage(a_, WM_KEYDOWN, '2', 0);
  std::vector<std::string> seen;
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    // A digit's virtual key code equals its character code, so wParam prints as the same digit for
    // WM_KEYDOWN and WM_CHAR.
    seen.push_back(w16test::MessageName(msg.message) + " " +
                   std::string(1, static_cast<char>(msg.wParam)));
  }
  w16test::ExpectSequence(seen, {"WM_KEYDOWN 1", "WM_CHAR 1", "WM_KEYDOWN 2", "WM_CHAR 2"});
}

TEST_F(Win16Translate, KeyStateTableReportsDownAndToggled) {
  EXPECT_EQ(GetKeyState(VK_CAPITAL), 0);
  win16::SetKeyDown(VK_CAPITAL, true);
  // The high bit means down and the lowest bit toggled. The result is signed, so without the cast
  // it would be negative and not equal 0x8001.
  EXPECT_EQ(static_cast<WORD>(GetKeyState(VK_CAPITAL)), 0x8001) << "down, and toggled on";
  win16::SetKeyDown(VK_CAPITAL, false);
  EXPECT_EQ(GetKeyState(VK_CAPITAL), 1) << "up, still toggled";
  // The toggle flips when the key goes down, not when it comes up, so this press takes it from 1
  // back to 0.
  win16::SetKeyDown(VK_CAPITAL, true);
  win16::SetKeyDown(VK_CAPITAL, false);
  EXPECT_EQ(GetKeyState(VK_CAPITAL), 0) << "a second press toggles it off";
  EXPECT_EQ(GetKeyState(0x1234), 0) << "no such key";
}

TEST_F(Win16Translate, AsyncKeyStateRemembersAPressSinceTheLastLook) {
  win16::SetKeyDown(VK_LBUTTON, true);
  win16::SetKeyDown(VK_LBUTTON, false);
  // Looking clears the pressed-since bit, so an identical second call gives 0.
  EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), 1) << "pressed since the last look, now up";
  EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), 0);
  win16::SetKeyDown(VK_LBUTTON, true);
  EXPECT_EQ(static_cast<WORD>(GetAsyncKeyState(VK_LBUTTON)), 0x8001);
  // The first look used up the low bit, but the key is still held, so the high bit stays.
  EXPECT_EQ(static_cast<WORD>(GetAsyncKeyState(VK_LBUTTON)), 0x8000);
}

TEST_F(Win16Translate, BeepsAreCounted) {
  // The count must start at zero here, and the two calls below show that it grows whatever the
  // argument is.
  EXPECT_EQ(win16::BeepCount(), 0);
  MessageBeep(0);
  MessageBeep(0xFFFF);
  EXPECT_EQ(win16::BeepCount(), 2);
}

}  // namespace
