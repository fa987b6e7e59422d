// The form's part of the keyboard, done in the program's message loops as a form's loop does
// it: Tab and Shift+Tab move the focus among the form's controls in TabIndex order, over those
// whose TabStop is on and that are enabled and visible, unless the control asks for Tab itself
// through its dialog code.
#pragma once

#include "vbhost/host.h"
#include "win16/user.h"

namespace koreal {

// True when the message was the form's and has been handled: it goes no further.
bool TakeFormKey(vbhost::Host& host, const MSG& m);

}  // namespace koreal
