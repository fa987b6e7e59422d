-- keys() refuses a text it would not type as given, before any of it is queued: the control
-- sees nothing of it and the script gets an error it can catch.
local f = Form{ Caption="Keys", Width=200, Height=100 }
local a = f:add("KoRealInput", "Amount", { Left=8, Top=8, Width=120, Height=24 })
focus(a)
keys("12")
local before = a.Text
clear_events()
local cases = {
  { string.rep("1", 65537), "a text of 65537 characters is more than the 65536 that keys() takes" },
  { string.rep("{BS 1000}", 101), "the text makes 202000 key strokes, more than the 200000" },
  { "3\0004", "no key of a US keyboard types byte 0" },
  { "5{", "'{' without '}'" },
}
for _, case in ipairs(cases) do
  local ok, err = pcall(keys, case[1])
  expect(not ok and tostring(err):find(case[2], 1, true) ~= nil,
         "refused: " .. case[2] .. ", got " .. tostring(err))
  expect_eq(a.Text, before, "nothing typed of " .. case[2])
  expect_eq(#events(), 0, "no event from " .. case[2])
end
keys(string.rep("{BS 1000}", 2) .. "7")
expect_eq(a.Text, "7.00", "a text within both limits is typed")
