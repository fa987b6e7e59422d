// One step of a spin button: the value moves by the step, held within MaxReal and MinReal.
#pragma once

#include "contracts/host_api.h"

// Adds the step to the value through the host's property services and paints the result at
// once, so that each step of a held button is seen before the next. A read-only control keeps
// its value. Runs the program's Change code: look the record up again afterwards.
void SpinStep(HWND hwnd, HCTL hctl, float step);
