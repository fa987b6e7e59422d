-- Writes lines to its standard output for ever: a reader that stops reading ends it.
while true do
  io.stdout:write("a line of the scenario's output\n")
  io.stdout:flush()
  wait(1)
end
