-- A loop inside the mouse-down message that waits for WM_LBUTTONUP receives the scripted
-- release at its virtual time, and the clock stands where the script put it.
local f = Form{ Caption="Hold", Width=200, Height=100 }
local a = f:add("InputProbe", "A", { Left=10, Top=10, Width=80, Height=24, HoldLoop=true })

wait(250)
mouse_down(a, 5, 5)
expect_eq(now(), 250, "the press takes no time")
wait(1000)
expect_eq(now(), 1250, "the wait ran inside the press loop")
mouse_up(a, 5, 5)
expect_eq(a.ReleasedAt, 1250, "the release's message time")
expect_eq(a.ReleasedClock, 1250, "the clock when the loop took the release")
expect_eq(now(), 1250, "the clock after the release")

-- An event procedure may wait too: its wait runs the message loops, and those loops resume the
-- script as soon as its input has been handled, as a user goes on while the program waits.
local waited_until = nil
function A_Click()
  wait(100)
  waited_until = now()
end
a.HoldLoop = false
click(a, 5, 5)
expect_eq(now(), 1250, "the script goes on inside the Click procedure's wait")
expect_eq(waited_until, nil, "the procedure is still waiting")
wait(200)
expect_eq(waited_until, 1350, "the procedure's wait ended after 100 ms")
expect_eq(now(), 1450, "the script's own wait")
f:close()
