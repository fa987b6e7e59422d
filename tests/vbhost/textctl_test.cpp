// The text-block control that the number text engine's tests build on: a real-sized record and
// a locked text block reached through the host.
#include "contracts/realinputdata.h"
#include "host_test_support.h"
#include "win16/kernel.h"
#include "win16/live_objects.h"

namespace hosttest {
namespace {

class HostTextCtl : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    std::string error;
    ASSERT_NE(host_->LoadControlLibrary(TEXTCTL_PATH, &error), 0) << error;
  }
  RealInputData Rec(HCTL hctl) {
    RealInputData r{};
    std::vector<BYTE> bytes = host_->RecordBytes(hctl);
    if (bytes.size() == sizeof r) std::memcpy(&r, bytes.data(), sizeof r);
    return r;
  }
};

TEST_F(HostTextCtl, TheControlHoldsALockedTextBlockFromCreationToDestruction) {
  int32_t blocks = win16::LiveCount("global blocks");
  std::string error;
  HCTL ctl = host_->AddControl(form_, "TextCtl", "Amount", {{"Width", int64_t{120}}}, &error);
  ASSERT_NE(ctl, 0u) << error;
  RealInputData r = Rec(ctl);
  EXPECT_EQ(host_->RecordBytes(ctl).size(), 226u);
  // Copied out of the packed record before they are compared.
  SHORT created = r.Created;
  HGLOBAL block = r.hTextBlock;
  FARPTR lpText = r.lpText;
  EXPECT_EQ(created, -1);
  ASSERT_NE(block, 0);
  EXPECT_EQ(GlobalSize(block), sizeof(TextBlock));
  EXPECT_EQ(GlobalFlags(block) & 0xFF, 1);  // locked once
  EXPECT_NE(GlobalFlags(block) & GMEM_DDESHARE, 0);
  EXPECT_EQ(lpText, GlobalLock(block));
  GlobalUnlock(block);
  EXPECT_STREQ(static_cast<const char*>(MapSL(lpText)), "");  // zero-filled: empty text
  // The record moves with every host entry; the locked text block does not.
  const void* text = MapSL(lpText);
  VBLinkPostAdvise(ctl);
  EXPECT_EQ(MapSL(Rec(ctl).lpText), text);
  EXPECT_EQ(win16::LiveCount("global blocks"), blocks + 2);
  host_->DestroyControl(ctl);
  EXPECT_EQ(win16::LiveCount("global blocks"), blocks);
}

}  // namespace
}  // namespace hosttest
