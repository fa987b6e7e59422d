-- A program's LostFocus or GotFocus procedure may move the focus while the change that raised
-- it is under way: a control that keeps the focus until its entry is put right, one that sends
-- it elsewhere. Every control still hears of its losses and gains in turn, and the program's
-- events come in that order.
local seq = require("sequence")

local f = Form{ Caption="Focus", Width=200, Height=100 }
local a = f:add("InputProbe", "A", { Left=8, Top=8, Width=80, Height=24 })
local b = f:add("InputProbe", "B", { Left=100, Top=8, Width=80, Height=24 })
local c = f:add("InputProbe", "C", { Left=8, Top=40, Width=80, Height=24 })

local function wp(control)
  return string.format("wp=0x%04X", control.hWnd)
end

-- What a procedure does, once: the name of the event and the control to focus.
local reaction = nil
local function react(event)
  if reaction ~= nil and reaction[1] == event then
    local target = reaction[2]
    reaction = nil
    focus(target)
  end
end
function A_LostFocus() react("A_LostFocus") end
function B_GotFocus() react("B_GotFocus") end

local cases = {
  { "A keeps the focus while its entry is wrong", { "A_LostFocus", a },
    { "A WM_KILLFOCUS " .. wp(b), "A WM_SETFOCUS " .. wp(a) },
    { "A_LostFocus", "A_GotFocus" }, "A" },
  { "A sends the focus to C instead", { "A_LostFocus", c },
    { "A WM_KILLFOCUS " .. wp(b), "C WM_SETFOCUS " .. wp(a) },
    { "A_LostFocus", "C_GotFocus" }, "C" },
  { "B passes the focus on to C", { "B_GotFocus", c },
    { "A WM_KILLFOCUS " .. wp(b), "B WM_SETFOCUS " .. wp(a), "B WM_KILLFOCUS " .. wp(c),
      "C WM_SETFOCUS " .. wp(b) },
    { "A_LostFocus", "B_GotFocus", "B_LostFocus", "C_GotFocus" }, "C" },
}
for _, case in ipairs(cases) do
  local name, expected_messages, expected_events, owner = case[1], case[3], case[4], case[5]
  focus(a)
  clear_messages()
  clear_events()
  reaction = case[2]
  focus(b)
  seq.expect_sequence(seq.only(messages(), "FOCUS"), expected_messages, name .. ": messages")
  seq.expect_sequence(events(), expected_events, name .. ": events")
  clear_messages()
  keys("x")
  seq.expect_sequence(seq.only(messages(), "WM_CHAR"), { owner .. " WM_CHAR wp=0x0078" },
    name .. ": keys go to the control that kept the focus")
end
f:close()
