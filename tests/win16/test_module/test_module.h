// What the tests know about the test module: its ordinals, resource ids and data segment.
#pragma once

#include "win16/types.h"

namespace w16test {

constexpr WORD kSumOrdinal = 1;
constexpr WORD kDataOrdinal = 2;
constexpr WORD kMissingOrdinal = 3;
constexpr WORD kCursor32Id = 101;
constexpr WORD kCursor16Id = 102;
constexpr WORD kBitmapId = 8010;
constexpr WORD kHeapSize = 0x0400;

// The module's automatic data segment.
struct DataSegment {
  FARPROC sumEntry;         // written by the loader's fixup
  FARPROC sumEntryAtStart;  // what the start-up routine saw there
  WORD instance;
  WORD dataSegment;
  WORD heapSize;
  WORD starts;
  bool commandLineEmpty;
};

using SumProc = INT (*)(INT, INT);
using DataProc = DataSegment* (*)();

// A 2 by 2 monochrome bitmap, as a .bmp without its file header.
inline constexpr BYTE kBitmap[] = {
    40,   0, 0, 0, 2,    0,   0,   0, 2, 0, 0, 0, 1, 0, 1, 0,  // size, width, height, planes, bits
    0,    0, 0, 0, 8,    0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0,  // no compression, image size
    0,    0, 0, 0, 0,    0,   0,   0, 0, 0, 0, 0,              // colours used and important
    0,    0, 0, 0, 255,  255, 255, 0,                          // palette
    0x40, 0, 0, 0, 0x80, 0,   0,   0,                          // rows, bottom-up
};

}  // namespace w16test
