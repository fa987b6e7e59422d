#include "locale/money_pattern.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <vector>

namespace koreal {
namespace {

// The parts of one sub-pattern that decide its layout, in their order. Literal text other than
// spaces, parentheses and the minus (bidirectional marks, a plus) plays no part.
enum class Part { Symbol, Number, Minus, Open, Close, Space };
using Parts = std::vector<Part>;

bool IsNumberChar(UChar32 c) {
  return (c >= '0' && c <= '9') || c == '#' || c == '@' || c == ',' || c == '.';
}

// Appends a part; a run of number characters, of currency signs or of spaces is one part.
void Add(Parts* parts, Part p) {
  bool merges = p == Part::Symbol || p == Part::Number || p == Part::Space;
  if (merges && !parts->empty() && parts->back() == p) return;
  parts->push_back(p);
}

void AddLiteral(Parts* parts, UChar32 c) {
  if (c == '(') {
    Add(parts, Part::Open);
  } else if (c == ')') {
    Add(parts, Part::Close);
  } else if (u_charType(c) == U_SPACE_SEPARATOR) {
    Add(parts, Part::Space);
  }
}

// Splits the pattern at its unquoted ";" into the positive and the negative sub-pattern's parts.
// Quoted text ('...', with '' for a quote) is literal; "*x" pads with x and is skipped.
bool Tokenize(const icu::UnicodeString& pattern, Parts* positive, Parts* negative,
              bool* hasNegative) {
  Parts* parts = positive;
  bool quoted = false;
  for (int32_t i = 0; i < pattern.length(); i = pattern.moveIndex32(i, 1)) {
    UChar32 c = pattern.char32At(i);
    bool quoteNext = i + 1 < pattern.length() && pattern.charAt(i + 1) == '\'';
    if (c == '\'' && quoteNext) {
      ++i;  // '' is a literal quote, inside quotes or out
    } else if (c == '\'') {
      quoted = !quoted;
    } else if (quoted) {
      AddLiteral(parts, c);
    } else if (c == ';') {
      if (parts == negative) return false;  // a third sub-pattern
      parts = negative;
      *hasNegative = true;
    } else if (c == 0x00A4) {
      Add(parts, Part::Symbol);
    } else if (IsNumberChar(c)) {
      Add(parts, Part::Number);
    } else if (c == '-') {
      Add(parts, Part::Minus);
    } else if (c == '*') {
      i = pattern.moveIndex32(i, 1);  // the pad character
    } else {
      AddLiteral(parts, c);
    }
  }
  return !quoted;
}

// The space ICU puts between a symbol and the digits it touches.
void InsertSymbolSpacing(Parts* parts, SymbolSpacing spacing) {
  for (size_t i = 0; i + 1 < parts->size(); ++i) {
    Part a = (*parts)[i];
    Part b = (*parts)[i + 1];
    bool leading = a == Part::Symbol && b == Part::Number && spacing.whenLeading;
    bool trailing = a == Part::Number && b == Part::Symbol && spacing.whenTrailing;
    if (leading || trailing) parts->insert(parts->begin() + static_cast<long>(i) + 1, Part::Space);
  }
}

enum class Sign { None, Leading, Between, Trailing, Parentheses };

struct Shape {
  bool symbolFirst = false;
  bool spaced = false;  // a space somewhere between the symbol and the number
  Sign sign = Sign::None;
};

bool ShapeOf(const Parts& parts, Shape* out) {
  if (std::count(parts.begin(), parts.end(), Part::Symbol) != 1 ||
      std::count(parts.begin(), parts.end(), Part::Number) != 1) {
    return false;
  }
  auto at = [&](Part p) { return std::find(parts.begin(), parts.end(), p) - parts.begin(); };
  long symbol = at(Part::Symbol);
  long number = at(Part::Number);
  long first = std::min(symbol, number);
  long last = std::max(symbol, number);
  out->symbolFirst = symbol < number;
  out->spaced =
      std::find(parts.begin() + first, parts.begin() + last, Part::Space) != parts.begin() + last;
  long minus = at(Part::Minus);
  bool enclosed = at(Part::Open) < first && at(Part::Close) > last &&
                  at(Part::Close) < static_cast<long>(parts.size());
  if (enclosed) {
    out->sign = Sign::Parentheses;
  } else if (minus == static_cast<long>(parts.size())) {
    out->sign = Sign::None;
  } else if (minus < first) {
    out->sign = Sign::Leading;
  } else if (minus > last) {
    out->sign = Sign::Trailing;
  } else {
    out->sign = Sign::Between;
  }
  return true;
}

// The control's negative layouts 0 to 7, plus 8 and 9 for a leading minus with a space, which
// mean the same there (its space comes from iCurrency) and say it where iNegCurr alone counts.
// 10 is left out: it reads as "$ 1-" in this control but as "1 $-" elsewhere.
int NegativeLayout(const Shape& s) {
  switch (s.sign) {
    case Sign::Parentheses:
      return s.symbolFirst ? 0 : 4;
    case Sign::Leading:
      if (s.symbolFirst) return s.spaced ? 9 : 1;
      return s.spaced ? 8 : 5;
    case Sign::Between:
      return s.symbolFirst ? 2 : 6;
    case Sign::Trailing:
    case Sign::None:
      break;
  }
  return s.symbolFirst ? 3 : 7;
}

}  // namespace

bool MoneyLayoutOf(const icu::UnicodeString& pattern, SymbolSpacing spacing, MoneyLayout* out) {
  Parts positive;
  Parts negative;
  bool hasNegative = false;
  if (!Tokenize(pattern, &positive, &negative, &hasNegative)) return false;
  if (!hasNegative) {
    negative = positive;
    negative.insert(negative.begin(), Part::Minus);
  }
  InsertSymbolSpacing(&positive, spacing);
  InsertSymbolSpacing(&negative, spacing);
  Shape plus;
  Shape minus;
  if (!ShapeOf(positive, &plus) || !ShapeOf(negative, &minus) || minus.sign == Sign::None) {
    return false;
  }
  out->currency = (plus.symbolFirst ? 0 : 1) + (plus.spaced ? 2 : 0);
  out->negativeCurrency = NegativeLayout(minus);
  return true;
}

}  // namespace koreal
