-- A failed check of a text that holds control characters shows them as a script writes them: a
-- zero byte no longer ends the report before what was seen, and a line break stays in the line.
expect_eq("a\0c", "a\0b", "a zero byte")
expect_eq("one\nthree", "one\ntwo", "a line break")
expect_eq("\27[2J\t\r\127", "", "an escape, a tab, a return and a delete")
