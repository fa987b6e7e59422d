-- The form of docs/korealinput_form.png: three amount boxes as a program sets them up, the
-- first one focused with part of its amount selected. Written as korealinput_form.png into the
-- --shots folder; `koreal play tests/scenarios/form_picture.lua --shots docs` renews the picture.
local f = Form{ Caption="Invoice", Width=180, Height=124 }

-- The default look, as money with grouping.
local amount = f:add("KoRealInput", "Amount", {
  Left=12, Top=12, Width=156, Height=26, MoneyFormat=true, Separator=true, Text="1234.56",
})
-- White and sunken, with spin buttons at the right.
local quantity = f:add("KoRealInput", "Quantity", {
  Left=12, Top=48, Width=156, Height=26, FillColor=0x80000005, BevelStyle=0, BevelSize=2,
  LightColor=0x80000014, Spin=2, SpinChangeReal=0.5, DecimalPlaces=1, Text="12.5",
})
-- Rounded and chiselled, centred, with raised text and spin buttons at the left.
local discount = f:add("KoRealInput", "Discount", {
  Left=12, Top=84, Width=156, Height=26, BorderStyle=2, BorderColor=0x800000,
  FillColor=0xE0FFFF, TextColor=0x000080, LightColor=0x80000014, BevelStyle=2, BevelSize=2,
  FontStyle=1, Alignment=2, VAlignment=2, Spin=1, Text="-98.7",
})

focus(amount)
-- The cents selected leftwards from the end of the text, where the caret stays.
amount.SelStart = 9
amount.SelLength = -2
pump()

expect_eq(amount.Text, "$1,234.56", "the amount")
expect_eq(amount.SelText, "56", "the selection")
expect_eq(quantity.Text, "12.5", "the quantity")
expect_eq(discount.Text, "-98.70", "the discount")

-- What the picture must show, counted by colour. Colours are set as the program sets them,
-- blue in the high byte; the picture's pixels hold red in the high byte.
local WHITE, FACE, DARK, NAVY, MAROON = 0xFFFFFF, 0xC0C0C0, 0x3F3F3F, 0x000080, 0x800000
local function count(c, colour, l, t, r, b)
  return colors(c, l, t, r, b)[colour] or 0
end
expect(count(amount, DARK) > 50, "the selected cents inverted on the button face")
expect(count(amount, FACE) > 156 * 26 / 2, "the button face")
expect(count(quantity, WHITE, 1, 1, 130, 25) > 156 * 26 / 2, "the white field")
expect(count(quantity, FACE, 140, 1, 155, 25) > 50, "the spin buttons' face")
expect(count(discount, MAROON) > 20, "the maroon text")
expect_eq(count(discount, NAVY, 20, 0, 136, 1), 116, "the navy frame")
expect_eq(count(discount, WHITE, 0, 0, 1, 1), 1, "the form at the rounded corner")

screenshot("korealinput_form.png")
f:close()
