// The layout: CharPositions, the hit test and the caret agree at every character boundary,
// whatever the alignment and scroll; the spin buttons lie where Spin says; the text area is
// the rectangle the fit test computes.
#include <string>
#include <utility>

#include "control_fixture.h"

namespace {

using korun_test::ControlTest;

class KorunLayout : public ControlTest {
 protected:
  // The drawing's text area, found where the caret stands at its edges: the first boundary
  // of a left-aligned text at the left, the last of a right-aligned one at the right, a caret
  // above a top-aligned line ending at the top, one below a bottom-aligned line starting at
  // the bottom.
  RECT DrawnTextArea(HCTL hctl) {
    SetText(hctl, "1");
    CreateCaret(Hwnd(hctl), 0, 1, 4);
    RealInputData* r = Rec(hctl);
    r->AutoHScroll = 0;
    r->Alignment = 0;
    r->VAlignment = 0;
    r->CaretVAlign = 2;
    r->SelStart = 0;
    Draw(hctl);
    const win16::CaretState topLeft = win16::GetCaretState();
    r = Rec(hctl);
    r->Alignment = 1;
    r->VAlignment = 1;
    r->CaretVAlign = 1;
    r->SelStart = 1;
    Draw(hctl);
    const win16::CaretState bottomRight = win16::GetCaretState();
    DestroyCaret();
    return RECT{topLeft.x, static_cast<SHORT>(topLeft.y + topLeft.height), bottomRight.x,
                bottomRight.y};
  }
};

struct AlignCase {
  const char* name;
  SHORT alignment;
  SHORT autoHScroll;
  const char* text;
};

TEST_F(KorunLayout, CharPositionsTheHitTestAndTheCaretAgreeAtEveryBoundary) {
  const AlignCase cases[] = {
      {"left", 0, 0, "1,234.56"},
      {"right", 1, 0, "1,234.56"},
      {"centred", 2, 0, "-98.7"},
      {"left, scrolled", 0, -1, "123456789012345678901234567890.50"},
      {"right, scrolled", 1, -1, "123456789012345678901234567890.50"},
      {"centred, scrolled", 2, -1, "123456789012345678901234567890.50"},
  };
  for (const AlignCase& c : cases) {
    SCOPED_TRACE(c.name);
    const HCTL hctl = Add("Aligned", 90, 24);
    const HWND hwnd = Hwnd(hctl);
    SetText(hctl, c.text);
    RealInputData* r = Rec(hctl);
    r->Alignment = c.alignment;
    r->AutoHScroll = c.autoHScroll;
    r->BevelSize = 1;
    r->Indent = 2;
    CreateCaret(hwnd, 0, 1, 10);
    const auto length = static_cast<LONG>(strlen(c.text));
    // Each boundary, left to right and back again, so that scrolling moves both ways.
    for (int pass = 0; pass < 2; ++pass) {
      for (LONG step = 0; step <= length; ++step) {
        const LONG i = pass == 0 ? step : length - step;
        Rec(hctl)->SelStart = i;
        TXTUPDATETEXTPOSITION(hwnd, hctl);
        Draw(hctl);
        const win16::CaretState caret = win16::GetCaretState();
        EXPECT_EQ(TXTWHICHCHAR(hctl, caret.x), i) << "boundary " << i;
        if (c.autoHScroll != 0) {
          EXPECT_GE(caret.x, 1 + 1 + 2) << "the caret stays in view at " << i;
          EXPECT_LT(caret.x, 90 - 1 - 1 - 2) << "the caret stays in view at " << i;
        }
      }
    }
    // The positions step by the widths of the characters in the control's font.
    const TextBlock* block = Block(hctl);
    HDC dc = GetDC(hwnd);
    INT widths[256];
    GetCharWidth(dc, 0, 255, widths);
    ReleaseDC(hwnd, dc);
    EXPECT_EQ(block->CharPositions[0], 0);
    for (LONG i = 0; i < length; ++i) {
      EXPECT_EQ(block->CharPositions[i + 1] - block->CharPositions[i],
                widths[static_cast<BYTE>(c.text[i])])
          << "character " << i;
    }
    EXPECT_EQ(TXTWHICHCHAR(hctl, -500), 0);
    EXPECT_EQ(TXTWHICHCHAR(hctl, 5000), length);
    DestroyCaret();
    host_->DestroyControl(hctl);
  }
}

// Past the text's end every entry of CharPositions is the text's width, whatever the length,
// the longest text of all included, and whatever a longer text left there before.
TEST_F(KorunLayout, EveryBoundaryPastTheTextLiesAtItsEnd) {
  const HCTL hctl = Add("Ends", 90, 24);
  const HWND hwnd = Hwnd(hctl);
  for (size_t length : {size_t{1024}, size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{9},
                        size_t{15}, size_t{16}, size_t{17}, size_t{1015}, size_t{1016},
                        size_t{1017}, size_t{1023}, size_t{1024}, size_t{3}}) {
    std::string text;
    for (size_t i = 0; i < length; ++i) text += static_cast<char>('0' + i % 10);
    SetText(hctl, text);
    TXTUPDATETEXTPOSITION(hwnd, hctl);
    const TextBlock* block = Block(hctl);
    const SHORT end = block->CharPositions[length];
    EXPECT_EQ(end == 0, length == 0) << length;
    for (size_t i = length; i < kTextBufferSize; ++i) {
      ASSERT_EQ(block->CharPositions[i], end) << "length " << length << ", entry " << i;
    }
  }
  host_->DestroyControl(hctl);
}

// The boundaries are measured again only from a text's first change: after every kind of edit,
// at its start, middle and end, to the same text, and with another font, each boundary is the
// sum of the widths of the characters before it in the font the control has now.
TEST_F(KorunLayout, EveryBoundaryIsTheWidthOfTheCharactersBeforeItAfterAnyEdit) {
  const HCTL hctl = Add("Edits", 90, 24);
  const HWND hwnd = Hwnd(hctl);
  HFONT large = CreateFont(-19, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
  const struct {
    const char* what;
    const char* text;
    bool largeFont;
  } kSteps[] = {
      {"a first text", "$1,234.56", false},
      {"the same text again", "$1,234.56", false},
      {"a digit typed in the middle", "$12,347.56", false},
      {"a character typed at the end", "$12,347.567", false},
      {"the first character changed", "-12,347.567", false},
      {"shortened at the end", "-12,3", false},
      {"grown back to what it was", "-12,347.567", false},
      {"shortened again", "-12,3", false},
      {"emptied", "", false},
      {"a wide text", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", false},
      {"one character changed far inside", "WWWWWWWWWWWWWWWWWWWWWWWWWWiWWWWWWWWW", false},
      {"the same text in another font", "WWWWWWWWWWWWWWWWWWWWWWWWWWiWWWWWWWWW", true},
      {"an edit in the other font", "W.WWWWWWWWWWWWWWWWWWWWWWWWiWWWWWWWWW", true},
      {"back to the system font", "W.WWWWWWWWWWWWWWWWWWWWWWWWiWWWWWWWWW", false},
      {"a text that differs past a shared first word", "WWWWWWWWjWWW", false},
  };
  for (const auto& step : kSteps) {
    Rec(hctl)->hFont = step.largeFont ? large : 0;
    SetText(hctl, step.text);
    TXTUPDATETEXTPOSITION(hwnd, hctl);
    HDC dc = GetDC(hwnd);
    SelectObject(dc, step.largeFont ? large : GetStockObject(SYSTEM_FONT));
    INT widths[256] = {};
    ASSERT_TRUE(GetCharWidth(dc, 0, 255, widths));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    ReleaseDC(hwnd, dc);
    const TextBlock* block = Block(hctl);
    const std::string text = step.text;
    int x = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
      ASSERT_EQ(block->CharPositions[i], x) << step.what << ", boundary " << i;
      if (i < text.size()) x += widths[static_cast<unsigned char>(text[i])];
    }
    for (size_t i = text.size(); i < kTextBufferSize; ++i) {
      ASSERT_EQ(block->CharPositions[i], x) << step.what << ", entry " << i;
    }
  }
  host_->DestroyControl(hctl);
  DeleteObject(large);
}

TEST_F(KorunLayout, APointBetweenTwoBoundariesFindsTheNearer) {
  const HCTL hctl = Add("Near", 120, 24);
  SetText(hctl, "00");
  Rec(hctl)->Alignment = 0;
  TXTUPDATETEXTPOSITION(Hwnd(hctl), hctl);
  CreateCaret(Hwnd(hctl), 0, 1, 10);
  Draw(hctl);
  const int origin = win16::GetCaretState().x;  // the caret is at boundary 0
  const int w = Block(hctl)->CharPositions[1];
  ASSERT_GT(w, 3);
  EXPECT_EQ(TXTWHICHCHAR(hctl, static_cast<SHORT>(origin + 1)), 0);
  EXPECT_EQ(TXTWHICHCHAR(hctl, static_cast<SHORT>(origin + w - 1)), 1);
  EXPECT_EQ(TXTWHICHCHAR(hctl, static_cast<SHORT>(origin + w + 1)), 1);
  DestroyCaret();
  host_->DestroyControl(hctl);
}

struct SpinCase {
  SHORT spin;
  SHORT width;
  SHORT height;
  SHORT border;
};

// The control's hit test takes all four bounds of a button's rectangle as part of it.
bool Hits(const RECT& r, int x, int y) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

TEST_F(KorunLayout, SpinButtonsLieAtTheNamedEdgeInsideTheClientArea) {
  const SpinCase cases[] = {
      {1, 100, 24, 1}, {2, 100, 24, 1}, {1, 60, 40, 0}, {2, 60, 40, 0},
      {2, 20, 15, 1},  {0, 100, 24, 1}, {0, 30, 30, 0},
  };
  for (const SpinCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "spin " << c.spin << " " << c.width << "x" << c.height);
    const HCTL hctl = Add("Spun", c.width, c.height);
    Rec(hctl)->Spin = c.spin;
    Rec(hctl)->BorderStyle = c.border;
    Draw(hctl);
    const RealInputData* r = Rec(hctl);
    const RECT up = r->SpinUpRect;
    const RECT down = r->SpinDownRect;
    const SHORT spinWidth = r->SpinWidth;
    if (c.spin == 0) {
      EXPECT_EQ(spinWidth, 0);
    } else {
      EXPECT_GT(spinWidth, 0);
    }
    // The column inside the border at the named edge, and nothing else, is buttons: the upper
    // one above the lower one, no point on both.
    const int columnLeft = c.spin == 1 ? c.border : c.width - c.border - spinWidth;
    int upRows = 0;
    int downRows = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const bool inColumn = c.spin != 0 && x >= columnLeft && x < columnLeft + spinWidth &&
                              y >= c.border && y < c.height - c.border;
        const bool onUp = Hits(up, x, y);
        const bool onDown = Hits(down, x, y);
        ASSERT_EQ(onUp || onDown, inColumn) << x << "," << y;
        ASSERT_FALSE(onUp && onDown) << x << "," << y;
        if (x == columnLeft && onUp) ++upRows;
        if (x == columnLeft && onDown) ++downRows;
      }
    }
    if (c.spin != 0) {
      EXPECT_LT(up.bottom, down.top) << "stacked, the upper on top";
      EXPECT_GT(upRows, 2);
      EXPECT_LE(std::abs(upRows - downRows), 1) << "of even height";
    }
    host_->DestroyControl(hctl);
  }
}

// BevelSize and Indent have no range: however large a program makes them, the text area
// shrinks to nothing and stays inside the control, for the drawing and the fit test alike.
TEST_F(KorunLayout, AnyBevelAndIndentLeaveTheTextAreaInsideTheControl) {
  const struct {
    SHORT bevelSize, indent;
  } cases[] = {{20000, 20000}, {32767, 32766}, {60, 0}, {0, 200}, {0, 32767}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "bevel " << c.bevelSize << ", indent " << c.indent);
    const HCTL hctl = Add("Deep", 100, 24);
    const HWND hwnd = Hwnd(hctl);
    SetText(hctl, "1234.50");
    RealInputData* r = Rec(hctl);
    r->BevelSize = c.bevelSize;
    r->Indent = c.indent;
    r->TextColor = static_cast<LONG>(RGB(0, 255, 0));
    TXTUPDATETEXTPOSITION(hwnd, hctl);
    Draw(hctl);
    const win16::Picture p = Picture(hctl);
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        ASSERT_NE(korun_test::ColorAt(p, x, y), RGB(0, 255, 0)) << "text at " << x << "," << y;
      }
    }
    RECT rect;
    GetWindowRect(hwnd, &rect);
    const RECT window = rect;
    const FARPTR far = MapLS(&rect, sizeof rect);
    KOADJUSTDISPLAYRECT(far, 0, c.bevelSize, DisplayInset(*Rec(hctl)));
    UnMapLS(far);
    EXPECT_LE(rect.right - rect.left, 0) << "nothing fits";
    EXPECT_GE(rect.left, window.left);
    EXPECT_LE(rect.right, window.right);
    EXPECT_GE(rect.top, window.top);
    EXPECT_LE(rect.bottom, window.bottom);
    const LONG at = TXTWHICHCHAR(hctl, 50);
    EXPECT_GE(at, 0);
    EXPECT_LE(at, 7);
    host_->DestroyControl(hctl);
  }
}

// The fit test of character entry asks KOADJUSTDISPLAYRECT for the text area with the inset
// of the border and the indent; the drawing lays out the same area, a negative Indent counting
// as 0 in both, so the border is never given to the text.
TEST_F(KorunLayout, TheFitTestsRectangleIsTheTextAreaTheDrawingUsesWhateverTheIndent) {
  const struct {
    SHORT border, bevelStyle, bevelSize, indent;
  } cases[] = {
      {1, 0, 0, -5}, {1, 0, 0, 0}, {1, 0, 0, 3}, {1, 1, 2, -5}, {1, 2, 3, 0},  {1, 4, 1, 3},
      {0, 0, 0, -5}, {0, 0, 0, 0}, {0, 3, 2, 3}, {0, 1, 1, -1}, {2, 2, 2, -5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "border " << c.border << ", bevel " << c.bevelStyle << "/"
                                    << c.bevelSize << ", indent " << c.indent);
    const HCTL hctl = Add("Inset", 100, 40);
    RealInputData* r = Rec(hctl);
    r->BorderStyle = c.border;
    r->BevelStyle = c.bevelStyle;
    r->BevelSize = c.bevelSize;
    r->Indent = c.indent;
    const RECT drawn = DrawnTextArea(hctl);
    RECT rect;
    GetClientRect(Hwnd(hctl), &rect);
    const FARPTR far = MapLS(&rect, sizeof rect);
    KOADJUSTDISPLAYRECT(far, c.bevelStyle, c.bevelSize, DisplayInset(*Rec(hctl)));
    UnMapLS(far);
    const int frame = (c.border != 0 ? 1 : 0) + c.bevelSize + (c.indent > 0 ? c.indent : 0);
    const RECT expected{static_cast<SHORT>(frame), static_cast<SHORT>(frame),
                        static_cast<SHORT>(100 - frame), static_cast<SHORT>(40 - frame)};
    for (const auto& [what, area] : {std::pair{"drawn", drawn}, std::pair{"fit test", rect}}) {
      EXPECT_EQ(area.left, expected.left) << what;
      EXPECT_EQ(area.top, expected.top) << what;
      EXPECT_EQ(area.right, expected.right) << what;
      EXPECT_EQ(area.bottom, expected.bottom) << what;
    }
    host_->DestroyControl(hctl);
  }
}

// A negative inset never makes the rectangle larger than the one given.
TEST_F(KorunLayout, ANegativeInsetLeavesTheRectangleAsItIs) {
  for (SHORT inset : {SHORT{-1}, SHORT{-5}, SHORT{-32768}}) {
    RECT rect{10, 20, 110, 44};
    const FARPTR far = MapLS(&rect, sizeof rect);
    KOADJUSTDISPLAYRECT(far, 0, 2, inset);
    UnMapLS(far);
    EXPECT_EQ(rect.left, 12) << inset;
    EXPECT_EQ(rect.top, 22) << inset;
    EXPECT_EQ(rect.right, 108) << inset;
    EXPECT_EQ(rect.bottom, 42) << inset;
  }
}

// The fit test reads SpinWidth right after the text-position update, whether or not the
// control was drawn since Spin changed.
TEST_F(KorunLayout, TheTextPositionUpdateKeepsTheSpinGeometryCurrent) {
  const HCTL hctl = Add("Respun", 100, 24);
  const HWND hwnd = Hwnd(hctl);
  Draw(hctl);
  ASSERT_EQ(Rec(hctl)->SpinWidth, 0);
  for (SHORT spin : {SHORT{2}, SHORT{1}, SHORT{0}}) {
    Rec(hctl)->Spin = spin;
    TXTUPDATETEXTPOSITION(hwnd, hctl);
    const SHORT width = Rec(hctl)->SpinWidth;
    const RECT up = Rec(hctl)->SpinUpRect;
    Draw(hctl);
    EXPECT_EQ(width, Rec(hctl)->SpinWidth) << "spin " << spin;
    EXPECT_EQ(up.left, Rec(hctl)->SpinUpRect.left) << "spin " << spin;
    EXPECT_EQ(up.right, Rec(hctl)->SpinUpRect.right) << "spin " << spin;
    EXPECT_EQ(width != 0, spin != 0) << "spin " << spin;
  }
  host_->DestroyControl(hctl);
}

// The fit test of character entry narrows the window rectangle with KOADJUSTDISPLAYRECT and
// takes the spin column off; the text drawn into that width must be wholly visible.
TEST_F(KorunLayout, TheFitTestsWidthIsTheWidthTheTextIsDrawnIn) {
  const struct {
    SHORT border, bevelStyle, bevelSize, indent, spin;
  } cases[] = {{1, 0, 0, 0, 0}, {1, 2, 3, 2, 2},  {0, 1, 2, 4, 1},
               {2, 4, 1, 0, 2}, {1, 0, 0, -5, 2}, {1, 1, 2, -1, 0}};
  for (const auto& c : cases) {
    const HCTL hctl = Add("Fit", 110, 26);
    const HWND hwnd = Hwnd(hctl);
    RealInputData* r = Rec(hctl);
    r->BorderStyle = c.border;
    r->BevelStyle = c.bevelStyle;
    r->BevelSize = c.bevelSize;
    r->Indent = c.indent;
    r->Spin = c.spin;
    r->Alignment = 0;
    Draw(hctl);  // SpinWidth is the runtime's to give
    RECT rect;
    GetWindowRect(hwnd, &rect);
    const FARPTR far = MapLS(&rect, sizeof rect);
    KOADJUSTDISPLAYRECT(far, c.bevelStyle, c.bevelSize, DisplayInset(*Rec(hctl)));
    UnMapLS(far);
    const int available = rect.right - rect.left - Rec(hctl)->SpinWidth;
    // Widen a run of ones until it just fills the available width.
    std::string text;
    for (;;) {
      SetText(hctl, text + "1");
      TXTUPDATETEXTPOSITION(hwnd, hctl);
      if (Block(hctl)->CharPositions[text.size() + 1] > available) break;
      text += "1";
    }
    SetText(hctl, text);
    CreateCaret(hwnd, 0, 1, 10);
    Rec(hctl)->SelStart = static_cast<LONG>(text.size());
    Draw(hctl);
    const int caretX = win16::GetCaretState().x;
    RECT client;
    GetClientRect(hwnd, &client);
    const int spinLeft = c.spin == 2 ? 110 - (c.border != 0 ? 1 : 0) - Rec(hctl)->SpinWidth : 110;
    EXPECT_LE(caretX, spinLeft) << "the end of a text that fits lies before the spin column";
    EXPECT_EQ(TXTWHICHCHAR(hctl, static_cast<SHORT>(caretX)), static_cast<LONG>(text.size()));
    DestroyCaret();
    host_->DestroyControl(hctl);
  }
}

}  // namespace
