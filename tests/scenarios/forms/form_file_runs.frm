Begin Form Plain
   Caption = "Run from its file"
   Width = 200
   Height = 80
   Begin KoRealInput Amount
      Height = 24
      Left = 8
      Top = 8
      Width = 120
      Text = "7.25"
   End
   Begin CommandButton Go
      Caption = "Go"
      Height = 24
      Left = 136
      Top = 8
      Width = 56
   End
End
-- `koreal play` on a form file: its form is made, then this code runs as the scenario; its
-- error lines are the file's own lines.
local clicked = 0
function Go_Click() clicked = clicked + 1 end
expect(Plain ~= nil, "the form is the global of its name")
expect_eq(Amount.Text, "7.25", "the saved Text")
expect_eq(Go.Caption, "Go", "the button's saved Caption")
click(Go)
expect_eq(clicked, 1, "one click, through the mouse")
expect_eq(debug.getinfo(1, "l").currentline, 29, "the code's lines are the file's")
