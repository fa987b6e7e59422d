-- The locale counts from the very next operation: an intl{} between two operations on a money
-- amount changes the second, with no message in between, whether the operations are
-- assignments, reads or keystrokes.
local f = Form{ Caption="Locale", Width=320, Height=200 }
local a = f:add("KoRealInput", "Amount",
  { Left=8, Top=8, Width=160, Height=24, MoneyFormat=true, Separator=true })

-- Each step: the settings written, the text assigned, the text shown, the value read back.
local steps = {
  { { sDecimal=".", sThousand="," }, "1234.5", "$1,234.50", 1234.5 },
  { { sDecimal=",", sThousand="." }, "1234,5", "$1.234,50", 1234.5 },
  { { iNegCurr=8, sCurrency="EUR" }, "-1234.5", "-1,234.50EUR", -1234.5 },
  { { iCurrDigits=3 }, "7.25", "$7.250", 7.25 },
}
for i, step in ipairs(steps) do
  intl(step[1])
  a.Text = step[2]
  expect_eq(a.Text, step[3], "step " .. i .. ": the text laid out in the new settings")
  expect_eq(a.ValueReal, step[4], "step " .. i .. ": the value read in the new settings")
end

-- Two reads of the same text: the second reads it with the new decimal character.
intl{ sDecimal=".", sThousand="," }
a.Text = "12.5"
expect_eq(a.ValueReal, 12.5, "read with '.' as the decimal character")
intl{ sDecimal=",", sThousand="." }
expect_eq(a.Text, "$12.50", "the text shown does not change by itself")
expect(math.abs(a.ValueReal - 1250) < 1e-3, "the same text read with ',' as the decimal character")
f:close()

-- Between two keystrokes: the second typed digit is laid out in the settings written after the
-- first, and so on. Each step: the settings written first (nil: none), the keys, the text
-- shown and the caret after them.
f = Form{ Caption="Typing", Width=320, Height=200 }
a = f:add("KoRealInput", "Typed",
  { Left=8, Top=8, Width=160, Height=24, MoneyFormat=true, Separator=true })
intl{}
focus(a)
a.Text = ""
local typed = {
  { nil, "1", "$1.00", 2 },
  { { sCurrency="EUR", iNegCurr=8 }, "2", "12.00EUR", 2 },
  { nil, "345", "12,345.00EUR", 6 },
  { {}, "6", "$123,456.00", 8 },
  -- The text's grouping comma is the decimal character now: 123,4560 rounds to two decimals.
  { { sDecimal=",", sThousand="." }, "{END}{BS}", "$123,46", 7 },
}
for i, step in ipairs(typed) do
  if step[1] then intl(step[1]) end
  keys(step[2])
  expect_eq(a.Text, step[3], "keystroke " .. i .. ": the text")
  expect_eq(a.SelStart, step[4], "keystroke " .. i .. ": the caret")
end
f:close()
