// Registration with the host: one model per load, chosen by the host's version, and the model
// information a host may ask for without registering.
#include "control/data_segment.h"
#include "control/exports.h"
#include "control/library.h"

BOOL VBINITCC(USHORT hostVersion, BOOL /*runtime*/) {
  return VBRegisterModel(LibraryInstance(), ModelFor(hostVersion));
}

void VBTERMCC() {}

FARPTR VBGETMODELINFO(USHORT hostVersion) {
  return ModelInfoFor(hostVersion);
}
