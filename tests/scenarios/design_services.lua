-- The design environment and the link partners, from a script: the property window's colour
-- palette for two amount boxes in both modes, help from the control's file or the host's, and
-- a text given to and poked by a link partner.
local seq = require("sequence")
local HELP = 0x1022
local PROPERTY, EVENT, CONTROL = 1, 2, 3
local function item(kind, index) return kind + index * 256 end

host.mode = "design"
local f = Form{ Caption="Services", Width=320, Height=200 }
local a = f:add("KoRealInput", "Amount", { Left=8, Top=8, Width=120, Height=24 })
local b = f:add("KoRealInput", "Total", { Left=8, Top=40, Width=120, Height=24 })
local aBack, bFill = a.BackColor, b.FillColor

-- The palette opens as BackColor's, and its one pick goes to the property asked for.
local answer, opened = popup_color(a, "FillColor", 0x0000FF)
expect_eq(answer, 1, "the control answers with the palette's answer")
expect(opened, "the host's palette opened")
expect_eq(a.FillColor, 0x0000FF, "the pick went to FillColor")
expect_eq(a.BackColor, aBack, "BackColor itself stays")
popup_color(b, "BackColor", 0x00FF00)
expect_eq(b.BackColor, 0x00FF00, "a BackColor pick after it is BackColor's own")
expect_eq(b.FillColor, bFill, "the other box's FillColor stays")
local _, none = popup_color(a, "Alignment", 0x00FF00)
expect(not none, "no palette for a property that is no colour")

-- Help: the control's own items from its help file, the rest from the host.
local own, hosts = #help_requests(), #host_help_requests()
expect_eq(send(a, HELP, item(PROPERTY, 2), 7), 0, "BackColor's help is answered")
expect_eq(send(a, HELP, item(PROPERTY, 23), 8), 0, "Alignment's help is answered")
expect_eq(send(a, HELP, item(EVENT, 6), 9), 0, "InvalidSetText's help is answered")
expect_eq(send(a, HELP, item(PROPERTY, 57), 10), 0, "EntryStyle's help is answered")
right_dblclick(a, 5, 5)
local mine = help_requests()
expect_eq(#mine - own, 3, "three requests from the control's help file")
expect_eq(mine[own + 1].request, item(PROPERTY, 2), "BackColor")
expect_eq(mine[own + 1].file, "qel400.hlp", "the control's help file")
expect_eq(mine[own + 2].request, item(EVENT, 6), "InvalidSetText")
expect_eq(mine[own + 3].request, item(CONTROL, 0), "the right double-click asks for the control")
local theirs = host_help_requests()
expect_eq(#theirs - hosts, 2, "two requests left to the host")
expect_eq(theirs[hosts + 1].control, "Amount", "the control that asked")
expect_eq(theirs[hosts + 1].index, 23, "Alignment")
expect_eq(theirs[hosts + 2].index, 57, "EntryStyle")
expect_eq(theirs[hosts + 2].value, 10, "the value goes along")

-- At run time the palette's assignment is BackColor's, and a right double-click is nobody's.
host.mode = "run"
popup_color(a, "FillColor", 0xFF0000)
expect_eq(a.BackColor, 0xFF0000, "at run time BackColor takes the colour")
expect_eq(a.FillColor, 0x0000FF, "and FillColor keeps its own")
own = #help_requests()
clear_events()
right_dblclick(a, 5, 5)
expect_eq(#help_requests(), own, "no help at run time")
seq.expect_sequence(seq.only(events(), "Mouse", "Click"), {
  "Amount_MouseDown Button=2 Shift=0 X=5 Y=5", "Amount_MouseUp Button=2 Shift=0 X=5 Y=5",
  "Amount_MouseUp Button=2 Shift=0 X=5 Y=5" }, "the second press never reaches the host")

-- The link partner: the text given, a text poked through the control's own checks.
a.Text = "12"
expect_eq(link_request(a), "12.00", "a link partner gets the display text")
local cancel = false
function Amount_InvalidSetText(ev) ev.Cancel = cancel end
clear_events()
local advised = link_advises(a)
expect_eq(link_poke(a, "7x"), 0, "the poked text is taken")
seq.expect_sequence(events(), { 'Amount_InvalidSetText Cancel=0 InvalidText="7x"', "Amount_Change" },
  "a poked text goes through InvalidSetText")
expect_eq(a.ValueReal, 7, "the poked text is the value")
expect_eq(link_advises(a) - advised, 1, "the partners heard of the change")
cancel = true
clear_events()
link_poke(a, "8x")
seq.expect_sequence(events(), { 'Amount_InvalidSetText Cancel=0 InvalidText="8x"' },
  "a cancelled poke fires no Change")
expect_eq(a.Text, "7.00", "a cancelled poke leaves the text")
f:close()
expect_eq(leaks()["global blocks"], 0, "every block the link used is gone")
