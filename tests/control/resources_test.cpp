// The resources built into the module: the spin cursors, the toolbox pictures and the version
// information, read through the Windows layer as a program or the host reads them.
// Fields of the packed records are compared as values (+field), since a comparison macro would
// otherwise bind a reference to a field that may lie at any address.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "loaded_library.h"
#include "win16/user.h"

namespace {

using ControlResources = LoadedLibraryTest;

// --- Cursors ---------------------------------------------------------------------------------

bool Bit(const BYTE* mask, int x, int y) {
  // A mask row is 32 bits, or four bytes, with the leftmost pixel in the highest bit. Pixel (10,
  // 2) is in byte 2 * 4 + 1 = 9 and is shifted down by 7 - 2 = 5.
  return (mask[y * 4 + x / 8] >> (7 - x % 8)) & 1;
}
// A clear bit in the AND mask means that the cursor covers the screen there. Positions outside the
// 32 by 32 square count as not opaque, so a pixel at the border has an open side and belongs to
// the outline.
bool Opaque(const win16::CursorShape& s, int x, int y) {
  return x >= 0 && y >= 0 && x < 32 && y < 32 && !Bit(s.andMask, x, y);
}
// Tells white from black only where the pixel is opaque. The coordinates are not checked, so they
// must lie inside the square.
bool White(const win16::CursorShape& s, int x, int y) {
  return Bit(s.xorMask, x, y);
}

// The three row numbers stay -1 when the shape has no opaque pixel, and must be tested before they
// are used as an index.
struct ArrowRows {
  int first = -1;   // topmost opaque row
  int last = -1;    // bottommost opaque row
  int widest = -1;  // the row with the most opaque pixels
  std::array<int, 32> width{};
};

ArrowRows Rows(const win16::CursorShape& s) {
  ArrowRows r;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) r.width[y] += Opaque(s, x, y) ? 1 : 0;
    if (r.width[y] == 0) continue;
    if (r.first < 0) r.first = y;
    r.last = y;
    // Only a wider row replaces the current one, so of several equally wide rows the topmost is
    // kept.
    if (r.widest < 0 || r.width[y] > r.width[r.widest]) r.widest = y;
  }
  return r;
}

TEST_F(ControlResources, SpinCursorsAreOutlinedArrowsPointingTheirWay) {
  struct Case {
    WORD id;
    bool pointsUp;
  };
  for (const Case c : {Case{10206, true}, Case{10205, false}}) {
    SCOPED_TRACE(testing::Message() << "cursor " << c.id);
    HCURSOR cursor = LoadCursor(instance_, MAKEINTRESOURCE(c.id));
    ASSERT_NE(cursor, 0);
    win16::CursorShape s{};
    ASSERT_TRUE(win16::GetCursorShape(cursor, &s));
    EXPECT_EQ(s.width, 32);
    EXPECT_EQ(s.height, 32);
    EXPECT_EQ(s.hotX, 15);
    EXPECT_EQ(s.hotY, 16);
    EXPECT_EQ(s.resourceId, c.id);

    ArrowRows rows = Rows(s);
    // Stops here for an empty shape, whose rows are -1 and would index outside the widths below.
    ASSERT_GE(rows.first, 0) << "the cursor shows something";
    // The head is the widest part and the tip its narrowest end, on the side it points to.
    const int tip = c.pointsUp ? rows.first : rows.last;
    const int tail = c.pointsUp ? rows.last : rows.first;
    EXPECT_LT(rows.width[tip], rows.width[tail]);
    // Compares the widest row with the middle of the arrow, doubled to avoid rounding. With rows 8
    // to 23 and the widest at 14, 28 < 31 puts the head in the upper half.
    const bool headAbove = 2 * rows.widest < rows.first + rows.last;
    EXPECT_EQ(headAbove, c.pointsUp);

    int white = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        if (!Opaque(s, x, y)) continue;
        // A pixel is on the outline if one of its four direct neighbours is not opaque; diagonal
        // neighbours do not count.
        bool edge = !Opaque(s, x - 1, y) || !Opaque(s, x + 1, y) || !Opaque(s, x, y - 1) ||
                    !Opaque(s, x, y + 1);
        if (edge) {
          EXPECT_FALSE(White(s, x, y)) << "outline pixel (" << x << ", " << y << ") is black";
        } else if (White(s, x, y)) {
          ++white;
        }
      }
    }
    EXPECT_GT(white, 0) << "the arrow is white inside";
    // The fixture expects no live objects after the test, so the cursor has to be released here.
    DestroyCursor(cursor);
  }
}

// --- Toolbox bitmaps -------------------------------------------------------------------------

#pragma pack(push, 1)
struct InfoHeader {
  DWORD size;
  LONG width;
  LONG height;
  WORD planes;
  WORD bitCount;
  DWORD compression;
  DWORD sizeImage;
  LONG xPelsPerMeter;
  LONG yPelsPerMeter;
  DWORD clrUsed;
  DWORD clrImportant;
};
#pragma pack(pop)
// Load copies the header straight from the resource and looks for the palette at byte 40, so the
// structure must have no padding.
static_assert(sizeof(InfoHeader) == 40);

// The standard VGA colours in palette order, as blue, green, red, 0.
constexpr std::array<std::array<BYTE, 4>, 16> kVga = {{
    {0x00, 0x00, 0x00, 0},
    {0x00, 0x00, 0x80, 0},
    {0x00, 0x80, 0x00, 0},
    {0x00, 0x80, 0x80, 0},
    {0x80, 0x00, 0x00, 0},
    {0x80, 0x00, 0x80, 0},
    {0x80, 0x80, 0x00, 0},
    {0xC0, 0xC0, 0xC0, 0},
    {0x80, 0x80, 0x80, 0},
    {0x00, 0x00, 0xFF, 0},
    {0x00, 0xFF, 0x00, 0},
    {0x00, 0xFF, 0xFF, 0},
    {0xFF, 0x00, 0x00, 0},
    {0xFF, 0x00, 0xFF, 0},
    {0xFF, 0xFF, 0x00, 0},
    {0xFF, 0xFF, 0xFF, 0},
}};

// The rows keep their stored order, since the tests only compare pictures or look at single
// indices and never need to know which row is on top.
struct Picture {
  LONG width = 0;
  LONG height = 0;
  std::vector<BYTE> pixels;  // palette indices, rows as stored
};

class ControlToolboxBitmaps : public LoadedLibraryTest {
 protected:
  // Reads a bitmap resource: the info header, a 16-colour VGA palette and 4-bit pixels.
  Picture Load(WORD id) {
    Picture picture;
    HRSRC r = FindResource(instance_, MAKEINTRESOURCE(id), MAKEINTRESOURCE(RT_BITMAP));
    EXPECT_NE(r, 0) << "bitmap " << id;
    // The failure above does not end the function, so the empty picture is returned before the
    // missing resource is used.
    if (r == 0) return picture;
    const DWORD size = SizeofResource(instance_, r);
    HGLOBAL block = LoadResource(instance_, r);
    const auto* data = static_cast<const BYTE*>(MapSL(LockResource(block)));
    InfoHeader h;
    // Copied rather than read in place, because the resource data need not be aligned for the
    // structure.
    std::memcpy(&h, data, sizeof h);
    EXPECT_EQ(+h.size, 40u);
    EXPECT_EQ(+h.planes, 1);
    EXPECT_EQ(+h.bitCount, 4);
    EXPECT_EQ(+h.compression, 0u);
    // For a 4-bit picture, 0 means the full palette of 16 colours, so both values describe the
    // same layout.
    EXPECT_TRUE(h.clrUsed == 0 || h.clrUsed == 16) << h.clrUsed + 0;
    for (size_t i = 0; i < kVga.size(); ++i) {
      EXPECT_EQ(std::memcmp(data + 40 + 4 * i, kVga[i].data(), 4), 0) << "palette entry " << i;
    }
    // Rows are padded to a multiple of four bytes. A width of 28 gives (112 + 31) / 32 * 4 = 16
    // bytes, of which 14 hold pixels; a 28 by 28 picture then takes 104 + 16 * 28 = 552 bytes.
    const size_t stride = static_cast<size_t>((h.width * 4 + 31) / 32 * 4);
    const size_t bitsAt = 40 + 16 * 4;
    EXPECT_EQ(size, bitsAt + stride * static_cast<size_t>(h.height));
    picture.width = h.width;
    picture.height = h.height;
    // The size check above only records a failure, so this one keeps the loop from reading past a
    // resource that is too short. The pixels stay empty then.
    if (size >= bitsAt + stride * static_cast<size_t>(h.height)) {
      for (LONG y = 0; y < h.height; ++y) {
        for (LONG x = 0; x < h.width; ++x) {
          // Each byte holds two pixels, the left one in the high half: x = 5 is the low half of
          // byte 2 of its row.
          BYTE pair = data[bitsAt + static_cast<size_t>(y) * stride + static_cast<size_t>(x / 2)];
          picture.pixels.push_back(x % 2 == 0 ? pair >> 4 : pair & 0x0F);
        }
      }
    }
    GlobalUnlock(block);
    FreeResource(block);
    return picture;
  }
};

TEST_F(ControlToolboxBitmaps, HaveTheirSizesAndSixteenColours) {
  struct Case {
    WORD id;
    LONG width;
    LONG height;
  };
  const Case cases[] = {
      {8010, 28, 28}, {8011, 28, 28}, {8013, 28, 22}, {8016, 28, 22},
      {8020, 28, 28}, {8021, 28, 28}, {8023, 28, 22}, {8026, 28, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bitmap " << c.id);
    Picture p = Load(c.id);
    EXPECT_EQ(+p.width, c.width);
    EXPECT_EQ(+p.height, c.height);
  }
}

TEST_F(ControlToolboxBitmaps, PressedDiffersFromReleasedAndMonochromeIsBlackAndWhite) {
  for (WORD base : {8010, 8020}) {
    SCOPED_TRACE(testing::Message() << "base " << base);
    Picture up = Load(base);
    // The number after a released picture is its pressed form and the third after it the
    // monochrome one: 8010, 8011 and 8013.
    Picture pressed = Load(static_cast<WORD>(base + 1));
    EXPECT_FALSE(up.pixels.empty());
    EXPECT_NE(up.pixels, pressed.pixels);
    Picture mono = Load(static_cast<WORD>(base + 3));
    ASSERT_FALSE(mono.pixels.empty());
    // In the palette that Load has checked, index 0 is black and 15 is white. The index is printed
    // as an int because a BYTE would come out as a character.
    for (BYTE index : mono.pixels) EXPECT_TRUE(index == 0 || index == 15) << int{index};
  }
}

// --- Version information ---------------------------------------------------------------------

TEST_F(ControlResources, VersionInformationReads4_0_0_17) {
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSize(KOINREL_PATH, &handle);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> block(size);
  ASSERT_TRUE(GetFileVersionInfo(KOINREL_PATH, handle, size, block.data()));

  void* value = nullptr;
  UINT length = 0;
  // The pointer returned leads into the block, which therefore has to stay in place while the
  // value is used.
  ASSERT_TRUE(VerQueryValue(block.data(), "\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  VS_FIXEDFILEINFO fixed;
  std::memcpy(&fixed, value, sizeof fixed);
  EXPECT_EQ(+fixed.dwSignature, 0xFEEF04BDu);
  // Each half packs two 16-bit numbers: 0x00040000 is 4 and 0, and 0x00000011 is 0 and 17,
  // together 4.0.0.17.
  EXPECT_EQ(+fixed.dwFileVersionMS, 0x00040000u);
  EXPECT_EQ(+fixed.dwFileVersionLS, 0x00000011u);
  EXPECT_EQ(+fixed.dwProductVersionMS, 0x00040000u);
  EXPECT_EQ(+fixed.dwProductVersionLS, 0x00000011u);

  struct Case {
    const char* key;
    const char* text;
  };
  const Case strings[] = {
      {"FileVersion", "04.00.00.17"},
      {"ProductVersion", "04.00.00.17"},
      {"FileDescription", "Visual Basic Money Input custom control"},
  };
  for (const Case& c : strings) {
    // The table's name is the language and the character set in hexadecimal, the same pair that
    // the translation entry below must give.
    std::string path = std::string("\\StringFileInfo\\040904E4\\") + c.key;
    ASSERT_TRUE(VerQueryValue(block.data(), path.c_str(), &value, &length)) << c.key;
    EXPECT_EQ(std::string(static_cast<const char*>(value)), c.text) << c.key;
    EXPECT_EQ(length, std::strlen(c.text) + 1) << c.key;
  }

  ASSERT_TRUE(VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &value, &length));
  // Four bytes are exactly one pair of language and character set, so the module declares a single
  // translation.
  ASSERT_EQ(length, 4u);
  WORD translation[2];
  std::memcpy(translation, value, sizeof translation);
  EXPECT_EQ(translation[0], 0x0409) << "US English";
  EXPECT_EQ(translation[1], 0x04E4) << "Windows ANSI";
}

}  // namespace
