// The demo's input source: the window system. While the form's script runs it is asked first;
// then every key, character and mouse action of the person at the window goes into the
// emulated world through the Windows layer's entry points, one hardware event each time a
// message loop asks, or to the tool panels where they are aimed. When a loop has nothing to
// do, the source draws what changed and waits for the window system until the loop's next
// moment, so that an idle demo, or one whose spin button is held, sleeps between events.
#pragma once

#include <SDL2/SDL.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "demo/beep.h"
#include "demo/clipboard.h"
#include "demo/cursor.h"
#include "demo/imgui.h"
#include "demo/panels.h"
#include "demo/recorder.h"
#include "demo/screen.h"
#include "demo/state.h"
#include "demo/tools.h"
#include "demo/window.h"
#include "design/design_view.h"
#include "win16/input.h"

namespace koreal {
class Scenario;
class ScriptSource;
}  // namespace koreal

namespace koreal::demo {

struct SourceSettings {
  bool design = false;
  int zoom = 0;                // 0: the largest that fits the display
  std::string recordPath;      // empty: no recording
  std::string statePath;       // empty: no state file
  std::string screenshotPath;  // the window's picture at the end; empty: none
};

class DemoSource : public win16::InputSource {
 public:
  DemoSource(DemoWindow& window, SourceSettings settings);
  ~DemoSource() override;

  // Everything the source works with, once the scenario that runs the form exists.
  void Attach(Scenario& scenario, ToolWindow& tools, ToolPanels& panels, PanelModel& model,
              DesignView& design, Recorder* recorder, std::ofstream* recording);

  // The designer, in the design view: it takes up the form when the script has made it, and
  // the left button and the keys on the form are its.
  void AttachDesigner(DesignSession* session) { session_ = session; }

  // Called once, as the form's script is about to start: the WIN.INI it starts from is in place.
  void OnScriptStart(std::function<void()> start) { onScriptStart_ = std::move(start); }

  bool Deliver(DWORD now) override;
  win16::DueTime NextDue(DWORD now) override;
  void WaitUntil(std::chrono::steady_clock::time_point until) override;
  // While a spin button is held: until the control's repeat loop makes its next step.
  win16::DueTime PollQuietUntil(DWORD now) override;

  // After the main loop has ended: the last picture, the checks of the recording, the state.
  // False when something it writes at the end (the screenshot, the recording, the state)
  // could not be written, which it has said.
  bool Finish();
  // The state file, now; run by the tool window, where the host may run code.
  // False when the state could not be written, which it has said.
  bool WriteState();
  // SIGUSR1 arrived: the state is to be written.
  static void RequestState();

 private:
  using Clock = std::chrono::steady_clock;

  bool scriptRunning() const;
  void TakeOver(DWORD now);
  void PumpWindow();
  void Intake(const SDL_Event& e);
  bool DeliverOne(DWORD now);
  bool Route(const SDL_Event& e, DWORD now);
  bool OnKeyDown(const SDL_Event& e, DWORD now);
  bool OnKeyUp(const SDL_Event& e, DWORD now);
  bool OnText(const SDL_Event& e, DWORD now);
  bool OnMotion(const SDL_Event& e, DWORD now);
  bool OnButton(const SDL_Event& e, DWORD now);
  bool DeliverMouse(const win16::InputEvent& e, DWORD now);
  bool DeliverQuit(DWORD now);
  void SelectAt(POINT screen);
  // The designer's part of the keys and the left button on the form.
  bool OnDesignKey(const SDL_Keysym& key);
  void OnDesignButton(bool down, POINT screen);
  DesignerState DesignerNow() const;
  // Whether the designer has the form now: the design view, not a run of it.
  bool designing() const;
  void StartDesigner();
  void OnClose();
  void KeepUnsaved();
  void ShowTitle();
  // The person's answer to the question the window's close with unsaved changes asks.
  enum class CloseAnswer { Save, Discard, Cancel };
  void AnswerClose(CloseAnswer answer);
  void Record(const char* fn, const win16::InputEvent& e, DWORD now);
  void NoteSpinStep(DWORD now);
  // The text that follows a key press, when the next event is what it typed.
  std::optional<std::string> TakeTypedText();

  void Refresh(DWORD now);
  void Frame(DWORD now);
  bool SelectionMark(RECT* r) const;
  void ShowCursor();
  // Whether what the panels report moved on since they were last drawn.
  bool PanelsChanged() const;
  bool ScreenChanged() const;
  bool FrameWanted() const;
  void WaitForWindowSystem(Clock::time_point until);

  // Whether the program has a form open; once it has none it has ended.
  bool FormsOpen();
  HWND MainForm() const;
  win16::MousePoint PointOn(POINT screen) const;
  // The control a mouse action is written against: the one holding the mouse, or the one
  // under it, or the form's first; 0 when the form has none.
  HCTL ControlFor(POINT screen) const;
  HCTL ControlOf(HWND hwnd) const;
  std::string FocusName() const;

  DemoWindow& window_;
  SourceSettings settings_;
  Scenario* scenario_ = nullptr;
  ScriptSource* script_ = nullptr;
  ToolWindow* tools_ = nullptr;
  ToolPanels* panels_ = nullptr;
  PanelModel* model_ = nullptr;
  DesignView* design_ = nullptr;
  DesignSession* session_ = nullptr;
  bool designDrag_ = false;  // the left button went down on the form for the designer
  std::string titleShown_;
  Recorder* recorder_ = nullptr;
  std::ofstream* recording_ = nullptr;

  ImGuiLayer ui_;
  EmulatedScreen screen_;
  Beeper beeper_;
  CursorMirror cursor_;
  ClipboardBridge clipboard_;

  std::deque<SDL_Event> events_;
  std::optional<win16::InputEvent> pendingMouse_;
  std::map<SDL_Scancode, BYTE> keysDown_;  // emulated keys held, by the key that holds them
  int buttonsDown_ = 0;                    // emulated mouse buttons held, a bit each
  POINT lastPoint_{0, 0};                  // where the emulated mouse is, screen pixels
  bool mouseOverScreen_ = false;
  bool tookOver_ = false;
  bool uiReady_ = false;
  bool quitting_ = false;
  bool quitPosted_ = false;
  HWND formSeen_ = 0;     // a form of the program's, seen open
  bool hadForm_ = false;  // the program opened a form
  bool windowMayHaveInput_ = true;
  win16::DueTime spinDue_;  // when the held spin button's next step was due at the last look
  HWND spinHeld_ = 0;       // the window that held the mouse then
  std::function<void()> onScriptStart_;
  std::chrono::steady_clock::time_point lastPump_{};

  int beeps_ = 0;
  Clock::time_point flashUntil_{};
  bool flashing_ = false;
  Clock::time_point lastFrame_{};
  Clock::time_point lastPanels_{};
  int framesOwed_ = 0;  // panel frames owed to what the person did in them
  bool panelsStale_ = false;
  bool panelKeyDown_ = false;  // a key went down for the panels since their last frame
  bool exposed_ = false;       // the window system lost the window's pixels: all of it again
  bool flashShown_ = false;
  bool markShown_ = false;
  RECT markShownAt_{0, 0, 0, 0};
  size_t eventsShown_ = 0;
  HWND focusShown_ = 0;
  mutable std::chrono::steady_clock::time_point formsLookedAt_{};
  int beepsShown_ = 0;
  bool deliveredSinceRefresh_ = false;
  int stateSerial_ = 0;
  void* x11_ = nullptr;  // the X display, when the window system is X11
};

}  // namespace koreal::demo
