-- The control's picture, as the form shows it, counted by colour in regions of each control:
-- the default look, each BorderStyle, a raised and an inset bevel, the spin buttons at either
-- edge with one of them held down, and the focus with its caret.
local f = Form{ Caption="Look", Width=300, Height=170 }
-- Every control is 120 by 24.
local function add(name, left, top, props)
  props.Left, props.Top, props.Width, props.Height = left, top, 120, 24
  return f:add("KoRealInput", name, props)
end
local plain = add("Plain", 8, 8, {})
local rounded = add("Rounded", 8, 40, { BorderStyle=2 })
local bare = add("Bare", 8, 72, { BorderStyle=0 })
local raised = add("Raised", 140, 8, { BevelStyle=1, BevelSize=2 })
local inset = add("Inset", 140, 40, { BevelStyle=0, BevelSize=2 })
local left = add("LeftSpin", 140, 72, { Spin=1 })
local right = add("RightSpin", 140, 104, { Spin=2 })
local probe = f:add("InputProbe", "P", { Left=8, Top=104, Width=80, Height=24 })
pump()

-- The Windows 3.1 colours of the defaults: button face fill, window frame border and text,
-- window colour for the light and the form, button shadow.
local FACE, BLACK, WHITE, SHADOW = 0xC0C0C0, 0x000000, 0xFFFFFF, 0x808080
local W, H = 120, 24

local function count(c, colour, l, t, r, b)
  return colors(c, l, t, r, b)[colour] or 0
end
-- The colours a region shows, as a sorted list.
local function palette(c, l, t, r, b)
  local out = {}
  for colour in pairs(colors(c, l, t, r, b)) do out[#out + 1] = colour end
  table.sort(out)
  return table.concat(out, ",")
end
local function only(c, colour, l, t, r, b, label)
  local area = (r - l) * (b - t)
  expect_eq(count(c, colour, l, t, r, b), area, label)
end

-- The default look: a black single-line frame around the button-face fill, the text in black
-- at the right, and no other colour.
expect_eq(plain.Text, "0.00", "the default text")
expect_eq(palette(plain), string.format("%d,%d", BLACK, FACE), "black and button face only")
only(plain, BLACK, 0, 0, W, 1, "the top border line")
only(plain, BLACK, 0, H - 1, W, H, "the bottom border line")
only(plain, BLACK, 0, 0, 1, H, "the left border line")
only(plain, BLACK, W - 1, 0, W, H, "the right border line")
only(plain, FACE, 1, 1, 60, H - 1, "the left half holds only the fill")
local text_pixels = count(plain, BLACK, 60, 1, W - 1, H - 1)
expect(text_pixels > 20, "the text in black at the right")
expect(count(plain, FACE, 1, 1, W - 1, H - 1) > 10 * text_pixels, "mostly fill inside")

-- No border: the fill reaches the edge.
only(bare, FACE, 0, 0, W, 1, "no border at the top")
only(bare, FACE, 0, 0, 1, H, "no border at the left")
expect_eq(count(bare, BLACK, 60, 1, W - 1, H - 1), text_pixels, "the same text")
-- Rounded: the frame is black along the sides, the corners show the form behind.
only(rounded, BLACK, 10, 0, W - 10, 1, "the rounded frame's top")
only(rounded, BLACK, 0, 10, 1, H - 10, "the rounded frame's left side")
expect_eq(count(rounded, WHITE, 0, 0, 1, 1), 1, "the top left corner is the form's")
expect_eq(count(rounded, WHITE, W - 1, H - 1, W, H), 1, "the bottom right corner too")
expect_eq(count(rounded, WHITE, 3, 3, W - 3, H - 3), 0, "nothing of the form inside")

-- Bevels of two pixels inside the border: raised is lit at the top and left and shaded at
-- the bottom and right; inset the other way round. The corners are left out, where the bands
-- meet.
local bands = {
  { raised, "raised", WHITE, SHADOW },
  { inset, "inset", SHADOW, WHITE },
}
for _, b in ipairs(bands) do
  local c, name, upper, lower = b[1], b[2], b[3], b[4]
  only(c, upper, 3, 1, W - 3, 3, name .. ": the top band")
  only(c, upper, 1, 3, 3, H - 3, name .. ": the left band")
  only(c, lower, 3, H - 3, W - 3, H - 1, name .. ": the bottom band")
  only(c, lower, W - 3, 3, W - 1, H - 3, name .. ": the right band")
  only(c, BLACK, 0, 0, W, 1, name .. ": the border outside the bevel")
end

-- Spin buttons, 15 pixels wide inside the border, the increment button above the decrement
-- button. A button standing out has a white highlight at its top and left; a pressed one has
-- none, only the shadow.
local function columns(spin)
  if spin == 1 then return 1, 16 end
  return W - 16, W - 1
end
local held = {
  { left, 1, { 8, 5 }, "up" },
  { right, 2, { W - 8, 17 }, "down" },
}
for _, case in ipairs(held) do
  local c, spin, at, which = case[1], case[2], case[3], case[4]
  local l, r = columns(spin)
  local UP = { l, 1, r, 12 }
  local DOWN = { l, 12, r, H - 1 }
  -- Both stand out before the press.
  expect(count(c, WHITE, table.unpack(UP)) > 10, which .. ": the increment button stands out")
  expect(count(c, WHITE, table.unpack(DOWN)) > 10, which .. ": the decrement button stands out")
  mouse_down(c, at[1], at[2])
  local pressed, other = UP, DOWN
  if which == "down" then pressed, other = DOWN, UP end
  expect_eq(count(c, WHITE, table.unpack(pressed)), 0, which .. ": the held button is sunk")
  expect(count(c, SHADOW, table.unpack(pressed)) > 10, which .. ": with its shadow")
  expect(count(c, WHITE, table.unpack(other)) > 10, which .. ": the other one stands out")
  expect(count(c, BLACK, table.unpack(pressed)) > 20, which .. ": frame and arrow in black")
  -- The text field lies beside the buttons: fill and text only.
  local fl, fr = 17, W - 1
  if spin == 2 then fl, fr = 1, W - 17 end
  expect_eq(palette(c, fl, 1, fr, H - 1), string.format("%d,%d", BLACK, FACE),
    which .. ": the field beside the buttons")
  screenshot("spin_" .. which .. "_held.png")
  mouse_up(c, at[1], at[2])
  expect(count(c, WHITE, table.unpack(pressed)) > 10, which .. ": released, it stands out again")
end

-- The focus with its caret: the caret is XORed over the picture, and the default caret turns
-- the fill black and black pixels into fill: the two colours swap under it.
focus(probe)
plain.Alignment = 0
plain.Text = "5"
plain.SelStart = 4
pump()
focus(plain)
local c = caret()
expect(c ~= nil and c.visible, "the focused control shows its caret")
local rect = { c.x, c.y, c.x + c.width, c.y + c.height }
focus(probe)
pump()
local off = colors(plain, table.unpack(rect))
focus(plain)
local on = colors(plain, table.unpack(rect))
expect_eq(on[BLACK] or 0, off[FACE] or 0, "the fill under the caret turns black")
expect_eq(on[FACE] or 0, off[BLACK] or 0, "and the text under it turns to fill")
expect(c.width * c.height > 0 and (off[FACE] or 0) > 0, "the caret lies over the fill")
screenshot("focus_caret.png")
-- Off in the other half of its blink.
wait(c.blink)
local blinked = colors(plain, table.unpack(rect))
expect_eq(blinked[BLACK] or 0, off[BLACK] or 0, "the caret's off phase shows the picture")

f:close()
