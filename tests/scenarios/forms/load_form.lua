-- load_form(PATH): the designer's form file as the program: the form and its controls as
-- globals by name, its code run, and the form driven by the user's keys and mouse.
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or "./"
local f = load_form(here .. "order.frm")
expect(f == Order, "load_form gives the form, which is also the global Order")
expect_eq(tostring(Amount), "Amount", "the controls are globals by name")
expect_eq(AmountLabel.Caption, "Amount:", "the label's saved caption")
expect_eq(Result.Caption, "", "a label without a Caption line starts empty")
expect_eq(Result.ForeColor, 0x0000FF, "a colour read back")
expect_eq(OK.Default, -1, "OK is the Default button")

-- Enter in the amount box presses the Default button; the box keeps the focus.
focus(Amount)
keys("12.5~")
expect_eq(Result.Caption, "Amount 12.5", "Enter pressed OK")
local function has(event)
  for _, e in ipairs(events()) do
    if e == event then return true end
  end
  return false
end
expect(has("OK_Click"), "OK's Click")
expect(not has("Amount_KeyDown KeyCode=13 Shift=0"), "the form took the Enter key from the box")
-- Esc presses the Cancel button.
keys("{ESC}")
expect_eq(Result.Caption, "cancelled", "Esc pressed Cancel")
-- Tab passes the labels by: box, OK, Cancel, box.
clear_events()
keys("{TAB}{TAB}{TAB}")
local got = {}
for _, e in ipairs(events()) do
  if e:match("_GotFocus$") then got[#got + 1] = e end
end
expect_eq(table.concat(got, " "), "OK_GotFocus Quit_GotFocus Amount_GotFocus", "the tab order")
-- A click on a button, through the mouse.
clear_events()
click(OK)
local seen = {}
for _, e in ipairs(events()) do
  if not e:match("MouseMove") then seen[#seen + 1] = e end
end
expect_eq(table.concat(seen, " | "),
          "Amount_LostFocus | OK_GotFocus | OK_MouseDown Button=1 Shift=0 X=40 Y=14 | " ..
          "OK_MouseUp Button=1 Shift=0 X=40 Y=14 | OK_Click", "a click's events, in the middle")
-- The space bar on the focused button.
clear_events()
keys(" ")
expect_eq(events()[#events()], "OK_Click", "the space bar pressed the focused button")

-- A second load of the same file finds its names in use and makes nothing.
local ok, message = pcall(load_form, here .. "order.frm")
expect(not ok, "the names are taken")
expect(message:find("order.frm:5: AmountLabel could not be made: the control name " ..
                    "\"AmountLabel\" is empty or in use", 1, true) ~= nil, message)
f:close()

-- A file that is no good: an error with the file and the line, and nothing made.
local bad = os.tmpname()
local out = io.open(bad, "wb")
out:write("Begin Form Bad\n   Begin Label A\n   End\n   Begin KoRealInput B\n",
          "      Alignment = 9\n   End\nEnd\n")
out:close()
ok, message = pcall(load_form, bad)
expect(not ok, "the load failed")
expect(message:find(bad .. ":5: Alignment = 9 was refused by B with error 380", 1, true) ~= nil,
       message)
expect(A == nil and Bad == nil, "no globals of a failed load")
local live = leaks()
expect_eq(live.windows, 0, "no window left of the failed load")
os.remove(bad)
