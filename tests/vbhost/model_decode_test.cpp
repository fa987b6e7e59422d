// Decoding a model that lies in a small segment of its own: fields by version, and texts and
// lists that run past the segment's end are cut there rather than read beyond it.
#include <cstring>

#include "host_test_support.h"
#include "win16/kernel.h"

namespace hosttest {
namespace {

// A global block as a model's segment: the model at offset 0, then whatever a case writes.
class Segment {
 public:
  explicit Segment(DWORD size) : block_(GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, size)) {
    far_ = GlobalLock(block_);
    bytes_ = static_cast<BYTE*>(MapSL(far_));
  }
  ~Segment() {
    GlobalUnlock(block_);
    GlobalFree(block_);
  }
  Segment(const Segment&) = delete;
  Segment& operator=(const Segment&) = delete;
  void Write(WORD offset, const void* data, size_t n) { std::memcpy(bytes_ + offset, data, n); }
  FARPTR far() const { return far_; }

 private:
  HGLOBAL block_;
  FARPTR far_ = 0;
  BYTE* bytes_ = nullptr;
};

MODEL BaseModel(USHORT version) {
  MODEL m{};
  m.version = version;
  m.extraBytes = 8;
  m.className = 0x30;
  m.valueProperty = 7;
  m.controlVersion = 9;
  return m;
}

TEST(HostModelDecode, OnlyTheFieldsOfTheModelsVersionAreRead) {
  win16::ResetForTest();
  const struct {
    USHORT version;
    size_t size;
    bool valueProperty;
    bool controlVersion;
  } cases[] = {
      {kHostVersion1, kModelSizeV1, false, false},
      {kHostVersion2, kModelSizeV2, true, false},
      {kHostVersion3, kModelSizeV3, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    // The segment ends right after the model's own fields: reading further would fail.
    Segment seg(0x40);
    MODEL m = BaseModel(c.version);
    seg.Write(0, &m, c.size);
    seg.Write(0x30, "Small", 6);
    vbhost::ModelView v;
    std::string error;
    ASSERT_TRUE(vbhost::DecodeModel(seg.far(), &v, &error)) << error;
    EXPECT_EQ(v.className, "Small");
    EXPECT_EQ(v.extraBytes, 8);
    EXPECT_EQ(v.valueProperty.has_value(), c.valueProperty);
    EXPECT_EQ(v.controlVersion.has_value(), c.controlVersion);
  }
}

TEST(HostModelDecode, TextsAndListsStopAtTheSegmentsEnd) {
  win16::ResetForTest();
  Segment seg(0x40);
  MODEL m = BaseModel(kHostVersion3);
  m.className = 0x3C;     // "Edge" without its NUL at the very end
  m.propertyList = 0x30;  // entries up to the end, never a 0
  seg.Write(0, &m, sizeof m);
  const USHORT entries[] = {StdEntry(kStdCtlName), StdEntry(kStdLeft),   StdEntry(kStdTop),
                            StdEntry(kStdWidth),   StdEntry(kStdHeight), StdEntry(kStdTag)};
  seg.Write(0x30, entries, sizeof entries);
  seg.Write(0x3C, "Edge", 4);
  vbhost::ModelView v;
  ASSERT_TRUE(vbhost::DecodeModel(seg.far(), &v, nullptr));
  EXPECT_EQ(v.className, "Edge");
  ASSERT_EQ(v.properties.size(), 8u);  // six entries, then the text's bytes as two more
  EXPECT_EQ(v.properties[5].name, "Tag");
}

TEST(HostModelDecode, AModelThatDoesNotFitItsSegmentIsRefused) {
  win16::ResetForTest();
  Segment seg(0x10);
  MODEL m = BaseModel(kHostVersion3);
  seg.Write(0, &m, 0x10);
  vbhost::ModelView v;
  std::string error;
  EXPECT_FALSE(vbhost::DecodeModel(seg.far(), &v, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(vbhost::DecodeModel(0, &v, &error));
}

}  // namespace
}  // namespace hosttest
