// The text operations run in fixed buffers: none of them allocates, whatever the text. This
// program counts the allocations made through operator new while an operation runs.
#include <gtest/gtest.h>

#include <string>

#include "allocation_counter.h"
#include "contracts/realinputdata.h"
#include "numtext/decimal_printer.h"
#include "numtext/display_format.h"
#include "numtext/display_number.h"
#include "numtext/single_range.h"

namespace {

using numtext_test::AllocationCount;

TEST(NumtextNoAllocation, FormattingAndParsingUseOnlyTheirBuffers) {
  const std::string texts[] = {
      "",
      "($1,234.50)",
      "1.005",
      "-0.001",
      std::string(1024, '9'),               // beyond the range of a double
      "0." + std::string(1000, '0') + "1",  // below it
      "1234567890123456.5",                 // a tie at the 16th digit
      std::string(500, '1') + "." + std::string(523, '2'),
  };
  DisplayFormat money{};
  money.decimal = '.';
  money.thousands = ',';
  money.money = true;
  money.decimals = 6;
  money.group = true;
  money.symbol[0] = '$';
  char work[kTextBufferSize];
  char out[kTextBufferSize];
  char printed[kPrintedNumberCapacity + 1];
  for (const std::string& text : texts) {
    const int before = AllocationCount();
    FormatNumberText(text.c_str(), money, work, out);
    const double v = ReadDisplayNumber(text.c_str(), '.', money.symbol, work);
    SingleWithinLimits(v, 3.3e38f, -1.1e38f);
    PrintFixed(v, 6, printed);
    EXPECT_EQ(AllocationCount(), before) << text.substr(0, 40);
  }
}

}  // namespace
