-- The scripting names that reach the amount box through the host's services: the colour
-- palette of the design environment, and the link conversation.
host.mode = "design"
local f = Form{ Caption="Services", Width=320, Height=200 }
local a = f:add("KoRealInput", "Amount", { Left=8, Top=8, Width=120, Height=24 })
local back = a.BackColor

popup_color(a, "FillColor", 0x0000FF)
expect_eq(a.FillColor, 0x0000FF, "the palette's colour went to FillColor")
expect_eq(a.BackColor, back, "BackColor itself stays")

a.Text = "5"
expect_eq(link_request(a), a.Text, "a link partner gets the text")
local before = link_advises(a)
link_poke(a, "7")
expect_eq(a.ValueReal, 7, "a poked text becomes the value")
expect(link_advises(a) > before, "the change was advised to the partners")
f:close()
