// The Host object: settings, lookups and observations of the program API. One host lives at a
// time; the host services find it through CurrentState().
#include <algorithm>
#include <cstring>

#include "host_state.h"
#include "win16/kernel.h"
#include "win16/live_objects.h"
#include "win16/user.h"

namespace vbhost {
namespace {

// The one host of the process, as the services reach it.
Host* gCurrent = nullptr;

}  // namespace

// Points into the current Host, so it must not be kept beyond that host's life.
Host::State* CurrentState() {
  return gCurrent == nullptr ? nullptr : &gCurrent->state();
}

// gCurrent is set before the models are registered, so that code reaching the host through
// CurrentState() meanwhile finds it. A Host made while another is current stays without the own
// models.
Host::Host() : state_(std::make_unique<State>()) {
  if (gCurrent == nullptr) gCurrent = this;
  if (gCurrent == this) RegisterOwnModels(*state_);
}

// Takes things down in order of dependence: forms with their controls, controls left over,
// libraries from the last loaded back, then window class and own models. Each loop looks at its
// container afresh, because the call inside changes it, and ends only if that call removes the
// entry.
Host::~Host() {
  while (!state_->forms.empty()) DestroyForm(state_->forms.begin()->first);
  while (!state_->controls.empty()) DestroyControl(state_->controls.begin()->first);
  while (!state_->libraries.empty()) UnloadControlLibrary(state_->libraries.back());
  // Windows does not unregister a class that still has windows, so the forms must be gone by now.
  UnregisterFormClass(*state_);
  if (gCurrent == this) UnregisterOwnModels(*state_);
  // Host strings that a program or control never gave back die with the host.
  while (!state_->hszs.empty()) FreeHsz(*state_->hszs.begin());
  while (!state_->hlstrs.empty()) FreeHlstr(state_->hlstrs.begin()->first);
  // Last, because the steps above may still look the host up through CurrentState().
  if (gCurrent == this) gCurrent = nullptr;
}

Host* Host::Current() {
  return gCurrent;
}

// False leaves the version as it was: either it is already fixed or the number is none of the
// three known ones.
bool Host::SetVersion(USHORT version) {
  if (state_->versionFixed) return false;
  if (version != kHostVersion1 && version != kHostVersion2 && version != kHostVersion3) {
    return false;
  }
  state_->version = version;
  return true;
}

USHORT Host::Version() const {
  return state_->version;
}

void Host::SetMode(Mode mode) {
  state_->mode = mode;
}

Mode Host::GetMode() const {
  return state_->mode;
}

void Host::SetStrict(bool strict) {
  state_->strict = strict;
}

bool Host::Strict() const {
  return state_->strict;
}

// Searches the controls of all forms in handle order. If two forms have a control of the same
// name, the one with the lower handle, made first, is found.
HCTL Host::FindControl(std::string_view name) const {
  for (const auto& [hctl, c] : state_->controls) {
    if (SameName(c->name, name)) return hctl;
  }
  return 0;
}

std::string Host::ControlName(HCTL hctl) const {
  const Control* c = state_->Find(hctl);
  return c == nullptr ? std::string() : c->name;
}

// 0 for an unknown handle and also for a control whose window does not exist yet or is gone; Send
// relies on this.
HWND Host::ControlHwnd(HCTL hctl) const {
  const Control* c = state_->Find(hctl);
  return c == nullptr ? 0 : c->hwnd;
}

HWND Host::ControlForm(HCTL hctl) const {
  const Control* c = state_->Find(hctl);
  return c == nullptr ? 0 : c->form;
}

// Points into the registered model, which the host owns, so it is good only while that model stays
// registered.
const ModelView* Host::ControlModel(HCTL hctl) const {
  const Control* c = state_->Find(hctl);
  return c == nullptr ? nullptr : &c->model->view;
}

std::vector<HCTL> Host::Controls() const {
  std::vector<HCTL> all;
  for (const auto& [hctl, c] : state_->controls) all.push_back(hctl);
  return all;  // handles grow with creation, so the map's order is creation order
}

// A copy, so a caller may destroy controls while walking through it.
std::vector<HCTL> Host::FormControls(HWND form) const {
  auto it = state_->forms.find(form);
  return it == state_->forms.end() ? std::vector<HCTL>() : it->second.controls;
}

// An unknown control or event is passed over silently. A second handler for the same event
// replaces the first.
void Host::OnEvent(HCTL hctl, std::string_view event, EventHandler handler) {
  Control* c = state_->Find(hctl);
  if (c == nullptr) return;
  const EventView* e = c->model->view.FindEvent(event);
  if (e != nullptr) c->handlers[e->index] = std::move(handler);
}

void Host::SetEventSink(EventHandler sink) {
  state_->sink = std::move(sink);
}

void Host::SetTraceHook(TraceHook hook) {
  state_->trace = std::move(hook);
}

LONG Host::Send(HCTL hctl, UINT msg, WPARAM wp, LPARAM lp) {
  HWND hwnd = ControlHwnd(hctl);
  // The 0 for a control without a window looks the same as a control's own answer of 0.
  return hwnd == 0 ? 0 : SendMessage(hwnd, msg, wp, lp);
}

LONG Host::Send(HCTL hctl, UINT msg, WPARAM wp, std::string_view text) {
  // The copy's selector ends at its NUL, as a string's segment would.
  std::string copy(text);
  // The view may lack a NUL, hence the copy, and the size counts that NUL. The far pointer is good
  // only until UnMapLS below, so a control that wants the text later must copy it during the
  // message.
  FARPTR far = MapLS(copy.c_str(), static_cast<DWORD>(copy.size() + 1));
  // The cast picks the overload that takes a number.
  LONG result = Send(hctl, msg, wp, static_cast<LPARAM>(far));
  UnMapLS(far);
  return result;
}

// A snapshot: the record may move whenever the host runs, so the bytes are copied out. Empty when
// there is no control or no record.
std::vector<BYTE> Host::RecordBytes(HCTL hctl) const {
  const Control* c = state_->Find(hctl);
  const BYTE* record = c == nullptr ? nullptr : RecordNow(*c);
  if (record == nullptr) return {};
  return std::vector<BYTE>(record, record + c->model->view.extraBytes);
}

std::optional<int32_t> Host::RecordInt(HCTL hctl, USHORT offset, int width) const {
  const Control* c = state_->Find(hctl);
  const BYTE* record = c == nullptr ? nullptr : RecordNow(*c);
  // The sum is an int, so a large offset cannot wrap round. With 10 extra bytes, offset 8 is good
  // for width 2 but not for width 4.
  if (record == nullptr || (width != 1 && width != 2 && width != 4) ||
      offset + width > c->model->view.extraBytes) {
    return std::nullopt;
  }
  // Narrow fields are sign-extended: the byte 0xFF reads as -1.
  if (width == 1) return static_cast<int8_t>(record[offset]);
  if (width == 2) {
    int16_t v;
    // Copied with memcpy because a field may lie at an offset that is not aligned for its type.
    std::memcpy(&v, record + offset, sizeof v);
    return v;
  }
  int32_t v;
  std::memcpy(&v, record + offset, sizeof v);
  return v;
}

std::optional<float> Host::RecordReal(HCTL hctl, USHORT offset) const {
  // RecordInt does the range check; its four bytes are then taken as the bits of a float, with no
  // conversion of the number.
  std::optional<int32_t> bits = RecordInt(hctl, offset, 4);
  if (!bits) return std::nullopt;
  float f;
  std::memcpy(&f, &*bits, sizeof f);
  return f;
}

// Unlike RecordNative's address, this one stays good when the record moves, since the selector is
// kept.
FARPTR Host::RecordFar(HCTL hctl) const {
  const Control* c = state_->Find(hctl);
  return c == nullptr ? 0 : c->recordFar;
}

// Good only until the host runs again, so read from it at once and do not store it.
const void* Host::RecordNative(HCTL hctl) const {
  const Control* c = state_->Find(hctl);
  return c == nullptr ? nullptr : RecordNow(*c);
}

ULONG Host::ControlFlags(HCTL hctl) const {
  const Control* c = state_->Find(hctl);
  return c == nullptr ? 0 : c->flags;
}

bool Host::DataChanged(HCTL hctl) const {
  return (ControlFlags(hctl) & CTLFLG_DATACHANGED) != 0;
}

std::vector<ControlFlagsCall> Host::ControlFlagsCalls(HCTL hctl) const {
  const Control* c = state_->Find(hctl);
  std::vector<ControlFlagsCall> calls;
  if (c == nullptr) return calls;
  // The ring holds the latest calls, returned oldest first. With a ring of 4 and 6 calls made, i
  // runs from 2 to 5 and reads slots 2, 3, 0 and 1.
  const size_t kept = std::min(c->flagsCallCount, kKeptFlagsCalls);
  for (size_t i = c->flagsCallCount - kept; i < c->flagsCallCount; ++i) {
    calls.push_back(c->flagsCalls[i % kKeptFlagsCalls]);
  }
  return calls;
}

int32_t Host::LinkAdvises(HCTL hctl) const {
  const Control* c = state_->Find(hctl);
  return c == nullptr ? 0 : c->linkAdvises;
}

// Setting the count to 0 is enough to empty the ring, as ControlFlagsCalls reads no slot beyond
// it. The control's flags themselves stay.
void Host::ClearObservations(HCTL hctl) {
  Control* c = state_->Find(hctl);
  if (c == nullptr) return;
  c->flagsCallCount = 0;
  c->linkAdvises = 0;
}

// Reads no state of the host: it walks the linked list of win16 counters and copies each one's
// kind and present count.
std::vector<LiveCount> Host::LiveCounts() {
  std::vector<LiveCount> counts;
  for (const win16::LiveCounter* c = win16::FirstLiveCounter(); c != nullptr; c = c->next()) {
    counts.push_back(LiveCount{c->kind(), c->count()});
  }
  return counts;
}

}  // namespace vbhost
