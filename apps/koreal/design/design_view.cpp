/*
 * Decides how each property row is shown and edited, and turns the designer's clicks and edits
 * into actions posted to the tool window. Select sets the control that the other methods work on
 * through the shared panel model, where a selection of 0 means none. EditorFor classifies a row,
 * and the choice and colour functions rely on its answer. Apart from posting, the methods change
 * only the panel model and the notes Follow keeps of its last read.
 */
#include "design/design_view.h"

#include "korun/help.h"
#include "locale/ansi_text.h"
#include "win16/clock.h"
#include "win16/display.h"

namespace koreal::demo {
namespace {

constexpr BYTE kHelpKindProperty = 1;
constexpr BYTE kHelpKindEvent = 2;

bool HoldsInteger(const PropertyRow& row) {
  return std::holds_alternative<int64_t>(row.value);
}

// What a help request was about, as the help panel names it.
std::string Describe(USHORT request, const vbhost::ModelView* model) {
  // The low byte is the kind and the high byte the index: 0x0301 is property 3 and 0x0302 is event
  // 3. An index past the model's list falls through to the general answer.
  const BYTE kind = LOBYTE(request);
  const BYTE index = HIBYTE(request);
  if (model != nullptr && kind == kHelpKindProperty && index < model->properties.size()) {
    return "the property " + model->properties[index].name;
  }
  if (model != nullptr && kind == kHelpKindEvent && index < model->events.size()) {
    return "the event " + model->events[index].name;
  }
  return "the control";
}

}  // namespace

// The order matters: an error means something only once the row has been read, and the
// not-an-array error must be caught before the general test, which would report it as a failure. A
// colour, boolean or enumeration whose value is not an integer ends as text, as does an
// enumeration without texts.
Editor EditorFor(const PropertyRow& row) {
  if (!row.read) return Editor::Unread;
  if (row.error == vbhost::kErrNotAnArray) return Editor::NotApplicable;
  if (row.error != 0) return Editor::Failed;
  if (row.type == DT_COLOR && HoldsInteger(row)) return Editor::Colour;
  const bool enumerated = row.type == DT_ENUM && !row.enumTexts.empty();
  if ((row.type == DT_BOOL || enumerated) && HoldsInteger(row)) return Editor::Choice;
  return Editor::Text;
}

std::vector<std::string> Choices(const PropertyRow& row) {
  if (EditorFor(row) != Editor::Choice) return {};
  if (row.enumTexts.empty()) return {"False", "True"};  // a boolean with no texts of its own
  return row.enumTexts;
}

int CurrentChoice(const PropertyRow& row) {
  if (EditorFor(row) != Editor::Choice) return -1;
  // The Choice editor is given only to rows holding an integer, so this get cannot throw.
  const int64_t value = std::get<int64_t>(row.value);
  if (row.type == DT_BOOL) return value != 0 ? 1 : 0;
  // With three texts the values 0 to 2 are choices, while 3 or a negative value gives -1.
  return value >= 0 && value < static_cast<int64_t>(Choices(row).size()) ? static_cast<int>(value)
                                                                         : -1;
}

DesignView::DesignView(vbhost::Host& host, PanelModel& model, ToolWindow& tools)
    : host_(host), model_(model), tools_(tools) {}

void DesignView::Select(HWND hwnd) {
  HCTL hctl = 0;
  for (HCTL c : host_.Controls()) {
    if (hwnd != 0 && host_.ControlHwnd(c) == hwnd) hctl = c;
  }
  model_.selected = hctl;
  model_.selectedName = hctl != 0 ? host_.ControlName(hctl) : "";
  // The old control's rows go at once; the list stays empty until the posted read has been carried
  // out.
  model_.properties.clear();
  model_.hiddenReads.clear();
  model_.helpPropertyChosen = false;
  if (hctl != 0) tools_.Post(ReadProperties{hctl});
}

void DesignView::Choose(USHORT property) {
  model_.helpProperty = property;
  // A separate flag is needed because 0 is a valid property index and cannot stand for no choice.
  model_.helpPropertyChosen = true;
}

void DesignView::AskHelpOnChosen() {
  if (model_.selected == 0 || !model_.helpPropertyChosen) {
    model_.status = "F1: choose a property in the list first";
    return;
  }
  tools_.Post(AskHelp{model_.selected, model_.helpProperty});
}

void DesignView::Follow(DWORD now) {
  if (model_.selected == 0 || !win16::TimeReached(now, readAt_ + kFollowGap) ||
      win16::DrawCount() == drawsAtRead_) {
    return;
  }
  // Both marks are taken when the read is posted, not when it is done. Further calls within the
  // gap therefore queue no second read, and anything drawn from here on counts towards the next
  // one.
  readAt_ = now;
  drawsAtRead_ = win16::DrawCount();
  tools_.Post(ReadProperties{model_.selected});
}

void DesignView::PickChoice(const PropertyRow& row, int choice) {
  const int count = static_cast<int>(Choices(row).size());
  // A row without a drop-down has a count of 0, so every choice is refused for it. Picking the
  // value already shown posts nothing.
  if (choice < 0 || choice >= count || choice == CurrentChoice(row)) return;
  // A boolean is True as -1, as the host keeps it.
  const int64_t value = row.type == DT_BOOL ? (choice != 0 ? -1 : 0) : choice;
  tools_.PostSet(model_.selected, row.index, vbhost::Value{value});
}

void DesignView::PickColour(const PropertyRow& row, ULONG colour) {
  if (EditorFor(row) != Editor::Colour) return;
  tools_.Post(PickColor{model_.selected, row.name, colour});
}

void DesignView::EnterText(const PropertyRow& row, const std::string& utf8) {
  tools_.PostSet(model_.selected, row.index, vbhost::Value{Cp1252FromUtf8(utf8)});
}

void DesignView::ReadHiddenValue(const PropertyRow& row) {
  tools_.Post(ReadHidden{model_.selected, row.index});
}

bool DesignView::TakeNewHelp() {
  const std::vector<korun::HelpRequest>& requests = korun::HelpRequests();
  if (requests.size() <= model_.helpRequestsSeen) return false;
  // All waiting requests are marked as seen but only the latest is shown.
  model_.helpRequestsSeen = requests.size();
  const korun::HelpRequest& r = requests.back();
  const korun::HelpTopic topic = korun::FindHelpTopic(r.request);
  const vbhost::ModelView* model =
      model_.selected != 0 ? host_.ControlModel(model_.selected) : nullptr;
  // With no selected control, or none with a model, the first control's model supplies the
  // property and event names.
  if (model == nullptr && !host_.Controls().empty()) {
    model = host_.ControlModel(host_.Controls().front());
  }
  model_.help.from = Describe(r.request, model) + ", from " + r.file;
  model_.help.title = topic.title.empty() ? "(no topic in the help text)" : topic.title;
  model_.help.text = topic.text;
  return true;
}

}  // namespace koreal::demo
