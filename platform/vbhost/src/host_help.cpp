// The host's own help. A control answers the help requests for the items it documents itself
// and leaves the rest to the default processing, which opens the host's help for them; the
// host keeps each such request for the program to see.
#include "host_state.h"

namespace vbhost {

LONG OpenHostHelp(Host::State& s, HCTL hctl, USHORT request, LONG value) {
  s.hostHelp.push_back(HostHelpRequest{hctl, LOBYTE(request), HIBYTE(request), value});
  return 0;
}

std::vector<HostHelpRequest> Host::HostHelpRequests() const {
  return state_->hostHelp;
}

void Host::ClearHostHelpRequests() {
  state_->hostHelp.clear();
}

}  // namespace vbhost
