// KERNEL's string functions, by byte value.
#include <cstring>

#include "win16/kernel.h"
#include "win16_test.h"

namespace {

using Win16Strings = Win16Test;

TEST_F(Win16Strings, CopyCutAndJoin) {
  char buffer[16];
  std::memset(buffer, '#', sizeof buffer);
  // The count includes the NUL: 5 copies four characters and ends at index 4, so the # at index 5
  // must survive.
  EXPECT_EQ(lstrcpyn(buffer, "1234567", 5), buffer);
  EXPECT_STREQ(buffer, "1234");
  EXPECT_EQ(buffer[5], '#');
  lstrcpy(buffer, "12");
  lstrcat(buffer, ",50");
  EXPECT_STREQ(buffer, "12,50");
  EXPECT_EQ(lstrlen(buffer), 5);
  EXPECT_EQ(lstrlen(nullptr), 0);
  lstrcpyn(buffer, "abc", 1);
  EXPECT_STREQ(buffer, "");
}

TEST_F(Win16Strings, CompareByByteValue) {
  // Bytes compare as unsigned and without regard to language: 0xE9 is 233 and comes after z at
  // 122, which a signed char would reverse.
  const struct {
    const char* a;
    const char* b;
    int sign;
  } kCases[] = {{"abc", "abc", 0}, {"abc", "abd", -1}, {"abd", "abc", 1}, {"ab", "abc", -1},
                {"", "", 0},       {"a", "B", 1},      {"\xE9", "z", 1}};
  for (const auto& c : kCases) {
    INT r = lstrcmp(c.a, c.b);
    // Reduced to -1, 0 or 1, so that only the sign of the result counts.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
}

}  // namespace
