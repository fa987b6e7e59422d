-- The demo's form: `koreal demo` opens it when no script is named. One amount box for each
-- thing the control does; the event log beside the form shows what each of them fires, and the
-- locale switch shows them under other [intl] settings. Each box's Tag says what it shows; the
-- tool panels list them by name with it.
local f = Form{ Caption="KoRealInput", Width=224, Height=192 }

local function box(name, top, props)
  props.Left, props.Top, props.Width, props.Height = 12, top, 200, 24
  return f:add("KoRealInput", name, props)
end

-- A plain decimal number with two decimals, between -1000 and 1000: tab away from a value
-- outside them and InvalidEntry fires.
local decimal = box("Decimal", 12, {
  DecimalPlaces=2, MinReal=-1000, MaxReal=1000, TabIndex=0,
  Tag="decimal entry, -1000 to 1000",
})
-- A money amount with thousands grouping, the currency from the locale.
box("Money", 48, { MoneyFormat=true, Separator=true, DecimalPlaces=2, TabIndex=1,
  Tag="money entry with grouping" })
-- An amount the program shows but the user cannot change.
local shown = box("Shown", 84, { MoneyFormat=true, Separator=true, ReadOnly=true, TabIndex=2,
  Tag="read-only amount" })
-- Spin buttons on the left: 0 to 10 in steps of 0.5, repeating while held.
box("SpinLeft", 120, { Spin=1, DecimalPlaces=1, MinReal=0, MaxReal=10, SpinChangeReal=0.5,
  SpinDelay=400, SpinSpeed=100, TabIndex=3, Tag="spin buttons left: 0 to 10, step 0.5" })
-- Spin buttons on the right: whole numbers from -5 to 5.
box("SpinRight", 156, { Spin=2, DecimalPlaces=0, MinReal=-5, MaxReal=5, SpinChangeReal=1,
  SpinDelay=400, SpinSpeed=100, TabIndex=4, Tag="spin buttons right: -5 to 5, step 1" })

shown.ValueReal = 1234.5
focus(decimal)
