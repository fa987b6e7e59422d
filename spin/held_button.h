// A spin button held down: a step whenever the next one is due, wherever the mouse is.
#pragma once

#include "contracts/host_api.h"

void StepHeldButton(HCTL hctl, HWND hwnd);
