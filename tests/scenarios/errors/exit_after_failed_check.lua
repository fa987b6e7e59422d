-- A failed expectation keeps the exit status at 1, whatever the script passes to os.exit.
expect(false, "a check that fails")
os.exit(0)
