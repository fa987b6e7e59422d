-- An event procedure that raises an error is reported with its name and line; the run goes
-- on, and the script's later checks still run.
local f = Form{ Caption="Events", Width=200, Height=100 }
local a = f:add("InputProbe", "A", { Left=8, Top=8, Width=80, Height=24 })
function A_KeyPress(ev)
  error("the program failed")
end
-- A refused assignment in a procedure is reported at its line too.
function A_KeyUp(ev)
  A.TabIndex = -1
end
focus(a)
keys("x")
print("after the event")
expect_eq(#events() > 0, true, "the event was fired")
f:close()
