-- A binding that needs more memory than the address space has left: the run ends with status 2
-- and says so at the line, as Lua's own lack of memory does. KOREAL_CASE picks the binding.
local big = string.rep("x", 150 * 1024 * 1024)
local cases = {
  intl = function() intl{ sBig = big } end,
  expect_eq = function() expect_eq(big, big .. "y", "a value of 150 MB") end,
}
cases[assert(os.getenv("KOREAL_CASE"))]()
error("the binding took a value of 150 MB under the address space limit")
