-- Selecting with the mouse: a press puts the caret at the character boundary under it and
-- clears the selection; while the button is held the caret follows the mouse and the anchor
-- stays at the press, so a drag to the right leaves a negative SelLength and one to the left a
-- positive one. A double-click does what a click does. The selection shows inverted while the
-- control has the focus.
local seq = require("sequence")

local f = Form{ Caption="Select", Width=260, Height=80 }
-- Left-aligned, so that the text starts right inside the border and the indent.
local a = f:add("KoRealInput", "Amount", {
  Left=8, Top=8, Width=120, Height=24, Alignment=0, Text="1234.5",
})
local b = f:add("KoRealInput", "Other", { Left=8, Top=40, Width=120, Height=24 })
expect_eq(a.Text, "1234.50", "the text to select in")
local SPIN_STATE = 0x98
local START, FIFTH, END = 3, 50, 110  -- x of the boundaries 0 and 5, and past the text's end
local Y = 12

-- Clicks: the caret to the boundary under the mouse, never a selection.
local clicks = { { START, 0 }, { FIFTH, 5 }, { END, 7 }, { 0, 0 } }
for _, case in ipairs(clicks) do
  a.SelStart = 2
  a.SelLength = 3
  click(a, case[1], Y)
  expect_eq(a.SelStart, case[2], "a click at x " .. case[1])
  expect_eq(a.SelLength, 0, "a click clears the selection")
end

-- Drags, as press point, the points the mouse passes, and SelStart and SelLength at each.
local drags = {
  { "to the right", START, { { END, 7, -7 } } },
  { "to the left", END, { { START, 0, 7 } } },
  { "back to the press", FIFTH, { { END, 7, -2 }, { START, 0, 5 }, { FIFTH, 5, 0 } } },
}
for _, drag in ipairs(drags) do
  local name, from, path = drag[1], drag[2], drag[3]
  mouse_down(a, from, Y)
  expect_eq(a:record(SPIN_STATE, 2), 1, name .. ": selecting")
  expect_eq(capture(), "Amount", name .. ": the mouse is captured")
  for _, step in ipairs(path) do
    mouse_move(a, step[1], Y)
    expect_eq(a.SelStart, step[2], name .. ": the caret at x " .. step[1])
    expect_eq(a.SelLength, step[3], name .. ": SelLength at x " .. step[1])
  end
  local last = path[#path]
  mouse_up(a, last[1], Y)
  expect_eq(a:record(SPIN_STATE, 2), 0, name .. ": the release ends the selecting")
  expect_eq(capture(), nil, name .. ": and the capture")
  expect_eq(a.SelStart, last[2], name .. ": the caret stays")
  expect_eq(a.SelLength, last[3], name .. ": the selection stays")
end

-- The mouse moving away above or below the text keeps following x alone.
mouse_down(a, END, Y)
mouse_move(a, START, 200)
expect_eq(a.SelStart, 0, "the caret follows x, whatever y")
expect_eq(a.SelLength, 7, "all selected")
mouse_up(a, START, 200)

-- The selection shows inverted: the grey fill turns dark grey and the black text white.
local GREY, DARK, WHITE, BLACK = 0xC0C0C0, 0x3F3F3F, 0xFFFFFF, 0x000000
local shown = colors(a)
expect(shown[DARK] ~= nil and shown[DARK] > 100, "the selected fill inverted")
expect(shown[WHITE] ~= nil and shown[WHITE] > 20, "the selected text inverted")
screenshot("selection.png")

-- A double-click does what a click does: the caret under the mouse, nothing selected.
clear_messages()
dblclick(a, FIFTH, Y)
expect_eq(a.SelStart, 5, "the double-click's caret")
expect_eq(a.SelLength, 0, "no word selected")
seq.expect_sequence(seq.only(messages(), "BUTTON"), {
  "Amount WM_LBUTTONDOWN wp=0x0001", "Amount WM_LBUTTONUP wp=0x0000",
  "Amount WM_LBUTTONDBLCLK wp=0x0001", "Amount WM_LBUTTONUP wp=0x0000",
}, "the second click came as a double-click")

-- Losing the focus hides the selection at the next painting.
a.SelStart = 1
a.SelLength = 4
pump()
expect(colors(a)[DARK] ~= nil, "the selection shows while focused")
focus(b)
pump()
local after = colors(a)
expect_eq(after[DARK], nil, "no inverted fill without the focus")
expect_eq(after[WHITE], nil, "no inverted text without the focus")
expect(after[BLACK] ~= nil and after[GREY] ~= nil, "the text on its fill")
expect_eq(a.SelLength, 4, "the selection is kept")

f:close()
