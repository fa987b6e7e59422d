Begin Form Bad
   Caption = "A value the box refuses"
   Begin KoRealInput Amount
      Left = 8
      Top = 8
      Width = 100
      SpinDelay = -5
   End
End
expect(false, "the code of a form that did not load never runs")
