// Host strings: NUL-terminated and counted ones in global blocks, real far pointers, counted
// while they live.
#include <cstring>

#include "host_test_support.h"
#include "win16/kernel.h"
#include "win16/live_objects.h"

namespace hosttest {
namespace {

using HostStrings = HostFixture;

TEST_F(HostStrings, ANulTerminatedStringIsCopiedAndFreed) {
  char text[] = "copy me";
  FARPTR far = MapLS(text, sizeof text);
  HSZ hsz = VBCreateHsz(0, far);
  UnMapLS(far);
  ASSERT_NE(hsz, 0);
  text[0] = 'X';  // the host string is a copy
  EXPECT_STREQ(static_cast<const char*>(MapSL(VBDerefHsz(hsz))), "copy me");
  EXPECT_EQ(Host::LiveHostStrings(), 1);
  EXPECT_EQ(VBDestroyHsz(hsz), 0);
  EXPECT_EQ(Host::LiveHostStrings(), 0);
  EXPECT_EQ(VBDerefHsz(hsz), 0u);
}

TEST_F(HostStrings, ACountedStringKeepsEmbeddedBytesAndItsLength) {
  const char bytes[] = {'a', '\0', 'b', 'c'};
  FARPTR far = MapLS(bytes, sizeof bytes);
  HLSTR h = VBCreateHlstr(far, sizeof bytes);
  UnMapLS(far);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(VBGetHlstrLen(h), sizeof bytes);
  EXPECT_EQ(std::memcmp(MapSL(VBDerefHlstr(h)), bytes, sizeof bytes), 0);
  VBDestroyHlstr(h);
  EXPECT_EQ(Host::LiveHostStrings(), 0);
}

TEST_F(HostStrings, HandlesThatNameNoStringAreRefusedHarmlessly) {
  int32_t blocks = win16::LiveCount("global blocks");
  HGLOBAL other = GlobalAlloc(GMEM_MOVEABLE, 8);
  VBDestroyHsz(other);  // a global block, but no host string
  VBDestroyHlstr(other);
  EXPECT_EQ(GlobalSize(other), 8u);
  EXPECT_EQ(VBDerefHsz(other), 0u);
  EXPECT_EQ(VBGetHlstrLen(0x12345678), 0);
  GlobalFree(other);
  EXPECT_EQ(win16::LiveCount("global blocks"), blocks);
}

}  // namespace
}  // namespace hosttest
