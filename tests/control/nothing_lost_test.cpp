// Nothing is lost: a form of KoRealInput controls that were given texts, fonts and settings,
// read back and destroyed, and the library unloaded, leaves every live count at zero, under
// each host version. The host runs in strict mode, so every record also moved many times.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "loaded_library.h"
#include "vbhost/host.h"

namespace {

// Names each kind that still has live objects, with its count, so a failed comparison with the
// empty string shows what was left. This covers the host's counts; LiveObjects covers those of the
// platform.
std::string LiveCounts() {
  std::string live;
  for (const vbhost::LiveCount& c : vbhost::Host::LiveCounts()) {
    if (c.count != 0) live += c.kind + "=" + std::to_string(c.count) + " ";
  }
  return live;
}

class ControlNothingLost : public ::testing::TestWithParam<USHORT> {
 protected:
  void SetUp() override { win16::ResetForTest(); }
  void TearDown() override { win16::ResetForTest(); }
};

TEST_P(ControlNothingLost, AClosedFormAndTheUnloadedLibraryLeaveEveryCountAtZero) {
  {
    // The host lives in a block of its own, so it is destroyed before the counts are read at the
    // end.
    vbhost::Host host;
    host.SetStrict(true);
    ASSERT_TRUE(host.SetVersion(GetParam()));
    std::string error;
    HINSTANCE library = host.LoadControlLibrary(KOINREL_PATH, &error);
    ASSERT_NE(library, 0) << error;
    HWND form = host.CreateForm("Invoice", 320, 200);
    ASSERT_NE(form, 0);

    // This control gets its settings as it is created; the second starts without any and is
    // changed through SetProperty, so both routes are covered.
    const std::vector<vbhost::SavedProperty> saved = {
        {"Left", int64_t{8}},        {"Top", int64_t{8}},         {"Width", int64_t{120}},
        {"Height", int64_t{24}},     {"Text", std::string("12")}, {"FontSize", 12.0},
        {"MoneyFormat", int64_t{-1}}};
    HCTL amount = host.AddControl(form, "KoRealInput", "Amount", saved, &error);
    ASSERT_NE(amount, 0u) << error;
    HCTL plain = host.AddControl(form, "KoRealInput", "Plain", {}, &error);
    ASSERT_NE(plain, 0u) << error;

    EXPECT_EQ(host.SetProperty(plain, "ValueReal", 2.5), 0);
    EXPECT_EQ(host.SetProperty(plain, "FontBold", int64_t{-1}), 0);
    for (const char* name : {"Text", "SelText", "ValueReal", "FontName", "Undo"}) {
      vbhost::Value value;
      EXPECT_EQ(host.GetProperty(amount, name, &value), 0) << name;
      EXPECT_EQ(host.GetProperty(plain, name, &value), 0) << name;
    }
    // Proves that the counts do move. Without it, the final checks would also pass if nothing had
    // ever been counted.
    EXPECT_NE(LiveCounts(), "") << "the controls hold their text blocks, windows and fonts";

    // The form goes first, because its controls run code that lives in the library.
    host.DestroyForm(form);
    EXPECT_TRUE(host.UnloadControlLibrary(library));
  }
  EXPECT_EQ(LiveObjects(), "") << "platform objects left alive";
  EXPECT_EQ(LiveCounts(), "") << "objects left alive";
}

// Test names may hold only letters, digits and underscores. 0x0100 becomes "Host0100", which fits
// the buffer with room to spare.
std::string VersionName(const ::testing::TestParamInfo<USHORT>& info) {
  char name[16];
  std::snprintf(name, sizeof name, "Host%04X", info.param);
  return name;
}

INSTANTIATE_TEST_SUITE_P(Control, ControlNothingLost,
                         ::testing::Values(USHORT{0x0100}, USHORT{0x0200}, USHORT{0x0300}),
                         VersionName);

}  // namespace
