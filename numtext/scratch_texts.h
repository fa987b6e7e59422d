// The number text engine's scratch texts, one set for the whole library and shared by every
// control. Sharing is safe because no operation that uses them dispatches messages, so none is
// ever re-entered while another one holds its content; and none relies on what an earlier call
// left in them.
#pragma once

#include "contracts/realinputdata.h"

// The working copy of a text being formatted, later the printed number. Setting ValueReal and
// the sign operations use it as scratch too.
extern char WorkText[kTextBufferSize];
// The grouped digit text and the composed display text.
extern char OutText[kTextBufferSize];
// The parser's copy of the text it reads.
extern char ParseText[kTextBufferSize];
