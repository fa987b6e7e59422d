// Records move whenever the host runs. In strict mode every live record goes to new memory at
// each host entry that can run code and before each message the host delivers, and the memory
// it left is poisoned and freed, so a control that kept a stale record pointer reads freed
// memory and the sanitizer build reports it.
#include "host_state.h"
#include "win16/platform.h"

namespace vbhost {

void MoveRecordsIfStrict(Host::State& s) {
  if (!s.strict) return;
  for (auto& [hctl, control] : s.controls) {
    if (control->record != 0) win16::MoveGlobalBlock(control->record);
  }
}

}  // namespace vbhost
