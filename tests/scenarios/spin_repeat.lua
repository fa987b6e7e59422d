-- The spin buttons: a press steps the value at once, a held button steps again after SpinDelay
-- and then every SpinSpeed, wherever the mouse goes, and the release ends it anywhere. Each
-- repeat arrives as a mouse move with the press's coordinates.
local seq = require("sequence")

local f = Form{ Caption="Spin", Width=240, Height=120 }
-- 120 by 24 with the buttons at the right: the increment button covers x 104..118, y 1..11,
-- the decrement button y 12..22.
local a = f:add("KoRealInput", "Amount", {
  Left=8, Top=8, Width=120, Height=24, Spin=2, SpinChangeReal=1.5, DecimalPlaces=1,
})
local UP = { 110, 5 }
local DOWN = { 110, 17 }
local SPIN_STATE = 0x98

-- What a Change procedure sees: the time since the press and the text.
local steps, pressed_at = {}, 0
function Amount_Change()
  steps[#steps + 1] = string.format("%d %s", now() - pressed_at, Amount.Text)
end

-- The texts of the steps, without their times.
local function texts(list)
  local out = {}
  for i, step in ipairs(list) do out[i] = step:match(" (.*)$") end
  return out
end

local function hold(at, ms)
  steps = {}
  clear_events()
  pressed_at = now()
  mouse_down(a, at[1], at[2])
  wait(ms)
  mouse_up(a, at[1], at[2])
end

-- A one-second hold of the increment button with SpinDelay 500 and SpinSpeed 100: one step at
-- the press, the next one once more than 500 ms have passed, then one each time more than
-- 100 ms have passed since the step before. The loop looks at the clock on each pass, and an
-- idle pass lets time move on, so a step falls on the first look after its time.
a.Text = "10"
hold(UP, 1000)
seq.expect_sequence(steps, {
  "0 11.5", "502 13.0", "603 14.5", "704 16.0", "805 17.5", "906 19.0",
}, "the steps of a one-second hold")
expect_eq(a:record(SPIN_STATE, 2), 0, "the state after the release")
expect_eq(capture(), nil, "the capture after the release")

-- Every step after the first comes from a mouse move with the press's coordinates, and the
-- program hears MouseMove with them, the left button held.
local moves = seq.only(events(), "MouseMove Button=1", "Change")
seq.expect_sequence(moves, {
  "Amount_Change",
  "Amount_MouseMove Button=1 Shift=0 X=110 Y=5", "Amount_Change",
  "Amount_MouseMove Button=1 Shift=0 X=110 Y=5", "Amount_Change",
  "Amount_MouseMove Button=1 Shift=0 X=110 Y=5", "Amount_Change",
  "Amount_MouseMove Button=1 Shift=0 X=110 Y=5", "Amount_Change",
  "Amount_MouseMove Button=1 Shift=0 X=110 Y=5", "Amount_Change",
}, "the repeats arrive as mouse moves at the press")

-- The decrement button steps down.
a.Text = "10"
hold(DOWN, 200)
seq.expect_sequence(steps, { "0 8.5" }, "a short hold of the decrement button")

-- Moving off the held button does not stop the repeat: the steps go on while the mouse is over
-- the text and even outside the control, and the repeats keep the press's coordinates.
a.Text = "0"
steps = {}
clear_events()
pressed_at = now()
mouse_down(a, UP[1], UP[2])
wait(550)
mouse_move(a, 20, 12)
wait(100)
mouse_move(a, 150, 60)
wait(200)
expect_eq(a:record(SPIN_STATE, 2), 2, "the increment button is still held")
expect_eq(capture(), "Amount", "the control keeps the capture")
-- Released far from the button, and outside the control.
mouse_up(a, 150, 60)
seq.expect_sequence(texts(steps), { "1.5", "3.0", "4.5", "6.0", "7.5" },
  "steps while the mouse was away from the button")
expect_eq(a:record(SPIN_STATE, 2), 0, "the release outside ends the hold")
expect_eq(capture(), nil, "and gives the capture back")
seq.expect_sequence(seq.only(events(), "MouseMove Button=1"), {
  "Amount_MouseMove Button=1 Shift=0 X=110 Y=5",
  "Amount_MouseMove Button=1 Shift=0 X=20 Y=12",
  "Amount_MouseMove Button=1 Shift=0 X=110 Y=5",
  "Amount_MouseMove Button=1 Shift=0 X=150 Y=60",
  "Amount_MouseMove Button=1 Shift=0 X=110 Y=5",
  "Amount_MouseMove Button=1 Shift=0 X=110 Y=5",
}, "the user's own moves between the repeats at the press")
-- Nothing steps once the button is up.
local after = #steps
wait(1000)
expect_eq(#steps, after, "no step after the release")

-- ReadOnly: the button shows pressed and the loop runs, but the value never changes.
a.Text = "3"
a.ReadOnly = true
clear_events()
steps = {}
pressed_at = now()
mouse_down(a, UP[1], UP[2])
expect_eq(a:record(SPIN_STATE, 2), 2, "a read-only control's button shows pressed")
wait(700)
mouse_up(a, UP[1], UP[2])
seq.expect_sequence(steps, {}, "a read-only control never changes")
expect_eq(a.Text, "3.0", "the read-only value")
expect_eq(#seq.only(events(), "MouseMove Button=1"), 2, "the read-only loop still repeats")
a.ReadOnly = false

-- SpinChangeReal 0, the initial value: every step assigns ValueReal anew, and the assignment
-- of the unchanged value writes a new text and raises Change.
a.SpinChangeReal = 0
a.Text = "7"
hold(UP, 650)
seq.expect_sequence(steps, { "0 7.0", "502 7.0", "603 7.0" }, "steps of nothing")
a.SpinChangeReal = 1.5

-- At MaxReal the increment button leaves the value there; at MinReal the decrement button.
a.MaxReal = 20
a.MinReal = -5
a.Text = "19"
hold(UP, 650)
seq.expect_sequence(steps, { "0 20.0", "502 20.0", "603 20.0" }, "held at MaxReal")
a.Text = "-4"
hold(DOWN, 650)
seq.expect_sequence(steps, { "0 -5.0", "502 -5.0", "603 -5.0" }, "held at MinReal")

-- With MinReal above MaxReal every step gives MinReal, which the value assignment refuses:
-- the value stays and nothing changes.
a.MinReal = 30
a.Text = "12"
clear_events()
hold(UP, 650)
seq.expect_sequence(steps, {}, "MinReal above MaxReal")
expect_eq(a.Text, "12.0", "the value stays")
a.MinReal = -5

-- Another window holding the capture: a press only moves the focus. The probe holds the
-- capture in a loop of its own until its button comes up.
local p = f:add("InputProbe", "P", { Left=8, Top=60, Width=80, Height=24, HoldLoop=true })
local q = f:add("KoRealInput", "Other", { Left=130, Top=60, Width=80, Height=24 })
focus(q)
mouse_down(p, 5, 5)
expect_eq(capture(), "P", "the probe holds the capture")
a.Text = "1"
clear_events()
local WM_LBUTTONDOWN = 0x0201
send(a, WM_LBUTTONDOWN, 1, (UP[2] << 16) | UP[1])
seq.expect_sequence(seq.only(events(), "Focus", "Change"), {
  "Other_LostFocus", "Amount_GotFocus",
}, "the press moved the focus and did nothing else")
expect_eq(a.Text, "1.0", "no step")
expect_eq(a:record(SPIN_STATE, 2), 0, "no button held")
expect_eq(capture(), "P", "the probe keeps the capture")
mouse_up(p, 5, 5)
expect_eq(capture(), nil, "the probe's release")

f:close()
