-- A whole session of use with an order form of three amount boxes, for the host version the
-- calling scenario names: typing, selecting with the mouse and with the keys, copying and
-- pasting, spinning, tabbing round the three boxes, event procedures that assign properties,
-- and the form closed. Every event of the session is checked in order, and nothing the session
-- made is left alive at the end.
local seq = require("sequence")

return function(version)
  host.version = version
  -- A version 1 host knows no mouse events; every other event is the same under all three.
  local mouse_events = version >= 0x0200

  -- The library's own objects, loaded with a first form, are the base for the counts.
  local first = Form{ Caption="First", Width=100, Height=40 }
  first:add("KoRealInput", "First", { Left=0, Top=0, Width=80, Height=24 })
  first:close()
  local base = leaks()
  clear_events()

  local f = Form{ Caption="Order", Width=300, Height=140 }
  local amount = f:add("KoRealInput", "Amount", {
    Left=8, Top=8, Width=160, Height=24, MoneyFormat=true, Separator=true,
  })
  local quantity = f:add("KoRealInput", "Quantity", {
    Left=8, Top=40, Width=160, Height=24, Spin=2, SpinChangeReal=1, DecimalPlaces=0,
    MinReal=0, MaxReal=10,
  })
  local discount = f:add("KoRealInput", "Discount", {
    Left=8, Top=72, Width=160, Height=24, DecimalPlaces=1, MinReal=0, MaxReal=50,
  })

  -- The program: the amount follows the quantity at 25 apiece, and a discount beyond its
  -- limits is set to the largest one allowed.
  function Quantity_Change()
    Amount.ValueReal = 25 * Quantity.ValueReal
  end
  function Discount_InvalidEntry()
    Discount.ValueReal = Discount.MaxReal
  end

  -- The user clicks into the amount, goes to the units and types 1234.5.
  click(amount, 40, 12)
  keys("{END}{LEFT 3}1234.5")
  expect_eq(amount.Text, "$1,234.50", "the typed amount")
  -- A moment later the whole amount is selected with the mouse, from its end leftwards, and
  -- copied.
  wait(600)
  mouse_down(amount, 158, 12)
  mouse_move(amount, 2, 12)
  mouse_up(amount, 2, 12)
  expect_eq(amount.SelStart, 0, "the caret at the mouse")
  expect_eq(amount.SelLength, 9, "the anchor at the end")
  keys("^c")
  expect_eq(clipboard(), "$1,234.50", "the copied amount")
  -- Selected again with the keys and typed over.
  keys("{HOME}+{END}75")
  expect_eq(amount.Text, "$75.00", "the amount typed over its selection")
  -- Tab to the quantity, which the increment button takes from 0 to 3 in a hold; the program
  -- sets the amount at each step.
  keys("{TAB}")
  mouse_down(quantity, 150, 5)
  wait(650)
  mouse_up(quantity, 150, 5)
  expect_eq(quantity.Text, "3", "the spun quantity")
  expect_eq(amount.Text, "$75.00", "the amount the program set")
  -- Tab to the discount and paste the amount there: far above its limit. Leaving it raises
  -- InvalidEntry, whose procedure sets the limit.
  keys("{TAB}^v")
  expect_eq(discount.Text, "1234.5", "the pasted discount")
  keys("{TAB}")
  expect_eq(discount.Text, "50.0", "the discount the program set")
  f:close()

  -- What the program heard, in order.
  local expected = {}
  local function add(...)
    for _, e in ipairs({ ... }) do expected[#expected + 1] = e end
  end
  local function mouse(...)
    if mouse_events then add(...) end
  end
  local function key(c, code, shift)
    add(string.format("%s_KeyDown KeyCode=%d Shift=%d", c, code, shift or 0))
    add(string.format("%s_KeyUp KeyCode=%d Shift=%d", c, code, shift or 0))
  end
  -- A typed character: its key, KeyPress, what the control raised, the key's release.
  local function typed(c, code, ascii, ...)
    add(string.format("%s_KeyDown KeyCode=%d Shift=0", c, code))
    add(string.format("%s_KeyPress KeyAscii=%d", c, ascii))
    add(...)
    add(string.format("%s_KeyUp KeyCode=%d Shift=0", c, code))
  end
  -- Ctrl with a letter: the control acts on the key, then the character comes.
  local function ctrl(c, code, ascii, ...)
    add(string.format("%s_KeyDown KeyCode=17 Shift=2", c))
    add(string.format("%s_KeyDown KeyCode=%d Shift=2", c, code))
    add(...)
    add(string.format("%s_KeyPress KeyAscii=%d", c, ascii))
    add(string.format("%s_KeyUp KeyCode=%d Shift=2", c, code))
    add(string.format("%s_KeyUp KeyCode=17 Shift=0", c))
  end
  -- The form takes Tab: the focus moves, and the key's release goes to the new control.
  local function tab(from, to, ...)
    add(from .. "_LostFocus", to .. "_GotFocus")
    add(...)
    add(to .. "_KeyUp KeyCode=9 Shift=0")
  end
  local function click_at(c, x, y)
    mouse(string.format("%s_MouseMove Button=0 Shift=0 X=%d Y=%d", c, x, y))
    mouse(string.format("%s_MouseDown Button=1 Shift=0 X=%d Y=%d", c, x, y))
  end
  local function release_at(c, x, y)
    mouse(string.format("%s_MouseUp Button=1 Shift=0 X=%d Y=%d", c, x, y), c .. "_Click")
  end

  click_at("Amount", 40, 12)
  add("Amount_GotFocus")
  release_at("Amount", 40, 12)
  key("Amount", 35)
  for _ = 1, 3 do key("Amount", 37) end
  for _, d in ipairs({ 49, 50, 51, 52 }) do typed("Amount", d, d, "Amount_Change") end
  typed("Amount", 190, 46)
  typed("Amount", 53, 53, "Amount_Change")
  click_at("Amount", 158, 12)
  mouse("Amount_MouseMove Button=1 Shift=0 X=2 Y=12")
  release_at("Amount", 2, 12)
  ctrl("Amount", 67, 3)
  key("Amount", 36)
  add("Amount_KeyDown KeyCode=16 Shift=1")
  key("Amount", 35, 1)
  add("Amount_KeyUp KeyCode=16 Shift=0")
  typed("Amount", 55, 55, "Amount_Change")
  typed("Amount", 53, 53, "Amount_Change")
  tab("Amount", "Quantity")
  click_at("Quantity", 150, 5)
  add("Quantity_Change", "Amount_Change")
  for _ = 1, 2 do
    mouse("Quantity_MouseMove Button=1 Shift=0 X=150 Y=5")
    add("Quantity_Change", "Amount_Change")
  end
  release_at("Quantity", 150, 5)
  tab("Quantity", "Discount")
  ctrl("Discount", 86, 22, "Discount_Change", "Discount_Change")
  -- InvalidEntry comes once the focus has moved on, before the Tab key's release.
  tab("Discount", "Amount", "Discount_InvalidEntry", "Discount_Change")
  seq.expect_sequence(events(), expected,
    string.format("the session's events under host version 0x%04X", version))

  -- The clipboard keeps its copy of the amount after its giver has gone: one block and its
  -- selector, released when the clipboard is emptied. Then nothing of the session lives on.
  local kept = leaks()
  expect_eq(kept["global blocks"], base["global blocks"] + 1, "the clipboard's block")
  empty_clipboard()
  local left = leaks()
  for kind, count in pairs(base) do
    expect_eq(left[kind], count, "live " .. kind .. " after the session")
  end
  for _, kind in ipairs({ "windows", "caret", "bitmaps", "device contexts", "fonts",
                          "host strings", "timers" }) do
    expect_eq(left[kind], 0, "no " .. kind .. " left")
  end
end
