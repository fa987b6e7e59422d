// The one way the control raises Change: the host first learns that the control's data changed,
// so that bound data and link partners follow, as far as the host's version knows of them.
#pragma once

#include "contracts/host_api.h"

void FireChange(HCTL hctl);
