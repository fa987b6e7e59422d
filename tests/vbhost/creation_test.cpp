// A control made as the host loads a saved form, and destroyed: the order of what the control
// sees, the zero-filled record, the window at the saved rectangle.
#include <algorithm>

#include "host_test_support.h"
#include "win16/kernel.h"
#include "win16/live_objects.h"
#include "win16/user.h"

namespace hosttest {
namespace {

using HostCreation = HostFixture;

// Makes and destroys controls through the fixture's host, then compares what the host traced, what
// the record and window hold, and how many blocks and windows are alive. Trace hooks are set
// before the step they watch, since creation and destruction send their messages inside the call.
// Live counts are taken after a test's own setup, so a difference comes from the step under test
// alone. The controls stand on the fixture's form, which the last tests destroy directly or list
// beside a second one.
TEST_F(HostCreation, SavedPropertiesArriveInIndexOrderBetweenInitializeAndLoaded) {
  std::vector<std::string> lines;
  bool zeroAtNcCreate = false;
  host_->SetTraceHook([&](const vbhost::TraceEntry& e) {
    if (e.kind == vbhost::TraceEntry::Kind::Message && e.msg == WM_NCCREATE) {
      // The record is read while WM_NCCREATE is being traced, because later messages fill it in.
      // The size is compared first: all_of is true for an empty range, so a missing record would
      // otherwise count as zero-filled.
      std::vector<BYTE> bytes = host_->RecordBytes(e.hctl);
      zeroAtNcCreate = bytes.size() == sizeof(testctl::Record) &&
                       std::all_of(bytes.begin(), bytes.end(), [](BYTE b) { return b == 0; });
    }
    std::string line =
        e.kind == vbhost::TraceEntry::Kind::Event ? "event " + e.event->event : MessageName(e.msg);
    if (e.kind == vbhost::TraceEntry::Kind::Message &&
        (e.msg == VBM_CHECKPROPERTY || e.msg == VBM_SETPROPERTY)) {
      line.append(" ").append(std::to_string(e.wp));
    }
    lines.push_back(line);
  });
  // The saved list is deliberately out of index order: Caption (16) stands first and BackColor (2)
  // sixth, so the expected sequence can come only from sorting by index.
  HCTL ctl = Add("Loaded", {{"Caption", std::string("saved")},
                            {"MsgLong", int64_t{4}},
                            {"Width", int64_t{90}},
                            {"CheckedValue", int64_t{2}},
                            {"ShortValue", int64_t{3}},
                            {"BackColor", int64_t{0xFF}},
                            {"Left", int64_t{8}},
                            {"Top", int64_t{9}},
                            {"Height", int64_t{24}}});
  // Left, Top, Width and Height have no line here, as they reach the control through its window's
  // rectangle and not as VBM_SETPROPERTY.
  const std::vector<std::string> expected = {
      "WM_NCCREATE",          "WM_CREATE",
      "VBM_INITIALIZE",       "VBM_SETPROPERTY 2",  // BackColor, a standard property
      "VBM_CHECKPROPERTY 13",                       // CheckedValue; ShortValue (7) needs none
      "VBM_SETPROPERTY 14",   "event Changed",      // MsgLong
      "VBM_SETPROPERTY 16",                         // Caption
      "VBM_LOADED",           "VBM_CREATED",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(zeroAtNcCreate);
  testctl::Record r = Record(ctl);
  EXPECT_EQ(r.initSeen, -1);
  EXPECT_EQ(r.loadedSeen, -1);
  EXPECT_EQ(r.createdSeen, -1);
  EXPECT_EQ(r.shortValue, 3);
  EXPECT_EQ(r.checkedValue, 2);
  EXPECT_STREQ(r.caption, "saved");
  EXPECT_EQ(Get(ctl, "BackColor"), Value{int64_t{0xFF}});
}

TEST_F(HostCreation, TheWindowStandsAtTheSavedRectangleInTheForm) {
  HCTL ctl = Add("Placed", {{"Left", int64_t{8}},
                            {"Top", int64_t{9}},
                            {"Width", int64_t{120}},
                            {"Height", int64_t{24}}});
  HWND hwnd = host_->ControlHwnd(ctl);
  EXPECT_EQ(VBGetControlHwnd(ctl), hwnd);
  EXPECT_EQ(GetParent(hwnd), form_);
  RECT client{};
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, 120);
  EXPECT_EQ(client.bottom, 24);
  // The two windows have only screen coordinates in common, so the control's corner goes to the
  // screen and back into the form: (0, 0) in the control must come out as (8, 9).
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  ScreenToClient(form_, &origin);
  EXPECT_EQ(origin.x, 8);
  EXPECT_EQ(origin.y, 9);
  char cls[32] = {};
  GetClassName(hwnd, cls, sizeof cls);
  EXPECT_STREQ(cls, "TestCtl");
  EXPECT_NE(GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD, 0);
}

TEST_F(HostCreation, EachControlHasItsOwnHandleRecordAndWindow) {
  HCTL a = Add("First");
  HCTL b = Add("Second");
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  // Selectors are compared rather than whole far pointers, which would also differ for two offsets
  // within one shared block.
  EXPECT_NE(SELECTOROF(VBDerefControl(a)), SELECTOROF(VBDerefControl(b)));
  EXPECT_NE(host_->ControlHwnd(a), host_->ControlHwnd(b));
  // Lookup by name ignores case, while ControlName gives the name back as it was saved.
  EXPECT_EQ(host_->FindControl("second"), b);
  EXPECT_EQ(host_->ControlName(a), "First");
  ASSERT_EQ(host_->SetProperty(a, "ShortValue", int64_t{1}), 0);
  EXPECT_EQ(Get(b, "ShortValue"), Value{int64_t{0}});
}

// One refused creation: the label for the failure trace, then the arguments given to AddControl.
struct BadAddCase {
  const char* what;
  const char* className;
  const char* name;
  std::vector<vbhost::SavedProperty> saved;
};

TEST_F(HostCreation, AControlThatCannotBeMadeLeavesNothingBehind) {
  Add("Taken");
  // "taken" differs from the living "Taken" in case alone. The last three rows have a known class
  // and a free name, so their refusal comes from the saved list.
  const BadAddCase cases[] = {
      {"an unknown class", "NoSuchCtl", "A", {}},
      {"a name in use", "TestCtl", "taken", {}},
      {"an unknown saved property", "TestCtl", "B", {{"Colour", int64_t{1}}}},
      {"a refused saved value", "TestCtl", "C", {{"CheckedValue", int64_t{-1}}}},
      {"a negative width", "TestCtl", "D", {{"Width", int64_t{-5}}}},
  };
  // Counted with "Taken" alive. The same figures are expected after each row, so a leftover block
  // or window is reported at the row that left it.
  int32_t blocks = win16::LiveCount("global blocks");
  int32_t windows = win16::LiveCount("windows");
  for (const BadAddCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(host_->AddControl(form_, c.className, c.name, c.saved, &error), 0u);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(win16::LiveCount("global blocks"), blocks);
    EXPECT_EQ(win16::LiveCount("windows"), windows);
  }
  EXPECT_EQ(host_->Controls().size(), 1u);
}

TEST_F(HostCreation, DestroyingSendsDestroyThenNcDestroyAndFreesTheRecord) {
  HCTL ctl = Add("Gone");
  HWND hwnd = host_->ControlHwnd(ctl);
  int32_t blocks = win16::LiveCount("global blocks");
  // Made after Add, so the creation messages stay out of the recorded lines.
  Recorder rec(*host_);
  host_->DestroyControl(ctl);
  const std::vector<std::string> expected = {"WM_DESTROY", "WM_NCDESTROY"};
  EXPECT_EQ(rec.lines, expected);
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(VBDerefControl(ctl), 0u);
  EXPECT_EQ(win16::LiveCount("global blocks"), blocks - 1);
}

TEST_F(HostCreation, AFormsWindowDestroyedDirectlyTakesItsControlsRecords) {
  Add("One");
  Add("Two");
  int32_t blocks = win16::LiveCount("global blocks");
  // The form goes through the platform's DestroyWindow, not the host's DestroyForm, so the host
  // must notice the controls' end by itself; two controls mean two record blocks fewer.
  DestroyWindow(form_);
  EXPECT_TRUE(host_->Controls().empty());
  EXPECT_EQ(win16::LiveCount("global blocks"), blocks - 2);
}

TEST_F(HostCreation, TheHostListsTheFormsAliveTillEachIsDestroyed) {
  HWND second = host_->CreateForm("Second", 100, 50);
  ASSERT_NE(second, 0);
  // Both lists are sorted because the order in which the host lists its forms is not part of what
  // is checked.
  std::vector<HWND> forms = host_->Forms();
  std::sort(forms.begin(), forms.end());
  std::vector<HWND> expected{form_, second};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(forms, expected);
  host_->DestroyForm(second);
  EXPECT_EQ(host_->Forms(), std::vector<HWND>{form_});
}

}  // namespace
}  // namespace hosttest
