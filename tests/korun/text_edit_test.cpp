// The runtime's selection edits, on texts reached through far pointers as the control passes them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "contracts/display_runtime.h"
#include "win16/kernel.h"

namespace {

// A 1025-byte text buffer with a far pointer to it, as the control's text block provides.
class FarText {
 public:
  explicit FarText(const std::string& text) {
    memset(buffer_, 'x', sizeof buffer_);  // garbage past the NUL must not matter
    memcpy(buffer_, text.c_str(), text.size() + 1);
    far_ = MapLS(buffer_, sizeof buffer_);
  }
  ~FarText() { UnMapLS(far_); }
  FarText(const FarText&) = delete;
  FarText& operator=(const FarText&) = delete;

  FARPTR far() const { return far_; }
  std::string text() const { return std::string(buffer_, strnlen(buffer_, sizeof buffer_)); }
  const char* raw() const { return buffer_; }

 private:
  char buffer_[1025];
  FARPTR far_ = 0;
};

struct DeleteCase {
  const char* text;
  LONG selStart;
  LONG selLength;
  const char* expected;
};

TEST(KorunTextEdit, DeletingTheSelectionRemovesItsCharactersEitherWay) {
  const DeleteCase cases[] = {
      {"1,234.56", 2, 3, "1,.56"},     // anchor right of the caret
      {"1,234.56", 5, -3, "1,.56"},    // the same characters selected leftwards
      {"1,234.56", 3, 0, "1,234.56"},  // nothing selected
      {"1,234.56", 0, 8, ""},
      {"1,234.56", 8, -8, ""},
      {"12", 1, 50, "1"},  // an anchor past the end stops at the end
      {"12", -4, 5, "2"},  // a caret before the start counts from the start
  };
  for (const DeleteCase& c : cases) {
    FarText t(c.text);
    KODELETESELTEXT(t.far(), c.selStart, c.selLength);
    EXPECT_EQ(t.text(), c.expected) << c.text << " sel " << c.selStart << "," << c.selLength;
  }
}

struct ReplaceCase {
  const char* text;
  LONG selStart;
  LONG selLength;
  const char* replacement;
  const char* expected;
  LONG caret;
};

TEST(KorunTextEdit, ReplacingTheSelectionAnswersTheIndexAfterTheInsertion) {
  const ReplaceCase cases[] = {
      {"1234.56", 4, 0, "7", "12347.56", 5},  // insertion at the caret
      {"1234.56", 1, 2, "9", "194.56", 2},    // overwrite of two digits
      {"1234.56", 3, -2, "9", "194.56", 2},   // the same, selected leftwards
      {"", 0, 0, "5", "5", 1},
      {"12", 2, 0, "", "12", 2},
  };
  for (const ReplaceCase& c : cases) {
    FarText t(c.text);
    FarText r(c.replacement);
    EXPECT_EQ(KOREPLACESELTEXT(t.far(), c.selStart, c.selLength, r.far()), c.caret) << c.text;
    EXPECT_EQ(t.text(), c.expected) << c.text;
  }
}

TEST(KorunTextEdit, ReplacementNeverGrowsTheTextPast1024Characters) {
  FarText t(std::string(1020, '1'));
  FarText r("987654321");
  EXPECT_EQ(KOREPLACESELTEXT(t.far(), 10, 0, r.far()), 14);
  const std::string out = t.text();
  ASSERT_EQ(out.size(), 1024u);
  EXPECT_EQ(out.substr(10, 4), "9876");
  EXPECT_EQ(t.raw()[1024], '\0');
}

TEST(KorunTextEdit, ClearingFillsTheWholeCountWithNul) {
  FarText t(std::string(1024, '7'));
  KOCLEARTEXT(t.far(), 1024);
  for (int i = 0; i < 1024; ++i) ASSERT_EQ(t.raw()[i], '\0') << i;
}

TEST(KorunTextEdit, ClearingNeverReachesPastTheBuffer) {
  char memory[1100];
  memset(memory, 'x', sizeof memory);
  const FARPTR far = MapLS(memory, sizeof memory);
  KOCLEARTEXT(far, 0xFFFF);
  UnMapLS(far);
  EXPECT_EQ(memory[1024], '\0');
  EXPECT_EQ(memory[1025], 'x') << "the byte after the 1025-byte buffer is not the text's";
}

}  // namespace
