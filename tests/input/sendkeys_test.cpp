// The SendKeys notation as one table: what a program writes and the keys a user would press.
#include <gtest/gtest.h>

#include <string>

#include "win16/sendkeys.h"
#include "win16/user.h"

namespace {

// Checks ParseSendKeys with two tables and one nesting test. For well-formed text, Describe and
// KeyName flatten the returned strokes into one readable line such as "+Shift +A -A -Shift", so
// order, pairing and held modifiers are compared in a single string. Malformed text must instead
// give no strokes and an error containing a given phrase. The nesting test builds its texts in
// code, since they reach 200001 characters, and mostly compares whole error messages.
std::string KeyName(BYTE vk) {
  switch (vk) {
    case VK_SHIFT:
      return "Shift";
    case VK_CONTROL:
      return "Ctrl";
    case VK_MENU:
      return "Alt";
    case VK_RETURN:
      return "Enter";
    case VK_BACK:
      return "Back";
    case VK_DELETE:
      return "Del";
    case VK_INSERT:
      return "Ins";
    case VK_LEFT:
      return "Left";
    case VK_RIGHT:
      return "Right";
    case VK_UP:
      return "Up";
    case VK_DOWN:
      return "Down";
    case VK_HOME:
      return "Home";
    case VK_END:
      return "End";
    case VK_PRIOR:
      return "PgUp";
    case VK_NEXT:
      return "PgDn";
    case VK_TAB:
      return "Tab";
    case VK_ESCAPE:
      return "Esc";
    case VK_SPACE:
      return "Space";
    case VK_CAPITAL:
      return "Caps";
    default:
      break;
  }
  // Function keys are counted from VK_F1, so VK_F1 + 9 becomes "F10"; the bound stops at F12 and a
  // later code falls through to hex.
  if (vk >= VK_F1 && vk < VK_F1 + 12)
    return std::string("F").append(std::to_string(vk - VK_F1 + 1));
  // Letters and digits have virtual-key codes equal to their upper-case ASCII codes, so the code
  // is its own name.
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return std::string(1, char(vk));
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", vk);
  return hex;
}

// "+A -A": A down, A up.
std::string Describe(const std::vector<win16::KeyStroke>& strokes) {
  std::string out;
  for (const win16::KeyStroke& k : strokes) {
    // The space goes only between strokes, so an empty list gives "", which the rows "" and "{DEL
    // 0}" expect.
    if (!out.empty()) out += ' ';
    out += k.down ? '+' : '-';
    out += KeyName(k.vk);
  }
  return out;
}

struct Typed {
  const char* text;
  const char* keys;
};

// GoogleTest finds this overload through the namespace of Typed, and without it would print a
// failing row's parameter as raw bytes.
void PrintTo(const Typed& t, std::ostream* os) {
  *os << '"' << t.text << '"';
}

class SendKeysTypes : public testing::TestWithParam<Typed> {};

TEST_P(SendKeysTypes, TheKeysAUserWouldPress) {
  win16::SendKeysResult r = win16::ParseSendKeys(GetParam().text);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(Describe(r.strokes), GetParam().keys) << "for \"" << GetParam().text << "\"";
}

// Modifiers are released in reverse order of pressing: "+^{END}" ends with -End -Ctrl -Shift. A
// modifier covers the next key or group only, so in "+ab" Shift is up before B, while "+{LEFT 2}"
// holds it across both repeats. In "{  2}" the first space is the key and the second parts it from
// the count.
INSTANTIATE_TEST_SUITE_P(
    Table, SendKeysTypes,
    testing::Values(
        Typed{"", ""}, Typed{"12", "+1 -1 +2 -2"}, Typed{"a", "+A -A"},
        Typed{"A", "+Shift +A -A -Shift"}, Typed{"-.", "+0xBD -0xBD +0xBE -0xBE"},
        Typed{",", "+0xBC -0xBC"}, Typed{" ", "+Space -Space"}, Typed{"~", "+Enter -Enter"},
        Typed{"{ENTER}", "+Enter -Enter"}, Typed{"{LEFT}", "+Left -Left"},
        Typed{"{left}", "+Left -Left"}, Typed{"{LEFT 3}", "+Left -Left +Left -Left +Left -Left"},
        Typed{"{DEL 0}", ""}, Typed{"{BS}{BACKSPACE}{BKSP}", "+Back -Back +Back -Back +Back -Back"},
        Typed{"{DEL}{DELETE}{INS}{INSERT}", "+Del -Del +Del -Del +Ins -Ins +Ins -Ins"},
        Typed{"{UP}{DOWN}{HOME}{END}", "+Up -Up +Down -Down +Home -Home +End -End"},
        Typed{"{PGUP}{PGDN}{TAB}{ESC}", "+PgUp -PgUp +PgDn -PgDn +Tab -Tab +Esc -Esc"},
        Typed{"{F1}{F10}{F12}", "+F1 -F1 +F10 -F10 +F12 -F12"}, Typed{"{CAPSLOCK}", "+Caps -Caps"},
        Typed{"{x 2}", "+X -X +X -X"}, Typed{"{  2}", "+Space -Space +Space -Space"},
        Typed{"+{HOME}", "+Shift +Home -Home -Shift"}, Typed{"^c", "+Ctrl +C -C -Ctrl"},
        Typed{"%f", "+Alt +F -F -Alt"}, Typed{"+^{END}", "+Shift +Ctrl +End -End -Ctrl -Shift"},
        Typed{"+ab", "+Shift +A -A -Shift +B -B"}, Typed{"+(ab)", "+Shift +A -A +B -B -Shift"},
        Typed{"+(aB)", "+Shift +A -A +B -B -Shift"} /* Shift is held already */,
        Typed{"^(+(a)b)", "+Ctrl +Shift +A -A -Shift +B -B -Ctrl"},
        Typed{"+{LEFT 2}", "+Shift +Left -Left +Left -Left -Shift"},
        Typed{"{+}", "+Shift +0xBB -0xBB -Shift"}, Typed{"{^}", "+Shift +6 -6 -Shift"},
        Typed{"{%}", "+Shift +5 -5 -Shift"}, Typed{"{~}", "+Shift +0xC0 -0xC0 -Shift"},
        Typed{"{(}", "+Shift +9 -9 -Shift"}, Typed{"{)}", "+Shift +0 -0 -Shift"},
        Typed{"{{}", "+Shift +0xDB -0xDB -Shift"}, Typed{"{}}", "+Shift +0xDD -0xDD -Shift"},
        Typed{"{}}{{}", "+Shift +0xDD -0xDD -Shift +Shift +0xDB -0xDB -Shift"},
        Typed{"12{LEFT}+{HOME}^c{DEL}",
              "+1 -1 +2 -2 +Left -Left +Shift +Home -Home -Shift +Ctrl +C -C -Ctrl +Del -Del"}));

struct Malformed {
  const char* text;
  const char* complaint;  // a part of the error message
};

void PrintTo(const Malformed& m, std::ostream* os) {
  *os << '"' << m.text << '"';
}

class SendKeysRefuses : public testing::TestWithParam<Malformed> {};

TEST_P(SendKeysRefuses, AMalformedTextWithAClearError) {
  win16::SendKeysResult r = win16::ParseSendKeys(GetParam().text);
  EXPECT_FALSE(r.ok());
  // Keys parsed before the error are dropped too: "ab{LEFT" must not return the strokes of a and
  // b.
  EXPECT_TRUE(r.strokes.empty());
  EXPECT_NE(r.error.find(GetParam().complaint), std::string::npos)
      << "for \"" << GetParam().text << "\": " << r.error;
}

// Positions count from 1, so the brace in "ab{LEFT" is at 3. The twenty-digit count is beyond 64
// bits and must still be reported as above 1000, not wrap to a small number. Byte 0xE9 is expected
// as 233, where a signed char would give -23.
INSTANTIATE_TEST_SUITE_P(
    Table, SendKeysRefuses,
    testing::Values(Malformed{"{FOO}", "unknown key name {FOO}"},
                    Malformed{"{F13}", "unknown key name {F13}"},
                    Malformed{"{F0}", "unknown key name {F0}"},
                    Malformed{"ab{LEFT", "'{' without '}' at position 3"},
                    Malformed{"{", "'{' without '}'"}, Malformed{"{}", "empty key name {}"},
                    Malformed{"}", "'}' without '{'"}, Malformed{"(ab", "'(' without ')'"},
                    Malformed{"ab)", "')' without '('"}, Malformed{"+", "'+' modifies no key"},
                    Malformed{"a^", "'^' modifies no key"}, Malformed{"(%)", "'%' modifies no key"},
                    Malformed{"()", "empty group ()"},
                    Malformed{"{LEFT x}", "repeat count \"x\" is not a number"},
                    Malformed{"{LEFT }", "missing repeat count"},
                    Malformed{"{LEFT 1001}", "repeat count above 1000"},
                    Malformed{"{LEFT 99999999999999999999}", "repeat count above 1000"},
                    Malformed{"\xE9", "no key of a US keyboard types byte 233"},
                    Malformed{"a\nb", "no key of a US keyboard types byte 10"}));

// Groups nest as deep as the limit; one deeper, or thousands deeper, is refused at the group
// that passes it, with the text shown by its beginning.
TEST(SendKeysNesting, GroupsNestUpToTheLimitAndNoDeeper) {
  const auto nested = [](int depth) {
    return std::string(static_cast<size_t>(depth), '(') + "a" +
           std::string(static_cast<size_t>(depth), ')');
  };
  const win16::SendKeysResult deepest = win16::ParseSendKeys(nested(win16::kMaxSendKeysNesting));
  EXPECT_TRUE(deepest.ok()) << deepest.error;
  // Groups without a modifier add no strokes of their own: only A down and A up remain.
  EXPECT_EQ(deepest.strokes.size(), 2u);
  for (int depth : {win16::kMaxSendKeysNesting + 1, 100000}) {
    SCOPED_TRACE(depth);
    const std::string text = nested(depth);
    const win16::SendKeysResult r = win16::ParseSendKeys(text);
    EXPECT_TRUE(r.strokes.empty());
    // Depth 33 gives 33 + 1 + 33 = 67 characters, quoted whole; depth 100000 gives 200001, cut to
    // its first 80, which are all opening parentheses.
    const std::string shown = text.size() <= 80 ? text : std::string(80, '(') + "...";
    // Both depths fail at the same place, the 33rd parenthesis. The 32 is written out here, so
    // changing kMaxSendKeysNesting means changing this text as well.
    const std::string expected =
        "SendKeys: groups nested deeper than 32 at position 33 of \"" + shown + "\"";
    EXPECT_EQ(r.error, expected);
  }
  // One group plus 40 inside it makes 41 levels, past the limit, behind 5000 modifiers that must
  // not keep the nesting check from being reached.
  const win16::SendKeysResult shifted = win16::ParseSendKeys(
      std::string(5000, '+') + "(" + std::string(40, '(') + "a" + std::string(41, ')'));
  EXPECT_NE(shifted.error.find("groups nested deeper than 32"), std::string::npos) << shifted.error;
}

}  // namespace
