// The scenario script as the input source: a coroutine resumed whenever a message loop, the
// main one or a nested one, finds its queue empty and the script's wish is met.
#pragma once

#include <lua.hpp>

#include <functional>
#include <vector>

#include "win16/input.h"

namespace koreal {

class ScriptSource : public win16::InputSource {
 public:
  // Called once the coroutine has returned or raised an error (status and the thread).
  using Finished = std::function<void(int status, lua_State* co)>;

  void Start(lua_State* co, Finished finished);
  // Called, and expected not to return, when the run is abandoned: a loop still waits for
  // input after the script has ended.
  void OnAbandoned(std::function<void()> abandoned) { onAbandoned_ = std::move(abandoned); }

  // What the script does before it yields: input to happen now, in order.
  void Queue(const win16::InputEvent& e);
  // The script's wishes: resume after `ms`; resume once its input has been handled.
  void ResumeAfter(DWORD ms);
  void ResumeWhenInputDone();
  // A nested loop's wait that must end at `due`: a wake-up message is delivered then.
  void AddDeadline(DWORD due);
  // The wish of keys(), which works as a program's SendKeys that waits: resume once the keys
  // have been handled whole, the event procedures they fired returned, with whatever those typed
  // or waited for themselves, so that the script never resumes inside one of them. (Other input
  // is the person's hand, which goes on while a procedure waits.)
  void ResumeWhenKeysHandled();
  // An event procedure of the program begins or ends.
  void ProcedureBegins() { ++procedures_; }
  void ProcedureEnds() { --procedures_; }

  bool Deliver(DWORD now) override;
  win16::DueTime NextDue(DWORD now) override;

  // After the script has ended, a loop that still asks for input this often waits for what
  // will never come (a button still held): the run is abandoned.
  static constexpr int kPollsAfterEnd = 600000;

  bool running() const { return running_; }
  bool finished() const { return finished_; }
  bool inputPending() const { return !pending_.empty(); }

 private:
  bool WantsResume(DWORD now) const;
  // The script waits for its input to be handled, and it is not yet.
  bool InputUnhandled() const {
    return afterInput_ && (!pending_.empty() || (afterProcedures_ && procedures_ > 0));
  }
  void Resume();

  lua_State* co_ = nullptr;
  Finished onFinished_;
  std::function<void()> onAbandoned_;
  win16::TimelineSource pending_;
  std::vector<DWORD> deadlines_;
  DWORD resumeAt_ = 0;
  bool afterInput_ = false;
  bool afterProcedures_ = false;  // ...and after the event procedures running have returned
  bool running_ = false;
  bool finished_ = true;
  int pollsAfterEnd_ = 0;
  int procedures_ = 0;  // event procedures running, nested ones included
};

}  // namespace koreal
