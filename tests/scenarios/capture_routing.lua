-- While a control holds the mouse, every mouse message goes to it, in its own client
-- coordinates, wherever the mouse is. The probe's press loop holds the capture until the
-- release; the script acts while that loop runs.
local seq = require("sequence")

local f = Form{ Caption="Capture", Width=300, Height=100 }
local a = f:add("InputProbe", "A", { Left=10, Top=10, Width=80, Height=24, HoldLoop=true })
local b = f:add("InputProbe", "B", { Left=150, Top=10, Width=80, Height=24 })

expect_eq(capture(), nil, "nobody holds the mouse at first")
clear_messages()
mouse_down(a, 5, 5)
expect_eq(capture(), "A", "the pressed control holds the mouse")
mouse_move(b, 1, 2)
mouse_up(b, 1, 2)
expect_eq(capture(), nil, "the release ends the capture")
seq.expect_sequence(seq.only(messages(), "MOUSE", "BUTTON", "SETCURSOR"), {
  "A WM_SETCURSOR wp=0x" .. string.format("%04X", a.hWnd),
  "A WM_MOUSEMOVE wp=0x0000",
  "A WM_SETCURSOR wp=0x" .. string.format("%04X", a.hWnd),
  "A WM_LBUTTONDOWN wp=0x0001",
  -- the move over B goes to A, without WM_SETCURSOR; the release is taken by A's own loop
  "A WM_MOUSEMOVE wp=0x0001",
}, "messages while A holds the mouse")
local moved = nil
for _, m in ipairs(messages()) do
  if m:find("^A WM_MOUSEMOVE wp=0x0001") then moved = m end
end
-- B's point (1, 2) is (141, 2) in A's client coordinates: 150 + 1 - 10.
expect_eq(moved and moved:match("lp=(0x%x+)"), "0x0002008D", "the move in A's coordinates")

-- Without the capture, the window under the mouse gets the move.
clear_messages()
mouse_move(b, 3, 3)
seq.expect_sequence(seq.only(messages(), "MOUSE"), { "B WM_MOUSEMOVE wp=0x0000" }, "after the capture")
f:close()
