// The library's own version, for programs that check it before they rely on the control.
#include <array>

#include "control/exports.h"
#include "win16/kernel.h"

namespace {

// 4.0.0.17, as major, minor, release, build.
constexpr std::array<SHORT, 4> kLibraryVersion{4, 0, 0, 17};

void StoreComponent(FARPTR lpComponent, SHORT value) {
  // A caller that passes a null pointer for a component it does not want gets the others.
  if (auto* p = static_cast<SHORT*>(win16::MapWrite(lpComponent, sizeof value))) *p = value;
}

}  // namespace

void KOREALINPUTVERSION(FARPTR lpMajor, FARPTR lpMinor, FARPTR lpRelease, FARPTR lpBuild) {
  StoreComponent(lpMajor, kLibraryVersion[0]);
  StoreComponent(lpMinor, kLibraryVersion[1]);
  StoreComponent(lpRelease, kLibraryVersion[2]);
  StoreComponent(lpBuild, kLibraryVersion[3]);
}

SHORT KOREALINPUTVERSIONOK(SHORT major, SHORT minor, SHORT release, SHORT build) {
  // The first component that differs decides: an older request is served, a newer one is not.
  const std::array<SHORT, 4> requested{major, minor, release, build};
  for (size_t i = 0; i < requested.size(); ++i) {
    if (requested[i] < kLibraryVersion[i]) return kHostTrue;
    if (requested[i] > kLibraryVersion[i]) return kHostFalse;
  }
  return kHostTrue;
}
