// The host's standard properties and events, by standard number.
#pragma once

#include "host_state.h"

namespace vbhost {

constexpr int kMaxStdEventParams = 4;

// A standard event and the names of its parameters, in declaration order. Every parameter is a
// 16-bit integer passed by reference.
struct StdEventInfo {
  USHORT number;
  const char* name;
  const char* params[kMaxStdEventParams];
  int paramCount() const;
};

const StdEventInfo* FindStdEvent(USHORT number);

}  // namespace vbhost
