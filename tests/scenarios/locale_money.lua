-- Run with --locale fr-FR over the starting WIN.INI of data/start.ini: ICU's French data fill
-- the [intl] values, the file's other sections stay, and a money box writes its amounts the
-- French way.
local intl = {
  { "sDecimal", "," },
  { "sThousand", "\xA0" },  -- the no-break space
  { "sCurrency", "\x80" },  -- the euro sign
  { "iCurrency", "3" },     -- "1 €"
  { "iNegCurr", "8" },      -- "-1 €"
  { "iCurrDigits", "2" },
  { "iDigits", "3" },
}
for _, key in ipairs(intl) do
  expect_eq(profile_string("intl", key[1], "none"), key[2], key[1])
end
expect_eq(profile_string("windows", "Beep", "no"), "yes", "the file's other sections stay")

local f = Form{ Caption="Facture", Width=320, Height=120 }
local a = f:add("KoRealInput", "Amount", {
  Left=8, Top=8, Width=200, Height=24, MoneyFormat=true, Separator=true,
})
local amounts = {
  { 1234.5, "1\xA0" .. "234,50 \x80" },
  { -1234.5, "-1\xA0" .. "234,50 \x80" },
  { 1234567, "1\xA0" .. "234\xA0" .. "567,00 \x80" },
  { 0, "0,00 \x80" },
}
for _, case in ipairs(amounts) do
  a.ValueReal = case[1]
  expect_eq(a.Text, case[2], "the amount " .. case[1])
  expect_eq(a.ValueReal, case[1], "the value read back from " .. case[2])
end

-- A text with the decimal comma reads as the locale writes it.
a.Text = "99,5"
expect_eq(a.Text, "99,50 \x80", "a text with the decimal comma")
expect_eq(a.ValueReal, 99.5, "its value")

-- The user types an amount: the decimal comma jumps into the cents, overwriting the last cent
-- completes the entry, and the minus key gives the French negative form.
local seq = require("sequence")
a.Text = "0"
focus(a)
keys("{HOME}+{END}1234")
expect_eq(a.Text, "1\xA0" .. "234,00 \x80", "typed over the selection")
expect_eq(a.SelStart, 5, "the caret before the decimal comma")
clear_events()
keys(",75")
expect_eq(a.Text, "1\xA0" .. "234,75 \x80", "the cents typed after the comma")
seq.expect_sequence(seq.only(events(), "AutoTerminate", "Change"),
  { "Amount_Change", "Amount_AutoTerminate", "Amount_Change" }, "the last cent completes the entry")
keys("-")
expect_eq(a.Text, "-1\xA0" .. "234,75 \x80", "the minus key")
expect_eq(a.ValueReal, -1234.75, "the typed value")

-- A plain number shows the locale's three decimals when its DecimalPlaces asks for them.
local n = f:add("KoRealInput", "Plain", { Left=8, Top=40, Width=200, Height=24 })
n.ValueReal = 2.25
expect_eq(n.Text, "2,250", "a plain number with the locale's decimals")
f:close()
