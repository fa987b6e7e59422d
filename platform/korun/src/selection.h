// The selection of a text as the runtime's edit functions see it.
#pragma once

#include <cstddef>

#include "win16/types.h"

namespace korun {

// The selected characters [begin, end) of a text of `length` characters. SelStart is the
// caret and SelStart + SelLength the anchor; a negative length selects left of the caret.
// Both ends are kept within the text, so a stale or hostile selection never reaches outside it.
struct Selection {
  size_t begin;
  size_t end;
};

inline Selection SelectionOf(size_t length, LONG selStart, LONG selLength) {
  const auto clamp = [length](int64_t v) -> size_t {
    if (v < 0) return 0;
    if (static_cast<uint64_t>(v) > length) return length;
    return static_cast<size_t>(v);
  };
  const size_t caret = clamp(selStart);
  const size_t anchor = clamp(static_cast<int64_t>(selStart) + selLength);
  return caret <= anchor ? Selection{caret, anchor} : Selection{anchor, caret};
}

}  // namespace korun
