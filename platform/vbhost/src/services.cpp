// The host's small services: the record and window lookups, the model, mode and version
// queries (none of which runs code or moves records), and the link-advise and control-flags
// notes that a control leaves for the program.
#include "host_state.h"

using vbhost::Control;
using vbhost::CurrentState;

FARPTR VBDerefControl(HCTL hctl) {
  vbhost::Host::State* s = CurrentState();
  const Control* c = s == nullptr ? nullptr : s->Find(hctl);
  return c == nullptr ? 0 : c->recordFar;
}

HWND VBGetControlHwnd(HCTL hctl) {
  vbhost::Host::State* s = CurrentState();
  const Control* c = s == nullptr ? nullptr : s->Find(hctl);
  return c == nullptr ? 0 : c->hwnd;
}

FARPTR VBGetControlModel(HCTL hctl) {
  vbhost::Host::State* s = CurrentState();
  const Control* c = s == nullptr ? nullptr : s->Find(hctl);
  return c == nullptr ? 0 : c->model->view.farModel;
}

USHORT VBGetMode() {
  vbhost::Host::State* s = CurrentState();
  return static_cast<USHORT>(s == nullptr ? vbhost::Mode::Run : s->mode);
}

USHORT VBGetVersion() {
  vbhost::Host::State* s = CurrentState();
  return s == nullptr ? kHostVersion3 : s->version;
}

void VBLinkPostAdvise(HCTL hctl) {
  vbhost::Host::State* s = CurrentState();
  if (s == nullptr) return;
  vbhost::MoveRecordsIfStrict(*s);
  if (Control* c = s->Find(hctl)) ++c->linkAdvises;
}

ULONG VBSetControlFlags(HCTL hctl, ULONG mask, ULONG value) {
  vbhost::Host::State* s = CurrentState();
  if (s == nullptr) return 0;
  vbhost::MoveRecordsIfStrict(*s);
  Control* c = s->Find(hctl);
  if (c == nullptr) return 0;
  ULONG previous = c->flags;
  c->flags = (c->flags & ~mask) | (value & mask);
  c->flagsCalls[c->flagsCallCount++ % vbhost::kKeptFlagsCalls] = {mask, value};
  return previous;
}
