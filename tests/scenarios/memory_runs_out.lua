-- Memory that runs out where the control asks for it: a control whose text block cannot be had
-- is not made, and the script gets an error it can catch; the link partner gets no data, only
-- the size it would have needed. Nothing is left alive.
local f = Form{ Caption="Memory", Width=200, Height=100 }
f:add("KoRealInput", "First", { Left=8, Top=8, Width=120, Height=24 }):destroy()
local before = leaks()

-- The control's record is the host's first block, its text block the next one.
fail_global_allocs(1, 1)
local ok, err = pcall(function()
  f:add("KoRealInput", "Amount", { Left=8, Top=8, Width=120, Height=24 })
end)
expect(not ok, "the control is not made")
expect(tostring(err):find("the control could not be created", 1, true) ~= nil,
       "the host says why, got " .. tostring(err))
expect_eq(Amount, nil, "no global for it")
for kind, count in pairs(leaks()) do expect_eq(count, before[kind], kind .. " after the refusal") end

local a = f:add("KoRealInput", "Amount", { Left=8, Top=8, Width=120, Height=24 })
a.Text = "12.5"
fail_global_allocs(1)
local text, answer = link_request(a)
expect_eq(answer, 1, "the give-data answer without memory")
expect_eq(text, nil, "no data")
text, answer = link_request(a)
expect_eq(answer, 0, "the give-data answer with memory back")
expect_eq(text, "12.50", "the data")
a:destroy()
for kind, count in pairs(leaks()) do expect_eq(count, before[kind], kind .. " at the end") end
f:close()
