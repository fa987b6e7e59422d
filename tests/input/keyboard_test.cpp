// Keys reach the focus window as a user's keyboard makes them: key down, the character that
// TranslateMessage makes, key up, with modifiers around, and the key data a program reads.
#include "input_test_support.h"

namespace inputtest {
namespace {

struct KeySequence {
  const char* typed;
  const char* messages;
};

// GoogleTest finds this overload by the argument's type and shows the typed text in its messages
// in place of the struct's raw bytes.
void PrintTo(const KeySequence& k, std::ostream* os) {
  *os << '"' << k.typed << '"';
}

class KeyMessages : public InputTest, public testing::WithParamInterface<KeySequence> {};

TEST_P(KeyMessages, ArriveInTheOrderAKeyboardMakesThem) {
  SetFocus(Top());
  // Giving top the focus has just recorded a WM_SETFOCUS, which the expected tables do not list.
  TheDesk().seen.clear();
  TypeAt(timeline, 10, GetParam().typed);
  Run();
  EXPECT_EQ(Recorded(), GetParam().messages) << "typed " << GetParam().typed;
}

// Modifiers wrap the key they apply to, so "A" is Shift down, the key, Shift up. Ctrl turns the
// letter into a control character: C is 0x43, and its low five bits give 0x03. Alt changes all the
// messages to their WM_SYS forms, and F10 gets those even without Alt. Caps Lock and Shift cancel
// out, so both together give 0x61, a small a. Arrow and function keys make no character message.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyMessages,
    testing::Values(
        KeySequence{"a", "top WM_KEYDOWN 0x41\ntop WM_CHAR 0x61\ntop WM_KEYUP 0x41\n"},
        KeySequence{
            "A",
            "top WM_KEYDOWN 0x10\ntop WM_KEYDOWN 0x41\ntop WM_CHAR 0x41\ntop WM_KEYUP 0x41\n"
            "top WM_KEYUP 0x10\n"},
        KeySequence{
            "^c",
            "top WM_KEYDOWN 0x11\ntop WM_KEYDOWN 0x43\ntop WM_CHAR 0x03\ntop WM_KEYUP 0x43\n"
            "top WM_KEYUP 0x11\n"},
        KeySequence{"%f",
                    "top WM_SYSKEYDOWN 0x12\ntop WM_SYSKEYDOWN 0x46\ntop WM_SYSCHAR 0x66\n"
                    "top WM_SYSKEYUP 0x46\ntop WM_SYSKEYUP 0x12\n"},
        KeySequence{
            "+{LEFT}",
            "top WM_KEYDOWN 0x10\ntop WM_KEYDOWN 0x25\ntop WM_KEYUP 0x25\ntop WM_KEYUP 0x10\n"},
        KeySequence{
            "{CAPSLOCK}a",
            "top WM_KEYDOWN 0x14\ntop WM_KEYUP 0x14\ntop WM_KEYDOWN 0x41\ntop WM_CHAR 0x41\n"
            "top WM_KEYUP 0x41\n"},
        KeySequence{
            "{CAPSLOCK}+a{CAPSLOCK}",
            "top WM_KEYDOWN 0x14\ntop WM_KEYUP 0x14\ntop WM_KEYDOWN 0x10\ntop WM_KEYDOWN 0x41\n"
            "top WM_CHAR 0x61\ntop WM_KEYUP 0x41\ntop WM_KEYUP 0x10\ntop WM_KEYDOWN 0x14\n"
            "top WM_KEYUP 0x14\n"},
        KeySequence{"{F10}", "top WM_SYSKEYDOWN 0x79\ntop WM_SYSKEYUP 0x79\n"},
        KeySequence{"~", "top WM_KEYDOWN 0x0D\ntop WM_CHAR 0x0D\ntop WM_KEYUP 0x0D\n"},
        KeySequence{"{BS}", "top WM_KEYDOWN 0x08\ntop WM_CHAR 0x08\ntop WM_KEYUP 0x08\n"}));

struct KeyData {
  const char* typed;
  UINT msg;
  WPARAM vk;
  DWORD lParam;  // repeat count, scan code, extended, context, previous state, transition
};

void PrintTo(const KeyData& k, std::ostream* os) {
  *os << '"' << k.typed << "\" " << k.vk;
}

class KeyDataOf : public InputTest, public testing::WithParamInterface<KeyData> {};

TEST_P(KeyDataOf, TheLongParameterDescribesTheKey) {
  HWND top = Top();
  SetFocus(top);
  TypeAt(timeline, 0, GetParam().typed);
  Run();
  bool found = false;
  for (const Seen& s : TheDesk().seen) {
    // Other messages are passed over, but each one that matches must carry the expected data. The
    // found flag keeps the test from passing when none matched.
    if (s.msg != GetParam().msg || s.wp != GetParam().vk) continue;
    found = true;
    EXPECT_EQ(static_cast<DWORD>(s.lp), GetParam().lParam) << std::hex << "0x" << s.lp;
  }
  EXPECT_TRUE(found) << Recorded();
}

// The low word is the repeat count and the next byte the scan code, so 0x001E0001 is one press of
// scan code 0x1E. In the top byte, 0x01 marks an extended key such as LEFT, 0x20 says Alt is held,
// 0x40 that the key was down before, and 0x80 that it is being released. Releasing F under Alt
// adds up 0x80, 0x40 and 0x20, which gives 0xE0210001.
INSTANTIATE_TEST_SUITE_P(Table, KeyDataOf,
                         testing::Values(KeyData{"a", WM_KEYDOWN, 'A', 0x001E0001},
                                         KeyData{"a", WM_KEYUP, 'A', 0xC01E0001},
                                         KeyData{"a", WM_CHAR, 'a', 0x001E0001},
                                         KeyData{"{LEFT}", WM_KEYDOWN, VK_LEFT, 0x014B0001},
                                         KeyData{"{DEL}", WM_KEYUP, VK_DELETE, 0xC1530001},
                                         KeyData{"%f", WM_SYSKEYDOWN, 'F', 0x20210001},
                                         KeyData{"%f", WM_SYSKEYUP, 'F', 0xE0210001},
                                         KeyData{"%f", WM_SYSKEYUP, VK_MENU, 0xE0380001},
                                         KeyData{"{F12}", WM_KEYDOWN, VK_F1 + 11, 0x00580001}));

// Two presses with no release between them stand for a held key. The second differs from the first
// only in the previous state bit, 0x40000000, and the release adds the transition bit, 0x80000000,
// to that.
TEST_F(InputTest, AKeyHeldDownRepeatsWithThePreviousStateSet) {
  HWND top = Top();
  SetFocus(top);
  for (bool down : {true, true, false}) {
    win16::InputEvent e{0, win16::InputEvent::Kind::Key};
    e.vk = 'A';
    e.down = down;
    timeline.Add(e);
  }
  Run();
  std::vector<DWORD> data;
  for (const Seen& s : TheDesk().seen) {
    // WM_CHAR carries key data too, so it is left out to keep one entry for each timeline event.
    if (s.msg == WM_KEYDOWN || s.msg == WM_KEYUP) data.push_back(static_cast<DWORD>(s.lp));
  }
  EXPECT_EQ(data, (std::vector<DWORD>{0x001E0001, 0x401E0001, 0xC01E0001}));
}

TEST_F(InputTest, TheKeyStateTableShowsTheModifiersWhileTheKeyIsHandled) {
  HWND top = Top();
  SetFocus(top);
  std::vector<std::string> states;
  // The state has to be read inside the handler, because by the time Run returns the keys are up
  // again. The labels are joined in a fixed order, so "Shift Ctrl Home" says nothing about which
  // modifier went down first.
  TheDesk().react = [&states](HWND, UINT msg, WPARAM wp, LPARAM) -> LRESULT {
    if (msg == WM_KEYDOWN && wp == VK_HOME) {
      states.push_back(std::string((GetKeyState(VK_SHIFT) & 0x8000) ? "Shift " : "") +
                       ((GetKeyState(VK_CONTROL) & 0x8000) ? "Ctrl " : "") +
                       ((GetKeyState(VK_HOME) & 0x8000) ? "Home" : ""));
    }
    return 0;
  };
  TypeAt(timeline, 0, "{HOME}+{HOME}^+{HOME}");
  Run();
  EXPECT_EQ(states, (std::vector<std::string>{"Home", "Shift Home", "Shift Ctrl Home"}));
  // The high bit means the key is down, so the release of Shift at the end of the last chord must
  // have cleared it.
  EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
}

// The window exists but never gets the focus: making a window is not enough to bring it the keys.
TEST_F(InputTest, KeysWithoutAFocusWindowGoNowhere) {
  Top();
  TypeAt(timeline, 0, "ab");
  Run();
  EXPECT_EQ(Recorded(), "");
}

TEST_F(InputTest, KeysFollowTheFocusFromWindowToWindow) {
  HWND top = Top();
  HWND a = Child(top, 0, 0, 50, 20);
  HWND b = Child(top, 60, 0, 50, 20);
  Call(a, "a");
  Call(b, "b");
  SetFocus(a);
  TheDesk().seen.clear();
  // The focus moves in the middle of a keystroke: a hears x go down and its character, but b hears
  // x come up. A key message thus goes to the window that has the focus when it is delivered, not
  // to the one that heard the press. Once b is the receiver the hook does nothing, so y stays
  // there whole.
  TheDesk().react = [b](HWND hwnd, UINT msg, WPARAM, LPARAM) -> LRESULT {
    if (msg == WM_CHAR && hwnd != b) SetFocus(b);
    return 0;
  };
  TypeAt(timeline, 0, "xy");
  Run();
  EXPECT_EQ(Recorded(),
            "a WM_KEYDOWN 0x58\na WM_CHAR 0x78\na WM_KILLFOCUS other=b\nb WM_SETFOCUS other=a\n"
            "b WM_KEYUP 0x58\nb WM_KEYDOWN 0x59\nb WM_CHAR 0x79\nb WM_KEYUP 0x59\n");
}

// A press on the user's own keyboard: the window system's layout says what it typed.
struct TypedPressCase {
  const char* what;
  BYTE vk;
  bool shift;
  // The character the layout gives for this press, or kNoTypedChar when it gives none.
  int typed;
  const char* messages;
};

void PrintTo(const TypedPressCase& c, std::ostream* os) {
  *os << c.what;
}

class TypedPresses : public InputTest, public testing::WithParamInterface<TypedPressCase> {};

// These events go straight to the layer and not through the timeline, so Run finds the timeline
// empty and only drains the queue. Only the press carries a character; the release is an ordinary
// key event.
TEST_P(TypedPresses, TypeWhatTheLayoutSaysInPlaceOfTheUsKeyboard) {
  const TypedPressCase& c = GetParam();
  SetFocus(Top());
  TheDesk().seen.clear();
  if (c.shift) win16::KeyEvent(VK_SHIFT, true);
  win16::TypedKeyEvent(c.vk, c.typed);
  win16::KeyEvent(c.vk, false);
  if (c.shift) win16::KeyEvent(VK_SHIFT, false);
  Run();
  EXPECT_EQ(Recorded(), c.messages);
}

// The expected WM_CHAR follows the typed value even where the US keyboard would differ: Shift with
// 3 gives 0xA3, not the number sign. The dead key must produce no WM_CHAR at all, rather than one
// with a zero character.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedPresses,
    testing::Values(TypedPressCase{"a plus key that types + without Shift", 0xBB, false, '+',
                                   "top WM_KEYDOWN 0xBB\ntop WM_CHAR 0x2B\ntop WM_KEYUP 0xBB\n"},
                    TypedPressCase{"an E that types e acute", 'E', false, 0xE9,
                                   "top WM_KEYDOWN 0x45\ntop WM_CHAR 0xE9\ntop WM_KEYUP 0x45\n"},
                    TypedPressCase{"a shifted 3 that types the pound sign", '3', true, 0xA3,
                                   "top WM_KEYDOWN 0x10\ntop WM_KEYDOWN 0x33\ntop WM_CHAR 0xA3\n"
                                   "top WM_KEYUP 0x33\ntop WM_KEYUP 0x10\n"},
                    TypedPressCase{"a dead key, which types nothing yet", 0xDE, false,
                                   win16::kNoTypedChar,
                                   "top WM_KEYDOWN 0xDE\ntop WM_KEYUP 0xDE\n"}));

// Both strokes of the same key are sent before anything is translated, so the plus sign has to
// stay with its own press: the first gives 0x2B, the second the ordinary 0x31.
TEST_F(InputTest, TheUsKeyboardTypesAgainOnceTheTypedPressIsTranslated) {
  SetFocus(Top());
  TheDesk().seen.clear();
  win16::TypedKeyEvent('1', '+');
  win16::KeyEvent('1', false);
  win16::KeyEvent('1', true);
  win16::KeyEvent('1', false);
  Run();
  EXPECT_EQ(Recorded(),
            "top WM_KEYDOWN 0x31\ntop WM_CHAR 0x2B\ntop WM_KEYUP 0x31\n"
            "top WM_KEYDOWN 0x31\ntop WM_CHAR 0x31\ntop WM_KEYUP 0x31\n");
}

// The first press is dispatched without TranslateMessage, so nobody collects its plus sign. The
// later press of the same key, 5 ms on, must still type 0x31 and not the leftover 0x2B.
TEST_F(InputTest, APressNeverTranslatedGivesItsCharacterToNoLaterPress) {
  SetFocus(Top());
  TheDesk().seen.clear();
  win16::TypedKeyEvent('1', '+');
  win16::KeyEvent('1', false);
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) DispatchMessage(&m);  // nothing translated
  win16::SetVirtualTime(GetCurrentTime() + 5);
  win16::KeyEvent('1', true);
  win16::KeyEvent('1', false);
  Run();
  EXPECT_EQ(Recorded(),
            "top WM_KEYDOWN 0x31\ntop WM_KEYUP 0x31\n"
            "top WM_KEYDOWN 0x31\ntop WM_CHAR 0x31\ntop WM_KEYUP 0x31\n");
}

}  // namespace
}  // namespace inputtest
