// KOCBCOPY and KOCBPASTE: the selection to and from the clipboard as text, within 1024
// characters.
#include <string>

#include "control_fixture.h"
#include "win16/live_objects.h"

namespace {

using korun_test::ControlTest;

// Drives KOCBCOPY and KOCBPASTE on memory reached through far pointers and compares the outcome
// with the expected text. Each case builds a Buffer and passes its far pointer with a start and a
// signed length. A copy is checked by reading the clipboard back, a paste by reading the same
// buffer. The paste table first fills the clipboard through KOCBCOPY, so its results rest on
// copying as well.
class KorunClipboard : public ControlTest {
 protected:
  // A 1025-byte buffer with a far pointer, as the control's texts are.
  struct Buffer {
    char text[1025] = {};
    FARPTR far = 0;
    explicit Buffer(const std::string& s) {
      // std::string::copy writes no terminator. The zeroed array supplies it, as at most 1024 of
      // the 1025 bytes are filled.
      s.copy(text, 1024);
      far = MapLS(text, sizeof text);
    }
    ~Buffer() { UnMapLS(far); }
  };
  static std::string Clipboard() {
    if (!OpenClipboard(0)) return "<busy>";
    HGLOBAL h = GetClipboardData(CF_TEXT);
    std::string s = h == 0 ? "<none>" : static_cast<const char*>(MapSL(GlobalLock(h)));
    if (h != 0) GlobalUnlock(h);
    CloseClipboard();
    return s;
  }
};

TEST_F(KorunClipboard, CopyPutsTheSelectionOnTheClipboardEitherWay) {
  const HCTL hctl = Add("Copy");
  const struct {
    LONG start, length;
    const char* expected;
  } cases[] = {{2, 3, "234"}, {5, -3, "234"}, {0, 8, "1,234.56"}, {3, 0, ""}, {6, 50, "56"}};
  for (const auto& c : cases) {
    Buffer b("1,234.56");
    KOCBCOPY(Hwnd(hctl), b.far, c.start, c.length);
    EXPECT_EQ(Clipboard(), c.expected) << c.start << "," << c.length;
    EXPECT_STREQ(b.text, "1,234.56") << "copying leaves the text";
  }
  host_->DestroyControl(hctl);
}

TEST_F(KorunClipboard, PasteReplacesTheSelectionAndNeverPassesTheCapacity) {
  const HCTL hctl = Add("Paste");
  const std::string k1000(1000, '1');
  const struct {
    const char* name;
    std::string text;
    std::string clip;
    LONG start, length, capacity;
    std::string expected;
  } cases[] = {
      {"into the middle", "12.50", "99", 2, 0, 1024, "1299.50"},
      {"over a selection made leftwards", "12.50", "7", 2, -2, 1024, "7.50"},
      {"over everything", "12.50", "3", 0, 5, 1024, "3"},
      {"cut to fill the buffer", k1000, std::string(100, '2'), 1000, 0, 1024,
       k1000 + std::string(24, '2')},
      {"nothing fits into a full buffer", std::string(1024, '5'), "9", 3, 0, 1024,
       std::string(1024, '5')},
      {"a larger capacity is held to 1024", k1000, std::string(100, '2'), 0, 0, 5000,
       std::string(24, '2') + k1000},
      {"a smaller capacity cuts there", "12.50", "888", 5, 0, 6, "12.508"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Buffer source(c.clip);
    KOCBCOPY(Hwnd(hctl), source.far, 0, static_cast<LONG>(c.clip.size()));
    Buffer b(c.text);
    KOCBPASTE(Hwnd(hctl), b.far, c.start, c.length, c.capacity);
    EXPECT_EQ(std::string(b.text), c.expected);
    // The limit of 1025 keeps the count inside the array even if the terminator were overwritten.
    EXPECT_LE(strnlen(b.text, 1025), 1024u);
  }
  host_->DestroyControl(hctl);
}

TEST_F(KorunClipboard, PasteWithAnEmptyClipboardLeavesTheText) {
  const HCTL hctl = Add("Empty");
  Buffer b("12.50");
  // The selection covers the whole text, so a paste that deleted it before looking for clipboard
  // data would fail here.
  KOCBPASTE(Hwnd(hctl), b.far, 0, 5, 1024);
  EXPECT_STREQ(b.text, "12.50");
  host_->DestroyControl(hctl);
}

}  // namespace
