-- The scenario's WIN.INI starts as the --win-ini file; intl{...} replaces its [intl] section
-- and leaves the others; intl(nil) removes it. The host's version and mode are settings too.
expect_eq(profile_string("intl", "sCurrency", "$"), "EUR", "the starting file's [intl]")
expect_eq(profile_string("windows", "Beep", "no"), "yes", "another section of it")

intl{ sDecimal=",", iNegCurr=8 }
expect_eq(profile_string("intl", "sDecimal", "."), ",", "sDecimal after intl{}")
expect_eq(profile_string("intl", "iNegCurr", "0"), "8", "an integer setting")
expect_eq(profile_string("intl", "sCurrency", "$"), "$", "intl{} replaces the whole section")
expect_eq(profile_string("windows", "Beep", "no"), "yes", "the other sections stay")
expect_eq(profile_string("Colors", "Window", ""), "255 255 255", "the last section stays too")

-- A setting that would not stay one line of the section is refused, and the file is left as
-- it was: no other key or section can be slipped in.
local refused = {
  { "a value with a line break", { sDecimal = ",\n[windows]" } },
  { "a name with a line break", { ["sDecimal\nsThousand"] = "." } },
  { "a name with =", { ["sDecimal=,"] = "." } },
  { "an empty name", { [""] = "." } },
  { "a name that opens a section", { ["[windows]"] = "1" } },
  { "a table as a value", { sDecimal = {} } },
  { "a boolean as a value", { sDecimal = true } },
  { "a key that is no name", { "," } },
}
for _, case in ipairs(refused) do
  local ok, err = pcall(intl, case[2])
  expect(not ok, case[1] .. " is refused")
  expect(tostring(err):find("intl{} takes settings by name", 1, true) ~= nil,
    case[1] .. ": the message says what intl{} takes")
  expect_eq(profile_string("intl", "sDecimal", "."), ",", case[1] .. ": sDecimal stays")
  expect_eq(profile_string("windows", "Beep", "no"), "yes", case[1] .. ": [windows] stays")
end
intl{ iDigits=3 }
expect_eq(profile_string("intl", "iDigits", "2"), "3", "a number as a value")

intl(nil)
expect_eq(profile_string("intl", "sDecimal", "."), ".", "intl(nil) removes the section")
expect_eq(profile_string("windows", "Beep", "no"), "yes", "and keeps the others")

expect_eq(host.version, 0x0300, "the default host version")
expect_eq(host.mode, "run", "the default mode")
host.version = 0x0200
expect_eq(host.version, 0x0200, "the version set")
host.mode = "design"
expect_eq(host.mode, "design", "the mode set")
expect(not pcall(function() host.version = 0x0250 end), "an unknown version is refused")
expect(not pcall(function() host.mode = "sleep" end), "an unknown mode is refused")

-- The clipboard holds what a program puts there.
clipboard("text", "12.50")
expect_eq(clipboard(), "12.50", "the clipboard's text")
expect_eq(clipboard("text"), "12.50", "the clipboard's text by format")
