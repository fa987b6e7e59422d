#include "demo/source.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "demo/keys.h"
#include "demo/spin_wake.h"
#include "demo/state.h"
#include "demo/x11.h"
#include "locale/ansi_text.h"
#include "play/scenario.h"
#include "win16/kernel.h"
#include "win16/platform.h"
#include "win16/user.h"

namespace koreal::demo {
namespace {

using std::chrono::milliseconds;

constexpr auto kFrameGap = milliseconds(15);  // the most frames a second: about 60
// The panels follow what they report (the event log, the focus, the beeps) this often at most;
// what the person does in them shows at once.
constexpr auto kPanelGap = milliseconds(250);
constexpr auto kFlash = milliseconds(150);   // a beep without sound shows this long
constexpr auto kPumpGap = milliseconds(10);  // the window system is looked at at least this often
constexpr DWORD kHeartbeat = 1000;           // an idle demo looks around this often
constexpr DWORD kCaretLook = 25;             // how often a shown caret's blink is looked at
constexpr UINT kCharMessage = WM_CHAR;
constexpr WORD kCharRepeat = 1;

std::atomic<bool> gStateAsked{false};

const char* ButtonName(win16::MouseButton b) {
  return b == win16::MouseButton::Right    ? "right"
         : b == win16::MouseButton::Middle ? "middle"
                                           : "left";
}

int ButtonBit(win16::MouseButton b) {
  return 1 << static_cast<int>(b);
}

std::optional<win16::MouseButton> ButtonOf(Uint8 sdl) {
  switch (sdl) {
    case SDL_BUTTON_LEFT:
      return win16::MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return win16::MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return win16::MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

bool IsDown(INT vk) {
  return (GetKeyState(vk) & 0x8000) != 0;
}

bool IsModifierKey(BYTE vk) {
  return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU;
}

}  // namespace

DemoSource::DemoSource(DemoWindow& window, SourceSettings settings)
    : window_(window), settings_(std::move(settings)), x11_(X11DisplayOf(window.window())) {
  // The designer asks before its window closes on unsaved changes: the close alone, without the
  // quit that would otherwise follow it, so that a quit always means the process was told to end.
  if (settings_.design) SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
}

DemoSource::~DemoSource() = default;

void DemoSource::RequestState() {
  gStateAsked = true;
}

void DemoSource::Attach(Scenario& scenario, ToolWindow& tools, ToolPanels& panels,
                        PanelModel& model, DesignView& design, Recorder* recorder,
                        std::ofstream* recording) {
  scenario_ = &scenario;
  script_ = &scenario.source();
  tools_ = &tools;
  panels_ = &panels;
  model_ = &model;
  design_ = &design;
  recorder_ = recorder;
  recording_ = recording;
  tools.OnDone([this] { framesOwed_ = std::max(framesOwed_, 1); });
}

bool DemoSource::scriptRunning() const {
  return script_ != nullptr && !script_->finished();
}

// --- Deliver ------------------------------------------------------------------------------------

bool DemoSource::Deliver(DWORD now) {
  // A polling loop asks a thousand times a second: the window system is looked at when its
  // connection had something, and now and then for SDL's own business (signals among it).
  if (windowMayHaveInput_ || Clock::now() - lastPump_ >= kPumpGap) PumpWindow();
  if (onScriptStart_) {
    onScriptStart_();
    onScriptStart_ = nullptr;
  }
  if (gStateAsked.exchange(false) && tools_ != nullptr) {
    tools_->Post(Call{[this] { WriteState(); }});
  }
  // The designer takes up its form once the script has made it, before an empty program is
  // taken for one that ended.
  if (settings_.design && session_ != nullptr && !session_->started() && !scriptRunning() &&
      !quitting_) {
    StartDesigner();
  }
  if (model_ != nullptr && model_->closeAnswer) {
    const int answer = *model_->closeAnswer;
    model_->closeAnswer.reset();
    AnswerClose(answer == 0   ? CloseAnswer::Save
                : answer == 1 ? CloseAnswer::Discard
                              : CloseAnswer::Cancel);
  }
  // A run of the designer's form whose program closed its last form has ended: back to design.
  if (session_ != nullptr && session_->running() && !FormsOpen()) {
    session_->StopNow();
    framesOwed_ = std::max(framesOwed_, 2);
  }
  const bool formsOpen = FormsOpen();
  if (!quitting_ && !scriptRunning() && !formsOpen) {
    std::fprintf(stderr, hadForm_ ? "koreal demo: the program closed its last form; it has ended\n"
                                  : "koreal demo: the program ended without opening a form\n");
    quitting_ = true;
  }
  if (quitting_ && !scriptRunning()) return DeliverQuit(now);
  if (scriptRunning()) {
    if (quitting_) {
      PostQuitMessage(0);
      return true;
    }
    return script_->Deliver(now);
  }
  // The script's nested waits (an event procedure's wait()) still end on time.
  if (const win16::DueTime due = script_->NextDue(now); due && win16::TimeReached(now, *due)) {
    if (script_->Deliver(now)) return true;
  }
  if (!tookOver_) TakeOver(now);
  if (recorder_ != nullptr) NoteSpinStep(now);
  if (DeliverOne(now)) {
    deliveredSinceRefresh_ = true;
    return true;
  }
  return false;
}

void DemoSource::TakeOver(DWORD now) {
  tookOver_ = true;
  beeps_ = win16::BeepCount();
  screen_.Compose(scenario_->host().Forms());
  window_.Arrange(screen_.width(), screen_.height(), settings_.zoom);
  std::string error;
  uiReady_ = ui_.Init(window_.window(), window_.panelRenderer(),
                      DemoWindow::FontPixels(window_.layout().zoom), &error);
  if (!uiReady_)
    std::fprintf(stderr, "koreal demo: %s; the tool panels are not shown\n", error.c_str());
  if (recorder_ != nullptr) recorder_->Start(now);
  tools_->Post(ListControls{});
  framesOwed_ = 2;
  Frame(now);
}

// A held spin button's repeat loop asks for input between its steps; a step moved the time its
// next one is due. The recording counts the steps (the one the press made is the press's own).
void DemoSource::NoteSpinStep(DWORD now) {
  const HWND capture = GetCapture();
  const win16::DueTime due = HeldSpinStepDue(scenario_->host(), capture);
  if (due && spinDue_ && capture == spinHeld_ && *due != *spinDue_) {
    recorder_->SpinStep(now, scenario_->host().ControlName(ControlOf(capture)), *due);
  }
  spinDue_ = due;
  spinHeld_ = capture;
}

void DemoSource::PumpWindow() {
  windowMayHaveInput_ = false;
  lastPump_ = Clock::now();
  SDL_Event e;
  while (SDL_PollEvent(&e) == 1) Intake(e);
}

void DemoSource::Intake(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      // In the designer the window's close comes alone (see the hint in the constructor), and
      // a quit is the process told to end: the form's unsaved changes are kept beside its file.
      if (settings_.design) KeepUnsaved();
      quitting_ = true;
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) OnClose();
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The keys held when the window lost the keyboard come up for the emulated world,
        // which would hear nothing of their release.
        for (const auto& [scan, vk] : keysDown_) {
          SDL_Event up{};
          up.type = SDL_KEYUP;
          up.key.keysym.scancode = scan;
          events_.push_back(up);
        }
      }
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        exposed_ = true;
      }
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      events_.push_back(e);
      return;
    default:
      return;
  }
}

bool DemoSource::DeliverOne(DWORD now) {
  if (pendingMouse_) return DeliverMouse(*pendingMouse_, now);
  while (!events_.empty()) {
    const SDL_Event e = events_.front();
    events_.pop_front();
    if (Route(e, now)) return true;
  }
  return false;
}

bool DemoSource::Route(const SDL_Event& e, DWORD now) {
  switch (e.type) {
    case SDL_KEYDOWN:
      return OnKeyDown(e, now);
    case SDL_KEYUP:
      return OnKeyUp(e, now);
    case SDL_TEXTINPUT:
      return OnText(e, now);
    case SDL_MOUSEMOTION:
      return OnMotion(e, now);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnButton(e, now);
    default:
      if (uiReady_ && ui_.Process(e)) framesOwed_ = std::max(framesOwed_, 2);
      return false;
  }
}

std::optional<std::string> DemoSource::TakeTypedText() {
  if (events_.empty() || events_.front().type != SDL_TEXTINPUT) return std::nullopt;
  std::string text = events_.front().text.text;
  events_.pop_front();
  return text;
}

// A key goes to the panels while one of their fields has the keyboard; in the design view the
// form takes no keys (F1 asks for help on the chosen property); else it goes to the emulated
// keyboard, with the character the user's layout typed when it is a typing key.
bool DemoSource::OnKeyDown(const SDL_Event& e, DWORD now) {
  if (uiReady_) ui_.Process(e);
  if (uiReady_ && ui_.WantsKeyboard()) {
    if (std::optional<std::string> text = TakeTypedText()) {
      SDL_Event t{};
      t.type = SDL_TEXTINPUT;
      std::snprintf(t.text.text, sizeof t.text.text, "%s", text->c_str());
      ui_.Process(t);
    }
    framesOwed_ = std::max(framesOwed_, 2);
    panelKeyDown_ = true;
    return false;
  }
  const SDL_Keysym& key = e.key.keysym;
  if (session_ != nullptr && session_->running() && key.scancode == SDL_SCANCODE_F5 &&
      (key.mod & KMOD_SHIFT) != 0) {
    TakeTypedText();
    session_->PostStop();
    return false;
  }
  if (designing()) {
    TakeTypedText();
    if (key.scancode == SDL_SCANCODE_F1 && e.key.repeat == 0) design_->AskHelpOnChosen();
    OnDesignKey(key);
    framesOwed_ = std::max(framesOwed_, 1);
    return false;
  }
  const bool numLock = (SDL_GetModState() & KMOD_NUM) != 0;
  const std::optional<VirtualKey> vk = VirtualKeyOf(key.sym, key.scancode, numLock);
  std::optional<std::string> text = TakeTypedText();
  if (!vk) return false;
  // What the US keyboard would type for this key now, for the recording to tell whether the
  // SendKeys notation says the same.
  const bool alt = IsDown(VK_MENU);
  const int usChar = win16::UsKeyboardChar(vk->vk, IsDown(VK_SHIFT), IsDown(VK_CONTROL) && !alt,
                                           (GetKeyState(VK_CAPITAL) & 1) != 0);
  const bool chord = (key.mod & (KMOD_CTRL | KMOD_ALT)) != 0;
  KeyPress press{vk->vk, kTypedByUsKeyboard, usChar};
  if (vk->types && (text || !chord)) {
    const std::string bytes = text ? Cp1252FromUtf8(*text) : std::string();
    const int typed = bytes.empty() ? win16::kNoTypedChar : static_cast<unsigned char>(bytes[0]);
    win16::TypedKeyEvent(vk->vk, typed);
    press.typed = typed;
  } else {
    if (!IsModifierKey(vk->vk)) {
      // A key that may paste: the window system's clipboard comes over first.
      windowMayHaveInput_ = true;  // asking for the clipboard reads the connection
      if (std::optional<std::string> pasted = clipboard_.Import(); pasted && recorder_) {
        recorder_->Statement(now, "clipboard(\"text\", " + LuaQuote(*pasted) + ")");
      }
    }
    win16::KeyEvent(vk->vk, true);
  }
  keysDown_[key.scancode] = vk->vk;
  if (recorder_ != nullptr) recorder_->KeyDown(now, press);
  return true;
}

bool DemoSource::OnKeyUp(const SDL_Event& e, DWORD now) {
  // ImGui sees a key as it stands at the start of each frame: a key that went down for the
  // panels since their last frame is shown to them down in a frame of its own before it comes
  // up, or it would go unseen (a key tapped quickly, or typed by a program).
  if (uiReady_ && panelKeyDown_) {
    framesOwed_ = std::max(framesOwed_, 1);
    Frame(now);
  }
  // The panels hear every key, to know the modifiers; they show anew only for a key of theirs.
  if (uiReady_) ui_.Process(e);
  if (uiReady_ && ui_.WantsKeyboard()) framesOwed_ = std::max(framesOwed_, 2);
  auto it = keysDown_.find(e.key.keysym.scancode);
  if (it == keysDown_.end()) return false;
  const BYTE vk = it->second;
  keysDown_.erase(it);
  // The same key held on another key of the keyboard (both Shift keys) stays down.
  for (const auto& [scan, other] : keysDown_) {
    if (other == vk) return false;
  }
  win16::KeyEvent(vk, false);
  if (recorder_ != nullptr) recorder_->KeyUp(now, vk);
  return true;
}

// Text that came with no key press of its own (an input method's): characters for the focus.
bool DemoSource::OnText(const SDL_Event& e, DWORD now) {
  if (uiReady_ && ui_.WantsKeyboard()) {
    ui_.Process(e);
    framesOwed_ = std::max(framesOwed_, 2);
    return false;
  }
  HWND focus = GetFocus();
  if (designing() || focus == 0) return false;
  const std::string bytes = Cp1252FromUtf8(e.text.text);
  const HCTL hctl = ControlOf(focus);
  for (char c : bytes) {
    const auto ch = static_cast<unsigned char>(c);
    PostMessage(focus, kCharMessage, ch, kCharRepeat);
    if (recorder_ != nullptr && hctl != 0) {
      char lua[96];
      std::snprintf(lua, sizeof lua, "send(%s, 0x%04X, %u, %u)",
                    scenario_->host().ControlName(hctl).c_str(), kCharMessage, ch, kCharRepeat);
      recorder_->Statement(now, lua);
    }
  }
  return !bytes.empty();
}

bool DemoSource::OnMotion(const SDL_Event& e, DWORD now) {
  if (uiReady_) ui_.Process(e);
  // Only the newest of the moves waiting counts.
  if (!events_.empty() && events_.front().type == SDL_MOUSEMOTION) return false;
  const bool wasOverScreen = mouseOverScreen_;
  mouseOverScreen_ = window_.OverScreen(e.motion.x, e.motion.y);
  // Over the panels, and on leaving them, they show where the mouse is.
  if (uiReady_ && (!mouseOverScreen_ || !wasOverScreen)) framesOwed_ = std::max(framesOwed_, 2);
  if (designDrag_) {
    session_->Drag(window_.ToScreen(e.motion.x, e.motion.y));
    framesOwed_ = std::max(framesOwed_, 1);
    return false;
  }
  const bool toForm = mouseOverScreen_ || buttonsDown_ != 0 || GetCapture() != 0;
  if (!toForm || MainForm() == 0) return false;
  const POINT screen = window_.ToScreen(e.motion.x, e.motion.y);
  win16::InputEvent move{now, win16::InputEvent::Kind::MouseMove};
  move.at = PointOn(screen);
  lastPoint_ = screen;
  return DeliverMouse(move, now);
}

bool DemoSource::OnButton(const SDL_Event& e, DWORD now) {
  const std::optional<win16::MouseButton> button = ButtonOf(e.button.button);
  const bool down = e.type == SDL_MOUSEBUTTONDOWN;
  const bool held = button && ((buttonsDown_ & ButtonBit(*button)) != 0 ||
                               (designDrag_ && *button == win16::MouseButton::Left));
  const bool overScreen = window_.OverScreen(e.button.x, e.button.y);
  // A press on the panels is theirs, and so is its release; a press on the form is the form's
  // wherever it is released.
  if (!button || (down && !overScreen) || (!down && !held)) {
    if (uiReady_ && ui_.Process(e)) framesOwed_ = std::max(framesOwed_, 2);
    return false;
  }
  const POINT screen = window_.ToScreen(e.button.x, e.button.y);
  if (designing() && *button == win16::MouseButton::Left) {
    // The designer's press, drag and release: the control hears nothing of them.
    OnDesignButton(down, screen);
    return false;
  }
  // At design time another button selects the control it is on before the control hears it.
  if (designing() && down) SelectAt(screen);
  if (MainForm() == 0) return false;
  win16::InputEvent press{now, win16::InputEvent::Kind::MouseButton};
  press.button = *button;
  press.down = down;
  press.at = PointOn(screen);
  lastPoint_ = screen;
  if (down) {
    buttonsDown_ |= ButtonBit(*button);
  } else {
    buttonsDown_ &= ~ButtonBit(*button);
  }
  return DeliverMouse(press, now);
}

// The layer first moves the mouse to where a button event happens, as a hand does; the event
// itself follows at the next call.
bool DemoSource::DeliverMouse(const win16::InputEvent& e, DWORD now) {
  if (e.kind == win16::InputEvent::Kind::MouseButton && !win16::MouseIsAt(e.at)) {
    pendingMouse_ = e;
    win16::DeliverInputEvent(e);
    return true;
  }
  pendingMouse_.reset();
  win16::DeliverInputEvent(e);
  if (e.kind == win16::InputEvent::Kind::MouseMove) {
    Record("mouse_move", e, now);
  } else {
    Record(e.down ? "mouse_down" : "mouse_up", e, now);
  }
  return true;
}

void DemoSource::Record(const char* fn, const win16::InputEvent& e, DWORD now) {
  if (recorder_ == nullptr) return;
  POINT screen = e.at.client;
  ClientToScreen(e.at.over, &screen);
  const HCTL hctl = ControlFor(screen);
  if (hctl == 0) return;
  POINT client = screen;
  ScreenToClient(scenario_->host().ControlHwnd(hctl), &client);
  recorder_->Mouse(now, fn, scenario_->host().ControlName(hctl), client.x, client.y,
                   e.kind == win16::InputEvent::Kind::MouseButton ? ButtonName(e.button) : "left");
}

// The window went away or the process was told to stop: what is held comes up, as the window
// system's grab ends, so that every loop waiting for a release ends; then the main loop quits.
bool DemoSource::DeliverQuit(DWORD now) {
  if (pendingMouse_) return DeliverMouse(*pendingMouse_, now);
  for (win16::MouseButton b :
       {win16::MouseButton::Left, win16::MouseButton::Right, win16::MouseButton::Middle}) {
    if ((buttonsDown_ & ButtonBit(b)) == 0 || MainForm() == 0) continue;
    buttonsDown_ &= ~ButtonBit(b);
    win16::InputEvent up{now, win16::InputEvent::Kind::MouseButton};
    up.button = b;
    up.down = false;
    up.at = PointOn(lastPoint_);
    return DeliverMouse(up, now);
  }
  if (!keysDown_.empty()) {
    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.scancode = keysDown_.begin()->first;
    return OnKeyUp(up, now);
  }
  PostQuitMessage(0);
  quitPosted_ = true;
  return true;
}

void DemoSource::SelectAt(POINT screen) {
  if (session_ != nullptr && session_->started()) {
    session_->SelectAt(screen);
  } else {
    design_->Select(win16::WindowUnderMouse(MainForm(), screen));
  }
  framesOwed_ = std::max(framesOwed_, 2);
}

bool DemoSource::designing() const {
  return settings_.design && (session_ == nullptr || !session_->running());
}

void DemoSource::StartDesigner() {
  std::string error;
  if (session_->Start(&error)) {
    framesOwed_ = std::max(framesOwed_, 2);
    return;
  }
  scenario_->ReportError(std::string("koreal demo: ") + error);
  quitting_ = true;
}

// The window's close: with unsaved changes the designer asks first.
void DemoSource::OnClose() {
  if (settings_.design && session_ != nullptr && session_->Dirty() && !session_->file().empty()) {
    model_->closeAsked = true;
    framesOwed_ = std::max(framesOwed_, 2);
    return;
  }
  quitting_ = true;
}

void DemoSource::AnswerClose(CloseAnswer answer) {
  model_->closeAsked = false;
  framesOwed_ = std::max(framesOwed_, 2);
  if (answer == CloseAnswer::Cancel) return;
  if (answer == CloseAnswer::Save) {
    session_->StopNow();  // what is saved is the form as designed, not a run of it
    std::string why;
    if (!session_->SaveNow(&why)) {
      model_->status = why;  // not saved: the window stays
      return;
    }
  }
  quitting_ = true;
}

void DemoSource::KeepUnsaved() {
  if (session_ == nullptr || !session_->started()) return;
  std::string why;
  const std::string backup = session_->KeepUnsaved(&why);
  if (!backup.empty()) {
    std::fprintf(stderr, "koreal demo: the form's unsaved changes are written to %s\n",
                 backup.c_str());
  } else if (!why.empty()) {
    std::fprintf(stderr, "koreal demo: the form's unsaved changes are lost: %s\n", why.c_str());
  }
}

// The window's title names the form file and marks unsaved changes, as editors do.
void DemoSource::ShowTitle() {
  if (session_ == nullptr || !session_->started() || session_->file().empty()) return;
  const bool dirty = session_->Dirty();
  const std::string title = std::string(dirty ? "*" : "") + "koreal demo: " +
                            std::filesystem::path(session_->file()).filename().string() +
                            (session_->running() ? " (running)" : "");
  if (title == titleShown_) return;
  titleShown_ = title;
  SDL_SetWindowTitle(window_.window(), title.c_str());
  windowMayHaveInput_ = true;
}

void DemoSource::OnDesignButton(bool down, POINT screen) {
  if (session_ == nullptr || !session_->started()) {
    if (down) SelectAt(screen);
    return;
  }
  if (down) {
    designDrag_ = true;
    session_->Press(screen);
  } else if (designDrag_) {
    designDrag_ = false;
    session_->Release(screen);
  }
  framesOwed_ = std::max(framesOwed_, 2);
}

// The designer's keys: the arrows move the selection (with Shift they resize it), Delete
// removes it, Escape gives up the tool, Ctrl+C, Ctrl+V, Ctrl+Z and Ctrl+Y copy, paste, undo
// and redo.
bool DemoSource::OnDesignKey(const SDL_Keysym& key) {
  if (session_ == nullptr || !session_->started()) return false;
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  std::optional<DesignKey> k;
  switch (key.sym) {
    case SDLK_LEFT:
      k = DesignKey::Left;
      break;
    case SDLK_RIGHT:
      k = DesignKey::Right;
      break;
    case SDLK_UP:
      k = DesignKey::Up;
      break;
    case SDLK_DOWN:
      k = DesignKey::Down;
      break;
    case SDLK_DELETE:
      k = DesignKey::Delete;
      break;
    case SDLK_ESCAPE:
      k = DesignKey::Escape;
      break;
    case SDLK_c:
      if (ctrl) k = DesignKey::Copy;
      break;
    case SDLK_v:
      if (ctrl) k = DesignKey::Paste;
      break;
    case SDLK_z:
      if (ctrl) k = DesignKey::Undo;
      break;
    case SDLK_y:
      if (ctrl) k = DesignKey::Redo;
      break;
    case SDLK_s:
      if (ctrl) session_->PostSave();
      return ctrl;
    case SDLK_F5:
      if (!shift) session_->PostRun();
      return !shift;
    default:
      break;
  }
  if (!k) return false;
  session_->Key(*k, shift);
  return true;
}

// --- Waiting and drawing ------------------------------------------------------------------------

win16::DueTime DemoSource::NextDue(DWORD now) {
  win16::DueTime next = script_ != nullptr ? script_->NextDue(now) : win16::DueTime{};
  if (!events_.empty() || pendingMouse_ || quitting_ || gStateAsked) return now;
  if (scriptRunning()) return win16::EarlierDue(next, now + kHeartbeat);
  DWORD wake = now + kHeartbeat;
  auto soonest = [&wake, now](DWORD at) {
    if (win16::TimeBefore(at, wake)) wake = win16::TimeBefore(at, now) ? now : at;
  };
  // The next frame: when the gap since the last has passed; for panels whose report moved on,
  // when theirs has.
  auto after = [&soonest, now](Clock::time_point last, Clock::duration gap) {
    const auto since = Clock::now() - last;
    const auto left = since >= gap ? milliseconds(0) : std::chrono::ceil<milliseconds>(gap - since);
    soonest(now + static_cast<DWORD>(left.count()));
  };
  if (exposed_ || framesOwed_ > 0 || ScreenChanged()) {
    after(lastFrame_, kFrameGap);
  }
  if (panelsStale_ || PanelsChanged()) after(lastPanels_, kPanelGap);
  const win16::CaretState caret = win16::GetCaretState();
  if (caret.owner != 0 && caret.hideCount == 0) soonest(now + kCaretLook);
  if (flashing_) {
    const auto left = std::chrono::duration_cast<milliseconds>(flashUntil_ - Clock::now());
    soonest(now + static_cast<DWORD>(std::max<int64_t>(left.count(), 0)));
  }
  if (beeper_.playing()) soonest(now + kCaretLook);
  return win16::EarlierDue(next, wake);
}

void DemoSource::WaitUntil(Clock::time_point until) {
  const uint64_t posts = tools_ != nullptr ? tools_->posts() : 0;
  if (tookOver_) Refresh(GetCurrentTime());
  // What the refresh posted to the tool window is for the loop to dispatch now.
  const bool posted = tools_ != nullptr && tools_->posts() != posts;
  if (!events_.empty() || pendingMouse_ || quitting_ || posted) return;
  WaitForWindowSystem(until);
}

win16::DueTime DemoSource::PollQuietUntil(DWORD) {
  if (scenario_ == nullptr) return std::nullopt;
  return HeldSpinStepDue(scenario_->host(), GetCapture());
}

// Until the moment, or until the window system has something: on X11 by waiting on its
// connection itself, which wakes on input and to the microsecond, else through SDL.
void DemoSource::WaitForWindowSystem(Clock::time_point until) {
  // SDL's own queue is empty, since every pump drains it, and so is Xlib's unless a call of
  // the demo's own into SDL read the connection since (which marks it to be looked at).
  if (windowMayHaveInput_) return;
  const auto left = until - Clock::now();
  if (left <= Clock::duration::zero()) return;
  if (x11_ != nullptr) {
    // Input, or a signal (SDL turns SIGINT and SIGTERM into its quit), ends the wait early.
    if (X11Wait(x11_, std::chrono::duration_cast<std::chrono::nanoseconds>(left))) {
      windowMayHaveInput_ = true;
    }
    return;
  }
  windowMayHaveInput_ = true;
  const auto ms = std::chrono::duration_cast<milliseconds>(left).count();
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, static_cast<int>(std::max<int64_t>(ms, 1))) == 1) Intake(e);
}

// A form that moved, changed size, came or went is looked for when something drew (moving or
// showing a window paints) and now and then (hiding a form paints nothing of the emulated
// world's); the drawing and the caret at every look.
bool DemoSource::ScreenChanged() const {
  if (screen_.Drawn()) return true;
  if (Clock::now() - formsLookedAt_ < kPanelGap) return false;
  formsLookedAt_ = Clock::now();
  return screen_.Changed(scenario_->host().Forms());
}

bool DemoSource::PanelsChanged() const {
  return scenario_->events().size() != eventsShown_ || GetFocus() != focusShown_ ||
         win16::BeepCount() != beepsShown_;
}

bool DemoSource::FrameWanted() const {
  const bool flash = flashing_ && Clock::now() < flashUntil_;
  return exposed_ || framesOwed_ > 0 || flash != flashShown_ ||
         (panelsStale_ && Clock::now() - lastPanels_ >= kPanelGap) || ScreenChanged();
}

void DemoSource::Refresh(DWORD now) {
  if (win16::BeepCount() != beeps_) {
    beeps_ = win16::BeepCount();
    if (!beeper_.Beep()) {
      flashing_ = true;
      flashUntil_ = Clock::now() + kFlash;
    }
  }
  beeper_.Idle();
  if (deliveredSinceRefresh_) {
    deliveredSinceRefresh_ = false;
    clipboard_.Export();
    windowMayHaveInput_ = true;
  }
  if (designing()) design_->Follow(now);
  ShowTitle();
  if (design_->TakeNewHelp() && uiReady_) framesOwed_ = std::max(framesOwed_, 1);
  if (recorder_ != nullptr && recording_ != nullptr) {
    *recording_ << recorder_->Take();
    recording_->flush();
  }
  ShowCursor();
  if (PanelsChanged()) panelsStale_ = true;
  if (!FrameWanted() || Clock::now() - lastFrame_ < kFrameGap) return;
  Frame(now);
}

// What changed goes to the window: the screen's changed part at once, the panels when the
// person works them, or at most a few times a second when only what they report moved on (the
// event log of a held spin button grows at every step).
void DemoSource::Frame(DWORD) {
  // Everything anew: the window system lost the window's pixels, or the window was arranged
  // anew for a screen of another size.
  bool whole = exposed_;
  // The window system gave the window another size: everything laid out for it again.
  if (window_.FollowSize()) {
    ui_.UseRenderer(window_.panelRenderer());
    whole = true;
    panelsStale_ = true;
  }
  const bool changed = ScreenChanged();
  if (changed) {
    formsLookedAt_ = Clock::now();
    screen_.Compose(scenario_->host().Forms());
    if (window_.Arrange(screen_.width(), screen_.height(), window_.layout().zoom)) {
      ui_.UseRenderer(window_.panelRenderer());
      whole = true;
      panelsStale_ = true;
    }
  }
  const bool flash = flashing_ && Clock::now() < flashUntil_;
  RECT mark{};
  const bool marked = designing() && SelectionMark(&mark);
  const bool markMoved =
      marked != markShown_ ||
      (marked && (mark.left != markShownAt_.left || mark.top != markShownAt_.top ||
                  mark.right != markShownAt_.right || mark.bottom != markShownAt_.bottom));
  // A flash, its end and a mark that moved or went change the screen as a whole; the mark is
  // drawn again over whatever part of the picture changed.
  const bool screenWhole = whole || flash != flashShown_ || markMoved;
  if (changed || screenWhole) {
    window_.ShowScreen(screen_.pixels(), screen_.width(), screen_.height(), screenWhole, flash);
    if (marked) window_.MarkSelection(mark);
  }
  flashShown_ = flash;
  if (!flash) flashing_ = false;
  markShown_ = marked;
  markShownAt_ = mark;
  const auto now = Clock::now();
  if (uiReady_ && (whole || framesOwed_ > 0 || (panelsStale_ && now - lastPanels_ >= kPanelGap))) {
    window_.BeginPanels();
    ui_.NewFrame();
    PanelStatus status;
    status.focus = FocusName();
    status.beeps = win16::BeepCount();
    status.zoom = window_.layout().zoom;
    status.recording = settings_.recordPath;
    const bool appeared = panels_->Draw(window_.layout().panel, status);
    panelKeyDown_ = false;
    ui_.Render(window_.panelSurface());
    window_.ShowPanels();
    lastPanels_ = now;
    panelsStale_ = false;
    framesOwed_ = std::max(framesOwed_ - 1, appeared ? 1 : 0);
    eventsShown_ = scenario_->events().size();
    focusShown_ = GetFocus();
    beepsShown_ = win16::BeepCount();
  }
  window_.Present(exposed_);
  exposed_ = false;
  windowMayHaveInput_ = true;  // presenting waits for the window system, which may send events
  lastFrame_ = Clock::now();
}

// Where the designer's handles go: around the selected control, in screen pixels; false when
// none is selected or it is gone.
bool DemoSource::SelectionMark(RECT* r) const {
  if (session_ != nullptr && session_->started()) {
    const std::optional<RECT> mark = session_->Mark();
    if (mark) *r = *mark;
    return mark.has_value();
  }
  if (model_->selected == 0) return false;
  HWND hwnd = scenario_->host().ControlHwnd(model_->selected);
  if (!IsWindow(hwnd)) return false;
  GetWindowRect(hwnd, r);
  return true;
}

void DemoSource::ShowCursor() {
  bool changed = false;
  if (mouseOverScreen_ || buttonsDown_ != 0) {
    changed = cursor_.ShowEmulated(GetCursor(), window_.layout().zoom);
  } else {
    changed = cursor_.ShowSystem(uiReady_ && ui_.WantsTextCursor() ? SDL_SYSTEM_CURSOR_IBEAM
                                                                   : SDL_SYSTEM_CURSOR_ARROW);
  }
  if (changed) windowMayHaveInput_ = true;
}

// --- The end --------------------------------------------------------------------------------

bool DemoSource::WriteState() {
  if (settings_.statePath.empty()) return true;
  PanelsState panels;
  const std::vector<DemoLocale>& locales = tools_->locales();
  panels.locale = model_->locale < locales.size() ? locales[model_->locale].label : "";
  for (size_t i = 0; i < locales.size(); ++i) {
    const std::array<int, 4> at =
        i < model_->localePlaces.size() ? model_->localePlaces[i] : std::array<int, 4>{};
    panels.locales.emplace_back(locales[i].label, at);
  }
  panels.zoom = window_.layout().zoom;
  panels.window = {window_.layout().width, window_.layout().height};
  panels.log = panels_->LogShown();
  panels.glyphsMissing = uiReady_ ? ui_.MissingGlyphs() : "";
  panels.selected = model_->selectedName;
  panels.helpTitle = model_->help.title;
  panels.helpFrom = model_->help.from;
  panels.status = model_->status;
  for (const PropertyRow& row : model_->properties) {
    if (model_->helpPropertyChosen && row.index == model_->helpProperty) panels.chosen = row.name;
    panels.shown.emplace_back(row.name, ShownValue(row));
  }
  panels.places = model_->places;
  // Written by an action of the tool window, which no longer waits while it is done.
  panels.settled = framesOwed_ == 0 && !panelsStale_ && !PanelsChanged() && !tools_->busy();
  const SDL_Point pointer = uiReady_ ? ui_.Pointer() : SDL_Point{-1, -1};
  panels.pointer = {pointer.x, pointer.y};
  panels.designer = DesignerNow();
  const SDL_Rect& column = window_.layout().panel;
  panels.column = {column.x, column.y, column.w, column.h};
  std::string reason;
  if (WriteStateFile(settings_.statePath, StateJson(*scenario_, ++stateSerial_, panels), &reason)) {
    return true;
  }
  std::fprintf(stderr, "koreal demo: cannot write the state %s: %s\n", settings_.statePath.c_str(),
               reason.c_str());
  return false;
}

DesignerState DemoSource::DesignerNow() const {
  DesignerState d;
  if (session_ == nullptr || !session_->started()) return d;
  d.on = true;
  d.mode = session_->running() ? "run" : "design";
  d.file = session_->file();
  d.dirty = session_->form().Dirty();
  d.title = SDL_GetWindowTitle(window_.window());
  const FormModel& form = session_->form();
  d.form = form.name();
  // During a run the design-time form is gone; the run's controls are the state's own list.
  if (session_->running()) return d;
  d.form = form.name();
  d.caption = form.Caption();
  d.formWidth = form.Width();
  d.formHeight = form.Height();
  const RECT area = session_->FormArea();
  const Layout& l = window_.layout();
  d.formAt = {l.screen.x + area.left * l.zoom, l.screen.y + area.top * l.zoom,
              (area.right - area.left) * l.zoom, (area.bottom - area.top) * l.zoom};
  const std::vector<Tool>& tools = session_->toolbox().tools();
  for (size_t i = 0; i < tools.size(); ++i) {
    const std::string name = tools[i].className.empty() ? "Pointer" : tools[i].className;
    const auto at = model_->places.find("tool:" + name);
    d.tools.push_back(DesignerState::ToolAt{
        name, at != model_->places.end() ? at->second : std::array<int, 4>{},
        session_->toolbox().chosen() == i, tools[i].up.pixels.empty() ? 0 : tools[i].bitmap});
  }
  for (const std::string& name : form.Names()) {
    const std::optional<Rect> r = form.RectOf(name);
    const vbhost::ModelView* model = scenario_->host().ControlModel(form.Find(name));
    if (!r || model == nullptr) continue;
    d.controls.push_back(
        DesignerState::ControlAt{model->className, name, {r->left, r->top, r->width, r->height}});
  }
  d.selected = session_->designer().selected();
  d.problem = session_->problem();
  return d;
}

bool DemoSource::Finish() {
  bool written = true;
  if (tookOver_) {
    framesOwed_ = std::max(framesOwed_, 1);
    exposed_ = true;
    Frame(GetCurrentTime());
    std::string reason;
    if (!settings_.screenshotPath.empty() && !window_.SavePng(settings_.screenshotPath, &reason)) {
      std::fprintf(stderr, "koreal demo: cannot write the screenshot %s: %s\n",
                   settings_.screenshotPath.c_str(), reason.c_str());
      written = false;
    }
  }
  if (recorder_ != nullptr && recording_ != nullptr) {
    vbhost::Host& host = scenario_->host();
    std::vector<std::pair<std::string, std::string>> texts;
    for (HCTL hctl : host.Controls()) {
      vbhost::Value text;
      if (host.GetProperty(hctl, "Text", &text) != 0) continue;
      if (const auto* s = std::get_if<std::string>(&text)) {
        texts.emplace_back(host.ControlName(hctl), *s);
      }
    }
    recorder_->Finish(texts, scenario_->events());
    *recording_ << recorder_->Take();
    recording_->flush();
    if (!*recording_) {
      std::fprintf(stderr, "koreal demo: cannot write the recording %s\n",
                   settings_.recordPath.c_str());
      written = false;
    }
  }
  return WriteState() && written;
}

// --- Where things are ---------------------------------------------------------------------------

// A program whose forms are all closed has ended, as it does on Windows: the form it closed
// last was its main one. The forms are listed again only when the one seen last is gone.
bool DemoSource::FormsOpen() {
  if (formSeen_ != 0 && IsWindow(formSeen_)) return true;
  const std::vector<HWND> forms = scenario_->host().Forms();
  formSeen_ = forms.empty() ? 0 : forms.front();
  hadForm_ = hadForm_ || formSeen_ != 0;
  return formSeen_ != 0;
}

HWND DemoSource::MainForm() const {
  const std::vector<HWND> forms = scenario_->host().Forms();
  for (HWND f : forms) {
    if (IsWindowVisible(f)) return f;
  }
  return forms.empty() ? 0 : forms.front();
}

win16::MousePoint DemoSource::PointOn(POINT screen) const {
  HWND form = MainForm();
  POINT client = screen;
  ScreenToClient(form, &client);
  return win16::MousePoint{form, client};
}

HCTL DemoSource::ControlOf(HWND hwnd) const {
  if (hwnd == 0) return 0;
  vbhost::Host& host = scenario_->host();
  for (HCTL hctl : host.Controls()) {
    if (host.ControlHwnd(hctl) == hwnd) return hctl;
  }
  return 0;
}

HCTL DemoSource::ControlFor(POINT screen) const {
  if (HCTL held = ControlOf(GetCapture())) return held;
  if (HCTL under = ControlOf(win16::WindowUnderMouse(MainForm(), screen))) return under;
  const std::vector<HCTL> controls = scenario_->host().Controls();
  return controls.empty() ? 0 : controls.front();
}

std::string DemoSource::FocusName() const {
  const HCTL hctl = ControlOf(GetFocus());
  return hctl != 0 ? scenario_->host().ControlName(hctl) : std::string();
}

}  // namespace koreal::demo
