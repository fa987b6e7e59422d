// The precompiled test framework header is made for this translation unit and reused by every
// test program.
