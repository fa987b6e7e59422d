-- Run with --trace: the messages and events of one typed key appear on standard error.
local f = Form{ Caption="Trace", Width=200, Height=100 }
local a = f:add("InputProbe", "A", { Left=8, Top=8, Width=80, Height=24 })
focus(a)
keys("a")
f:close()
