// The runtime's help: every request the control makes is recorded, so that the host, the demo
// and scenarios can see it, and resolved to a topic of the control's help text.
#pragma once

#include <string>
#include <vector>

#include "win16/types.h"

#define KORUN_EXT __attribute__((visibility("default")))

namespace korun {

struct HelpRequest {
  std::string file;    // the help file the control named, "qel400.hlp"
  USHORT request = 0;  // low byte the kind (1 property, 2 event, 3 the control), high the index
  LONG value = 0;      // passed along with the request
  std::string title;   // the topic's title; empty when the help text has no such topic
};

// Requests so far, oldest first.
KORUN_EXT const std::vector<HelpRequest>& HelpRequests();
KORUN_EXT void ClearHelpRequests();

struct HelpTopic {
  std::string title;
  std::string text;
};
// The topic a request opens; an empty title when there is none.
KORUN_EXT HelpTopic FindHelpTopic(USHORT request);

}  // namespace korun
