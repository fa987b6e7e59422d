// Load, save, load: a form saved, loaded again and saved again gives the same bytes, for every
// property a form saves of every class, under every host version; the loaded control has the
// value that was saved; what a class starts with is left out of the file.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "form_test_support.h"

namespace {

using formtest::FileBytes;
using vbhost::Host;
using vbhost::PropertyView;
using vbhost::Value;

// A value of the property's type that differs from what the control started with.
Value Changed(const PropertyView& p, const Value& start) {
  const std::string name = p.name;
  switch (p.dataType) {
    case DT_HSZ: {
      // Text and FontName get plain values of their own. Any other text gets a quote, a backslash,
      // a tab and a byte outside ASCII, so that the file's escapes are put to use.
      if (name == "Text") return std::string("12.5");
      if (name == "FontName") return std::string("DejaVu Serif");
      return std::string("a \"quoted\" text \\ with\ta tab and \xE9");
    }
    case DT_BOOL:
      // True is -1 here, not 1: a start of 0 gives -1, and any other start gives 0.
      return int64_t{std::get<int64_t>(start) != 0 ? 0 : -1};
    case DT_ENUM:
      // Wraps round within 0 to enumMax: with enumMax 2, a start of 1 gives 2 and a start of 2
      // gives 0. An enumeration of a single value would come back unchanged and fail the check
      // that the change took.
      return int64_t{(std::get<int64_t>(start) + 1) % (p.enumMax + 1)};
    case DT_COLOR:
      // Two fixed colours, so that a control which starts with the first still gets a different
      // one.
      return int64_t{std::get<int64_t>(start) == 0x123456 ? 0x654321 : 0x123456};
    case DT_REAL: {
      const double v = std::get<double>(start);
      // Half of 0 is still 0, hence the 2.5. For other values halving only lowers the exponent, so
      // short of underflow no digits are lost: 8.25 gives 4.125.
      return v == 0 ? 2.5 : v / 2;
    }
    case DT_LONG:
      return int64_t{std::get<int64_t>(start) + 1000};
    default:
      // Takes the types not named above, with a small step. Their value must be held as an
      // int64_t, or std::get throws.
      return int64_t{std::get<int64_t>(start) + 3};
  }
}

std::string VersionName(USHORT version) {
  char name[16];
  // Four hexadecimal digits, so 0x0300 gives "host 0300": nine characters and the ending NUL,
  // within the 16.
  std::snprintf(name, sizeof name, "host %04X", version);
  return name;
}

// SaveLoadSave makes the trip and leaves the loaded form alive, so that a test can look its
// controls up by name afterwards. EveryPropertyAlone runs that trip once for each saved property
// and clears the forms itself; the other tests leave that to the destructor of HostWithLibrary.
class FormRoundTrip : public formtest::FormFileTest {
 protected:
  // Saves the form, destroys it, loads the file, saves that again: the two files' bytes.
  std::pair<std::string, std::string> SaveLoadSave(Host& host, HWND form) {
    const std::string first = Path("first.frm"), second = Path("second.frm");
    std::string error;
    EXPECT_TRUE(vbhost::SaveFormFile(host, form, "Invoice", "-- the code\n", first, &error))
        << error;
    // The form has to go before the load: its controls hold their names, and a load refuses a name
    // in use.
    host.DestroyForm(form);
    vbhost::FormFileError loadError;
    std::optional<vbhost::LoadedForm> loaded = vbhost::LoadFormFile(host, first, &loadError);
    EXPECT_TRUE(loaded) << loadError.Text();
    // ASSERT_TRUE returns nothing and so cannot be used in a function with a result. The empty
    // second text makes the caller's comparison with the first file fail as well.
    if (!loaded) return {FileBytes(first), ""};
    EXPECT_EQ(loaded->description.code, "-- the code\n");
    // Saves the code as it was read from the first file, so the code makes the round trip along
    // with the properties.
    EXPECT_TRUE(vbhost::SaveFormFile(host, loaded->form, "Invoice", loaded->description.code,
                                     second, &error))
        << error;
    return {FileBytes(first), FileBytes(second)};
  }

  // For each saved property of the class on its own: changed, saved, loaded and saved again.
  void EveryPropertyAlone(Host& host, const std::string& className, const std::string& context) {
    const vbhost::ModelView* model = host.FindModel(className);
    // A failed ASSERT leaves only this helper, not the test that called it: the next host version
    // is still tried.
    ASSERT_NE(model, nullptr) << className;
    int tried = 0;
    for (const PropertyView& p : model->properties) {
      if (!vbhost::IsSavedProperty(p)) continue;
      ++tried;
      SCOPED_TRACE(context + " " + className + "." + p.name);
      // A new form and control for each property, so that just one value is changed and a failure
      // points to that property.
      HWND form = host.CreateForm("Invoice", 300, 200);
      HCTL made = host.AddControl(form, className, "Amount", {});
      ASSERT_NE(made, 0u);
      Value start, set;
      ASSERT_EQ(host.GetPropertyByIndex(made, p.index, &start), 0);
      ASSERT_EQ(host.SetPropertyByIndex(made, p.index, Changed(p, start)), 0);
      // Read back rather than taken from Changed, because a control may keep a value in another
      // form than it was given, as Text does under a money layout.
      ASSERT_EQ(host.GetPropertyByIndex(made, p.index, &set), 0);
      ASSERT_NE(set, start) << "the changed value took";
      auto [first, second] = SaveLoadSave(host, form);
      // The line break and the six spaces tie the match to the start of a control's property line,
      // so a longer name that ends in this one does not count.
      EXPECT_NE(first.find("\n      " + p.name + " = "), std::string::npos) << first;
      EXPECT_EQ(first, second);
      // The handle in made went with its form, so the loaded control is found by its name.
      HCTL loaded = host.FindControl("Amount");
      ASSERT_NE(loaded, 0u);
      Value back;
      ASSERT_EQ(host.GetPropertyByIndex(loaded, p.index, &back), 0);
      EXPECT_EQ(back, set);
      // Frees the name Amount, so that the next property's load is not refused and its lookup
      // cannot find this control.
      for (HWND f : host.Forms()) host.DestroyForm(f);
    }
    // Without this the test would pass having tried nothing, should IsSavedProperty turn the
    // properties down.
    EXPECT_GT(tried, 10) << "the class saves its properties";
  }
};

TEST_F(FormRoundTrip, EveryPropertyOfKoRealInputUnderEveryHostVersion) {
  for (USHORT version : {USHORT{0x0100}, USHORT{0x0200}, USHORT{0x0300}}) {
    formtest::HostWithLibrary h(version);
    EveryPropertyAlone(h.host(), "KoRealInput", VersionName(version));
  }
}

TEST_F(FormRoundTrip, EveryPropertyOfKoRealInputChangedAtOnce) {
  formtest::HostWithLibrary h(0x0300);
  Host& host = h.host();
  HWND form = host.CreateForm("Every property", 300, 200);
  HCTL made = host.AddControl(form, "KoRealInput", "Amount", {});
  ASSERT_NE(made, 0u);
  const vbhost::ModelView* model = host.ControlModel(made);
  std::vector<std::pair<USHORT, Value>> set;
  for (const PropertyView& p : model->properties) {
    if (!vbhost::IsSavedProperty(p)) continue;
    Value start, now;
    ASSERT_EQ(host.GetPropertyByIndex(made, p.index, &start), 0) << p.name;
    ASSERT_EQ(host.SetPropertyByIndex(made, p.index, Changed(p, start)), 0) << p.name;
  }
  // A second pass, after all the values are set, because setting one property can change another:
  // Alignment, for one, can turn AutoHScroll off. A value noted during the first pass might no
  // longer hold at the save.
  for (const PropertyView& p : model->properties) {
    Value now;
    if (vbhost::IsSavedProperty(p) && host.GetPropertyByIndex(made, p.index, &now) == 0) {
      set.emplace_back(p.index, now);
    }
  }
  auto [first, second] = SaveLoadSave(host, form);
  EXPECT_EQ(first, second);
  HCTL loaded = host.FindControl("Amount");
  ASSERT_NE(loaded, 0u);
  for (const auto& [index, value] : set) {
    Value back;
    ASSERT_EQ(host.GetPropertyByIndex(loaded, index, &back), 0);
    // Takes a property's index to be its place in the model's list.
    EXPECT_EQ(back, value) << model->properties[index].name;
  }
}

TEST_F(FormRoundTrip, AControlAsItStartsSavesItsRectangleOnlyAndTheFormItsOwnLines) {
  formtest::HostWithLibrary h(0x0300);
  Host& host = h.host();
  HWND form = host.CreateForm("Plain", 240, 120);
  ASSERT_NE(host.AddControl(form, "KoRealInput", "Amount",
                            {{"Left", int64_t{8}},
                             {"Top", int64_t{12}},
                             {"Width", int64_t{100}},
                             {"Height", int64_t{24}}}),
            0u);
  const std::string path = Path("plain.frm");
  std::string error;
  const std::string before = formtest::LiveCounts();
  ASSERT_TRUE(vbhost::SaveFormFile(host, form, "Plain", "", path, &error)) << error;
  EXPECT_EQ(formtest::LiveCounts(), before)
      << "the control that showed the starting values is gone";
  // The whole file is compared, so a further property line would fail. The rectangle's lines come
  // in another order than the one given to AddControl, and with no code the file stops after End.
  EXPECT_EQ(FileBytes(path),
            "Begin Form Plain\n"
            "   Caption = \"Plain\"\n"
            "   Width = 240\n"
            "   Height = 120\n"
            "   Begin KoRealInput Amount\n"
            "      Height = 24\n"
            "      Left = 8\n"
            "      Top = 12\n"
            "      Width = 100\n"
            "   End\n"
            "End\n");
  EXPECT_EQ(formtest::FolderNames(folder_), std::vector<std::string>{"plain.frm"})
      << "no temporary file is left";
}

TEST_F(FormRoundTrip, AValueThatAnotherSavedPropertyWouldChangeAsItLoadsIsSavedToo) {
  formtest::HostWithLibrary h(0x0300);
  Host& host = h.host();
  HWND form = host.CreateForm("F", 240, 120);
  HCTL amount = host.AddControl(form, "KoRealInput", "Amount", {});
  ASSERT_NE(amount, 0u);
  // Centring turns horizontal scrolling off; turned on again it has its starting value, which
  // a load from Alignment = 2 alone would not give back.
  ASSERT_EQ(host.SetProperty(amount, "Alignment", int64_t{2}), 0);
  // Has to come after Alignment: set before it, the scrolling would be turned off again and would
  // no longer have its starting value.
  ASSERT_EQ(host.SetProperty(amount, "AutoHScroll", int64_t{-1}), 0);
  auto [first, second] = SaveLoadSave(host, form);
  EXPECT_NE(first.find("      Alignment = 2\n"), std::string::npos) << first;
  EXPECT_NE(first.find("      AutoHScroll = -1\n"), std::string::npos) << first;
  EXPECT_EQ(first, second);
  Value back;
  ASSERT_EQ(host.GetProperty(host.FindControl("Amount"), "AutoHScroll", &back), 0);
  // Holds only if the load leaves the scrolling on after Alignment = 2 has had its effect.
  EXPECT_EQ(back, Value(int64_t{-1}));
}

TEST_F(FormRoundTrip, ATextThatALoadGivesFromTheOtherPropertiesIsLeftOut) {
  formtest::HostWithLibrary h(0x0300);
  Host& host = h.host();
  HWND form = host.CreateForm("F", 240, 120);
  // The money layout formats the empty text as "$0.00" under this locale; saved, that text
  // would tie the file to the locale it was saved under.
  HCTL plain = host.AddControl(form, "KoRealInput", "Plain", {{"MoneyFormat", int64_t{-1}}});
  // The layout turns "12.5" into "$12.50", and it is this formatted text that the file holds and
  // the load has to take back.
  HCTL typed = host.AddControl(form, "KoRealInput", "Typed",
                               {{"MoneyFormat", int64_t{-1}}, {"Text", std::string("12.5")}});
  ASSERT_NE(plain, 0u);
  ASSERT_NE(typed, 0u);
  Value text;
  ASSERT_EQ(host.GetProperty(plain, "Text", &text), 0);
  // Makes sure the control does show "$0.00"; otherwise its absence from the file would prove
  // nothing.
  EXPECT_EQ(text, Value(std::string("$0.00")));
  auto [first, second] = SaveLoadSave(host, form);
  EXPECT_EQ(first.find("Text = \"$0.00\""), std::string::npos) << first;
  EXPECT_NE(first.find("      Text = \"$12.50\"\n"), std::string::npos) << first;
  EXPECT_EQ(first, second);
}

TEST_F(FormRoundTrip, SavingTellsTheProgramNothingOfTheControlThatShowsTheStartingValues) {
  formtest::HostWithLibrary h(0x0300);
  Host& host = h.host();
  std::vector<std::string> seen;
  host.SetEventSink([&](vbhost::FiredEvent& ev) { seen.push_back(ev.control + "_" + ev.event); });
  int traced = 0;
  host.SetTraceHook([&](const vbhost::TraceEntry&) { ++traced; });
  HWND form = host.CreateForm("F", 240, 120);
  ASSERT_NE(host.AddControl(form, "KoRealInput", "Amount", {{"Text", std::string("5")}}), 0u);
  // Drops what making the form and the control recorded, so that what follows comes from the save
  // alone.
  seen.clear();
  traced = 0;
  std::string error;
  ASSERT_TRUE(vbhost::SaveFormFile(host, form, "F", "", Path("f.frm"), &error)) << error;
  EXPECT_EQ(seen, std::vector<std::string>{});
  // The saved control's own properties are read through the machinery, which the trace sees.
  EXPECT_GT(traced, 0);
  // The hooks refer to seen and traced, which are destroyed before h. Left in place, they could be
  // called on dead variables while h takes down its form and library.
  host.SetTraceHook(nullptr);
  host.SetEventSink(nullptr);
}

TEST_F(FormRoundTrip, ASaveThatFailsLeavesTheFileAsItWasAndNoTemporaryFile) {
  formtest::HostWithLibrary h(0x0300);
  Host& host = h.host();
  HWND form = host.CreateForm("F", 240, 120);
  const std::string path = Path("kept.frm");
  formtest::PutFile(path, "the old form\n");
  std::string error;
  // The form name is turned down here although the path is good, so the old file must survive a
  // failure that has nothing to do with writing.
  EXPECT_FALSE(vbhost::SaveFormFile(host, form, "not a name", "", path, &error));
  EXPECT_NE(error.find("no form name"), std::string::npos) << error;
  // The folder does not exist, so this save fails at a later step than the one above: when it
  // makes its temporary file.
  EXPECT_FALSE(vbhost::SaveFormFile(host, form, "F", "", Path("no/such/folder/f.frm"), &error));
  EXPECT_NE(error.find("no temporary file"), std::string::npos) << error;
  EXPECT_EQ(FileBytes(path), "the old form\n");
  EXPECT_EQ(formtest::FolderNames(folder_), std::vector<std::string>{"kept.frm"});
  ASSERT_TRUE(vbhost::SaveFormFile(host, form, "F", "", path, &error)) << error;
  // The new text stands at the very start of the file, so it was not added after the old form.
  EXPECT_EQ(FileBytes(path).rfind("Begin Form F\n", 0), 0u) << "replaced whole";
  EXPECT_EQ(formtest::FolderNames(folder_), std::vector<std::string>{"kept.frm"});
}

TEST_F(FormRoundTrip, ASaveToWhatIsNoFileIsRefusedAndLeavesItWhatItWas) {
  formtest::HostWithLibrary h(0x0300);
  Host& host = h.host();
  HWND form = host.CreateForm("F", 240, 120);
  const std::string folder = Path("a folder");
  const std::string pipe = Path("a pipe");
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  // Opening a pipe for writing normally waits for a reader, and there is none here: a save that
  // opened it before checking what it is could hang the test.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {folder, pipe}) {
    std::string error;
    EXPECT_FALSE(vbhost::SaveFormFile(host, form, "F", "", path, &error)) << path;
    EXPECT_NE(error.find("is not a file"), std::string::npos) << error;
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  // A link to a form file is followed: the file it names gets the form, and the link stays.
  const std::string file = Path("real.frm");
  const std::string link = Path("link.frm");
  formtest::PutFile(file, "the old form\n");
  std::filesystem::create_symlink(file, link);
  std::string error;
  ASSERT_TRUE(vbhost::SaveFormFile(host, form, "F", "", link, &error)) << error;
  // A rename onto the link's own path would put a plain file in its place, so the save has to work
  // on the file the link names.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(FileBytes(file).rfind("Begin Form F\n", 0), 0u);
}

}  // namespace
