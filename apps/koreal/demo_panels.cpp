/*
 * Draws the tool panels anew each frame from the panel model and the scenario, and turns clicks
 * and typing into requests posted to the tool window. Draw is the entry: it stacks the header,
 * locales and events, with the control list in the run view or the properties and help in the
 * design view. Changes to a control's property, the locale or the event list are posted, while the
 * property chosen for help and the text being typed are kept here or in the model. TakeNewHelp
 * stands apart from drawing and moves the latest help request into the model, where DrawHelp finds
 * it.
 */
#include "demo_panels.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>

#include "demo_text.h"
#include "korun/help.h"
#include "scenario.h"
#include "win16/display.h"

namespace koreal::demo {
namespace {

constexpr BYTE kHelpKindProperty = 1;
constexpr BYTE kHelpKindEvent = 2;

// Colours are 0x00BBGGRR, with red in the lowest byte: 0x0000FF is red and 0xFF0000 blue.
struct PaletteColour {
  ULONG colour;
  const char* name;
};

// The host's palette: the sixteen colours of the VGA, then the system colours by name.
constexpr PaletteColour kPalette[] = {
    {0x000000, "Black"}, {0x000080, "Maroon"},  {0x008000, "Green"}, {0x008080, "Olive"},
    {0x800000, "Navy"},  {0x800080, "Purple"},  {0x808000, "Teal"},  {0xC0C0C0, "Silver"},
    {0x808080, "Grey"},  {0x0000FF, "Red"},     {0x00FF00, "Lime"},  {0x00FFFF, "Yellow"},
    {0xFF0000, "Blue"},  {0xFF00FF, "Fuchsia"}, {0xFFFF00, "Aqua"},  {0xFFFFFF, "White"},
};
// The order matters: an entry's position is the system colour's number that DrawColour posts.
constexpr const char* kSystemColours[] = {
    "Scroll bars",
    "Desktop",
    "Active title bar",
    "Inactive title bar",
    "Menu bar",
    "Window background",
    "Window frame",
    "Menu text",
    "Window text",
    "Active title text",
    "Active border",
    "Inactive border",
    "Application work space",
    "Highlight",
    "Highlighted text",
    "Button face",
    "Button shadow",
    "Disabled text",
    "Button text",
    "Inactive title text",
    "Button highlight",
};
// Set in a colour, this bit makes the low part a system colour's number: 0x8000000F is entry 15,
// "Button face".
constexpr ULONG kSystemColourBit = 0x80000000;

// The pixel is 0x00RRGGBB, the reverse of the colour's own byte order, and ImGui wants each part
// from 0 to 1, so 255 becomes 1.0.
ImVec4 ColourOf(ULONG colour) {
  const uint32_t p = win16::PixelOfColor(colour);
  return ImVec4(((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f, 1.0f);
}

// The low byte of a request is its kind and the high byte an index: 0x0301 is kind 1, index 3, the
// model's fourth property. Without a model, or with an index past its list, the answer falls back
// to the control as a whole.
std::string Describe(USHORT request, const vbhost::ModelView* model) {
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

ToolPanels::ToolPanels(Scenario& scenario, PanelModel& model, ToolWindow& tools, bool design)
    : scenario_(scenario), model_(model), tools_(tools), design_(design) {}

bool ToolPanels::TakeNewHelp() {
  const std::vector<korun::HelpRequest>& requests = korun::HelpRequests();
  if (requests.size() <= model_.helpRequestsSeen) return false;
  // Only the newest request is shown; others that came since the last call are counted as seen and
  // skipped.
  model_.helpRequestsSeen = requests.size();
  const korun::HelpRequest& r = requests.back();
  const korun::HelpTopic topic = korun::FindHelpTopic(r.request);
  const vbhost::ModelView* model =
      model_.selected != 0 ? scenario_.host().ControlModel(model_.selected) : nullptr;
  // With nothing selected, as when help is asked from the form itself, the first control's model
  // supplies the names.
  if (model == nullptr && !scenario_.host().Controls().empty()) {
    model = scenario_.host().ControlModel(scenario_.host().Controls().front());
  }
  model_.help.from = Describe(r.request, model) + ", from " + r.file;
  // The title must not stay empty, because DrawHelp takes an empty one to mean that no help was
  // asked for yet.
  model_.help.title = topic.title.empty() ? "(no topic in the help text)" : topic.title;
  model_.help.text = topic.text;
  return true;
}

void ToolPanels::AskHelpOnChosenProperty() {
  // Property index 0 is a valid choice, so a flag of its own tells whether one was chosen.
  if (model_.selected == 0 || !model_.helpPropertyChosen) {
    model_.status = "F1: choose a property in the list first";
    return;
  }
  tools_.Post(AskHelp{model_.selected, model_.helpProperty});
}

void ToolPanels::Draw(const SDL_Rect& panel, const PanelStatus& status) {
  // Place and size are set every frame, so the panels follow the window when its layout changes.
  ImGui::SetNextWindowPos(ImVec2(static_cast<float>(panel.x), static_cast<float>(panel.y)));
  ImGui::SetNextWindowSize(ImVec2(static_cast<float>(panel.w), static_cast<float>(panel.h)));
  constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                      ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                      ImGuiWindowFlags_NoBringToFrontOnFocus;
  ImGui::Begin("Tools", nullptr, kFixed);
  DrawHeader(status);
  const float line = ImGui::GetTextLineHeightWithSpacing();
  if (design_) {
    DrawLocales();
    // Fifteen lines are kept back for the help and the events below: with 800 pixels left and
    // lines of 20, the table gets 500.
    DrawProperties(ImGui::GetContentRegionAvail().y - line * 15);
    DrawHelp();
    // The line and a half left out is room for the separator and heading that DrawEvents puts
    // above its list; the list itself keeps at least three lines.
    DrawEvents(std::max(ImGui::GetContentRegionAvail().y - line * 1.5f, line * 3));
  } else {
    DrawControls();
    DrawLocales();
    DrawEvents(std::max(ImGui::GetContentRegionAvail().y - line * 1.5f, line * 3));
  }
  ImGui::End();
}

void ToolPanels::DrawHeader(const PanelStatus& status) {
  ImGui::Text("%s view", design_ ? "Design" : "Run");
  ImGui::SameLine();
  ImGui::TextDisabled("zoom %d, focus %s, beeps %d", status.zoom,
                      status.focus.empty() ? "none" : status.focus.c_str(), status.beeps);
  if (!status.recording.empty()) ImGui::TextDisabled("Recording to %s", status.recording.c_str());
  // Texts go in as arguments to "%s", so that a percent sign in them is not read as a format.
  if (!model_.status.empty()) ImGui::TextWrapped("%s", model_.status.c_str());
  ImGui::Separator();
}

void ToolPanels::DrawControls() {
  for (const auto& [name, tag] : model_.controls) {
    ImGui::BulletText("%s", name.c_str());
    if (tag.empty()) continue;
    ImGui::SameLine();
    ImGui::TextDisabled("%s", tag.c_str());
  }
  ImGui::Separator();
}

void ToolPanels::DrawEvents(float height) {
  ImGui::Separator();
  const std::vector<std::string>& events = scenario_.events();
  ImGui::Text("Events, newest first (%zu)", events.size());
  ImGui::SameLine();
  if (ImGui::SmallButton("Clear")) tools_.Post(ClearEvents{});
  ImGui::BeginChild("events", ImVec2(0, height), true);
  // The clipper hands out only the rows in view, so a long log costs no conversion for lines
  // scrolled away.
  ImGuiListClipper clipper;
  clipper.Begin(static_cast<int>(events.size()));
  while (clipper.Step()) {
    for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
      // Events are stored oldest first, so the index is turned round: of ten events, row 0 shows
      // number 9. They are Windows-1252 and ImGui draws UTF-8.
      const std::string line = Utf8FromCp1252(events[events.size() - 1 - static_cast<size_t>(i)]);
      ImGui::TextUnformatted(line.c_str());
    }
  }
  ImGui::EndChild();
}

// In the run view a list to pick from at a glance; in the design view, where the property
// list needs the room, a drop-down.
void ToolPanels::DrawLocales() {
  const std::vector<DemoLocale>& locales = tools_.locales();
  if (design_) {
    // An index past the list means that none of the demo's locales is in force.
    const std::string current = model_.locale < locales.size()
                                    ? Utf8FromCp1252(locales[model_.locale].label)
                                    : std::string("as WIN.INI has it");
    ImGui::SetNextItemWidth(-1);
    if (ImGui::BeginCombo("##locale", ("Locale: " + current).c_str())) {
      for (size_t i = 0; i < locales.size(); ++i) {
        const std::string label = Utf8FromCp1252(locales[i].label);
        // A click on the entry already in force posts nothing.
        if (ImGui::Selectable(label.c_str(), model_.locale == i) && model_.locale != i) {
          tools_.Post(SwitchLocale{i});
        }
      }
      ImGui::EndCombo();
    }
    ImGui::Separator();
    return;
  }
  ImGui::Text("Locale: the [intl] section of WIN.INI");
  // The places are gathered anew each frame in the order of the locales, so place i belongs to
  // locale i. Only the run view's list records them.
  model_.localePlaces.clear();
  for (size_t i = 0; i < locales.size(); ++i) {
    const std::string label = Utf8FromCp1252(locales[i].label);
    if (ImGui::Selectable(label.c_str(), model_.locale == i) && model_.locale != i) {
      tools_.Post(SwitchLocale{i});
    }
    // These are the bounds of the item drawn last, so they have to be read before another widget
    // follows.
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    model_.localePlaces.push_back({static_cast<int>(min.x), static_cast<int>(min.y),
                                   static_cast<int>(max.x - min.x),
                                   static_cast<int>(max.y - min.y)});
  }
  ImGui::Separator();
}

void ToolPanels::DrawProperties(float height) {
  if (model_.selected == 0) {
    ImGui::TextWrapped("Click a control on the form to list its properties.");
    return;
  }
  ImGui::Text("Properties of %s", model_.selectedName.c_str());
  ImGui::TextDisabled("Choose one and press F1 for its help");
  constexpr ImGuiTableFlags kTable = ImGuiTableFlags_Borders | ImGuiTableFlags_RowBg |
                                     ImGuiTableFlags_ScrollY | ImGuiTableFlags_SizingStretchProp;
  // The table keeps at least 80 pixels even when the height passed in is small or negative.
  // EndTable may be called only when BeginTable returned true, hence the early return.
  if (!ImGui::BeginTable("properties", 2, kTable, ImVec2(0, std::max(height, 80.0f)))) return;
  ImGui::TableSetupScrollFreeze(0, 1);
  ImGui::TableSetupColumn("Property", ImGuiTableColumnFlags_WidthStretch, 0.4f);
  ImGui::TableSetupColumn("Value", ImGuiTableColumnFlags_WidthStretch, 0.6f);
  ImGui::TableHeadersRow();
  for (const PropertyRow& row : model_.properties) {
    ImGui::TableNextRow();
    // The rows use the same widget labels, such as "##text" and "read", and ImGui tells them apart
    // by this id.
    ImGui::PushID(row.index);
    ImGui::TableSetColumnIndex(0);
    const bool chosen = model_.helpPropertyChosen && model_.helpProperty == row.index;
    if (row.hidden)
      ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    // The selectable covers the whole row; allowing overlap lets the value's own widget in the
    // second column still take clicks.
    if (ImGui::Selectable(
            row.name.c_str(), chosen,
            ImGuiSelectableFlags_SpanAllColumns | ImGuiSelectableFlags_AllowItemOverlap)) {
      model_.helpProperty = row.index;
      model_.helpPropertyChosen = true;
    }
    if (row.hidden) ImGui::PopStyleColor();
    ImGui::TableSetColumnIndex(1);
    ImGui::SetNextItemWidth(-1);
    DrawValue(row);
    ImGui::PopID();
  }
  ImGui::EndTable();
}

void ToolPanels::DrawValue(const PropertyRow& row) {
  // The order of the cases matters: a value not yet read or read with an error is dealt with
  // before its type is looked at. The choice and colour editors are reached only with an int64_t,
  // which their std::get relies on. An enumeration without texts is typed like a number.
  if (!row.read) {
    if (ImGui::SmallButton("read")) tools_.Post(ReadHidden{model_.selected, row.index});
    ImGui::SameLine();
    ImGui::TextDisabled("hidden from the property window");
  } else if (row.error != 0) {
    ImGui::TextDisabled("%s", ShownValue(row).c_str());
  } else if (row.type == DT_COLOR && std::holds_alternative<int64_t>(row.value)) {
    DrawColour(row);
  } else if ((row.type == DT_BOOL || (row.type == DT_ENUM && !row.enumTexts.empty())) &&
             std::holds_alternative<int64_t>(row.value)) {
    DrawChoice(row);
  } else {
    DrawText(row);
  }
}

// Enumerations by their texts, booleans as True and False (or their own two texts).
void ToolPanels::DrawChoice(const PropertyRow& row) {
  std::vector<std::string> texts = row.enumTexts;
  if (texts.empty() && row.type == DT_BOOL) texts = {"False", "True"};
  const int64_t value = std::get<int64_t>(row.value);
  // Any nonzero boolean selects the second text, while an enumeration's value is itself the
  // position in the list. A value outside the list highlights no entry.
  const int current = row.type == DT_BOOL ? (value != 0 ? 1 : 0) : static_cast<int>(value);
  const std::string shown = ShownValue(row);
  if (!ImGui::BeginCombo("##choice", shown.c_str())) return;
  for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
    if (ImGui::Selectable(texts[static_cast<size_t>(i)].c_str(), i == current) && i != current) {
      // True is posted as -1, Basic's own True, and an enumeration as the entry's position.
      const int64_t chosen = row.type == DT_BOOL ? (i != 0 ? -1 : 0) : i;
      tools_.PostSet(model_.selected, row.index, vbhost::Value{chosen});
    }
  }
  ImGui::EndCombo();
}

// A colour through the host's palette: the property's popup is asked of the control, which
// may redirect the pick to a colour of its own.
void ToolPanels::DrawColour(const PropertyRow& row) {
  // The cast keeps the low 32 bits, so a system colour stored as a negative number keeps its mark:
  // -2147483633 becomes 0x8000000F.
  const auto colour = static_cast<ULONG>(std::get<int64_t>(row.value));
  ImGui::ColorButton("##swatch", ColourOf(colour), ImGuiColorEditFlags_NoTooltip);
  ImGui::SameLine();
  const std::string shown = ShownValue(row);
  if (ImGui::Button((shown + " ...").c_str())) ImGui::OpenPopup("palette");
  if (!ImGui::BeginPopup("palette")) return;
  ImGui::Text("The host's palette for %s", row.name.c_str());
  for (size_t i = 0; i < std::size(kPalette); ++i) {
    // Entries 0 and 8 start a line, which gives two rows of eight.
    if (i % 8 != 0) ImGui::SameLine();
    ImGui::PushID(static_cast<int>(i));
    if (ImGui::ColorButton(kPalette[i].name, ColourOf(kPalette[i].colour))) {
      tools_.Post(PickColor{model_.selected, row.name, kPalette[i].colour});
      ImGui::CloseCurrentPopup();
    }
    ImGui::PopID();
  }
  ImGui::Separator();
  for (size_t i = 0; i < std::size(kSystemColours); ++i) {
    const ULONG system = kSystemColourBit | static_cast<ULONG>(i);
    ImGui::ColorButton("##system", ColourOf(system), ImGuiColorEditFlags_NoTooltip);
    ImGui::SameLine();
    if (ImGui::Selectable(kSystemColours[i])) {
      tools_.Post(PickColor{model_.selected, row.name, system});
      ImGui::CloseCurrentPopup();
    }
  }
  ImGui::EndPopup();
}

// Strings and numbers are typed; the host reads a number out of the text as a program's
// assignment of a text would, and refuses what is none.
void ToolPanels::DrawText(const PropertyRow& row) {
  std::array<char, 2048> shown{};
  // One row at a time is being edited, and -1 stands for none. That row types into edit_, which
  // lasts from frame to frame; the others show their current value from a buffer filled anew each
  // frame.
  const bool editing = editing_ == row.index;
  if (!editing) {
    const std::string text = ShownValue(row);
    // The array starts as zeros and its last byte is never written, so the text is ended even when
    // it is cut at 2047 bytes.
    std::strncpy(shown.data(), text.c_str(), shown.size() - 1);
  }
  char* buffer = editing ? edit_.data() : shown.data();
  const bool entered =
      ImGui::InputText("##text", buffer, edit_.size(), ImGuiInputTextFlags_EnterReturnsTrue);
  const bool active = ImGui::IsItemActive();
  if (active && !editing) {
    editing_ = row.index;
    // On the first active frame the shown text becomes the start of the edit, along with anything
    // ImGui has already changed in it.
    edit_ = shown;
  }
  if (active && ImGui::IsKeyPressed(SDL_SCANCODE_F1)) {
    // The row is chosen first, so that F1 inside a text field asks about that field and not about
    // an earlier choice.
    model_.helpProperty = row.index;
    model_.helpPropertyChosen = true;
    AskHelpOnChosenProperty();
  }
  // Enter posts the text, and so does leaving the field after a change. Both may hold in one
  // frame, and the single test then posts once.
  if (entered || ImGui::IsItemDeactivatedAfterEdit()) {
    tools_.PostSet(model_.selected, row.index,
                   vbhost::Value{Cp1252FromUtf8(editing ? edit_.data() : buffer)});
  }
  // Only the row being edited ends the edit; otherwise an idle row drawn later in the frame would
  // end another's.
  if (!active && editing) editing_ = -1;
}

void ToolPanels::DrawHelp() {
  // Nine lines of text, out of the fifteen that Draw keeps back below the property table.
  ImGui::BeginChild("help", ImVec2(0, ImGui::GetTextLineHeightWithSpacing() * 9), true);
  if (model_.help.title.empty()) {
    ImGui::TextWrapped(
        "Help: press F1 on a property, or double-click the control with the right mouse "
        "button.");
  } else {
    ImGui::TextDisabled("Help on %s", model_.help.from.c_str());
    ImGui::TextWrapped("%s", model_.help.title.c_str());
    ImGui::TextWrapped("%s", model_.help.text.c_str());
  }
  ImGui::EndChild();
}

}  // namespace koreal::demo
