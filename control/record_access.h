// The two ways a handler reaches a control's state: the record, whose address the host may
// change whenever it runs, and the text block, which stays locked for the control's life.
#pragma once

#include "contracts/host_api.h"
#include "contracts/realinputdata.h"
#include "win16/kernel.h"

// The control's record as the host holds it now. The address is only good until the next call
// that can run host, program or other control code; look it up again after each such call.
inline RealInputData* DerefRecord(HCTL hctl) {
  return static_cast<RealInputData*>(MapSL(VBDerefControl(hctl)));
}

// The text buffer at the start of the text block; nullptr once the block has been freed (the
// far pointer is then null). The far pointer is checked as every far pointer the control goes
// through: one that no longer names the whole block, such as a program's write over the record
// left it, is a general protection fault here, not a bad address further on.
inline char* TextBuffer(const RealInputData* rec) {
  return static_cast<char*>(win16::MapWrite(rec->lpText, sizeof(TextBlock)));
}

// The undo copy, 1025 bytes behind the text in the same block.
inline char* UndoBuffer(const RealInputData* rec) {
  return TextBuffer(rec) + offsetof(TextBlock, UndoText);
}

// A far pointer to a field of the record, for runtime calls that write through one. Like the
// record's address it is only good until the host next runs.
inline FARPTR RecordFieldFar(HCTL hctl, size_t offset) {
  return VBDerefControl(hctl) + static_cast<FARPTR>(offset);
}
