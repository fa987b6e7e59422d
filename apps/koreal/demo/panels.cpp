#include "demo/panels.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>

#include "demo/event_log.h"
#include "design/palette.h"
#include "locale/ansi_text.h"
#include "play/scenario.h"
#include "win16/display.h"

namespace koreal::demo {
namespace {

ImVec4 ColourOf(ULONG colour) {
  const uint32_t p = win16::PixelOfColor(colour);
  return ImVec4(((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f, 1.0f);
}

}  // namespace

ToolPanels::ToolPanels(Scenario& scenario, PanelModel& model, ToolWindow& tools, DesignView* design)
    : scenario_(scenario), model_(model), tools_(tools), design_(design) {}

// Where the item just drawn lies, for a test to click it. A window that appears is drawn hidden
// in its first frame while ImGui measures it, its items not yet where they will show: they are
// placed by the next frame, which the panels then ask for.
void ToolPanels::Place(const std::string& what) {
  if (ImGui::IsWindowAppearing()) {
    appearing_ = true;
    return;
  }
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  model_.places[what] = {static_cast<int>(min.x), static_cast<int>(min.y),
                         static_cast<int>(max.x - min.x), static_cast<int>(max.y - min.y)};
}

bool ToolPanels::Draw(const SDL_Rect& panel, const PanelStatus& status) {
  appearing_ = false;
  column_ = panel;
  ImGui::SetNextWindowPos(ImVec2(static_cast<float>(panel.x), static_cast<float>(panel.y)));
  ImGui::SetNextWindowSize(ImVec2(static_cast<float>(panel.w), static_cast<float>(panel.h)));
  constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                      ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                      ImGuiWindowFlags_NoBringToFrontOnFocus;
  ImGui::Begin("Tools", nullptr, kFixed);
  model_.places.clear();
  DrawHeader(status);
  const float line = ImGui::GetTextLineHeightWithSpacing();
  if (design_ != nullptr) {
    if (session_ != nullptr && session_->started()) {
      DrawToolbox(status.zoom);
    }
    DrawLocales();
    // The property list gets the room; the help below it what the person gave it by dragging
    // the divider; the event log a few lines.
    constexpr float kEventLines = 3;
    const float help = line * helpLines_;
    const float rows = ImGui::GetContentRegionAvail().y - help - line * (kEventLines + 3);
    if (session_ != nullptr && session_->started() && !session_->running() && model_.formSelected) {
      DrawFormProperties(rows);
    } else {
      DrawProperties(rows);
    }
    DrawDivider();
    DrawHelp(help);
    DrawEvents(std::max(ImGui::GetContentRegionAvail().y - line * 1.5f, line * 3));
  } else {
    DrawControls();
    DrawLocales();
    DrawEvents(std::max(ImGui::GetContentRegionAvail().y - line * 1.5f, line * 3));
  }
  ImGui::End();
  // A list that got other rows is measured in the frame that draws them; its scroll bar and
  // scrolling follow in the next one, which the panels then ask for.
  const size_t rows = model_.properties.size() + (model_.formSelected ? 1 : 0);
  if (rows != rowsDrawn_) appearing_ = true;
  rowsDrawn_ = rows;
  return appearing_;
}

void ToolPanels::DrawHeader(const PanelStatus& status) {
  ImGui::Text("%s view", design_ != nullptr ? "Design" : "Run");
  ImGui::SameLine();
  ImGui::TextDisabled("zoom %d, focus %s, beeps %d", status.zoom,
                      status.focus.empty() ? "none" : status.focus.c_str(), status.beeps);
  // The recording and the last action's outcome in a place of their own, as tall whether or
  // not they say anything, so that what is drawn below stays under the pointer when they come.
  constexpr ImGuiWindowFlags kStatus =
      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
  ImGui::BeginChild("status", ImVec2(0, ImGui::GetTextLineHeightWithSpacing() * 2), false, kStatus);
  if (!status.recording.empty()) ImGui::TextDisabled("Recording to %s", status.recording.c_str());
  if (!model_.status.empty()) ImGui::TextWrapped("%s", model_.status.c_str());
  ImGui::EndChild();
  ImGui::Separator();
}

// The controls whose Tag says what they show, a line each; the others (labels, buttons, which
// say what they are on the form itself) by name on one line, so that the event log keeps its
// room.
void ToolPanels::DrawControls() {
  std::string others;
  for (const auto& [name, tag] : model_.controls) {
    if (tag.empty()) {
      others += (others.empty() ? "" : ", ") + name;
      continue;
    }
    ImGui::BulletText("%s", name.c_str());
    ImGui::SameLine();
    ImGui::TextDisabled("%s", tag.c_str());
  }
  if (!others.empty()) {
    ImGui::Bullet();
    ImGui::TextDisabled("%s", others.c_str());
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", others.c_str());
  }
  ImGui::Separator();
}

// The log, newest first, of the kinds of event the filter lets through; `height` for the log
// and its filter together.
void ToolPanels::DrawEvents(float height) {
  ImGui::Separator();
  const std::vector<std::string>& events = scenario_.events();
  const std::vector<size_t>& shown = filter_.Through(events);
  if (shown.size() == events.size()) {
    ImGui::Text("Events, newest first (%zu)", events.size());
  } else {
    ImGui::Text("Events, newest first (%zu of %zu)", shown.size(), events.size());
  }
  ImGui::SameLine();
  if (ImGui::SmallButton("Clear")) tools_.Post(ClearEvents{});
  // The filter in the run view, where events fire; the design view's room is the property
  // list's.
  float filterRow = 0;
  if (design_ == nullptr) {
    for (size_t k = 0; k < kEventKinds; ++k) {
      const auto kind = static_cast<EventKind>(k);
      if (k > 0) ImGui::SameLine();
      bool on = filter_.shows(kind);
      if (ImGui::Checkbox(KindName(kind), &on)) filter_.Show(kind, on);
      Place(std::string("filter:") + KindName(kind));
    }
    filterRow = ImGui::GetFrameHeightWithSpacing();
  }
  const float line = ImGui::GetTextLineHeightWithSpacing();
  ImGui::BeginChild("events", ImVec2(0, std::max(height - filterRow, line * 3)), true);
  ImGuiListClipper clipper;
  clipper.Begin(static_cast<int>(shown.size()));
  while (clipper.Step()) {
    for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
      const std::string text = LogLine(events[shown[shown.size() - 1 - static_cast<size_t>(i)]]);
      ImGui::TextUnformatted(text.c_str());
    }
  }
  ImGui::EndChild();
}

std::vector<std::string> ToolPanels::LogShown() {
  const std::vector<std::string>& events = scenario_.events();
  const std::vector<size_t>& shown = filter_.Through(events);
  std::vector<std::string> lines;
  lines.reserve(shown.size());
  for (auto at = shown.rbegin(); at != shown.rend(); ++at) lines.push_back(LogLine(events[*at]));
  return lines;
}

// In the run view a list to pick from at a glance; in the design view, where the property
// list needs the room, a drop-down.
void ToolPanels::DrawLocales() {
  const std::vector<DemoLocale>& locales = tools_.locales();
  if (design_ != nullptr) {
    const std::string current = model_.locale < locales.size()
                                    ? Utf8FromCp1252(locales[model_.locale].label)
                                    : std::string("as WIN.INI has it");
    ImGui::SetNextItemWidth(-1);
    if (ImGui::BeginCombo("##locale", ("Locale: " + current).c_str())) {
      for (size_t i = 0; i < locales.size(); ++i) {
        const std::string label = Utf8FromCp1252(locales[i].label);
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
  model_.localePlaces.clear();
  for (size_t i = 0; i < locales.size(); ++i) {
    const std::string label = Utf8FromCp1252(locales[i].label);
    if (ImGui::Selectable(label.c_str(), model_.locale == i) && model_.locale != i) {
      tools_.Post(SwitchLocale{i});
    }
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
  if (!ImGui::BeginTable("properties", 2, kTable, ImVec2(0, std::max(height, 80.0f)))) return;
  ImGui::TableSetupScrollFreeze(0, 1);
  ImGui::TableSetupColumn("Property", ImGuiTableColumnFlags_WidthStretch, 0.4f);
  ImGui::TableSetupColumn("Value", ImGuiTableColumnFlags_WidthStretch, 0.6f);
  ImGui::TableHeadersRow();
  // The rows show below the headers, in the list's own scrolling window.
  const float rowsTop = ImGui::GetItemRectMax().y;
  const ImVec2 at = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  model_.places["properties"] = {static_cast<int>(at.x), static_cast<int>(rowsTop),
                                 static_cast<int>(size.x),
                                 static_cast<int>(at.y + size.y - rowsTop)};
  for (const PropertyRow& row : model_.properties) {
    ImGui::TableNextRow();
    ImGui::PushID(row.index);
    ImGui::TableSetColumnIndex(0);
    const bool chosen = model_.helpPropertyChosen && model_.helpProperty == row.index;
    if (row.hidden)
      ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    if (ImGui::Selectable(
            row.name.c_str(), chosen,
            ImGuiSelectableFlags_SpanAllColumns | ImGuiSelectableFlags_AllowItemOverlap)) {
      design_->Choose(row.index);
    }
    Place("property:" + row.name);
    if (row.hidden) ImGui::PopStyleColor();
    ImGui::TableSetColumnIndex(1);
    ImGui::SetNextItemWidth(-1);
    DrawValue(row);
    ImGui::PopID();
  }
  ImGui::EndTable();
}

void ToolPanels::DrawValue(const PropertyRow& row) {
  switch (EditorFor(row)) {
    case Editor::Unread:
      if (ImGui::SmallButton("read")) design_->ReadHiddenValue(row);
      Place("value:" + row.name);
      ImGui::SameLine();
      ImGui::TextDisabled("hidden from the property window");
      return;
    case Editor::Failed:
      ImGui::TextDisabled("%s", ShownValue(row).c_str());
      return;
    case Editor::NotApplicable:
      ImGui::TextUnformatted("");
      Place("value:" + row.name);
      return;
    case Editor::Colour:
      DrawColour(row);
      return;
    case Editor::Choice:
      DrawChoice(row);
      return;
    case Editor::Text:
      DrawText(row);
      return;
  }
}

// Enumerations by their texts, booleans as True and False (or their own two texts).
void ToolPanels::DrawChoice(const PropertyRow& row) {
  const std::vector<std::string> texts = Choices(row);
  const int current = CurrentChoice(row);
  const bool open = ImGui::BeginCombo("##choice", ShownValue(row).c_str());
  Place("value:" + row.name);
  if (!open) return;
  for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
    const std::string& text = texts[static_cast<size_t>(i)];
    if (ImGui::Selectable(text.c_str(), i == current)) design_->PickChoice(row, i);
    Place("choice:" + text);
  }
  ImGui::EndCombo();
}

// A colour through the host's palette: the property's popup is asked of the control, which
// may redirect the pick to a colour of its own.
void ToolPanels::DrawColour(const PropertyRow& row) {
  const auto colour = static_cast<ULONG>(std::get<int64_t>(row.value));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1.0f);
  ImGui::ColorButton("##swatch", ColourOf(colour), ImGuiColorEditFlags_NoTooltip);
  ImGui::PopStyleVar();
  ImGui::SameLine();
  if (ImGui::Button((ShownValue(row) + " ...").c_str())) ImGui::OpenPopup("palette");
  Place("value:" + row.name);
  // The palette opens inside the tools' column, which is all of the window the panels draw in:
  // placed by ImGui beside the row, a palette taller than the window would reach over the
  // form, where it is cut off. One taller than the column scrolls.
  // (Only for an open one: what is set for the next window goes to whichever window begins.)
  if (!ImGui::IsPopupOpen("palette")) return;
  ImGui::SetNextWindowPos(ImVec2(static_cast<float>(column_.x), static_cast<float>(column_.y)));
  ImGui::SetNextWindowSizeConstraints(
      ImVec2(0, 0), ImVec2(static_cast<float>(column_.w), static_cast<float>(column_.h)));
  if (!ImGui::BeginPopup("palette")) return;
  // Every swatch has a border, so that a white one shows on the light panels.
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1.0f);
  ImGui::PushStyleColor(ImGuiCol_Border, ImVec4(0.25f, 0.25f, 0.25f, 1.0f));
  ImGui::Text("The host's palette for %s", row.name.c_str());
  const std::span<const PaletteColour> basic = BasicColours();
  for (size_t i = 0; i < basic.size(); ++i) {
    if (i % 8 != 0) ImGui::SameLine();
    ImGui::PushID(static_cast<int>(i));
    if (ImGui::ColorButton(basic[i].name, ColourOf(basic[i].colour))) {
      design_->PickColour(row, basic[i].colour);
      ImGui::CloseCurrentPopup();
    }
    Place(std::string("colour:") + basic[i].name);
    ImGui::PopID();
  }
  ImGui::Separator();
  for (const PaletteColour& system : SystemColours()) {
    ImGui::ColorButton("##system", ColourOf(system.colour), ImGuiColorEditFlags_NoTooltip);
    ImGui::SameLine();
    if (ImGui::Selectable(system.name)) {
      design_->PickColour(row, system.colour);
      ImGui::CloseCurrentPopup();
    }
    Place(std::string("colour:") + system.name);
  }
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
  ImGui::EndPopup();
}

// Strings and numbers are typed; the host reads a number out of the text as a program's
// assignment of a text would, and refuses what is none.
void ToolPanels::DrawText(const PropertyRow& row) {
  std::array<char, 2048> shown{};
  const bool editing = editing_ == row.index;
  if (!editing) {
    const std::string text = ShownValue(row);
    std::strncpy(shown.data(), text.c_str(), shown.size() - 1);
  }
  char* buffer = editing ? edit_.data() : shown.data();
  const bool entered =
      ImGui::InputText("##text", buffer, edit_.size(), ImGuiInputTextFlags_EnterReturnsTrue);
  Place("value:" + row.name);
  const bool active = ImGui::IsItemActive();
  if (active && !editing) {
    editing_ = row.index;
    edit_ = shown;
  }
  if (active && ImGui::IsKeyPressed(SDL_SCANCODE_F1)) {
    design_->Choose(row.index);
    design_->AskHelpOnChosen();
  }
  if (entered || ImGui::IsItemDeactivatedAfterEdit()) {
    design_->EnterText(row, editing ? edit_.data() : buffer);
  }
  if (!active && editing) editing_ = -1;
}

void ToolPanels::DrawHelp(float height) {
  ImGui::BeginChild("help", ImVec2(0, height), true);
  const ImVec2 at = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  model_.places["help"] = {static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(size.x),
                           static_cast<int>(size.y)};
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
