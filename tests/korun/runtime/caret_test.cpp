// KOCREATECARET: shapes, sizes, the colour the caret shows over the fill, the blink time.
#include "control_fixture.h"
#include "win16/clock.h"
#include "win16/live_objects.h"

namespace {

using korun_test::ColorAt;
using korun_test::ControlTest;
using korun_test::kFill;

class KorunCaret : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    blink_ = GetCaretBlinkTime();
  }
  void TearDown() override {
    DestroyCaret();
    SetCaretBlinkTime(blink_);
    ControlTest::TearDown();
  }
  UINT blink_ = 0;
};

struct CaretCase {
  const char* name;
  SHORT style;
  SHORT height;
  SHORT width;
  COLORREF color;
  SHORT expectedWidth;   // 0: narrower than the height, odd, at least 3
  SHORT expectedHeight;  // 0: the system font's height
  bool bitmap;
};

TEST_F(KorunCaret, ShapesSizesAndColours) {
  const CaretCase cases[] = {
      {"a block in a colour", 0, 12, 3, RGB(255, 0, 0), 3, 12, true},
      {"a block that inverts the fill needs no bitmap", 0, 12, 3, RGB(0, 0, 63), 3, 12, false},
      {"a block of default size is two pixels wide and a line high", 0, 0, 0, RGB(0, 128, 0), 2, 0,
       true},
      {"an up arrow", 1, 9, 7, RGB(0, 0, 0), 7, 9, true},
      {"a down arrow of default width", 2, 12, 0, RGB(0, 0, 0), 0, 12, true},
  };
  for (const CaretCase& c : cases) {
    SCOPED_TRACE(c.name);
    const HCTL hctl = Add("Caret", 100, 30);
    const HWND hwnd = Hwnd(hctl);
    Draw(hctl);  // an empty control: fill everywhere inside the border
    WORD bitmap = 0xFFFF;
    const FARPTR slot = MapLS(&bitmap, sizeof bitmap);
    KOCREATECARET(hwnd, c.height, c.width, static_cast<LONG>(c.color), c.style, 0,
                  static_cast<LONG>(kFill), slot);
    UnMapLS(slot);
    const win16::CaretState s = win16::GetCaretState();
    EXPECT_EQ(s.owner, hwnd);
    EXPECT_EQ(s.hideCount, 1) << "made hidden";
    EXPECT_EQ(bitmap != 0, c.bitmap);
    EXPECT_EQ(s.bitmap, bitmap);
    if (c.expectedHeight != 0) {
      EXPECT_EQ(s.height, c.expectedHeight);
    } else {
      EXPECT_EQ(s.height, 16);
    }
    if (c.expectedWidth != 0) {
      EXPECT_EQ(s.width, c.expectedWidth);
    } else {
      EXPECT_LT(s.width, s.height);
      EXPECT_GE(s.width, 3);
      EXPECT_EQ(s.width % 2, 1);
    }
    // Shown over the fill, the caret shows its colour; an arrow's point is its middle pixel.
    SetCaretPos(10, 5);
    ShowCaret(hwnd);
    const win16::Picture p = Picture(hctl);
    const int pointRow = c.style == 2 ? 5 + s.height - 1 : 5;
    const int baseRow = c.style == 2 ? 5 : 5 + s.height - 1;
    EXPECT_EQ(ColorAt(p, 10 + s.width / 2, pointRow), c.color);
    EXPECT_EQ(ColorAt(p, 10 + s.width / 2, baseRow), c.color);
    if (c.style != 0) {
      EXPECT_EQ(ColorAt(p, 10, pointRow), kFill) << "an arrow's point is narrow";
      EXPECT_EQ(ColorAt(p, 10, baseRow), c.color) << "and its base is wide";
    } else {
      EXPECT_EQ(ColorAt(p, 10, pointRow), c.color);
    }
    EXPECT_EQ(ColorAt(p, 10 + s.width, 5 + s.height / 2), kFill) << "beside the caret";
    DestroyCaret();
    if (bitmap != 0) DeleteObject(bitmap);
    host_->DestroyControl(hctl);
  }
  EXPECT_EQ(win16::LiveCount("bitmaps"), 0);
}

TEST_F(KorunCaret, TheBlinkTimeInForceIsReturnedAndTheIntervalApplied) {
  const HCTL hctl = Add("Blink");
  const HWND hwnd = Hwnd(hctl);
  SetCaretBlinkTime(530);
  const struct {
    SHORT interval;
    USHORT returned;
    UINT after;
  } steps[] = {{250, 530, 250}, {0, 250, 250}, {900, 250, 900}};
  for (const auto& s : steps) {
    const USHORT before = KOCREATECARET(hwnd, 10, 2, 0, 0, s.interval, 0xFFFFFF, 0);
    EXPECT_EQ(before, s.returned) << s.interval;
    EXPECT_EQ(GetCaretBlinkTime(), s.after) << s.interval;
    DestroyCaret();
  }
  host_->DestroyControl(hctl);
}

// A focused control that changes a caret property makes its caret anew with the same slot:
// the bitmap of the caret being replaced goes with it, and any other bitmap in the slot is
// not the runtime's to delete.
TEST_F(KorunCaret, ARemadeCaretTakesTheBitmapOfTheCaretItReplaces) {
  const HCTL hctl = Add("Remade");
  const HWND hwnd = Hwnd(hctl);
  const int32_t before = win16::LiveCount("bitmaps");
  WORD slot = 0;
  const FARPTR far = MapLS(&slot, sizeof slot);
  KOCREATECARET(hwnd, 10, 3, static_cast<LONG>(RGB(255, 0, 0)), 0, 0, static_cast<LONG>(kFill),
                far);
  const WORD first = slot;
  ASSERT_NE(first, 0);
  ShowCaret(hwnd);
  KOCREATECARET(hwnd, 10, 3, static_cast<LONG>(RGB(0, 0, 255)), 1, 0, static_cast<LONG>(kFill),
                far);
  ASSERT_NE(slot, 0);
  EXPECT_EQ(win16::GetCaretState().bitmap, slot);
  EXPECT_EQ(win16::LiveCount("bitmaps"), before + 1) << "only the new caret's bitmap lives";

  // A bitmap the caret does not use stays, whoever put it in the slot.
  const BYTE bits[2] = {0xFF, 0x00};
  const HBITMAP other = CreateBitmap(8, 1, 1, 1, bits);
  DestroyCaret();
  DeleteObject(slot);
  slot = other;
  KOCREATECARET(hwnd, 10, 3, static_cast<LONG>(RGB(0, 0, 255)), 0, 0, static_cast<LONG>(kFill),
                far);
  UnMapLS(far);
  BITMAP bm{};
  EXPECT_NE(GetObject(other, sizeof bm, &bm), 0) << "the other bitmap is still there";
  DestroyCaret();
  DeleteObject(slot);
  DeleteObject(other);
  EXPECT_EQ(win16::LiveCount("bitmaps"), before);
  host_->DestroyControl(hctl);
}

// CaretHeight and CaretWidth are the program's to set to anything; a caret never needs to be
// larger than the window it shows in.
TEST_F(KorunCaret, AHugeCaretIsHeldToTheWindow) {
  const HCTL hctl = Add("Huge", 100, 30);
  const HWND hwnd = Hwnd(hctl);
  WORD slot = 0;
  const FARPTR far = MapLS(&slot, sizeof slot);
  for (SHORT style : {SHORT{0}, SHORT{1}}) {
    KOCREATECARET(hwnd, 32000, 32000, static_cast<LONG>(RGB(255, 0, 0)), style, 0,
                  static_cast<LONG>(kFill), far);
    const win16::CaretState s = win16::GetCaretState();
    EXPECT_EQ(s.width, 100) << style;
    EXPECT_EQ(s.height, 30) << style;
    DestroyCaret();
    if (slot != 0) DeleteObject(slot);
    slot = 0;
  }
  UnMapLS(far);
  host_->DestroyControl(hctl);
}

TEST_F(KorunCaret, DrawingMovesTheCaretToSelStartPlacedByCaretVAlign) {
  const HCTL hctl = Add("Placed", 120, 40);
  const HWND hwnd = Hwnd(hctl);
  SetText(hctl, "12.50");
  Rec(hctl)->VAlignment = 2;
  KOCREATECARET(hwnd, 4, 2, 0, 0, 0, 0xFFFFFF, 0);
  int ys[3];
  for (SHORT valign = 0; valign < 3; ++valign) {
    Rec(hctl)->CaretVAlign = valign;
    Rec(hctl)->SelStart = 2;
    Draw(hctl);
    ys[valign] = win16::GetCaretState().y;
  }
  EXPECT_LT(ys[2], ys[0]) << "above the text is higher than over it";
  EXPECT_GT(ys[1], ys[0]) << "below the text is lower";
  const int at2 = win16::GetCaretState().x;
  Rec(hctl)->SelStart = 3;
  Draw(hctl);
  EXPECT_EQ(win16::GetCaretState().x - at2,
            Block(hctl)->CharPositions[3] - Block(hctl)->CharPositions[2]);
  host_->DestroyControl(hctl);
}

}  // namespace
