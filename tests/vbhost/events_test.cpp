// Events: parameter blocks decoded by the event's declaration, by-reference arguments written
// back, the standard events the default processing raises, and design mode.
#include "host_test_support.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace hosttest {
namespace {

using HostEvents = HostFixture;

// Raises events by three routes, a property of the test control that makes it fire, window
// messages sent through the host, and direct calls of VBFireEvent, and checks who saw them and
// what came back. A handler set for one event runs first, then the sink, and both work on the same
// arguments, whose final values the host writes back through the block's far pointers. Tests that
// need just the sequence use a Recorder with messages turned off, so its lines hold nothing but
// events. Events run inside the call that raises them, so results can be checked as soon as it
// returns.
TEST_F(HostEvents, ACustomEventDecodesItsBlockAndWritesArgumentsBack) {
  HCTL ctl = Add("Box");
  std::vector<std::string> seen;
  // The incoming values are noted before they are overwritten, so one call shows both directions:
  // Count arrives as 5 and leaves as 9.
  host_->OnEvent(ctl, "Notify", [&](vbhost::FiredEvent& ev) {
    seen.push_back(ev.control + "_" + ev.event + " Count=" + ValueText(ev.Arg("Count")->value) +
                   " Message=" + ValueText(ev.Arg("Message")->value));
    ev.Arg("Count")->value = int64_t{9};
    ev.Arg("Message")->value = std::string("longer than abc");
  });
  ASSERT_EQ(host_->SetProperty(ctl, "FireNotify", std::string("abc")), 0);
  const std::vector<std::string> expected = {"Box_Notify Count=5 Message=\"abc\""};
  EXPECT_EQ(seen, expected);
  testctl::Record r = Record(ctl);
  EXPECT_EQ(r.notifyCount, 9);
  // The new text has 15 characters where the old had 3, so the write-back cannot depend on the old
  // string's length.
  EXPECT_STREQ(r.notifyText, "longer than abc");
  EXPECT_EQ(Host::LiveHostStrings(), 0);
}

TEST_F(HostEvents, TheSinkSeesEveryEventAfterTheControlsHandler) {
  HCTL ctl = Add("Box");
  std::vector<std::string> order;
  host_->OnEvent(ctl, "Notify", [&](vbhost::FiredEvent& ev) {
    order.push_back("handler");
    ev.Arg("Count")->value = int64_t{1};
  });
  host_->SetEventSink([&](vbhost::FiredEvent& ev) {
    // The sink also receives events without a Count, such as Changed, for which Arg gives null;
    // the pointer has to be tested before use.
    vbhost::EventArg* count = ev.Arg("Count");
    order.push_back("sink " + ev.event + (count ? " Count=" + ValueText(count->value) : ""));
    if (count != nullptr) count->value = int64_t{2};
  });
  ASSERT_EQ(host_->SetProperty(ctl, "FireNotify", std::string("x")), 0);
  ASSERT_EQ(host_->SetProperty(ctl, "MsgLong", int64_t{1}), 0);
  const std::vector<std::string> expected = {"handler", "sink Notify Count=1", "sink Changed"};
  EXPECT_EQ(order, expected);
  // The handler wrote 1 and the sink 2; the last write is the one that reaches the control.
  EXPECT_EQ(Record(ctl).notifyCount, 2);
}

TEST_F(HostEvents, TheHostKeepsOnlyTheLatestFlagsCallsOfAControlChangedOverAndOver) {
  HCTL ctl = Add("Box");
  const size_t made = vbhost::kKeptFlagsCalls + 5;
  for (size_t i = 0; i < made; ++i) {
    // Even-numbered calls set the flag and odd-numbered ones clear it, so a kept call's value
    // tells whether it was made at an even or an odd turn.
    VBSetControlFlags(ctl, CTLFLG_DATACHANGED, (i % 2 == 0) ? CTLFLG_DATACHANGED : 0);
  }
  const std::vector<vbhost::ControlFlagsCall> calls = host_->ControlFlagsCalls(ctl);
  ASSERT_EQ(calls.size(), vbhost::kKeptFlagsCalls);
  // Oldest first: the first kept call is the sixth made, an odd one, which cleared the flag.
  for (size_t i = 0; i < calls.size(); ++i) {
    // Turns a place in the kept list into the number of the call as made: with five calls dropped,
    // place 0 is call 5, counted from 0.
    const size_t madeAs = made - vbhost::kKeptFlagsCalls + i;
    EXPECT_EQ(calls[i].value, (madeAs % 2 == 0) ? CTLFLG_DATACHANGED : 0u) << "call " << madeAs;
  }
  // The flag itself follows the very last call, number made - 1, however many older calls were
  // dropped from the list.
  EXPECT_EQ(host_->DataChanged(ctl), (made - 1) % 2 == 0);
  host_->ClearObservations(ctl);
  EXPECT_TRUE(host_->ControlFlagsCalls(ctl).empty());
}

TEST_F(HostEvents, DesignModeRunsNoEventCodeAndAnswersNonzero) {
  HCTL ctl = Add("Box");
  int runs = 0;
  host_->OnEvent(ctl, "Notify", [&](vbhost::FiredEvent&) { ++runs; });
  host_->SetEventSink([&](vbhost::FiredEvent&) { ++runs; });
  // The mode changes after the handler and the sink are in place, so their silence is due to
  // design mode and not to missing listeners.
  host_->SetMode(vbhost::Mode::Design);
  EXPECT_EQ(VBGetMode(), kModeDesign);
  EXPECT_NE(VBFireEvent(ctl, testctl::kChanged, 0), 0);
  // The fixture turns a refused event into 380.
  EXPECT_EQ(host_->SetProperty(ctl, "FireNotify", std::string("x")), kErrInvalidPropertyValue);
  // The count is still the one the control fired with, so nothing was written back.
  EXPECT_EQ(Record(ctl).notifyCount, testctl::kNotifyCount);
  EXPECT_EQ(runs, 0);
  host_->SetMode(vbhost::Mode::Run);
  EXPECT_EQ(VBFireEvent(ctl, testctl::kChanged, 0), 0);
  // Changed has no handler here, so the single run is the sink's.
  EXPECT_EQ(runs, 1);
}

TEST_F(HostEvents, AnEventIndexOutsideTheListDoesNotRun) {
  HCTL ctl = Add("Box");
  // Indexes count from 0, so kEventCount is the first one past the list. A handle that belongs to
  // no control gets the same nonzero answer.
  EXPECT_NE(VBFireEvent(ctl, testctl::kEventCount, 0), 0);
  EXPECT_NE(VBFireEvent(0x7777, testctl::kChanged, 0), 0);
}

TEST_F(HostEvents, ChangingTheDataTellsFlagsLinkPartnersAndTheProgram) {
  HCTL ctl = Add("Box");
  Recorder rec(*host_, false);
  EXPECT_FALSE(host_->DataChanged(ctl));
  EXPECT_EQ(Get(ctl, "DataChanged"), Value{int64_t{0}});
  ASSERT_EQ(host_->SetProperty(ctl, "MsgLong", int64_t{3}), 0);
  EXPECT_TRUE(host_->DataChanged(ctl));
  // True reads as -1 in a boolean property, not as 1.
  EXPECT_EQ(Get(ctl, "DataChanged"), Value{int64_t{-1}});
  std::vector<vbhost::ControlFlagsCall> calls = host_->ControlFlagsCalls(ctl);
  // One assignment must give exactly one flags call, one advise to link partners and one event; a
  // repeated notice would show in these counts.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].mask, CTLFLG_DATACHANGED);
  EXPECT_EQ(calls[0].value, CTLFLG_DATACHANGED);
  EXPECT_EQ(host_->LinkAdvises(ctl), 1);
  EXPECT_EQ(rec.lines, std::vector<std::string>{"event Changed"});
  // A program clears the flag through the property.
  ASSERT_EQ(host_->SetProperty(ctl, "DataChanged", int64_t{0}), 0);
  EXPECT_FALSE(host_->DataChanged(ctl));
}

TEST_F(HostEvents, ThePostedFireEventMessageFiresWithoutParameters) {
  HCTL ctl = Add("Box");
  Recorder rec(*host_, false);
  // The last argument is a null parameter block. The declared parameters are still listed, with 0
  // for the integer and an empty text for the string.
  host_->Send(ctl, VBM_FIREEVENT, testctl::kNotify, 0);
  EXPECT_EQ(rec.lines, std::vector<std::string>{"event Notify Count=0 Message=\"\""});
}

// One row: messages sent in order, each with its word and long parameters, and the complete list
// of event lines they must produce.
struct WindowMessageCase {
  const char* what;
  std::vector<std::pair<UINT, std::pair<WPARAM, LPARAM>>> messages;
  std::vector<std::string> events;
};

TEST_F(HostEvents, TheDefaultProcessingRaisesTheStandardEvents) {
  const LPARAM at56 = MAKELPARAM(5, 6);
  const LPARAM outside = MAKELPARAM(500, 6);
  // Button is 1 for left and 2 for right; Shift adds 1 for the Shift key and 2 for Ctrl. Click
  // follows MouseUp and needs a release inside the control, and the release that ends a double
  // click gives MouseUp without another Click.
  const WindowMessageCase cases[] = {
      {"a typed character", {{WM_CHAR, {'a', 0}}}, {"event KeyPress KeyAscii=97"}},
      {"a key",
       {{WM_KEYDOWN, {VK_LEFT, 0}}, {WM_KEYUP, {VK_LEFT, 0}}},
       {"event KeyDown KeyCode=37 Shift=0", "event KeyUp KeyCode=37 Shift=0"}},
      {"focus",
       {{WM_SETFOCUS, {0, 0}}, {WM_KILLFOCUS, {0, 0}}},
       {"event GotFocus", "event LostFocus"}},
      {"a click",
       {{WM_LBUTTONDOWN, {MK_LBUTTON, at56}}, {WM_LBUTTONUP, {0, at56}}},
       {"event MouseDown Button=1 Shift=0 X=5 Y=6", "event MouseUp Button=1 Shift=0 X=5 Y=6",
        "event Click"}},
      {"a release outside is no click",
       {{WM_LBUTTONDOWN, {MK_LBUTTON, at56}}, {WM_LBUTTONUP, {0, outside}}},
       {"event MouseDown Button=1 Shift=0 X=5 Y=6", "event MouseUp Button=1 Shift=0 X=500 Y=6"}},
      {"a right button with Ctrl",
       {{WM_RBUTTONDOWN, {MK_RBUTTON | MK_CONTROL, at56}}, {WM_RBUTTONUP, {MK_CONTROL, at56}}},
       {"event MouseDown Button=2 Shift=2 X=5 Y=6", "event MouseUp Button=2 Shift=2 X=5 Y=6"}},
      {"a move with the left button held",
       {{WM_MOUSEMOVE, {MK_LBUTTON | MK_SHIFT, at56}}},
       {"event MouseMove Button=1 Shift=1 X=5 Y=6"}},
      {"a double click",
       {{WM_LBUTTONDBLCLK, {MK_LBUTTON, at56}}, {WM_LBUTTONUP, {0, at56}}},
       {"event DblClick", "event MouseUp Button=1 Shift=0 X=5 Y=6"}},
  };
  // One control serves all rows, so a row that presses a button also releases it; a press left
  // open would carry over into the next row.
  HCTL ctl = Add("Box");
  for (const WindowMessageCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Made anew for each row, so lines starts empty; the old recorder removes its hook before the
    // next one sets its own.
    Recorder rec(*host_, false);
    for (const auto& [msg, params] : c.messages) host_->Send(ctl, msg, params.first, params.second);
    EXPECT_EQ(rec.lines, c.events);
  }
}

TEST_F(HostEvents, KeyEventsReportTheShiftKeys) {
  HCTL ctl = Add("Box");
  Recorder rec(*host_, false);
  // Key messages carry no Shift or Ctrl bits as mouse messages do, so the keys are set down in the
  // platform's key state: 1 + 2 gives Shift=3.
  win16::SetKeyDown(VK_SHIFT, true);
  win16::SetKeyDown(VK_CONTROL, true);
  host_->Send(ctl, WM_KEYDOWN, VK_HOME, 0);
  win16::SetKeyDown(VK_SHIFT, false);
  win16::SetKeyDown(VK_CONTROL, false);
  EXPECT_EQ(rec.lines, std::vector<std::string>{"event KeyDown KeyCode=36 Shift=3"});
}

TEST_F(HostEvents, AKeyPressHandlerChangesTheCharacterThroughItsReference) {
  HCTL ctl = Add("Box");
  host_->OnEvent(ctl, "KeyPress",
                 [](vbhost::FiredEvent& ev) { ev.Arg("KeyAscii")->value = int64_t{'Z'}; });
  SHORT key = 'a';
  FARPTR keyFar = MapLS(&key, sizeof key);
  // The argument goes by reference: the block's one slot holds the far address of key, not the
  // character. Both mappings must last until the event has returned, as the new value is written
  // through them.
  DWORD block[1] = {keyFar};
  FARPTR blockFar = MapLS(block, sizeof block);
  EXPECT_EQ(VBFireEvent(ctl, testctl::kKeyPress, blockFar), 0);
  UnMapLS(blockFar);
  UnMapLS(keyFar);
  EXPECT_EQ(key, 'Z');
}

TEST_F(HostEvents, ABlockThatEndsBeforeItsParametersReadsNoFurtherThanItsSegment) {
  HCTL ctl = Add("Box");
  std::vector<std::string> seen;
  host_->OnEvent(ctl, "Notify", [&](vbhost::FiredEvent& ev) {
    seen.push_back("Count=" + ValueText(ev.Arg("Count")->value) +
                   " Message=" + ValueText(ev.Arg("Message")->value));
    // Count has no address in this block, so the new value has nowhere to go; the call must still
    // answer 0.
    ev.Arg("Count")->value = int64_t{9};
  });
  // Notify declares two parameters, but the block's segment holds only the last one's slot,
  // the Message; the Count's far pointer would lie past the segment's end.
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4);
  FARPTR blockFar = GlobalLock(h);
  EXPECT_EQ(VBFireEvent(ctl, testctl::kNotify, blockFar), 0);
  GlobalUnlock(h);
  GlobalFree(h);
  // Both values are defaults for different reasons: Count's slot is absent, while Message's slot
  // is there but zero.
  const std::vector<std::string> expected = {"Count=0 Message=\"\""};
  EXPECT_EQ(seen, expected);
}

// A version 1 host's model has no click and no mouse events, so none is raised.
class HostEventsV1 : public HostFixture {
  // Runs before the fixture loads the library, which is the last moment the version can be chosen.
  void ConfigureHost(Host& host) override { ASSERT_TRUE(host.SetVersion(kHostVersion1)); }
};

TEST_F(HostEventsV1, MouseMessagesRaiseNothingWhenTheModelLacksTheEvents) {
  HCTL ctl = Add("Old");
  Recorder rec(*host_, false);
  host_->Send(ctl, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
  host_->Send(ctl, WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
  // The character shows that the control still raises events, so the missing mouse lines are not
  // just silence; 'q' is 113.
  host_->Send(ctl, WM_CHAR, 'q', 0);
  EXPECT_EQ(rec.lines, std::vector<std::string>{"event KeyPress KeyAscii=113"});
}

}  // namespace
}  // namespace hosttest
