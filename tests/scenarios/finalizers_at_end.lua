-- Finalizers that the script's objects leave for the end run while the host they reach is still
-- there: each touches a control in its own way, once the script and its checks are done. A run
-- whose checks held ends with status 0 and leaves nothing behind.
local f = Form{ Caption="Finalizers", Width=200, Height=100 }
local a = f:add("KoRealInput", "Amount", { Left=8, Top=8, Width=120, Height=24 })
local b = f:add("KoRealInput", "Other", { Left=8, Top=40, Width=120, Height=24 })
local gone = f:add("KoRealInput", "Gone", { Left=8, Top=72, Width=120, Height=24 })
gone:destroy()
local actions = {
  function() a.Text = "5" end,
  function() local _ = a.Text .. b.ValueReal end,
  function() b:destroy() end,
  function() gone.Text = "1" end,  -- a destroyed control: an error, as at any time
  function() keys("12", a) end,    -- no loop runs for input any more: an error
  function() wait(10) end,
  function() pump() end,
  function() f:close() end,
}
for _, act in ipairs(actions) do setmetatable({}, { __gc = act }) end
function Amount_Change() error("no event procedure runs once the run has ended") end
expect_eq(a.Text, "0.00", "the amount before the end")
