// The demo's text edge: the window system's UTF-8 and the emulated world's Windows-1252, through
// ICU's converter.
#include <gtest/gtest.h>

#include "locale/ansi_text.h"

namespace {

using namespace koreal;

struct Conversion {
  const char* what;
  std::string utf8;
  std::string cp1252;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Conversion. Failures then name the row instead of dumping its bytes.
void PrintTo(const Conversion& c, std::ostream* os) {
  *os << c.what;
}

// Rows here must survive both directions. Text that loses characters on the way to Windows-1252
// belongs in TypedOrPasted, which checks one direction.
class BothWays : public testing::TestWithParam<Conversion> {};

TEST_P(BothWays, AWindows1252TextAndItsUtf8AreOneAnother) {
  EXPECT_EQ(Cp1252FromUtf8(GetParam().utf8), GetParam().cp1252);
  EXPECT_EQ(Utf8FromCp1252(GetParam().cp1252), GetParam().utf8);
}

// Some literals are split because a hex escape takes in every hex digit after it: "\xA0" joined to
// "234" would be read as one oversized escape.
INSTANTIATE_TEST_SUITE_P(
    Table, BothWays,
    testing::Values(Conversion{"plain ASCII", "-1,234.50", "-1,234.50"},
                    Conversion{"Latin-1 letters", "d\xC3\xA9j\xC3\xA0", "d\xE9j\xE0"},
                    Conversion{"the euro sign at 0x80", "\xE2\x82\xAC 5", "\x80 5"},
                    Conversion{"curly quotes and the ellipsis",
                               "\xE2\x80\x9C"
                               "a\xE2\x80\xA6",
                               "\x93"
                               "a\x85"},
                    Conversion{"the no-break space of French grouping",
                               "1\xC2\xA0"
                               "234",
                               "1\xA0"
                               "234"},
                    Conversion{"a byte the code page leaves undefined, as its control character",
                               "\xC2\x81", "\x81"}));

struct Dropped {
  const char* what;
  std::string utf8;
  std::string cp1252;
};

void PrintTo(const Dropped& d, std::ostream* os) {
  *os << d.what;
}

class TypedOrPasted : public testing::TestWithParam<Dropped> {};

// A character without a byte vanishes, with no question mark in its place: U+0142 between 1 and 2
// leaves "12". Malformed input goes the same way, so a stray 0x80 is dropped and not taken for the
// euro sign.
TEST_P(TypedOrPasted, KeepsOnlyWhatWindows1252Has) {
  EXPECT_EQ(Cp1252FromUtf8(GetParam().utf8), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(Table, TypedOrPasted,
                         testing::Values(Dropped{"a Polish l with stroke",
                                                 "1\xC5\x82"
                                                 "2",
                                                 "12"},
                                         Dropped{"a CJK character and an emoji",
                                                 "\xE5\x86\x86"
                                                 "5\xF0\x9F\x98\x80",
                                                 "5"},
                                         Dropped{"a cut sequence", "7\xE2\x82", "7"},
                                         Dropped{"an overlong slash",
                                                 "\xC0\xAF"
                                                 "8",
                                                 "8"},
                                         Dropped{"a surrogate written out",
                                                 "\xED\xA0\x80"
                                                 "9",
                                                 "9"},
                                         Dropped{"a stray continuation byte",
                                                 "\x80"
                                                 "1",
                                                 "1"}));

// A lone LF gains a CR, but an existing CR LF isn't doubled. On the way back just the pair shrinks
// to LF, and a lone CR stays.
TEST(DemoClipboard, LinesEndInCrLfOnTheEmulatedSideAndLfOnTheWindowSystems) {
  EXPECT_EQ(ClipboardFromUtf8("1\n2\r\n3"), "1\r\n2\r\n3");
  EXPECT_EQ(Utf8FromClipboard("1\r\n2\r3"), "1\n2\r3");
  // The explicit length 5 carries the NUL and the "34" behind it into the string; without it the
  // constructor would stop at the NUL and the test would prove nothing. The literal is split
  // because "\034" would be a single octal escape.
  EXPECT_EQ(ClipboardFromUtf8(std::string("12\0"
                                          "34",
                                          5)),
            "12")
      << "CF_TEXT ends at a NUL";
}

// Byte 0 is left out of the loop. The check for empty text shows which direction lost a byte.
TEST(DemoText, EveryWindows1252ByteComesBackFromItsUtf8) {
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = Utf8FromCp1252(byte);
    EXPECT_FALSE(utf8.empty()) << "byte " << b;
    EXPECT_EQ(Cp1252FromUtf8(utf8), byte) << "byte " << b;
  }
  EXPECT_EQ(Utf8FromCp1252("\x80"), "\xE2\x82\xAC") << "0x80 is the euro sign";
  EXPECT_EQ(Cp1252FromUtf8("\xC2\x80"), "") << "U+0080 has no byte: 0x80 is the euro sign's";
  // Cutting U+0100 down to its low byte would give a NUL character, which differs from the empty
  // string expected here.
  EXPECT_EQ(Cp1252FromUtf8("\xC4\x80"), "") << "U+0100";
}

}  // namespace
