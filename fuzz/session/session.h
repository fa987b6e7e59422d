// A random session with KoRealInput controls on a form, in a strict host: the user types keys
// with modifiers and characters, presses, moves and releases the mouse (on the spin buttons
// too), moves the focus and lets time pass; the program assigns and reads every property with
// random values, sends WM_SETTEXT with random bytes, talks to the controls as a link partner and
// asks for help; and its event procedures act at random while the control waits for them
// (assigning properties, cancelling InvalidSetText, replacing InvalidText, changing KeyAscii,
// moving the focus, destroying the control).
//
// The session is the message loop's input source: whenever a loop finds its queue empty, the
// main one or one the control runs itself, the session delivers the next hardware event or
// takes the next step. Before each step it checks every control: the text NUL-terminated within
// 1024 characters, 0 <= SelStart <= length, and the anchor within the text.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "session/choices.h"
#include "vbhost/host.h"
#include "win16/input.h"

namespace fuzz {

struct SessionOptions {
  // The session ends after this many steps, or earlier when the choices run out.
  size_t maxSteps = static_cast<size_t>(-1);
  // The most controls on the form at once.
  int maxControls = 4;
  // The controls the session starts with; 0 for one to maxControls, as the choices decide.
  int initialControls = 0;
  // Whether steps and event procedures may destroy controls (and add new ones in their place).
  bool destroyControls = true;
  // Whether property values may be anything at all (of another type, out of range, NaN), as a
  // careless program assigns them, or only values of the property's type in its usual range.
  bool wildValues = true;
  // Every checkpointEvery steps (0: never) the session quiets down, with no focus, no capture,
  // nothing held and nothing on the clipboard, and calls onCheckpoint with the step count.
  size_t checkpointEvery = 0;
  std::function<void(size_t step)> onCheckpoint;
  // A form that outlives the session, kept by its caller between sessions: the session adds its
  // controls to it and destroys them at the end, leaving the form as it found it. 0: the session
  // makes a form of its own and closes it at the end.
  HWND form = 0;
  // Whether the program also sends raw messages with far pointers of its own making: good ones,
  // ones to a buffer shorter than the message says, and bad ones (RawMessages).
  bool rawMessages = false;
};

// The WIN.INI a session runs under: no [intl] section, one of a few real-world locales, or one
// of random values, as the choices decide.
std::string ChooseWinIni(Choices& choices);

class Session final : public win16::InputSource {
 public:
  Session(vbhost::Host& host, Choices& choices, SessionOptions options = {});
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() override;

  // Makes the form and its first controls, runs the message loop until the steps are done,
  // then closes the form.
  void Run();
  size_t steps() const { return steps_; }
  // What the session saw, folded into one number: every event fired, by control and name, and
  // every control's text and selection before each step. Two sessions of the same choices in
  // the same world see the same.
  uint64_t digest() const { return digest_; }

  bool Deliver(DWORD now) override;
  win16::DueTime NextDue(DWORD now) override;

 private:
  // The loop and the source (session.cpp).
  void Loop();
  void DeliverPending();
  void TakeStep();
  void BeginFinish();
  void Quiet();
  void ReleaseEverything();

  // The form's controls (session_controls.cpp).
  std::vector<HCTL> Live() const;
  bool Alive(HCTL hctl) const;
  HCTL AnyControl();
  HWND AnyWindow();
  void AddControl();
  void DestroyControl(HCTL hctl);
  const vbhost::ModelView& Model() const;

  // What the user and the program do (session_actions.cpp).
  void Act();
  void PressKeys();
  void HoldOrReleaseKey();
  void PostChar();
  void UseMouse();
  void MoveFocus();
  void AssignProperty(HCTL hctl);
  void ReadProperty(HCTL hctl);
  void SendText(HCTL hctl);
  void GetText(HCTL hctl);
  void TalkAsLinkPartner(HCTL hctl);
  void AskForHelp(HCTL hctl);
  void PassTime();
  void DestroyOrAdd();
  void FillClipboard();
  void ChangeMode();
  void PickColour(HCTL hctl);

  // Raw messages with far pointers, as a program sends them (session_raw.cpp).
  void SendRaw(HCTL hctl);
  void SendThrough(HCTL hctl, UINT msg, WPARAM wp, FARPTR far, bool mayFault);

  // Values (session_values.cpp).
  vbhost::Value RandomValue(const vbhost::PropertyView& property);
  vbhost::Value TypedValue(const vbhost::PropertyView& property);
  std::string NumberText();
  std::string AnyText(size_t limit);

  // Event procedures (session_events.cpp).
  void OnEvent(vbhost::FiredEvent& ev);
  void ChangeArgument(vbhost::FiredEvent& ev);

  // The controls' promises (session_checks.cpp).
  void CheckControls();
  void Fold(std::string_view bytes);

  void Queue(const win16::InputEvent& e) { pending_.push_back(e); }

  vbhost::Host& host_;
  Choices& choices_;
  SessionOptions options_;
  HWND form_ = 0;
  int nextName_ = 0;

  std::deque<win16::InputEvent> pending_;  // hardware events, one delivered at a time
  bool keyDown_[256] = {};
  bool buttonDown_[3] = {};
  win16::MousePoint mouse_{0, {0, 0}};  // where the last mouse event was aimed

  DWORD nextDue_ = 0;  // when the next step is due
  bool inStep_ = false;
  bool finishing_ = false;
  bool finished_ = false;
  bool checkpointDue_ = false;  // quieted: the event procedures do nothing until the checkpoint
  size_t steps_ = 0;
  int eventDepth_ = 0;
  uint64_t digest_ = 14695981039346656037ull;  // FNV-1a's offset basis
};

}  // namespace fuzz
