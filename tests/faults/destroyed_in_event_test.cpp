// A control destroyed by the program's code inside each of its events, however the event came:
// typed, clicked, spun, assigned, poked by a link partner, or raised by a focus change. The
// control procedure that raised the event must stop cleanly with nothing of the control touched
// after its record has gone (the sanitizer build reports any such touch), the control raises
// nothing more, the form goes on working, and once the form has closed and the library is
// unloaded nothing is left alive.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "koreal_fixture.h"
#include "win16/display.h"
#include "win16/input.h"
#include "win16/kernel.h"
#include "win16/paint.h"
#include "win16/sendkeys.h"
#include "win16/user.h"

namespace koreal_test {
namespace {

// In a 120 by 24 control with its spin buttons at the right: a point of the text, and one on
// the increment button.
constexpr POINT kInText{30, 12};
constexpr POINT kOnSpinUp{110, 5};

class DestroyedInEvent;

struct DestroyCase {
  const char* name;   // the test's name: the event, and how it came
  const char* event;  // the event whose procedure destroys the control
  int occurrence;     // at its first, second ... firing
  std::vector<vbhost::SavedProperty> saved;
  std::function<void(DestroyedInEvent&)> bring;  // what the user or the program does
};

class DestroyedInEvent : public KoRealTest, public ::testing::WithParamInterface<DestroyCase> {
 public:
  using KoRealTest::PutClipboard;

  // The user: keys in the SendKeys notation to the focus window, the mouse over Amount, time.
  void Type(std::string_view sendKeys) {
    const win16::SendKeysResult keys = win16::ParseSendKeys(sendKeys);
    ASSERT_TRUE(keys.ok()) << keys.error;
    timeline_.AddKeys(GetCurrentTime(), keys.strokes);
    Run();
  }
  void Mouse(POINT at, bool down, DWORD after = 0) {
    win16::InputEvent e{GetCurrentTime() + after, win16::InputEvent::Kind::MouseButton};
    e.down = down;
    e.at = win16::MousePoint{amountHwnd_, at};
    timeline_.Add(e);
  }
  void MoveMouse(POINT to) {
    win16::InputEvent e{GetCurrentTime(), win16::InputEvent::Kind::MouseMove};
    e.at = win16::MousePoint{amountHwnd_, to};
    timeline_.Add(e);
  }
  void Click(POINT at, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Mouse(at, true);
      Mouse(at, false);
    }
    Run();
  }
  void FocusAmount() {
    SetFocus(amountHwnd_);
    Run();
  }
  void FocusOther() {
    SetFocus(host_->ControlHwnd(other_));
    Run();
  }

  // The program's message loop, until the timeline is done and the queue is empty.
  void Run() {
    MSG m;
    while (!timeline_.empty() || PeekMessage(&m, 0, 0, 0, PM_NOREMOVE)) {
      if (!GetMessage(&m, 0, 0, 0)) return;
      if (host_->TakeFormKey(m)) continue;
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
  }

  vbhost::Host& host() { return *host_; }
  HCTL amount() const { return amount_; }

 protected:
  void SetUp() override {
    KoRealTest::SetUp();
    win16::SetInputSource(&timeline_);
    Load();
    std::vector<vbhost::SavedProperty> saved = GetParam().saved;
    amount_ = Add("Amount", saved);
    other_ = Add("Other", {{"Top", int64_t{40}}});
    ASSERT_NE(amount_, 0u);
    ASSERT_NE(other_, 0u);
    amountHwnd_ = host_->ControlHwnd(amount_);
    Run();
    events_.clear();
  }

  void TearDown() override {
    win16::ClearClipboard();
    host_->DestroyForm(form_);
    EXPECT_TRUE(host_->UnloadControlLibrary(library_));
    std::string alive;
    for (const vbhost::LiveCount& c : vbhost::Host::LiveCounts()) {
      if (c.count != 0) alive += c.kind + "=" + std::to_string(c.count) + " ";
    }
    EXPECT_EQ(alive, "") << "left alive once the form has closed and the library is unloaded";
    win16::SetInputSource(nullptr);
    KoRealTest::TearDown();
  }

  // Whether Amount raised an event after this many events had been raised.
  bool AmountRaisedAfter(size_t count) const {
    for (size_t i = count; i < events_.size(); ++i) {
      if (events_[i].rfind("Amount_", 0) == 0) return true;
    }
    return false;
  }

  win16::TimelineSource timeline_;
  HCTL amount_ = 0;
  HCTL other_ = 0;
  HWND amountHwnd_ = 0;
};

TEST_P(DestroyedInEvent, TheControlStopsCleanlyAndTheFormGoesOn) {
  const DestroyCase& c = GetParam();
  int fired = 0;
  size_t eventsAtDestruction = 0;
  host_->OnEvent(amount_, c.event, [&](vbhost::FiredEvent&) {
    if (++fired != c.occurrence) return;
    eventsAtDestruction = events_.size();  // this event among them
    host_->DestroyControl(amount_);
  });
  c.bring(*this);
  Run();

  ASSERT_EQ(fired, c.occurrence) << "the " << c.event << " procedure ran until it destroyed\n"
                                 << Sequence(events_);
  EXPECT_FALSE(IsWindow(amountHwnd_));
  EXPECT_EQ(host_->FindControl("Amount"), 0u);
  EXPECT_FALSE(AmountRaisedAfter(eventsAtDestruction))
      << "Amount raised nothing once it was destroyed:\n"
      << Sequence(events_);
  EXPECT_NE(GetCapture(), amountHwnd_);
  EXPECT_NE(GetFocus(), amountHwnd_);

  // The form goes on: the other control takes the focus and typing.
  FocusOther();
  Type("7");
  EXPECT_EQ(Text(other_), "7.00");
}

const std::vector<vbhost::SavedProperty> kSpinRight = {{"Spin", int64_t{2}},
                                                       {"SpinChangeReal", 1.0}};

const DestroyCase kCases[] = {
    {"ChangeOfATypedDigit",
     "Change",
     1,
     {},
     [](DestroyedInEvent& t) {
       t.FocusAmount();
       t.Type("5");
     }},
    {"ChangeOfBackspace",
     "Change",
     1,
     {{"Text", std::string("12")}},
     [](DestroyedInEvent& t) {
       t.FocusAmount();
       t.Type("{END}{LEFT 3}{BS}");
     }},
    {"ChangeOfDelete",
     "Change",
     1,
     {{"Text", std::string("12")}},
     [](DestroyedInEvent& t) {
       t.FocusAmount();
       t.Type("{HOME}{DEL}");
     }},
    {"ChangeOfAPaste",
     "Change",
     1,
     {},
     [](DestroyedInEvent& t) {
       t.PutClipboard("42");
       t.FocusAmount();
       t.Type("^v");
     }},
    {"ChangeOfACut",
     "Change",
     1,
     {{"Text", std::string("12")}},
     [](DestroyedInEvent& t) {
       t.FocusAmount();
       t.Type("{HOME}+{END}^x");
     }},
    {"ChangeOfTheMinusKey",
     "Change",
     1,
     {{"Text", std::string("12")}},
     [](DestroyedInEvent& t) {
       t.FocusAmount();
       t.Type("-");
     }},
    {"ChangeOfATextAssignment",
     "Change",
     1,
     {},
     [](DestroyedInEvent& t) { t.host().SetProperty(t.amount(), "Text", std::string("5")); }},
    {"ChangeOfAValueAssignment",
     "Change",
     1,
     {},
     [](DestroyedInEvent& t) { t.host().SetProperty(t.amount(), "ValueReal", 2.5); }},
    {"ChangeOfASelTextAssignment",
     "Change",
     1,
     {{"Text", std::string("12")}},
     [](DestroyedInEvent& t) { t.host().SetProperty(t.amount(), "SelText", std::string("3")); }},
    {"ChangeOfALinkPoke",
     "Change",
     1,
     {},
     [](DestroyedInEvent& t) { t.host().LinkPoke(t.amount(), "42"); }},
    {"ChangeOfASpinStep", "Change", 1, kSpinRight,
     [](DestroyedInEvent& t) {
       t.Mouse(kOnSpinUp, true);
       t.Mouse(kOnSpinUp, false, 50);
       t.Run();
     }},
    {"ChangeOfARepeatedSpinStep", "Change", 3, kSpinRight,
     [](DestroyedInEvent& t) {
       t.Mouse(kOnSpinUp, true);
       t.Mouse(kOnSpinUp, false, 1500);
       t.Run();
     }},
    {"InvalidSetTextOfATextAssignment",
     "InvalidSetText",
     1,
     {},
     [](DestroyedInEvent& t) { t.host().SetProperty(t.amount(), "Text", std::string("12abc")); }},
    {"InvalidSetTextOfAPaste",
     "InvalidSetText",
     1,
     {},
     [](DestroyedInEvent& t) {
       t.PutClipboard("12abc");
       t.FocusAmount();
       t.Type("^v");
     }},
    {"KeyPress",
     "KeyPress",
     1,
     {},
     [](DestroyedInEvent& t) {
       t.FocusAmount();
       t.Type("5");
     }},
    {"KeyDownOfADigit",
     "KeyDown",
     1,
     {},
     [](DestroyedInEvent& t) {
       t.FocusAmount();
       t.Type("5");
     }},
    {"KeyDownOfDelete",
     "KeyDown",
     2,
     {{"Text", std::string("12")}},
     [](DestroyedInEvent& t) {
       t.FocusAmount();
       t.Type("{HOME}{DEL}");
     }},
    {"KeyDownOfAShiftedArrow",
     "KeyDown",
     2,
     {{"Text", std::string("12")}},
     [](DestroyedInEvent& t) {
       t.FocusAmount();
       t.Type("+{LEFT}");
     }},
    {"KeyUp",
     "KeyUp",
     1,
     {},
     [](DestroyedInEvent& t) {
       t.FocusAmount();
       t.Type("5");
     }},
    {"AutoTerminate",
     "AutoTerminate",
     1,
     {{"Text", std::string("1.5")}},
     [](DestroyedInEvent& t) {
       t.FocusAmount();
       t.Type("{END}{LEFT}9");
     }},
    {"InvalidEntry",
     "InvalidEntry",
     1,
     {{"MaxReal", 10.0}, {"Text", std::string("100")}},
     [](DestroyedInEvent& t) {
       t.FocusAmount();
       t.FocusOther();
     }},
    {"GotFocus", "GotFocus", 1, {}, [](DestroyedInEvent& t) { t.FocusAmount(); }},
    {"GotFocusOfAClick", "GotFocus", 1, {}, [](DestroyedInEvent& t) { t.Click(kInText); }},
    {"LostFocus",
     "LostFocus",
     1,
     {},
     [](DestroyedInEvent& t) {
       t.FocusAmount();
       t.FocusOther();
     }},
    {"LostFocusOfTab",
     "LostFocus",
     1,
     {},
     [](DestroyedInEvent& t) {
       t.FocusAmount();
       t.Type("{TAB}");
     }},
    {"MouseDownInTheText", "MouseDown", 1, {}, [](DestroyedInEvent& t) { t.Click(kInText); }},
    {"MouseDownOnASpinButton", "MouseDown", 1, kSpinRight,
     [](DestroyedInEvent& t) { t.Click(kOnSpinUp); }},
    {"MouseMoveOverTheText",
     "MouseMove",
     1,
     {},
     [](DestroyedInEvent& t) {
       t.MoveMouse(kInText);
       t.Run();
     }},
    // The first move brings the mouse to the press; the second drags a selection.
    {"MouseMoveWhileSelecting",
     "MouseMove",
     2,
     {{"Text", std::string("1234")}},
     [](DestroyedInEvent& t) {
       t.Mouse(kInText, true);
       t.MoveMouse(POINT{60, 12});
       t.Mouse(POINT{60, 12}, false);
       t.Run();
     }},
    {"MouseMoveOverASpinButton", "MouseMove", 1, kSpinRight,
     [](DestroyedInEvent& t) {
       t.MoveMouse(kOnSpinUp);
       t.Run();
     }},
    {"MouseUpInTheText", "MouseUp", 1, {}, [](DestroyedInEvent& t) { t.Click(kInText); }},
    {"MouseUpEndingASpin", "MouseUp", 1, kSpinRight,
     [](DestroyedInEvent& t) { t.Click(kOnSpinUp); }},
    {"Click", "Click", 1, {}, [](DestroyedInEvent& t) { t.Click(kInText); }},
    {"DblClick", "DblClick", 1, {}, [](DestroyedInEvent& t) { t.Click(kInText, 2); }},
};

std::string CaseName(const ::testing::TestParamInfo<DestroyCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Faults, DestroyedInEvent, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace koreal_test
