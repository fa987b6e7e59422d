-- Typing under other [intl] settings: a comma as the decimal character with a point for
-- thousands, a three-letter symbol after the amount, and a symbol that holds the decimal
-- character, which the caret arithmetic passes over as it does the other characters that are
-- not the amount's.
local seq = require("sequence")
local f = Form{ Caption="Locales", Width=320, Height=200 }

local function control_events()
  return seq.only(events(), "_Change", "_AutoTerminate")
end

local function run(a, cases)
  focus(a)
  for _, c in ipairs(cases) do
    a.Text = c[2]
    a.SelStart = c[3]
    a.SelLength = 0
    clear_events()
    local before = beeps()
    keys(c[4])
    expect_eq(a.Text, c[5], c[1] .. ": text")
    expect_eq(a.SelStart, c[6], c[1] .. ": caret")
    seq.expect_sequence(control_events(), c[7], c[1] .. ": events")
    expect_eq(beeps() - before, c[8], c[1] .. ": beeps")
  end
end

local change, auto = "Amount_Change", "Amount_AutoTerminate"

intl{ sDecimal=",", sThousand="." }
local a = f:add("KoRealInput", "Amount", {
  Left=8, Top=8, Width=160, Height=24, Separator=true, DecimalPlaces=2,
})
run(a, {
  { "comma: inserted before the decimal comma", "1234,56", 5, "7", "12.347,56", 6, { change }, 0 },
  { "comma: over the thousands point", "1234,56", 0, "9", "9.234,56", 2, { change }, 0 },
  { "comma: the comma key jumps", "1234,56", 0, ",", "1.234,56", 6, {}, 0 },
  { "comma: the point key is ignored", "1234,56", 0, ".", "1.234,56", 0, {}, 0 },
  { "comma: to the end", "1234,56", 7, "1", "1.234,51", 8, { auto, change }, 0 },
  { "comma: minus", "1234,56", 3, "-", "-1.234,56", 4, { change }, 0 },
})
a.Text = "1234,56"
-- ValueReal is a single: shown to the two decimals the text has.
expect_eq(string.format("%.2f", a.ValueReal), "1234.56", "comma: the value")
a:destroy()

intl{ sCurrency="EUR", iCurrency=3, iNegCurr=8 }
a = f:add("KoRealInput", "Amount", {
  Left=8, Top=8, Width=160, Height=24, Separator=true, MoneyFormat=true,
})
run(a, {
  { "EUR after: on the first digit", "1.5", 0, "7", "7.50 EUR", 1, { change }, 0 },
  { "EUR after: before the decimal character", "1.5", 1, "2", "12.50 EUR", 2, { change }, 0 },
  { "EUR after: the last digit ends the entry", "1.5", 3, "1", "1.51 EUR", 8, { auto, change }, 0 },
  { "EUR after: on the symbol", "1.5", 6, "1", "1.50 EUR", 6, {}, 1 },
  { "EUR after: minus", "1.5", 2, "-", "-1.50 EUR", 3, { change }, 0 },
})
a:destroy()

intl{ sCurrency="Fr." }
a = f:add("KoRealInput", "Amount", {
  Left=8, Top=8, Width=160, Height=24, Separator=true, MoneyFormat=true,
})
run(a, {
  { "Fr.: on the first digit", "1234.56", 3, "9", "Fr.9,234.56", 5, { change }, 0 },
  { "Fr.: on the last integer digit", "1234.56", 7, "8", "Fr.1,238.56", 8, { change }, 0 },
  { "Fr.: before the decimal character", "1234.56", 8, "7", "Fr.12,347.56", 9, { change }, 0 },
  { "Fr.: on the last digit", "1234.56", 10, "1", "Fr.1,234.51", 11, { auto, change }, 0 },
  { "Fr.: on the symbol's point", "1234.56", 2, "5", "Fr.1,234.56", 2, {}, 1 },
  { "Fr.: minus", "1234.56", 4, "-", "(Fr.1,234.56)", 5, { change }, 0 },
})
a.Text = "-1234.56"
expect_eq(string.format("%.2f", a.ValueReal), "-1234.56", "Fr.: the value")
f:close()
