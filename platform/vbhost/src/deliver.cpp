// The one way a message reaches a control procedure: the strict moves, the trace, the call.
#include "host_state.h"

namespace vbhost {

LONG DeliverToControl(Host::State& s, HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LONG lp) {
  const Control* c = s.Find(hctl);
  if (c == nullptr || c->model->proc == nullptr) return 0;
  CTLPROC proc = c->model->proc;
  MoveRecordsIfStrict(s);
  if (s.trace) {
    TraceEntry entry;
    entry.kind = TraceEntry::Kind::Message;
    entry.hctl = hctl;
    entry.hwnd = hwnd;
    entry.msg = msg;
    entry.wp = wp;
    entry.lp = lp;
    s.trace(entry);
  }
  return proc(hctl, hwnd, msg, wp, lp);
}

}  // namespace vbhost
