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
