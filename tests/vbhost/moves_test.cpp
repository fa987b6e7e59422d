// Records move whenever the host runs: at each host entry that can run code and before each
// message the host delivers, never at the lookups; a far pointer to the record survives.
#include <cstring>
#include <functional>

#include "host_test_support.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace hosttest {
namespace {

using HostRecordMoves = HostFixture;

// Compares the address of a control's record before and after calls into the host, with
// RecordNative as the probe. Each closure made by HostEntries is run between two such looks, and
// the fixture supplies the control, the string handles and the mapped text that the closures use.
// The string closures must run in list order, since a create fills the handle that the later ones
// read. Other tests cover strict mode switched off, message delivery, plain lookups and a second
// control's record.
struct EntryCase {
  const char* what;
  std::function<void()> call;  // exactly one host entry
};

// Every host service that can run code, each called once. The string services work on the
// strings that the earlier cases made.
std::vector<EntryCase> HostEntries(HCTL h, HWND w, HSZ& hsz, HLSTR& hlstr, FARPTR text) {
  // Building the list calls nothing. The string handles are captured by reference because they are
  // still 0 here; captured by value, the deref and destroy cases would work on 0. The references
  // also mean that the list must not outlive the caller's variables.
  return {
      {"VBDefControlProc", [=] { VBDefControlProc(h, w, WM_NULL, 0, 0); }},
      {"VBFireEvent", [=] { VBFireEvent(h, testctl::kChanged, 0); }},
      {"VBSetControlProperty", [=] { VBSetControlProperty(h, testctl::kLongValue, 77); }},
      {"VBGetControlProperty",
       [=] {
         LONG slot = 0;
         FARPTR far = MapLS(&slot, sizeof slot);
         VBGetControlProperty(h, testctl::kShortValue, far);
         UnMapLS(far);
       }},
      {"VBCreateHsz", [=, &hsz] { hsz = VBCreateHsz(0, text); }},
      {"VBDerefHsz", [&hsz] { VBDerefHsz(hsz); }},
      {"VBDestroyHsz", [&hsz] { VBDestroyHsz(hsz); }},
      {"VBCreateHlstr", [=, &hlstr] { hlstr = VBCreateHlstr(text, 3); }},
      {"VBGetHlstrLen", [&hlstr] { VBGetHlstrLen(hlstr); }},
      {"VBDerefHlstr", [&hlstr] { VBDerefHlstr(hlstr); }},
      {"VBDestroyHlstr", [&hlstr] { VBDestroyHlstr(hlstr); }},
      {"VBLinkPostAdvise", [=] { VBLinkPostAdvise(h); }},
      {"VBSetControlFlags", [=] { VBSetControlFlags(h, 0, 0); }},
  };
}

class HostRecordMovesAtEntries : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    ctl_ = Add("Mover", {{"ShortValue", int64_t{321}}});
    textFar_ = MapLS(text_, sizeof text_);
  }
  // The text is unmapped while the host still exists, the reverse of the order in SetUp.
  void TearDown() override {
    UnMapLS(textFar_);
    HostFixture::TearDown();
  }
  std::vector<EntryCase> Entries() {
    return HostEntries(ctl_, host_->ControlHwnd(ctl_), hsz_, hlstr_, textFar_);
  }
  HCTL ctl_ = 0;
  HSZ hsz_ = 0;
  HLSTR hlstr_ = 0;
  char text_[6] = "moved";
  FARPTR textFar_ = 0;
};

// The old address is compared, not read through. 321 shows that the content moved along: the
// property case writes LongValue and so leaves ShortValue alone.
TEST_F(HostRecordMovesAtEntries, EveryHostEntryMovesTheRecordAndKeepsItsContent) {
  FARPTR far = VBDerefControl(ctl_);
  for (const EntryCase& c : Entries()) {
    SCOPED_TRACE(c.what);
    const void* before = host_->RecordNative(ctl_);
    c.call();
    EXPECT_NE(host_->RecordNative(ctl_), before);
    EXPECT_EQ(VBDerefControl(ctl_), far);
    EXPECT_EQ(MapSL(far), host_->RecordNative(ctl_));
    EXPECT_EQ(Record(ctl_).shortValue, 321);
  }
}

TEST_F(HostRecordMovesAtEntries, WithoutStrictModeRecordsStay) {
  host_->SetStrict(false);
  const void* before = host_->RecordNative(ctl_);
  for (const EntryCase& c : Entries()) c.call();
  SendMessage(host_->ControlHwnd(ctl_), WM_NULL, 0, 0);
  EXPECT_EQ(host_->RecordNative(ctl_), before);
}

// Starting atDelivery at the old address makes the test fail if the hook sees no message.
TEST_F(HostRecordMovesAtEntries, TheRecordMovesBeforeEachMessageTheControlSees) {
  const void* before = host_->RecordNative(ctl_);
  const void* atDelivery = before;
  host_->SetTraceHook([&](const vbhost::TraceEntry& e) {
    if (e.kind == vbhost::TraceEntry::Kind::Message) atDelivery = host_->RecordNative(e.hctl);
  });
  SendMessage(host_->ControlHwnd(ctl_), WM_NULL, 0, 0);
  EXPECT_NE(atDelivery, before);
}

TEST_F(HostRecordMoves, LookupsLeaveTheRecordWhereItIs) {
  HCTL ctl = Add("Still");
  const void* before = host_->RecordNative(ctl);
  VBDerefControl(ctl);
  VBGetControlHwnd(ctl);
  VBGetControlModel(ctl);
  VBGetMode();
  VBGetVersion();
  host_->RecordBytes(ctl);
  Value v;
  host_->GetProperty(ctl, "ShortValue", &v);  // a record field: no message, no move
  EXPECT_EQ(host_->RecordNative(ctl), before);
}

// The entry is called for a, yet b's address is the one compared.
TEST_F(HostRecordMoves, EveryLiveRecordMovesNotOnlyTheCallersOne) {
  HCTL a = Add("A");
  HCTL b = Add("B");
  const void* beforeB = host_->RecordNative(b);
  VBLinkPostAdvise(a);
  EXPECT_NE(host_->RecordNative(b), beforeB);
}

#if defined(KOREAL_SANITIZE)
using HostStaleRecordDeathTest = HostFixture;

// The death runs in a child process, and its error output must contain the quoted text.
TEST_F(HostStaleRecordDeathTest, AStaleRecordPointerIsCaughtByTheSanitizer) {
  HCTL ctl = Add("Stale");
  EXPECT_DEATH(host_->SetProperty(ctl, "StalePointer", int64_t{1}), "heap-use-after-free");
}
#endif

}  // namespace
}  // namespace hosttest
