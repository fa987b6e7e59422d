// What each amount box held before the locale switch showed it again. A layout with fewer
// decimals shows an amount rounded (1234.50 as ¥1,235), and reading the amount back from that
// text would lose the decimals for good; so the switch keeps, for each box, the amount it
// assigned and the text the box showed for it, and while the box still shows that text the
// next switch assigns the kept amount again. A text the person or the program changed since
// is read afresh. So any round of switches that ends where it began shows the texts it began
// with.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace koreal::demo {

class HeldAmounts {
 public:
  // The amount to assign to the box `id` under the new settings, written with the new decimal
  // character: the kept one while `shown` is the text the last switch left in the box, else the
  // one `shown` holds as the control reads it under the old settings (AmountText).
  std::string AmountFor(uint32_t id, const std::string& shown, const std::string& oldSymbol,
                        char oldDecimal, char newDecimal);
  // The box `id` shows `text` after the switch assigned it the amount AmountFor gave.
  void Showing(uint32_t id, const std::string& text);
  // Forgets the boxes that are not among `live`.
  void Keep(const std::vector<uint32_t>& live);
  void Forget(uint32_t id) { held_.erase(id); }

 private:
  struct Held {
    std::string amount;  // digits, a '.' for the decimal character, a '-' in front when negative
    std::string shown;   // the text the box showed for it; empty until Showing
  };
  std::map<uint32_t, Held> held_;
};

}  // namespace koreal::demo
