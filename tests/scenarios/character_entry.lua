-- Typing into the box: digits overwrite in place and grow the integer part only right before
-- the decimal character, the decimal key jumps into the decimals, minus toggles the sign and
-- plus clears it, a refused digit beeps, and an overwrite that reaches the end of the text
-- completes the entry with AutoTerminate.
local seq = require("sequence")
local f = Form{ Caption="Character entry", Width=320, Height=200 }
local a = f:add("KoRealInput", "Amount", {
  Left=8, Top=8, Width=160, Height=24, Separator=true, DecimalPlaces=2,
})
focus(a)

local function control_events()
  return seq.only(events(), "_Change", "_AutoTerminate")
end

-- label, text assigned, caret, anchor distance, keys, text, caret, events, beeps
local function run(cases)
  for _, c in ipairs(cases) do
    a.Text = c[2]
    a.SelStart = c[3]
    a.SelLength = c[4]
    clear_events()
    local before = beeps()
    keys(c[5])
    expect_eq(a.Text, c[6], c[1] .. ": text")
    expect_eq(a.SelStart, c[7], c[1] .. ": caret")
    expect_eq(a.SelLength, 0, c[1] .. ": no selection")
    seq.expect_sequence(control_events(), c[8], c[1] .. ": events")
    expect_eq(beeps() - before, c[9], c[1] .. ": beeps")
  end
end

local change, auto = "Amount_Change", "Amount_AutoTerminate"

-- The worked example on 1,234.56, whose decimal character stands at 5.
run({
  { "caret 0 on the digit 1, typing 9", "1234.56", 0, 0, "9", "9,234.56", 2, { change }, 0 },
  { "caret 4 on the digit 4, typing 8", "1234.56", 4, 0, "8", "1,238.56", 5, { change }, 0 },
  { "caret 5, typing 7", "1234.56", 5, 0, "7", "12,347.56", 6, { change }, 0 },
  { "caret 7 on the last digit, typing 1", "1234.56", 7, 0, "1", "1,234.51", 8, { auto, change }, 0 },
  { "caret 8 at the end, typing 3", "1234.56", 8, 0, "3", "1,234.56", 8, {}, 1 },
  { "the whole text selected, typing 5", "1234.56", 0, 8, "5", "5.00", 1, { change }, 0 },
})

-- The edge cases.
run({
  { "0.00, caret 0, typing 5", "0", 0, 0, "5", "5.00", 1, { change }, 0 },
  { "then 3", "5", 1, 0, "3", "53.00", 2, { change }, 0 },
  { "0.00, caret 1, typing 7: no leading zero", "0", 1, 0, "7", "7.00", 1, { change }, 0 },
  { "minus on a digit", "1234.56", 3, 0, "-", "-1,234.56", 4, { change }, 0 },
  { "minus again", "-1234.56", 4, 0, "-", "1,234.56", 3, { change }, 0 },
  { "plus on an unsigned text", "1234.56", 3, 0, "{+}", "1,234.56", 3, {}, 0 },
  { "the decimal key", "1234.56", 0, 0, ".", "1,234.56", 6, {}, 0 },
  { "a digit on the sign", "-1234.56", 0, 0, "5", "-1,234.56", 0, {}, 1 },
  { "a letter, a space and Enter", "1234.56", 3, 0, "a ~", "1,234.56", 3, {}, 0 },
})

a.EntryStyle = 1
run({ { "the decimal key in Money entry style", "1234.56", 0, 0, ".", "1,234.56", 0, {}, 0 } })
a.EntryStyle = 0

a.MoneyFormat = true
run({
  { "money: minus gives parentheses", "1234.56", 3, 0, "-", "($1,234.56)", 4, { change }, 0 },
  { "money: minus on them", "-1234.56", 4, 0, "-", "$1,234.56", 3, { change }, 0 },
  { "money: plus on them", "-1234.56", 4, 0, "{+}", "$1,234.56", 3, { change }, 0 },
  { "money: a digit on the symbol", "1234.56", 0, 0, "5", "$1,234.56", 0, {}, 1 },
})
a.MoneyFormat = false

a.DecimalPlaces = 0
run({
  { "no decimals: a digit at the end is inserted", "1234", 5, 0, "5", "12,345", 6, { change }, 0 },
  { "no decimals: overwriting the last digit", "1234", 4, 0, "9", "1,239", 5, { auto, change }, 0 },
})
a.DecimalPlaces = 2

a.ReadOnly = true
run({ { "ReadOnly: nothing changes, nothing sounds", "1234.56", 5, 0, "7-{+}.", "1,234.56", 5, {}, 0 } })
a.ReadOnly = false

-- Typing is never held to the limits; InvalidEntry comes only when the focus goes.
a.MaxReal = 100
run({ { "above MaxReal", "0", 1, 0, "999", "999.00", 1 + 2, { change, change, change }, 0 } })
expect_eq(a.ValueReal, 999, "the value typed above MaxReal")

-- KeyPress may change or cancel the character before it is entered.
function Amount_KeyPress(ev)
  if ev.KeyAscii == string.byte("7") then ev.KeyAscii = string.byte("9") end
  if ev.KeyAscii == string.byte("5") then ev.KeyAscii = 0 end
end
run({
  { "KeyPress changes 7 into 9", "1", 1, 0, "7", "19.00", 2, { change }, 0 },
  { "KeyPress cancels 5", "1", 1, 0, "5", "1.00", 1, {}, 0 },
})
Amount_KeyPress = nil

f:close()
