// The part of the control's text that can leave pixels in the text area: the characters whose
// cells, widened by how far the font's ink reaches out of a cell, meet the area's columns. The
// rest is scrolled out of view and is neither drawn nor walked over, so a long text draws at
// the cost of what shows.
#pragma once

#include <cstddef>

#include "contracts/realinputdata.h"
#include "win16/display.h"
#include "win16/gdi.h"

namespace korun {

struct TextRun {
  size_t first = 0;  // the run's first character
  size_t count = 0;
  int x = 0;  // client x of its first character's pen position
};

// The run of text[0, length) drawn with boundary 0 at client x, as far as it can show between
// the area's left and right; CharPositions measured for it.
TextRun VisibleRun(const TextBlock& block, size_t length, int x, const RECT& area,
                   const win16::TextInkReach& reach);

}  // namespace korun
