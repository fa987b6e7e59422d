// The profile's side of the message queue: a message retrieved from the queue is the moment
// from which a change of WIN.INI by another process is seen.
#pragma once

namespace win16 {

// Called for every message that GetMessage, or PeekMessage with PM_REMOVE, hands to the
// program: when the watcher has learned of a change since the copy was taken (or the file is
// not watched), the first profile read after it compares the file's stamp with the copy's.
void NoteMessageRetrieved();

}  // namespace win16
