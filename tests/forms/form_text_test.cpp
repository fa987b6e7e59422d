// A form file's text, read and written without a host: the blocks, the values' notation, the
// code kept as it is, and text that is no form file refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "vbhost/form_file.h"

namespace {

using vbhost::FormDescription;
using vbhost::FormFileError;
using vbhost::ParseFormText;

// Runs the parser and the writer of form text against each other, with no host to look up a class
// or a property. One sample form is read field by field, then written and compared byte for byte.
// A table of values goes through the writer and back through the parser, while a table of bad
// texts goes to the parser alone and expects a line and a part of the message. The last test sets
// the bounds of a valid name.
const char kInvoice[] =
    "Begin Form Invoice\n"
    "   Caption = \"Invoice \\\"2027\\\"\"\n"
    "   Width = 320\n"
    "   Height = 200\n"
    "   Begin KoRealInput Amount\n"
    "      Left = 8\n"
    "      Top = -4\n"
    "      FillColor = &H00C0FFEE&\n"
    "      MaxReal = 1000.5\n"
    "      Tag = \"a\\tb\\\\c\\xE9\\n\"\n"
    "   End\n"
    "   Begin Label Title\n"
    "   End\n"
    "End\n"
    "function Amount_Change()\r\n  x = 1 -- End\r\nend\n";

TEST(FormText, AFormFileReadsAsItsFormControlsPropertiesAndCode) {
  FormFileError error;
  std::optional<FormDescription> form = ParseFormText(kInvoice, "invoice.frm", &error);
  ASSERT_TRUE(form) << error.Text();
  EXPECT_EQ(form->name, "Invoice");
  EXPECT_EQ(form->caption, "Invoice \"2027\"");
  EXPECT_EQ(form->width, 320);
  EXPECT_EQ(form->height, 200);
  ASSERT_EQ(form->controls.size(), 2u);
  const vbhost::ControlDescription& amount = form->controls[0];
  EXPECT_EQ(amount.className, "KoRealInput");
  EXPECT_EQ(amount.name, "Amount");
  // Lines count from 1 and a control carries that of its Begin: Begin Form 1, Caption 2, Width 3,
  // Height 4, Begin KoRealInput 5. A line added to the sample shifts this number and the two line
  // checks below.
  EXPECT_EQ(amount.line, 5);
  ASSERT_EQ(amount.properties.size(), 5u);
  // A whole number, signed or in the &H notation, is held as an int64_t; one with a decimal point,
  // such as 1000.5 below, is held as a double.
  EXPECT_EQ(amount.properties[1].value, vbhost::Value(int64_t{-4}));
  EXPECT_EQ(amount.properties[2].value, vbhost::Value(int64_t{0x00C0FFEE}));
  EXPECT_EQ(amount.properties[3].value, vbhost::Value(1000.5));
  EXPECT_EQ(amount.properties[4].value, vbhost::Value(std::string("a\tb\\c\xE9\n")));
  EXPECT_EQ(amount.properties[4].line, 10);
  EXPECT_EQ(form->controls[1].className, "Label");
  EXPECT_TRUE(form->controls[1].properties.empty());
  // What follows the form's End is not read as form lines: the CR LF stays as it is, and neither
  // the "End" in the remark nor the closing "end" ends a block.
  EXPECT_EQ(form->code, "function Amount_Change()\r\n  x = 1 -- End\r\nend\n");
  EXPECT_EQ(form->codeLine, 15);
}

TEST(FormText, WhatIsWrittenIsReadBackTheSameAndWrittenTheSame) {
  FormFileError error;
  std::optional<FormDescription> form = ParseFormText(kInvoice, "invoice.frm", &error);
  ASSERT_TRUE(form) << error.Text();
  const std::string written = vbhost::FormatFormText(*form);
  std::optional<FormDescription> again = ParseFormText(written, "again.frm", &error);
  ASSERT_TRUE(again) << error.Text();
  EXPECT_EQ(vbhost::FormatFormText(*again), written);
  // Holds only while the sample keeps the writer's own layout: three spaces a level, colours of
  // eight digits, bytes outside ASCII as \x with capital digits.
  EXPECT_EQ(written, kInvoice) << "the text was written in the file's own layout";
}

struct ValueCase {
  const char* name;
  vbhost::Value value;
  // Chooses the notation, which the value alone cannot do, since colours, booleans, enumerations
  // and whole numbers are all held as int64_t: 255 as a colour is &H000000FF&.
  BYTE type;
  const char* text;
};

TEST(FormText, ValuesAreWrittenInTheirNotationAndReadBackAsTheSameValue) {
  // A real is written with few digits: 0.1f, held as a double, is about 0.100000001490116, yet the
  // file says 0.1. A whole real keeps its ".0", so that it reads back as a real and not as a whole
  // number.
  const ValueCase cases[] = {
      {"plain text", std::string("Amount due"), DT_HSZ, "\"Amount due\""},
      {"quotes and backslashes", std::string("say \"hi\" \\ bye"), DT_HSZ,
       "\"say \\\"hi\\\" \\\\ bye\""},
      {"line ends and tabs", std::string("a\r\nb\tc"), DT_HSZ, "\"a\\r\\nb\\tc\""},
      {"bytes outside ASCII", std::string("\xE9\x80\x01\x7F"), DT_HSZ, "\"\\xE9\\x80\\x01\\x7F\""},
      {"the empty text", std::string(), DT_HSZ, "\"\""},
      {"a colour", int64_t{0x0000FF}, DT_COLOR, "&H000000FF&"},
      {"a system colour", int64_t{0x80000005}, DT_COLOR, "&H80000005&"},
      {"a negative short", int64_t{-32768}, DT_SHORT, "-32768"},
      {"a boolean true", int64_t{-1}, DT_BOOL, "-1"},
      {"an enumeration", int64_t{2}, DT_ENUM, "2"},
      {"a long", int64_t{2147483647}, DT_LONG, "2147483647"},
      {"a real", 0.1f, DT_REAL, "0.1"},
      {"a whole real", 12.0, DT_REAL, "12.0"},
      {"a large real", 3.4e38f, DT_REAL, "3.4e+38"},
      {"a small negative real", -1.5e-7f, DT_REAL, "-1.5e-07"},
      {"the font size", 8.25, DT_REAL, "8.25"},
  };
  for (const ValueCase& c : cases) {
    FormDescription form;
    form.name = "F";
    // No model is consulted, so the made-up property P will do. The zeros are line numbers, which
    // do not matter to the writer here.
    form.controls.push_back({"KoRealInput", "A", {{"P", c.value, 0, c.type}}, 0});
    const std::string text = vbhost::FormatFormText(form);
    // The line break right after the value makes sure that nothing more was written behind it.
    const std::string line = "      P = " + std::string(c.text) + "\n";
    EXPECT_NE(text.find(line), std::string::npos) << c.name << ":\n" << text;
    FormFileError error;
    std::optional<FormDescription> read = ParseFormText(text, "f.frm", &error);
    ASSERT_TRUE(read) << c.name << ": " << error.Text();
    const vbhost::Value& back = read->controls[0].properties[0].value;
    if (c.type == DT_REAL) {
      const double* d = std::get_if<double>(&back);
      ASSERT_NE(d, nullptr) << c.name;
      // Compared as floats, because the short text does not give the same double back: 0.1f
      // widened to a double is not the double 0.1, but both narrow to the same float.
      EXPECT_EQ(static_cast<float>(*d), static_cast<float>(std::get<double>(c.value))) << c.name;
    } else {
      EXPECT_EQ(back, c.value) << c.name;
    }
  }
}

struct BadText {
  const char* name;
  const char* text;
  // For something given twice it is the line of the second one; for a block without an End, the
  // line of its Begin, as in "an unterminated control", where a blank line makes it 3.
  int line;
  const char* says;
};

TEST(FormText, TextThatIsNoFormFileIsRefusedWithItsLine) {
  // Names are compared without regard to case: "left" repeats "Left", and a control a repeats A
  // even though its class is another.
  const BadText cases[] = {
      {"an empty file", "", 1, "holds no form"},
      {"no Begin Form", "Begin KoRealInput A\nEnd\n", 1, "begins with Begin Form"},
      {"a form without a name", "Begin Form\nEnd\n", 1, "begins with Begin Form"},
      {"a form name that is no name", "Begin Form 1st\nEnd\n", 1, "no form name"},
      {"an unterminated form", "Begin Form F\n   Width = 10\n", 1, "Begin Form F has no End"},
      {"an unterminated control", "Begin Form F\n\n  Begin KoRealInput A\n   Left = 1\n", 3,
       "Begin KoRealInput A has no End"},
      {"a control inside a control",
       "Begin Form F\n Begin KoRealInput A\n  Begin Label B\n  End\n End\nEnd\n", 3,
       "holds no controls"},
      {"a Begin with two words", "Begin Form F\n Begin Label\n End\nEnd\n", 2, "Begin CLASS NAME"},
      {"a line that is no property", "Begin Form F\n Caption \"x\"\nEnd\n", 2,
       "expected Begin, End or Name = value"},
      {"a property name that is no name", "Begin Form F\n Begin Label A\n  Fo o = 1\n End\nEnd\n",
       3, "no property name"},
      {"a missing value", "Begin Form F\n Begin Label A\n  Caption =\n End\nEnd\n", 3,
       "is missing"},
      {"an unclosed text", "Begin Form F\n Begin Label A\n  Caption = \"abc\n End\nEnd\n", 3,
       "no closing quote"},
      {"text after the quote", "Begin Form F\n Begin Label A\n  Caption = \"a\" b\n End\nEnd\n", 3,
       "text after its closing quote"},
      {"an unknown escape", "Begin Form F\n Begin Label A\n  Caption = \"a\\q\"\n End\nEnd\n", 3,
       "unknown escape"},
      {"a short hex escape", "Begin Form F\n Begin Label A\n  Caption = \"\\x4\"\n End\nEnd\n", 3,
       "two hexadecimal digits"},
      {"a colour without its end", "Begin Form F\n Begin Label A\n  BackColor = &HFF\n End\nEnd\n",
       3, "no colour"},
      {"a colour of nine digits",
       "Begin Form F\n Begin Label A\n  BackColor = &H123456789&\n End\nEnd\n", 3, "no colour"},
      {"a word for a value", "Begin Form F\n Begin Label A\n  Visible = True\n End\nEnd\n", 3,
       "is no value"},
      {"a number too large", "Begin Form F\n Begin Label A\n  Tag = 99999999999\n End\nEnd\n", 3,
       "too large"},
      {"a real that is no number", "Begin Form F\n Begin Label A\n  FontSize = 1.2.3\n End\nEnd\n",
       3, "no number"},
      {"a property given twice",
       "Begin Form F\n Begin Label A\n  Left = 1\n  left = 2\n End\nEnd\n", 4, "given twice"},
      {"a form property given twice", "Begin Form F\n Width = 1\n Width = 2\nEnd\n", 3,
       "given twice"},
      {"a form property unknown", "Begin Form F\n BackColor = &H0&\nEnd\n", 2,
       "a form has no property BackColor"},
      {"a form width outside 16 bits", "Begin Form F\n Width = 40000\nEnd\n", 2,
       "outside the 16-bit range"},
      {"a negative form height", "Begin Form F\n Height = -1\nEnd\n", 2,
       "outside the 16-bit range"},
      {"a caption that is no text", "Begin Form F\n Caption = 5\nEnd\n", 2, "text in quotes"},
      {"two controls of one name",
       "Begin Form F\n Begin Label A\n End\n Begin KoRealInput a\n End\nEnd\n", 4,
       "a second control is named a (the first is at line 2)"},
      {"a control of the form's name", "Begin Form F\n Begin Label F\n End\nEnd\n", 2,
       "has the form's name"},
      {"a NUL byte", "Begin Form F\nEnd\n-- \0code", 3, "not a text file"},
      {"a control character", "Begin Form F\n\x01 Width = 3\nEnd\n", 2, "not a text file"},
  };
  for (const BadText& c : cases) {
    // The NUL case keeps its bytes past the NUL.
    std::string text(c.text, std::string_view(c.name) == "a NUL byte" ? 25 : strlen(c.text));
    FormFileError error;
    std::optional<FormDescription> form = ParseFormText(text, "bad.frm", &error);
    EXPECT_FALSE(form) << c.name;
    // The name is just the one passed in for the messages; no such file is written here.
    EXPECT_EQ(error.file, "bad.frm") << c.name;
    EXPECT_EQ(error.line, c.line) << c.name << ": " << error.Text();
    EXPECT_NE(error.message.find(c.says), std::string::npos) << c.name << ": " << error.Text();
    EXPECT_EQ(error.Text().rfind("bad.frm:" + std::to_string(c.line) + ": ", 0), 0u) << c.name;
  }
}

TEST(FormText, NamesAreALetterThenLettersDigitsAndUnderscoresUpToForty) {
  EXPECT_TRUE(vbhost::IsFormName("Amount_2"));
  // This and the next line stand on either side of the limit. A digit in first place is tried in
  // the table above, with the form name 1st.
  EXPECT_TRUE(vbhost::IsFormName(std::string(40, 'a')));
  EXPECT_FALSE(vbhost::IsFormName(std::string(41, 'a')));
  EXPECT_FALSE(vbhost::IsFormName(""));
  EXPECT_FALSE(vbhost::IsFormName("_x"));
  EXPECT_FALSE(vbhost::IsFormName("a b"));
  EXPECT_FALSE(vbhost::IsFormName("a.b"));
}

}  // namespace
