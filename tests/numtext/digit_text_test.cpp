// The digit text rounded on the text's own digits against the exact path through the double:
// known cases, then seeded random texts of every kind the rounding could get wrong (halves,
// near halves, 15 to 17 significant digits, carries, huge and tiny numbers), each with every
// count of decimals, and whole display texts in many locales and money layouts.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "contracts/realinputdata.h"
#include "numtext/digit_text.h"
#include "numtext/display_format.h"
#include "numtext/half_rounding.h"
#include "numtext/short_decimal.h"

namespace {

std::string Exact(const std::string& stripped, int decimals, char decimal = '.') {
  char out[kPrintedNumberCapacity + 1];
  const int n = PrintDigitTextExact(stripped.c_str(), decimals, decimal, out);
  EXPECT_EQ(n, static_cast<int>(std::strlen(out)));
  return out;
}

std::string Printed(const std::string& stripped, int decimals, char decimal = '.') {
  char out[kPrintedNumberCapacity + 1];
  const int n = PrintDigitText(stripped.c_str(), decimals, decimal, out);
  EXPECT_EQ(n, static_cast<int>(std::strlen(out)));
  return out;
}

// Whether the text is rounded on its own digits, without the double.
bool TakesShortPath(const std::string& stripped, int decimals) {
  char out[kPrintedNumberCapacity + 1];
  return RoundShortDecimal(stripped.c_str(), PrintedDecimals(decimals), '.', out) >= 0;
}

TEST(NumtextDigitText, RoundsByTheDisplayRule) {
  const struct {
    const char* label;
    std::string stripped;
    int decimals;
    bool shortPath;
    const char* expected;
  } cases[] = {
      {"empty", "", 2, true, "0.00"},
      {"a point alone", ".", 2, true, "0.00"},
      {"padded with zeros", "7", 2, true, "7.00"},
      {"leading zeros dropped", "000123.4", 1, true, "123.4"},
      {"decimals alone", ".5", 1, true, "0.5"},
      {"a point at the end", "5.", 0, true, "5"},
      {"a second point ends the number", "1.2.3", 2, true, "1.20"},
      {"a 5 past the shown decimals that the double misses rounds up", "1.005", 2, true, "1.01"},
      {"0.145 rounds up", "0.145", 2, true, "0.15"},
      {"an exact half rounds up", "2.5", 0, true, "3"},
      {"below half", "2.4999", 0, true, "2"},
      {"above half", "2.5001", 0, true, "3"},
      {"carry through every digit", "999.9995", 3, true, "1000.000"},
      {"carry without decimals", "9.5", 0, true, "10"},
      {"a half past the rounding, to 100 million", "99999999.995", 2, true, "100000000.00"},
      {"too small to show", "0.004", 2, true, "0.00"},
      {"far too small to show", "0." + std::string(400, '0') + "1", 2, true, "0.00"},
      {"six decimals for counts past five", "0.1234565", 9, true, "0.123457"},
      {"six decimals for negative counts", "1", -1, true, "1.000000"},
      {"15 digits shown", "12345678901234.5", 1, true, "12345678901234.5"},
      {"16 digits shown go through the double", "12345678901234.5", 2, false, "12345678901234.50"},
      {"a half whose double lies too far below it for 16 digits rounds down", "82.975", 2, true,
       "82.97"},
      {"so does this one", "0.0875", 3, true, "0.087"},
      {"20-digit integer", "12345678901234567890", 2, false, "12345678901234570000.00"},
      {"a power of ten no double holds", "100000000000000000000000", 0, false,
       "99999999999999990000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Printed(c.stripped, c.decimals), c.expected) << c.label;
    EXPECT_EQ(Exact(c.stripped, c.decimals), c.expected) << "exact: " << c.label;
    EXPECT_EQ(TakesShortPath(c.stripped, c.decimals), c.shortPath) << c.label;
  }
}

TEST(NumtextDigitText, WritesTheDecimalCharacterOrNoDecimals) {
  const struct {
    char decimal;
    const char* expected;
  } cases[] = {{',', "1000,00"}, {'\'', "1000'00"}, {'5', "1000500"}, {'\0', "1000"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Printed("999.999", 2, c.decimal), c.expected) << c.decimal;
    EXPECT_EQ(Exact("999.999", 2, c.decimal), c.expected) << c.decimal;
  }
}

// Random number texts, stripped as the formatter reads them.
class NumberTexts {
 public:
  explicit NumberTexts(uint64_t seed) : rng_(seed) {}

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  char Digit(int lo = 0) { return static_cast<char>('0' + Int(lo, 9)); }

  std::string Next() {
    switch (Int(0, 7)) {
      case 0:  // any digits, 1 to 18 significant, anywhere from 10^-9 to 10^17
        return Place(Digits(Int(1, 18)), Int(-9, 17));
      case 1:  // exactly 15, 16 or 17 significant digits
        return Place(Digits(Int(15, 17)), Int(-8, 16));
      case 2:  // a half one place past some count of decimals, maybe zeros after
        return Place(Half(Int(1, 15)), Int(-7, 14)) + std::string(Int(0, 3) * Int(0, 4), '0');
      case 3:  // near a half: 5 then zeros and a late digit, or 4 then nines
        return Place(NearHalf(Int(1, 14)), Int(-7, 14));
      case 4:  // nines, which carry into a new digit
        return Place(std::string(Int(1, 17), '9') + (Int(0, 1) ? "5" : ""), Int(-7, 16));
      case 5:  // huge and tiny, up to a text's length
        return Int(0, 1) ? Digits(Int(290, 1024))
                         : "0." + std::string(Int(290, 1000), '0') + Digits(Int(1, 20));
      case 6:  // zeros in every place
        return std::string(Int(0, 3), '0') + "." + std::string(Int(0, 30), '0') +
               (Int(0, 1) ? Digits(Int(1, 3)) : "");
      default:  // a second point, which ends the number
        return Place(Digits(Int(1, 10)), Int(-3, 8)) + "." + Digits(Int(1, 5));
    }
  }

 private:
  std::string Digits(int count) {
    std::string s(1, Digit(1));
    while (static_cast<int>(s.size()) < count) s += Digit();
    return s;
  }
  std::string Half(int count) {
    std::string s = Digits(count);
    s.back() = '5';
    return s;
  }
  std::string NearHalf(int count) {
    std::string s = Digits(count);
    if (Int(0, 1)) return s + "5" + std::string(Int(0, 12), '0') + Digit(1);
    return s + "4" + std::string(Int(1, 14), '9');
  }
  // digits with the first at the place 10^lead, written with a point (and leading zeros now
  // and then, which the reading drops).
  std::string Place(std::string digits, int lead) {
    std::string s;
    if (lead < 0) {
      s = "0." + std::string(-lead - 1, '0') + digits;
    } else {
      if (static_cast<int>(digits.size()) < lead + 1) digits.resize(lead + 1, '0');
      s = digits.substr(0, lead + 1);
      if (static_cast<int>(digits.size()) > lead + 1 || Int(0, 3) == 0) {
        s += "." + digits.substr(lead + 1);
      }
    }
    if (Int(0, 7) == 0) s.insert(0, std::string(Int(1, 3), '0'));
    if (s[0] == '0' && s.size() > 1 && s[1] == '.' && Int(0, 3) == 0) s.erase(0, 1);
    return s;
  }

  std::mt19937_64 rng_;
};

// Every count of decimals that prints as itself, and one past and one below them.
std::vector<int> DecimalCounts(NumberTexts& texts) {
  std::vector<int> counts = {0, 1, 2, 3, 4, 5, 6};
  counts.push_back(texts.Int(7, 40));
  counts.push_back(texts.Int(-40, -1));
  return counts;
}

TEST(NumtextDigitText, ShortPathMatchesTheExactPathOverRandomTexts) {
  NumberTexts texts(0x666d74);
  int compared = 0;
  int shortPath = 0;
  int mismatches = 0;
  for (int i = 0; i < 40000 && mismatches < 10; ++i) {
    const std::string stripped = texts.Next();
    for (int decimals : DecimalCounts(texts)) {
      const std::string expected = Exact(stripped, decimals);
      const std::string printed = Printed(stripped, decimals);
      ++compared;
      shortPath += TakesShortPath(stripped, decimals) ? 1 : 0;
      if (printed != expected) {
        ++mismatches;
        ADD_FAILURE() << stripped.substr(0, 60) << " with " << decimals << " decimals: printed "
                      << printed << ", the exact path " << expected;
      }
    }
  }
  // Most of them take the short path, so that it is what the comparison tried.
  EXPECT_GT(shortPath, compared / 2) << compared;
}

// Texts that stand exactly half-way between two shown amounts: the double they read as decides
// in the exact path, and both outcomes occur.
TEST(NumtextDigitText, HalvesRoundAsTheExactPathDoes) {
  std::mt19937_64 rng(0x68616c66);
  int up = 0;
  int down = 0;
  int mismatches = 0;
  for (int i = 0; i < 60000 && mismatches < 10; ++i) {
    const int decimals = static_cast<int>(rng() % 7);
    const int scale = decimals + 1;
    // 1 to 15 significant digits, the last a 5 at the place 10^-scale.
    const int count = 1 + static_cast<int>(rng() % kHalfSignificantDigits);
    const int lead = count - 1 - scale;
    std::string digits(1, static_cast<char>('1' + rng() % 9));
    while (static_cast<int>(digits.size()) < count) digits += static_cast<char>('0' + rng() % 10);
    digits.back() = '5';
    const std::string stripped = lead < 0
                                     ? "0." + std::string(-lead - 1, '0') + digits
                                     : digits.substr(0, lead + 1) + "." + digits.substr(lead + 1);
    const uint64_t significand = std::stoull(digits);
    const bool roundsUp = HalfRoundsUp(significand, scale, lead);
    (roundsUp ? up : down) += 1;
    const std::string expected = Exact(stripped, decimals);
    if (Printed(stripped, decimals) != expected) {
      ++mismatches;
      ADD_FAILURE() << stripped << " with " << decimals << " decimals: the exact path " << expected
                    << ", rounded " << (roundsUp ? "up" : "down");
    }
  }
  EXPECT_GT(up, 1000);
  EXPECT_GT(down, 1000);
}

struct Locale {
  char decimal;
  char thousands;
  const char* symbol;
};

const Locale kLocales[] = {
    {'.', ',', "$"},   {',', '.', "EUR"},   {'.', ' ', "Fr."}, {',', ' ', "kr."},
    {'.', '\'', "R1"}, {',', '\0', "\xA3"}, {'\0', ',', "$"},  {'.', '.', "$"},
    {'5', ',', "$"},   {'.', '0', "DM"},    {'-', ',', "-$"},  {'\xFF', ',', "1.5"},
};

// Whole display texts: the formatter against itself with the digit text printed through the
// double, in every layout, style and locale above, for texts of digits and everything a user
// may type or paste among them.
TEST(NumtextDigitText, DisplayTextsMatchTheExactPath) {
  NumberTexts numbers(0x6c61796f);
  std::mt19937 rng(0x74657874);
  const std::string noise = "--(()$ ,.';+eE\xA3\xFF";
  int mismatches = 0;
  for (int i = 0; i < 20000 && mismatches < 10; ++i) {
    const Locale& locale = kLocales[rng() % std::size(kLocales)];
    DisplayFormat f{};
    f.decimal = locale.decimal;
    f.thousands = locale.thousands;
    f.money = rng() % 2 == 0;
    f.group = rng() % 2 == 0;
    f.decimals = static_cast<int>(rng() % 30) - 4;
    for (size_t k = 0; k + 1 < sizeof f.symbol && locale.symbol[k] != '\0'; ++k) {
      f.symbol[k] = locale.symbol[k];
    }
    f.spaced = rng() % 2 == 0;
    f.negCurr = static_cast<INT>(static_cast<int>(rng() % 14) - 2);

    std::string text = numbers.Next();
    for (char& c : text) {
      if (c == '.') c = locale.decimal;
    }
    for (int k = static_cast<int>(rng() % 4); k > 0; --k) {
      text.insert(rng() % (text.size() + 1), 1, noise[rng() % noise.size()]);
    }
    if (rng() % 4 == 0) text.insert(0, locale.symbol);
    if (text.size() > kTextCapacity) text.resize(kTextCapacity);

    char work[kTextBufferSize];
    char out[kTextBufferSize];
    char exact[kTextBufferSize];
    const int length = FormatNumberText(text.c_str(), f, work, out);
    const int exactLength = FormatNumberTextExact(text.c_str(), f, work, exact);
    ASSERT_LE(length, static_cast<int>(kTextCapacity));
    EXPECT_EQ(length, static_cast<int>(std::strlen(out)));
    if (length != exactLength || std::strcmp(out, exact) != 0) {
      ++mismatches;
      ADD_FAILURE() << text.substr(0, 60) << " (decimals " << f.decimals << ", layout " << f.negCurr
                    << "): " << out << " against the exact path's " << exact;
    }
  }
}

}  // namespace
