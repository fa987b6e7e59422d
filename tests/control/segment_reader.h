// Reads the host's records out of a 16-bit data segment the way the host does: a far pointer
// to a record, and near pointers in it that are offsets in the same segment.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "win16/kernel.h"
#include "win16/types.h"

class SegmentReader {
 public:
  explicit SegmentReader(WORD selector) : selector_(selector) {}

  WORD selector() const { return selector_; }
  const BYTE* At(WORD offset) const {
    return static_cast<const BYTE*>(MapSL(MAKELP(selector_, offset)));
  }
  template <typename T>
  T Record(WORD offset) const {
    T record;
    std::memcpy(&record, At(offset), sizeof record);
    return record;
  }
  std::string Text(WORD offset) const { return reinterpret_cast<const char*>(At(offset)); }
  // NUL-terminated texts up to the empty one that ends the list.
  std::vector<std::string> TextList(WORD offset) const {
    std::vector<std::string> texts;
    for (const char* p = reinterpret_cast<const char*>(At(offset)); *p != '\0';
         p += std::strlen(p) + 1) {
      texts.emplace_back(p);
    }
    return texts;
  }
  // 16-bit entries up to the 0 that ends the list.
  std::vector<WORD> List(WORD offset) const {
    std::vector<WORD> entries;
    for (WORD at = offset;; at = static_cast<WORD>(at + 2)) {
      WORD entry = Record<WORD>(at);
      if (entry == 0) return entries;
      entries.push_back(entry);
    }
  }

 private:
  WORD selector_;
};
