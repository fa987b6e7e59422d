-- A failed check compares the bytes and shows them as the Windows-1252 characters they are.
expect_eq("\xA30.56", "\xA30.57", "pounds")
expect_eq("\x80 5", "\x80 6", "euros")
expect_eq("\xE9t\xE9", "ete", "accents")
expect_eq("\xA30.56", "\xC2\xA30.56", "the bytes, not the look")
