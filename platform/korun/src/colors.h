// The control's colours: an RGB value, or a system colour when the top bit is set.
#pragma once

#include "win16/paint.h"

namespace korun {

inline COLORREF ResolveColor(LONG color) {
  const auto c = static_cast<COLORREF>(color);
  return (c & 0x80000000u) != 0 ? GetSysColor(static_cast<INT>(c & 0xFF)) : (c & 0x00FFFFFF);
}

}  // namespace korun
