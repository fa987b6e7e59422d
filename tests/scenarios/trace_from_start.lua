-- Run with --trace: the trace runs from the start, so messages() holds every message delivered
-- to a control, from the first of its creation on, though the script never asked before.
local seq = require("sequence")
local f = Form{ Caption="Trace", Width=200, Height=100 }
local a = f:add("InputProbe", "A", { Left=8, Top=8, Width=80, Height=24 })
focus(a)
keys("a")
local whole = {
  "A WM_NCCREATE wp=0x0000", "A WM_CREATE wp=0x0000", "A VBM_CREATED wp=0x0000",
  "A WM_SETFOCUS wp=0x0000", "A WM_PAINT wp=0x0000", "A WM_ERASEBKGND wp=0x2000",
  "A WM_KEYDOWN wp=0x0041", "A WM_CHAR wp=0x0061", "A WM_KEYUP wp=0x0041",
}
seq.expect_sequence(seq.only(messages(), "^A "), whole, "every message from the start")
keys("b")
local more = { "A WM_KEYDOWN wp=0x0042", "A WM_CHAR wp=0x0062", "A WM_KEYUP wp=0x0042" }
local all = {}
for _, m in ipairs(whole) do all[#all + 1] = m end
for _, m in ipairs(more) do all[#all + 1] = m end
seq.expect_sequence(seq.only(messages(), "^A "), all, "and every one after")
f:close()
