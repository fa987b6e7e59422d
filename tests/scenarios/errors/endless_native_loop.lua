-- A loop outside the script that never ends: the press waits for a release that the event
-- procedure, which cannot give up control, never sends. The run is stopped at the time limit,
-- at the script line that started the loop.
local f = Form{ Caption="Endless", Width=200, Height=100 }
local a = f:add("InputProbe", "A", { Left=8, Top=8, Width=80, Height=24, HoldLoop=true })
function A_GotFocus()
  mouse_down(A, 5, 5)
end
focus(a)
