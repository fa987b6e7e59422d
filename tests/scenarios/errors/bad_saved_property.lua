-- A saved property of a type no property takes is a script error.
local f = Form{ Caption="Bad", Width=200, Height=100 }
f:add("InputProbe", "X", { Left=8, Top=8, Width=80, Height=24, Tag={} })
