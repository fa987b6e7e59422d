// General protection faults: an access through a far pointer that its selector does not allow
// ends the program, as Windows ended a program that faulted, after the one handler a program
// may set has heard of it.
#include <cstdio>
#include <cstdlib>

#include "selectors.h"
#include "win16/platform.h"

namespace win16 {
namespace {

FaultHandler& Handler() {
  static FaultHandler handler;
  return handler;
}

std::string Hex4(uint32_t v) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(v & 0xFFFF));
  return text;
}

// "reading 1 byte", "writing 16 bytes".
std::string Access(const ProtectionFault& f) {
  return std::string(f.write ? "writing " : "reading ") + std::to_string(f.size) +
         (f.size == 1 ? " byte" : " bytes");
}

}  // namespace

std::string DescribeFault(const ProtectionFault& f) {
  const std::string report =
      "General protection fault at " + Hex4(f.selector) + ":" + Hex4(f.offset) + ": " + Access(f);
  switch (f.cause) {
    case FaultCause::InvalidSelector:
      return report + " through the selector " + Hex4(f.selector) + ", which is not valid";
    case FaultCause::PastLimit:
      return report + " passes the selector's limit " + Hex4(f.limit);
    case FaultCause::ReadOnly:
      return report + " through a code selector, which is read-only";
    case FaultCause::ExecuteOnly:
      return report + " through a code selector, which is execute-only";
  }
  return report;
}

void SetFaultHandler(FaultHandler handler) {
  Handler() = std::move(handler);
}

void ResetFaultHandler() {
  Handler() = nullptr;
}

void RaiseProtectionFault(const ProtectionFault& fault) {
  // The handler is taken out first, so that a fault inside it ends the program plainly.
  FaultHandler handler = std::move(Handler());
  Handler() = nullptr;
  if (handler) handler(fault);
  std::fprintf(stderr, "%s\n", DescribeFault(fault).c_str());
  std::fflush(stderr);
  std::_Exit(kFaultExitStatus);
}

}  // namespace win16
