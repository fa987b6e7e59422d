/*
 * Fills the designer's list of tools from the host's models and decodes the pictures for their
 * buttons. Build keeps the pointer at index 0, which Find and Choose fall back on, and for each
 * library model has ReadToolPicture find and lock the resource and Decode turn it into pixels. A
 * failed read goes through Refuse, which stores the reason only if the caller gave a place for it.
 */
#include "design/toolbox.h"

#include <algorithm>
#include <cstring>

#include "win16/kernel.h"

namespace koreal::demo {
namespace {

constexpr size_t kInfoHeaderSize = 40;

template <typename T>
T Field(const BYTE* data, size_t offset) {
  T v;
  std::memcpy(&v, data + offset, sizeof v);
  return v;
}

bool Refuse(std::string* error, std::string reason) {
  if (error != nullptr) *error = std::move(reason);
  return false;
}

// Decodes the bitmap's header, palette and rows; a bottom-up bitmap (positive height) has its
// last row first.
bool Decode(const BYTE* data, size_t size, ToolPicture* out, std::string* error) {
  if (size < kInfoHeaderSize || Field<uint32_t>(data, 0) != kInfoHeaderSize) {
    return Refuse(error, "not a bitmap with an information header");
  }
  const int32_t width = Field<int32_t>(data, 4);
  const int32_t height = Field<int32_t>(data, 8);
  const uint16_t planes = Field<uint16_t>(data, 12);
  const uint16_t bits = Field<uint16_t>(data, 14);
  const uint32_t compression = Field<uint32_t>(data, 16);
  uint32_t colours = Field<uint32_t>(data, 32);
  if (planes != 1 || (bits != 1 && bits != 4 && bits != 8) || compression != 0) {
    return Refuse(error, "a bitmap of a format the toolbox does not draw");
  }
  constexpr int32_t kLargest = 1024;
  // Bounding the height here keeps the negation below from overflowing and the size sums small.
  if (width <= 0 || width > kLargest || height == 0 || height > kLargest || height < -kLargest) {
    return Refuse(error, "a bitmap of no sensible size");
  }
  if (colours == 0) colours = 1u << bits;
  if (colours > (1u << bits)) return Refuse(error, "more palette entries than the bits hold");
  const size_t rows = static_cast<size_t>(height < 0 ? -height : height);
  // Rows are padded to whole 4-byte units: 28 pixels of 4 bits are 112 bits, (112 + 31) / 32 gives
  // 4 units, so 16 bytes.
  const size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
  const size_t bitsAt = kInfoHeaderSize + 4 * colours;
  if (size < bitsAt + stride * rows) return Refuse(error, "a bitmap cut short");
  ToolPicture p;
  p.width = width;
  p.height = static_cast<int>(rows);
  p.pixels.resize(static_cast<size_t>(width) * rows);
  for (size_t y = 0; y < rows; ++y) {
    const size_t stored = height > 0 ? rows - 1 - y : y;
    const BYTE* row = data + bitsAt + stored * stride;
    for (size_t x = 0; x < static_cast<size_t>(width); ++x) {
      const size_t bit = x * bits;
      // The leftmost pixel sits in a byte's highest bits: at 4 bits a pixel, x = 2 starts at bit 8
      // and shifts byte 1 by 4, while x = 3 takes its low half with a shift of 0.
      const unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
      // The palette may hold fewer entries than the bits allow; a larger index would read pixel
      // rows as colours.
      if (index >= colours) return Refuse(error, "a pixel beyond the palette");
      const BYTE* quad = data + kInfoHeaderSize + 4 * index;  // blue, green, red, unused
      p.pixels[y * static_cast<size_t>(width) + x] =
          (uint32_t{quad[2]} << 16) | (uint32_t{quad[1]} << 8) | quad[0];
    }
  }
  *out = std::move(p);
  return true;
}

}  // namespace

bool ReadToolPicture(HINSTANCE module, WORD id, ToolPicture* out, std::string* error) {
  const HRSRC r = FindResource(module, MAKEINTRESOURCE(id), MAKEINTRESOURCE(RT_BITMAP));
  if (r == 0) return Refuse(error, "no bitmap " + std::to_string(id) + " in the module");
  const DWORD size = SizeofResource(module, r);
  const HGLOBAL block = LoadResource(module, r);
  const auto* data = static_cast<const BYTE*>(MapSL(LockResource(block)));
  const bool read = data != nullptr && Decode(data, size, out, error);
  // Decode has already given its own reason; only a block that did not lock needs one here.
  if (data == nullptr) Refuse(error, "the bitmap " + std::to_string(id) + " does not load");
  GlobalUnlock(block);
  FreeResource(block);
  return read;
}

void Toolbox::Build(const vbhost::Host& host) {
  // The choice is carried over by class, copied before the list is replaced, because indices can
  // shift; when the class is gone, Find gives the pointer.
  const std::string chosen = Chosen().className;
  tools_.assign(1, Tool{});
  tools_[0].label = "Pointer";
  for (const vbhost::ModelView* m : host.Models()) {
    const bool own =
        std::find_if(std::begin(kHostClasses), std::end(kHostClasses),
                     [&](const char* c) { return m->className == c; }) != std::end(kHostClasses);
    if (own) {
      tools_.push_back(Tool{ToolKind::HostControl, m->className, m->className, 0, {}, {}});
      continue;
    }
    Tool t{ToolKind::LibraryControl, m->className, m->className, m->toolboxBitmap, {}, {}};
    // A picture that cannot be read stays empty, and the tool is listed all the same.
    ReadToolPicture(m->module, static_cast<WORD>(m->toolboxBitmap + kPictureUp), &t.up);
    ReadToolPicture(m->module, static_cast<WORD>(m->toolboxBitmap + kPicturePressed), &t.pressed);
    tools_.push_back(std::move(t));
  }
  chosen_ = Find(chosen);
}

size_t Toolbox::Find(const std::string& className) const {
  for (size_t i = 0; i < tools_.size(); ++i) {
    if (!className.empty() && tools_[i].className == className) return i;
  }
  return 0;
}

}  // namespace koreal::demo
