// The tool panels' drawing: Dear ImGui with its window-system side for SDL, and a drawing side
// of our own that hands ImGui's triangles to SDL's renderer.
#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <memory>
#include <string>

namespace koreal::demo {

struct Atlas;

class ImGuiLayer {
 public:
  ImGuiLayer();
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // `fontPixels`: the height of the panels' text. False with the reason when no font loads.
  bool Init(SDL_Window* window, SDL_Renderer* renderer, float fontPixels, std::string* error);
  // The panels draw with a new renderer from now on; the old one is gone with its textures.
  void UseRenderer(SDL_Renderer* renderer);
  // An event of the window system for the panels; true when it concerns them.
  bool Process(const SDL_Event& e);
  void NewFrame();
  // Draws the frame into the surface the renderer draws into (32 bits, 0x00RRGGBB).
  void Render(SDL_Surface* target);

  // Where the panels saw the mouse in their last frame, window pixels; (-1, -1) off the window.
  SDL_Point Pointer() const;
  bool WantsKeyboard() const;
  bool WantsMouse() const;
  // The characters of Windows-1252 (and the replacement character) that the panels' font has
  // no glyph for, UTF-8; empty when it has them all.
  std::string MissingGlyphs() const;
  // Whether the mouse is over a text field, which shows the text cursor.
  bool WantsTextCursor() const;

 private:
  void CreateFontTexture();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* font_ = nullptr;
  std::unique_ptr<Atlas> atlas_;
  bool started_ = false;
  // The mouse buttons handed to the panels (left, right, middle, as ImGui counts them):
  // pressed since their last frame, and held.
  static constexpr size_t kButtons = 3;
  std::array<bool, kButtons> pressed_{};
  std::array<bool, kButtons> held_{};
};

// The file of the panels' font, found by fontconfig; empty when none is installed.
std::string PanelFontFile();

}  // namespace koreal::demo
