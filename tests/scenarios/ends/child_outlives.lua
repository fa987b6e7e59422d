-- A command that goes on long after the run's time limit: its shell gives its process id, then
-- becomes the long command; a second one is left running in the background.
local pids = assert(os.getenv("KOREAL_CHILD_PIDS"), "KOREAL_CHILD_PIDS names the file")
os.execute("(exec sleep 300) & echo $! >> " .. pids .. "; echo $$ >> " .. pids .. "; exec sleep 300")
