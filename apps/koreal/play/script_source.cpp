#include "play/script_source.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "win16/kernel.h"

namespace koreal {

void ScriptSource::Start(lua_State* co, Finished finished) {
  co_ = co;
  onFinished_ = std::move(finished);
  finished_ = false;
  resumeAt_ = GetCurrentTime();
  afterInput_ = false;
}

void ScriptSource::Queue(const win16::InputEvent& e) {
  win16::InputEvent at = e;
  at.due = GetCurrentTime();
  pending_.Add(at);
}

void ScriptSource::ResumeAfter(DWORD ms) {
  resumeAt_ = GetCurrentTime() + ms;
  afterInput_ = false;
  afterProcedures_ = false;
}

void ScriptSource::ResumeWhenInputDone() {
  resumeAt_ = GetCurrentTime();
  afterInput_ = true;
  afterProcedures_ = false;
}

void ScriptSource::ResumeWhenKeysHandled() {
  ResumeWhenInputDone();
  afterProcedures_ = true;
}

void ScriptSource::AddDeadline(DWORD due) {
  deadlines_.push_back(due);
}

bool ScriptSource::WantsResume(DWORD now) const {
  if (finished_ || running_ || co_ == nullptr) return false;
  if (InputUnhandled()) return false;
  return win16::TimeReached(now, resumeAt_);
}

bool ScriptSource::Deliver(DWORD now) {
  if (pending_.Deliver(now)) return true;
  if (finished_ && co_ != nullptr && ++pollsAfterEnd_ > kPollsAfterEnd) {
    std::fprintf(stderr,
                 "koreal play: the script has ended, but a message loop still waits for input "
                 "(a button or key still held?)\n");
    if (onAbandoned_) onAbandoned_();
    std::exit(2);
  }
  auto due = std::find_if(deadlines_.begin(), deadlines_.end(),
                          [now](DWORD d) { return win16::TimeReached(now, d); });
  if (due != deadlines_.end()) {
    deadlines_.erase(due);
    PostMessage(0, WM_NULL, 0, 0);
    return true;
  }
  if (!WantsResume(now)) return false;
  Resume();
  // Whatever the script did counts as delivered: it may have queued input or posted messages,
  // and a pump must not cost time.
  return true;
}

void ScriptSource::Resume() {
  running_ = true;
  int results = 0;
  int status = lua_resume(co_, nullptr, 0, &results);
  running_ = false;
  if (status == LUA_YIELD) {
    lua_pop(co_, results);
    return;
  }
  finished_ = true;
  if (onFinished_) onFinished_(status, co_);
}

win16::DueTime ScriptSource::NextDue(DWORD now) {
  win16::DueTime next = pending_.NextDue(now);
  for (DWORD d : deadlines_) next = win16::EarlierDue(next, win16::NotBefore(d, now));
  if (!finished_ && !running_ && !InputUnhandled()) {
    next = win16::EarlierDue(next, win16::NotBefore(resumeAt_, now));
  }
  return next;
}

}  // namespace koreal
