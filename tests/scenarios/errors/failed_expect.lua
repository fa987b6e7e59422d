-- A failed check names its line, what was expected and what was seen; the run goes on.
expect_eq(now(), 5, "the clock")
expect(false, "a plain expectation")
expect_eq("12", "12", "a check that holds")
