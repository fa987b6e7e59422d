// Logical fonts: made from a description, read back, deleted, counted.
#include <cstring>

#include "win16/gdi.h"
#include "win16_test.h"

namespace {

using Win16Fonts = Win16Test;

TEST_F(Win16Fonts, FontKeepsItsDescription) {
  HFONT f = CreateFont(-13, 0, 0, 0, FW_BOLD, 1, 0, 1, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "MS Sans Serif");
  ASSERT_NE(f, 0);
  EXPECT_EQ(win16::LiveCount("fonts"), 1);
  LOGFONT lf;
  EXPECT_EQ(GetObject(f, sizeof lf, &lf), static_cast<INT>(sizeof lf));
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfItalic, 1);
  EXPECT_EQ(lf.lfUnderline, 0);
  EXPECT_EQ(lf.lfStrikeOut, 1);
  EXPECT_EQ(lf.lfPitchAndFamily, FF_SWISS);
  EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
  EXPECT_EQ(GetObject(f, 0, nullptr), static_cast<INT>(sizeof lf));
  EXPECT_TRUE(DeleteObject(f));
  EXPECT_FALSE(DeleteObject(f));
  EXPECT_EQ(GetObject(f, sizeof lf, &lf), 0);
}

TEST_F(Win16Fonts, IndirectFontEndsAnOverlongFaceName) {
  LOGFONT in{};
  in.lfHeight = 12;
  std::memset(in.lfFaceName, 'x', sizeof in.lfFaceName);
  HFONT f = CreateFontIndirect(&in);
  LOGFONT out;
  BYTE part[6];
  EXPECT_EQ(GetObject(f, sizeof part, part), 6) << "cut to the caller's size";
  GetObject(f, sizeof out, &out);
  EXPECT_EQ(out.lfHeight, 12);
  EXPECT_EQ(std::strlen(out.lfFaceName), static_cast<size_t>(LF_FACESIZE - 1));
  DeleteObject(f);
}

}  // namespace
