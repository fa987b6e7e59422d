/*
 * Queues what the panels ask for and does it when a message loop dispatches the matching message
 * to a hidden window. Post stores an action and posts kRunAction; Proc passes that to RunNext,
 * which takes the oldest action and picks the Run overload for its type. The overloads work on the
 * host, leave their outcome in the shared PanelModel and, where a scenario can repeat the step,
 * record it as a Lua statement. Create must come before Post, which otherwise drops the action,
 * and Destroy discards whatever still waits. The free functions turn property values into Lua
 * literals and into the texts of the list.
 */
#include "demo/tools.h"

#include <cinttypes>
#include <cstdio>

#include "demo/recorder.h"
#include "korun/help.h"
#include "locale/ansi_text.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace koreal::demo {
namespace {

constexpr const char* kToolClass = "KorealDemoTools";
constexpr UINT kRunAction = WM_USER + 1;
constexpr BYTE kHelpOnProperty = 1;

// Proc is static and is handed no object, so it finds the ToolWindow here. There is one slot,
// hence one working ToolWindow at a time.
ToolWindow*& Instance() {
  static ToolWindow* instance = nullptr;
  return instance;
}

// The decimal character as the control takes it: the first of sDecimal.
char DecimalCharacter() {
  char buffer[4];
  GetProfileString("intl", "sDecimal", ".", buffer, sizeof buffer);
  return buffer[0];
}

// The currency symbol as the control takes it: sCurrency cut to three characters.
std::string CurrencySymbol() {
  char buffer[4];
  GetProfileString("intl", "sCurrency", "$", buffer, sizeof buffer);
  return buffer;
}

// For failures only: 0 would read as a refusal too, so callers test for it first.
std::string ErrorText(ERR err) {
  switch (err) {
    case vbhost::kErrInvalidValue:
      return "380: the control refused the value";
    case vbhost::kErrTypeMismatch:
      return "13: that is not a value of the property's type";
    case vbhost::kErrOverflow:
      return "6: the value does not fit the property";
    case vbhost::kErrReadOnly:
      return "383: the property is read-only";
    case vbhost::kErrCantSetAtRunTime:
      return "382: the property cannot be set in this mode";
    case vbhost::kErrNoSuchProperty:
      return "438: no such property";
    case vbhost::kErrNotAnArray:
      return "343: the control is not in a control array";
    default:
      return std::to_string(err) + ": the host refused it";
  }
}

}  // namespace

std::string LuaValue(const vbhost::Value& v) {
  if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&v)) {
    char text[32];
    // Seventeen significant digits bring back the same double: 0.1 is written as
    // 0.10000000000000001. A whole number such as 2.0 prints as "2" and needs the ".0" added
    // below.
    std::snprintf(text, sizeof text, "%.17g", *d);
    std::string s = text;
    // A real stays a real when Lua reads it back.
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
  }
  return LuaQuote(std::get<std::string>(v));
}

// The order of the tests matters: an error hides the value, and an enumeration's text is preferred
// to the plain forms for booleans, colours and numbers.
std::string ShownValue(const PropertyRow& row) {
  // A property that does not apply (Index, of a control in no control array) shows blank.
  if (row.error == vbhost::kErrNotAnArray) return "";
  if (row.error != 0) {
    // Appended to one string: the error's text goes between the brackets where it is read.
    std::string shown = "(";
    shown += ErrorText(row.error);
    shown += ')';
    return shown;
  }
  if (const auto* s = std::get_if<std::string>(&row.value)) return Utf8FromCp1252(*s);
  if (const auto* d = std::get_if<double>(&row.value)) {
    char text[32];
    // Seven digits hide the noise of a single-precision value widened to double: 0.10000000149
    // shows as 0.1.
    std::snprintf(text, sizeof text, "%.7g", *d);
    return text;
  }
  const int64_t i = std::get<int64_t>(row.value);
  if (!row.enumTexts.empty()) {
    // Any nonzero boolean takes the second text, so a True held as -1 is not used as an index.
    const size_t at = row.type == DT_BOOL ? (i != 0 ? 1 : 0) : static_cast<size_t>(i);
    if (i >= 0 || row.type == DT_BOOL) {
      // A value with no text of its own falls through to the forms below: with three texts, 3
      // shows as "3".
      if (at < row.enumTexts.size()) return row.enumTexts[at];
    }
  }
  if (row.type == DT_BOOL) return i != 0 ? "True" : "False";
  if (row.type == DT_COLOR) {
    char text[16];
    // The cast keeps the low 32 bits, so a colour held as a negative number keeps its eight
    // digits: -2147483640 shows as &H80000008&.
    std::snprintf(text, sizeof text, "&H%08" PRIX32 "&", static_cast<uint32_t>(i));
    return text;
  }
  return std::to_string(i);
}

// The host, the event log and the model are held by reference and must outlive this object; the
// recorder may be null.
ToolWindow::ToolWindow(vbhost::Host& host, std::vector<std::string>& events, PanelModel& model,
                       std::vector<DemoLocale> locales, Recorder* recorder)
    : host_(host),
      events_(events),
      model_(model),
      locales_(std::move(locales)),
      recorder_(recorder) {}

ToolWindow::~ToolWindow() {
  Destroy();
}

bool ToolWindow::Create() {
  WNDCLASS wc{};
  wc.lpfnWndProc = Proc;
  wc.lpszClassName = kToolClass;
  if (!RegisterClass(&wc)) return false;
  // Set before the window is made, so that Proc has its object from the first message on.
  Instance() = this;
  hwnd_ = CreateWindow(kToolClass, "Tools", 0, 0, 0, 0, 0, 0, 0, 0, 0);
  return hwnd_ != 0;
}

// Can be called again, as the destructor does after an explicit call: the handle is 0 by then. The
// window goes before its class, which cannot be unregistered while a window of it exists.
void ToolWindow::Destroy() {
  if (hwnd_ != 0 && IsWindow(hwnd_)) DestroyWindow(hwnd_);
  if (hwnd_ != 0) UnregisterClass(kToolClass, 0);
  hwnd_ = 0;
  pending_.clear();
  // Another ToolWindow may have taken the slot since; its entry is left alone.
  if (Instance() == this) Instance() = nullptr;
}

void ToolWindow::Post(Action action) {
  if (hwnd_ == 0) return;
  // The message carries no data. Actions and messages are matched by order alone, one message for
  // each action, so the action has to be in the queue when its message arrives.
  pending_.push_back(std::move(action));
  ++posts_;
  PostMessage(hwnd_, kRunAction, 0, 0);
}

void ToolWindow::PostSet(HCTL hctl, USHORT index, vbhost::Value value) {
  Post(SetProperty{hctl, index, std::move(value)});
}

LRESULT ToolWindow::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == kRunAction && Instance() != nullptr) {
    Instance()->RunNext();
    return 0;
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}

void ToolWindow::RunNext() {
  if (pending_.empty()) return;
  const Action action = std::move(pending_.front());
  // Taken off the queue before it runs: should the action dispatch messages itself, a nested
  // RunNext gets the next action and not this one again. It also means that busy() can be false
  // while the last action is still running.
  pending_.pop_front();
  std::visit([this](const auto& a) { Run(a); }, action);
  // The demo's own business changes nothing the panels show.
  if (done_ && !std::holds_alternative<Call>(action)) done_();
}

std::string ToolWindow::NameOf(HCTL hctl) const {
  return host_.ControlName(hctl);
}

void ToolWindow::Record(const std::string& lua) {
  if (recorder_ != nullptr) recorder_->Statement(GetCurrentTime(), lua);
}

void ToolWindow::RecordAssignment(const std::string& lua, ERR err) {
  // A refused assignment is wrapped in pcall, with the error number behind it as a Lua comment.
  Record(err == 0 ? lua
                  : "pcall(function() " + lua + " end)  -- refused with " + std::to_string(err));
}

void ToolWindow::Run(const SetProperty& a) {
  vbhost::Host& host = host_;
  const vbhost::ModelView* model = host.ControlModel(a.hctl);
  // The control was chosen when the action was posted and may be gone by now, so handle and index
  // are checked again here.
  if (model == nullptr || a.index >= model->properties.size()) return;
  const std::string property = model->properties[a.index].name;
  const ERR err = assign_ ? assign_(a.hctl, a.index, a.value)
                          : host.SetPropertyByIndex(a.hctl, a.index, a.value);
  RecordAssignment(NameOf(a.hctl) + "." + property + " = " + LuaValue(a.value), err);
  model_.status = err == 0 ? property + " set" : property + ": " + ErrorText(err);
  // Read again after a refusal too, so that the list shows what the control really holds. Nothing
  // changes in the list if another control is selected.
  Run(ReadProperties{a.hctl});
}

void ToolWindow::Run(const PickColor& a) {
  const vbhost::ColorPick pick =
      pick_ ? pick_(a.hctl, a.property, a.colour) : host_.PickColor(a.hctl, a.property, a.colour);
  char colour[16];
  std::snprintf(colour, sizeof colour, "0x%08" PRIX32, static_cast<uint32_t>(a.colour));
  const std::string lua =
      "popup_color(" + NameOf(a.hctl) + ", " + LuaQuote(a.property) + ", " + colour + ")";
  RecordAssignment(lua, pick.error);
  // Tested before the error, since without a palette there was no pick whose error could be
  // described.
  if (!pick.paletteOpened) {
    model_.status = a.property + ": the host opened no palette for it";
  } else {
    model_.status = pick.error == 0 ? a.property + " picked in the palette"
                                    : a.property + ": " + ErrorText(pick.error);
  }
  Run(ReadProperties{a.hctl});
}

// Each control shows its amount again under the new settings. The control reads its text under
// whatever settings hold at the moment, so the amount is first taken from the text as the
// control reads it under the old ones (its digits, its first decimal character, a minus or an
// opening parenthesis anywhere for a negative amount), written with the new decimal character
// and assigned as the Text, which formats it anew. A box that still shows what the last switch
// gave it is assigned the amount that switch kept, so that no switch loses the decimals a
// layout before it showed (HeldAmounts). An empty box is formatted afresh by assigning a
// formatting property, MoneyFormat, to itself.
void ToolWindow::Run(const SwitchLocale& a) {
  if (a.index >= locales_.size()) return;
  vbhost::Host& host = host_;
  struct Shown {
    HCTL hctl;
    std::string name;
    std::string text;
  };
  // First pass: the names and texts are collected while the old settings still hold. Only controls
  // with a MoneyFormat property and a readable Text take part.
  std::vector<Shown> shown;
  std::vector<uint32_t> live;
  for (HCTL hctl : host.Controls()) {
    const vbhost::ModelView* model = host.ControlModel(hctl);
    vbhost::Value text;
    if (model == nullptr || model->FindProperty("MoneyFormat") == nullptr ||
        host.GetProperty(hctl, "Text", &text) != 0) {
      continue;
    }
    shown.push_back(Shown{hctl, NameOf(hctl), std::get<std::string>(text)});
    live.push_back(hctl);
  }
  held_.Keep(live);
  // The old decimal character and symbol have to be read before WriteIntl replaces them; the texts
  // collected above are written with these.
  const char oldDecimal = DecimalCharacter();
  const std::string oldSymbol = CurrencySymbol();
  const DemoLocale& locale = locales_[a.index];
  WriteIntl(locale);
  RecordLocale(locale);
  // Read back from the profile and not from the locale's keys, so that the default "." applies
  // where sDecimal is not set.
  const char newDecimal = DecimalCharacter();
  for (const Shown& s : shown) {
    if (!IsWindow(host.ControlHwnd(s.hctl))) continue;  // gone meanwhile
    if (s.text.empty()) {
      held_.Forget(s.hctl);
      vbhost::Value money;
      if (host.GetProperty(s.hctl, "MoneyFormat", &money) != 0) continue;
      RecordAssignment(s.name + ".MoneyFormat = " + s.name + ".MoneyFormat",
                       host.SetProperty(s.hctl, "MoneyFormat", money));
      continue;
    }
    const std::string amount = held_.AmountFor(s.hctl, s.text, oldSymbol, oldDecimal, newDecimal);
    RecordAssignment(s.name + ".Text = " + LuaQuote(amount),
                     host.SetProperty(s.hctl, "Text", vbhost::Value{amount}));
    // The control formats what it is assigned, so the text it shows now is read back and handed to
    // held_; the next switch can then tell whether the box still shows it. If it cannot be read,
    // the held amount is forgotten.
    vbhost::Value now;
    if (IsWindow(host.ControlHwnd(s.hctl)) && host.GetProperty(s.hctl, "Text", &now) == 0 &&
        std::holds_alternative<std::string>(now)) {
      held_.Showing(s.hctl, std::get<std::string>(now));
    } else {
      held_.Forget(s.hctl);
    }
  }
  model_.locale = a.index;
  model_.status = "locale: " + Utf8FromCp1252(locale.label);
  // A selected handle of 0 means that no control is selected.
  if (model_.selected != 0) Run(ReadProperties{model_.selected});
}

void ToolWindow::RecordLocale(const DemoLocale& locale) {
  // A locale without keys is recorded as intl(nil); otherwise the keys go into one table,
  // separated by commas.
  if (locale.keys.empty()) {
    Record("intl(nil)");
    return;
  }
  std::string lua = "intl{ ";
  for (size_t i = 0; i < locale.keys.size(); ++i) {
    lua += (i > 0 ? ", " : "") + IntlAssignment(locale.keys[i].first, locale.keys[i].second);
  }
  Record(lua + " }");
}

void ToolWindow::Run(const AskHelp& a) {
  vbhost::Host& host = host_;
  const vbhost::ModelView* model = host.ControlModel(a.hctl);
  if (model == nullptr || a.property >= model->properties.size()) return;
  // Counted before the message is sent: if the list has grown afterwards, the control passed the
  // request on to the host.
  const size_t hostBefore = host.HostHelpRequests().size();
  // The low byte says that the help is for a property, the high byte which one: property 5 gives
  // 0x0501.
  const WPARAM request = static_cast<WPARAM>(kHelpOnProperty | (a.property << 8));
  host.Send(a.hctl, VBM_HELP, request, LPARAM{0});
  char lua[64];
  std::snprintf(lua, sizeof lua, "send(%s, 0x%04X, 0x%04X, 0)", NameOf(a.hctl).c_str(), VBM_HELP,
                request);
  Record(lua);
  const std::string property = model->properties[a.property].name;
  if (host.HostHelpRequests().size() > hostBefore) {
    model_.help = HelpShown{property,
                            "The control leaves this property to the host's own help; the "
                            "host's reference describes it.",
                            "F1 on " + property};
    // Marks the runtime's requests up to now as seen, so that an earlier one does not count as
    // newer than this text.
    model_.helpRequestsSeen = korun::HelpRequests().size();
  }
  // A request the control answered itself shows in the runtime's help, which the panels watch.
}

void ToolWindow::Run(const ClearEvents&) {
  // Empties the caller's own log, which this object only refers to.
  events_.clear();
  Record("clear_events()");
}

void ToolWindow::Run(const ListControls&) {
  vbhost::Host& host = host_;
  model_.controls.clear();
  for (HCTL hctl : host.Controls()) {
    vbhost::Value tag;
    std::string text;
    // A control whose Tag cannot be read as a string is still listed, with an empty text.
    if (host.GetProperty(hctl, "Tag", &tag) == 0 && std::holds_alternative<std::string>(tag)) {
      text = Utf8FromCp1252(std::get<std::string>(tag));
    }
    model_.controls.emplace_back(host.ControlName(hctl), text);
  }
}

void ToolWindow::Run(const ReadHidden& a) {
  vbhost::Value value;
  const ERR err = host_.GetPropertyByIndex(a.hctl, a.index, &value);
  // Checked after the read, which may itself have acted on the control. hiddenReads is keyed by
  // property index alone, so a value of another control would turn up under the wrong one.
  if (a.hctl != model_.selected) return;
  model_.hiddenReads[a.index] = {err, value};
  // Rebuilds the rows with the stored result; the hidden property is not read a second time.
  Run(ReadProperties{a.hctl});
}

void ToolWindow::Run(const Call& a) {
  if (a.run) a.run();
}

// Runs just as a Call does, but being a type of its own it makes RunNext report it through done_.
void ToolWindow::Run(const Edit& a) {
  if (a.run) a.run();
}

void ToolWindow::Run(const ReadProperties& a) {
  vbhost::Host& host = host_;
  const vbhost::ModelView* model = host.ControlModel(a.hctl);
  if (model == nullptr) return;
  // Built aside and moved into the model only at the end, so the list never holds half of the
  // rows.
  std::vector<PropertyRow> rows;
  for (const vbhost::PropertyView& p : model->properties) {
    if (p.name.empty() || p.name == " ") continue;  // a version 1 placeholder
    PropertyRow row;
    // The property's own index is kept because skipped placeholders shift the rows: a row's place
    // in the list need not be its index.
    row.index = p.index;
    row.name = p.name;
    row.type = p.dataType;
    row.hidden = p.Has(PF_NOSHOW);
    for (const std::string& t : p.enumTexts) row.enumTexts.push_back(Utf8FromCp1252(t));
    if (!row.hidden) {
      row.error = host.GetPropertyByIndex(a.hctl, p.index, &row.value);
      // Set on failure as well: the outcome is known, and ShownValue puts the error in place of
      // the value.
      row.read = true;
    } else if (auto known = model_.hiddenReads.find(p.index); known != model_.hiddenReads.end()) {
      // A hidden property takes what ReadHidden stored, error included; one that was never asked
      // for stays unread.
      row.error = known->second.first;
      row.value = known->second.second;
      row.read = true;
    }
    rows.push_back(std::move(row));
  }
  if (a.hctl != model_.selected) return;  // the selection moved on meanwhile
  model_.properties = std::move(rows);
}

}  // namespace koreal::demo
