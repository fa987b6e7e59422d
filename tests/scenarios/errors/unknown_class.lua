-- A class that no control library has is a script error naming the class and the line.
local f = Form{ Caption="Unknown", Width=200, Height=100 }
f:add("NoSuchClass", "X", { Left=8, Top=8, Width=80, Height=24 })
