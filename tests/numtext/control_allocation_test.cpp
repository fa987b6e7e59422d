// The operations on a control allocate nothing either: the record comes from the host, the
// locale from WIN.INI, and the work happens in the scratch texts and the control's own buffer.
// The first call of each case loads the platform's copy of the file, which later reads use;
// the calls after it are counted, with a retrieved message before them, after which the
// platform looks at the file again.
#include <gtest/gtest.h>

#include <string>

#include "allocation_counter.h"
#include "control_fixture.h"
#include "numtext/format_display_text.h"
#include "numtext/invalid_char.h"
#include "numtext/parse_display_text.h"
#include "numtext/separator_index.h"
#include "win16/user.h"

namespace {

using numtext_test::AllocationCount;
using NumtextControlNoAllocation = numtext_test::ControlFixture;

void RetrieveAMessage() {
  PostMessage(0, WM_NULL, 0, 0);
  MSG m;
  ASSERT_NE(PeekMessage(&m, 0, 0, 0, PM_REMOVE), FALSE);
}

TEST_F(NumtextControlNoAllocation, OperationsOnAControlUseOnlyTheirBuffers) {
  const struct {
    const char* intl;
    SHORT money;
    SHORT decimals;
    const char* text;
  } cases[] = {
      {nullptr, 0, -1, "1234.5"},
      {"iNegCurr=8\niCurrency=3\nsCurrency=EUR\n", -1, -1, "-1,234,567.891"},
      {"sDecimal=,\nsThousand=.\niCurrDigits=3\n", -1, -1, "(1.234,5)"},
      {nullptr, 0, 6, "999.9995"},
  };
  const std::string beyondDouble(1024, '9');
  for (const auto& c : cases) {
    WriteIntl(c.intl);
    Rec().MoneyFormat = c.money;
    Rec().DecimalPlaces = c.decimals;
    Rec().Separator = -1;
    SetText(c.text);
    FormatDisplayText(hctl_, Hwnd(), 0);
    MoveRecords();
    RetrieveAMessage();

    const int before = AllocationCount();
    RetrieveAMessage();
    SetText(c.text);
    FormatDisplayText(hctl_, Hwnd(), 2);
    ParseDisplayText(hctl_, Text());
    ParseDisplayText(hctl_, beyondDouble.c_str());
    SeparatorIndex(hctl_, Text());
    HasInvalidChar(Text());
    EXPECT_EQ(AllocationCount(), before) << c.text;
  }
}

}  // namespace
