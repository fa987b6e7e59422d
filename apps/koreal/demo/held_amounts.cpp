/*
 * Keeps one record per box id: AmountFor reuses or replaces it, and Showing then stores the text
 * that the next AmountFor compares against.
 */
#include "demo/held_amounts.h"

#include <algorithm>

#include "demo/locales.h"

namespace koreal::demo {

std::string HeldAmounts::AmountFor(uint32_t id, const std::string& shown,
                                   const std::string& oldSymbol, char oldDecimal, char newDecimal) {
  auto known = held_.find(id);
  if (known == held_.end() || known->second.shown != shown) {
    known =
        held_.insert_or_assign(id, Held{AmountText(shown, oldSymbol, oldDecimal, '.'), ""}).first;
  }
  std::string amount = known->second.amount;
  // Only the copy changes: a kept "1234.50" goes out as "1234,50" for ',' and stays "1234.50"
  // here.
  std::replace(amount.begin(), amount.end(), '.', newDecimal);
  return amount;
}

void HeldAmounts::Showing(uint32_t id, const std::string& text) {
  // An id without a record is ignored.
  if (auto known = held_.find(id); known != held_.end()) known->second.shown = text;
}

void HeldAmounts::Keep(const std::vector<uint32_t>& live) {
  std::erase_if(held_, [&live](const auto& entry) {
    return std::find(live.begin(), live.end(), entry.first) == live.end();
  });
}

}  // namespace koreal::demo
