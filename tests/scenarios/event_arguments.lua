-- Event parameters arrive as the fields of ev, named as declared, and what the procedure
-- writes into them goes back as a by-reference argument does.
local seq = require("sequence")
local f = Form{ Caption="Events", Width=320, Height=200 }
local a = f:add("KoRealInput", "Amount", { Left=8, Top=8, Width=120, Height=24 })
a.Text = "5"
local before = a.Text

local seen = nil
local cancel = true
function Amount_InvalidSetText(ev)
  seen = { ev.Cancel, ev.InvalidText }
  ev.Cancel = cancel
end

clear_events()
a.Text = "12abc"
expect_eq(seen and seen[1], 0, "Cancel arrives as 0")
expect_eq(seen and seen[2], "12abc", "InvalidText arrives as the text")
expect_eq(a.Text, before, "a cancelled text is not taken")
seq.expect_sequence(events(), { 'Amount_InvalidSetText Cancel=0 InvalidText="12abc"' },
  "a cancelled assignment fires no Change")

cancel = false
clear_events()
a.Text = "7x"
seq.expect_sequence(seq.only(events(), "Change"), { "Amount_Change" },
  "a text let through fires Change")

-- What goes back is converted as an assignment to an Integer converts it: numeric texts are
-- numbers, reals are rounded to the nearest, halves to even.
local conversions = {
  { true, true }, { -1, true }, { "1", true }, { " 2 ", true }, { 0.6, true }, { 1.5, true },
  { false, false }, { 0, false }, { "0", false }, { 0.4, false }, { 0.5, false }, { -0.5, false },
}
for _, case in ipairs(conversions) do
  cancel = case[1]
  a.Text = "5"
  a.Text = "9x"
  local cancelled = a.Text:find("9", 1, true) == nil
  expect_eq(cancelled, case[2], "Cancel = " .. tostring(case[1]) .. " cancels")
end
f:close()
