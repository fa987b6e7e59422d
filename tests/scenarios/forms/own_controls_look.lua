-- The host's Label and CommandButton as the Windows layer's STATIC and BUTTON classes draw them:
-- labels in their colours, alignments and fonts; buttons up, default, focused, disabled and
-- held down. The picture is kept in the shots folder; its pixels are counted here.
local f = Form{ Caption="Labels and buttons", Width=300, Height=150 }
local function label(name, top, props)
  props.Left, props.Top, props.Width, props.Height = 8, top, 140, props.Height or 18
  return f:add("Label", name, props)
end
label("Plain", 8, { Caption="Left justified" })
label("Right", 30, { Caption="Right justified", Alignment=1 })
label("Centre", 52, { Caption="Centred", Alignment=2, BackColor=0x00FFFF, ForeColor=0xFF0000 })
label("Big", 74, { Caption="Italic 12", FontSize=12, FontItalic=true, FontBold=false })
label("Wrapped", 100, { Caption="A caption that wraps onto a second line", Height=36 })
local function button(name, top, props)
  props.Left, props.Top, props.Width, props.Height, props.Caption = 160, top, 100, 28, name
  return f:add("CommandButton", name, props)
end
button("Normal", 8, { TabIndex=1 })
button("Default", 42, { Default=true, TabIndex=2 })
button("Off", 76, { Enabled=false, TabIndex=3 })
local held = button("Held", 110, { TabIndex=4 })
focus(Normal)
mouse_down(held, 50, 14)
pump()
screenshot("labels_and_buttons.png")

-- What the picture holds, counted by colour in each control's pixels (red in the high byte).
local YELLOW, BLUE, BLACK, FACE, WHITE, SHADOW, GREY_TEXT =
  0xFFFF00, 0x0000FF, 0x000000, 0xC0C0C0, 0xFFFFFF, 0x808080, 0x808080
local function count(c, colour, l, t, r, b) return colors(c, l, t, r, b)[colour] or 0 end
expect(count(Centre, YELLOW) > 140 * 18 / 2, "the centred label's yellow BackColor")
expect(count(Centre, BLUE) > 20, "its blue ForeColor")
expect_eq(count(Centre, BLUE, 0, 0, 30, 18) + count(Centre, BLUE, 110, 0, 140, 18), 0,
          "centred: both ends empty")
expect_eq(count(Right, BLACK, 0, 0, 40, 18), 0, "right justified: the left end empty")
expect_eq(count(Plain, BLACK, 100, 0, 140, 18), 0, "left justified: the right end empty")
expect(count(Wrapped, BLACK, 0, 18, 140, 36) > 10, "the caption wrapped onto its second line")
expect(count(Big, BLACK) > count(Plain, BLACK) / 2, "a larger font draws")
for _, b in ipairs({ Normal, Default, Off }) do
  expect(count(b, FACE) > 100 * 28 / 3, tostring(b) .. ": a grey face")
  expect(count(b, BLACK, 2, 0, 98, 1) == 96, tostring(b) .. ": the black frame at the top")
end
expect_eq(count(Normal, WHITE, 0, 0, 1, 1), 1, "a cut corner")
expect(count(Default, BLACK, 1, 1, 99, 2) > 90, "the default button's second frame line")
expect_eq(count(Normal, BLACK, 1, 1, 99, 2), 0, "a plain button has one")
expect(count(Normal, WHITE, 1, 1, 99, 2) > 90, "a raised face's lit top edge")
expect_eq(count(Held, WHITE, 1, 1, 99, 2), 0, "the held button sunk: no lit edge")
expect(count(Held, SHADOW, 1, 1, 99, 2) > 90, "but a shadow at its top")
expect(count(Off, GREY_TEXT, 10, 6, 90, 22) > 5 and count(Off, BLACK, 10, 6, 90, 22) == 0,
       "the disabled button's caption is grey")
mouse_up(held, 50, 14)
expect(count(Held, WHITE, 1, 1, 99, 2) > 90, "let go, it is raised again")
f:close()
