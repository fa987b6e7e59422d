-- Tab and Shift+Tab move the focus in TabIndex order among the controls whose TabStop is on,
-- round the end, skipping disabled and invisible ones and those with TabStop off.
local seq = require("sequence")

local f = Form{ Caption="Tabs", Width=400, Height=100 }
-- Made in another order than their TabIndex, so that the order is the TabIndex's.
local c = f:add("InputProbe", "C", { Left=200, Top=8, Width=40, Height=24, TabIndex=2 })
local a = f:add("InputProbe", "A", { Left=8, Top=8, Width=40, Height=24, TabIndex=0 })
local off = f:add("InputProbe", "Off", { Left=50, Top=8, Width=40, Height=24, TabIndex=1, TabStop=false })
local d = f:add("InputProbe", "D", { Left=250, Top=8, Width=40, Height=24, TabIndex=3, Enabled=false })
local h = f:add("InputProbe", "H", { Left=300, Top=8, Width=40, Height=24, TabIndex=4, Visible=false })
local e = f:add("InputProbe", "E", { Left=350, Top=8, Width=40, Height=24, TabIndex=5 })

local function focus_after(sendkeys)
  clear_events()
  keys(sendkeys)
  return seq.only(events(), "GotFocus")
end

focus(a)
local cases = {
  { "{TAB}", { "C_GotFocus" } },
  { "{TAB}", { "E_GotFocus" } },
  { "{TAB}", { "A_GotFocus" } },   -- round the end
  { "+{TAB}", { "E_GotFocus" } },  -- and back
  { "+{TAB}", { "C_GotFocus" } },
  { "+{TAB}", { "A_GotFocus" } },
  { "{TAB 3}", { "C_GotFocus", "E_GotFocus", "A_GotFocus" } },
}
for i, case in ipairs(cases) do
  seq.expect_sequence(focus_after(case[1]), case[2], "case " .. i .. ": " .. case[1])
end

-- The form takes the Tab: the control sees neither the key going down nor a Tab character.
clear_messages()
keys("{TAB}")
seq.expect_sequence(seq.only(messages(), "KEY", "CHAR"), { "C WM_KEYUP wp=0x0009" },
  "what the controls see of a Tab")

-- Enabling a control puts it back in the order.
d.Enabled = true
seq.expect_sequence(focus_after("{TAB}"), { "D_GotFocus" }, "an enabled control takes its place")
f:close()
