// Standard properties: they reach the control first as property messages, and the default
// processing stores them, acts on the window, or makes a font for WM_SETFONT.
#include <cmath>

#include "host_test_support.h"
#include "win16/gdi.h"
#include "win16/live_objects.h"
#include "win16/user.h"

namespace hosttest {
namespace {

using HostStdProperties = HostFixture;

// Sets standard properties by name and follows each to where it takes effect: the messages sent,
// the value the host returns, the window's state, or the font handle in the control's record. This
// first test fixes the basic path, one message for the set and one for the get. The later ones
// check the results behind that path, then the properties that refuse a write and the names that
// this control's model lacks.
TEST_F(HostStdProperties, AStandardPropertyGoesToTheControlFirst) {
  HCTL ctl = Add("Std");
  Recorder rec(*host_);
  ASSERT_EQ(host_->SetProperty(ctl, "BackColor", int64_t{0x00FF00}), 0);
  EXPECT_EQ(Get(ctl, "BackColor"), Value{int64_t{0x00FF00}});
  const std::vector<std::string> expected = {"VBM_SETPROPERTY 2", "VBM_GETPROPERTY 2"};
  EXPECT_EQ(rec.lines, expected);
}

// The value read back is kept apart from the value set because truth values are normalized:
// Visible set to 1 reads as -1.
struct StoredCase {
  const char* property;
  Value value;
  Value readBack;
};

// Visible and Enabled are each switched off and then on again, so the second row of each pair has
// to change something.
TEST_F(HostStdProperties, TheHostKeepsWhatItStores) {
  const StoredCase cases[] = {
      {"BackColor", int64_t{0x80000005}, int64_t{0x80000005}},
      {"Tag", std::string("note"), std::string("note")},
      {"Visible", int64_t{0}, int64_t{0}},
      {"Visible", int64_t{1}, int64_t{-1}},
      {"Enabled", int64_t{0}, int64_t{0}},
      {"Enabled", int64_t{-1}, int64_t{-1}},
      {"FontName", std::string("Arial"), std::string("Arial")},
      {"FontSize", 12.0, 12.0},
      {"FontBold", int64_t{0}, int64_t{0}},
      {"DataChanged", int64_t{-1}, int64_t{-1}},
  };
  HCTL ctl = Add("Std");
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " = " + ValueText(c.value));
    ASSERT_EQ(host_->SetProperty(ctl, c.property, c.value), 0);
    EXPECT_EQ(Get(ctl, c.property), c.readBack);
  }
}

// The window is checked as visible first, otherwise a window that was hidden from the start would
// pass.
TEST_F(HostStdProperties, EnabledAndVisibleActOnTheWindow) {
  HCTL ctl = Add("Std");
  HWND hwnd = host_->ControlHwnd(ctl);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  ASSERT_EQ(host_->SetProperty(ctl, "Visible", int64_t{0}), 0);
  EXPECT_FALSE(IsWindowVisible(hwnd));
  ASSERT_EQ(host_->SetProperty(ctl, "Enabled", int64_t{0}), 0);
  EXPECT_FALSE(IsWindowEnabled(hwnd));
}

// One coordinate is set at a time, and Top and Height must keep their 20 and 16. A client
// rectangle starts at 0, so its right edge is the width, and 70 also shows that no border takes
// part of it.
TEST_F(HostStdProperties, PositionAndSizeMoveTheWindowInTheForm) {
  HCTL ctl = Add("Std", {{"Left", int64_t{10}},
                         {"Top", int64_t{20}},
                         {"Width", int64_t{50}},
                         {"Height", int64_t{16}}});
  ASSERT_EQ(host_->SetProperty(ctl, "Left", int64_t{30}), 0);
  ASSERT_EQ(host_->SetProperty(ctl, "Width", int64_t{70}), 0);
  EXPECT_EQ(Get(ctl, "Left"), Value{int64_t{30}});
  EXPECT_EQ(Get(ctl, "Top"), Value{int64_t{20}});
  EXPECT_EQ(Get(ctl, "Width"), Value{int64_t{70}});
  EXPECT_EQ(Get(ctl, "Height"), Value{int64_t{16}});
  RECT r{};
  GetClientRect(host_->ControlHwnd(ctl), &r);
  EXPECT_EQ(r.right, 70);
  EXPECT_EQ(host_->SetProperty(ctl, "Height", int64_t{-1}), vbhost::kErrInvalidValue);
}

TEST_F(HostStdProperties, TheFontPropertiesBecomeAFontSentWithSetFont) {
  HCTL ctl = Add("Std");
  // Counted after Add, so that the later comparison covers the fonts made by the property changes
  // and nothing older.
  int32_t fonts = win16::LiveCount("fonts");
  ASSERT_EQ(host_->SetProperty(ctl, "FontName", std::string("Arial")), 0);
  ASSERT_EQ(host_->SetProperty(ctl, "FontSize", 12.0), 0);
  ASSERT_EQ(host_->SetProperty(ctl, "FontBold", int64_t{0}), 0);
  // This handle is kept to the end of the test, where GetObject must return 0 for it because the
  // next change of weight has deleted the font.
  HFONT font = Record(ctl).hFont;
  ASSERT_NE(font, 0);
  LOGFONT lf{};
  ASSERT_EQ(GetObject(font, sizeof lf, &lf), static_cast<INT>(sizeof lf));
  // 12 * 96 / 72 is 16 pixels. The minus sign asks for that height of the characters themselves,
  // without the internal leading that a positive cell height includes.
  EXPECT_EQ(lf.lfHeight, -16);  // 12 points at 96 dpi
  EXPECT_EQ(lf.lfWeight, FW_NORMAL);
  EXPECT_STREQ(lf.lfFaceName, "Arial");
  // Each change made a new font and deleted the one before.
  EXPECT_EQ(win16::LiveCount("fonts"), fonts + 1);
  ASSERT_EQ(host_->SetProperty(ctl, "FontBold", int64_t{-1}), 0);
  ASSERT_EQ(GetObject(Record(ctl).hFont, sizeof lf, &lf), static_cast<INT>(sizeof lf));
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(GetObject(font, sizeof lf, &lf), 0);
}

// CtlName is the name given to Add, and hWnd is the control's own window handle. The control is
// not an element of an array, so reading Index gives an error instead of a number. The final count
// shows that reading the name left no host string alive.
TEST_F(HostStdProperties, TheHostAnswersForIdentityProperties) {
  HCTL ctl = Add("Named");
  EXPECT_EQ(Get(ctl, "CtlName"), Value{std::string("Named")});
  EXPECT_EQ(Get(ctl, "hWnd"), Value{int64_t{host_->ControlHwnd(ctl)}});
  Value v;
  EXPECT_EQ(host_->GetProperty(ctl, "Index", &v), vbhost::kErrNotAnArray);
  EXPECT_EQ(host_->SetProperty(ctl, "hWnd", int64_t{1}), vbhost::kErrReadOnly);
  EXPECT_EQ(host_->SetProperty(ctl, "CtlName", std::string("Other")), vbhost::kErrReadOnly);
  EXPECT_EQ(host_->SetProperty(ctl, "FontSize", 0.0), vbhost::kErrInvalidValue);
  EXPECT_EQ(Host::LiveHostStrings(), 0);
}

// A standard property that the model doesn't list gives the same error as an unknown name, for a
// read and for a write.
TEST_F(HostStdProperties, OnlyTheModelsPropertiesExist) {
  HCTL ctl = Add("Std");
  Value v;
  EXPECT_EQ(host_->GetProperty(ctl, "ForeColor", &v), vbhost::kErrNoSuchProperty);
  EXPECT_EQ(host_->SetProperty(ctl, "TabStop", int64_t{0}), vbhost::kErrNoSuchProperty);
}

}  // namespace
}  // namespace hosttest
