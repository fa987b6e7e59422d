// The designer's parts of the tool panels: the toolbox, the form's own properties when the form
// is selected, and the divider between the property list and the help.
#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "demo/panels.h"
#include "locale/ansi_text.h"

namespace koreal::demo {
namespace {

constexpr float kPictureSide = 28;  // the toolbox bitmaps' side, pixels
constexpr ImU32 kFace = IM_COL32(0xC0, 0xC0, 0xC0, 0xFF);
constexpr ImU32 kLight = IM_COL32(0xFF, 0xFF, 0xFF, 0xFF);
constexpr ImU32 kShadow = IM_COL32(0x80, 0x80, 0x80, 0xFF);
constexpr ImU32 kBlack = IM_COL32(0x00, 0x00, 0x00, 0xFF);

ImU32 Colour(uint32_t rgb) {
  return IM_COL32((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 0xFF);
}

// A picture, each pixel a square of `scale`, a run of one colour along a row one rectangle.
void DrawPicture(ImDrawList* list, const ToolPicture& p, ImVec2 at, float scale) {
  for (int y = 0; y < p.height; ++y) {
    int x = 0;
    while (x < p.width) {
      const uint32_t c = p.pixels[static_cast<size_t>(y) * p.width + x];
      int end = x + 1;
      while (end < p.width && p.pixels[static_cast<size_t>(y) * p.width + end] == c) ++end;
      list->AddRectFilled(ImVec2(at.x + x * scale, at.y + y * scale),
                          ImVec2(at.x + end * scale, at.y + (y + 1) * scale), Colour(c));
      x = end;
    }
  }
}

// A button of the 3.x look, raised or pressed in.
void DrawBevel(ImDrawList* list, ImVec2 a, ImVec2 b, bool pressed, float edge) {
  list->AddRectFilled(a, b, kFace);
  const ImU32 topLeft = pressed ? kShadow : kLight;
  const ImU32 bottomRight = pressed ? kLight : kShadow;
  list->AddRectFilled(a, ImVec2(b.x, a.y + edge), topLeft);
  list->AddRectFilled(a, ImVec2(a.x + edge, b.y), topLeft);
  list->AddRectFilled(ImVec2(a.x, b.y - edge), b, bottomRight);
  list->AddRectFilled(ImVec2(b.x - edge, a.y), b, bottomRight);
}

// The host's own tools, which have no bitmaps in a library: the pointer's arrow, the Label's
// letter, the CommandButton's small button.
void DrawOwnPicture(ImDrawList* list, const Tool& tool, ImVec2 a, float side, bool pressed) {
  DrawBevel(list, a, ImVec2(a.x + side, a.y + side), pressed, side / kPictureSide * 2);
  const float u = side / kPictureSide;
  const ImVec2 o(a.x + (pressed ? u : 0), a.y + (pressed ? u : 0));
  if (tool.kind == ToolKind::Pointer) {
    list->AddTriangleFilled(ImVec2(o.x + 9 * u, o.y + 5 * u), ImVec2(o.x + 9 * u, o.y + 21 * u),
                            ImVec2(o.x + 20 * u, o.y + 16 * u), kBlack);
    list->AddRectFilled(ImVec2(o.x + 13 * u, o.y + 16 * u), ImVec2(o.x + 16 * u, o.y + 24 * u),
                        kBlack);
    return;
  }
  if (tool.className == "Label") {
    const char* letter = "A";
    const ImVec2 size = ImGui::CalcTextSize(letter);
    list->AddText(ImVec2(o.x + (side - size.x) / 2, o.y + (side - size.y) / 2), kBlack, letter);
    return;
  }
  DrawBevel(list, ImVec2(o.x + 5 * u, o.y + 8 * u), ImVec2(o.x + 23 * u, o.y + 20 * u), false, u);
  list->AddRect(ImVec2(o.x + 4 * u, o.y + 7 * u), ImVec2(o.x + 24 * u, o.y + 21 * u), kBlack);
}

}  // namespace

// Run, Save and Stop with their keys, stacked beside the toolbox; the file's name, marked
// while it has unsaved changes; and the question a close with unsaved changes asks.
void ToolPanels::DrawDesignerBar() {
  const bool running = session_->running();
  ImGui::BeginGroup();
  ImGui::BeginDisabled(running);
  if (ImGui::SmallButton("Run (F5)")) session_->PostRun();
  Place("button:Run");
  if (ImGui::SmallButton("Save (Ctrl+S)")) session_->PostSave();
  Place("button:Save");
  ImGui::EndDisabled();
  ImGui::BeginDisabled(!running);
  if (ImGui::SmallButton("Stop (Shift+F5)")) session_->PostStop();
  Place("button:Stop");
  ImGui::EndDisabled();
  ImGui::EndGroup();
  if (!session_->file().empty()) {
    const std::string name = std::filesystem::path(session_->file()).filename().string();
    ImGui::TextDisabled("%s%s", session_->Dirty() ? "* " : "", name.c_str());
  }
  DrawClosePrompt();
}

// Asked in the tools' column, the only part of the window the panels draw in.
void ToolPanels::DrawClosePrompt() {
  constexpr const char* kTitle = "Unsaved changes";
  if (model_.closeAsked && !ImGui::IsPopupOpen(kTitle)) ImGui::OpenPopup(kTitle);
  if (!ImGui::IsPopupOpen(kTitle)) return;
  ImGui::SetNextWindowPos(ImVec2(static_cast<float>(column_.x + column_.w / 8),
                                 static_cast<float>(column_.y + column_.h / 3)));
  ImGui::SetNextWindowSize(ImVec2(static_cast<float>(column_.w * 3 / 4), 0));
  if (!ImGui::BeginPopupModal(kTitle, nullptr, ImGuiWindowFlags_NoMove)) return;
  ImGui::TextWrapped("Save the changes to %s before the window closes?", session_->file().c_str());
  const struct {
    const char* label;
    int answer;
  } kAnswers[] = {{"Save", 0}, {"Discard", 1}, {"Cancel", 2}};
  for (const auto& a : kAnswers) {
    if (a.answer != 0) ImGui::SameLine();
    if (ImGui::Button(a.label)) {
      model_.closeAnswer = a.answer;
      model_.closeAsked = false;
      ImGui::CloseCurrentPopup();
    }
    Place(std::string("prompt:") + a.label);
  }
  if (!model_.closeAsked && !model_.closeAnswer) ImGui::CloseCurrentPopup();
  ImGui::EndPopup();
}

void ToolPanels::DrawToolbox(int zoom) {
  const Toolbox& box = session_->toolbox();
  const float side = kPictureSide * static_cast<float>(std::max(zoom, 1));
  for (size_t i = 0; i < box.tools().size(); ++i) {
    if (i > 0) ImGui::SameLine(0, 2);
    DrawTool(box.tools()[i], i, side);
  }
  ImGui::SameLine();
  DrawDesignerBar();
  ImGui::Separator();
}

void ToolPanels::DrawTool(const Tool& tool, size_t index, float side) {
  ImGui::PushID(static_cast<int>(index));
  if (ImGui::InvisibleButton("tool", ImVec2(side, side))) session_->ChooseTool(index);
  const bool chosen = session_->toolbox().chosen() == index;
  ImDrawList* list = ImGui::GetWindowDrawList();
  const ImVec2 at = ImGui::GetItemRectMin();
  const ToolPicture& picture = chosen ? tool.pressed : tool.up;
  if (tool.kind == ToolKind::LibraryControl && !picture.pixels.empty()) {
    DrawPicture(list, picture, at, side / static_cast<float>(std::max(picture.width, 1)));
  } else {
    DrawOwnPicture(list, tool, at, side, chosen);
  }
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", tool.label.c_str());
  Place("tool:" + (tool.className.empty() ? std::string("Pointer") : tool.className));
  ImGui::PopID();
}

// The form's own Caption, Width and Height, typed and entered as the control's properties are.
void ToolPanels::DrawFormProperties(float height) {
  const FormModel& form = session_->form();
  ImGui::Text("Properties of %s", form.name().c_str());
  ImGui::TextDisabled("The form: drag its right or bottom edge to resize it");
  constexpr ImGuiTableFlags kTable =
      ImGuiTableFlags_Borders | ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp;
  if (!ImGui::BeginTable("form", 2, kTable, ImVec2(0, std::max(height, 80.0f)))) return;
  ImGui::TableSetupColumn("Property", ImGuiTableColumnFlags_WidthStretch, 0.4f);
  ImGui::TableSetupColumn("Value", ImGuiTableColumnFlags_WidthStretch, 0.6f);
  ImGui::TableHeadersRow();
  const std::string values[] = {Utf8FromCp1252(form.Caption()), std::to_string(form.Width()),
                                std::to_string(form.Height())};
  for (size_t i = 0; i < std::size(kFormProperties); ++i) {
    const std::string property = kFormProperties[i];
    ImGui::TableNextRow();
    ImGui::PushID(property.c_str());
    ImGui::TableSetColumnIndex(0);
    ImGui::TextUnformatted(property.c_str());
    Place("property:" + property);
    ImGui::TableSetColumnIndex(1);
    ImGui::SetNextItemWidth(-1);
    // Row indices above the control's own, so that one text field is edited at a time.
    const int id = 0x10000 + static_cast<int>(i);
    std::array<char, 2048> shown{};
    const bool editing = editing_ == id;
    if (!editing) std::strncpy(shown.data(), values[i].c_str(), shown.size() - 1);
    char* buffer = editing ? edit_.data() : shown.data();
    const bool entered =
        ImGui::InputText("##text", buffer, edit_.size(), ImGuiInputTextFlags_EnterReturnsTrue);
    Place("value:" + property);
    const bool active = ImGui::IsItemActive();
    if (active && !editing) {
      editing_ = id;
      edit_ = shown;
    }
    if (entered || ImGui::IsItemDeactivatedAfterEdit()) {
      session_->EnterFormProperty(property, editing ? edit_.data() : buffer);
    }
    if (!active && editing) editing_ = -1;
    ImGui::PopID();
  }
  ImGui::EndTable();
}

// A bar the person drags up or down: the help pane below it grows or shrinks, the property list
// above it takes what is left.
void ToolPanels::DrawDivider() {
  const float line = ImGui::GetTextLineHeightWithSpacing();
  ImGui::InvisibleButton("divider", ImVec2(-1, std::max(line * 0.4f, 4.0f)));
  Place("divider");
  const ImVec2 a = ImGui::GetItemRectMin();
  const ImVec2 b = ImGui::GetItemRectMax();
  const bool held = ImGui::IsItemActive();
  ImGui::GetWindowDrawList()->AddRectFilled(
      ImVec2(a.x, (a.y + b.y) / 2 - 1), ImVec2(b.x, (a.y + b.y) / 2 + 1),
      held || ImGui::IsItemHovered() ? IM_COL32(0x00, 0x00, 0x80, 0xFF) : kShadow);
  if (held && ImGui::GetIO().MouseDelta.y != 0) {
    constexpr float kLeastLines = 2;
    constexpr float kMostLines = 40;
    helpLines_ =
        std::clamp(helpLines_ - ImGui::GetIO().MouseDelta.y / line, kLeastLines, kMostLines);
  }
}

}  // namespace koreal::demo
