// Names that the layer compares without regard to case: module entry names, class names,
// profile sections and keys, and version-information keys. Only the letters A to Z fold,
// whatever the C locale.
#pragma once

#include <string_view>

namespace win16 {

inline char FoldCase(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

}  // namespace win16
