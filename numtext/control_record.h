// The control's instance record, looked up through the host. The host may move the record
// whenever it runs, so the address is good only until the next call into the host.
#pragma once

#include "contracts/host_api.h"
#include "contracts/realinputdata.h"

RealInputData* ControlRecord(HCTL hctl);

// The control's text buffer, reached through lpText; it never moves while the window exists.
// nullptr once the block is gone (lpText null); a far pointer that does not name the whole text
// block is a general protection fault.
char* ControlText(const RealInputData& record);
