// Loading control libraries and reading their models: every MODEL field by the model's
// version, the property and event lists decoded, and clear failures.
#include "host_test_support.h"
#include "win16/live_objects.h"
#include "win16/user.h"

namespace hosttest {
namespace {

using HostLibrary = HostFixture;

// Compares the models that the host decoded from the test control library with tables of expected
// values, then checks what loading and unloading leave behind. In a property row the standard flag
// decides what is compared: the standard number for a standard entry, the offset and flags for one
// of the control's own. The fixture has already loaded the library under version 3, so the tests
// for an older host set the version earlier, and the test of failed loads makes its own host with
// nothing loaded.
struct PropertyRow {
  USHORT index;
  const char* name;
  bool standard;
  USHORT stdNumber;  // for a standard entry
  BYTE dataType;
  USHORT offset;
  ULONG flagBits;  // PF_ bits above the data type
};

TEST_F(HostLibrary, TheRegisteredModelIsDecodedFieldByField) {
  std::vector<const vbhost::ModelView*> models = host_->ModelsOf(library_);
  // Stops the test here if the list is empty, since the next line takes its first element.
  ASSERT_EQ(models.size(), 1u);
  const vbhost::ModelView& m = *models[0];
  EXPECT_EQ(m.version, kHostVersion3);
  EXPECT_EQ(m.flags, MODEL_FOCUSOK | MODEL_INITMSG | MODEL_LOADMSG);
  EXPECT_EQ(m.classStyle, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS);
  EXPECT_EQ(m.windowStyle, WS_CHILD);
  EXPECT_EQ(m.extraBytes, sizeof(testctl::Record));
  EXPECT_EQ(m.defaultName, "Test");
  EXPECT_EQ(m.className, "TestCtl");
  EXPECT_EQ(m.parentClassName, "");
  EXPECT_EQ(m.defaultProperty, testctl::kCaption);
  EXPECT_EQ(m.defaultEvent, testctl::kChanged);
  EXPECT_EQ(m.valueProperty, std::optional<BYTE>(testctl::kCaption));
  EXPECT_EQ(m.controlVersion, std::optional<USHORT>(1));
  // The addresses are compared: lookup must give the very model listed for the library, and it
  // ignores case in the class name.
  EXPECT_EQ(host_->FindModel("testctl"), &m);
  ASSERT_EQ(m.properties.size(), testctl::kPropertyCount);
  ASSERT_EQ(m.events.size(), testctl::kEventCount);
}

TEST_F(HostLibrary, ThePropertyListGivesIndexNameTypeOffsetAndFlags) {
  // A selection of the list, so the indexes have gaps. Offsets are places in the control's record:
  // RealValue takes 4 bytes from 0x0E, up to CheckedValue at 0x12, whose 2 bytes end at MsgLong's
  // 0x14. Caption travels by messages in both directions, so its offset is 0.
  const PropertyRow rows[] = {
      {0, "CtlName", true, kStdCtlName, DT_HSZ, 0, 0},
      {2, "BackColor", true, kStdBackColor, DT_COLOR, 0, 0},
      {7, "ShortValue", false, 0, DT_SHORT, 0x00,
       PF_GETDATA | PF_SETDATA | PF_SAVEDATA | PF_DEFVAL},
      {11, "ChoiceValue", false, 0, DT_ENUM, 0x0C, PF_GETDATA | PF_SETDATA | PF_SAVEDATA},
      {12, "RealValue", false, 0, DT_REAL, 0x0E, PF_GETDATA | PF_SETDATA | PF_SAVEDATA},
      {13, "CheckedValue", false, 0, DT_SHORT, 0x12,
       PF_GETDATA | PF_SETDATA | PF_SETCHECK | PF_SAVEDATA},
      {14, "MsgLong", false, 0, DT_LONG, 0x14, PF_GETDATA | PF_SETMSG | PF_SAVEDATA},
      {16, "Caption", false, 0, DT_HSZ, 0, PF_GETMSG | PF_SETMSG | PF_SAVEDATA},
      {18, "StalePointer", false, 0, DT_SHORT, 0, PF_SETMSG | PF_NOSHOW},
      {23, "FontSize", true, kStdFontSize, DT_REAL, 0, 0},
      {27, "DataChanged", true, kStdDataChanged, DT_BOOL, 0, 0},
  };
  const vbhost::ModelView& m = *host_->FindModel("TestCtl");
  for (const PropertyRow& row : rows) {
    SCOPED_TRACE(row.name);
    const vbhost::PropertyView* p = m.FindProperty(row.name);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->index, row.index);
    EXPECT_EQ(p->standard, row.standard);
    EXPECT_EQ(p->dataType, row.dataType);
    if (row.standard) {
      EXPECT_EQ(p->stdNumber, row.stdNumber);
      // The zeros given for a standard row's offset and flags only fill the columns and are not
      // expected values.
      continue;
    }
    EXPECT_EQ(p->offset, row.offset);
    // The decoded flags keep the data type in their low bits, so it is joined to the row's PF_
    // bits before comparing.
    EXPECT_EQ(p->flags, row.flagBits | row.dataType);
  }
  const vbhost::PropertyView* choice = m.FindProperty("ChoiceValue");
  const std::vector<std::string> texts = {"0 - Zero", "1 - One", "2 - Two"};
  EXPECT_EQ(choice->enumTexts, texts);
  // The highest choice counts from 0, so three texts give 2.
  EXPECT_EQ(choice->enumMax, 2);
}

TEST_F(HostLibrary, TheEventListGivesParameterTypesAndNames) {
  const vbhost::ModelView& m = *host_->FindModel("TestCtl");
  const vbhost::EventView* notify = m.FindEvent("Notify");
  ASSERT_NE(notify, nullptr);
  EXPECT_EQ(notify->index, testctl::kNotify);
  EXPECT_FALSE(notify->standard);
  EXPECT_EQ(notify->paramTypes, (std::vector<USHORT>{ET_I2, ET_HLSTR}));
  // Each parameter takes a far pointer of two words, the integer included, because arguments go by
  // reference: 2 x 2 = 4.
  EXPECT_EQ(notify->paramWords, 4);
  EXPECT_EQ(notify->profile, "Count As Integer, Message As String");
  EXPECT_EQ(notify->paramNames, (std::vector<std::string>{"Count", "Message"}));
  const vbhost::EventView* mouse = m.FindEvent("MouseDown");
  ASSERT_NE(mouse, nullptr);
  EXPECT_TRUE(mouse->standard);
  EXPECT_EQ(mouse->stdNumber, kEvMouseDown);
  EXPECT_EQ(mouse->paramNames, (std::vector<std::string>{"Button", "Shift", "X", "Y"}));
}

// What a model of one version carries: whether the two optional fields are present, and how long
// its event list is.
struct InfoCase {
  USHORT version;
  bool hasValueProperty;
  bool hasControlVersion;
  size_t events;
};

TEST_F(HostLibrary, ModelInformationIsDecodedByTheModelsVersion) {
  const InfoCase cases[] = {
      {kHostVersion1, false, false, testctl::kEventCountV1},
      {kHostVersion2, true, false, testctl::kEventCount},
      {kHostVersion3, true, true, testctl::kEventCount},
  };
  for (const InfoCase& c : cases) {
    SCOPED_TRACE(c.version);
    std::string error;
    // The library stays loaded under the version 3 host and is asked for its models as each
    // version would see them.
    std::optional<vbhost::ModelInfoView> info = host_->QueryModelInfo(library_, c.version, &error);
    ASSERT_TRUE(info.has_value()) << error;
    EXPECT_EQ(info->version, c.version);
    ASSERT_EQ(info->models.size(), 1u);
    const vbhost::ModelView& m = info->models[0];
    EXPECT_EQ(m.version, c.version);
    // Presence is compared, not the value: 0 is a real property index, so a missing field must not
    // be read as 0.
    EXPECT_EQ(m.valueProperty.has_value(), c.hasValueProperty);
    EXPECT_EQ(m.controlVersion.has_value(), c.hasControlVersion);
    EXPECT_EQ(m.events.size(), c.events);
    EXPECT_EQ(m.className, "TestCtl");
  }
}

TEST_F(HostLibrary, TheVersionIsFixedOnceALibraryIsLoaded) {
  // The fixture has loaded the library by now, so the change is refused and version 3 stays in
  // force.
  EXPECT_FALSE(host_->SetVersion(kHostVersion1));
  EXPECT_EQ(VBGetVersion(), kHostVersion3);
}

class HostLibraryV1 : public HostFixture {
  // Called by the fixture ahead of the load; later the same call would be refused.
  void ConfigureHost(Host& host) override { ASSERT_TRUE(host.SetVersion(kHostVersion1)); }
};

TEST_F(HostLibraryV1, AVersion1HostRegistersTheVersion1Model) {
  const vbhost::ModelView* m = host_->FindModel("TestCtl");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->version, kHostVersion1);
  EXPECT_FALSE(m->valueProperty.has_value());
  // Click is not in the shorter version 1 event list, and lookup gives null for it.
  EXPECT_EQ(m->FindEvent("Click"), nullptr);
  EXPECT_EQ(VBGetVersion(), kHostVersion1);
}

TEST(HostLibraryLoad, FailuresAreReportedAndLeaveNothingLoaded) {
  win16::ResetForTest();
  Host host;
  // The second library gets far enough to answer 0, so its module has to be released again for the
  // count to return to this figure.
  int32_t modules = win16::LiveCount("modules");
  struct {
    const char* path;
    const char* reason;
  } cases[] = {
      {"/nonexistent/ctl.vbx", "no control library"},
      {REFUSECTL_PATH, "answered 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_EQ(host.LoadControlLibrary(c.path, &error), 0);
    // Only part of the message is searched for, so the rest of its wording may change.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(win16::LiveCount("modules"), modules);
  }
  EXPECT_TRUE(host.SetVersion(kHostVersion2));  // nothing loaded: still open
}

TEST_F(HostLibrary, ALibraryWithLiveControlsStaysLoaded) {
  HCTL ctl = Add("Holds");
  // A refused unload must leave the library working, as the control is still alive; once it is
  // destroyed, the same call succeeds.
  EXPECT_FALSE(host_->UnloadControlLibrary(library_));
  host_->DestroyControl(ctl);
  EXPECT_TRUE(host_->UnloadControlLibrary(library_));
  EXPECT_EQ(host_->FindModel("TestCtl"), nullptr);
  WNDCLASS wc{};
  // The window class must go together with the model, since its window procedure lies in the
  // unloaded library.
  EXPECT_FALSE(GetClassInfo(0, "TestCtl", &wc));
}

}  // namespace
}  // namespace hosttest
