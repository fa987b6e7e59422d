// Resources of a loaded module, the version services, and cursors parsed from cursor groups.
#include <cstring>
#include <string>

#include "cursor_shapes.h"
#include "resource_builder.h"
#include "test_module.h"
#include "win16/kernel.h"
#include "win16/user.h"
#include "win16_test.h"

namespace {

// Checks what a loaded module's file yields through the resource, version and cursor calls, and
// what becomes of the handles afterwards. The fixture loads the plain test module after the base
// set-up and frees it before the base tear-down, so a count of live modules includes that one.
// Expected bytes and pixels come from the same constants and functions that build the resources.
// The cursor file test at the end needs no module: it spoils one generated file in a different way
// for each case.
class Win16Resources : public Win16Test {
 protected:
  void SetUp() override {
    Win16Test::SetUp();
    module_ = LoadLibrary(W16_MODULE_PLAIN);
    ASSERT_GE(module_, 32);
  }
  void TearDown() override {
    FreeLibrary(module_);
    Win16Test::TearDown();
  }
  HINSTANCE module_ = 0;
};

// Both loads give the same block and each counts as a use. The first FreeResource therefore leaves
// the block alive, the second releases it and the third has nothing to free.
TEST_F(Win16Resources, BitmapLoadsIntoABlockWithItsBytes) {
  HRSRC r = FindResource(module_, MAKEINTRESOURCE(w16test::kBitmapId), MAKEINTRESOURCE(RT_BITMAP));
  ASSERT_NE(r, 0);
  EXPECT_EQ(SizeofResource(module_, r), sizeof w16test::kBitmap);
  HGLOBAL g = LoadResource(module_, r);
  ASSERT_NE(g, 0);
  EXPECT_EQ(LoadResource(module_, r), g) << "loaded once, used twice";
  // LockResource gives a far pointer, which MapSL turns into a native one for memcmp.
  const void* bytes = MapSL(LockResource(g));
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::memcmp(bytes, w16test::kBitmap, sizeof w16test::kBitmap), 0);
  GlobalUnlock(g);
  EXPECT_TRUE(FreeResource(g));
  EXPECT_EQ(win16::LiveCount("global blocks"), 1) << "one use is left";
  EXPECT_TRUE(FreeResource(g));
  EXPECT_EQ(win16::LiveCount("global blocks"), 0);
  EXPECT_FALSE(FreeResource(g));
}

// A name that starts with # is a number in text, so "#8010" finds the bitmap by its id, while
// plain "BITMAP" is looked up as a name and not found.
TEST_F(Win16Resources, FindResourceMatchesTypeAndId) {
  const struct {
    const char* what;
    LPCSTR name;
    LPCSTR type;
    bool found;
  } kCases[] = {
      {"cursor group", MAKEINTRESOURCE(w16test::kCursor32Id), MAKEINTRESOURCE(RT_GROUP_CURSOR),
       true},
      {"id as #text", "#8010", MAKEINTRESOURCE(RT_BITMAP), true},
      {"right id, wrong type", MAKEINTRESOURCE(w16test::kBitmapId), MAKEINTRESOURCE(RT_ICON),
       false},
      {"unknown id", MAKEINTRESOURCE(9999), MAKEINTRESOURCE(RT_BITMAP), false},
      {"named", "BITMAP", MAKEINTRESOURCE(RT_BITMAP), false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(FindResource(module_, c.name, c.type) != 0, c.found) << c.what;
  }
  // The id exists in the fixture's module, but module 0 does not lead there.
  EXPECT_EQ(FindResource(0, MAKEINTRESOURCE(w16test::kBitmapId), MAKEINTRESOURCE(RT_BITMAP)), 0);
}

std::string VersionString(const void* block, const char* path) {
  void* value = nullptr;
  UINT size = 0;
  if (!VerQueryValue(block, path, &value, &size)) return "<absent>";
  return std::string(static_cast<const char*>(value), size - 1);
}

void ExpectVersionInfo(const char* path) {
  // Starts at a value other than 0 to show that the call really writes the handle.
  DWORD handle = 99;
  DWORD size = GetFileVersionInfoSize(path, &handle);
  EXPECT_EQ(handle, 0u);
  ASSERT_GT(size, 0u);
  std::string block(size, '\0');
  ASSERT_TRUE(GetFileVersionInfo(path, handle, size, block.data()));
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValue(block.data(), "\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  VS_FIXEDFILEINFO fixed;
  // Copied out because the value points into a block of bytes that need not be aligned for the
  // structure.
  std::memcpy(&fixed, value, sizeof fixed);
  EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed.dwFileVersionMS, 0x00010002u);
  EXPECT_EQ(fixed.dwFileVersionLS, 0x00030004u);
  // The second path shows that keys match in any case. CompanyName is missing from an existing
  // block, 04070000 is a missing block, and Comments is there with an empty value.
  const struct {
    const char* path;
    const char* expected;
  } kStrings[] = {
      {"\\StringFileInfo\\040904E4\\FileVersion", "1.2.3.4"},
      {"\\StringFileInfo\\040904e4\\filedescription", "Win16 test module"},
      {"\\StringFileInfo\\040904E4\\CompanyName", "<absent>"},
      {"\\StringFileInfo\\04070000\\FileVersion", "<absent>"},
      {"\\StringFileInfo\\040904E4\\Comments", ""},
  };
  for (const auto& c : kStrings)
    EXPECT_EQ(VersionString(block.data(), c.path), c.expected) << c.path;
  ASSERT_TRUE(VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &value, &length));
  ASSERT_EQ(length, 4u);
  const auto* t = static_cast<const BYTE*>(value);
  // Two words, low byte first, put together from bytes so that alignment does not matter. Joined
  // as 0409 and 04E4 they spell the key of the string block above.
  EXPECT_EQ(t[0] | (t[1] << 8), 0x0409);
  EXPECT_EQ(t[2] | (t[3] << 8), 0x04E4);
}

TEST_F(Win16Resources, VersionOfALoadedModule) {
  ExpectVersionInfo(W16_MODULE_PLAIN);
}

TEST_F(Win16Resources, VersionOfAModuleNotLoadedDoesNotStartIt) {
  // The refusing variant would take a cursor if it were started.
  ExpectVersionInfo(W16_MODULE_REFUSE);
  EXPECT_EQ(win16::LiveCount("modules"), 1) << "only the fixture's module";
  EXPECT_EQ(win16::LiveCount("cursors"), 0);
}

TEST_F(Win16Resources, VersionQueriesStayInsideACutCopy) {
  DWORD size = GetFileVersionInfoSize(W16_MODULE_PLAIN, nullptr);
  // The resource must be longer than the cut, or the copy would be whole and the test would prove
  // nothing. As VersionResource lays it out, the fixed information ends at byte 72 and the first
  // string's value would start at 128, past the 120 copied.
  ASSERT_GT(size, 120u);
  // Enough for the root and its fixed information, not for the strings.
  std::string block(120, '\0');
  ASSERT_TRUE(GetFileVersionInfo(W16_MODULE_PLAIN, 0, 120, block.data()));
  EXPECT_EQ(VersionString(block.data(), "\\StringFileInfo\\040904E4\\FileVersion"), "<absent>");
  void* value = nullptr;
  UINT length = 0;
  EXPECT_TRUE(VerQueryValue(block.data(), "\\", &value, &length));
}

// A missing file and an existing file that is no module both answer with size 0, not with an error
// of another kind.
TEST_F(Win16Resources, NoVersionForFilesWithoutOne) {
  EXPECT_EQ(GetFileVersionInfoSize("/nonexistent/w16none.dll", nullptr), 0u);
  EXPECT_EQ(GetFileVersionInfoSize(W16_NOT_A_MODULE, nullptr), 0u);
  char buffer[16];
  EXPECT_FALSE(GetFileVersionInfo("/nonexistent/w16none.dll", 0, sizeof buffer, buffer));
}

// Compares every pixel with the functions that drew the cursor file, top row first. Rows in the
// parsed masks are packed: 16 pixels take 2 bytes here, although the file pads each row to 4.
void ExpectShapeMatchesPattern(const win16::CursorShape& s, int side) {
  ASSERT_EQ(s.width, side);
  ASSERT_EQ(s.height, side);
  int rowBytes = side / 8;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // The leftmost pixel is the highest bit: x = 0 is bit 7 of byte 0, and x = 9 is bit 6 of
      // byte 1.
      int bit = 7 - x % 8;
      // A set AND bit lets the screen through, so it must be the opposite of opaque.
      bool transparent = (s.andMask[y * rowBytes + x / 8] >> bit) & 1;
      bool white = (s.xorMask[y * rowBytes + x / 8] >> bit) & 1;
      ASSERT_EQ(transparent, !w16test::CursorOpaque(x, y)) << x << "," << y;
      ASSERT_EQ(white, w16test::CursorWhite(x, y)) << x << "," << y;
    }
  }
}

TEST_F(Win16Resources, CursorGroupsParseTopDownWithHotSpot) {
  const struct {
    WORD id;
    int side;
    SHORT hotX;
    SHORT hotY;
  } kCases[] = {{w16test::kCursor32Id, 32, 5, 9}, {w16test::kCursor16Id, 16, 1, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    HCURSOR h = LoadCursor(module_, MAKEINTRESOURCE(c.id));
    ASSERT_NE(h, 0);
    win16::CursorShape s;
    ASSERT_TRUE(win16::GetCursorShape(h, &s));
    EXPECT_EQ(s.hotX, c.hotX);
    EXPECT_EQ(s.hotY, c.hotY);
    EXPECT_EQ(s.resourceId, c.id);
    EXPECT_EQ(s.systemId, 0);
    // The file stores its rows bottom-up. The pattern has an opaque top row, so a parser that did
    // not turn the rows over would fail here.
    ExpectShapeMatchesPattern(s, c.side);
    EXPECT_TRUE(DestroyCursor(h));
    EXPECT_FALSE(win16::GetCursorShape(h, &s));
  }
}

TEST_F(Win16Resources, SystemCursorsAreSharedAndNotCounted) {
  HCURSOR arrow = LoadCursor(0, IDC_ARROW());
  HCURSOR ibeam = LoadCursor(0, IDC_IBEAM());
  ASSERT_NE(arrow, 0);
  ASSERT_NE(ibeam, 0);
  EXPECT_NE(arrow, ibeam);
  EXPECT_EQ(LoadCursor(0, IDC_ARROW()), arrow);
  EXPECT_EQ(win16::LiveCount("cursors"), 0);
  win16::CursorShape s;
  ASSERT_TRUE(win16::GetCursorShape(ibeam, &s));
  // A shape carries either a system id or a resource id, and the other one is 0.
  EXPECT_EQ(s.systemId, 32513);
  EXPECT_EQ(s.resourceId, 0);
  EXPECT_FALSE(DestroyCursor(arrow)) << "shared cursors are not destroyed";
  // Module 0 offers only the system's cursors, so an id from the test module is unknown there.
  EXPECT_EQ(LoadCursor(0, MAKEINTRESOURCE(w16test::kCursor32Id)), 0);
  EXPECT_EQ(LoadCursor(module_, MAKEINTRESOURCE(w16test::kBitmapId)), 0) << "not a cursor";
}

TEST_F(Win16Resources, SetCursorGivesThePreviousOne) {
  HCURSOR spin = LoadCursor(module_, MAKEINTRESOURCE(w16test::kCursor32Id));
  HCURSOR arrow = LoadCursor(0, IDC_ARROW());
  // No cursor has been set yet, so the first call gives 0; the next gives back the arrow set here.
  EXPECT_EQ(SetCursor(arrow), 0);
  EXPECT_EQ(SetCursor(spin), arrow);
  EXPECT_EQ(GetCursor(), spin);
  DestroyCursor(spin);
  EXPECT_EQ(GetCursor(), 0) << "a destroyed cursor is no longer shown";
}

}  // namespace

namespace {

// A cursor file cut or spoiled in its header parses to nothing rather than reading past it.
TEST(Win16CursorFiles, MalformedCursorFilesAreRejected) {
  static constexpr auto kGood = w16test::CursorFile(32, 0, 0);
  constexpr size_t kDib = 22;  // the image follows the directory and its one entry
  struct Case {
    const char* what;
    size_t at;  // the byte changed, or the size the file is cut to
    int value;  // -1: cut
  };
  // Offsets follow the file layout. The directory has its type at 2 and count at 4, and the
  // entry's image offset fills bytes 18 to 21, so 0x7F at 21 sends it far past the end. In the
  // DIB, width is at 4, doubled height at 8, bits a pixel at 14 and compression at 16. The good
  // file has 326 bytes with masks from 70 on, so a cut at 200 falls inside them.
  const Case kCases[] = {
      {"directory type 1 (icon)", 2, 1},    {"no images", 4, 0},
      {"image beyond the file", 21, 0x7F},  {"4 bits a pixel", kDib + 14, 4},
      {"width 33", kDib + 4, 33},           {"width 12", kDib + 4, 12},
      {"odd doubled height", kDib + 8, 63}, {"compressed", kDib + 16, 1},
      {"cut in the masks", 200, -1},        {"cut in the directory", 10, -1},
  };
  win16::CursorShape shape;
  // The unspoiled file must parse first; otherwise the rejections below could have some other
  // cause.
  ASSERT_TRUE(win16::ParseCursorFile(kGood.bytes.data(), static_cast<DWORD>(kGood.size), &shape));
  for (const Case& c : kCases) {
    // A fresh copy for each case, so that exactly one thing is wrong at a time.
    auto bytes = kGood.bytes;
    size_t size = kGood.size;
    if (c.value < 0) {
      size = c.at;
    } else {
      bytes[c.at] = static_cast<uint8_t>(c.value);
    }
    EXPECT_FALSE(win16::ParseCursorFile(bytes.data(), static_cast<DWORD>(size), &shape)) << c.what;
  }
}

}  // namespace
