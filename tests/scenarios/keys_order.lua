-- Key sequences with modifiers reach the focus control as a keyboard makes them: each key's
-- WM_KEYDOWN, the WM_CHAR that the message loop makes of it, then WM_KEYUP.
local seq = require("sequence")

local f = Form{ Caption="Keys", Width=200, Height=100 }
local a = f:add("InputProbe", "A", { Left=8, Top=8, Width=120, Height=24 })
focus(a)

local cases = {
  { "a", { "A WM_KEYDOWN wp=0x0041", "A WM_CHAR wp=0x0061", "A WM_KEYUP wp=0x0041" } },
  { "+a", { "A WM_KEYDOWN wp=0x0010", "A WM_KEYDOWN wp=0x0041", "A WM_CHAR wp=0x0041",
            "A WM_KEYUP wp=0x0041", "A WM_KEYUP wp=0x0010" } },
  { "^c", { "A WM_KEYDOWN wp=0x0011", "A WM_KEYDOWN wp=0x0043", "A WM_CHAR wp=0x0003",
            "A WM_KEYUP wp=0x0043", "A WM_KEYUP wp=0x0011" } },
  { "%f", { "A WM_SYSKEYDOWN wp=0x0012", "A WM_SYSKEYDOWN wp=0x0046", "A WM_SYSCHAR wp=0x0066",
            "A WM_SYSKEYUP wp=0x0046", "A WM_SYSKEYUP wp=0x0012" } },
  { "+{LEFT 2}", { "A WM_KEYDOWN wp=0x0010", "A WM_KEYDOWN wp=0x0025", "A WM_KEYUP wp=0x0025",
                   "A WM_KEYDOWN wp=0x0025", "A WM_KEYUP wp=0x0025", "A WM_KEYUP wp=0x0010" } },
  { "{+}~", { "A WM_KEYDOWN wp=0x0010", "A WM_KEYDOWN wp=0x00BB", "A WM_CHAR wp=0x002B",
              "A WM_KEYUP wp=0x00BB", "A WM_KEYUP wp=0x0010", "A WM_KEYDOWN wp=0x000D",
              "A WM_CHAR wp=0x000D", "A WM_KEYUP wp=0x000D" } },
}

for _, case in ipairs(cases) do
  clear_messages()
  keys(case[1])
  seq.expect_sequence(seq.only(messages(), "KEY", "CHAR"), case[2], "keys " .. case[1])
end

-- The program sees the same through its events, Shift and all.
clear_events()
keys("+a")
seq.expect_sequence(events(), {
  "A_KeyDown KeyCode=16 Shift=1", "A_KeyDown KeyCode=65 Shift=1", "A_KeyPress KeyAscii=65",
  "A_KeyUp KeyCode=65 Shift=1", "A_KeyUp KeyCode=16 Shift=0",
}, "events of +a")

-- Typing takes no time.
expect_eq(now(), 0, "the clock after typing")
f:close()
