#include "numtext/money_layout.h"

#include "numtext/text_writer.h"

namespace {

// The parts of a money amount in the order of one layout. kMinus and the parentheses are
// written only for negative amounts.
enum Part : char { kEnd, kOpen, kClose, kMinus, kSymbol, kSpace, kNumber };

constexpr Part kLayouts[8][6] = {
    {kOpen, kSymbol, kSpace, kNumber, kClose, kEnd},  // 0
    {kMinus, kSymbol, kSpace, kNumber, kEnd, kEnd},   // 1
    {kSymbol, kSpace, kMinus, kNumber, kEnd, kEnd},   // 2
    {kSymbol, kSpace, kNumber, kMinus, kEnd, kEnd},   // 3
    {kOpen, kNumber, kSpace, kSymbol, kClose, kEnd},  // 4
    {kMinus, kNumber, kSpace, kSymbol, kEnd, kEnd},   // 5
    {kNumber, kMinus, kSpace, kSymbol, kEnd, kEnd},   // 6
    {kNumber, kSpace, kSymbol, kMinus, kEnd, kEnd},   // 7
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
  TextWriter writer(out);
  for (Part part : kLayouts[LayoutFor(negCurr)]) {
    switch (part) {
      case kEnd:
        return writer.length();
      case kOpen:
        if (negative) writer.Put('(');
        break;
      case kClose:
        if (negative) writer.Put(')');
        break;
      case kMinus:
        if (negative) writer.Put('-');
        break;
      case kSymbol:
        writer.Put(symbol);
        break;
      case kSpace:
        if (spaced) writer.Put(' ');
        break;
      case kNumber:
        writer.Put(number);
        break;
    }
  }
  return writer.length();
}

int ComposeDecimalText(const char* number, bool negative, char* out) {
  TextWriter writer(out);
  if (negative) writer.Put('-');
  writer.Put(number);
  return writer.length();
}
