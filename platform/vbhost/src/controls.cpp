// Making a control as the host loads a saved form, and destroying it.
#include <algorithm>

#include "host_state.h"
#include "win16/kernel.h"
#include "win16/platform.h"
#include "win16/user.h"

namespace vbhost {
namespace {

// The size of a control whose saved properties give none.
constexpr SHORT kDefaultWidth = 100;
constexpr SHORT kDefaultHeight = 25;

void Fail(AddFailure* failure, std::string reason, int saved = -1, ERR error = 0) {
  if (failure != nullptr) *failure = AddFailure{std::move(reason), saved, error};
}

// No control, and why.
HCTL Refuse(AddFailure* failure, std::string reason) {
  Fail(failure, std::move(reason));
  return 0;
}

// A control needs selectors for its record, its window's creation and its own blocks; when the
// platform refused one while the control was being made, that is why it failed, whatever step
// then gave up.
constexpr char kSelectorsRanOut[] =
    "the control could not be made: the selectors ran out (all 8192 are in use)";

bool SelectorsRanOutSince(uint32_t refusedBefore) {
  return win16::SelectorsRefused() != refusedBefore;
}

struct SavedAt {
  USHORT index;
  const Value* value;
  int position;  // in the saved properties as given
};

// Left, Top, Width and Height make the window's rectangle; every other saved property is
// applied afterwards, in property-index order. False with a reason for a name the model lacks.
bool SortSaved(const ModelView& model, const std::vector<SavedProperty>& saved, RECT* rect,
               std::vector<SavedAt>* rest, AddFailure* error) {
  SHORT x = 0, y = 0, w = kDefaultWidth, h = kDefaultHeight;
  for (size_t at = 0; at < saved.size(); ++at) {
    const SavedProperty& sp = saved[at];
    const int position = static_cast<int>(at);
    const PropertyView* p = model.FindProperty(sp.name);
    if (p == nullptr) {
      Fail(error, "the class " + model.className + " has no property " + sp.name, position,
           kErrNoSuchProperty);
      return false;
    }
    SHORT* edge = nullptr;
    if (p->standard) {
      edge = p->stdNumber == kStdLeft     ? &x
             : p->stdNumber == kStdTop    ? &y
             : p->stdNumber == kStdWidth  ? &w
             : p->stdNumber == kStdHeight ? &h
                                          : nullptr;
    }
    if (edge == nullptr) {
      rest->push_back(SavedAt{p->index, &sp.value, position});
      continue;
    }
    const auto* i = std::get_if<int64_t>(&sp.value);
    const auto* d = std::get_if<double>(&sp.value);
    double v = i != nullptr ? static_cast<double>(*i) : d != nullptr ? *d : -1e9;
    if (v < -32768 || v > 32767 || (edge != &x && edge != &y && v < 0)) {
      Fail(error, "the saved " + sp.name + " is no position in pixels", position, kErrOverflow);
      return false;
    }
    *edge = static_cast<SHORT>(v);
  }
  std::stable_sort(rest->begin(), rest->end(),
                   [](const SavedAt& a, const SavedAt& b) { return a.index < b.index; });
  *rect = RECT{x, y, static_cast<SHORT>(x + w), static_cast<SHORT>(y + h)};
  return true;
}

Control* NewControl(Host::State& s, RegisteredModel& model, HWND form, std::string_view name) {
  HGLOBAL record = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, model.view.extraBytes);
  if (record == 0) return nullptr;
  auto c = std::make_unique<Control>();
  c->hctl = s.nextHctl++;
  c->name = std::string(name);
  c->model = &model;
  c->form = form;
  c->record = record;
  // selector:0 of the record, which stays unlocked so that it can move.
  c->recordFar = GlobalLock(record);
  GlobalUnlock(record);
  c->handlers.resize(model.view.events.size());
  Control* made = c.get();
  s.controls[made->hctl] = std::move(c);
  s.ControlsChanged();
  s.forms[form].controls.push_back(made->hctl);
  ++model.liveControls;
  return made;
}

bool CreateControlWindow(Host::State& s, HCTL hctl, const RECT& r) {
  Control* c = s.Find(hctl);
  const ModelView& v = c->model->view;
  // Controls start visible, as the host shows a loaded form; a saved Visible of False hides it.
  HWND hwnd =
      CreateWindow(v.className.c_str(), "", v.windowStyle | WS_CHILD | WS_VISIBLE, r.left, r.top,
                   static_cast<SHORT>(r.right - r.left), static_cast<SHORT>(r.bottom - r.top),
                   c->form, s.nextChildId++, v.module, hctl);
  return hwnd != 0 && s.Find(hctl) != nullptr;
}

bool StillThere(Host::State& s, HCTL hctl) {
  const Control* c = s.Find(hctl);
  return c != nullptr && IsWindow(c->hwnd);
}

// The initialise message, the saved properties through a program's assignment, the loaded and
// created messages. False with a reason when a value is refused or the control went away.
bool LoadSaved(Host::State& s, HCTL hctl, const std::vector<SavedAt>& saved, AddFailure* error) {
  const ModelView& v = s.Find(hctl)->model->view;
  if ((v.flags & MODEL_INITMSG) != 0) {
    DeliverToControl(s, hctl, s.Find(hctl)->hwnd, VBM_INITIALIZE, 0, 0);
  }
  for (const SavedAt& sp : saved) {
    if (!StillThere(s, hctl)) break;
    ERR err = SetProgramValue(s, hctl, sp.index, *sp.value);
    if (err != 0) {
      Fail(error,
           "the saved property " + v.properties[sp.index].name + " was refused with error " +
               std::to_string(err),
           sp.position, err);
      return false;
    }
  }
  if (StillThere(s, hctl) && (v.flags & MODEL_LOADMSG) != 0) {
    DeliverToControl(s, hctl, s.Find(hctl)->hwnd, VBM_LOADED, 0, 0);
  }
  if (StillThere(s, hctl)) DeliverToControl(s, hctl, s.Find(hctl)->hwnd, VBM_CREATED, 0, 0);
  if (!StillThere(s, hctl)) {
    Fail(error, "the control destroyed itself while it was made");
    return false;
  }
  return true;
}

}  // namespace

HCTL Host::AddControl(HWND form, std::string_view className, std::string_view name,
                      const std::vector<SavedProperty>& saved, std::string* error) {
  AddFailure failure;
  HCTL hctl = AddControl(form, className, name, saved, &failure);
  if (hctl == 0 && error != nullptr) *error = failure.reason;
  return hctl;
}

HCTL Host::AddControl(HWND form, std::string_view className, std::string_view name,
                      const std::vector<SavedProperty>& saved, AddFailure* error) {
  State& s = *state_;
  if (s.forms.count(form) == 0) return Refuse(error, "no such form");
  RegisteredModel* model = nullptr;
  for (auto& m : s.models) {
    if (SameName(m->view.className, className)) model = m.get();
  }
  if (model == nullptr) return Refuse(error, "no control class " + std::string(className));
  if (name.empty() || FindControl(name) != 0) {
    return Refuse(error, "the control name \"" + std::string(name) + "\" is empty or in use");
  }
  RECT rect{};
  std::vector<SavedAt> rest;
  if (!SortSaved(model->view, saved, &rect, &rest, error)) return 0;
  const uint32_t refusedBefore = win16::SelectorsRefused();
  Control* c = NewControl(s, *model, form, name);
  if (c == nullptr) {
    return Refuse(error, SelectorsRanOutSince(refusedBefore)
                             ? kSelectorsRanOut
                             : "no memory for the control's record");
  }
  HCTL hctl = c->hctl;
  if (!CreateControlWindow(s, hctl, rect)) {
    ReleaseControl(s, hctl);
    return Refuse(error, SelectorsRanOutSince(refusedBefore)
                             ? kSelectorsRanOut
                             : "the control could not be created: its window was refused");
  }
  if (!LoadSaved(s, hctl, rest, error)) {
    DestroyControl(hctl);
    if (SelectorsRanOutSince(refusedBefore)) Fail(error, kSelectorsRanOut);
    return 0;
  }
  return hctl;
}

void Host::DestroyControl(HCTL hctl) {
  State& s = *state_;
  Control* c = s.Find(hctl);
  if (c == nullptr) return;
  // The window's WM_NCDESTROY releases the record; a control without a window goes at once.
  if (c->hwnd != 0 && IsWindow(c->hwnd)) {
    DestroyWindow(c->hwnd);
  }
  ReleaseControl(s, hctl);
}

}  // namespace vbhost
