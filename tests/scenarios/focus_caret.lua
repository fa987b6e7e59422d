-- The focus: each gain takes the undo copy and makes the control's own caret from the caret
-- properties; each loss removes the caret and its bitmap and gives the system its blink time
-- back. A caret property set while focused makes a new caret at once; unfocused it is stored.
local seq = require("sequence")

local f = Form{ Caption="Focus", Width=260, Height=100 }
local a = f:add("KoRealInput", "Amount", {
  Left=8, Top=8, Width=120, Height=24, Text="12", CaretWidth=3, CaretHeight=14,
  CaretInterval=200,
})
-- The other amount box keeps the system's blink time (CaretInterval 0), so its caret shows
-- which blink time the first one left behind.
local b = f:add("KoRealInput", "Other", { Left=8, Top=40, Width=120, Height=24 })
local p = f:add("InputProbe", "P", { Left=140, Top=40, Width=80, Height=24 })
local HAS_FOCUS, CARET_SHOWN, SAVED_BLINK, CARET_BITMAP = 0x96, 0xAE, 0xB4, 0xB6
local SYSTEM_BLINK = 530

focus(p)
local base = leaks()
expect_eq(caret(), nil, "no caret before the focus comes")

-- The gain: the undo copy, the caret in the control's size, shown, blinking at its interval.
clear_events()
focus(a)
expect_eq(a:record(HAS_FOCUS, 2), 1, "HasFocus")
expect_eq(a:undo_text(), "12.00", "the undo copy is the text at the gain")
local c = caret()
expect(c ~= nil, "a caret")
expect_eq(c.width, 3, "the caret's width")
expect_eq(c.height, 14, "the caret's height")
expect_eq(c.visible, true, "the caret shows")
expect_eq(c.blink, 200, "the caret's blink interval")
expect_eq(a:record(CARET_SHOWN, 2), 1, "CaretShown")
expect_eq(a:record(SAVED_BLINK, 2), SYSTEM_BLINK, "the blink time before is kept")
expect(a:record(CARET_BITMAP, 2) ~= 0, "a bitmap for the grey-on-black caret")
expect_eq(leaks().bitmaps, base.bitmaps + 1, "the caret bitmap is the only new one")
seq.expect_sequence(events(), { "P_LostFocus", "Amount_GotFocus" }, "the gain's events")

-- Undo brings back the text of the gain, however the program changed it since.
a.Text = "34"
expect_eq(a.Text, "34.00", "the program's text")
a.Undo = true
expect_eq(a.Text, "12.00", "Undo restores the text of the focus gain")
a.Text = "56"
local _ = a.Undo
expect_eq(a.Text, "12.00", "reading Undo restores it too")
expect_eq(a:undo_text(), "12.00", "the undo copy stays")

-- A caret property set while focused makes a new caret at once.
a.CaretWidth = 5
expect_eq(caret().width, 5, "the new caret's width")
expect_eq(caret().visible, true, "the new caret shows")
expect_eq(leaks().bitmaps, base.bitmaps + 1, "the old caret's bitmap went with it")

-- The loss: caret and bitmap gone, the system's blink time back.
clear_events()
focus(b)
expect_eq(a:record(HAS_FOCUS, 2), 0, "HasFocus after the loss")
expect_eq(a:record(CARET_BITMAP, 2), 0, "no caret bitmap kept")
expect_eq(caret().blink, SYSTEM_BLINK, "the next caret blinks at the system's time")
expect_eq(caret().width, 2, "the other control's own caret")
seq.expect_sequence(events(), { "Amount_LostFocus", "Other_GotFocus" }, "the loss's events")
focus(p)
expect_eq(caret(), nil, "no caret once no amount box has the focus")
local now_leaks = leaks()
expect_eq(now_leaks.bitmaps, base.bitmaps, "every caret bitmap was deleted")
expect_eq(now_leaks.caret, base.caret, "and every caret")

-- Unfocused, a caret property is only stored; the next gain uses it.
a.CaretHeight = 10
expect_eq(caret(), nil, "no caret made without the focus")
expect_eq(a.CaretHeight, 10, "the stored height")
-- The undo copy is renewed at every gain.
a.Text = "78"
focus(a)
expect_eq(caret().height, 10, "the stored height at the next gain")
expect_eq(caret().width, 5, "and the width set while focused before")
expect_eq(a:undo_text(), "78.00", "the undo copy of the second gain")

-- CaretVisible off: the caret is made at every gain but never shown.
focus(p)
a.CaretVisible = false
focus(a)
c = caret()
expect(c ~= nil, "a caret is made")
expect_eq(c.visible, false, "but not shown")
a.CaretStyle = 1
expect_eq(caret().visible, false, "a new caret while focused stays hidden too")
focus(p)
expect_eq(leaks().bitmaps, base.bitmaps, "no bitmap left behind")

-- Closing the form while a control has the focus: the caret, its bitmap and the blink time
-- the control set go with the control, although no loss of the focus is told.
a.CaretVisible = true
focus(a)
expect_eq(leaks().bitmaps, base.bitmaps + 1, "the focused control's caret bitmap")
expect_eq(caret().blink, 200, "the control's blink interval")
clear_events()
f:close()
seq.expect_sequence(seq.only(events(), "Focus"), {}, "no focus events at the close")
expect_eq(caret(), nil, "no caret after the close")
expect_eq(leaks().bitmaps, base.bitmaps, "no caret bitmap after the close")
local g = Form{ Caption="After", Width=200, Height=60 }
local c = g:add("KoRealInput", "Next", { Left=8, Top=8, Width=120, Height=24 })
focus(c)
expect_eq(caret().blink, SYSTEM_BLINK, "the system's blink time is back")
g:close()
