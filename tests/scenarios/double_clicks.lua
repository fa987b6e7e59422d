-- Double-click messages only for classes that ask for them (the InputProbe does, the
-- PlainProbe does not); a slow second click is two presses.
local seq = require("sequence")

local f = Form{ Caption="Clicks", Width=300, Height=100 }
local d = f:add("InputProbe", "D", { Left=10, Top=10, Width=80, Height=24 })
local p = f:add("PlainProbe", "P", { Left=150, Top=10, Width=80, Height=24 })

local function presses(name)
  return seq.only(messages(), "^" .. name .. " WM_.BUTTON")
end

local cases = {
  { d, dblclick, "D", { "D WM_LBUTTONDOWN wp=0x0001", "D WM_LBUTTONUP wp=0x0000",
                        "D WM_LBUTTONDBLCLK wp=0x0001", "D WM_LBUTTONUP wp=0x0000" } },
  { p, dblclick, "P", { "P WM_LBUTTONDOWN wp=0x0001", "P WM_LBUTTONUP wp=0x0000",
                        "P WM_LBUTTONDOWN wp=0x0001", "P WM_LBUTTONUP wp=0x0000" } },
  { d, right_dblclick, "D", { "D WM_RBUTTONDOWN wp=0x0002", "D WM_RBUTTONUP wp=0x0000",
                              "D WM_RBUTTONDBLCLK wp=0x0002", "D WM_RBUTTONUP wp=0x0000" } },
  { p, right_dblclick, "P", { "P WM_RBUTTONDOWN wp=0x0002", "P WM_RBUTTONUP wp=0x0000",
                              "P WM_RBUTTONDOWN wp=0x0002", "P WM_RBUTTONUP wp=0x0000" } },
}
for i, case in ipairs(cases) do
  wait(1000)  -- no click of one case completes a double click of the next
  clear_messages()
  case[2](case[1], 5, 5)
  seq.expect_sequence(presses(case[3]), case[4], "case " .. i)
end

-- The program hears DblClick for the class that has them.
wait(1000)
clear_events()
dblclick(d, 5, 5)
seq.expect_sequence(seq.only(events(), "Click"), { "D_Click", "D_DblClick" }, "click events")

-- Too slow: two presses.
wait(1000)
clear_messages()
click(d, 5, 5)
wait(501)
click(d, 5, 5)
seq.expect_sequence(presses("D"), { "D WM_LBUTTONDOWN wp=0x0001", "D WM_LBUTTONUP wp=0x0000",
  "D WM_LBUTTONDOWN wp=0x0001", "D WM_LBUTTONUP wp=0x0000" }, "a slow second click")
f:close()
