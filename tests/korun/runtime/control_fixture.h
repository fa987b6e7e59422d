// Controls to draw: real controls of the host's text-block test control, whose record and text
// block are the control's, made through the host in strict mode, so that every record moves
// at each host entry and a runtime that kept a stale record would read freed memory. The tests
// set the display fields straight into the record, as the host's property machinery does.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "contracts/display_runtime.h"
#include "contracts/realinputdata.h"
#include "vbhost/host.h"
#include "win16/display.h"
#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/paint.h"
#include "win16/platform.h"
#include "win16/user.h"

namespace korun_test {

constexpr COLORREF kFill = RGB(255, 255, 192);
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kLight = RGB(255, 255, 255);
constexpr COLORREF kShadow = RGB(0, 0, 255);
constexpr COLORREF kBorder = RGB(255, 0, 0);

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win16::ResetForTest();
    host_ = std::make_unique<vbhost::Host>();
    ASSERT_TRUE(host_->Strict());
    std::string error;
    ASSERT_NE(host_->LoadControlLibrary(TEXTCTL_PATH, &error), 0) << error;
    form_ = host_->CreateForm("Form", 240, 120);
    ASSERT_NE(form_, 0);
  }
  void TearDown() override {
    host_.reset();
    win16::ClearClipboard();
    win16::ResetForTest();
  }

  // A control with plain display settings: a single red border, no bevel, left-aligned black
  // text on light yellow, no indent, no spin buttons.
  HCTL Add(const char* name, SHORT width = 100, SHORT height = 24) {
    std::string error;
    const HCTL hctl = host_->AddControl(form_, "TextCtl", name,
                                        {{"Left", int64_t{8}},
                                         {"Top", int64_t{8}},
                                         {"Width", int64_t{width}},
                                         {"Height", int64_t{height}}},
                                        &error);
    EXPECT_NE(hctl, 0u) << error;
    RealInputData* r = Rec(hctl);
    r->BorderStyle = 1;
    r->BorderColor = static_cast<LONG>(kBorder);
    r->FillColor = static_cast<LONG>(kFill);
    r->TextColor = static_cast<LONG>(kText);
    r->LightColor = static_cast<LONG>(kLight);
    r->ShadowColor = static_cast<LONG>(kShadow);
    return hctl;
  }

  // The record as it is now; it moves at every host entry.
  static RealInputData* Rec(HCTL hctl) {
    return static_cast<RealInputData*>(MapSL(VBDerefControl(hctl)));
  }
  static TextBlock* Block(HCTL hctl) { return static_cast<TextBlock*>(MapSL(Rec(hctl)->lpText)); }
  static void SetText(HCTL hctl, const std::string& text) {
    strncpy(Block(hctl)->Text, text.c_str(), kTextCapacity);
  }
  HWND Hwnd(HCTL hctl) const { return host_->ControlHwnd(hctl); }

  void Draw(HCTL hctl) {
    const HWND hwnd = Hwnd(hctl);
    HDC dc = GetDC(hwnd);
    GTXTDRAWBUTN(hwnd, hctl, dc);
    ReleaseDC(hwnd, dc);
  }
  win16::Picture Picture(HCTL hctl) const { return win16::CaptureWindow(Hwnd(hctl)); }

  std::unique_ptr<vbhost::Host> host_;
  HWND form_ = 0;
};

inline COLORREF ColorAt(const win16::Picture& p, int x, int y) {
  return win16::ColorOfPixel(p.at(x, y));
}

}  // namespace korun_test
