// The description of a live form, as a form file saves it: for each control the saved
// properties whose value is not the one its class starts with, in the model's property order.
// What a class starts with, and what a control loaded from the lines would have, are read from
// controls made on a hidden form, with the program's event handlers and the trace looking
// away, and destroyed again.
#include <map>

#include "host_state.h"
#include "vbhost/form_file.h"
#include "win16/user.h"

namespace vbhost {
namespace {

// The standard properties a form keeps.
bool IsSavedStd(USHORT number) {
  switch (number) {
    case kStdCtlName:  // the block's name
    case kStdIndex:
    case kStdHwnd:
    case kStdParent:
    case kStdDragIcon:  // a picture, which a text form does not hold
    case kStdEmpty:
    case kStdDataChanged:
      return false;
    default:
      return FindStdProperty(number) != nullptr;
  }
}

bool IsEdge(const PropertyView& p) {
  return p.standard && (p.stdNumber == kStdLeft || p.stdNumber == kStdTop ||
                        p.stdNumber == kStdWidth || p.stdNumber == kStdHeight);
}

bool Fail(std::string* error, std::string reason) {
  if (error != nullptr) *error = std::move(reason);
  return false;
}

// The program's handlers and the trace, put aside while the host makes a control for itself.
class LookAway {
 public:
  explicit LookAway(Host::State& s) : s_(s), sink_(std::move(s.sink)), trace_(std::move(s.trace)) {
    s.sink = nullptr;
    s.trace = nullptr;
  }
  ~LookAway() {
    s_.sink = std::move(sink_);
    s_.trace = std::move(trace_);
  }
  LookAway(const LookAway&) = delete;
  LookAway& operator=(const LookAway&) = delete;

 private:
  Host::State& s_;
  EventHandler sink_;
  TraceHook trace_;
};

using Values = std::vector<std::optional<Value>>;  // by property index

// What a control of the class has for each saved property when made with these saved
// properties (none: what the class starts with).
bool ProbeValues(Host& host, const ModelView& model, const std::vector<SavedProperty>& saved,
                 Values* out, std::string* error) {
  Host::State& s = host.state();
  if (!RegisterFormClass(s)) return Fail(error, "the host's form class is not registered");
  LookAway away(s);
  HWND probe =
      CreateWindow(kFormClassName, "", WS_OVERLAPPED | WS_CAPTION, 0, 0, 320, 200, 0, 0, 0, 0);
  if (probe == 0)
    return Fail(error, "no hidden form for the starting values of " + model.className);
  s.forms[probe].hwnd = probe;
  AddFailure failure;
  HCTL hctl = host.AddControl(probe, model.className, " starting values", saved, &failure);
  bool ok = hctl != 0;
  if (!ok)
    Fail(error, "a " + model.className + " made with its saved properties: " + failure.reason);
  out->assign(model.properties.size(), std::nullopt);
  for (const PropertyView& p : model.properties) {
    if (!ok || !IsSavedProperty(p)) continue;
    Value v;
    if (host.GetPropertyByIndex(hctl, p.index, &v) == 0) (*out)[p.index] = std::move(v);
  }
  host.DestroyForm(probe);
  return ok;
}

std::vector<SavedProperty> Lines(const ModelView& model, const Values& live,
                                 const std::vector<bool>& saved) {
  std::vector<SavedProperty> lines;
  for (const PropertyView& p : model.properties) {
    if (saved[p.index]) lines.push_back(SavedProperty{p.name, *live[p.index]});
  }
  return lines;
}

// Whether a control loaded from these lines has every saved property as the live one has it.
bool LoadsAsLive(Host& host, const ModelView& model, const Values& live,
                 const std::vector<bool>& saved, bool* same, std::vector<bool>* differs,
                 std::string* error) {
  Values loaded;
  if (!ProbeValues(host, model, Lines(model, live, saved), &loaded, error)) return false;
  *same = true;
  differs->assign(model.properties.size(), false);
  for (const PropertyView& p : model.properties) {
    if (live[p.index] && loaded[p.index] != live[p.index]) {
      (*differs)[p.index] = true;
      *same = false;
    }
  }
  return true;
}

// The saved properties of a control, in the model's order: those whose value is not what the
// class starts with, less those a load gives anyway from the others (a money box's Text of
// "$0.00" follows from its MoneyFormat and the locale, and saved it would tie the file to
// that locale), and more those a load would not give back: one property's saving can change
// another as it loads (a centred Alignment turns AutoHScroll off), so that a value equal to
// the starting one is not always what a load gives. Left, Top, Width and Height always.
bool SavedOf(Host& host, const ModelView& model, const Values& live, const Values& start,
             std::vector<bool>* saved, std::string* error) {
  saved->assign(model.properties.size(), false);
  for (const PropertyView& p : model.properties) {
    (*saved)[p.index] = live[p.index] && (IsEdge(p) || live[p.index] != start[p.index]);
  }
  bool same = false;
  std::vector<bool> differs;
  for (auto p = model.properties.rbegin(); p != model.properties.rend(); ++p) {
    if (!(*saved)[p->index] || IsEdge(*p)) continue;
    (*saved)[p->index] = false;
    if (!LoadsAsLive(host, model, live, *saved, &same, &differs, error)) return false;
    if (!same) (*saved)[p->index] = true;
  }
  for (size_t round = 0; round < model.properties.size(); ++round) {
    if (!LoadsAsLive(host, model, live, *saved, &same, &differs, error)) return false;
    if (same) return true;
    for (const PropertyView& p : model.properties) {
      if (differs[p.index]) (*saved)[p.index] = true;
    }
  }
  return true;
}

std::string WindowText(HWND hwnd) {
  std::string text(static_cast<size_t>(GetWindowTextLength(hwnd)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowText(hwnd, text.data(), static_cast<INT>(text.size()))));
  return text;
}

}  // namespace

bool IsSavedProperty(const PropertyView& property) {
  if (property.standard) return IsSavedStd(property.stdNumber);
  return property.Has(PF_SAVEDATA);
}

std::optional<FormDescription> DescribeForm(Host& host, HWND form, const std::string& name,
                                            const std::string& code, std::string* error) {
  if (!IsFormName(name)) {
    Fail(error, "\"" + name + "\" is no form name: a letter, then letters, digits or _");
    return std::nullopt;
  }
  if (!IsWindow(form) || host.state().forms.count(form) == 0) {
    Fail(error, "no such form");
    return std::nullopt;
  }
  FormDescription d;
  d.name = name;
  d.caption = WindowText(form);
  RECT r{};
  GetWindowRect(form, &r);
  d.width = static_cast<SHORT>(r.right - r.left);
  d.height = static_cast<SHORT>(r.bottom - r.top);
  d.code = code;
  std::map<std::string, Values> starting;  // by class
  for (HCTL hctl : host.FormControls(form)) {
    const ModelView* model = host.ControlModel(hctl);
    if (model == nullptr) continue;
    auto known = starting.find(model->className);
    if (known == starting.end()) {
      Values values;
      if (!ProbeValues(host, *model, {}, &values, error)) return std::nullopt;
      known = starting.emplace(model->className, std::move(values)).first;
    }
    ControlDescription c{model->className, host.ControlName(hctl), {}, 0};
    if (!IsFormName(c.name)) {
      Fail(error, "the control \"" + c.name + "\" has no name a form file can hold");
      return std::nullopt;
    }
    Values live(model->properties.size());
    for (const PropertyView& p : model->properties) {
      if (!IsSavedProperty(p)) continue;
      Value v;
      ERR err = host.GetPropertyByIndex(hctl, p.index, &v);
      if (err != 0) {
        Fail(error, c.name + "." + p.name + " could not be read: error " + std::to_string(err));
        return std::nullopt;
      }
      live[p.index] = std::move(v);
    }
    std::vector<bool> saved;
    if (!SavedOf(host, *model, live, known->second, &saved, error)) return std::nullopt;
    for (const PropertyView& p : model->properties) {
      if (saved[p.index])
        c.properties.push_back(FormProperty{p.name, *live[p.index], 0, p.dataType});
    }
    d.controls.push_back(std::move(c));
  }
  return d;
}

bool SaveFormFile(Host& host, HWND form, const std::string& name, const std::string& code,
                  const std::string& path, std::string* error) {
  std::optional<FormDescription> d = DescribeForm(host, form, name, code, error);
  if (!d) return false;
  return WriteFileWhole(path, FormatFormText(*d), error);
}

}  // namespace vbhost
