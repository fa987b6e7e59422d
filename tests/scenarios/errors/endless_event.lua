-- An event procedure that never returns is stopped at the time limit, at its own line.
local f = Form{ Caption="Endless", Width=200, Height=100 }
local a = f:add("InputProbe", "A", { Left=8, Top=8, Width=80, Height=24 })
function A_GotFocus()
  while true do end
end
focus(a)
