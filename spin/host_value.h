// ValueReal as a program's statement reaches it: through the host's property services, so that
// reading parses the current text and setting goes through the range test, the new text and
// Change of the control's own set handler.
#pragma once

#include <optional>

#include "contracts/host_api.h"

// The value the current text reads as; std::nullopt when the host refused the read. The host
// runs the control procedure: look the record up again afterwards.
std::optional<float> ReadValueReal(HCTL hctl);
// The host's answer: 0, or 380 when the value lies outside MinReal .. MaxReal.
ERR WriteValueReal(HCTL hctl, float value);
