// The text as it was before a key or character was handled: Change is raised exactly when the
// text then differs from it. It lives on the handler's stack for one message.
#pragma once

#include "contracts/realinputdata.h"

class TextSnapshot {
 public:
  explicit TextSnapshot(const char* text);
  // A plain byte comparison of the two texts.
  bool Differs(const char* text) const;

 private:
  char text_[kTextBufferSize];
};
