-- The clock counts milliseconds in 32 bits and wraps to 0 after 2^32. A wait, a loop that polls
-- while a button is held, and the message times go on across the wrap as at any other time.
-- The script may set the clock only from its own code while no message is being handled.
local wrap = 4294967296

local f = Form{ Caption="Wrap", Width=200, Height=100 }
local a = f:add("InputProbe", "A", { Left=10, Top=10, Width=80, Height=24, HoldLoop=true })

set_now(wrap - 300)
expect_eq(now(), wrap - 300, "the clock stands where the script set it")
wait(1000)
expect_eq(now(), 700, "the wait ran its 1000 ms across the wrap")

-- The press's loop polls for the release; each empty look lets a millisecond pass.
set_now(wrap - 200)
mouse_down(a, 5, 5)
expect_eq(now(), wrap - 200, "the press takes no time")
local ok, err = pcall(set_now, 0)
expect(not ok, "the clock is not set while the press's loop runs")
expect(tostring(err):find("set_now", 1, true) ~= nil, "the message names the function")
wait(500)
expect_eq(now(), 300, "the wait inside the press's loop ran across the wrap")
mouse_up(a, 5, 5)
expect_eq(a.ReleasedAt, 300, "the release's message time")
expect_eq(a.ReleasedClock, 300, "the clock when the loop took the release")

-- An event procedure runs while its message is handled: it may not set the clock either.
local refused = nil
function A_Click()
  refused = not pcall(set_now, 5)
end
a.HoldLoop = false
click(a, 5, 5)
expect_eq(refused, true, "an event procedure does not set the clock")
expect_eq(now(), 300, "the clock did not move")

for _, bad in ipairs({ -1, wrap }) do
  expect(not pcall(set_now, bad), "set_now(" .. bad .. ") is no time on the clock")
end
f:close()
