#include "visible_run.h"

#include <algorithm>

namespace korun {

TextRun VisibleRun(const TextBlock& block, size_t length, int x, const RECT& area,
                   const win16::TextInkReach& reach) {
  const SHORT* p = block.CharPositions;
  // Positions stop at the largest 16-bit value; past it they no longer say where characters
  // land, and the whole text is drawn as it is.
  if (length == 0 || p[length] >= 0x7FFF) return TextRun{0, length, x};
  // Character i covers [x + p[i] - left, x + p[i + 1] + right) with its ink.
  const int from = area.left - x - reach.right;  // ink of character i shows if p[i + 1] > from
  const int to = area.right - x + reach.left;    // and if p[i] < to
  const SHORT* const begin = p;
  const SHORT* const end = p + length;
  const SHORT* firstEnd =
      std::upper_bound(begin + 1, end + 1, from, [](int v, SHORT pos) { return v < pos; });
  const auto first = static_cast<size_t>(firstEnd - begin) - 1;
  const SHORT* lastStart =
      std::lower_bound(begin + first, end, to, [](SHORT pos, int v) { return pos < v; });
  const auto last = static_cast<size_t>(lastStart - begin);
  if (last <= first) return TextRun{first, 0, x + p[first]};
  return TextRun{first, last - first, x + p[first]};
}

}  // namespace korun
