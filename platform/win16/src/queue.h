// The thread's message queue, as the rest of USER uses it.
#pragma once

#include "win16/user.h"

namespace win16 {

// Puts a message first in the queue: the character that TranslateMessage makes from a key
// must be read before any input queued behind that key.
void PostFirst(const MSG& msg);
// Puts a message last in the queue as it stands, time stamp included, so that the poster knows
// the message it posted exactly.
void PostLast(const MSG& msg);
// Empties the queue and forgets a pending quit.
void ResetQueue();
// Whether a look at the queue without a filter would find nothing: no posted message, no quit,
// no window to paint, no timer due.
bool QueueIsEmpty();

// Whether a message passes a window filter and a message range (0, 0 takes every message).
inline bool PassesFilter(HWND hwnd, UINT message, HWND filter, UINT first, UINT last) {
  if (filter != 0 && hwnd != filter) return false;
  return (first == 0 && last == 0) || (message >= first && message <= last);
}

}  // namespace win16
