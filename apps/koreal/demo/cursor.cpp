#include "demo/cursor.h"

#include <vector>

#include "win16/platform.h"

namespace koreal::demo {
namespace {

constexpr WORD kArrow = 32512;
constexpr WORD kIBeam = 32513;
constexpr WORD kWait = 32514;
constexpr WORD kCross = 32515;

bool Bit(const BYTE* mask, int width, int x, int y) {
  const int stride = width / 8;
  return (mask[y * stride + x / 8] & (0x80 >> (x % 8))) != 0;
}

}  // namespace

CursorMirror::~CursorMirror() {
  for (auto& [key, c] : made_) SDL_FreeCursor(c);
  for (auto& [key, c] : system_) SDL_FreeCursor(c);
}

SDL_Cursor* CursorMirror::System(SDL_SystemCursor id) {
  auto it = system_.find(id);
  if (it != system_.end()) return it->second;
  SDL_Cursor* c = SDL_CreateSystemCursor(id);
  system_[id] = c;
  return c;
}

// A Windows cursor's AND and XOR masks as the window system's data and mask: AND 0 paints
// (black for XOR 0, white for XOR 1), AND 1 leaves the screen (as it is for XOR 0, inverted
// for XOR 1). Each pixel becomes a zoom by zoom square.
SDL_Cursor* CursorMirror::Made(HCURSOR cursor, int zoom) {
  const auto key = std::make_pair(cursor, zoom);
  auto it = made_.find(key);
  if (it != made_.end()) return it->second;
  win16::CursorShape shape;
  if (!win16::GetCursorShape(cursor, &shape) || shape.width % 8 != 0) return nullptr;
  const int w = shape.width * zoom;
  const int h = shape.height * zoom;
  std::vector<Uint8> data(static_cast<size_t>(w / 8) * h);
  std::vector<Uint8> mask(data.size());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool andBit = Bit(shape.andMask, shape.width, x / zoom, y / zoom);
      const bool xorBit = Bit(shape.xorMask, shape.width, x / zoom, y / zoom);
      const bool dataBit = andBit ? xorBit : !xorBit;
      const size_t at = static_cast<size_t>(y) * (w / 8) + x / 8;
      const Uint8 bit = static_cast<Uint8>(0x80 >> (x % 8));
      if (dataBit) data[at] |= bit;
      if (!andBit) mask[at] |= bit;
    }
  }
  SDL_Cursor* c =
      SDL_CreateCursor(data.data(), mask.data(), w, h, shape.hotX * zoom, shape.hotY * zoom);
  made_[key] = c;
  return c;
}

bool CursorMirror::Set(SDL_Cursor* c) {
  if (c == nullptr || c == shown_) return false;
  SDL_SetCursor(c);
  shown_ = c;
  return true;
}

bool CursorMirror::ShowSystem(SDL_SystemCursor id) {
  emulated_ = false;
  return Set(System(id));
}

bool CursorMirror::ShowEmulated(HCURSOR cursor, int zoom) {
  if (emulated_ && cursor == emulatedCursor_ && zoom == emulatedZoom_) return false;
  ShowShape(cursor, zoom);
  emulated_ = true;
  emulatedCursor_ = cursor;
  emulatedZoom_ = zoom;
  return true;
}

void CursorMirror::ShowShape(HCURSOR cursor, int zoom) {
  win16::CursorShape shape;
  if (cursor == 0 || !win16::GetCursorShape(cursor, &shape)) {
    Set(System(SDL_SYSTEM_CURSOR_ARROW));
    return;
  }
  // The system's own cursors look as the window system draws them; the control's are its own.
  switch (shape.systemId) {
    case kArrow:
      Set(System(SDL_SYSTEM_CURSOR_ARROW));
      return;
    case kIBeam:
      Set(System(SDL_SYSTEM_CURSOR_IBEAM));
      return;
    case kWait:
      Set(System(SDL_SYSTEM_CURSOR_WAIT));
      return;
    case kCross:
      Set(System(SDL_SYSTEM_CURSOR_CROSSHAIR));
      return;
    default:
      break;
  }
  SDL_Cursor* c = Made(cursor, zoom);
  Set(c != nullptr ? c : System(SDL_SYSTEM_CURSOR_ARROW));
}

}  // namespace koreal::demo
