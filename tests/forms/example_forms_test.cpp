// The form files under examples/ and the scenarios' are as the designer saves them: loaded and
// saved again, each gives its own bytes back, code and all.
#include "form_test_support.h"

namespace {

class ExampleForms : public formtest::FormFileTest {};

TEST_F(ExampleForms, EachLoadsAndSavesAsTheSameBytes) {
  const std::string examples = KOREAL_EXAMPLES, scenarios = KOREAL_SCENARIO_FORMS;
  for (const std::string& path :
       {examples + "/demo_form.frm", scenarios + "/order.frm", scenarios + "/form_file_runs.frm"}) {
    SCOPED_TRACE(path);
    formtest::HostWithLibrary h(0x0300);
    vbhost::FormFileError error;
    std::optional<vbhost::LoadedForm> loaded = vbhost::LoadFormFile(h.host(), path, &error);
    ASSERT_TRUE(loaded) << error.Text();
    const std::string saved = Path("saved.frm");
    std::string why;
    ASSERT_TRUE(vbhost::SaveFormFile(h.host(), loaded->form, loaded->description.name,
                                     loaded->description.code, saved, &why))
        << why;
    EXPECT_EQ(formtest::FileBytes(saved), formtest::FileBytes(path));
  }
}

}  // namespace
