// Thousands grouping of a digit text: integer digits, then optionally the decimal character and
// the decimals.
#pragma once

// Writes digits into out with the thousands character before every group of three integer
// digits counted leftwards from the decimal character (or from the end when there is none);
// never in front and never among the decimals. A NUL thousands character (an empty sThousand)
// groups nothing, since inserting it would end the text after the first group. out has room for
// 1024 characters and the NUL; the result is cut there. Returns the length written.
int GroupThousands(const char* digits, char thousands, char decimal, char* out);
