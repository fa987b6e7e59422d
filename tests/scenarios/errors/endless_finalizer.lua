-- A finalizer left for the end that never returns: the run's time limit holds for it as for the
-- script, and the run ends with 2 and leaves nothing behind.
local f = Form{ Caption="Endless finalizer", Width=200, Height=100 }
local a = f:add("KoRealInput", "Amount", { Left=8, Top=8, Width=120, Height=24 })
setmetatable({}, { __gc = function() while true do end end })
expect_eq(a.Text, "0.00", "the amount before the end")
