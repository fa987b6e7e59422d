-- An InvalidText replacement longer than a host string holds is the procedure's run-time
-- error, and the control takes the text it offered.
local f = Form{ Caption="Long", Width=200, Height=100 }
local a = f:add("KoRealInput", "Amount", { Left=8, Top=8, Width=120, Height=24 })
function Amount_InvalidSetText(ev)
  ev.InvalidText = string.rep("7", 65535)
end
a.Text = "8x"
expect_eq(a.Text:find("8", 1, true) ~= nil, true, "the offered text is taken")
f:close()
