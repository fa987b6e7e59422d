// The control's record and text block as the runtime reaches them, and the runtime's own
// fields in the record's reserved ranges.
#pragma once

#include <cstring>

#include "contracts/display_runtime.h"
#include "contracts/realinputdata.h"
#include "win16/kernel.h"

namespace korun {

// The record's current address. The runtime calls nothing that lets the host run, so the
// address holds for the whole of one runtime call.
inline RealInputData* RecordOf(HCTL hctl) {
  return static_cast<RealInputData*>(MapSL(VBDerefControl(hctl)));
}

inline TextBlock* TextBlockOf(const RealInputData& data) {
  return static_cast<TextBlock*>(MapSL(data.lpText));
}

// The text's length, looking no further than its buffer reaches.
inline size_t TextLength(const TextBlock& block) {
  return strnlen(block.Text, kTextCapacity);
}

// What the last layout left for the hit test, kept in the record's reserved bytes at 0x30.
struct TextPlacement {
  SHORT originX;  // client x of the text's first character boundary
  SHORT scroll;   // pixels of text scrolled out at the left
  SHORT areaLeft;
  SHORT areaRight;
};
static_assert(sizeof(TextPlacement) <= sizeof(RealInputData::reserved30));

inline TextPlacement PlacementOf(const RealInputData& data) {
  TextPlacement p;
  std::memcpy(&p, data.reserved30, sizeof p);
  return p;
}

inline void StorePlacement(RealInputData& data, const TextPlacement& p) {
  std::memcpy(data.reserved30, &p, sizeof p);
}

// What CharPositions were last measured from, kept in the text block's reserved bytes: the
// character widths and the text, the first byte saying whether they are there (the block is
// zero-filled when it is made). A text measured again with the same widths keeps the
// positions of the characters before its first change.
struct MeasuredFrom {
  static constexpr size_t kKept = 0;                       // 1 once the rest is kept
  static constexpr size_t kWidths = 2;                     // 256 widths of 16 bits
  static constexpr size_t kText = kWidths + 256 * 2;       // the text and its NUL
  static constexpr size_t kEnd = kText + kTextBufferSize;  // the bytes it takes
};
static_assert(MeasuredFrom::kEnd <= sizeof(TextBlock::reserved));

}  // namespace korun
