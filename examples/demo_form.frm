Begin Form DemoForm
   Caption = "KoRealInput"
   Width = 392
   Height = 264
   Begin KoRealInput Decimal
      Height = 24
      Left = 12
      Tag = "decimal entry, -1000 to 1000"
      Top = 12
      Width = 200
      MaxReal = 1000.0
      MinReal = -1000.0
      DecimalPlaces = 2
   End
   Begin Label DecimalLabel
      Caption = "Decimal, -1000 to 1000"
      Height = 24
      Left = 220
      Top = 16
      Width = 164
   End
   Begin KoRealInput Money
      Height = 24
      Left = 12
      TabIndex = 1
      Tag = "money entry with grouping"
      Top = 48
      Width = 200
      MoneyFormat = -1
      DecimalPlaces = 2
      Separator = -1
   End
   Begin Label MoneyLabel
      Caption = "Money, with grouping"
      Height = 24
      Left = 220
      Top = 52
      Width = 164
   End
   Begin KoRealInput Shown
      Height = 24
      Left = 12
      TabIndex = 2
      Tag = "read-only amount"
      Top = 84
      Width = 200
      ReadOnly = -1
      MoneyFormat = -1
      Separator = -1
   End
   Begin Label ShownLabel
      Caption = "Read-only amount"
      Height = 24
      Left = 220
      Top = 88
      Width = 164
   End
   Begin KoRealInput SpinLeft
      Height = 24
      Left = 12
      TabIndex = 3
      Tag = "spin buttons left: 0 to 10, step 0.5"
      Top = 120
      Width = 200
      MaxReal = 10.0
      MinReal = 0.0
      Spin = 1
      SpinChangeReal = 0.5
      SpinDelay = 400
      DecimalPlaces = 1
   End
   Begin Label SpinLeftLabel
      Caption = "0 to 10 in steps of 0.5"
      Height = 24
      Left = 220
      Top = 124
      Width = 164
   End
   Begin KoRealInput SpinRight
      Height = 24
      Left = 12
      TabIndex = 4
      Tag = "spin buttons right: -5 to 5, step 1"
      Top = 156
      Width = 200
      MaxReal = 5.0
      MinReal = -5.0
      Spin = 2
      SpinChangeReal = 1.0
      SpinDelay = 400
      DecimalPlaces = 0
   End
   Begin Label SpinRightLabel
      Caption = "-5 to 5 in whole steps"
      Height = 24
      Left = 220
      Top = 160
      Width = 164
   End
   Begin Label Message
      Height = 48
      Left = 12
      Top = 200
      Width = 272
   End
   Begin CommandButton OK
      Caption = "OK"
      Default = -1
      Height = 28
      Left = 300
      TabIndex = 5
      Top = 200
      Width = 80
   End
End
-- The demo's form: `koreal demo` opens it when no file is named. One amount box for each
-- thing the control does, a label beside each saying what it is, and the program behind them:
-- an amount left outside its range says so below the boxes until the next change, and OK (or
-- Enter) shows every amount as the program reads it, through ValueReal. The event log beside
-- the form shows what each box fires; the locale switch shows them under other [intl]
-- settings. Each box's Tag says what it shows; the tool panels list them by name with it.
local ranges = {
  Decimal = { "the decimal entry", -1000, 1000 },
  SpinLeft = { "the left spin box", 0, 10 },
  SpinRight = { "the right spin box", -5, 5 },
}

-- The box tells of a value outside its limits when it loses the focus.
local function invalid_entry(name)
  return function()
    local r = ranges[name]
    Message.Caption = string.format("%s is out of range: %s is not within %g to %g.", r[1],
                                    _G[name].Text, r[2], r[3])
  end
end

local function clear_message()
  Message.Caption = ""
end

for _, name in ipairs({ "Decimal", "Money", "SpinLeft", "SpinRight" }) do
  _G[name .. "_Change"] = clear_message
end
for name in pairs(ranges) do
  _G[name .. "_InvalidEntry"] = invalid_entry(name)
end

function OK_Click()
  Message.Caption = string.format("Decimal %g, Money %g, Shown %g, left %g, right %g",
                                  Decimal.ValueReal, Money.ValueReal, Shown.ValueReal,
                                  SpinLeft.ValueReal, SpinRight.ValueReal)
end

Shown.ValueReal = 1234.5
focus(Decimal)
