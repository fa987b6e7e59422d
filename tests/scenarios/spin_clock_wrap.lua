-- A spin button held while the clock wraps round 2^32 ms steps just as it does at any other
-- time: the repeat's due times are compared by their distance from the clock.
local seq = require("sequence")
local wrap = 0x100000000

local f = Form{ Caption="Wrap", Width=200, Height=60 }
local a = f:add("KoRealInput", "Amount", {
  Left=8, Top=8, Width=120, Height=24, Spin=2, SpinChangeReal=1, DecimalPlaces=0, Text="0",
})

local steps, pressed_at = {}, 0
function Amount_Change()
  steps[#steps + 1] = string.format("%d %s", (now() - pressed_at) % wrap, Amount.Text)
end

-- The press 300 ms before the wrap: the first repeat is due after it, the second one falls
-- just before it and the rest after it. The same steps as a hold at any other time.
local cases = { 300, 550, 1 }
for _, before in ipairs(cases) do
  a.Text = "0"
  steps = {}
  set_now(wrap - before)
  pressed_at = now()
  mouse_down(a, 110, 5)
  wait(1000)
  mouse_up(a, 110, 5)
  seq.expect_sequence(steps, { "0 1", "502 2", "603 3", "704 4", "805 5", "906 6" },
    string.format("a one-second hold pressed %d ms before the wrap", before))
  expect_eq(now(), (pressed_at + 1000) % wrap, "the hold's end after the wrap")
  expect_eq(capture(), nil, "the release")
end

f:close()
