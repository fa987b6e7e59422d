-- A script that raises an error on its third line.
local x = 1
local y = nil + x
