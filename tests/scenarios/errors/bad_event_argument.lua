-- A procedure that leaves in a by-reference argument what the parameter cannot hold has a
-- run-time error; the argument keeps what the control gave, and the run goes on.
local f = Form{ Caption="Arguments", Width=320, Height=200 }
local a = f:add("KoRealInput", "Amount", { Left=8, Top=8, Width=120, Height=24 })
a.Text = "5"
local cancel_with = nil
function Amount_InvalidSetText(ev)
  ev.Cancel = cancel_with
end
for _, value in ipairs({ 70000, -32769, "abc", {} }) do
  cancel_with = value
  a.Text = "5"
  a.Text = "8x"
  expect_eq(a.Text:find("8", 1, true) ~= nil, true, "Cancel stays 0: the text is taken")
end
f:close()
