/*
 * Runs ImGui on an SDL renderer: it loads a font, turns the font atlas into a texture, feeds SDL
 * events to ImGui and draws each finished frame as clipped triangles. Init has to succeed before
 * the rest is used; then each frame takes its events through Process, is opened by NewFrame,
 * filled with widgets and drawn by Render. The font texture belongs to the renderer given to Init,
 * so the layer has to be destroyed before that renderer.
 */
#include "demo_imgui.h"

#include <backends/imgui_impl_sdl.h>
#include <fontconfig/fontconfig.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>

namespace koreal::demo {
namespace {

// ImGui's triangles, list by list, each command clipped to its rectangle.
void DrawLists(SDL_Renderer* renderer, const ImDrawData* data) {
  // The caller's clip is saved here and put back at the end, since each command below sets its
  // own.
  SDL_Rect oldClip;
  SDL_RenderGetClipRect(renderer, &oldClip);
  const bool hadClip = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    const ImDrawVert* vertices = list->VtxBuffer.Data;
    const ImDrawIdx* indices = list->IdxBuffer.Data;
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback != nullptr) {
        cmd.UserCallback(list, &cmd);
        continue;
      }
      // Clip rectangles come in ImGui's coordinates, so the display's origin is subtracted and the
      // result cut to the display: with the origin at 0, a clip from x -10 to 50 becomes 0 to 50.
      const float x0 = std::max(cmd.ClipRect.x - data->DisplayPos.x, 0.0f);
      const float y0 = std::max(cmd.ClipRect.y - data->DisplayPos.y, 0.0f);
      const float x1 = std::min(cmd.ClipRect.z - data->DisplayPos.x, data->DisplaySize.x);
      const float y1 = std::min(cmd.ClipRect.w - data->DisplayPos.y, data->DisplaySize.y);
      if (x1 <= x0 || y1 <= y0) continue;
      const SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                          static_cast<int>(y1 - y0)};
      SDL_RenderSetClipRect(renderer, &clip);
      // A command's indices count from its own vertex offset, so the vertex pointer moves up by it
      // and the count shrinks by as much.
      const ImDrawVert* v = vertices + cmd.VtxOffset;
      const int count = list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset);
      constexpr int kStride = sizeof(ImDrawVert);
      SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.GetTexID()),
                            reinterpret_cast<const float*>(&v->pos), kStride,
                            reinterpret_cast<const SDL_Color*>(&v->col), kStride,
                            reinterpret_cast<const float*>(&v->uv), kStride, count,
                            indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount),
                            sizeof(ImDrawIdx));
    }
  }
  SDL_RenderSetClipRect(renderer, hadClip ? &oldClip : nullptr);
}

}  // namespace

// Fontconfig answers with its nearest match, which may be another font than the one named. The
// result is empty when no file is found.
std::string PanelFontFile() {
  std::string file;
  if (FcInit() == FcFalse) return file;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:style=Book"));
  if (pattern == nullptr) return file;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcChar8* path = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    // The path is owned by the match, so it is copied before the match is destroyed.
    file = reinterpret_cast<const char*>(path);
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

ImGuiLayer::~ImGuiLayer() {
  if (started_) {
    // The backend keeps its data in the ImGui context, so it is shut down while the context still
    // exists.
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  if (font_ != nullptr) SDL_DestroyTexture(font_);
}

bool ImGuiLayer::Init(SDL_Window* window, SDL_Renderer* renderer, float fontPixels,
                      std::string* error) {
  renderer_ = renderer;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  started_ = true;
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the panels' places are fixed; nothing to remember
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;  // the demo decides the cursor
  io.ConfigInputTextCursorBlink = false;  // a blinking text cursor would redraw all the time
  ImGui::StyleColorsLight();
  // Paddings and spacings grow with the font: 26 pixels doubles them.
  ImGui::GetStyle().ScaleAllSizes(fontPixels / 13.0f);
  const std::string file = PanelFontFile();
  if (file.empty() || io.Fonts->AddFontFromFileTTF(file.c_str(), fontPixels) == nullptr) {
    *error = "no font for the tool panels (fonts-dejavu-core)";
    return false;
  }
  ImGui_ImplSDL2_InitForSDLRenderer(window);
  CreateFontTexture();
  if (font_ == nullptr) {
    *error = SDL_GetError();
    return false;
  }
  return true;
}

void ImGuiLayer::CreateFontTexture() {
  ImGuiIO& io = ImGui::GetIO();
  unsigned char* pixels = nullptr;
  int w = 0;
  int h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  // On a little-endian machine ABGR8888 lies in memory as R, G, B, A, the byte order ImGui's atlas
  // has.
  font_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (font_ == nullptr) return;
  SDL_UpdateTexture(font_, nullptr, pixels, w * 4);
  SDL_SetTextureBlendMode(font_, SDL_BLENDMODE_BLEND);
  // This id comes back from GetTexID in DrawLists, which casts it to the texture again.
  io.Fonts->SetTexID(static_cast<ImTextureID>(font_));
}

bool ImGuiLayer::Process(const SDL_Event& e) {
  // True means that the backend knew the event, not that ImGui wants it for itself; WantsKeyboard
  // and WantsMouse tell that.
  return ImGui_ImplSDL2_ProcessEvent(&e);
}

void ImGuiLayer::NewFrame() {
  // The backend goes first: it sets the display size, time step and mouse that ImGui's own
  // NewFrame reads.
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

void ImGuiLayer::Render() {
  ImGui::Render();
  DrawLists(renderer_, ImGui::GetDrawData());
}

bool ImGuiLayer::WantsKeyboard() const {
  return ImGui::GetIO().WantCaptureKeyboard;
}

bool ImGuiLayer::WantsMouse() const {
  return ImGui::GetIO().WantCaptureMouse;
}

bool ImGuiLayer::WantsTextCursor() const {
  // NewFrame resets the cursor to the arrow and widgets then change it, so the answer holds once
  // the frame's widgets are drawn.
  return ImGui::GetMouseCursor() == ImGuiMouseCursor_TextInput;
}

}  // namespace koreal::demo
