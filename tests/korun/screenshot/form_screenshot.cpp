// Draws a small form with three differently styled entry boxes and saves it as a PNG file:
// the picture under docs/ is made with this program.
//   korun_form_screenshot OUTPUT.png
#include <cstdio>
#include <cstring>
#include <string>

#include "control/display_runtime.h"
#include "control/realinputdata.h"
#include "vbhost/host.h"
#include "win16/clock.h"
#include "win16/display.h"
#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/paint.h"
#include "win16/platform.h"
#include "win16/user.h"

namespace {

constexpr LONG kSys = static_cast<LONG>(0x80000000u);

RealInputData* Rec(HCTL hctl) {
  return static_cast<RealInputData*>(MapSL(VBDerefControl(hctl)));
}

void SetText(HCTL hctl, const char* text) {
  auto* block = static_cast<TextBlock*>(MapSL(Rec(hctl)->lpText));
  strncpy(block->Text, text, kTextCapacity);
}

HCTL Add(vbhost::Host& host, HWND form, const char* name, int top, int width) {
  std::string error;
  HCTL hctl = host.AddControl(form, "TextCtl", name,
                              {{"Left", int64_t{12}},
                               {"Top", int64_t{top}},
                               {"Width", int64_t{width}},
                               {"Height", int64_t{26}}},
                              &error);
  if (hctl == 0) std::fprintf(stderr, "%s: %s\n", name, error.c_str());
  return hctl;
}

void Draw(vbhost::Host& host, HCTL hctl) {
  const HWND hwnd = host.ControlHwnd(hctl);
  HDC dc = GetDC(hwnd);
  GTXTDRAWBUTN(hwnd, hctl, dc);
  ReleaseDC(hwnd, dc);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  win16::ResetForTest();
  vbhost::Host host;
  std::string error;
  if (host.LoadControlLibrary(TEXTCTL_PATH, &error) == 0) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const HWND form = host.CreateForm("Invoice", 180, 124);
  const HCTL plain = Add(host, form, "Amount", 12, 156);
  const HCTL spun = Add(host, form, "Quantity", 48, 156);
  const HCTL fancy = Add(host, form, "Discount", 84, 156);
  if (plain == 0 || spun == 0 || fancy == 0) return 1;

  // The classic white entry box: a black frame, right-aligned text, the selection shown.
  SetText(plain, "1,234.56");
  RealInputData* r = Rec(plain);
  r->Alignment = 1;
  r->BorderStyle = 1;
  r->BorderColor = kSys | 6;  // window frame
  r->FillColor = kSys | 5;    // window
  r->TextColor = kSys | 8;    // window text
  r->Indent = 3;
  r->HasFocus = 1;
  r->SelStart = 6;
  r->SelLength = 2;
  Draw(host, plain);

  // Grey and sunken with spin buttons at the right, one of them held down.
  SetText(spun, "$12.50");
  r = Rec(spun);
  r->Alignment = 1;
  r->BorderStyle = 1;
  r->BorderColor = kSys | 6;
  r->FillColor = kSys | 15;    // button face
  r->LightColor = kSys | 20;   // button highlight
  r->ShadowColor = kSys | 16;  // button shadow
  r->TextColor = kSys | 18;
  r->BevelStyle = 0;
  r->BevelSize = 2;
  r->Indent = 2;
  r->Spin = 2;
  r->SpinState = 2;
  Draw(host, spun);

  // Rounded, chiselled, with raised text, spin buttons at the left and the caret showing.
  SetText(fancy, "-98.70");
  r = Rec(fancy);
  r->Alignment = 2;
  r->VAlignment = 2;
  r->BorderStyle = 2;
  r->BorderColor = static_cast<LONG>(RGB(0, 0, 128));
  r->FillColor = static_cast<LONG>(RGB(255, 255, 224));
  r->LightColor = kSys | 20;
  r->ShadowColor = kSys | 16;
  r->TextColor = static_cast<LONG>(RGB(128, 0, 0));
  r->BevelStyle = 2;
  r->BevelSize = 2;
  r->FontStyle = 1;
  r->Spin = 1;
  r->HasFocus = 1;
  r->SelStart = 3;
  const HWND fancyHwnd = host.ControlHwnd(fancy);
  KOCREATECARET(fancyHwnd, 0, 2, 0, 0, 0, static_cast<LONG>(RGB(255, 255, 224)), 0);
  ShowCaret(fancyHwnd);
  Draw(host, fancy);

  const bool saved = win16::SaveWindowPng(form, argv[1]);
  DestroyCaret();
  std::printf("%s %s\n", saved ? "wrote" : "could not write", argv[1]);
  return saved ? 0 : 1;
}
