Begin Form Order
   Caption = "Order"
   Width = 260
   Height = 130
   Begin Label AmountLabel
      Caption = "Amount:"
      Height = 18
      Left = 8
      Top = 14
      Width = 60
   End
   Begin KoRealInput Amount
      Height = 24
      Left = 72
      Top = 10
      Width = 120
      DecimalPlaces = 2
   End
   Begin CommandButton OK
      Caption = "OK"
      Default = -1
      Height = 28
      Left = 72
      TabIndex = 1
      Top = 50
      Width = 80
   End
   Begin CommandButton Quit
      Cancel = -1
      Caption = "Cancel"
      Height = 28
      Left = 160
      TabIndex = 2
      Top = 50
      Width = 80
   End
   Begin Label Result
      ForeColor = &H000000FF&
      Height = 18
      Left = 8
      Top = 90
      Width = 240
   End
End
-- The program behind the form: OK shows the amount, Cancel clears it.
function OK_Click()
  Result.Caption = "Amount " .. Amount.ValueReal
end
function Quit_Click()
  Result.Caption = "cancelled"
end
