#include "demo/imgui.h"

#include <backends/imgui_impl_sdl.h>
#include <fontconfig/fontconfig.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

#include "locale/ansi_text.h"

namespace koreal::demo {

// The font atlas's coverage, a byte a texel.
struct Atlas {
  std::vector<uint8_t> alpha;
  int width = 0;
  int height = 0;
  // The characters the font is built with, kept while the atlas may be built from them.
  ImVector<ImWchar> ranges;
};

namespace {

// The characters of Windows-1252 that a byte of the emulated world stands for, from the space
// on; the bytes the code page leaves undefined, and DEL, are left out.
std::vector<ImWchar> Windows1252Characters() {
  std::vector<ImWchar> characters;
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    const icu::UnicodeString c = FromWindows1252(std::string(1, static_cast<char>(byte)));
    if (c.length() != 1 || c[0] == 0x7F || (c[0] >= 0x80 && c[0] <= 0x9F)) continue;
    characters.push_back(static_cast<ImWchar>(c[0]));
  }
  return characters;
}

// x / 255, rounded, for x up to 255 * 255.
inline uint32_t Div255(uint32_t x) {
  return (x + 1 + (x >> 8)) >> 8;
}

// ImGui's triangles, list by list, each command clipped to its rectangle. Most of what ImGui
// draws is upright rectangles, a glyph or a filled box each, two triangles over four corners
// that map the atlas one texel to a pixel; those are blended straight into the panels'
// surface, many times faster than a software renderer's triangles or modulated copies, and
// only what remains goes to the renderer as triangles.
class ListDrawer {
 public:
  ListDrawer(SDL_Renderer* renderer, SDL_Surface* target, const Atlas& atlas,
             const ImDrawList* list, const ImDrawCmd& cmd, const SDL_Rect& clip)
      : renderer_(renderer),
        target_(target),
        atlas_(atlas),
        cmd_(cmd),
        clip_(clip),
        v_(list->VtxBuffer.Data + cmd.VtxOffset),
        count_(list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset)),
        idx_(list->IdxBuffer.Data + cmd.IdxOffset),
        texture_(static_cast<SDL_Texture*>(cmd.GetTexID())) {}

  void Draw() {
    const unsigned n = cmd_.ElemCount;
    unsigned runStart = 0;  // triangles not yet drawn, from here
    for (unsigned k = 0; k + 6 <= n; k += 6) {
      Box box;
      if (!Rectangle(k, &box)) continue;
      Triangles(runStart, k);  // what lies under the rectangle first
      Blend(box);
      runStart = k + 6;
    }
    Triangles(runStart, n);
  }

 private:
  // A rectangle to blend: its corners, its colour, the atlas's coverage from its top left
  // texel (none for a plain fill).
  struct Box {
    float x0, y0, x1, y1;
    ImU32 col;
    const uint8_t* cover;
  };

  // Whether the six indices at k are such a rectangle, and which.
  bool Rectangle(unsigned k, Box* box) const {
    const ImDrawIdx i = idx_[k];
    if (idx_[k + 1] != i + 1 || idx_[k + 2] != i + 2 || idx_[k + 3] != i || idx_[k + 4] != i + 2 ||
        idx_[k + 5] != i + 3 || static_cast<int>(i) + 3 >= count_) {
      return false;
    }
    const ImDrawVert& a = v_[i];
    const ImDrawVert& b = v_[i + 1];
    const ImDrawVert& c = v_[i + 2];
    const ImDrawVert& d = v_[i + 3];
    if (a.col != b.col || a.col != c.col || a.col != d.col) return false;
    // A glyph: corners from the top left round, the atlas mapped one texel to a pixel.
    const bool upright =
        a.pos.y == b.pos.y && b.pos.x == c.pos.x && c.pos.y == d.pos.y && d.pos.x == a.pos.x;
    if (!upright) return false;
    const bool solid = a.uv.x == b.uv.x && a.uv.x == c.uv.x && a.uv.x == d.uv.x &&
                       a.uv.y == b.uv.y && a.uv.y == c.uv.y && a.uv.y == d.uv.y;
    if (solid) {
      // A filled box or a line's stroke, its corners in any order.
      *box = Box{std::min(a.pos.x, c.pos.x),
                 std::min(a.pos.y, c.pos.y),
                 std::max(a.pos.x, c.pos.x),
                 std::max(a.pos.y, c.pos.y),
                 a.col,
                 nullptr};
      return true;
    }
    const bool plainUv =
        a.uv.x == d.uv.x && b.uv.x == c.uv.x && a.uv.y == b.uv.y && c.uv.y == d.uv.y;
    const float texelsX = (b.uv.x - a.uv.x) * atlas_.width;
    const float texelsY = (d.uv.y - a.uv.y) * atlas_.height;
    const bool oneToOne = std::abs(texelsX - (b.pos.x - a.pos.x)) < 0.01f &&
                          std::abs(texelsY - (d.pos.y - a.pos.y)) < 0.01f;
    const bool whole = a.pos.x == std::floor(a.pos.x) && a.pos.y == std::floor(a.pos.y);
    if (!plainUv || !oneToOne || !whole || a.pos.x >= b.pos.x || a.pos.y >= d.pos.y ||
        atlas_.alpha.empty()) {
      return false;
    }
    const int u0 = static_cast<int>(std::lround(a.uv.x * atlas_.width));
    const int v0 = static_cast<int>(std::lround(a.uv.y * atlas_.height));
    *box = Box{a.pos.x, a.pos.y, b.pos.x,
               d.pos.y, a.col,   atlas_.alpha.data() + static_cast<size_t>(v0) * atlas_.width + u0};
    return true;
  }

  // Blends the colour over the rectangle, through the atlas's coverage or whole.
  void Blend(const Box& box) {
    const int x0 = static_cast<int>(std::lround(box.x0));
    const int y0 = static_cast<int>(std::lround(box.y0));
    const int x1 = static_cast<int>(std::lround(box.x1));
    const int y1 = static_cast<int>(std::lround(box.y1));
    const uint8_t* cover = box.cover;
    const int left = std::max(x0, clip_.x);
    const int top = std::max(y0, clip_.y);
    const int right = std::min(x1, clip_.x + clip_.w);
    const int bottom = std::min(y1, clip_.y + clip_.h);
    if (right <= left || bottom <= top) return;
    const uint32_t r = box.col & 0xFF;
    const uint32_t g = (box.col >> 8) & 0xFF;
    const uint32_t bl = (box.col >> 16) & 0xFF;
    const uint32_t alpha = box.col >> 24;
    const uint32_t opaque = 0xFF000000u | (r << 16) | (g << 8) | bl;
    for (int y = top; y < bottom; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) +
                                              static_cast<ptrdiff_t>(y) * target_->pitch);
      if (cover == nullptr && alpha == 0xFF) {  // the panels' backgrounds: a plain fill
        std::fill(row + left, row + right, opaque);
        continue;
      }
      const uint8_t* line =
          cover != nullptr ? cover + static_cast<ptrdiff_t>(y - y0) * atlas_.width - x0 : nullptr;
      for (int x = left; x < right; ++x) {
        const uint32_t a8 = line != nullptr ? Div255(alpha * line[x]) : alpha;
        if (a8 == 0) continue;
        if (a8 == 0xFF) {
          row[x] = opaque;
          continue;
        }
        const uint32_t dst = row[x];
        const uint32_t nr = Div255(r * a8 + ((dst >> 16) & 0xFF) * (255 - a8));
        const uint32_t ng = Div255(g * a8 + ((dst >> 8) & 0xFF) * (255 - a8));
        const uint32_t nb = Div255(bl * a8 + (dst & 0xFF) * (255 - a8));
        row[x] = 0xFF000000u | (nr << 16) | (ng << 8) | nb;
      }
    }
  }

  // What is no rectangle goes to the renderer, drawn at once, so that it lands in order with
  // the rectangles blended straight in.
  void Triangles(unsigned from, unsigned to) {
    if (to <= from) return;

    constexpr int kStride = sizeof(ImDrawVert);
    SDL_RenderGeometryRaw(renderer_, texture_, reinterpret_cast<const float*>(&v_->pos), kStride,
                          reinterpret_cast<const SDL_Color*>(&v_->col), kStride,
                          reinterpret_cast<const float*>(&v_->uv), kStride, count_, idx_ + from,
                          static_cast<int>(to - from), sizeof(ImDrawIdx));
    SDL_RenderFlush(renderer_);
  }

  SDL_Renderer* renderer_;
  SDL_Surface* target_;
  const Atlas& atlas_;
  const ImDrawCmd& cmd_;
  SDL_Rect clip_;
  const ImDrawVert* v_;
  int count_;
  const ImDrawIdx* idx_;
  SDL_Texture* texture_;
};

void DrawLists(SDL_Renderer* renderer, SDL_Surface* target, const Atlas& atlas,
               const ImDrawData* data) {
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback != nullptr) {
        cmd.UserCallback(list, &cmd);
        continue;
      }
      const float x0 = std::max(cmd.ClipRect.x - data->DisplayPos.x, 0.0f);
      const float y0 = std::max(cmd.ClipRect.y - data->DisplayPos.y, 0.0f);
      const float x1 = std::min({cmd.ClipRect.z - data->DisplayPos.x, data->DisplaySize.x,
                                 static_cast<float>(target->w)});
      const float y1 = std::min({cmd.ClipRect.w - data->DisplayPos.y, data->DisplaySize.y,
                                 static_cast<float>(target->h)});
      if (x1 <= x0 || y1 <= y0) continue;
      const SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                          static_cast<int>(y1 - y0)};
      SDL_RenderSetClipRect(renderer, &clip);
      ListDrawer(renderer, target, atlas, list, cmd, clip).Draw();
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace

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
    file = reinterpret_cast<const char*>(path);
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

ImGuiLayer::ImGuiLayer() : atlas_(std::make_unique<Atlas>()) {}

ImGuiLayer::~ImGuiLayer() {
  if (started_) {
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  if (font_ != nullptr) SDL_DestroyTexture(font_);
}

bool ImGuiLayer::Init(SDL_Window* window, SDL_Renderer* renderer, float fontPixels,
                      std::string* error) {
  renderer_ = renderer;
  window_ = window;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  started_ = true;
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the panels' places are fixed; nothing to remember
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;  // the demo decides the cursor
  io.ConfigInputTextCursorBlink = false;  // a blinking text cursor would redraw all the time
  ImGui::StyleColorsLight();
  ImGuiStyle& style = ImGui::GetStyle();
  style.ScaleAllSizes(fontPixels / 13.0f);
  // Square corners and plain edges, in the look of the form beside them; a frame is then made
  // of upright rectangles, which draw fast.
  style.WindowRounding = style.ChildRounding = style.FrameRounding = style.PopupRounding = 0;
  style.ScrollbarRounding = style.GrabRounding = style.TabRounding = 0;
  style.AntiAliasedLines = false;
  style.AntiAliasedLinesUseTex = false;
  style.AntiAliasedFill = false;
  const std::string file = PanelFontFile();
  // Glyphs on whole pixels, one texel to a pixel, as the blending above wants them: crisp
  // at these sizes.
  ImFontConfig config;
  config.OversampleH = 1;
  config.OversampleV = 1;
  config.PixelSnapH = true;
  // Latin-1 and the rest of Windows-1252 (the euro sign, the typographic quotes and dashes),
  // and the replacement character the event log shows for a byte the code page lacks.
  ImFontGlyphRangesBuilder ranges;
  ranges.AddRanges(io.Fonts->GetGlyphRangesDefault());
  for (const ImWchar c : Windows1252Characters()) ranges.AddChar(c);
  ranges.AddChar(static_cast<ImWchar>(0xFFFD));
  ranges.BuildRanges(&atlas_->ranges);
  if (file.empty() || io.Fonts->AddFontFromFileTTF(file.c_str(), fontPixels, &config,
                                                   atlas_->ranges.Data) == nullptr) {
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

void ImGuiLayer::UseRenderer(SDL_Renderer* renderer) {
  renderer_ = renderer;
  font_ = nullptr;
  if (started_ && renderer_ != nullptr) CreateFontTexture();
}

void ImGuiLayer::CreateFontTexture() {
  ImGuiIO& io = ImGui::GetIO();
  unsigned char* pixels = nullptr;
  int w = 0;
  int h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  atlas_->width = w;
  atlas_->height = h;
  atlas_->alpha.resize(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < atlas_->alpha.size(); ++i) atlas_->alpha[i] = pixels[i * 4 + 3];
  font_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (font_ == nullptr) return;
  SDL_UpdateTexture(font_, nullptr, pixels, w * 4);
  SDL_SetTextureBlendMode(font_, SDL_BLENDMODE_BLEND);
  io.Fonts->SetTexID(static_cast<ImTextureID>(font_));
}

bool ImGuiLayer::Process(const SDL_Event& e) {
  const bool theirs = ImGui_ImplSDL2_ProcessEvent(&e);
  if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
    // ImGui counts its buttons left, right, middle.
    const int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                  : e.button.button == SDL_BUTTON_RIGHT  ? 1
                  : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                         : -1;
    if (b >= 0) {
      if (e.type == SDL_MOUSEBUTTONDOWN) pressed_[static_cast<size_t>(b)] = true;
      held_[static_cast<size_t>(b)] = e.type == SDL_MOUSEBUTTONDOWN;
    }
  }
  if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
    // The modifiers as they stood with this key, not as the window system has them now: the
    // events of a pump are handed on after it, and a chord typed quickly (Ctrl+A) has let its
    // Ctrl go by then.
    ImGuiIO& io = ImGui::GetIO();
    const Uint16 mod = e.key.keysym.mod;
    io.KeyCtrl = (mod & KMOD_CTRL) != 0;
    io.KeyShift = (mod & KMOD_SHIFT) != 0;
    io.KeyAlt = (mod & KMOD_ALT) != 0;
    io.KeySuper = (mod & KMOD_GUI) != 0;
  }
  return theirs;
}

void ImGuiLayer::NewFrame() {
  ImGui_ImplSDL2_NewFrame();
  // The window system's own look at the mouse, in the window: the global position the backend
  // reads on X11 is one SDL keeps from its last motion event, which a pointer warped by
  // another program (xdotool) leaves stale.
  int x = 0;
  int y = 0;
  SDL_GetMouseState(&x, &y);
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = SDL_GetMouseFocus() == window_
                    ? ImVec2(static_cast<float>(x), static_cast<float>(y))
                    : ImVec2(-FLT_MAX, -FLT_MAX);
  // The buttons as the panels were handed them, not as the window system has them now: a
  // button held on the form is the form's, and the panels, which draw only now and then, would
  // still see it held at their next frame and miss a click of their own that follows it. A
  // press and its release handed on within one frame still count as a click.
  for (size_t b = 0; b < kButtons; ++b) {
    io.MouseDown[b] = pressed_[b] || held_[b];
    pressed_[b] = false;
  }
  ImGui::NewFrame();
}

void ImGuiLayer::Render(SDL_Surface* target) {
  ImGui::Render();
  // Both have 0x00RRGGBB in the low bytes of a 32-bit pixel.
  if (target == nullptr || (target->format->format != SDL_PIXELFORMAT_ARGB8888 &&
                            target->format->format != SDL_PIXELFORMAT_RGB888)) {
    return;
  }
  DrawLists(renderer_, target, *atlas_, ImGui::GetDrawData());
}

// Whether an item of the panels is active, a text field being edited among them, as it stands
// after the last frame. ImGui's own WantCaptureKeyboard is worked out at the start of a frame,
// and the panels draw only when something changed: after a click on a row it would still say
// yes, the row having been active in the frame before, and keep the F1 that follows from the
// design view until the mouse moved.
bool ImGuiLayer::WantsKeyboard() const {
  return ImGui::IsAnyItemActive();
}

SDL_Point ImGuiLayer::Pointer() const {
  if (!started_) return SDL_Point{-1, -1};
  const ImVec2 at = ImGui::GetIO().MousePos;
  if (!ImGui::IsMousePosValid(&at)) return SDL_Point{-1, -1};
  return SDL_Point{static_cast<int>(at.x), static_cast<int>(at.y)};
}

std::string ImGuiLayer::MissingGlyphs() const {
  std::string missing;
  if (!started_ || ImGui::GetIO().Fonts->Fonts.empty()) return missing;
  const ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
  std::vector<ImWchar> characters = Windows1252Characters();
  characters.push_back(static_cast<ImWchar>(0xFFFD));
  for (const ImWchar c : characters) {
    if (font->FindGlyphNoFallback(c) == nullptr)
      icu::UnicodeString(UChar32{c}).toUTF8String(missing);
  }
  return missing;
}

bool ImGuiLayer::WantsMouse() const {
  return ImGui::GetIO().WantCaptureMouse;
}

bool ImGuiLayer::WantsTextCursor() const {
  return ImGui::GetMouseCursor() == ImGuiMouseCursor_TextInput;
}

}  // namespace koreal::demo
