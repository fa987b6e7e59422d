-- A first scenario: a form with one money amount box. The user types an amount, the program
-- hears every change, and the script prints what happened.
local f = Form{ Caption="Invoice", Width=320, Height=200 }
local amount = f:add("KoRealInput", "Amount", {
  Left=8, Top=8, Width=120, Height=24, MoneyFormat=true,
})

function Amount_Change()
  print("Change: the text is now " .. Amount.Text)
end

focus(amount)
keys("1234")
print("typed 1234: Text = " .. amount.Text .. ", ValueReal = " .. amount.ValueReal)

keys("{BS}")
print("after Backspace: Text = " .. amount.Text)

amount.Text = "5"
print("the program set 5: Text = " .. amount.Text)
-- A scenario checks what it expects; `koreal play` exits with 1 when a check fails.
expect_eq(amount.Text, "$5.00", "the amount the program set, in money form")
expect_eq(amount.ValueReal, 5, "its value")

print("events fired:")
for _, e in ipairs(events()) do print("  " .. e) end
print("beeps: " .. beeps() .. ", virtual time: " .. now() .. " ms")

f:close()
