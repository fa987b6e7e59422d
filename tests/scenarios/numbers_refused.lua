-- Numbers a script passes that the 16-bit world cannot hold are refused with an error that
-- names the range; nothing is cut to 16 bits. Strings longer than the host holds are refused
-- with its error 14, and a limit that is no number with 380; each keeps the old value.
local f = Form{ Caption="Numbers", Width=200, Height=100 }
local a = f:add("KoRealInput", "Amount", { Left=8, Top=8, Width=120, Height=24 })

local function refused(call, text)
  local ok, err = pcall(call)
  expect(not ok, text .. ": refused")
  expect(tostring(err):find(text, 1, true) ~= nil, text .. ": the message, got " .. tostring(err))
end
refused(function() click(a, 65541, 5) end, "a coordinate from -32768 to 32767, not 65541")
refused(function() mouse_move(a, 5, -32769) end, "a coordinate from -32768 to 32767, not -32769")
refused(function() Form{ Width=65636 } end, "Form: Width is a size in pixels from 0 to 32767, not 65636")
refused(function() Form{ Height=-1 } end, "Form: Height is a size in pixels from 0 to 32767, not -1")
refused(function() Form{ Width=12.5 } end, "Form: Width is a size in pixels from 0 to 32767, not 12.5")
refused(function() send(a, 0x1000D, 0, 0) end, "a 16-bit number from 0 to 65535, not 65549")
refused(function() send(a, 0x000E, 65536, 0) end, "a 16-bit parameter from -32768 to 65535, not 65536")
refused(function() send(a, 0x000E, 0, 0x100000000) end, "a 32-bit parameter from -2147483648 to 4294967295, not 4294967296")
refused(function() send(a, 0x000C, 0, string.rep("1", 65536)) end, "a string of at most 65535 characters")
refused(function() a:record(65536, 2) end, "a 16-bit number from 0 to 65535, not 65536")
refused(function() host.version = 0x10300 end, "a 16-bit number from 0 to 65535, not 66304")

-- In range, the same calls do what they say.
click(a, 5, 5)
expect_eq(send(a, 0x000E, 0, 0), #a.Text, "WM_GETTEXTLENGTH")

a.Tag = "kept"
refused(function() a.Tag = string.rep("x", 65535) end, "14: setting Tag refused")
expect_eq(a.Tag, "kept", "Tag after the refusal")
a.Tag = string.rep("x", 65534)
expect_eq(#a.Tag, 65534, "the longest Tag")

a.MaxReal = 100
refused(function() a.MaxReal = 0/0 end, "380: setting MaxReal refused")
expect_eq(a.MaxReal, 100, "MaxReal after the refusal")
refused(function() a.MinReal = -(0/0) end, "380: setting MinReal refused")
f:close()
local big = Form{ Caption="Big", Width=32767, Height=32767 }
expect_eq(leaks().windows, 1, "the form is made")
big:close()
