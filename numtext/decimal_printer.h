// Fixed-point printing of a number with up to six decimals, by the control's display rule: the
// value is first rounded to 16 significant decimal digits, and that digit string is then rounded
// to the decimals shown, a first dropped digit of 5 or more rounding the magnitude up; integer
// positions past the 16th significant digit print as 0. So 1.005 with two decimals prints as
// 1.01 and 2.5 with none as 3, where rounding the exact binary value would give 1.00 and 2.
// The printer does not depend on the C locale.
#pragma once

#include <cstddef>

// The most decimals a number is printed with.
constexpr int kMaxPrintedDecimals = 6;

// The longest text PrintFixed writes, without its NUL: a sign, the 309 integer digits of the
// largest double, the point and six decimals.
constexpr size_t kPrintedNumberCapacity = 317;

// The decimals a requested count prints with: 0 to 5 as asked, any other count (negative ones
// included) 6.
int PrintedDecimals(int requested);

// Writes value with PrintedDecimals(decimals) decimals into out, NUL-terminated, and returns
// the length written: "-" when the value's sign bit is set (so -0.001 prints as -0.00), the
// integer digits, and when there are decimals a "." and the decimals. An infinity prints as the
// largest finite double of its sign, so that a number comes out whatever goes in; a NaN prints
// as zero. out must have room for kPrintedNumberCapacity + 1 characters.
int PrintFixed(double value, int decimals, char* out);
