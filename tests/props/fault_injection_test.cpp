// Memory that runs out where the control asks for it: the link partner's data and the text
// block of a new control, and the selectors that a new control needs. Each is refused cleanly,
// and nothing is left alive.
#include <string>
#include <vector>

#include "koreal_fixture.h"

namespace {

using koreal_test::AmountTest;
using koreal_test::KoRealTest;

using FaultInjection = AmountTest;

TEST_F(FaultInjection, GiveDataWithoutMemoryAnswersOneWithTheSizeWritten) {
  ASSERT_EQ(host_->SetProperty(amount_, "Text", std::string("12.5")), 0);
  const std::string text = Text(amount_);
  win16::FailNextGlobalAllocs(1);
  const vbhost::LinkGiven refused = host_->LinkRequest(amount_);
  EXPECT_EQ(refused.answer, 1) << "no memory";
  EXPECT_EQ(refused.size, static_cast<LONG>(text.size() + 1)) << "the size it needed";
  EXPECT_EQ(refused.blockSize, 0u) << "no block handed over";
  const vbhost::LinkGiven given = host_->LinkRequest(amount_);
  EXPECT_EQ(given.answer, 0) << "memory is back";
  EXPECT_EQ(given.text, text);
}

// The live counts by kind, "windows=1 global blocks=0 ...", to compare before and after.
std::string Alive() {
  std::string counts;
  for (const vbhost::LiveCount& c : vbhost::Host::LiveCounts()) {
    counts += c.kind + "=" + std::to_string(c.count) + " ";
  }
  return counts;
}

using TextBlockFault = KoRealTest;

TEST_F(TextBlockFault, AControlWhoseTextBlockCannotBeHadIsNotMade) {
  Load();
  host_->DestroyControl(Add("First"));  // the library's own objects are made by now
  const std::string before = Alive();
  std::vector<UINT> messages;
  host_->SetTraceHook([&](const vbhost::TraceEntry& e) {
    if (e.kind == vbhost::TraceEntry::Kind::Message) messages.push_back(e.msg);
    // The text block is the first block the control asks for.
    if (e.msg == WM_NCCREATE) win16::FailNextGlobalAllocs(1);
  });
  std::string error;
  const HCTL hctl = host_->AddControl(form_, "KoRealInput", "Amount", {}, &error);
  EXPECT_EQ(hctl, 0u);
  EXPECT_EQ(error, "the control could not be created: its window was refused");
  EXPECT_EQ(messages, (std::vector<UINT>{WM_NCCREATE, WM_NCDESTROY}))
      << "refused at its first message, the window hears only its last";
  EXPECT_EQ(host_->FindControl("Amount"), 0u);
  EXPECT_EQ(Alive(), before) << "nothing of the control is left";
  host_->SetTraceHook({});
  EXPECT_NE(Add("Amount"), 0u) << "the next one is made";
}

// With every selector in use but a few, a new control fails at whichever step finds none left,
// and says that the selectors ran out, whatever step that was.
TEST_F(TextBlockFault, AControlMadeWhenTheSelectorsRunOutSaysSo) {
  Load();
  host_->DestroyControl(Add("First"));
  const std::string before = Alive();
  char byte = 0;
  std::vector<FARPTR> taken;
  const auto takeAll = [&] {
    for (FARPTR far = MapLS(&byte, 1); far != 0; far = MapLS(&byte, 1)) taken.push_back(far);
  };
  int refused = 0;
  for (int left = 0; left <= 8; ++left) {
    SCOPED_TRACE("selectors left: " + std::to_string(left));
    takeAll();
    for (int i = 0; i < left; ++i) {
      UnMapLS(taken.back());
      taken.pop_back();
    }
    std::string error;
    const HCTL hctl =
        host_->AddControl(form_, "KoRealInput", "Amount" + std::to_string(left), {}, &error);
    if (hctl == 0) {
      ++refused;
      EXPECT_EQ(error,
                "the control could not be made: the selectors ran out (all 8192 are in use)");
    } else {
      host_->DestroyControl(hctl);
    }
  }
  EXPECT_GE(refused, 1) << "with none left, no control is made";
  for (const FARPTR far : taken) UnMapLS(far);
  EXPECT_EQ(Alive(), before) << "nothing of the refused controls is left";
  EXPECT_NE(Add("Amount"), 0u) << "the next one is made";
}

}  // namespace
