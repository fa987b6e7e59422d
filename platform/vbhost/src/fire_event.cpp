// Firing an event into the program: the parameter block decoded by the event's declaration,
// the handlers run, and by-reference arguments written back for the control to see.
//
// A parameter block holds 4 bytes a parameter, in the reverse order of the declaration: the
// last declared parameter first. An ET_I2 parameter is a far pointer to a 16-bit integer; an
// ET_HLSTR parameter is the handle of a host counted string, whose content a handler's new
// text replaces. The standard events that the host raises itself use the same layout, every
// argument a far pointer to a 16-bit integer: KeyPress (KeyAscii); KeyDown and KeyUp (KeyCode,
// Shift); MouseDown, MouseMove and MouseUp (Button, Shift, X, Y in client pixels); DragDrop
// (Source, X, Y) and DragOver (Source, X, Y, State), Source being the window handle of the
// control dragged; LinkOpen (Cancel); LinkError (LinkErr).
#include <cstring>

#include "far_span.h"
#include "host_state.h"
#include "win16/kernel.h"

namespace vbhost {
namespace {

constexpr int kSlotBytes = 4;
constexpr ERR kEventDidNotRun = 1;

// A slot that lies outside the block's segment reads as 0, an absent argument.
DWORD SlotOf(FARPTR block, size_t declared, size_t count) {
  const size_t at = kSlotBytes * (count - 1 - declared);
  const BYTE* p = static_cast<const BYTE*>(MapSpan(block, at + sizeof(DWORD)));
  if (p == nullptr) return 0;
  DWORD v;
  std::memcpy(&v, p + at, sizeof v);
  return v;
}

Value ReadArg(USHORT type, DWORD slot) {
  if (type == ET_HLSTR) return HlstrText(slot);
  if (type == ET_I2) {
    const void* p = MapSpan(slot, sizeof(SHORT));
    SHORT v = 0;
    if (p != nullptr) std::memcpy(&v, p, sizeof v);
    return static_cast<int64_t>(v);
  }
  return static_cast<int64_t>(static_cast<LONG>(slot));
}

SHORT AsShort(const Value& v) {
  if (const auto* i = std::get_if<int64_t>(&v)) return static_cast<SHORT>(*i);
  if (const auto* d = std::get_if<double>(&v)) return static_cast<SHORT>(*d);
  return 0;
}

void WriteBack(const EventArg& arg, DWORD slot) {
  if (arg.type == ET_HLSTR) {
    if (const auto* text = std::get_if<std::string>(&arg.value)) ReplaceHlstr(slot, *text);
    return;
  }
  if (arg.type != ET_I2) return;
  // Mapped again: the integer may lie in a record that moved while the handlers ran.
  if (void* p = MapSpan(slot, sizeof(SHORT))) {
    SHORT v = AsShort(arg.value);
    std::memcpy(p, &v, sizeof v);
  }
}

}  // namespace

int StdEventIndex(const Control& c, USHORT stdNumber) {
  for (const EventView& e : c.model->view.events) {
    if (e.standard && e.stdNumber == stdNumber) return e.index;
  }
  return -1;
}

ERR FireEventBlock(Host::State& s, HCTL hctl, USHORT index, FARPTR lpParams) {
  const Control* c = s.Find(hctl);
  if (c == nullptr || index >= c->model->view.events.size()) return kEventDidNotRun;
  if (s.mode == Mode::Design) return kEventDidNotRun;
  EventHandler handler = index < c->handlers.size() ? c->handlers[index] : EventHandler();
  // With no code bound, the event runs and nothing is decoded.
  if (!handler && !s.sink && !s.trace) return 0;
  const EventView& ev = c->model->view.events[index];
  FiredEvent fired;
  fired.hctl = hctl;
  fired.control = c->name;
  fired.index = index;
  fired.event = ev.name;
  size_t count = ev.paramTypes.size();
  std::vector<DWORD> slots(count, 0);
  for (size_t i = 0; i < count; ++i) {
    if (lpParams != 0) slots[i] = SlotOf(lpParams, i, count);
    Value none = ev.paramTypes[i] == ET_HLSTR ? Value{std::string()} : Value{int64_t{0}};
    fired.args.push_back(EventArg{ev.paramNames[i], ev.paramTypes[i],
                                  lpParams != 0 ? ReadArg(ev.paramTypes[i], slots[i]) : none});
  }
  if (s.trace) {
    TraceEntry entry;
    entry.kind = TraceEntry::Kind::Event;
    entry.hctl = hctl;
    entry.hwnd = c->hwnd;
    entry.event = &fired;
    s.trace(entry);
  }
  if (handler) handler(fired);
  if (EventHandler sink = s.sink) sink(fired);
  if (lpParams == 0) return 0;
  for (size_t i = 0; i < count; ++i) WriteBack(fired.args[i], slots[i]);
  return 0;
}

ERR FireStdEvent(Host::State& s, HCTL hctl, USHORT stdNumber, SHORT* args, int argCount) {
  const Control* c = s.Find(hctl);
  if (c == nullptr) return kEventDidNotRun;
  int index = StdEventIndex(*c, stdNumber);
  if (index < 0) return kEventDidNotRun;
  if (argCount == 0) return FireEventBlock(s, hctl, static_cast<USHORT>(index), 0);
  // An event that no code and no observer would see runs as FireEventBlock runs it, without
  // the far pointers that only decoding its arguments needs.
  if (s.mode != Mode::Design && !s.sink && !s.trace &&
      !(static_cast<size_t>(index) < c->handlers.size() && c->handlers[index])) {
    return 0;
  }
  // The arguments and the block that points at them live on this stack for the call.
  FARPTR argsFar = MapLS(args, static_cast<DWORD>(sizeof(SHORT) * argCount));
  DWORD block[4] = {};
  for (int i = 0; i < argCount; ++i) {
    block[argCount - 1 - i] = argsFar + static_cast<DWORD>(sizeof(SHORT) * i);
  }
  FARPTR blockFar = MapLS(block, sizeof block);
  ERR err = FireEventBlock(s, hctl, static_cast<USHORT>(index), blockFar);
  UnMapLS(blockFar);
  UnMapLS(argsFar);
  return err;
}

}  // namespace vbhost

ERR VBFireEvent(HCTL hctl, USHORT idEvent, FARPTR lpParams) {
  vbhost::Host::State* s = vbhost::CurrentState();
  if (s == nullptr) return 1;
  vbhost::MoveRecordsIfStrict(*s);
  return vbhost::FireEventBlock(*s, hctl, idEvent, lpParams);
}
