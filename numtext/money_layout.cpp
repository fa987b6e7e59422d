#include "numtext/money_layout.h"

#include "numtext/text_writer.h"

namespace {

// Where one layout puts the symbol and the sign marks, which are written only for negative
// amounts; a mark of NUL is none. The space stands between symbol and number.
struct Layout {
  char lead;          // before everything
  bool symbolFirst;   // the symbol before the number, else after it
  char beforeNumber;  // between the space and the number
  char afterNumber;   // between the number and the space
  char trail;         // after everything
};

constexpr Layout kLayouts[8] = {
    {'(', true, '\0', '\0', ')'},    // 0: ($ 1.50)
    {'-', true, '\0', '\0', '\0'},   // 1: -$ 1.50
    {'\0', true, '-', '\0', '\0'},   // 2: $ -1.50
    {'\0', true, '\0', '\0', '-'},   // 3: $ 1.50-
    {'(', false, '\0', '\0', ')'},   // 4: (1.50 $)
    {'-', false, '\0', '\0', '\0'},  // 5: -1.50 $
    {'\0', false, '\0', '-', '\0'},  // 6: 1.50- $
    {'\0', false, '\0', '\0', '-'},  // 7: 1.50 $-
};

// iNegCurr 8 to 10 repeat earlier layouts; values the control does not know take layout 0.
int LayoutFor(INT negCurr) {
  switch (negCurr) {
    case 8:
      return 5;
    case 9:
      return 1;
    case 10:
      return 3;
    default:
      return (negCurr >= 0 && negCurr <= 7) ? negCurr : 0;
  }
}

}  // namespace

int ComposeMoneyText(const char* number, bool negative, const char* symbol, bool spaced,
                     INT negCurr, char* out) {
  const Layout& layout = kLayouts[LayoutFor(negCurr)];
  TextWriter writer(out);
  const auto mark = [&](char c) {
    if (negative && c != '\0') writer.Put(c);
  };
  mark(layout.lead);
  if (layout.symbolFirst) {
    writer.Put(symbol);
    if (spaced) writer.Put(' ');
  }
  mark(layout.beforeNumber);
  writer.Put(number);
  mark(layout.afterNumber);
  if (!layout.symbolFirst) {
    if (spaced) writer.Put(' ');
    writer.Put(symbol);
  }
  mark(layout.trail);
  return writer.Finish();
}

int ComposeDecimalText(const char* number, bool negative, char* out) {
  TextWriter writer(out);
  if (negative) writer.Put('-');
  writer.Put(number);
  return writer.Finish();
}
