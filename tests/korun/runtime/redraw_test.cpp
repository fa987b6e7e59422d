// A control drawn again and again, as typing and painting do, shows after every drawing the
// picture a control in the same state shows when it is drawn for the first time: whatever
// changed between the drawings (the text, the selection, the look, the window's place, other
// drawing over it, a paint of part of it), and whether or not the drawing could keep what was
// already there.
#include <functional>
#include <string>
#include <vector>

#include "control_fixture.h"

namespace {

using korun_test::ControlTest;

constexpr SHORT kW = 110;
constexpr SHORT kH = 26;

struct Step {
  const char* what;
  std::function<void(RealInputData&, TextBlock&)> state;       // applied to both controls
  std::function<void(HWND form, HWND hwnd, HCTL hctl)> world;  // done around the control only
};

class KorunRedraw : public ControlTest {
 protected:
  // Draws through a paint context of the whole window, as WM_PAINT after InvalidateRect does.
  static void PaintWhole(HWND hwnd, HCTL hctl) {
    InvalidateRect(hwnd, nullptr, FALSE);
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(hwnd, &ps);
    GTXTDRAWBUTN(hwnd, hctl, dc);
    EndPaint(hwnd, &ps);
  }
  // Fills a part of the form through a paint context of that part alone.
  static void PaintPart(HWND form, const RECT& part) {
    ValidateRect(form, nullptr);
    InvalidateRect(form, &part, FALSE);
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(form, &ps);
    const RECT all{0, 0, 240, 120};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    EndPaint(form, &ps);
  }
  // Draws through a paint context of a part of the window only.
  static void PaintPart(HWND hwnd, HCTL hctl, const RECT& part) {
    ValidateRect(hwnd, nullptr);
    InvalidateRect(hwnd, &part, FALSE);
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(hwnd, &ps);
    GTXTDRAWBUTN(hwnd, hctl, dc);
    EndPaint(hwnd, &ps);
  }
};

TEST_F(KorunRedraw, EveryDrawingShowsWhatAFirstDrawingOfTheSameStateShows) {
  const auto none = [](HWND, HWND, HCTL) {};
  const auto text = [](const char* t) {
    return [t](RealInputData&, TextBlock& b) { strncpy(b.Text, t, kTextCapacity); };
  };
  const auto same = [](RealInputData&, TextBlock&) {};
  const Step kSteps[] = {
      {"a first text", text("$1,234.56"), none},
      {"the same again", same, none},
      {"a digit typed", text("$12,347.56"), none},
      {"a selection",
       [](RealInputData& r, TextBlock&) { r.HasFocus = -1, r.SelStart = 1, r.SelLength = 4; },
       none},
      {"the selection gone", [](RealInputData& r, TextBlock&) { r.SelLength = 0; }, none},
      {"a shorter text", text("$7.00"), none},
      {"a text wider than the control", text("$123,456,789,012,345,678.90 and more, and more"),
       none},
      {"raised text", [](RealInputData& r, TextBlock&) { r.FontStyle = 2; }, none},
      {"flat text again", [](RealInputData& r, TextBlock&) { r.FontStyle = 0; }, none},
      {"spin buttons", [](RealInputData& r, TextBlock&) { r.Spin = 2; }, none},
      {"the upper button pressed", [](RealInputData& r, TextBlock&) { r.SpinState = 2; }, none},
      {"released", [](RealInputData& r, TextBlock&) { r.SpinState = 0; }, none},
      {"the lower button pressed", [](RealInputData& r, TextBlock&) { r.SpinState = 3; }, none},
      {"the upper one pressed instead", [](RealInputData& r, TextBlock&) { r.SpinState = 2; },
       none},
      {"the lower again", [](RealInputData& r, TextBlock&) { r.SpinState = 3; }, none},
      {"and released", [](RealInputData& r, TextBlock&) { r.SpinState = 0; }, none},
      {"a text while the buttons show", text("$12,347.56"), none},
      {"a selection while the buttons show",
       [](RealInputData& r, TextBlock&) { r.HasFocus = -1, r.SelStart = 2, r.SelLength = 3; },
       none},
      {"pressed with the selection", [](RealInputData& r, TextBlock&) { r.SpinState = 2; }, none},
      {"the focus gone, the selection kept", [](RealInputData& r, TextBlock&) { r.HasFocus = 0; },
       none},
      {"released without the focus", [](RealInputData& r, TextBlock&) { r.SpinState = 0; }, none},
      {"the selection moved", [](RealInputData& r, TextBlock&) { r.SelStart = 4; }, none},
      {"another text colour", [](RealInputData& r, TextBlock&) { r.TextColor = RGB(200, 0, 0); },
       none},
      {"sunken text", [](RealInputData& r, TextBlock&) { r.FontStyle = 3; }, none},
      {"another light colour", [](RealInputData& r, TextBlock&) { r.LightColor = RGB(0, 0, 255); },
       none},
      {"flat text once more", [](RealInputData& r, TextBlock&) { r.FontStyle = 0; }, none},
      {"a paint with nothing changed", same, none},
      {"a paint of the form away from the control", same,
       [](HWND form, HWND, HCTL) {
         PaintPart(form, RECT{180, 90, 230, 110});
       }},
      {"a digit after a paint away from it", text("$12,348.56"),
       [](HWND form, HWND, HCTL) {
         PaintPart(form, RECT{180, 90, 230, 110});
       }},
      {"other drawing over the control", same,
       [](HWND form, HWND, HCTL) {
         HDC dc = GetDC(form);
         const RECT over{0, 0, 240, 120};
         FillRect(dc, &over, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
         ReleaseDC(form, dc);
       }},
      {"drawn over and then a text", text("$1.00"),
       [](HWND form, HWND, HCTL) {
         HDC dc = GetDC(form);
         SetPixel(dc, 20, 12, RGB(0, 255, 0));
         ReleaseDC(form, dc);
       }},
      {"drawn over, and drawn into the form's context", same,
       [](HWND form, HWND hwnd, HCTL hctl) {
         HDC dc = GetDC(form);
         const RECT over{0, 0, 240, 120};
         FillRect(dc, &over, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
         GTXTDRAWBUTN(hwnd, hctl, dc);
         ReleaseDC(form, dc);
       }},
      {"a text after that", text("$2.50"), none},
      {"a bevel", [](RealInputData& r, TextBlock&) { r.BevelStyle = 2, r.BevelSize = 3; }, none},
      {"an indent", [](RealInputData& r, TextBlock&) { r.Indent = 4; }, none},
      {"no indent", [](RealInputData& r, TextBlock&) { r.Indent = 0; }, none},
      {"another fill", [](RealInputData& r, TextBlock&) { r.FillColor = RGB(0, 128, 0); }, none},
      {"a system colour for the fill",
       [](RealInputData& r, TextBlock&) { r.FillColor = static_cast<LONG>(0x80000000u | 5); },
       none},
      {"the window moved", same,
       [](HWND, HWND hwnd, HCTL) { MoveWindow(hwnd, 20, 40, kW, kH, FALSE); }},
      {"a text after the move", text("$99.99"), none},
      {"no bevel", [](RealInputData& r, TextBlock&) { r.BevelStyle = 0, r.BevelSize = 0; }, none},
      {"a rounded frame", [](RealInputData& r, TextBlock&) { r.BorderStyle = 2; }, none},
      {"a text in the rounded frame", text("$1,234.56"), none},
      {"a single border again", [](RealInputData& r, TextBlock&) { r.BorderStyle = 1; }, none},
      {"no border", [](RealInputData& r, TextBlock&) { r.BorderStyle = 0; }, none},
      {"a text without a border", text("-$5.00"), none},
  };
  // The control drawn again and again, nothing else drawing in between unless a step says so.
  // Every third drawing goes through a paint context of the whole window, and one in five is a
  // paint of part of it followed by a whole drawing.
  const HCTL kept = Add("Kept", kW, kH);
  HWND keptHwnd = Hwnd(kept);
  std::vector<win16::Picture> shown;
  for (size_t i = 0; i < std::size(kSteps); ++i) {
    const Step& s = kSteps[i];
    s.state(*Rec(kept), *Block(kept));
    s.world(form_, keptHwnd, kept);
    if (i % 5 == 4) PaintPart(keptHwnd, kept, RECT{30, 5, 60, 15});
    if (i % 3 == 0) {
      PaintWhole(keptHwnd, kept);
    } else {
      Draw(kept);
    }
    shown.push_back(Picture(kept));
  }
  host_->DestroyControl(kept);
  // Each state drawn for the first time on a control of its own.
  std::vector<std::function<void(RealInputData&, TextBlock&)>> states;
  for (size_t i = 0; i < std::size(kSteps); ++i) {
    const HCTL fresh = Add("Fresh", kW, kH);
    const HWND hwnd = Hwnd(fresh);
    states.push_back(kSteps[i].state);
    for (const auto& state : states) state(*Rec(fresh), *Block(fresh));
    // What the steps so far did around the control: its place, drawing on the form.
    for (size_t j = 0; j <= i; ++j) kSteps[j].world(form_, hwnd, fresh);
    Draw(fresh);
    const win16::Picture first = Picture(fresh);
    ASSERT_EQ(first.width, shown[i].width) << kSteps[i].what;
    EXPECT_EQ(first.pixels, shown[i].pixels) << "after " << kSteps[i].what;
    host_->DestroyControl(fresh);
  }
}

// A font deleted and its handle taken again by one that draws otherwise (underlined, with
// characters as wide): the text is drawn again in the new font, although nothing the control
// holds changed.
TEST_F(KorunRedraw, AFontMadeAgainInTheSameHandleIsDrawnInItsOwnLook) {
  HFONT font =
      CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
  const HCTL kept = Add("Kept", kW, kH);
  strncpy(Block(kept)->Text, "$1,234.56", kTextCapacity);
  Rec(kept)->hFont = font;
  Draw(kept);
  Draw(kept);
  const win16::Picture plain = Picture(kept);
  DeleteObject(font);
  const HFONT underlined =
      CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 1, 0, ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
  ASSERT_EQ(underlined, font) << "the deleted font's handle taken again";
  Draw(kept);
  const win16::Picture after = Picture(kept);
  host_->DestroyControl(kept);

  const HCTL fresh = Add("Fresh", kW, kH);
  strncpy(Block(fresh)->Text, "$1,234.56", kTextCapacity);
  Rec(fresh)->hFont = underlined;
  Draw(fresh);
  const win16::Picture first = Picture(fresh);
  EXPECT_NE(plain.pixels, first.pixels) << "the underline shows";
  EXPECT_EQ(after.pixels, first.pixels);
  host_->DestroyControl(fresh);
  DeleteObject(underlined);
}

}  // namespace
