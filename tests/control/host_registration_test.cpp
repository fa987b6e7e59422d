// The library in the host: which model each host version registers, what VBGETMODELINFO
// answers for it, and how the host decodes it. The host runs in strict mode throughout.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "loaded_library.h"
#include "vbhost/host.h"

namespace {

using InitFn = BOOL(USHORT, BOOL);

// A host version, the model version the library should register for it, and the number of events
// in that model.
struct VersionCase {
  USHORT host;
  USHORT model;
  size_t events;
};
// The highest model not above the host's version is expected: 0x01FF still gets 0x0100, 0x02FF
// still gets 0x0200, and 0x0400 falls back to 0x0300.
constexpr VersionCase kVersionCases[] = {
    {0x0100, 0x0100, 11}, {0x01FF, 0x0100, 11}, {0x0200, 0x0200, 20},
    {0x02FF, 0x0200, 20}, {0x0300, 0x0300, 20}, {0x0400, 0x0300, 20},
};

// Googletest calls this to show a parameter. std::hex stays in force on the stream, so the model
// is printed in hexadecimal too.
void PrintTo(const VersionCase& c, std::ostream* os) {
  *os << "host 0x" << std::hex << c.host << ", model 0x" << c.model;
}

// Gives each test a strict host of its own between two resets of the Win16 state.
class ControlHostRegistration : public ::testing::Test {
 protected:
  void SetUp() override {
    win16::ResetForTest();
    host_ = std::make_unique<vbhost::Host>();
    host_->SetStrict(true);
  }
  void TearDown() override {
    // The host goes first, then the library, and only then are live objects counted: anything
    // either still held would be reported as left over.
    host_.reset();
    // Win16 LoadLibrary answers errors with values below 32. A test that loads through the host
    // leaves instance_ at 0 and unloads the library itself.
    if (instance_ >= 32) FreeLibrary(instance_);
    EXPECT_EQ(LiveObjects(), "") << "objects left alive";
    win16::ResetForTest();
  }

  // The library loaded without the host's help, so that a test can call VBINITCC with any
  // version, also those that the host itself cannot be set to.
  InitFn* LoadDirectly() {
    instance_ = LoadLibrary(KOINREL_PATH);
    EXPECT_GE(instance_, 32);
    // The entry's address is segmented, so MapSL turns it into a flat pointer that can be called.
    return reinterpret_cast<InitFn*>(MapSL(GetProcAddress(instance_, "VBINITCC")));
  }

  // Shared by the registered model and the one read through VBGETMODELINFO. A failing ASSERT in
  // here ends only this helper; the calling test goes on.
  void ExpectDecodedModel(const vbhost::ModelView& m, const VersionCase& c) {
    EXPECT_EQ(m.version, c.model);
    EXPECT_EQ(m.className, "KoRealInput");
    EXPECT_EQ(m.properties.size(), 69u);
    EXPECT_EQ(m.events.size(), c.events);
    const vbhost::PropertyView* valignment = m.FindProperty("VAlignment");
    ASSERT_NE(valignment, nullptr);
    // The last place in a zero-based list of 69, so a property lost or added before it shows up
    // here.
    EXPECT_EQ(valignment->index, 68);
    const vbhost::EventView* lostFocus = m.FindEvent("LostFocus");
    ASSERT_NE(lostFocus, nullptr);
    // The last of the 11 events of model 0x0100; the models with 20 events must keep it at the
    // same index.
    EXPECT_EQ(lostFocus->index, 10);
    // Model 0x0100 must decode with neither of these two fields, 0x0200 with the value property
    // alone, and 0x0300 with both.
    EXPECT_EQ(m.valueProperty.has_value(), c.model >= 0x0200);
    EXPECT_EQ(m.controlVersion.has_value(), c.model >= 0x0300);
  }

  std::unique_ptr<vbhost::Host> host_;
  HINSTANCE instance_ = 0;
};

class HostVersion : public ControlHostRegistration,
                    public ::testing::WithParamInterface<VersionCase> {};

TEST_P(HostVersion, RegistersItsModelAndModelInfoAgrees) {
  const VersionCase& c = GetParam();
  InitFn* init = LoadDirectly();
  ASSERT_NE(init, nullptr);
  EXPECT_NE(init(c.host, TRUE), 0) << "the host accepted the model";

  std::vector<const vbhost::ModelView*> models = host_->ModelsOf(instance_);
  // An ASSERT, because the next line reads the first element.
  ASSERT_EQ(models.size(), 1u) << "one model per VBINITCC, registered with the instance";
  ExpectDecodedModel(*models[0], c);

  std::string error;
  std::optional<vbhost::ModelInfoView> info = host_->QueryModelInfo(instance_, c.host, &error);
  ASSERT_TRUE(info.has_value()) << error;
  EXPECT_EQ(info->version, c.model);
  ASSERT_EQ(info->models.size(), 1u);
  EXPECT_EQ(info->models[0].farModel, models[0]->farModel) << "the very model registered";
  ExpectDecodedModel(info->models[0], c);
}

TEST_F(ControlHostRegistration, ARefusedRegistrationIsPassedOn) {
  InitFn* init = LoadDirectly();
  ASSERT_NE(init, nullptr);
  ASSERT_NE(init(0x0300, TRUE), 0);
  // The class is registered already, so the host refuses the second model of the same name.
  EXPECT_EQ(init(0x0300, TRUE), 0);
  // The refused call neither adds a model nor removes the first one.
  EXPECT_EQ(host_->ModelsOf(instance_).size(), 1u);
}

// The standard events of the version 3 model reach a program with their usual parameters.
TEST_F(ControlHostRegistration, StandardEventsCarryTheirUsualParameters) {
  std::string error;
  HINSTANCE library = host_->LoadControlLibrary(KOINREL_PATH, &error);
  ASSERT_NE(library, 0) << error;
  const vbhost::ModelView* m = host_->FindModel("KoRealInput");
  ASSERT_NE(m, nullptr);
  const struct {
    const char* event;
    std::vector<std::string> params;
  } cases[] = {
      {"DragDrop", {"Source", "X", "Y"}},
      {"DragOver", {"Source", "X", "Y", "State"}},
      {"GotFocus", {}},
      {"KeyDown", {"KeyCode", "Shift"}},
      {"KeyPress", {"KeyAscii"}},
      {"KeyUp", {"KeyCode", "Shift"}},
      {"LostFocus", {}},
      {"LinkClose", {}},
      {"LinkError", {"LinkErr"}},
      {"LinkNotify", {}},
      {"LinkOpen", {"Cancel"}},
      {"Click", {}},
      {"DblClick", {}},
      {"MouseDown", {"Button", "Shift", "X", "Y"}},
      {"MouseMove", {"Button", "Shift", "X", "Y"}},
      {"MouseUp", {"Button", "Shift", "X", "Y"}},
  };
  for (const auto& c : cases) {
    const vbhost::EventView* e = m->FindEvent(c.event);
    ASSERT_NE(e, nullptr) << c.event;
    EXPECT_TRUE(e->standard) << c.event;
    // Compares number, names and order of the parameters; an empty list demands an event without
    // any.
    EXPECT_EQ(e->paramNames, c.params) << c.event;
  }
  EXPECT_TRUE(host_->UnloadControlLibrary(library));
}

// The host itself can be set only to the three versions that it is.
constexpr VersionCase kHostOwnVersions[] = {
    {0x0100, 0x0100, 11}, {0x0200, 0x0200, 20}, {0x0300, 0x0300, 20}};

// A fixture class of its own, so that these tests run with the host's three versions and not with
// all six of kVersionCases.
class HostLoad : public ControlHostRegistration,
                 public ::testing::WithParamInterface<VersionCase> {};

TEST_P(HostLoad, LoadsAndUnloadsTheLibrary) {
  const VersionCase& c = GetParam();
  // Must come before the load, during which the library registers the model that suits the host's
  // version.
  ASSERT_TRUE(host_->SetVersion(c.host));
  std::string error;
  HINSTANCE library = host_->LoadControlLibrary(KOINREL_PATH, &error);
  ASSERT_NE(library, 0) << error;
  std::vector<const vbhost::ModelView*> models = host_->ModelsOf(library);
  ASSERT_EQ(models.size(), 1u);
  ExpectDecodedModel(*models[0], c);
  // The class name must lead to this same model while the library is loaded, and to nothing after
  // the unload.
  EXPECT_EQ(host_->FindModel("KoRealInput"), models[0]);
  EXPECT_TRUE(host_->UnloadControlLibrary(library));
  EXPECT_EQ(host_->FindModel("KoRealInput"), nullptr);
}

// Test names may hold only letters, digits and underscores and must differ within a suite: 0x01FF
// gives Host01FF, which fits the buffer with its NUL.
std::string VersionName(const ::testing::TestParamInfo<VersionCase>& info) {
  char name[16];
  std::snprintf(name, sizeof name, "Host%04X", info.param.host);
  return name;
}

INSTANTIATE_TEST_SUITE_P(Control, HostVersion, ::testing::ValuesIn(kVersionCases), VersionName);
INSTANTIATE_TEST_SUITE_P(Control, HostLoad, ::testing::ValuesIn(kHostOwnVersions), VersionName);

}  // namespace
