-- Order checks for scenarios: a recorded list against the expected one, in order. An expected
-- entry ending in " ?" is optional. A mismatch prints both lists whole.
local M = {}

local function optional(entry)
  return entry:sub(-2) == " ?", (entry:gsub(" %?$", ""))
end

local function matches(recorded, expected, r, e)
  if e > #expected then return r > #recorded end
  local opt, want = optional(expected[e])
  if r <= #recorded and recorded[r] == want and matches(recorded, expected, r + 1, e + 1) then
    return true
  end
  return opt and matches(recorded, expected, r, e + 1)
end

function M.expect_sequence(recorded, expected, label)
  if matches(recorded, expected, 1, 1) then return expect(true) end
  expect(false, label .. "\n  expected:\n    " .. table.concat(expected, "\n    ") ..
    "\n  recorded:\n    " .. table.concat(recorded, "\n    "))
end

-- The entries that match any of the Lua patterns, with their " lp=..." part removed.
function M.only(list, ...)
  local patterns, out = { ... }, {}
  for _, entry in ipairs(list) do
    for _, p in ipairs(patterns) do
      if entry:find(p) then
        out[#out + 1] = (entry:gsub(" lp=0x%x+$", ""))
        break
      end
    end
  end
  return out
end

return M
