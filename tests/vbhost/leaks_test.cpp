// Nothing is lost: a form with controls that made fonts, strings and text blocks, destroyed,
// and the libraries unloaded, leaves every live count of the platform and the host at zero.
#include "host_test_support.h"
#include "win16/live_objects.h"

namespace hosttest {
namespace {

std::string Counts() {
  std::string all;
  for (const vbhost::LiveCount& c : Host::LiveCounts()) {
    all += c.kind + "=" + std::to_string(c.count) + " ";
  }
  return all;
}

TEST(HostLeaks, AClosedFormAndUnloadedLibrariesLeaveEveryCountAtZero) {
  win16::ResetForTest();
  {
    Host host;
    std::string error;
    HINSTANCE test = host.LoadControlLibrary(TESTCTL_PATH, &error);
    ASSERT_NE(test, 0) << error;
    HINSTANCE text = host.LoadControlLibrary(TEXTCTL_PATH, &error);
    ASSERT_NE(text, 0) << error;
    HWND form = host.CreateForm("Leaks", 200, 100);
    HCTL a = host.AddControl(form, "TestCtl", "A", {{"Caption", std::string("x")}}, &error);
    ASSERT_NE(a, 0u) << error;
    ASSERT_NE(host.AddControl(form, "TextCtl", "B", {}, &error), 0u) << error;
    ASSERT_EQ(host.SetProperty(a, "FontSize", 10.0), 0);
    ASSERT_EQ(host.SetProperty(a, "FireNotify", std::string("y")), 0);
    vbhost::Value v;
    ASSERT_EQ(host.GetProperty(a, "Caption", &v), 0);
    ASSERT_EQ(host.GetProperty(a, "FontName", &v), 0);
    host.DestroyForm(form);
    EXPECT_TRUE(host.UnloadControlLibrary(test));
    EXPECT_TRUE(host.UnloadControlLibrary(text));
  }
  for (const vbhost::LiveCount& c : Host::LiveCounts()) {
    EXPECT_EQ(c.count, 0) << c.kind << " (all: " << Counts() << ")";
  }
  EXPECT_EQ(win16::LiveCount("host strings"), 0);
}

}  // namespace
}  // namespace hosttest
