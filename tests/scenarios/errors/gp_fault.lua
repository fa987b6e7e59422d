-- A program that claims a buffer of 1000 bytes for a string of 13: the control's copy of its
-- text runs past the string's segment, and the run ends on a general protection fault that
-- names the selector and offset. A buffer the text fits is filled as asked.
local f = Form{ Caption="Fault", Width=200, Height=100 }
local a = f:add("KoRealInput", "Amount", { Left=8, Top=8, Width=120, Height=24 })
a.Text = "5.25"
expect_eq(send(a, 0x000D, 1000, "short string"), 4, "a text that fits the copy")
a.Text = "1234567890.25"
send(a, 0x000D, 1000, "short string")
error("the run goes no further than the fault")
