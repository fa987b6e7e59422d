-- A spin repeat ends when the control loses the focus, here to a Change procedure that moves
-- it; and while no button is held, the arrow cursors show over the spin buttons.
local seq = require("sequence")

local f = Form{ Caption="Spin", Width=240, Height=80 }
local a = f:add("KoRealInput", "Amount", {
  Left=8, Top=8, Width=120, Height=24, Spin=1, SpinChangeReal=1, DecimalPlaces=0,
})
local b = f:add("KoRealInput", "Other", { Left=8, Top=40, Width=120, Height=24 })
-- Spin at the left: the increment button covers x 1..15, y 1..11, the decrement button y 12..22.
local UP = { 8, 5 }
local DOWN = { 8, 17 }
local HAS_FOCUS, SPIN_STATE, SPIN_HOVER, SAVED_CURSOR = 0x96, 0x98, 0xAC, 0xAA

-- The third step's Change moves the focus to the other control: the repeat ends there, the
-- capture goes, and the loop returns although the mouse button is still down.
local changes = 0
function Amount_Change()
  changes = changes + 1
  if changes == 3 then focus(Other) end
end
a.Text = "0"
changes = 0
clear_events()
mouse_down(a, UP[1], UP[2])
wait(1000)
expect_eq(a.Text, "3", "three steps, the last one before the focus moved")
expect_eq(a:record(SPIN_STATE, 2), 0, "the loss of the focus ended the hold")
expect_eq(capture(), nil, "and released the capture")
seq.expect_sequence(seq.only(events(), "Change", "Focus", "MouseMove Button=1"), {
  "Amount_GotFocus",
  "Amount_Change",
  "Amount_MouseMove Button=1 Shift=0 X=8 Y=5", "Amount_Change",
  "Amount_MouseMove Button=1 Shift=0 X=8 Y=5", "Amount_Change",
  "Amount_LostFocus", "Other_GotFocus",
}, "the steps and the focus change, in order")
-- The loop has returned: the button still held on the mouse does nothing more.
clear_events()
wait(500)
seq.expect_sequence(seq.only(events(), "Change", "MouseMove"), {}, "nothing after the loop ended")
mouse_up(a, UP[1], UP[2])
expect_eq(a.Text, "3", "the release changes nothing")

-- The focus taken away and given back at once: by the control's own LostFocus procedure,
-- and by the other control's GotFocus procedure. Each window hears of each loss and gain in
-- turn, never of a loss without the gain before it; the repeat ends all the same.
local back = {
  { "by its own LostFocus", function() Amount_LostFocus = function() focus(Amount) end end,
    { "Other_LostFocus", "Amount_GotFocus", "Amount_Change", "Amount_Change", "Amount_Change",
      "Amount_LostFocus", "Amount_GotFocus" } },
  { "by the other's GotFocus", function() Other_GotFocus = function() focus(Amount) end end,
    { "Other_LostFocus", "Amount_GotFocus", "Amount_Change", "Amount_Change", "Amount_Change",
      "Amount_LostFocus", "Other_GotFocus", "Other_LostFocus", "Amount_GotFocus" } },
}
for _, case in ipairs(back) do
  local name, install, expected = case[1], case[2], case[3]
  focus(b)
  a.Text = "0"
  changes = 0
  install()
  clear_events()
  mouse_down(a, UP[1], UP[2])
  wait(1000)
  Amount_LostFocus, Other_GotFocus = nil, nil
  seq.expect_sequence(seq.only(events(), "Change", "Focus"), expected, "focus given back " .. name)
  expect_eq(a:record(SPIN_STATE, 2), 0, name .. ": the hold ended")
  expect_eq(capture(), nil, name .. ": no capture")
  expect_eq(a.Text, "3", name .. ": no step after the loss")
  expect_eq(a:record(HAS_FOCUS, 2), 1, name .. ": the control has the focus again")
  expect(caret() ~= nil and caret().visible, name .. ": with its caret")
  mouse_up(a, UP[1], UP[2])
  expect_eq(a.Text, "3", name .. ": nor after the release")
end
Amount_Change = nil

-- The hover cursors: the up arrow (10206) over the increment button, the down arrow (10205)
-- over the decrement button, and the cursor shown before them back over the text.
mouse_move(a, 60, 12)
local before = cursor()
expect(before ~= 10206 and before ~= 10205, "an ordinary cursor over the text")
expect_eq(a:record(SPIN_HOVER, 2), 0, "no button under the mouse")
mouse_move(a, UP[1], UP[2])
expect_eq(cursor(), 10206, "the up arrow over the increment button")
expect_eq(a:record(SPIN_HOVER, 2), 2, "hovering the increment button")
expect(a:record(SAVED_CURSOR, 2) ~= 0, "the cursor before is kept")
mouse_move(a, DOWN[1], DOWN[2])
expect_eq(cursor(), 10205, "the down arrow over the decrement button")
expect_eq(a:record(SPIN_HOVER, 2), 3, "hovering the decrement button")
mouse_move(a, 60, 12)
expect_eq(cursor(), before, "the cursor from before the arrows is back")
expect_eq(a:record(SPIN_HOVER, 2), 0, "no button hovered")
expect_eq(a:record(SAVED_CURSOR, 2), 0, "nothing saved any more")

-- WM_SETCURSOR: 1 while the mouse rests over a button, with the arrow set by the control;
-- otherwise the default processing answers and the control sets nothing.
local WM_SETCURSOR = 0x0020
local lp = (0x0200 << 16) | 1  -- a mouse move over the client area
local cases = {
  { UP, 1, 10206 },
  { DOWN, 1, 10205 },
  { { 60, 12 }, 0, nil },
}
for _, case in ipairs(cases) do
  mouse_move(a, case[1][1], case[1][2])
  local answer = send(a, WM_SETCURSOR, a.hWnd, lp)
  expect_eq(answer, case[2], "WM_SETCURSOR's answer at " .. case[1][1] .. "," .. case[1][2])
  if case[3] then expect_eq(cursor(), case[3], "the cursor WM_SETCURSOR set") end
end

f:close()
