// What GTXTDRAWBUTN puts on the screen: a table of settings and what must hold in the picture.
#include <algorithm>
#include <functional>
#include <optional>

#include "control_fixture.h"
#include "win16/live_objects.h"

namespace {

using korun_test::ColorAt;
using korun_test::ControlTest;
using korun_test::kBorder;
using korun_test::kFill;
using korun_test::kLight;
using korun_test::kShadow;
using korun_test::kText;

// Draws controls with GTXTDRAWBUTN, captures their windows and checks the pixels in three ways: at
// chosen points, by the bounding box of one colour, and in full against ControlModel, which works
// out a pixel's colour from the record alone. Other tests look at what drawing leaves behind, in
// GDI object counts and in the caller's device context, and at the choice of font. The usual path
// is to set fields in the record, call Draw, then take a Picture. A record pointer must not be
// kept across those calls, so the tests ask Rec for it again.
constexpr SHORT kW = 100;
constexpr SHORT kH = 24;

// One row of the table. The settings function changes a record that Add has already given plain
// values, so an empty one tests those as they are. The holds function gets the captured picture,
// and name labels its failures.
struct Look {
  const char* name;
  std::function<void(RealInputData&)> settings;
  std::function<void(const win16::Picture&)> holds;
};

// The box of pixels of one colour.
struct Box {
  int count = 0;
  // The starting edges lie outside the pictures drawn here, so the first matching pixel sets all
  // four. While count is 0 they describe no place in the picture.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};
// Scans the whole picture for exact matches of one colour; a blended shade does not count.
Box BoxOf(const win16::Picture& p, COLORREF color) {
  Box b;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (ColorAt(p, x, y) != color) continue;
      ++b.count;
      b.left = std::min(b.left, x);
      b.top = std::min(b.top, y);
      // Right and bottom are one past the last matching pixel, so right - left is the width and a
      // box touching the right edge has right equal to the picture's width.
      b.right = std::max(b.right, x + 1);
      b.bottom = std::max(b.bottom, y + 1);
    }
  }
  return b;
}

// Each channel is 255 less the fill's: 255, 255, 192 becomes 0, 0, 63.
constexpr COLORREF kInverted = RGB(0, 0, 63);  // the fill, inverted

class KorunDraw : public ControlTest {};

TEST_F(KorunDraw, TheSettingsShowInThePicture) {
  const Look looks[] = {
      {"a single border runs round the edge in BorderColor", [](RealInputData&) {},
       [](const win16::Picture& p) {
         // The middle of each side is probed, then pixel 1,1, which must already be fill because
         // the ring is one pixel thick.
         for (auto [x, y] :
              {std::pair{0, kH / 2}, {kW - 1, kH / 2}, {kW / 2, 0}, {kW / 2, kH - 1}}) {
           EXPECT_EQ(ColorAt(p, x, y), kBorder) << x << "," << y;
         }
         EXPECT_EQ(ColorAt(p, 1, 1), kFill);
       }},
      {"without a border the fill reaches the edge", [](RealInputData& r) { r.BorderStyle = 0; },
       [](const win16::Picture& p) {
         EXPECT_EQ(ColorAt(p, 0, 0), kFill);
         EXPECT_EQ(BoxOf(p, kBorder).count, 0);
       }},
      {"rounded corners leave the corner pixel to the form",
       [](RealInputData& r) { r.BorderStyle = 2; },
       [](const win16::Picture& p) {
         // A rounded outline leaves the corner pixels outside it, so the form's background shows
         // there, while the middles of the sides still carry the border.
         EXPECT_EQ(ColorAt(p, 0, 0), GetSysColor(COLOR_WINDOW));
         EXPECT_EQ(ColorAt(p, kW - 1, kH - 1), GetSysColor(COLOR_WINDOW));
         EXPECT_EQ(ColorAt(p, kW / 2, 0), kBorder);
         EXPECT_EQ(ColorAt(p, 0, kH / 2), kBorder);
         EXPECT_EQ(ColorAt(p, kW / 2, kH / 2), kFill);
       }},
      {"a lowered bevel is shaded at the top left and lit at the bottom right",
       [](RealInputData& r) { r.BevelSize = 2; },
       [](const win16::Picture& p) {
         // The border takes row 0 and the bevel rows 1 and 2, so row 3 is the first row of fill.
         // At the bottom, row kH - 1 is border and kH - 2 is the bevel's outermost row.
         EXPECT_EQ(ColorAt(p, kW / 2, 1), kShadow);
         EXPECT_EQ(ColorAt(p, 1, kH / 2), kShadow);
         EXPECT_EQ(ColorAt(p, kW / 2, kH - 2), kLight);
         EXPECT_EQ(ColorAt(p, kW - 2, kH / 2), kLight);
         EXPECT_EQ(ColorAt(p, kW / 2, 3), kFill) << "two pixels wide";
       }},
      {"a raised bevel is lit at the top left",
       [](RealInputData& r) {
         r.BevelSize = 2;
         r.BevelStyle = 1;
       },
       [](const win16::Picture& p) {
         EXPECT_EQ(ColorAt(p, kW / 2, 1), kLight);
         EXPECT_EQ(ColorAt(p, kW / 2, kH - 2), kShadow);
       }},
      {"a chiselled bevel is a groove with a ridge inside",
       [](RealInputData& r) {
         r.BevelSize = 2;
         r.BevelStyle = 2;
       },
       [](const win16::Picture& p) {
         // The two bevel pixels split into one-pixel rings of opposite shading. From the top, row
         // 1 is shadow and row 2 light; from the bottom, row 22 is light and row 21 shadow.
         EXPECT_EQ(ColorAt(p, kW / 2, 1), kShadow);
         EXPECT_EQ(ColorAt(p, kW / 2, 2), kLight);
         EXPECT_EQ(ColorAt(p, kW / 2, kH - 2), kLight);
         EXPECT_EQ(ColorAt(p, kW / 2, kH - 3), kShadow);
       }},
      {"shadowed right casts its shadow right and below",
       [](RealInputData& r) {
         r.BevelSize = 2;
         r.BevelStyle = 3;
       },
       [](const win16::Picture& p) {
         // Only two sides are shaded in this style. The other two must show plain fill right up to
         // the border.
         EXPECT_EQ(ColorAt(p, kW - 2, kH / 2), kShadow);
         EXPECT_EQ(ColorAt(p, kW / 2, kH - 2), kShadow);
         EXPECT_EQ(ColorAt(p, 1, kH / 2), kFill);
         EXPECT_EQ(ColorAt(p, kW / 2, 1), kFill);
       }},
      {"shadowed left casts its shadow left and below",
       [](RealInputData& r) {
         r.BevelSize = 2;
         r.BevelStyle = 4;
       },
       [](const win16::Picture& p) {
         EXPECT_EQ(ColorAt(p, 1, kH / 2), kShadow);
         EXPECT_EQ(ColorAt(p, kW / 2, kH - 2), kShadow);
         EXPECT_EQ(ColorAt(p, kW - 2, kH / 2), kFill);
       }},
      {"a bevel wider than the control fills it and leaves no room for text",
       [](RealInputData& r) {
         // Twice 30000 is 60000, more than a SHORT can hold, so the case also catches a bevel that
         // is doubled in 16 bits before it is limited to the control.
         r.BevelSize = 30000;
         r.BevelStyle = 1;
       },
       [](const win16::Picture& p) {
         EXPECT_EQ(BoxOf(p, kFill).count, 0);
         EXPECT_EQ(BoxOf(p, kText).count, 0);
         // Inside the one-pixel border lie 98 x 22 = 2156 pixels, and light and shadow together
         // must cover them all.
         EXPECT_EQ(BoxOf(p, kLight).count + BoxOf(p, kShadow).count, (kW - 2) * (kH - 2));
       }},
      {"the text is drawn in TextColor inside the text area only",
       [](RealInputData& r) {
         r.BevelSize = 2;
         r.Indent = 3;
       },
       [](const win16::Picture& p) {
         const Box ink = BoxOf(p, kText);
         EXPECT_GT(ink.count, 20);
         // The text area begins after border 1, bevel 2 and indent 3, at column 6. On the right
         // the same widths put its end at 94, which ink.right may equal because it is one past the
         // last inked column.
         EXPECT_GE(ink.left, 1 + 2 + 3);
         EXPECT_LE(ink.right, kW - 1 - 2 - 3);
         EXPECT_GE(ink.top, 1 + 2 + 3);
       }},
      {"right-aligned text lies at the right", [](RealInputData& r) { r.Alignment = 1; },
       [](const win16::Picture& p) {
         const Box ink = BoxOf(p, kText);
         EXPECT_GT(ink.left, kW / 2);
         // The three pixels of slack allow for the empty margin a glyph may have on its right.
         EXPECT_GE(ink.right, kW - 1 - 3);
       }},
      {"centred text has as much room on either side, give or take a pixel or a bearing",
       [](RealInputData& r) { r.Alignment = 2; },
       [](const win16::Picture& p) {
         const Box ink = BoxOf(p, kText);
         // Since right is one past the ink, kW - ink.right counts the empty columns on the right,
         // just as ink.left counts those on the left.
         EXPECT_LE(std::abs(ink.left - (kW - ink.right)), 3);
       }},
      {"bottom-aligned text sits low",
       [](RealInputData& r) {
         r.VAlignment = 1;
         r.BorderStyle = 0;
       },
       [](const win16::Picture& p) { EXPECT_GE(BoxOf(p, kText).bottom, kH - 5); }},
      {"a long text is cut at the text area, scrolled or not",
       [](RealInputData& r) {
         r.AutoHScroll = -1;
         // Position 30 of the 40-character text gives the scrolling something to follow, so the
         // clipping is tested at the left edge as well as the right.
         r.SelStart = 30;
         r.BevelSize = 1;
       },
       [](const win16::Picture& p) {
         const Box ink = BoxOf(p, kText);
         // Border 1 and bevel 1 leave columns 2 to 97 for text.
         EXPECT_GE(ink.left, 2);
         EXPECT_LE(ink.right, kW - 2);
       }},
      {"raised text has its light side up and left",
       [](RealInputData& r) {
         r.FontStyle = 1;
         // With no bevel, green and kShadow can come only from the text's offset copies, so
         // comparing their two boxes shows which way each copy was moved.
         r.LightColor = static_cast<LONG>(RGB(0, 255, 0));
       },
       [](const win16::Picture& p) {
         const Box light = BoxOf(p, RGB(0, 255, 0));
         const Box shade = BoxOf(p, kShadow);
         ASSERT_GT(light.count, 0);
         ASSERT_GT(shade.count, 0);
         EXPECT_LT(light.left, shade.left);
         EXPECT_LT(light.top, shade.top);
       }},
      {"lowered text with more shading has its shadow two pixels up and left",
       [](RealInputData& r) {
         r.FontStyle = 4;
         r.LightColor = static_cast<LONG>(RGB(0, 255, 0));
       },
       [](const win16::Picture& p) {
         const Box light = BoxOf(p, RGB(0, 255, 0));
         const Box shade = BoxOf(p, kShadow);
         ASSERT_GT(light.count, 0);
         ASSERT_GT(shade.count, 0);
         EXPECT_GT(light.left, shade.left);
         EXPECT_GT(light.top, shade.top);
       }},
      {"the selection is inverted while the control has the focus",
       [](RealInputData& r) {
         r.HasFocus = 1;
         r.SelStart = 0;
         // The test counts inverted fill rather than inverted text, because the background between
         // the glyphs takes up most of the selected area.
         r.SelLength = 3;
       },
       [](const win16::Picture& p) { EXPECT_GT(BoxOf(p, kInverted).count, 10); }},
      {"and not without the focus",
       [](RealInputData& r) {
         r.SelStart = 0;
         r.SelLength = 3;
       },
       [](const win16::Picture& p) { EXPECT_EQ(BoxOf(p, kInverted).count, 0); }},
      {"system colours are taken for colours with the top bit set",
       [](RealInputData& r) { r.FillColor = static_cast<LONG>(0x80000000u | COLOR_HIGHLIGHT); },
       [](const win16::Picture& p) { EXPECT_EQ(ColorAt(p, 2, 2), GetSysColor(COLOR_HIGHLIGHT)); }},
  };
  // Each row gets a control of its own, so no setting carries over into the next one.
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    const HCTL hctl = Add("Look", kW, kH);
    // The row's name picks its text: a name containing "long" gets the 40 digits. Rewording a name
    // can therefore change what is drawn.
    SetText(hctl, std::string(look.name).find("long") != std::string::npos
                      ? "1234567890123456789012345678901234567890"
                      : "12.50");
    // The reference is used only inside this call and is gone before Draw enters the host and the
    // record moves.
    look.settings(*Rec(hctl));
    Draw(hctl);
    look.holds(Picture(hctl));
    host_->DestroyControl(hctl);
  }
}

TEST_F(KorunDraw, APressedSpinButtonLooksDifferentFromAReleasedOne) {
  for (SHORT spin : {SHORT{1}, SHORT{2}}) {
    const HCTL hctl = Add("Spinner", kW, kH);
    Rec(hctl)->Spin = spin;
    win16::Picture shots[3];
    for (SHORT state : {SHORT{0}, SHORT{2}, SHORT{3}}) {
      Rec(hctl)->SpinState = state;
      Draw(hctl);
      // States 0, 2 and 3 go to shots 0, 1 and 2: released, upper pressed, lower pressed.
      shots[state == 0 ? 0 : state - 1] = Picture(hctl);
    }
    const RECT up = Rec(hctl)->SpinUpRect;
    const RECT down = Rec(hctl)->SpinDownRect;
    auto differs = [](const win16::Picture& a, const win16::Picture& b, const RECT& r) {
      // Both loops include the end value, as the record's rectangles name the last row and column
      // of the button.
      for (int y = r.top; y <= r.bottom; ++y) {
        for (int x = r.left; x <= r.right; ++x) {
          if (a.at(x, y) != b.at(x, y)) return true;
        }
      }
      return false;
    };
    EXPECT_TRUE(differs(shots[0], shots[1], up)) << "upper pressed, spin " << spin;
    // Pressing one button must not repaint the other differently, so its rectangle has to match
    // pixel for pixel.
    EXPECT_FALSE(differs(shots[0], shots[1], down)) << "the lower stays, spin " << spin;
    EXPECT_TRUE(differs(shots[0], shots[2], down)) << "lower pressed, spin " << spin;
    EXPECT_FALSE(differs(shots[0], shots[2], up)) << "the upper stays, spin " << spin;
    // Row 0 of the button is its frame and row 1 the lit ring, so two rows down is the first row
    // of the plain face.
    EXPECT_EQ(ColorAt(shots[0], (up.left + up.right) / 2, up.top + 2), GetSysColor(COLOR_BTNFACE));
    host_->DestroyControl(hctl);
  }
}

// What each pixel of a control without text or bevel shows, from the parts it belongs to: the
// border's ring, a spin button's frame, its face's lit and shaded ring (sunk while pressed:
// the shadow at the top and the left only), the face and its arrow; the fill everywhere else.
// Held against the drawing at every size down to a pixel, for both spin positions and states.
class ControlModel {
 public:
  ControlModel(const RealInputData& r, int width, int height)
      : r_(r), width_(width), height_(height) {}

  // Tests the parts in order of precedence: the border covers the buttons, and the buttons cover
  // the fill. Only border style 1 is modelled, so the model does not fit rounded corners, bevels
  // or text.
  COLORREF At(int x, int y) const {
    if (r_.BorderStyle == 1 && (x == 0 || y == 0 || x == width_ - 1 || y == height_ - 1)) {
      return kBorder;
    }
    if (r_.Spin != 0) {
      // State 2 means the upper button is pressed and state 3 the lower; with any other value both
      // count as released.
      if (auto c = InButton(r_.SpinUpRect, true, r_.SpinState == 2, x, y)) return *c;
      if (auto c = InButton(r_.SpinDownRect, false, r_.SpinState == 3, x, y)) return *c;
    }
    return kFill;
  }

 private:
  // The colour of a pixel of a drawn button; nothing for a pixel outside it or a button too
  // small to be drawn. The record holds the button's last column and row, not the ones after.
  static std::optional<COLORREF> InButton(const RECT& hit, bool up, bool pressed, int x, int y) {
    // Moves the end edges one past the last pixel, so the widths below are plain differences.
    const int left = hit.left, top = hit.top, right = hit.right + 1, bottom = hit.bottom + 1;
    // The frame takes a pixel on each side, so three pixels is the least that leaves any face.
    if (right - left < 3 || bottom - top < 3) return std::nullopt;
    if (x < left || x >= right || y < top || y >= bottom) return std::nullopt;
    // The face, one pixel in.
    const int fl = left + 1, ft = top + 1, fr = right - 1, fb = bottom - 1;
    // The arrow, drawn last: rows as high as a quarter of the smaller of half the face's width
    // and its height, centred, widening away from the point, a pixel right and down while
    // pressed (onto the frame, in a button too small for it).
    const int w = fr - fl;
    const int h = fb - ft;
    // A face 16 wide and 10 high gives min(8, 10) / 2 = 4 rows. The smallest faces would give 0,
    // hence the floor of one row.
    const int rows = std::max(1, std::min(w / 2, h) / 2);
    const int shift = pressed ? 1 : 0;
    // An even width has no middle column, so the point is two pixels wide. With the face in
    // columns 1 to 16, cx is 1 + 8 - 1 = 8: the point covers 8 and 9, and the fourth row 5 to 12.
    const int even = w % 2 == 0 ? 1 : 0;
    const int cx = fl + w / 2 + shift - even;
    const int arrowTop = ft + (h - rows) / 2 + shift;
    const int k = y - arrowTop;
    // The arrow comes before the frame because it is painted over it. In a pressed 3 x 3 button
    // the face is one pixel, and the shift moves the arrow from there onto the frame's bottom
    // right corner.
    if (k >= 0 && k < rows) {
      // The up arrow starts at its point and grows by a pixel on each side per row; the down arrow
      // runs the same rows backwards.
      const int half = up ? k : rows - 1 - k;
      if (x >= cx - half && x < cx + half + 1 + even) return GetSysColor(COLOR_BTNTEXT);
    }
    if (x == left || y == top || x == right - 1 || y == bottom - 1) {
      return GetSysColor(COLOR_WINDOWFRAME);
    }
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    if (pressed) {
      // The shadow stops one pixel short at both ends, so the top right and bottom left pixels of
      // the face stay in the face colour.
      if ((y == ft && x < fr - 1) || (x == fl && y < fb - 1)) return shadow;
    } else {
      // Shadow is tested before light, so the two corners that both rings share come out shaded.
      if (y == fb - 1 || x == fr - 1) return shadow;
      if (y == ft || x == fl) return GetSysColor(COLOR_BTNHIGHLIGHT);
    }
    return GetSysColor(COLOR_BTNFACE);
  }

  // A reference, not a copy: the record must stay in place as long as the model is used.
  const RealInputData& r_;
  int width_;
  int height_;
};

// Redraws one control for 2 borders, 3 spin settings, 3 states, 13 widths and 11 heights, 2574
// drawings in all, and compares every pixel with the model.
TEST_F(KorunDraw, EveryPixelOfTheFrameAndTheSpinButtonsShowsThePartItBelongsTo) {
  const HCTL hctl = Add("Parts", 40, 24);
  // The model knows nothing of text, so none may be drawn.
  SetText(hctl, "");
  const HWND hwnd = Hwnd(hctl);
  // The small sizes cover buttons that are too small to draw or barely fit a face. Neighbours such
  // as 17, 18 and 19 give odd and even widths for the arrow's centring.
  const int kWidths[] = {1, 2, 3, 4, 5, 6, 7, 9, 17, 18, 19, 33, 40};
  const int kHeights[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 24};
  for (SHORT border : {SHORT{0}, SHORT{1}}) {
    for (SHORT spin : {SHORT{0}, SHORT{1}, SHORT{2}}) {
      for (SHORT state : {SHORT{0}, SHORT{2}, SHORT{3}}) {
        for (int width : kWidths) {
          for (int height : kHeights) {
            MoveWindow(hwnd, 8, 8, static_cast<SHORT>(width), static_cast<SHORT>(height), FALSE);
            // Fetched after MoveWindow, which enters the host, and used only until Draw.
            RealInputData* r = Rec(hctl);
            r->BorderStyle = border;
            r->Spin = spin;
            r->SpinState = state;
            Draw(hctl);
            const win16::Picture p = Picture(hctl);
            // The size is settled first, so that the loops below stay inside the picture.
            ASSERT_EQ(p.width, width);
            ASSERT_EQ(p.height, height);
            // Copied after the drawing, so the model sees the button rectangles as they stand at
            // this size, in memory that later host calls do not move.
            const RealInputData drawn = *Rec(hctl);
            const ControlModel model(drawn, width, height);
            for (int y = 0; y < height; ++y) {
              for (int x = 0; x < width; ++x) {
                ASSERT_EQ(ColorAt(p, x, y), model.At(x, y))
                    << "border " << border << ", spin " << spin << ", state " << state << ", "
                    << width << " x " << height << ", pixel " << x << "," << y;
              }
            }
          }
        }
      }
    }
  }
  host_->DestroyControl(hctl);
}

TEST_F(KorunDraw, DrawingLeavesNoObjectBehind) {
  const HCTL hctl = Add("Busy", kW, kH);
  SetText(hctl, "1,234.50");
  // One pointer serves all these writes because no host call comes between them.
  RealInputData* r = Rec(hctl);
  // The settings switch on many parts at once, from rounded corners and a chiselled bevel to a
  // pressed spin button, styled text and a focused selection, so that one Draw passes through as
  // much object-making code as possible.
  r->BorderStyle = 2;
  r->BevelSize = 2;
  r->BevelStyle = 2;
  r->Spin = 2;
  r->SpinState = 2;
  r->FontStyle = 2;
  r->HasFocus = 1;
  r->SelLength = 4;
  const char* kinds[] = {"pens", "brushes", "bitmaps", "device contexts", "fonts"};
  int32_t before[5];
  // Counted once the control exists, so whatever it holds for itself is in the baseline.
  for (int i = 0; i < 5; ++i) before[i] = win16::LiveCount(kinds[i]);
  // An object lost on each pass would show up as three more than before.
  for (int round = 0; round < 3; ++round) {
    Draw(hctl);
    TXTUPDATETEXTPOSITION(Hwnd(hctl), hctl);
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(win16::LiveCount(kinds[i]), before[i]) << kinds[i];
  host_->DestroyControl(hctl);
}

// A paint context comes from the control's caller, who may go on drawing with it.
TEST_F(KorunDraw, DrawingLeavesTheContextAsItFoundIt) {
  const HCTL hctl = Add("Polite", kW, kH);
  SetText(hctl, "12.50");
  Rec(hctl)->FontStyle = 2;
  Rec(hctl)->BorderStyle = 2;
  HFONT font =
      CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  const HWND hwnd = Hwnd(hctl);
  // Both modes are tried because drawing that simply ended in one fixed mode would pass with that
  // one and fail with the other.
  for (INT mode : {TRANSPARENT, OPAQUE}) {
    HDC dc = GetDC(hwnd);
    HGDIOBJ oldFont = SelectObject(dc, font);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    SetBkMode(dc, mode);
    // These colours differ from those the control draws with, so a value left over from the
    // drawing cannot pass for the caller's.
    SetTextColor(dc, RGB(7, 8, 9));
    SetBkColor(dc, RGB(10, 11, 12));
    GTXTDRAWBUTN(hwnd, hctl, dc);
    EXPECT_EQ(GetBkMode(dc), mode);
    EXPECT_EQ(GetTextColor(dc), RGB(7, 8, 9));
    EXPECT_EQ(GetBkColor(dc), RGB(10, 11, 12));
    // SelectObject returns what was selected until now. One call thus shows that the caller's
    // object is still there and takes it out again, which must happen before it is deleted below.
    EXPECT_EQ(SelectObject(dc, oldFont), font);
    EXPECT_EQ(SelectObject(dc, oldPen), pen);
    EXPECT_EQ(SelectObject(dc, oldBrush), brush);
    ReleaseDC(hwnd, dc);
  }
  DeleteObject(font);
  DeleteObject(pen);
  DeleteObject(brush);
  host_->DestroyControl(hctl);
}

TEST_F(KorunDraw, TheControlsFontIsUsedWhenItHasOne) {
  const HCTL hctl = Add("Fonted", kW, 40);
  SetText(hctl, "88");
  Draw(hctl);
  const Box small = BoxOf(Picture(hctl), kText);
  // A negative height asks for characters 28 pixels high, which is why this control is 40 pixels
  // tall.
  HFONT big = CreateFont(-28, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
  Rec(hctl)->hFont = big;
  Draw(hctl);
  const Box large = BoxOf(Picture(hctl), kText);
  EXPECT_GT(large.bottom - large.top, small.bottom - small.top);
  host_->DestroyControl(hctl);
  // The font belongs to the test. It is deleted after the control, whose record holds its handle.
  DeleteObject(big);
}

}  // namespace
