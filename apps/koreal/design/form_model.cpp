/*
 * Edits the live form through the host and the window calls, and records each edit so that it can
 * be undone. The host and the form's window hold the current state; positions, captions and values
 * are read from them when needed. Public edits compare the state before and after and push the
 * difference, while AssignOne, PlaceOn and Apply change things without recording, so undo, redo
 * and loading can use them. Controls are kept by name in the undo entries, because a control made
 * again gets a new handle. An empty control name there means the form itself.
 */
#include "design/form_model.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "win16/user.h"

namespace koreal::demo {
namespace {

constexpr int kPasteOffset = 8;  // a pasted control shows beside the one it was copied from
constexpr int kLargestSide = 32767;

// A double loses its fraction, so 12.9 gives 12. Other kinds give -1, which AssignOne's range
// check refuses.
int64_t IntegerOf(const vbhost::Value& v) {
  if (const auto* i = std::get_if<int64_t>(&v)) return *i;
  if (const auto* d = std::get_if<double>(&v)) return static_cast<int64_t>(*d);
  return -1;
}

std::vector<vbhost::SavedProperty> WithRect(std::vector<vbhost::SavedProperty> saved,
                                            const Rect& r) {
  // The class and name stay empty: the snapshot only serves to let SetSavedValue work on the list.
  ControlSnapshot s{"", "", std::move(saved)};
  SetSavedValue(&s, "Left", int64_t{r.left});
  SetSavedValue(&s, "Top", int64_t{r.top});
  SetSavedValue(&s, "Width", int64_t{r.width});
  SetSavedValue(&s, "Height", int64_t{r.height});
  return s.saved;
}

}  // namespace

// The point becomes the top left corner: a Label at 10, 20 gets 10, 20, 65, 17, and a class not in
// the table gets 120 x 24.
Rect DefaultRect(std::string_view className, int x, int y) {
  struct Size {
    std::string_view className;
    int width;
    int height;
  };
  // The host's own controls get the sizes of its toolbox; a control of a library the size of
  // a one-line entry box.
  constexpr std::array<Size, 2> kSizes = {{{"Label", 65, 17}, {"CommandButton", 81, 33}}};
  for (const Size& s : kSizes) {
    if (s.className == className) return Rect{x, y, s.width, s.height};
  }
  return Rect{x, y, 120, 24};
}

FormModel::FormModel(vbhost::Host& host, HWND form) : host_(host), form_(form) {}

std::vector<std::string> FormModel::Names() const {
  std::vector<std::string> names;
  for (HCTL hctl : host_.Controls()) {
    if (host_.ControlForm(hctl) == form_) names.push_back(host_.ControlName(hctl));
  }
  return names;
}

HCTL FormModel::Find(std::string_view name) const {
  const HCTL hctl = host_.FindControl(name);
  // The host looks among all its controls, so one found on another form is turned into 0 here.
  return hctl != 0 && host_.ControlForm(hctl) == form_ ? hctl : 0;
}

std::optional<Rect> FormModel::RectOf(std::string_view name) const {
  const HCTL hctl = Find(name);
  const HWND hwnd = hctl != 0 ? host_.ControlHwnd(hctl) : 0;
  // A control without a live window has no rectangle, and callers must expect that even for a name
  // that Find knows.
  if (hwnd == 0 || !IsWindow(hwnd)) return std::nullopt;
  RECT r;
  GetWindowRect(hwnd, &r);
  POINT topLeft{r.left, r.top};
  // Only the corner needs converting, as width and height are differences. With the client area
  // starting at screen x 100, a control from 110 to 175 has left 10 and width 65.
  ScreenToClient(form_, &topLeft);
  return Rect{topLeft.x, topLeft.y, r.right - r.left, r.bottom - r.top};
}

std::string FormModel::ControlAt(int x, int y) const {
  std::string found;
  for (const std::string& name : Names()) {
    const std::optional<Rect> r = RectOf(name);
    // The loop goes on after a hit, so where controls overlap the last in the host's order is
    // taken.
    if (r && r->Contains(x, y)) found = name;
  }
  return found;
}

std::string FormModel::Caption() const {
  std::array<char, 256> text{};
  GetWindowText(form_, text.data(), static_cast<INT>(text.size()));
  return text.data();
}

int FormModel::Width() const {
  RECT r;
  GetClientRect(form_, &r);
  return r.right - r.left;
}

int FormModel::Height() const {
  RECT r;
  GetClientRect(form_, &r);
  return r.bottom - r.top;
}

// Returns the new control's name, or an empty string with nothing recorded for undo when the class
// is unknown or the control cannot be made. The error pointer may be null.
std::string FormModel::Add(std::string_view className, const Rect& r, std::string* error) {
  const vbhost::ModelView* model = host_.FindModel(className);
  if (model == nullptr) {
    if (error != nullptr) *error = "no control library has the class " + std::string(className);
    return "";
  }
  ControlSnapshot s{model->className, FreeName(host_, model->defaultName), WithRect({}, r)};
  // A new control that shows a caption shows its name, as the host's new controls do.
  if (model->FindProperty("Caption") != nullptr) SetSavedValue(&s, "Caption", s.name);
  const HCTL hctl = MakeControl(host_, form_, s, error);
  if (hctl == 0) return "";
  // What the form would save of it, from the control as it stands now.
  undo_.Push(Added{TakeSnapshot(host_, hctl)});
  return s.name;
}

bool FormModel::Remove(std::string_view name) {
  const HCTL hctl = Find(name);
  if (hctl == 0) return false;
  // The snapshot has to come before the destruction, as undo rebuilds the control from it.
  ControlSnapshot s = TakeSnapshot(host_, hctl);
  host_.DestroyControl(hctl);
  undo_.Push(Removed{std::move(s)});
  return true;
}

bool FormModel::PlaceOn(std::string_view name, const Rect& r) {
  const HCTL hctl = Find(name);
  if (hctl == 0) return false;
  bool all = true;
  const std::pair<const char*, int> sides[] = {
      {"Left", r.left}, {"Top", r.top}, {"Width", r.width}, {"Height", r.height}};
  for (const auto& [property, value] : sides) {
    // The call stands left of the && so that the remaining sides are still set after one has
    // failed.
    all = host_.SetProperty(hctl, property, vbhost::Value{int64_t{value}}) == 0 && all;
  }
  return all;
}

// Refuses a rectangle equal to the present one or with a negative side. On success it records a
// single undo entry for all the sides that changed.
bool FormModel::Place(std::string_view name, const Rect& r) {
  const std::optional<Rect> before = RectOf(name);
  if (!before || *before == r || r.width < 0 || r.height < 0) return false;
  // An own copy, because setting properties may run code that changes the string the view points
  // into.
  const std::string control(name);
  if (!PlaceOn(control, r)) {
    // Some sides may have been set before the failure, so the old rectangle is assigned again.
    PlaceOn(control, *before);
    return false;
  }
  // The control may settle on other values than those asked for, so undo records what it has now.
  // If a width of 80 was to become 100 and the control keeps 96, the entry says 80 to 96.
  const std::optional<Rect> after = RectOf(control);
  if (!after) return false;
  Assigned change{control, {}};
  const std::pair<const char*, std::pair<int, int>> sides[] = {
      {"Left", {before->left, after->left}},
      {"Top", {before->top, after->top}},
      {"Width", {before->width, after->width}},
      {"Height", {before->height, after->height}}};
  for (const auto& [property, values] : sides) {
    if (values.first == values.second) continue;
    change.assignments.push_back(
        Assignment{property, int64_t{values.first}, int64_t{values.second}});
  }
  if (!change.assignments.empty()) undo_.Push(std::move(change));
  return true;
}

ERR FormModel::Assign(std::string_view name, USHORT index, const vbhost::Value& value) {
  const HCTL hctl = Find(name);
  const vbhost::ModelView* model = hctl != 0 ? host_.ControlModel(hctl) : nullptr;
  if (model == nullptr || index >= model->properties.size()) return vbhost::kErrNoSuchProperty;
  const std::string property = model->properties[index].name;
  vbhost::Value before;
  // A property that cannot be read may still be assigned, but without its old value no undo entry
  // is made.
  const ERR read = host_.GetPropertyByIndex(hctl, index, &before);
  const ERR err = host_.SetPropertyByIndex(hctl, index, value);
  if (err != 0) return err;
  // The value as the control keeps it, which may differ from the one assigned (a text the
  // control formats): that is what redo assigns again.
  const HCTL now = Find(name);
  vbhost::Value after = value;
  // If the name no longer finds a control, the assigned value is recorded as the new one.
  if (now != 0) host_.GetPropertyByIndex(now, index, &after);
  if (read == 0 && before != after) {
    undo_.Push(Assigned{std::string(name), {Assignment{property, before, after}}});
  }
  return 0;
}

// Lists the colour properties that can be read, in the model's order; PickColour pairs two such
// lists by position.
std::vector<std::pair<std::string, vbhost::Value>> FormModel::Colours(HCTL hctl) {
  std::vector<std::pair<std::string, vbhost::Value>> colours;
  const vbhost::ModelView* model = host_.ControlModel(hctl);
  if (model == nullptr) return colours;
  for (const vbhost::PropertyView& p : model->properties) {
    vbhost::Value v;
    if (p.dataType != DT_COLOR || host_.GetPropertyByIndex(hctl, p.index, &v) != 0) continue;
    colours.emplace_back(p.name, std::move(v));
  }
  return colours;
}

vbhost::ColorPick FormModel::PickColour(std::string_view name, const std::string& property,
                                        ULONG colour) {
  const HCTL hctl = Find(name);
  if (hctl == 0) return vbhost::ColorPick{vbhost::kErrNoSuchProperty, 0, false};
  // All colour properties are compared, not just the named one, so whatever else the pick changes
  // goes into the same undo entry. A pick that changes nothing leaves no entry.
  const auto before = Colours(hctl);
  const vbhost::ColorPick pick = host_.PickColor(hctl, property, colour);
  const HCTL now = Find(name);
  if (now == 0) return pick;
  const auto after = Colours(now);
  Assigned change{std::string(name), {}};
  for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
    if (before[i].second == after[i].second) continue;
    change.assignments.push_back(Assignment{before[i].first, before[i].second, after[i].second});
  }
  if (!change.assignments.empty()) undo_.Push(std::move(change));
  return pick;
}

vbhost::Value FormModel::FormValue(std::string_view property) const {
  if (SameName(property, "Caption")) return Caption();
  if (SameName(property, "Width")) return int64_t{Width()};
  // Every name other than Caption and Width gives the height, so the name has to be checked
  // beforehand, as AssignForm does.
  return int64_t{Height()};
}

ERR FormModel::AssignForm(std::string_view property, const vbhost::Value& value) {
  const auto known = std::find_if(std::begin(kFormProperties), std::end(kFormProperties),
                                  [&](const char* p) { return SameName(p, property); });
  if (known == std::end(kFormProperties)) return vbhost::kErrNoSuchProperty;
  // The table's spelling is used from here on, so the undo entry does not depend on the case the
  // caller typed.
  const vbhost::Value before = FormValue(*known);
  const ERR err = AssignOne("", *known, value);
  if (err != 0) return err;
  const vbhost::Value after = FormValue(*known);
  if (before != after) undo_.Push(Assigned{"", {Assignment{*known, before, after}}});
  return 0;
}

bool FormModel::ResizeForm(int width, int height) {
  const vbhost::Value w = int64_t{Width()};
  const vbhost::Value h = int64_t{Height()};
  // Both sides succeed or both are put back: a width of 32768 is refused, and the form keeps its
  // old size.
  if (AssignOne("", "Width", int64_t{width}) != 0 ||
      AssignOne("", "Height", int64_t{height}) != 0) {
    AssignOne("", "Width", w);
    AssignOne("", "Height", h);
    return false;
  }
  Assigned change{"", {}};
  // The sizes are read again, since the window may not take exactly the size asked for. If neither
  // side has changed the result is false, and the caller reports no change.
  if (int64_t{Width()} != std::get<int64_t>(w)) {
    change.assignments.push_back(Assignment{"Width", w, int64_t{Width()}});
  }
  if (int64_t{Height()} != std::get<int64_t>(h)) {
    change.assignments.push_back(Assignment{"Height", h, int64_t{Height()}});
  }
  if (change.assignments.empty()) return false;
  undo_.Push(std::move(change));
  return true;
}

// One assignment without its undo: of a control's property by name, or of the form's.
ERR FormModel::AssignOne(std::string_view control, const std::string& property,
                         const vbhost::Value& v) {
  if (!control.empty()) {
    const HCTL hctl = Find(control);
    return hctl == 0 ? vbhost::kErrNoSuchProperty : host_.SetProperty(hctl, property, v);
  }
  if (SameName(property, "Caption")) {
    const auto* text = std::get_if<std::string>(&v);
    if (text == nullptr) return vbhost::kErrTypeMismatch;
    SetWindowText(form_, text->c_str());
    return 0;
  }
  int64_t side = IntegerOf(v);
  if (const auto* s = std::get_if<std::string>(&v)) {
    char* end = nullptr;
    side = std::strtoll(s->c_str(), &end, 10);
    // "120" is accepted, while "12a" stops the conversion at the a and is a type mismatch. Empty
    // text needs its own test because there the conversion ends at the closing zero, as it does
    // after a full number.
    if (s->empty() || *end != '\0') return vbhost::kErrTypeMismatch;
  }
  if (side < 0 || side > kLargestSide) return vbhost::kErrInvalidValue;
  // The form's Width and Height are its client area's; the frame around it keeps its size.
  RECT outer;
  RECT inner;
  GetWindowRect(form_, &outer);
  GetClientRect(form_, &inner);
  // With an outer width of 300 and a client width of 292 the frame takes 8, so a client width of
  // 400 moves the window to 408.
  const int frameW = (outer.right - outer.left) - (inner.right - inner.left);
  const int frameH = (outer.bottom - outer.top) - (inner.bottom - inner.top);
  const bool width = SameName(property, "Width");
  // One side is set at a time; the other is given its present size again, because MoveWindow takes
  // both.
  const int w = width ? static_cast<int>(side) : Width();
  const int h = width ? Height() : static_cast<int>(side);
  MoveWindow(form_, outer.left, outer.top, static_cast<SHORT>(w + frameW),
             static_cast<SHORT>(h + frameH), TRUE);
  return 0;
}

bool FormModel::Copy(std::string_view name) {
  const HCTL hctl = Find(name);
  if (hctl == 0) return false;
  // A snapshot rather than a handle, so the control can still be pasted after it has been removed.
  copy_ = TakeSnapshot(host_, hctl);
  return true;
}

std::string FormModel::Paste(std::string* error) {
  // With nothing copied, or a class the host no longer knows, the result is empty and the error
  // text is left untouched.
  if (!copy_) return "";
  const vbhost::ModelView* model = host_.FindModel(copy_->className);
  if (model == nullptr) return "";
  ControlSnapshot s = *copy_;
  s.name = FreeName(host_, model->defaultName);
  const vbhost::Value* left = SavedValue(s, "Left");
  const vbhost::Value* top = SavedValue(s, "Top");
  // A missing position counts as 0. A control copied at 10, 20 is pasted at 18, 28, and the next
  // paste goes to 26, 36.
  const int64_t x = (left != nullptr ? IntegerOf(*left) : 0) + kPasteOffset;
  const int64_t y = (top != nullptr ? IntegerOf(*top) : 0) + kPasteOffset;
  SetSavedValue(&s, "Left", x);
  SetSavedValue(&s, "Top", y);
  const HCTL hctl = MakeControl(host_, form_, s, error);
  if (hctl == 0) return "";
  undo_.Push(Added{TakeSnapshot(host_, hctl)});
  // The copy moves on with the paste, so that a second paste lands beside this one.
  copy_ = s;
  return s.name;
}

// Does a change again (forward) or takes it back.
bool FormModel::Apply(const Change& c, bool forward) {
  if (const auto* added = std::get_if<Added>(&c)) {
    if (!forward) {
      const HCTL hctl = Find(added->control.name);
      if (hctl == 0) return false;
      host_.DestroyControl(hctl);
      return true;
    }
    return MakeControl(host_, form_, added->control, nullptr) != 0;
  }
  if (const auto* removed = std::get_if<Removed>(&c)) {
    // A removal is an addition run the other way: undoing it calls Apply with forward true, which
    // makes the control again from its snapshot.
    return Apply(Added{removed->control}, !forward);
  }
  const auto& assigned = std::get<Assigned>(c);
  bool all = true;
  // Taken back in the opposite order, so that dependent assignments unwind as they were made.
  const size_t n = assigned.assignments.size();
  for (size_t k = 0; k < n; ++k) {
    const Assignment& a = assigned.assignments[forward ? k : n - 1 - k];
    // As in PlaceOn, the assignment comes first so that a failure does not stop the others.
    all = AssignOne(assigned.control, a.property, forward ? a.after : a.before) == 0 && all;
  }
  return all;
}

bool FormModel::Undo() {
  const Change* c = undo_.NextUndo();
  // The position in the list moves only after the change was applied in full; a failure leaves the
  // same entry next in line. Redo follows the same rule.
  if (c == nullptr || !Apply(*c, false)) return false;
  undo_.Undone();
  return true;
}

bool FormModel::Redo() {
  const Change* c = undo_.NextRedo();
  if (c == nullptr || !Apply(*c, true)) return false;
  undo_.Redone();
  return true;
}

DesignedForm FormModel::Describe() {
  DesignedForm d;
  d.name = name_;
  d.caption = Caption();
  d.width = Width();
  d.height = Height();
  // The controls keep the host's order, and Reopen and Load make them again in that order.
  for (const std::string& name : Names()) d.controls.push_back(TakeSnapshot(host_, Find(name)));
  d.code = code_;
  return d;
}

void FormModel::Clear() {
  // The names are gathered first because destroying a control alters the host's list. Each is
  // looked up again before its turn, so one that has already gone is skipped.
  std::vector<std::string> names = Names();
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (const HCTL hctl = Find(*it)) host_.DestroyControl(hctl);
  }
}

// Rebuilds the described form on another window. Unlike Load it destroys no controls and leaves
// the name, code and undo list alone, so entries made earlier still apply by name. It stops at the
// first control that cannot be made and leaves those before it in place.
bool FormModel::Reopen(HWND form, const DesignedForm& d, std::string* error) {
  form_ = form;
  AssignOne("", "Caption", d.caption);
  AssignOne("", "Width", int64_t{d.width});
  AssignOne("", "Height", int64_t{d.height});
  for (const ControlSnapshot& s : d.controls) {
    if (MakeControl(host_, form_, s, error) == 0) return false;
  }
  return true;
}

bool FormModel::Load(const DesignedForm& d, std::string* error) {
  Clear();
  name_ = d.name;
  code_ = d.code;
  // AssignOne rather than AssignForm, so that loading puts nothing on the undo list.
  AssignOne("", "Caption", d.caption);
  AssignOne("", "Width", int64_t{d.width});
  AssignOne("", "Height", int64_t{d.height});
  // The old entries name controls of the form just cleared and must not be applied to the new one.
  undo_.Clear(true);
  for (const ControlSnapshot& s : d.controls) {
    if (MakeControl(host_, form_, s, error) == 0) {
      undo_.Clear(false);
      return false;
    }
  }
  return true;
}

}  // namespace koreal::demo
