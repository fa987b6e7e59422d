-- A malformed SendKeys text is a script error with the notation's own message.
local f = Form{ Caption="Keys", Width=200, Height=100 }
local a = f:add("InputProbe", "A", { Left=8, Top=8, Width=80, Height=24 })
focus(a)
keys("{LEFT")
