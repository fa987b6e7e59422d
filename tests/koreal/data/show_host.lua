-- Prints the host version the run loads libraries under, for the command line's test of
-- --host-version.
print(string.format("host.version=0x%04X", host.version))
expect(host.version ~= 0, "a host version is set")
