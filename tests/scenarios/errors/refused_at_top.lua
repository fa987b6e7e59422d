-- A refused assignment that the script leaves uncaught ends the run, reported at its line
-- with the host's error number.
local f = Form{ Caption="Refused", Width=200, Height=100 }
local a = f:add("InputProbe", "A", { Left=8, Top=8, Width=80, Height=24 })
a.TabIndex = -1
