-- Leaving a control whose value lies outside MinReal .. MaxReal raises InvalidEntry once the
-- focus has moved, after LostFocus; the text stays as it was, and an empty text counts as 0.
local seq = require("sequence")

local f = Form{ Caption="Limits", Width=260, Height=80 }
local a = f:add("KoRealInput", "Amount", { Left=8, Top=8, Width=120, Height=24, MaxReal=100 })
local b = f:add("KoRealInput", "Other", { Left=8, Top=40, Width=120, Height=24 })

local cases = {
  -- text the program put there, limits, whether InvalidEntry follows
  { "150", 1, 100, true },
  { "100", 1, 100, false },
  { "0.5", 1, 100, true },
  { "1", 1, 100, false },
  { "", 1, 100, true },
  { "", -1, 100, false },
}
for _, case in ipairs(cases) do
  local text, min, max, invalid = case[1], case[2], case[3], case[4]
  a.MinReal = min
  a.MaxReal = max
  focus(a)
  -- The program may set a text outside the limits; only ValueReal is tested when assigned.
  a.Text = text
  local shown = a.Text
  clear_events()
  keys("{TAB}")
  local expected = { "Amount_LostFocus", "Other_GotFocus" }
  if invalid then expected[#expected + 1] = "Amount_InvalidEntry" end
  seq.expect_sequence(seq.only(events(), "Focus", "Invalid"), expected,
    string.format("leaving %q with limits %g .. %g", text, min, max))
  expect_eq(a.Text, shown, "the text stays as it was")
end

-- Typed by the user: the text stays as typed, above the limit.
a.MinReal = 1
a.MaxReal = 100
a.Text = ""
focus(a)
keys("{HOME}150")
expect_eq(a.Text, "150.00", "typed above MaxReal")
clear_events()
keys("{TAB}")
seq.expect_sequence(seq.only(events(), "Focus", "Invalid"),
  { "Amount_LostFocus", "Other_GotFocus", "Amount_InvalidEntry" }, "leaving a typed 150")
expect_eq(a.Text, "150.00", "the text left as typed")

-- The posted event comes once the focus change is over, after both focus procedures, and
-- the text is still the one the user left.
a.MinReal = 0
a.MaxReal = 10
focus(a)
a.Text = "11"
local order = {}
function Amount_LostFocus() order[#order + 1] = "LostFocus " .. a.Text end
function Other_GotFocus() order[#order + 1] = "GotFocus" end
function Amount_InvalidEntry() order[#order + 1] = "InvalidEntry " .. a.Text end
keys("{TAB}")
seq.expect_sequence(order, { "LostFocus 11.00", "GotFocus", "InvalidEntry 11.00" },
  "the procedures in order, and the text they see")

f:close()
