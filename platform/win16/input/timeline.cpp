// The timeline source of C++ tests: scripted input at given times, one event per delivery so
// that each is handled before the next happens.
#include "win16/input.h"

namespace win16 {

bool DeliverInputEvent(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Key:
      // TypedKeyEvent makes only presses, so a release goes through KeyEvent whatever its typed
      // value.
      if (e.down && e.typed != kUsKeyboard) {
        TypedKeyEvent(e.vk, e.typed);
      } else {
        KeyEvent(e.vk, e.down);
      }
      break;
    case InputEvent::Kind::MouseMove:
      MouseMoveEvent(e.at);
      break;
    case InputEvent::Kind::MouseButton:
      // A button event away from the mouse's last place delivers a move first; returning false
      // keeps the event queued, and the next call finds the mouse there and delivers the button.
      if (!MouseIsAt(e.at)) {
        MouseMoveEvent(e.at);
        return false;
      }
      MouseButtonEvent(e.button, e.down, e.at);
      break;
    case InputEvent::Kind::Wake:
      PostMessage(0, WM_NULL, 0, 0);
      break;
  }
  return true;
}

void TimelineSource::Add(const InputEvent& e) {
  events_.push_back(e);
}

void TimelineSource::AddKeys(DWORD due, const std::vector<KeyStroke>& strokes) {
  for (const KeyStroke& k : strokes) {
    InputEvent e{due, InputEvent::Kind::Key};
    e.vk = k.vk;
    e.down = k.down;
    events_.push_back(e);
  }
}

bool TimelineSource::Deliver(DWORD now) {
  // Only the front event is tested, so events must be added in due order: one added late with an
  // earlier time waits behind the others.
  if (events_.empty() || !TimeReached(now, events_.front().due)) return false;
  InputEvent e = events_.front();
  if (DeliverInputEvent(e)) events_.pop_front();
  return true;
}

DueTime TimelineSource::NextDue(DWORD now) {
  // An empty result lets IdleWait give up when no timer is due either.
  if (events_.empty()) return {};
  return NotBefore(events_.front().due, now);
}

}  // namespace win16
