-- Without --trace the messages are traced only once the script asks for them: the first
-- messages() finds none of what came before it, and from then on every message is kept, as
-- it is after clear_messages().
local seq = require("sequence")
local f = Form{ Caption="Trace", Width=200, Height=100 }
local a = f:add("InputProbe", "A", { Left=8, Top=8, Width=80, Height=24 })
focus(a)
keys("a")
seq.expect_sequence(messages(), {}, "nothing traced before the script asked")
keys("b")
seq.expect_sequence(seq.only(messages(), "^A "),
  { "A WM_KEYDOWN wp=0x0042", "A WM_CHAR wp=0x0062", "A WM_KEYUP wp=0x0042" },
  "every message after the first messages()")
clear_messages()
keys("c")
seq.expect_sequence(seq.only(messages(), "^A "),
  { "A WM_KEYDOWN wp=0x0043", "A WM_CHAR wp=0x0063", "A WM_KEYUP wp=0x0043" },
  "every message after clear_messages()")
f:close()
