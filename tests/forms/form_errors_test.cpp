// Bad form files: each load fails with the file, the line and what is wrong, makes nothing
// (no form, no control, every live count back where it was) and leaves the file as it was.
#include "form_test_support.h"

namespace {

// Feeds broken form files to LoadFormFile and checks both the error it reports and what is left in
// the host afterwards. A table case pairs a file's text with the line, message part and error
// number expected; one loop writes it to the scratch folder, loads it and compares the live counts
// with those taken before the first case. Separate tests cover paths that cannot be read, a name
// held by a control of another form, and a property that only some host versions have.
struct BadFile {
  const char* name;
  std::string text;
  // Counted from 1. For a block without an End it is the line of its Begin, not the end of the
  // file: 2 in "an unterminated block".
  int line;
  // Only a part of the message: it is looked for with find, so the words around it may change.
  const char* says;
  ERR error;  // the host's error number the failure carries, 0 for none
};

std::string Form(const std::string& controls) {
  return "Begin Form F\n   Caption = \"F\"\n" + controls + "End\n-- code\n";
}

class FormErrors : public formtest::FormFileTest {};

TEST_F(FormErrors, ABadFileNamesItsLineAndLeavesNothingMadeAndTheFileUnchanged) {
  // In "the second control bad" the lines run Begin A 3, Left 4, End 5, Begin B 6, Spin 7. The
  // fault comes after a whole good control, so the checks below also show that A does not outlive
  // the failed load.
  const BadFile cases[] = {
      {"an unknown class", Form("   Begin NoSuchBox A\n   End\n"), 3,
       "no loaded control library has the class NoSuchBox", 0},
      {"an unknown property",
       Form("   Begin KoRealInput A\n      Left = 1\n      Colour = 5\n   End\n"), 5,
       "the class KoRealInput has no property Colour", 438},
      {"a property a form does not save",
       Form("   Begin KoRealInput A\n      ValueReal = 5.0\n   End\n"), 4,
       "ValueReal of KoRealInput is not saved with a form", 438},
      {"a run-time standard property", Form("   Begin KoRealInput A\n      hWnd = 5\n   End\n"), 4,
       "not saved with a form", 438},
      {"an enumeration the host refuses",
       Form("   Begin KoRealInput A\n      Alignment = 7\n   End\n"), 4,
       "Alignment = 7 was refused by A with error 380", 380},
      {"a value the control refuses",
       Form("   Begin KoRealInput A\n      Top = 2\n      SpinDelay = -5\n   End\n"), 5,
       "SpinDelay = -5 was refused by A with error 380", 380},
      {"a short outside 16 bits", Form("   Begin KoRealInput A\n      BevelSize = 40000\n   End\n"),
       4, "BevelSize = 40000 was refused by A with error 6", 6},
      {"a width outside 16 bits", Form("   Begin KoRealInput A\n      Width = 40000\n   End\n"), 4,
       "Width = 40000 is outside the 16-bit range of a size (0 to 32767)", 6},
      {"a negative height", Form("   Begin KoRealInput A\n      Height = -2\n   End\n"), 4,
       "outside the 16-bit range of a size", 6},
      {"a left outside 16 bits", Form("   Begin KoRealInput A\n      Left = -32769\n   End\n"), 4,
       "outside the 16-bit range of a position (-32768 to 32767)", 6},
      {"a number for a text", Form("   Begin KoRealInput A\n      Text = 5\n   End\n"), 4,
       "Text takes a text in quotes", 13},
      {"a text for a number", Form("   Begin KoRealInput A\n      Left = \"5\"\n   End\n"), 4,
       "Left takes a number", 13},
      {"a real for a whole number", Form("   Begin KoRealInput A\n      Width = 1.5\n   End\n"), 4,
       "Width takes a whole number", 13},
      {"the second control bad",
       Form("   Begin KoRealInput A\n      Left = 1\n   End\n   Begin KoRealInput B\n      "
            "Spin = 3\n   End\n"),
       7, "Spin = 3 was refused by B with error 380", 380},
      {"an unterminated block", "Begin Form F\n   Begin KoRealInput A\n      Left = 1\n", 2,
       "Begin KoRealInput A has no End", 0},
      {"a duplicate name", Form("   Begin KoRealInput A\n   End\n   Begin KoRealInput A\n   End\n"),
       5, "a second control is named A", 0},
      {"a binary file",
       std::string("\x7F"
                   "ELF\x02\x01\x01\0\0\0",
                   10),
       1, "not a text file", 0},
  };
  // One host serves all the cases, so a control left behind by one would also hold the name A
  // against the cases after it.
  formtest::HostWithLibrary h(0x0300);
  vbhost::Host& host = h.host();
  // Taken once the host and its library are up, so that whatever they keep alive counts on both
  // sides of the comparison.
  const std::string before = formtest::LiveCounts();
  for (const BadFile& c : cases) {
    const std::string path = Path("bad.frm");
    // PutFile truncates, so the one path can serve each case in turn.
    formtest::PutFile(path, c.text);
    vbhost::FormFileError error;
    std::optional<vbhost::LoadedForm> loaded = vbhost::LoadFormFile(host, path, &error);
    EXPECT_FALSE(loaded) << c.name;
    EXPECT_EQ(error.line, c.line) << c.name << ": " << error.Text();
    EXPECT_NE(error.message.find(c.says), std::string::npos) << c.name << ": " << error.Text();
    EXPECT_EQ(error.error, c.error) << c.name << ": " << error.Text();
    // rfind from position 0 can only match at the start, so this asks for a prefix: the path, then
    // for example ":3: ".
    EXPECT_EQ(error.Text().rfind(path + ":" + std::to_string(c.line) + ": ", 0), 0u) << c.name;
    EXPECT_EQ(formtest::FileBytes(path), c.text) << c.name << ": the file is only read";
    EXPECT_EQ(host.Forms(), std::vector<HWND>{}) << c.name << ": no half-made form";
    EXPECT_EQ(host.Controls(), std::vector<HCTL>{}) << c.name << ": no half-made control";
    EXPECT_EQ(formtest::LiveCounts(), before) << c.name;
  }
}

TEST_F(FormErrors, AFileThatCannotBeReadIsNamedWithoutALine) {
  formtest::HostWithLibrary h(0x0300);
  struct Case {
    std::string path;
    const char* says;
  } cases[] = {{Path("missing.frm"), "cannot be read"}, {folder_, "is not a file"}};
  for (const Case& c : cases) {
    vbhost::FormFileError error;
    EXPECT_FALSE(vbhost::LoadFormFile(h.host(), c.path, &error)) << c.path;
    EXPECT_EQ(error.line, 0) << c.path;
    EXPECT_EQ(error.Text().rfind(c.path + ": ", 0), 0u) << error.Text();
    EXPECT_NE(error.message.find(c.says), std::string::npos) << error.Text();
  }
}

TEST_F(FormErrors, ANameInUseByAnotherFormsControlIsRefusedAtItsBeginLine) {
  formtest::HostWithLibrary h(0x0300);
  vbhost::Host& host = h.host();
  HWND other = host.CreateForm("Other", 100, 100);
  // The name must really be held before the load, or the refusal below would not be put to the
  // test.
  ASSERT_NE(host.AddControl(other, "KoRealInput", "A", {}), 0u);
  const std::string path = Path("f.frm");
  formtest::PutFile(path, Form("   Begin KoRealInput A\n   End\n"));
  vbhost::FormFileError error;
  EXPECT_FALSE(vbhost::LoadFormFile(host, path, &error));
  EXPECT_EQ(error.line, 3) << error.Text();
  EXPECT_NE(error.message.find("in use"), std::string::npos) << error.Text();
  // The form made beforehand is untouched, and the one in the file has left no window behind.
  EXPECT_EQ(host.Forms(), std::vector<HWND>{other});
}

}  // namespace

namespace {

class FormErrorsByVersion : public formtest::FormFileTest {};

TEST_F(FormErrorsByVersion, APropertyTheHostVersionsModelLacksIsRefusedAtItsLine) {
  const std::string path = Path("v3.frm");
  const std::string text =
      "Begin Form F\n   Begin KoRealInput A\n      Left = 1\n      DataField = \"Price\"\n"
      "   End\nEnd\n";
  formtest::PutFile(path, text);
  struct Case {
    USHORT version;
    bool loads;
  } cases[] = {{0x0100, false}, {0x0200, false}, {0x0300, true}};
  for (const Case& c : cases) {
    // HostWithLibrary sets the version before it loads the library, so each version gets a host of
    // its own. Its destructor also takes down the form that the 0x0300 round loads.
    formtest::HostWithLibrary h(c.version);
    vbhost::FormFileError error;
    std::optional<vbhost::LoadedForm> loaded = vbhost::LoadFormFile(h.host(), path, &error);
    EXPECT_EQ(loaded.has_value(), c.loads) << c.version << ": " << error.Text();
    if (!c.loads) {
      EXPECT_EQ(error.line, 4) << error.Text();
      EXPECT_EQ(error.error, vbhost::kErrNoSuchProperty) << error.Text();
      EXPECT_EQ(h.host().Forms(), std::vector<HWND>{});
    }
  }
  EXPECT_EQ(formtest::FileBytes(path), text);
}

}  // namespace
