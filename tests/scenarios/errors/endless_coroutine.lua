-- A loop that never ends inside a coroutine of the script's own ends at the time limit at the
-- loop's line, not at the line that resumed the coroutine.
local spin = coroutine.wrap(function()
  local n = 0
  while true do n = n + 1 end
end)
spin()
