#include "control/data_segment.h"

#include "control/library.h"

alignas(16) constinit std::array<BYTE, kDataSegmentSize> gDataSegment =
    LayOutSegment<kDataSegmentSize>().bytes;

void BindDataSelector(WORD selector) {
  for (WORD at : kSegmentLayout.map.farPointers) {
    // The selector is the high word of a far pointer, stored little-endian behind the offset.
    gDataSegment[at + 2] = LOBYTE(selector);
    gDataSegment[at + 3] = HIBYTE(selector);
  }
}

FARPTR ModelFor(USHORT hostVersion) {
  const size_t m = static_cast<size_t>(ModelForHostVersion(hostVersion));
  return MAKELP(LibraryDataSelector(), kSegmentLayout.map.model[m]);
}

FARPTR ModelInfoFor(USHORT hostVersion) {
  const size_t m = static_cast<size_t>(ModelForHostVersion(hostVersion));
  return MAKELP(LibraryDataSelector(), kSegmentLayout.map.modelInfo[m]);
}
