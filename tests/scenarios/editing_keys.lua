-- The editing keys as a user presses them, on a number shown without money style, grouped, with
-- two decimals: the caret keeps its distance from the decimal character across every rebuild,
-- Backspace and Delete remove only digits unless there is a selection, and Change fires exactly
-- when the text changed.
local seq = require("sequence")
local f = Form{ Caption="Editing keys", Width=320, Height=200 }
local a = f:add("KoRealInput", "Amount", {
  Left=8, Top=8, Width=160, Height=24, Separator=true, DecimalPlaces=2,
})
focus(a)

local function control_events()
  return seq.only(events(), "_Change", "_AutoTerminate", "_InvalidSetText")
end

-- Starts from 1,234.56 with the caret at `caret` and the anchor `length` away.
local function start(caret, length)
  a.Text = "1234.56"
  a.SelStart = caret
  a.SelLength = length or 0
  clear_events()
end

-- The worked example: Backspace after the first digit leaves ",234.56" with the caret at 0,
-- four places left of the decimal character; the rebuild gives 234.56 and the caret would go
-- to -1, which stays at 0.
start(1)
keys("{BS}")
expect_eq(a.Text, "234.56", "Backspace removes the digit before the caret")
expect_eq(a.SelStart, 0, "the caret keeps its distance from the decimal character, at least 0")
seq.expect_sequence(control_events(), { "Amount_Change" }, "Backspace raises Change once")

-- label, caret, anchor distance, keys, text, caret, selection length afterwards
local cases = {
  { "Backspace right after the decimal character", 6, 0, "{BS}", "1,234.56", 5, 0 },
  { "Backspace after the thousands character", 2, 0, "{BS}", "1,234.56", 1, 0 },
  { "Delete on the digit 5", 6, 0, "{DEL}", "1,234.60", 6, 0 },
  { "Delete on the decimal character", 5, 0, "{DEL}", "1,234.56", 5, 0 },
  { "Delete at the end", 8, 0, "{DEL}", "1,234.56", 8, 0 },
  { "Shift+End", 0, 0, "+{END}", "1,234.56", 8, -8 },
  { "Shift+End, then Backspace", 0, 0, "+{END}{BS}", "0.00", 1, 0 },
  { "Shift+End, then Delete", 0, 0, "+{END}{DEL}", "0.00", 1, 0 },
  { "Shift+Home from the end", 8, 0, "+{HOME}", "1,234.56", 0, 8 },
  { "Shift+Home from the end, then Backspace", 8, 0, "+{HOME}{BS}", "0.00", 1, 0 },
  { "Left with the selection 2 to 5 made by Shift+Right", 2, 0, "+{RIGHT 3}{LEFT}", "1,234.56", 4, 0 },
  { "Ctrl+Left acts as Left", 4, 0, "^{LEFT}", "1,234.56", 3, 0 },
  { "Up and Down do nothing", 3, 2, "{UP}{DOWN}", "1,234.56", 3, 2 },
}
for _, c in ipairs(cases) do
  start(c[2], c[3])
  keys(c[4])
  expect_eq(a.Text, c[5], c[1] .. ": text")
  expect_eq(a.SelStart, c[6], c[1] .. ": caret")
  expect_eq(a.SelLength, c[7], c[1] .. ": selection")
  local changed = c[5] ~= "1,234.56"
  seq.expect_sequence(control_events(), changed and { "Amount_Change" } or {},
    c[1] .. ": Change exactly when the text changed")
end
expect_eq(beeps(), 0, "the editing keys never beep")

-- The clipboard keys.
clipboard("text", "untouched")
start(3)
keys("^c")
expect_eq(clipboard(), "", "Ctrl+C without a selection copies an empty text")
expect_eq(a.Text, "1,234.56", "and changes nothing")

a.ReadOnly = true
clipboard("text", "untouched")
start(2, 3)
keys("^x")
expect_eq(clipboard(), "234", "Ctrl+X with ReadOnly copies the selection")
expect_eq(a.Text, "1,234.56", "and keeps the text")
seq.expect_sequence(control_events(), {}, "no Change")
a.ReadOnly = false

-- A paste is a new text through WM_SETTEXT: Change from there, and again when the key's text
-- differs from what it was before the key.
start(0, 5)
clipboard("text", "98")
keys("^v")
expect_eq(a.Text, "98.56", "a paste replaces the selection")
expect_eq(a.SelStart, 2, "and puts the caret before the decimal character")
seq.expect_sequence(control_events(), { "Amount_Change", "Amount_Change" },
  "a paste that changes the text raises Change twice")

start(0, 5)
clipboard("text", "1234")
keys("^v")
expect_eq(a.Text, "1,234.56", "a paste giving the same formatted text")
seq.expect_sequence(control_events(), { "Amount_Change" }, "raises Change once, from WM_SETTEXT")

function Amount_InvalidSetText(ev) ev.Cancel = true end
start(0, 5)
clipboard("text", "x")
keys("+{INS}")
expect_eq(a.Text, "1,234.56", "a paste cancelled in InvalidSetText keeps the text")
expect_eq(a.SelStart, 0, "and the caret")
expect_eq(a.SelLength, 5, "and the selection")
seq.expect_sequence(control_events(), { 'Amount_InvalidSetText Cancel=0 InvalidText="x.56"' },
  "and raises no Change")
Amount_InvalidSetText = nil

a.ReadOnly = true
start(0, 5)
clipboard("text", "98")
keys("^v")
expect_eq(a.Text, "1,234.56", "a paste into a ReadOnly control does nothing")
seq.expect_sequence(control_events(), {}, "not even Change")

f:close()
