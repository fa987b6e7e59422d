-- A first scenario: a form with one money amount box. The user types an amount, the program
-- hears every change, and the script prints what the user sees in the box, with a bar where
-- the caret stands.
local f = Form{ Caption="Invoice", Width=320, Height=200 }
local amount = f:add("KoRealInput", "Amount", {
  Left=8, Top=8, Width=120, Height=24, MoneyFormat=true, Separator=true,
})

local function shown()
  local text, caret = amount.Text, amount.SelStart
  return text:sub(1, caret) .. "|" .. text:sub(caret + 1)
end

function Amount_Change()
  print("  Change: the box shows " .. shown())
end
function Amount_AutoTerminate()
  print("  AutoTerminate: the caret reached the end, the entry is complete")
end

focus(amount)
print("the empty box shows " .. shown())

-- Digits grow the amount before the decimal character; the decimal key jumps behind it, and the
-- digits after it overwrite the decimals.
keys("1234.56")
print("typed 1234.56: the box shows " .. shown() .. ", ValueReal = " .. amount.ValueReal)
-- A scenario checks what it expects; `koreal play` exits with 1 when a check fails.
expect_eq(amount.Text, "$1,234.56", "the amount typed, in money form")
expect_eq(string.format("%.2f", amount.ValueReal), "1234.56", "its value, a single")

keys("{BS}")
print("after Backspace: " .. shown())
expect_eq(amount.Text, "$1,234.50", "Backspace takes the last digit; a zero fills its place")

keys("-")
print("after minus: " .. shown())
expect_eq(amount.Text, "($1,234.50)", "minus shows the amount as the locale shows negative ones")

amount.Text = "5"
print("the program set 5: " .. shown())
expect_eq(amount.Text, "$5.00", "the amount the program set, in money form")
expect_eq(amount.ValueReal, 5, "its value")

print("events fired:")
for _, e in ipairs(events()) do print("  " .. e) end
print("beeps: " .. beeps() .. ", virtual time: " .. now() .. " ms")

f:close()
