// The sign operations on a display text. A text is negative when it holds "-" or "(" anywhere,
// the rule the number text engine reads it by. They leave the number's presentation to the
// formatter, which renders a text holding "-" in the negative form the settings ask for.
#pragma once

// If text is negative, keeps only its digits and decimal characters, dropping the sign,
// parentheses, thousands characters, spaces and the currency symbol (symbol, the one the
// reading passes over whole as PassedOverSymbol gives it, goes whole, a decimal character or
// digit in it with it); otherwise puts a "-" in front.
// work is a scratch text of the control's size in which the result is built before it is
// copied back. False, with text unchanged, when the "-" would make the text longer than the
// 1024 characters it may hold.
bool ToggleSign(char* text, char decimal, const char* symbol, char* work);

// If text is negative, the same removal as ToggleSign; otherwise text stays as it is.
void RemoveSign(char* text, char decimal, const char* symbol, char* work);
