// Prints a decoded control model: its fields, then every property and every event.
#pragma once

#include <ostream>

#include "vbhost/host.h"

void PrintModel(std::ostream& out, const vbhost::ModelView& model);
