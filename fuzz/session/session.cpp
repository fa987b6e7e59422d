// The session as the input source of the message loops, and the main loop itself.
#include "session/session.h"

#include "korun/help.h"
#include "win16/display.h"
#include "win16/user.h"

namespace fuzz {

Session::Session(vbhost::Host& host, Choices& choices, SessionOptions options)
    : host_(host), choices_(choices), options_(std::move(options)) {}

Session::~Session() {
  if (win16::GetInputSource() == this) win16::SetInputSource(nullptr);
}

void Session::Run() {
  win16::SetInputSource(this);
  host_.SetMode(vbhost::Mode::Run);
  host_.SetEventSink([this](vbhost::FiredEvent& ev) { OnEvent(ev); });
  form_ = options_.form != 0 ? options_.form : host_.CreateForm("Form", 320, 200);
  int controls = options_.initialControls;
  if (controls == 0) controls = 1 + static_cast<int>(choices_.Below(options_.maxControls));
  for (; controls > 0; --controls) AddControl();
  Loop();
  // The program ends: no more event code, the form closes, and what the session left in the
  // platform's and the runtime's observations goes.
  host_.SetEventSink({});
  host_.SetMode(vbhost::Mode::Run);
  if (options_.form != 0) {
    for (HCTL hctl : host_.Controls()) {
      if (host_.ControlForm(hctl) == form_) host_.DestroyControl(hctl);
    }
    SetFocus(0);
  } else {
    host_.DestroyForm(form_);
  }
  form_ = 0;
  win16::ClearClipboard();
  korun::ClearHelpRequests();
  host_.ClearHostHelpRequests();
  host_.ClearPaletteOpenings();
  win16::SetInputSource(nullptr);
}

void Session::Loop() {
  MSG m;
  while (GetMessage(&m, 0, 0, 0)) {
    if (host_.TakeFormKey(m)) continue;
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
}

bool Session::Deliver(DWORD now) {
  // A step's own code may run a loop that asks for input: the step finishes first.
  if (inStep_ || finished_) return false;
  if (!pending_.empty()) {
    DeliverPending();
    return true;
  }
  if (!win16::TimeReached(now, nextDue_)) return false;
  inStep_ = true;
  CheckControls();
  if (finishing_) {
    finished_ = true;
    PostQuitMessage(0);
  } else if (checkpointDue_) {
    options_.onCheckpoint(steps_);
    checkpointDue_ = false;
  } else if (steps_ >= options_.maxSteps || choices_.Exhausted()) {
    BeginFinish();
  } else {
    ++steps_;
    nextDue_ = now;
    Act();
    if (options_.checkpointEvery != 0 && steps_ % options_.checkpointEvery == 0) Quiet();
  }
  inStep_ = false;
  return true;
}

win16::DueTime Session::NextDue(DWORD now) {
  if (finished_) return std::nullopt;
  if (!pending_.empty() || inStep_) return now;
  return nextDue_;
}

void Session::DeliverPending() {
  const win16::InputEvent e = pending_.front();
  // A button event away from the mouse moves it there first, and is still to be delivered.
  if (!win16::DeliverInputEvent(e)) return;
  pending_.pop_front();
  if (e.kind == win16::InputEvent::Kind::Key) keyDown_[e.vk] = e.down;
  if (e.kind == win16::InputEvent::Kind::MouseButton) {
    buttonDown_[static_cast<int>(e.button)] = e.down;
  }
  if (e.kind != win16::InputEvent::Kind::Key) mouse_ = e.at;
}

// Whatever is held is let go, so that no loop waits for a release that never comes.
void Session::ReleaseEverything() {
  for (int vk = 0; vk < 256; ++vk) {
    if (!keyDown_[vk]) continue;
    win16::InputEvent e{0, win16::InputEvent::Kind::Key};
    e.vk = static_cast<BYTE>(vk);
    e.down = false;
    Queue(e);
  }
  for (int b = 0; b < 3; ++b) {
    if (!buttonDown_[b]) continue;
    win16::InputEvent e{0, win16::InputEvent::Kind::MouseButton};
    e.button = static_cast<win16::MouseButton>(b);
    e.down = false;
    e.at = IsWindow(mouse_.over) ? mouse_ : win16::MousePoint{form_, {0, 0}};
    Queue(e);
  }
}

void Session::BeginFinish() {
  ReleaseEverything();
  finishing_ = true;
}

// Nothing held, no focus, nothing on the clipboard or in the observations: the state in which
// a checkpoint compares what is alive. The checkpoint itself comes once this has been handled.
void Session::Quiet() {
  checkpointDue_ = static_cast<bool>(options_.onCheckpoint);
  ReleaseEverything();
  SetFocus(form_);
  host_.SetMode(vbhost::Mode::Run);
  win16::ClearClipboard();
  korun::ClearHelpRequests();
  host_.ClearHostHelpRequests();
  host_.ClearPaletteOpenings();
  for (HCTL hctl : Live()) host_.ClearObservations(hctl);
}

}  // namespace fuzz
