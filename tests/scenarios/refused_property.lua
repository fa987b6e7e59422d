-- A refused assignment raises a Lua error whose message begins with "380".
local f = Form{ Caption="Refusals", Width=200, Height=100 }
local a = f:add("InputProbe", "A", { Left=8, Top=8, Width=80, Height=24, TabIndex=0 })
local ok, err = pcall(function() a.TabIndex = -1 end)
expect(not ok, "a negative TabIndex is refused")
expect_eq(tostring(err):sub(1, 3), "380", "the error number")
expect_eq(a.TabIndex, 0, "TabIndex after the refusal")
local ok2, err2 = pcall(function() return a.NoSuchThing end)
expect(not ok2, "an unknown property is an error")
expect_eq(tostring(err2):sub(1, 3), "438", "the error number of an unknown property")

-- A control is also the global of its name: a name the script or the scripting interface
-- uses already is refused, and no control is made for it.
kept_value = 5
for _, name in ipairs({ "keys", "Form", "print", "kept_value" }) do
  local before = _G[name]
  local ok, err = pcall(function() f:add("InputProbe", name, { Left=8, Top=40 }) end)
  expect(not ok, "the control name " .. name .. " is refused")
  expect(tostring(err):find("is in use", 1, true) ~= nil, name .. ": the message says why")
  expect_eq(_G[name], before, name .. " keeps its meaning")
end
-- The name of a destroyed control is free again.
a:destroy()
local again = f:add("InputProbe", "A", { Left=8, Top=8, Width=80, Height=24 })
expect_eq(A, again, "the new control is the global A")
f:close()
