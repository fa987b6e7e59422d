// The control's instance record, looked up through the host. The host may move the record
// whenever it runs, so the address is good only until the next call into the host.
#pragma once

#include "contracts/host_api.h"
#include "contracts/realinputdata.h"

RealInputData* ControlRecord(HCTL hctl);

// The control's text buffer, reached through lpText; it never moves while the window exists.
char* ControlText(const RealInputData& record);
