// Reading the text views, and the checks before the host stores a value.
#include <limits>

#include "koreal_fixture.h"

namespace koreal_test {
namespace {

using PropsGetCheck = AmountTest;

// Checks what the host reads from the control's text properties and which values it refuses to
// store. The reading tests write text and selection straight into the record with PutText and
// PutSelection, so that no message alters them before Get. The refusal tests go through
// SetProperty, or AddControl for a saved value, and look at both the error and the value kept.
// Rows of a table share one control, so each starts from what the rows before it left.
struct SelTextReadCase {
  LONG selStart;
  LONG selLength;
  std::string expected;
};

TEST_F(PropsGetCheck, SelTextReadsTheSelectionMadeEitherWay) {
  PutText(amount_, "1234.56");
  // A negative length runs back from the start: {3, -2} covers positions 1 and 2, the same "23" as
  // {1, 2}.
  const SelTextReadCase cases[] = {{3, -2, "23"}, {1, 2, "23"}, {4, 0, ""}, {0, 7, "1234.56"}};
  for (const SelTextReadCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.selStart) + "," + std::to_string(c.selLength));
    PutSelection(amount_, c.selStart, c.selLength);
    EXPECT_EQ(AsString(Get(amount_, "SelText")), c.expected);
  }
  const std::string whole(1024, '7');
  PutText(amount_, whole);
  // Start 1024 with length -1024 reaches back to position 0, so the whole text must come back
  // uncut.
  PutSelection(amount_, 1024, -1024);
  EXPECT_EQ(AsString(Get(amount_, "SelText")), whole);
  EXPECT_EQ(vbhost::Host::LiveHostStrings(), 0);
}

TEST_F(PropsGetCheck, ValueRealReadsTheCurrentText) {
  PutText(amount_, "1,234.5");
  const vbhost::Value v = Get(amount_, "ValueReal");
  ASSERT_TRUE(std::holds_alternative<double>(v));
  EXPECT_FLOAT_EQ(static_cast<float>(std::get<double>(v)), 1234.5f);
  // Reading the number must not reformat the text, which keeps its comma and its single decimal.
  EXPECT_EQ(AsString(Get(amount_, "Text")), "1,234.5");
}

TEST_F(PropsGetCheck, AlignmentCentredTurnsAutoHScrollOffThroughTheNestedCheck) {
  ASSERT_EQ(AsInt(Get(amount_, "AutoHScroll")), -1);
  ASSERT_EQ(host_->SetProperty(amount_, "Alignment", int64_t{0}), 0);
  EXPECT_EQ(AsInt(Get(amount_, "AutoHScroll")), -1);
  std::vector<USHORT> checks;
  // This hook takes the place of the fixture's, so events_ records nothing from here on. It refers
  // to a local vector; TearDown drops the hook before it destroys the host.
  host_->SetTraceHook([&](const vbhost::TraceEntry& e) {
    if (e.kind == vbhost::TraceEntry::Kind::Message && e.msg == VBM_CHECKPROPERTY)
      checks.push_back(e.wp);
  });
  ASSERT_EQ(host_->SetProperty(amount_, "Alignment", int64_t{2}), 0);
  // Comparing the whole vector fixes order and count: one SetProperty leads to exactly two checks.
  EXPECT_EQ(checks, (std::vector<USHORT>{23, 46}));
  EXPECT_EQ(AsInt(Get(amount_, "AutoHScroll")), 0);
  EXPECT_EQ(AsInt(Get(amount_, "Alignment")), 2);
  // The coupling works only at the moment Alignment is set. AutoHScroll can be turned on again
  // afterwards, and the control stays centred.
  ASSERT_EQ(host_->SetProperty(amount_, "AutoHScroll", int64_t{-1}), 0);
  EXPECT_EQ(AsInt(Get(amount_, "AutoHScroll")), -1);
  EXPECT_EQ(AsInt(Get(amount_, "Alignment")), 2);
}

struct SpinTimingCase {
  const char* property;
  int64_t value;
  ERR expectedError;
  int64_t expectedStored;
};

TEST_F(PropsGetCheck, NegativeSpinTimingsAreRefused) {
  // The refused rows come first because they expect the values of a new control, 100 and 500. Zero
  // is the lowest value accepted.
  const SpinTimingCase cases[] = {{"SpinSpeed", -1, 380, 100},
                                  {"SpinDelay", -1, 380, 500},
                                  {"SpinDelay", 0, 0, 0},
                                  {"SpinSpeed", 40, 0, 40}};
  for (const SpinTimingCase& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " " + std::to_string(c.value));
    EXPECT_EQ(host_->SetProperty(amount_, c.property, c.value), c.expectedError);
    EXPECT_EQ(AsInt(Get(amount_, c.property)), c.expectedStored);
  }
}

TEST_F(PropsGetCheck, ALimitThatIsNoNumberIsRefusedAndTheOldOneKept) {
  ASSERT_EQ(host_->SetProperty(amount_, "MaxReal", 100.0), 0);
  ASSERT_EQ(host_->SetProperty(amount_, "MinReal", -100.0), 0);
  ASSERT_EQ(host_->SetProperty(amount_, "SpinChangeReal", 2.0), 0);
  struct Case {
    const char* property;
    double value;
    ERR expectedError;
    double expectedStored;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN compares false with everything, so a plain range test would let it through. Both signs are
  // tried.
  const Case cases[] = {{"MaxReal", nan, 380, 100.0},       {"MinReal", nan, 380, -100.0},
                        {"MinReal", -nan, 380, -100.0},     {"SpinChangeReal", nan, 380, 2.0},
                        {"SpinChangeReal", -nan, 380, 2.0}, {"SpinChangeReal", 0.5, 0, 0.5},
                        {"MaxReal", 50.0, 0, 50.0},         {"MinReal", -5.0, 0, -5.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " " + std::to_string(c.value));
    EXPECT_EQ(host_->SetProperty(amount_, c.property, c.value), c.expectedError);
    EXPECT_EQ(std::get<double>(Get(amount_, c.property)), c.expectedStored);
  }
}

// Saved in a form, a real that is no number fails the control as any refused saved value does.
TEST_F(PropsGetCheck, ARealThatIsNoNumberIsRefusedAsASavedProperty) {
  for (const char* property : {"MaxReal", "MinReal", "SpinChangeReal"}) {
    SCOPED_TRACE(property);
    std::string error;
    const std::vector<vbhost::SavedProperty> saved = {
        {property, std::numeric_limits<double>::quiet_NaN()}};
    // Called directly because the fixture's Add expects a handle, and here there must be none.
    EXPECT_EQ(host_->AddControl(form_, "KoRealInput", "Saved", saved, &error), 0u);
    EXPECT_EQ(error, "the saved property " + std::string(property) + " was refused with error 380");
  }
}

TEST_F(PropsGetCheck, MinRealMayExceedMaxReal) {
  EXPECT_EQ(host_->SetProperty(amount_, "MaxReal", 1.0), 0);
  // The limits are not checked against each other, so code that uses them can't assume MinReal <=
  // MaxReal.
  EXPECT_EQ(host_->SetProperty(amount_, "MinReal", 5.0), 0);
}

}  // namespace
}  // namespace koreal_test
