// One step of the session: something the user or the program does.
#include <cstring>
#include <vector>

#include "session/session.h"
#include "win16/display.h"
#include "win16/kernel.h"
#include "win16/messages.h"
#include "win16/paint.h"
#include "win16/user.h"

namespace fuzz {
namespace {

// The keys a user of an amount box presses, with every modifier: digits, the signs and the
// decimal characters of the main keyboard and the keypad, the editing and moving keys, the
// clipboard letters, Tab, Enter, Escape, F1 and the modifiers themselves.
constexpr BYTE kKeys[] = {
    '0',  '1',  '2',  '3',  '4',  '5',  '6',  '7',  '8',  '9',  'A',  'C',  'V',  'X',  'Z',
    0xBD, 0xBB, 0xBE, 0xBC, 0x6D, 0x6B, 0x6E, 0x60, 0x65, 0x69, 0x08, 0x2E, 0x2D, 0x25, 0x27,
    0x26, 0x28, 0x24, 0x23, 0x21, 0x22, 0x09, 0x0D, 0x1B, 0x20, 0x70, 0x10, 0x11, 0x12, 0x14,
};

constexpr BYTE kModifiers[] = {VK_SHIFT, VK_CONTROL, VK_MENU};

// How long the user waits: a moment, a blink of the caret, the spin delay, a long pause.
constexpr DWORD kPauses[] = {1, 10, 50, 100, 300, 530, 1000, 5000};

}  // namespace

void Session::Act() {
  if (options_.rawMessages && choices_.OneIn(8)) return SendRaw(AnyControl());
  switch (choices_.Below(24)) {
    case 0:
    case 1:
    case 2:
    case 3:
      return PressKeys();
    case 4:
      return HoldOrReleaseKey();
    case 5:
    case 6:
      return PostChar();
    case 7:
    case 8:
    case 9:
      return UseMouse();
    case 10:
      return MoveFocus();
    case 11:
    case 12:
    case 13:
      return AssignProperty(AnyControl());
    case 14:
      return ReadProperty(AnyControl());
    case 15:
      return SendText(AnyControl());
    case 16:
      return GetText(AnyControl());
    case 17:
      return TalkAsLinkPartner(AnyControl());
    case 18:
      return AskForHelp(AnyControl());
    case 19:
    case 20:
      return PassTime();
    case 21:
      return DestroyOrAdd();
    case 22:
      return FillClipboard();
    default:
      return choices_.OneIn(4) ? ChangeMode() : PickColour(AnyControl());
  }
}

// A key pressed and released, with the modifiers that a byte of choices holds down around it.
void Session::PressKeys() {
  const uint32_t mods = choices_.Below(8);
  const BYTE vk = choices_.OneIn(16) ? choices_.Byte() : kKeys[choices_.Below(sizeof kKeys)];
  win16::InputEvent e{0, win16::InputEvent::Kind::Key};
  for (int i = 0; i < 3; ++i) {
    if ((mods >> i & 1) == 0) continue;
    e.vk = kModifiers[i];
    e.down = true;
    Queue(e);
  }
  for (uint32_t n = choices_.OneIn(8) ? 1 + choices_.Below(4) : 1; n > 0; --n) {
    e.vk = vk;
    e.down = true;
    Queue(e);  // a key that goes down again while down repeats
  }
  e.down = false;
  Queue(e);
  for (int i = 2; i >= 0; --i) {
    if ((mods >> i & 1) == 0) continue;
    e.vk = kModifiers[i];
    Queue(e);
  }
}

// One key goes down or up alone, so that keys and modifiers stay held across other steps.
void Session::HoldOrReleaseKey() {
  win16::InputEvent e{0, win16::InputEvent::Kind::Key};
  e.vk = choices_.OneIn(2) ? kModifiers[choices_.Below(3)] : kKeys[choices_.Below(sizeof kKeys)];
  e.down = !keyDown_[e.vk];
  Queue(e);
}

// A character of any value, as a program or an input method posts it.
void Session::PostChar() {
  HWND to = GetFocus();
  if (to == 0 || to == form_ || choices_.OneIn(4)) to = host_.ControlHwnd(AnyControl());
  if (to == 0) return;
  PostMessage(to, WM_CHAR, choices_.OneIn(8) ? choices_.Word() : choices_.Byte(), 1);
}

// A move, a press, a release or a click of a button over a control, at the edges where the spin
// buttons are as often as anywhere, and sometimes a little outside it.
void Session::UseMouse() {
  const HWND hwnd = host_.ControlHwnd(AnyControl());
  if (hwnd == 0) return;
  RECT client{};
  GetClientRect(hwnd, &client);
  const SHORT width = client.right;
  SHORT x = 0;
  switch (choices_.Below(4)) {
    case 0:
      x = static_cast<SHORT>(choices_.Between(-4, 20));
      break;
    case 1:
      x = static_cast<SHORT>(choices_.Between(width - 20, width + 4));
      break;
    default:
      x = static_cast<SHORT>(choices_.Between(-8, width + 8));
      break;
  }
  const auto y = static_cast<SHORT>(choices_.Between(-4, client.bottom + 4));
  win16::InputEvent e{0, win16::InputEvent::Kind::MouseMove};
  e.at = {hwnd, {x, y}};
  const uint32_t what = choices_.Below(6);
  if (what == 0) return Queue(e);
  e.kind = win16::InputEvent::Kind::MouseButton;
  e.button = choices_.OneIn(6) ? static_cast<win16::MouseButton>(1 + choices_.Below(2))
                               : win16::MouseButton::Left;
  const bool held = buttonDown_[static_cast<int>(e.button)];
  if (what == 1) {
    e.down = !held;
    return Queue(e);
  }
  // A click, made of the missing press and the release.
  if (!held) {
    e.down = true;
    Queue(e);
  }
  e.down = false;
  Queue(e);
}

void Session::MoveFocus() {
  SetFocus(AnyWindow());
}

void Session::AssignProperty(HCTL hctl) {
  if (!Alive(hctl)) return;
  const vbhost::ModelView& model = Model();
  const auto index = static_cast<USHORT>(choices_.Below(model.properties.size() + 2));
  const vbhost::Value value = index < model.properties.size()
                                  ? RandomValue(model.properties[index])
                                  : vbhost::Value{int64_t{choices_.Between(-5, 5)}};
  host_.SetPropertyByIndex(hctl, index, value);
}

void Session::ReadProperty(HCTL hctl) {
  if (!Alive(hctl)) return;
  vbhost::Value value;
  host_.GetPropertyByIndex(hctl, static_cast<USHORT>(choices_.Below(Model().properties.size() + 2)),
                           &value);
}

void Session::SendText(HCTL hctl) {
  if (!Alive(hctl)) return;
  host_.Send(hctl, WM_SETTEXT, 0, choices_.OneIn(2) ? NumberText() : AnyText(2000));
}

// WM_GETTEXT into a buffer of exactly the size it names, where the sanitizer sees a byte
// written past it, and WM_GETTEXTLENGTH.
void Session::GetText(HCTL hctl) {
  if (!Alive(hctl)) return;
  if (choices_.OneIn(4)) {
    host_.Send(hctl, WM_GETTEXTLENGTH, 0, 0);
    return;
  }
  const auto size =
      static_cast<WPARAM>(choices_.OneIn(2) ? choices_.Below(8) : choices_.Below(1100));
  std::vector<char> buffer(size == 0 ? 1 : size);
  const FARPTR far = MapLS(buffer.data(), static_cast<DWORD>(buffer.size()));
  host_.Send(hctl, WM_GETTEXT, size, static_cast<LPARAM>(far));
  UnMapLS(far);
}

void Session::TalkAsLinkPartner(HCTL hctl) {
  if (!Alive(hctl)) return;
  switch (choices_.Below(3)) {
    case 0:
      host_.LinkRequest(hctl, choices_.OneIn(4) ? choices_.Word() : CF_TEXT);
      return;
    case 1: {
      // One decision after the other: the order of a call's arguments is the compiler's.
      const std::string text = choices_.OneIn(2) ? NumberText() : AnyText(1200);
      const USHORT format = choices_.OneIn(4) ? choices_.Word() : CF_TEXT;
      host_.LinkPoke(hctl, text, format);
      return;
    }
    default:
      host_.LinkFormats(hctl);
      return;
  }
}

// The design environment's help key on a property, an event or the control: the request's low
// byte the kind, its high byte the index.
void Session::AskForHelp(HCTL hctl) {
  if (!Alive(hctl)) return;
  const auto kind = static_cast<WPARAM>(choices_.Below(5));
  const auto index = static_cast<WPARAM>(choices_.Below(80));
  host_.Send(hctl, VBM_HELP, static_cast<WPARAM>(index << 8 | kind),
             static_cast<LPARAM>(choices_.Dword()));
}

// The clock moves on: the next step is due later, and the timers due before it fire.
void Session::PassTime() {
  const DWORD pause =
      choices_.OneIn(4) ? choices_.Below(3000) : kPauses[choices_.Below(sizeof kPauses / 4)];
  nextDue_ = GetCurrentTime() + pause;
}

void Session::DestroyOrAdd() {
  const size_t live = Live().size();
  if (options_.destroyControls && live > 0 &&
      (live >= static_cast<size_t>(options_.maxControls) || choices_.OneIn(2))) {
    DestroyControl(AnyControl());
    return;
  }
  AddControl();
}

// A text for the paste keys, or an empty clipboard.
void Session::FillClipboard() {
  if (choices_.OneIn(4)) {
    win16::ClearClipboard();
    return;
  }
  const std::string text = choices_.OneIn(2) ? NumberText() : AnyText(1200);
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
  if (block == 0) return;
  char* bytes = static_cast<char*>(MapSL(GlobalLock(block)));
  std::memcpy(bytes, text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  if (!OpenClipboard(form_)) {
    GlobalFree(block);
    return;
  }
  EmptyClipboard();
  if (SetClipboardData(CF_TEXT, block) == 0) GlobalFree(block);
  CloseClipboard();
}

// Now and then the program stops at a breakpoint or returns to design, and comes back.
void Session::ChangeMode() {
  const vbhost::Mode modes[] = {vbhost::Mode::Run, vbhost::Mode::Design, vbhost::Mode::Break};
  host_.SetMode(choices_.OneIn(2) ? vbhost::Mode::Run : modes[choices_.Below(3)]);
}

// The property window's colour drop-down on a colour property, with a colour picked.
void Session::PickColour(HCTL hctl) {
  if (!Alive(hctl)) return;
  const char* properties[] = {"BackColor",  "ForeColor",   "FillColor", "BorderColor",
                              "LightColor", "ShadowColor", "TextColor", "CaretColor"};
  host_.PickColor(hctl, properties[choices_.Below(8)], choices_.Dword());
}

}  // namespace fuzz
