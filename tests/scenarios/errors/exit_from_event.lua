-- os.exit from an event procedure ends the run at once, with the status it asks for.
local f = Form{ Caption="Exit", Width=200, Height=100 }
local a = f:add("InputProbe", "A", { Left=8, Top=8, Width=80, Height=24 })
function A_GotFocus()
  io.stderr:write("leaving from the event\n")
  os.exit(3)
end
focus(a)
error("the run goes no further than os.exit")
