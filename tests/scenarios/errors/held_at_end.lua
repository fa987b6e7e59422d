-- The script ends with the button still held: the press loop would wait for ever. The run is
-- abandoned with a clear message.
local f = Form{ Caption="Held", Width=200, Height=100 }
local a = f:add("InputProbe", "A", { Left=8, Top=8, Width=80, Height=24, HoldLoop=true })
mouse_down(a, 5, 5)
