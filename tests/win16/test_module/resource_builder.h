// Compile-time writers of the resource files that the test module embeds: a .cur file and a
// 16-bit version resource, byte by byte as the file formats lay them out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace w16test {

// The pixels of the test cursors, top row first: which are opaque and which of those white.
constexpr bool CursorOpaque(int x, int y) {
  return x == y || x == 0 || y == 0;
}
constexpr bool CursorWhite(int x, int y) {
  return x == y && x % 2 == 1;
}

constexpr size_t kMaxResource = 1024;

struct ByteWriter {
  std::array<uint8_t, kMaxResource> bytes{};
  size_t size = 0;

  constexpr void Byte(uint8_t b) { bytes[size++] = b; }
  constexpr void Word(uint16_t w) {
    Byte(static_cast<uint8_t>(w));
    Byte(static_cast<uint8_t>(w >> 8));
  }
  constexpr void Dword(uint32_t d) {
    Word(static_cast<uint16_t>(d));
    Word(static_cast<uint16_t>(d >> 16));
  }
  constexpr void Text(const char* s) {
    for (; *s != '\0'; ++s) Byte(static_cast<uint8_t>(*s));
    Byte(0);
  }
  constexpr void Align4() {
    while (size % 4 != 0) Byte(0);
  }
  constexpr void PatchWord(size_t at, uint16_t w) {
    bytes[at] = static_cast<uint8_t>(w);
    bytes[at + 1] = static_cast<uint8_t>(w >> 8);
  }
};

// A .cur file with one image of `side` by `side` pixels: the directory, then a DIB of doubled
// height with a black-and-white palette, the XOR mask and the AND mask, rows bottom-up.
constexpr ByteWriter CursorFile(int side, uint16_t hotX, uint16_t hotY) {
  ByteWriter w;
  const uint32_t stride = static_cast<uint32_t>((side + 31) / 32 * 4);
  const uint32_t image = 40 + 8 + 2 * stride * static_cast<uint32_t>(side);
  w.Word(0);
  w.Word(2);
  w.Word(1);
  w.Byte(static_cast<uint8_t>(side));
  w.Byte(static_cast<uint8_t>(side));
  w.Byte(0);
  w.Byte(0);
  w.Word(hotX);
  w.Word(hotY);
  w.Dword(image);
  w.Dword(6 + 16);
  w.Dword(40);
  w.Dword(static_cast<uint32_t>(side));
  w.Dword(static_cast<uint32_t>(2 * side));
  w.Word(1);
  w.Word(1);
  for (int i = 0; i < 6; ++i) w.Dword(0);
  w.Dword(0x00000000);  // palette: black, then white
  w.Dword(0x00FFFFFF);
  for (int mask = 0; mask < 2; ++mask) {
    for (int y = side - 1; y >= 0; --y) {
      for (uint32_t b = 0; b < stride; ++b) {
        uint8_t bits = 0;
        for (int i = 0; i < 8; ++i) {
          int x = static_cast<int>(b) * 8 + i;
          bool on = false;
          if (x < side) on = mask == 0 ? CursorWhite(x, y) : !CursorOpaque(x, y);
          if (on) bits = static_cast<uint8_t>(bits | (0x80 >> i));
        }
        w.Byte(bits);
      }
    }
  }
  return w;
}

// The pieces of a version resource node: length and value length, key, value, children.
struct VersionWriter : ByteWriter {
  constexpr size_t Begin(const char* key, uint16_t valueLength) {
    Align4();
    size_t at = size;
    Word(0);
    Word(valueLength);
    Text(key);
    Align4();
    return at;
  }
  constexpr void End(size_t at) { PatchWord(at, static_cast<uint16_t>(size - at)); }
  constexpr void StringNode(const char* key, const char* value) {
    uint16_t n = 0;
    while (value[n] != '\0') ++n;
    size_t at = Begin(key, static_cast<uint16_t>(n + 1));
    Text(value);
    End(at);
  }
};

constexpr VersionWriter VersionResource() {
  VersionWriter w;
  size_t root = w.Begin("VS_VERSION_INFO", 52);
  const uint32_t fixed[13] = {0xFEEF04BD, 0x00010000, 0x00010002, 0x00030004, 0x00010002,
                              0x00030004, 0x3F,       0,          0x00010001, 2,
                              0,          0,          0};
  for (uint32_t d : fixed) w.Dword(d);
  size_t strings = w.Begin("StringFileInfo", 0);
  size_t block = w.Begin("040904E4", 0);
  w.StringNode("FileDescription", "Win16 test module");
  w.StringNode("FileVersion", "1.2.3.4");
  w.StringNode("Comments", "");
  w.End(block);
  w.End(strings);
  size_t vars = w.Begin("VarFileInfo", 0);
  size_t translation = w.Begin("Translation", 4);
  w.Word(0x0409);
  w.Word(0x04E4);
  w.End(translation);
  w.End(vars);
  w.End(root);
  return w;
}

template <const auto& Writer>
constexpr auto Trimmed() {
  std::array<uint8_t, Writer.size> out{};
  for (size_t i = 0; i < Writer.size; ++i) out[i] = Writer.bytes[i];
  return out;
}

}  // namespace w16test
