// The host's own controls, Label and CommandButton: models the host registers for itself, whose
// windows are of the system's STATIC and BUTTON classes (the default processing ends in their
// window procedures), with the host's standard properties and a few of their own in a small
// record. Their control procedures are in label.cpp and command_button.cpp.
#include "own_controls.h"
#include "std_names.h"
#include "win16/user.h"

namespace vbhost {
namespace {

// The name and type are copied from the standard table so that lookups by name, such as the one
// for "Caption" below, find standard properties too. The index stays unset until Number runs. A
// number the table lacks yields a view with only the standard mark and the number.
PropertyView Std(USHORT number) {
  PropertyView p;
  p.standard = true;
  p.stdNumber = number;
  if (const StdPropertyInfo* info = FindStdProperty(number)) {
    p.name = info->name;
    p.dataType = info->dataType;
    p.enumMax = info->enumMax;
  }
  return p;
}

// A property of the control's own, kept in its record: the host reads and writes the field,
// the control hears of each change by the set message first, and a form saves it.
PropertyView Own(const char* name, BYTE type, USHORT offset, std::vector<std::string> texts = {}) {
  PropertyView p;
  p.name = name;
  p.dataType = type;
  // The set message wins over the direct write: SetCustom sends it and returns, and the default
  // processing then writes the field.
  p.flags = type | PF_GETDATA | PF_SETDATA | PF_SETMSG | PF_SAVEDATA;
  p.offset = offset;
  // The highest value, not the count: Alignment's three texts give 2, so SetCustom refuses 3. It
  // must be worked out before the texts are moved away on the next line.
  p.enumMax = texts.empty() ? 0 : static_cast<BYTE>(texts.size() - 1);
  p.enumTexts = std::move(texts);
  return p;
}

EventView StdEvent(USHORT number) {
  EventView e;
  e.standard = true;
  e.stdNumber = number;
  if (const StdEventInfo* info = FindStdEvent(number)) {
    e.name = info->name;
    for (int i = 0; i < info->paramCount(); ++i) {
      e.paramNames.emplace_back(info->params[i]);
      e.paramTypes.push_back(ET_I2);
    }
    // Two 16-bit words for each parameter, since each is passed by reference as a far pointer:
    // MouseDown's four parameters make 8 words, Click's none make 0.
    e.paramWords = static_cast<USHORT>(2 * e.paramTypes.size());
  }
  return e;
}

// An index is the position in the list, and the property code subscripts view.properties with it.
// Run this once the lists are complete and before any index is read.
void Number(ModelView* v) {
  for (size_t i = 0; i < v->properties.size(); ++i) v->properties[i].index = static_cast<USHORT>(i);
  for (size_t i = 0; i < v->events.size(); ++i) v->events[i].index = static_cast<USHORT>(i);
}

ModelView LabelModel() {
  ModelView v;
  v.version = kHostVersion3;
  v.className = v.defaultName = kLabelClass;
  v.parentClassName = "STATIC";
  v.windowStyle = WS_CHILD | SS_LEFT;
  v.extraBytes = kOwnRecordSize;
  // The order here fixes the property indexes: CtlName is 0, Index 1, Alignment 2, BackColor 3,
  // Caption 4. An entry put in the middle shifts the ones after it.
  v.properties = {Std(kStdCtlName),
                  Std(kStdIndex),
                  Own("Alignment", DT_ENUM, kLabelAlignmentOffset,
                      {"0 - Left Justify", "1 - Right Justify", "2 - Center"}),
                  Std(kStdBackColor),
                  Std(kStdCaption),
                  Std(kStdDragIcon),
                  Std(kStdDragMode),
                  Std(kStdEnabled),
                  Std(kStdFontBold),
                  Std(kStdFontItalic),
                  Std(kStdFontName),
                  Std(kStdFontSize),
                  Std(kStdFontStrikethru),
                  Std(kStdFontUnderline),
                  Std(kStdForeColor),
                  Std(kStdHeight),
                  Std(kStdLeft),
                  Std(kStdMousePointer),
                  Std(kStdParent),
                  Std(kStdTabIndex),
                  Std(kStdTag),
                  Std(kStdTop),
                  Std(kStdVisible),
                  Std(kStdWidth)};
  v.events = {StdEvent(kEvClick),    StdEvent(kEvDblClick),  StdEvent(kEvDragDrop),
              StdEvent(kEvDragOver), StdEvent(kEvMouseDown), StdEvent(kEvMouseMove),
              StdEvent(kEvMouseUp)};
  Number(&v);
  // Caption has to stay in the list, as the pointer found is dereferenced at once.
  v.defaultProperty = static_cast<BYTE>(v.FindProperty("Caption")->index);
  // Event 0 is Click, which must therefore stay first in the list.
  v.defaultEvent = 0;
  return v;
}

ModelView CommandButtonModel() {
  ModelView v;
  v.version = kHostVersion3;
  v.flags = MODEL_FOCUSOK;
  v.className = v.defaultName = kCommandButtonClass;
  v.parentClassName = "BUTTON";
  v.windowStyle = WS_CHILD | BS_PUSHBUTTON;
  // Two 16-bit booleans, Cancel at 0 and Default at 2, fill the 4 bytes exactly; another field
  // needs a larger record, because fields reaching past extraBytes are neither read nor written.
  v.extraBytes = kOwnRecordSize;
  v.properties = {Std(kStdCtlName),
                  Std(kStdIndex),
                  Own("Cancel", DT_BOOL, kCancelOffset),
                  Std(kStdCaption),
                  Own("Default", DT_BOOL, kDefaultOffset),
                  Std(kStdDragIcon),
                  Std(kStdDragMode),
                  Std(kStdEnabled),
                  Std(kStdFontBold),
                  Std(kStdFontItalic),
                  Std(kStdFontName),
                  Std(kStdFontSize),
                  Std(kStdFontStrikethru),
                  Std(kStdFontUnderline),
                  Std(kStdHeight),
                  Std(kStdLeft),
                  Std(kStdMousePointer),
                  Std(kStdParent),
                  Std(kStdTabIndex),
                  Std(kStdTabStop),
                  Std(kStdTag),
                  Std(kStdTop),
                  Std(kStdVisible),
                  Std(kStdWidth),
                  Std(kStdHwnd)};
  v.events = {StdEvent(kEvClick),     StdEvent(kEvDragDrop),  StdEvent(kEvDragOver),
              StdEvent(kEvGotFocus),  StdEvent(kEvKeyDown),   StdEvent(kEvKeyPress),
              StdEvent(kEvKeyUp),     StdEvent(kEvLostFocus), StdEvent(kEvMouseDown),
              StdEvent(kEvMouseMove), StdEvent(kEvMouseUp)};
  Number(&v);
  v.defaultProperty = static_cast<BYTE>(v.FindProperty("Caption")->index);
  v.defaultEvent = 0;
  return v;
}

// Builds a class on top of a system class: the system's definition is copied, its window procedure
// is kept in the model, and the host's takes its place. If either class call fails, no model is
// added.
void Register(Host::State& s, ModelView view, CTLPROC proc, bool clickFromWindow,
              bool neverFocused) {
  WNDCLASS parent{};
  if (!GetClassInfo(0, view.parentClassName.c_str(), &parent)) return;
  auto model = std::make_unique<RegisteredModel>();
  // The view is moved from here, so everything below reads model->view.
  model->view = std::move(view);
  model->proc = proc;
  model->parentProc = parent.lpfnWndProc;
  model->clickFromWindow = clickFromWindow;
  model->neverFocused = neverFocused;
  // Starting from a copy keeps the parent's extra window bytes, cursor and background, which the
  // parent's procedure relies on when messages are passed on to it.
  WNDCLASS wc = parent;
  wc.style = parent.style | CS_GLOBALCLASS;
  wc.lpfnWndProc = ControlWindowProc;
  wc.hInstance = 0;
  wc.lpszMenuName = nullptr;
  wc.lpszClassName = model->view.className.c_str();
  model->view.classStyle = static_cast<USHORT>(parent.style);
  if (!RegisterClass(&wc)) return;
  // Added only once the window class exists, so a listed model can be used to create windows.
  s.models.push_back(std::move(model));
}

}  // namespace

void RegisterOwnModels(Host::State& s) {
  Register(s, LabelModel(), LabelProc, false, true);
  Register(s, CommandButtonModel(), CommandButtonProc, true, false);
}

// Models of the host's own are told apart by having no library and a parent procedure. Their
// windows should be destroyed beforehand, since UnregisterClass fails while one exists.
void UnregisterOwnModels(Host::State& s) {
  // The classes go before the models do, because the class names live in the models.
  for (const auto& m : s.models) {
    if (m->library == 0 && m->parentProc != nullptr) {
      UnregisterClass(m->view.className.c_str(), 0);
    }
  }
  std::erase_if(s.models,
                [](const auto& m) { return m->library == 0 && m->parentProc != nullptr; });
}

bool IsOwnClass(const Control& c, const char* className) {
  // The library test keeps a control from a library from matching, even if its class has the same
  // name.
  return c.model->library == 0 && c.model->view.className == className;
}

}  // namespace vbhost
