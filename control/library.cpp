// The library's start-up routine, run by the loader once per load before any other entry.
#include "control/library.h"

#include "control/data_segment.h"
#include "control/exports.h"
#include "win16/user.h"

namespace {

struct LibraryState {
  HINSTANCE instance = 0;
  WORD dataSelector = 0;
  HCURSOR spinUp = 0;
  HCURSOR spinDown = 0;
};

LibraryState gLibrary;

}  // namespace

HINSTANCE LibraryInstance() {
  return gLibrary.instance;
}
WORD LibraryDataSelector() {
  return gLibrary.dataSelector;
}
HCURSOR SpinUpCursor() {
  return gLibrary.spinUp;
}
HCURSOR SpinDownCursor() {
  return gLibrary.spinDown;
}

INT LibMain(HINSTANCE instance, WORD dataSegment, WORD /*heapSize*/, LPCSTR /*commandLine*/) {
  gLibrary.instance = instance;
  gLibrary.dataSelector = dataSegment;
  BindDataSelector(dataSegment);
  gLibrary.spinUp = LoadCursor(instance, MAKEINTRESOURCE(kCursorSpinUp));
  gLibrary.spinDown = LoadCursor(instance, MAKEINTRESOURCE(kCursorSpinDown));
  return 1;
}
