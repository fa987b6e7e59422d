// The module's automatic data segment: the model tables as the host reads them, and the far
// pointers by which the library hands them out.
#pragma once

#include <array>

#include "control/segment_layout.h"
#include "win16/types.h"

// The segment itself. The loader maps it to the data selector and writes the models' control
// procedure into it; after that only BindDataSelector writes to it.
extern std::array<BYTE, kDataSegmentSize> gDataSegment;

// Puts the data segment selector, which the loader hands the start-up routine, into the far
// pointers of the model information records and their model lists.
void BindDataSelector(WORD selector);

// The model and the model information record for a host version, as far pointers into the
// segment under the bound selector.
FARPTR ModelFor(USHORT hostVersion);
FARPTR ModelInfoFor(USHORT hostVersion);
