// Strings as long as the host can hold, and one character more: the longer one is refused with
// the host's error for a string too long, and the property keeps the text it had.
#include <string>

#include "koreal_fixture.h"

namespace {

using StringLimits = koreal_test::AmountTest;

TEST_F(StringLimits, AStringPropertyTakesTheLongestHostStringAndRefusesALongerOne) {
  const std::string longest(vbhost::kMaxHostString, 'x');
  const std::string tooLong(vbhost::kMaxHostString + 1, 'y');
  for (const char* property : {"Tag", "LinkTopic", "LinkItem", "DataField", "DataSource"}) {
    SCOPED_TRACE(property);
    ASSERT_EQ(host_->SetProperty(amount_, property, std::string("kept")), 0);
    EXPECT_EQ(host_->SetProperty(amount_, property, tooLong), vbhost::kErrOutOfStringSpace);
    EXPECT_EQ(koreal_test::AsString(Get(amount_, property)), "kept");
    ASSERT_EQ(host_->SetProperty(amount_, property, longest), 0);
    EXPECT_EQ(koreal_test::AsString(Get(amount_, property)).size(), longest.size());
  }
}

TEST_F(StringLimits, ATextLongerThanTheHostHoldsNeverReachesTheControl) {
  ASSERT_EQ(host_->SetProperty(amount_, "Text", std::string("12.5")), 0);
  const std::string before = Text(amount_);
  events_.clear();
  EXPECT_EQ(host_->SetProperty(amount_, "Text", std::string(vbhost::kMaxHostString + 1, '7')),
            vbhost::kErrOutOfStringSpace);
  EXPECT_EQ(Text(amount_), before);
  EXPECT_TRUE(events_.empty()) << koreal_test::Sequence(events_);
}

}  // namespace
