-- A check that a finalizer makes at the end of the run counts as the script's own: one that
-- fails there fails the run.
local f = Form{ Caption="Late check", Width=200, Height=100 }
local a = f:add("KoRealInput", "Amount", { Left=8, Top=8, Width=120, Height=24 })
setmetatable({}, { __gc = function() expect_eq(a.Text, "1.00", "a check at the end") end })
expect_eq(a.Text, "0.00", "the amount before the end")
