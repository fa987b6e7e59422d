// The WIN.INI a session runs under.
#include <string>
#include <string_view>

#include "session/session.h"

namespace fuzz {
namespace {

constexpr std::string_view kLocales[] = {
    "",
    "[intl]\nsDecimal=,\nsThousand=.\nsCurrency=DM\niCurrency=3\niNegCurr=8\n",
    "[intl]\nsCurrency=kr.\niNegCurr=4\niCurrDigits=0\niDigits=3\n",
    "[intl]\nsThousand=\nsCurrency=Fr.\niCurrency=2\niNegCurr=2\n",
};

constexpr std::string_view kStringKeys[] = {"sDecimal", "sThousand", "sCurrency"};
constexpr std::string_view kNumberKeys[] = {"iCurrency", "iNegCurr", "iCurrDigits", "iDigits"};

// Up to four bytes of any value but a line end, which would end the value.
std::string AnyValue(Choices& choices) {
  // A line end that is drawn is dropped but still uses up its turn, so the value may come out
  // shorter than the drawn count, or empty.
  std::string value;
  for (uint32_t n = choices.Below(5); n > 0; --n) {
    const char c = static_cast<char>(choices.Byte());
    if (c != '\n' && c != '\r') value.push_back(c);
  }
  return value;
}

}  // namespace

std::string ChooseWinIni(Choices& choices) {
  // One choice more than there are fixed files: with four of them, 0 to 3 pick a file and 4 builds
  // a random section below.
  const uint32_t which = choices.Below(std::size(kLocales) + 1);
  if (which < std::size(kLocales)) return std::string(kLocales[which]);
  std::string ini = "[intl]\n";
  for (std::string_view key : kStringKeys) {
    // A key skipped here is absent from the section, unlike a key written with an empty value.
    if (choices.OneIn(2)) ini.append(key).append("=").append(AnyValue(choices)).append("\n");
  }
  for (std::string_view key : kNumberKeys) {
    if (!choices.OneIn(2)) continue;
    // One number in four may be any signed 16-bit value, -32768 to 32767; the others stay small.
    const int32_t number =
        choices.OneIn(4) ? static_cast<int16_t>(choices.Word()) : choices.Between(-2, 12);
    ini.append(key).append("=").append(std::to_string(number)).append("\n");
  }
  return ini;
}

}  // namespace fuzz
