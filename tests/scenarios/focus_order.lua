-- Moving the focus tells the control losing it first, then the one gaining it; the program
-- hears LostFocus and GotFocus in that order. A disabled control does not take the focus.
local seq = require("sequence")

local f = Form{ Caption="Focus", Width=200, Height=100 }
local a = f:add("InputProbe", "A", { Left=8, Top=8, Width=80, Height=24 })
local b = f:add("InputProbe", "B", { Left=100, Top=8, Width=80, Height=24 })
local c = f:add("InputProbe", "C", { Left=8, Top=40, Width=80, Height=24, Enabled=false })

focus(a)
clear_messages()
clear_events()
focus(b)
seq.expect_sequence(seq.only(messages(), "FOCUS"),
  { "A WM_KILLFOCUS wp=0x" .. string.format("%04X", b.hWnd), "B WM_SETFOCUS wp=0x" .. string.format("%04X", a.hWnd) },
  "messages of a focus change")
seq.expect_sequence(events(), { "A_LostFocus", "B_GotFocus" }, "events of a focus change")

clear_messages()
clear_events()
focus(c)
seq.expect_sequence(seq.only(messages(), "FOCUS"), {}, "a disabled control takes no focus")
seq.expect_sequence(events(), {}, "no focus events for a disabled control")

-- Keys go where the focus is.
clear_messages()
keys("x")
seq.expect_sequence(seq.only(messages(), "WM_CHAR"), { "B WM_CHAR wp=0x0078" }, "keys after the change")

-- Input aimed at a destroyed control is an error, and the focus stays where it is.
a:destroy()
clear_events()
local aimed = {
  { "focus", function() focus(a) end },
  { "keys", function() keys("x", a) end },
  { "click", function() click(a, 1, 1) end },
  { "mouse_move", function() mouse_move(a, 1, 1) end },
}
for _, case in ipairs(aimed) do
  local ok, err = pcall(case[2])
  expect(not ok, case[1] .. " at a destroyed control is refused")
  expect(tostring(err):find("the control has been destroyed", 1, true) ~= nil,
    case[1] .. ": the message says why")
end
seq.expect_sequence(events(), {}, "nothing happened to the other controls")
clear_messages()
keys("y")
seq.expect_sequence(seq.only(messages(), "WM_CHAR"), { "B WM_CHAR wp=0x0079" }, "B keeps the focus")
f:close()
