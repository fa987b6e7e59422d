/*
 * Checks the host version at each call, so older hosts are spared services they lack.
 */
#include "control/fire_change.h"

#include "control/property_indices.h"

void FireChange(HCTL hctl) {
  const USHORT version = VBGetVersion();
  // Version 0x0200 skips this but still posts the advise; 0x0100 gets only the event.
  if (version >= kHostVersion3) {
    VBSetControlFlags(hctl, CTLFLG_DATACHANGED, CTLFLG_DATACHANGED);
  }
  if (version >= kHostVersion2) VBLinkPostAdvise(hctl);
  VBFireEvent(hctl, kEventChange, 0);
}
