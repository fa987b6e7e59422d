-- A script that never ends is stopped at its time limit, at the line where it was.
local n = 0
while true do
  n = n + 1
end
