// KeyPress for a typed character, raised by the control in place of the host's default
// processing so that the program can change or cancel the character before the control
// enters it.
#include "control/property_indices.h"
#include "frame/frame_handlers.h"
#include "win16/kernel.h"

std::optional<USHORT> FireKeyPress(HCTL hctl, USHORT ch) {
  SHORT keyAscii = static_cast<SHORT>(ch);
  // The parameter block holds one far pointer, to the character the program may change.
  FARPTR keyFar = MapLS(&keyAscii, sizeof keyAscii);
  const FARPTR block = MapLS(&keyFar, sizeof keyFar);
  const ERR answer = VBFireEvent(hctl, kEventKeyPress, block);
  UnMapLS(block);
  UnMapLS(keyFar);
  if (answer != 0) return std::nullopt;
  return static_cast<USHORT>(keyAscii);
}
