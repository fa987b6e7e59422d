-- Says it is ready, then waits for ever on the virtual clock, until something ends the run.
io.stdout:write("ready\n")
io.stdout:flush()
while true do wait(1000) end
