// The control procedure's frame and life cycle, KeyPress, the link messages, FireChange, the
// colour popup, and controls changed or destroyed by their own event code.
#include <bit>

#include "koreal_fixture.h"
#include "win16/messages.h"

namespace koreal_test {
namespace {

// Exercises a loaded KoRealInput control from outside: the tests send it window and VBM_ messages
// or assign properties through the host, then check the answer, the record's fields, the formatted
// text and the events fired. Event handlers run inside the call that raised them, so several tests
// re-enter the control, or destroy it, halfway through an assignment or a keystroke. Load must
// come before Add, since it makes the form that controls are placed on. Creating a control can
// leave events behind, so tests that compare sequences clear events_ first.
class ControlProc : public KoRealTest {};

TEST_F(ControlProc, SavedTextIsStoredUntilCreatedThenFormatted) {
  Load();
  std::string atCreated;
  host_->SetTraceHook([&](const vbhost::TraceEntry& e) {
    if (e.kind == vbhost::TraceEntry::Kind::Message && e.msg == VBM_CREATED) {
      atCreated = Text(e.hctl);
    }
  });
  const HCTL amount = Add("Amount", {{"Text", std::string("5")}});
  EXPECT_EQ(atCreated, "5");
  EXPECT_EQ(Text(amount), "5.00");
  EXPECT_EQ(+Record(amount).Created, -1);
}

// One field of the control's record, found by byte offset rather than by name. The read is signed:
// a two-byte field holding 0xFFFF is expected as -1, and four-byte values with the top bit set are
// cast to match.
struct DefaultCase {
  USHORT offset;
  int width;
  int32_t expected;
};

TEST_F(ControlProc, InitialiseWritesTheDefaults) {
  Load();
  const HCTL amount = Add("Amount");
  const DefaultCase cases[] = {
      {0x00, 2, 1},
      {0x04, 2, 0},
      {0x0C, 2, 1},
      {0x08, 4, static_cast<int32_t>(0x80000006)},
      {0x0E, 4, static_cast<int32_t>(0x8000000F)},
      {0x16, 4, static_cast<int32_t>(0x80000005)},
      {0x1A, 4, static_cast<int32_t>(0x80000010)},
      {0x26, 4, static_cast<int32_t>(0x80000008)},
      {0x3C, 4, 0x7F7843B0},
      {0x40, 4, static_cast<int32_t>(0xFEA58275)},
      {0x54, 4, 1},
      {0x58, 4, 0},
      {0x64, 4, 500},
      {0x68, 4, 100},
      {0x6C, 2, 2},
      {0x6E, 2, -1},
      {0x7E, 2, -1},
      {0x82, 2, -1},
  };
  for (const DefaultCase& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(host_->RecordInt(amount, c.offset, c.width), c.expected);
  }
}

TEST_F(ControlProc, DestroyFreesTheTextBlock) {
  Load();
  // Counted after Load, so the library and the form are in the baseline and only the control's own
  // objects can make a difference.
  const auto blocksBefore = vbhost::Host::LiveCounts();
  const HCTL amount = Add("Amount", {{"Text", std::string("12")}});
  host_->DestroyControl(amount);
  const auto blocksAfter = vbhost::Host::LiveCounts();
  ASSERT_EQ(blocksBefore.size(), blocksAfter.size());
  for (size_t i = 0; i < blocksBefore.size(); ++i) {
    EXPECT_EQ(blocksAfter[i].count, blocksBefore[i].count) << blocksAfter[i].kind;
  }
}

TEST_F(ControlProc, KeyPressIsRaisedByTheControlNotTheHost) {
  Load();
  const HCTL amount = Add("Amount");
  events_.clear();
  std::vector<int64_t> seen;
  host_->OnEvent(amount, "KeyPress", [&](vbhost::FiredEvent& ev) {
    seen.push_back(AsInt(ev.Arg("KeyAscii")->value));
    // Zeroing KeyAscii swallows the key, so no Change follows. The recorded event still says 55,
    // the code of '7', because arguments are described as they were offered.
    ev.Arg("KeyAscii")->value = int64_t{0};
  });
  EXPECT_EQ(host_->Send(amount, WM_CHAR, '7', 0), 0);
  EXPECT_EVENTS(events_, {"Amount_KeyPress KeyAscii=55"});
  EXPECT_EQ(seen, (std::vector<int64_t>{55}));

  // In design mode the host runs no event code and answers nonzero: the message ends with 0.
  host_->SetMode(vbhost::Mode::Design);
  events_.clear();
  EXPECT_EQ(host_->Send(amount, WM_CHAR, '8', 0), 0);
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ControlProc, DialogCodeAsksForArrowsAndCharacters) {
  Load();
  const HCTL amount = Add("Amount");
  EXPECT_EQ(host_->Send(amount, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTCHARS);
}

TEST_F(ControlProc, LinkFormatsAndGiveData) {
  Load();
  const HCTL amount = Add("Amount");
  EXPECT_EQ(host_->Send(amount, VBM_LINKFORMATS, 0, 0), 1);
  EXPECT_EQ(host_->Send(amount, VBM_LINKFORMATS, 0, 5), 0);

  // The 77 and the zero block are markers: a refused format must leave both as they were.
  LINKDATA link{7, 77, 0};
  const FARPTR far = MapLS(&link, sizeof link);
  EXPECT_EQ(host_->Send(amount, VBM_LINKGIVEDATA, CF_BITMAP, static_cast<LPARAM>(far)), 2);
  EXPECT_EQ(+link.size, 77);
  EXPECT_EQ(+link.block, 0);

  // Writes the buffer directly, because an assignment would go through the control's own handling.
  // With no characters left, the size handed over is 1, the terminator alone.
  PutText(amount, "");
  EXPECT_EQ(host_->Send(amount, VBM_LINKGIVEDATA, CF_TEXT, static_cast<LPARAM>(far)), 0);
  EXPECT_EQ(+link.size, 1);
  ASSERT_NE(+link.block, 0);
  EXPECT_EQ(GlobalSize(link.block), 1u);
  EXPECT_EQ(*static_cast<const char*>(MapSL(GlobalLock(link.block))), '\0');
  GlobalUnlock(link.block);
  // The block handed over belongs to the receiver, which here is the test.
  GlobalFree(link.block);
  UnMapLS(far);
}

TEST_F(ControlProc, LinkTakeDataGoesThroughSetText) {
  Load();
  const HCTL amount = Add("Amount");
  events_.clear();
  const HGLOBAL block = GlobalAlloc(GHND, 8);
  // Three bytes, '4', 'x' and the terminator, matching the size of 3 given in the link data.
  std::memcpy(MapSL(GlobalLock(block)), "4x", 3);
  GlobalUnlock(block);
  LINKDATA link{0, 3, block};
  const FARPTR far = MapLS(&link, sizeof link);
  EXPECT_EQ(host_->Send(amount, VBM_LINKTAKEDATA, CF_BITMAP, static_cast<LPARAM>(far)), 2);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(host_->Send(amount, VBM_LINKTAKEDATA, CF_TEXT, static_cast<LPARAM>(far)), 0);
  UnMapLS(far);
  // With no handler to cancel or replace the text, the valid part "4" is kept and formatted as
  // 4.00.
  EXPECT_EVENTS(events_, {"Amount_InvalidSetText Cancel=0 InvalidText=\"4x\"", "Amount_Change"});
  EXPECT_EQ(Text(amount), "4.00");
  GlobalFree(block);
}

struct FireChangeCase {
  USHORT version;
  bool dataChanged;
  int32_t advises;
};

TEST_F(ControlProc, FireChangeTellsTheHostWhatItsVersionKnows) {
  const FireChangeCase cases[] = {
      {kHostVersion1, false, 0}, {kHostVersion2, false, 1}, {kHostVersion3, true, 1}};
  for (const FireChangeCase& c : cases) {
    SCOPED_TRACE(c.version);
    // The version has to be set before the library loads, so each case gets a new host. The
    // framework's own SetUp and TearDown still pair up around the loop.
    TearDown();
    SetUp();
    Load(c.version);
    const HCTL amount = Add("Amount");
    // Drops what creation caused, so the counts below belong to the one assignment.
    host_->ClearObservations(amount);
    events_.clear();
    ASSERT_EQ(host_->SetProperty(amount, "Text", std::string("3")), 0);
    EXPECT_EVENTS(events_, {"Amount_Change"});
    EXPECT_EQ(host_->DataChanged(amount), c.dataChanged);
    EXPECT_EQ(host_->ControlFlagsCalls(amount).size(), c.dataChanged ? 1u : 0u);
    EXPECT_EQ(host_->LinkAdvises(amount), c.advises);
  }
}

TEST_F(ControlProc, ColourPopupRedirectsOneBackColorAssignmentAtDesignTime) {
  Load();
  const HCTL a = Add("A");
  const HCTL b = Add("B");
  host_->SetMode(vbhost::Mode::Design);
  const int64_t red = 0x0000FF;
  const int64_t blue = 0xFF0000;
  const int64_t fillBefore = AsInt(Get(b, "FillColor"));

  host_->Send(a, VBM_PROPPOPUP, 28, 0);  // FillColor's palette
  // The popup was sent to a but the assignment goes to b: the waiting property is shared between
  // controls, and the next BackColor assignment takes it whichever control it reaches.
  ASSERT_EQ(host_->SetProperty(b, "BackColor", red), 0);
  EXPECT_EQ(AsInt(Get(b, "FillColor")), red);
  // Only the one assignment is redirected.
  ASSERT_EQ(host_->SetProperty(b, "BackColor", blue), 0);
  EXPECT_EQ(AsInt(Get(b, "BackColor")), blue);
  EXPECT_EQ(AsInt(Get(b, "FillColor")), red);
  // fillBefore was read from b; it serves for a as well because both controls start with the same
  // default.
  EXPECT_EQ(AsInt(Get(a, "FillColor")), fillBefore);

  // A popup for any other property leaves nothing waiting.
  host_->Send(a, VBM_PROPPOPUP, 31, 0);
  // The first popup leaves a colour waiting; this one, for BackColor itself (index 2), must clear
  // it, or red would land in the other property.
  host_->Send(a, VBM_PROPPOPUP, 2, 0);
  ASSERT_EQ(host_->SetProperty(a, "BackColor", red), 0);
  EXPECT_EQ(AsInt(Get(a, "BackColor")), red);

  // At run time program code always sets BackColor itself.
  host_->Send(a, VBM_PROPPOPUP, 26, 0);
  host_->SetMode(vbhost::Mode::Run);
  ASSERT_EQ(host_->SetProperty(a, "BackColor", blue), 0);
  EXPECT_EQ(AsInt(Get(a, "BackColor")), blue);
}

TEST_F(ControlProc, ChangeProcedureThatAssignsTextAgain) {
  Load();
  const HCTL amount = Add("Amount");
  events_.clear();
  int depth = 0;
  host_->OnEvent(amount, "Change", [&](vbhost::FiredEvent&) {
    // Only the outer Change assigns again. "3" raises Change at depth 0, which assigns "8" and
    // raises Change at depth 1, which does nothing; the outer call must not put "3" back
    // afterwards.
    if (depth++ == 0) {
      EXPECT_EQ(host_->SetProperty(amount, "Text", std::string("8")), 0);
    }
  });
  ASSERT_EQ(host_->SetProperty(amount, "Text", std::string("3")), 0);
  EXPECT_EVENTS(events_, {"Amount_Change", "Amount_Change"});
  EXPECT_EQ(Text(amount), "8.00");
}

TEST_F(ControlProc, InvalidSetTextProcedureThatAssignsSelText) {
  Load();
  const HCTL amount = Add("Amount", {{"Text", std::string("12")}});
  events_.clear();
  bool nested = false;
  host_->OnEvent(amount, "InvalidSetText", [&](vbhost::FiredEvent& ev) {
    // Keeps the SelText assignment from repeating should the handler be entered again.
    if (!nested) {
      nested = true;
      EXPECT_EQ(host_->SetProperty(amount, "SelText", std::string("9")), 0);
    }
    ev.Arg("InvalidText")->value = std::string("5");
  });
  ASSERT_EQ(host_->SetProperty(amount, "Text", std::string("1a")), 0);
  // The first Change comes from the nested SelText, the second from the outer assignment, whose
  // replacement "5" is what remains.
  EXPECT_EVENTS(events_, {"Amount_InvalidSetText Cancel=0 InvalidText=\"1a\"", "Amount_Change",
                          "Amount_Change"});
  EXPECT_EQ(Text(amount), "5.00");
}

TEST_F(ControlProc, ControlDestroyedByItsOwnEventProcedure) {
  Load();
  const HCTL amount = Add("Amount");
  // The control is gone when the handler returns, yet the message must still end with 0.
  host_->OnEvent(amount, "KeyPress", [&](vbhost::FiredEvent&) { host_->DestroyControl(amount); });
  EXPECT_EQ(host_->Send(amount, WM_CHAR, '1', 0), 0);
  EXPECT_EQ(host_->FindControl("Amount"), 0u);

  const HCTL other = Add("Other");
  // The same from Change, this time raised inside a property assignment, which must still report
  // success.
  host_->OnEvent(other, "Change", [&](vbhost::FiredEvent&) { host_->DestroyControl(other); });
  EXPECT_EQ(host_->SetProperty(other, "SelText", std::string("4")), 0);
  EXPECT_EQ(host_->FindControl("Other"), 0u);
}

}  // namespace
}  // namespace koreal_test
