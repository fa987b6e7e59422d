-- A failed check whose seen value cannot be written (its __tostring raises) is an error the
-- script can catch, and the run goes on without keeping anything of the check.
local unwritable = setmetatable({}, { __tostring = function() error("no text for this") end })
local wrong = setmetatable({}, { __tostring = function() return {} end })
local cases = {
  { unwritable, "no text for this" },
  { wrong, "'__tostring' must return a string" },
}
for _, case in ipairs(cases) do
  for round = 1, 100 do
    local ok, err = pcall(expect_eq, case[1], string.rep("expected text ", 20) .. round, "value")
    expect(not ok and tostring(err):find(case[2], 1, true) ~= nil,
           "the value's error reaches the script: " .. tostring(err))
  end
end
