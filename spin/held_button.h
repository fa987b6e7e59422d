// A spin button held down: a step whenever the next one is due, wherever the mouse is.
#pragma once

#include "control/host_api.h"

void StepHeldButton(HCTL hctl, HWND hwnd);
