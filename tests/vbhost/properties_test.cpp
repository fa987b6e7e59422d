// The property machinery on custom properties: record fields of every width, properties set
// and read by message, the control's check, and a program's conversions.
#include <cmath>
#include <cstring>

#include "host_test_support.h"
#include "win16/kernel.h"

namespace hosttest {
namespace {

using HostProperties = HostFixture;

// Sets properties by name and checks the outcome from several sides: the returned error, the bits
// in the record, the value read back and the messages that the control received. Tables of cases
// run in order on one control, so a later row starts from what an earlier one left. A Recorder or
// trace hook is installed after Add, which keeps the messages of creation out of the expected
// lists. The last test goes through the VB property services by number instead of by name.
struct FieldCase {
  const char* property;
  Value value;
  USHORT offset;
  int width;
  int32_t recordBits;  // what the record holds afterwards
  Value readBack;      // what a program reads
};

// Stored bits and read value can differ. A flag set to 1 is stored as -1 in its two bytes and
// reads as -1. The color 0x80000005 is a negative number as a signed 32-bit field, but reads back
// as the positive 2147483653. 1.5 is stored as the float pattern 0x3FC00000.
TEST_F(HostProperties, RecordFieldsAreWrittenAndReadWithTheirTypesWidth) {
  const FieldCase cases[] = {
      {"ShortValue", int64_t{-1234}, 0x00, 2, -1234, int64_t{-1234}},
      {"LongValue", int64_t{123456789}, 0x02, 4, 123456789, int64_t{123456789}},
      {"FlagValue", int64_t{1}, 0x06, 2, -1, int64_t{-1}},
      {"FlagValue", int64_t{0}, 0x06, 2, 0, int64_t{0}},
      {"ColorValue", int64_t{0x80000005}, 0x08, 4, static_cast<int32_t>(0x80000005u),
       int64_t{0x80000005}},
      {"ChoiceValue", int64_t{2}, 0x0C, 2, 2, int64_t{2}},
      {"RealValue", 1.5, 0x0E, 4, 0x3FC00000, 1.5},
      {"ShortValue", 2.5, 0x00, 2, 2, int64_t{2}},                     // halves round to even
      {"ShortValue", std::string("-17"), 0x00, 2, -17, int64_t{-17}},  // a text that is a number
  };
  HCTL ctl = Add("Fields");
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " = " + ValueText(c.value));
    ASSERT_EQ(host_->SetProperty(ctl, c.property, c.value), 0);
    EXPECT_EQ(host_->RecordInt(ctl, c.offset, c.width), c.recordBits);
    EXPECT_EQ(Get(ctl, c.property), c.readBack);
  }
}

// LongValue fills bytes 2 to 5, between ShortValue at 0 and FlagValue at 6. Zeros are written
// beside a field of all ones so that a spill shows: a four-byte write of ShortValue would clear
// bytes 2 and 3 and leave -65536.
TEST_F(HostProperties, FieldsNeighbouringAWrittenOneStayUntouched) {
  HCTL ctl = Add("Neighbours");
  ASSERT_EQ(host_->SetProperty(ctl, "LongValue", int64_t{-1}), 0);
  ASSERT_EQ(host_->SetProperty(ctl, "ShortValue", int64_t{0}), 0);
  ASSERT_EQ(host_->SetProperty(ctl, "FlagValue", int64_t{0}), 0);
  EXPECT_EQ(host_->RecordInt(ctl, 0x02, 4), -1);
}

struct RefusalCase {
  const char* property;
  Value value;
  ERR error;
};

// The limits come from the field's type or from the property: 40000 is above the 32767 of a signed
// 16-bit field, 1e39 is above the largest float of about 3.4e38, and "12abc" is refused whole
// rather than taken as 12.
TEST_F(HostProperties, RefusedValuesLeaveTheOldValue) {
  const RefusalCase cases[] = {
      {"ChoiceValue", int64_t{3}, vbhost::kErrInvalidValue},  // above the highest enumeration
      {"ChoiceValue", int64_t{-1}, vbhost::kErrInvalidValue},
      {"CheckedValue", int64_t{-3}, vbhost::kErrInvalidValue},  // the control's check
      {"MsgLong", int64_t{-5}, vbhost::kErrInvalidValue},       // the control's set message
      {"ShortValue", int64_t{40000}, vbhost::kErrOverflow},
      {"ShortValue", std::string("12abc"), vbhost::kErrTypeMismatch},
      {"RealValue", 1e39, vbhost::kErrOverflow},
      {"Counter", int64_t{1}, vbhost::kErrReadOnly},
      {"NoSuchThing", int64_t{1}, vbhost::kErrNoSuchProperty},
  };
  HCTL ctl = Add("Refusals");
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " = " + ValueText(c.value));
    // A copy of the bytes, so it stays valid when the host moves the record during the set.
    std::vector<BYTE> before = host_->RecordBytes(ctl);
    Value old;
    // NoSuchThing has no old value to read, so for such a row the comparison of the record bytes
    // alone shows that nothing changed.
    bool readable = host_->GetProperty(ctl, c.property, &old) == 0;
    EXPECT_EQ(host_->SetProperty(ctl, c.property, c.value), c.error);
    if (readable) {
      EXPECT_EQ(Get(ctl, c.property), old);
    }
    std::vector<BYTE> after = host_->RecordBytes(ctl);
    // Only the control's message counter moved.
    std::memset(before.data() + offsetof(testctl::Record, counter), 0, 4);
    std::memset(after.data() + offsetof(testctl::Record, counter), 0, 4);
    EXPECT_EQ(before, after);
  }
}

// Two sets give two check messages and no VBM_SETPROPERTY: the control judges the value and the
// host stores it. The refused -3 therefore leaves the 7 in place.
TEST_F(HostProperties, ACheckedPropertyIsCheckedBeforeItIsStored) {
  HCTL ctl = Add("Checked");
  Recorder rec(*host_);
  ASSERT_EQ(host_->SetProperty(ctl, "CheckedValue", int64_t{7}), 0);
  EXPECT_EQ(Record(ctl).checkedValue, 7);
  EXPECT_EQ(host_->SetProperty(ctl, "CheckedValue", int64_t{-3}), vbhost::kErrInvalidValue);
  EXPECT_EQ(Record(ctl).checkedValue, 7);
  const std::vector<std::string> expected = {"VBM_CHECKPROPERTY 13", "VBM_CHECKPROPERTY 13"};
  EXPECT_EQ(rec.lines, expected);
}

// The counter is taken straight from the record first. Had either read sent a message, the
// recorder would have a line.
TEST_F(HostProperties, RecordFieldsAreReadWithoutAMessage) {
  HCTL ctl = Add("Quiet");
  Recorder rec(*host_);
  int32_t seen = *host_->RecordInt(ctl, offsetof(testctl::Record, counter), 4);
  EXPECT_EQ(Get(ctl, "Counter"), Value{int64_t{seen}});
  EXPECT_EQ(Get(ctl, "ShortValue"), Value{int64_t{0}});
  EXPECT_TRUE(rec.lines.empty());
}

// The two properties differ in how they are read. MsgLong is set by message but read from the
// record, so its read adds no line, while MsgReal uses a message both ways. 2.25 is exact as a
// float and so compares equal after widening to double.
TEST_F(HostProperties, PropertiesSetByMessageReachTheControl) {
  HCTL ctl = Add("Messages");
  Recorder rec(*host_);
  ASSERT_EQ(host_->SetProperty(ctl, "MsgLong", int64_t{42}), 0);
  EXPECT_EQ(Record(ctl).msgLong, 42);
  EXPECT_EQ(Get(ctl, "MsgLong"), Value{int64_t{42}});  // read from the record
  ASSERT_EQ(host_->SetProperty(ctl, "MsgReal", 2.25), 0);
  EXPECT_EQ(Record(ctl).msgReal, 2.25f);
  EXPECT_EQ(Get(ctl, "MsgReal"), Value{2.25});
  const std::vector<std::string> expected = {"VBM_SETPROPERTY 14", "event Changed",
                                             "VBM_SETPROPERTY 15", "VBM_GETPROPERTY 15"};
  EXPECT_EQ(rec.lines, expected);
}

TEST_F(HostProperties, RealsTravelAsTheirIeeeBits) {
  HCTL ctl = Add("Bits");
  LONG seen = 0;
  host_->SetTraceHook([&](const vbhost::TraceEntry& e) {
    if (e.kind == vbhost::TraceEntry::Kind::Message && e.msg == VBM_SETPROPERTY) seen = e.lp;
  });
  ASSERT_EQ(host_->SetProperty(ctl, "MsgReal", -0.1), 0);
  // The double is narrowed to a float before its bits are taken, giving 0xBDCCCCCD. A conversion
  // to an integer would have given 0.
  float f = -0.1f;
  LONG bits;
  std::memcpy(&bits, &f, sizeof bits);
  EXPECT_EQ(seen, bits);
}

TEST_F(HostProperties, StringsGoByFarPointerAndComeBackAsHostStrings) {
  HCTL ctl = Add("Strings");
  std::string passed;
  host_->SetTraceHook([&](const vbhost::TraceEntry& e) {
    if (e.kind == vbhost::TraceEntry::Kind::Message && e.msg == VBM_SETPROPERTY) {
      // The text is copied during delivery, so the test doesn't depend on how long the far pointer
      // stays mapped.
      passed = static_cast<const char*>(MapSL(static_cast<FARPTR>(e.lp)));
    }
  });
  ASSERT_EQ(host_->SetProperty(ctl, "Caption", std::string("Hello, host")), 0);
  EXPECT_EQ(passed, "Hello, host");
  EXPECT_STREQ(Record(ctl).caption, "Hello, host");
  EXPECT_EQ(Get(ctl, "Caption"), Value{std::string("Hello, host")});
  EXPECT_EQ(Host::LiveHostStrings(), 0);  // the host destroyed the string it read
  ASSERT_EQ(host_->SetProperty(ctl, "Caption", int64_t{12}), 0);  // a number becomes its text
  EXPECT_EQ(Get(ctl, "Caption"), Value{std::string("12")});
}

TEST_F(HostProperties, APropertyWithoutAWayToReadItIsWriteOnly) {
  HCTL ctl = Add("WriteOnly");
  Value v;
  EXPECT_EQ(host_->GetProperty(ctl, "FireNotify", &v), vbhost::kErrWriteOnly);
}

TEST_F(HostProperties, NamesAreFoundWithoutRegardToCase) {
  HCTL ctl = Add("Case");
  ASSERT_EQ(host_->SetProperty(ctl, "shortvalue", int64_t{9}), 0);
  EXPECT_EQ(Get(ctl, "SHORTVALUE"), Value{int64_t{9}});
}

// The refusal of -1 shows that the control's check also runs on this path, and the 11 then passes
// it.
TEST_F(HostProperties, TheControlsOwnPropertyServicesRunTheSameMachinery) {
  HCTL ctl = Add("Services");
  EXPECT_EQ(VBSetControlProperty(ctl, testctl::kCheckedValue, -1), kErrInvalidPropertyValue);
  EXPECT_EQ(VBSetControlProperty(ctl, testctl::kCheckedValue, 11), 0);
  // The service writes its result through a far pointer, so the local needs a mapping for the
  // call. Unmapping ends the far pointer but not the variable, which is read afterwards.
  LONG slot = 0;
  FARPTR far = MapLS(&slot, sizeof slot);
  EXPECT_EQ(VBGetControlProperty(ctl, testctl::kCheckedValue, far), 0);
  UnMapLS(far);
  EXPECT_EQ(slot, 11);
}

}  // namespace
}  // namespace hosttest
