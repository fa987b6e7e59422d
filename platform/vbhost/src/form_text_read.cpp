// Reading a form file's text: the Begin/End blocks, the names and the values' syntax. What
// the names mean (classes, properties, their types) is for BuildForm, which has the models.
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "form_values.h"
#include "host_state.h"
#include "vbhost/form_file.h"

namespace vbhost {
namespace {

// CheckName's message spells this limit out as "at most 40", so the two must change together.
constexpr size_t kLongestName = 40;

// One line of the text, without its line end and the blanks around it.
struct Line {
  // A view into the text given to ParseFormText, not a copy, so a Line must not outlive that text.
  std::string_view text;
  int number = 0;
  size_t next = 0;  // where the line after it starts
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// A carriage return is dropped only at the end, so lines ending in CR LF read like lines ending in
// LF; one inside a line stays and makes a name or value there fail.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits at blanks.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    size_t start = i;
    while (i < s.size() && !IsBlank(s[i])) ++i;
    // Blanks at the end of s leave start equal to i, and no empty word may be added: callers tell
    // the kinds of line apart by the number of words.
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

// The control characters a text file does not hold: all below a blank except tab, line feed,
// vertical tab, form feed and carriage return, and DEL.
bool IsBinaryByte(unsigned char c) {
  // NUL counts as binary. Bytes from 0x80 up pass, so accented letters in a caption or in the code
  // are no error here.
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r') || c == 0x7F;
}

// A single pass over the text, used once. Read checks the bytes, then ReadFormBegin and
// ReadFormBody pull lines through NextLine, and ReadControl takes over from a control's Begin to
// its End. They share at_ and lineNumber_, which only move forward: a line once taken cannot be
// put back, so the caller that took it must handle it or hand it on. The first failure ends the
// reading.
class Reader {
 public:
  Reader(std::string_view text, const std::string& file, FormFileError* error)
      : text_(text), file_(file), error_(error) {}

  std::optional<FormDescription> Read();

 private:
  // Returns false so that a caller can report and give up in one statement. The caller of
  // ParseFormText may pass no error object, and then only the failure itself is known.
  bool Fail(int line, std::string message) {
    if (error_ != nullptr) *error_ = FormFileError{file_, line, std::move(message), 0};
    return false;
  }
  bool CheckText();
  // The next line that is not blank; false at the end of the text.
  bool NextLine(Line* line);
  bool ReadFormBegin(FormDescription* form, Line* begin);
  bool ReadFormBody(FormDescription* form, const Line& begin);
  bool ReadControl(FormDescription* form, const Line& begin, std::string_view className,
                   std::string_view name);
  bool ReadProperty(const Line& line, FormProperty* out);
  bool ReadFormProperty(FormDescription* form, const FormProperty& p,
                        std::vector<std::string>* seen);
  bool CheckName(const Line& line, std::string_view name, const char* what);

  std::string_view text_;
  // Kept by reference, as the text is kept as a view: both belong to the caller and must live
  // until Read returns.
  const std::string& file_;
  FormFileError* error_;
  size_t at_ = 0;
  int lineNumber_ = 0;
};

// Runs over the whole text, the code after the form's End included, before any line is parsed. A
// binary file is thus refused as such and not with a puzzling complaint about its first line.
bool Reader::CheckText() {
  int line = 1;
  for (unsigned char c : text_) {
    if (IsBinaryByte(c)) {
      return Fail(line, "this is not a text file: it holds the byte " + HexByte(c));
    }
    if (c == '\n') ++line;
  }
  return true;
}

bool Reader::NextLine(Line* line) {
  while (at_ < text_.size()) {
    // The last line may lack a line feed. Then next is the size of the text, and the following
    // call finds nothing left.
    size_t end = text_.find('\n', at_);
    size_t next = end == std::string_view::npos ? text_.size() : end + 1;
    std::string_view raw =
        text_.substr(at_, (end == std::string_view::npos ? text_.size() : end) - at_);
    at_ = next;
    ++lineNumber_;
    std::string_view trimmed = Trim(raw);
    if (trimmed.empty()) continue;
    *line = Line{trimmed, lineNumber_, next};
    return true;
  }
  return false;
}

bool Reader::CheckName(const Line& line, std::string_view name, const char* what) {
  if (IsFormName(name)) return true;
  // Appended in order to one string, the name quoted where it is read.
  std::string message = "\"";
  message += name;
  message += "\" is no ";
  message += what;
  message += " name: a letter, then letters, digits or _, at most 40";
  return Fail(line.number, message);
}

bool Reader::ReadProperty(const Line& line, FormProperty* out) {
  // The first = divides the line, so a value may hold more of them: Caption = "a=b" gives the name
  // Caption and the value "a=b" with its quotes.
  size_t eq = line.text.find('=');
  if (eq == std::string_view::npos) {
    return Fail(line.number,
                "expected Begin, End or Name = value, not \"" + std::string(line.text) + "\"");
  }
  std::string_view name = Trim(line.text.substr(0, eq));
  if (!CheckName(line, name, "property")) return false;
  std::string why;
  std::optional<TypedValue> value = ParseFormValue(Trim(line.text.substr(eq + 1)), &why);
  // The reason from ParseFormValue is the rest of a sentence, as in "the value of Width is
  // missing".
  if (!value) return Fail(line.number, "the value of " + std::string(name) + " " + why);
  *out = FormProperty{std::string(name), std::move(value->value), line.number};
  out->type = value->type;
  return true;
}

bool Reader::ReadFormBegin(FormDescription* form, Line* begin) {
  if (!NextLine(begin)) return Fail(1, "the file holds no form: it does not begin with Begin Form");
  std::vector<std::string_view> words = Words(begin->text);
  if (words.size() != 3 || !SameName(words[0], "Begin") || !SameName(words[1], "Form")) {
    return Fail(begin->number, "a form file begins with Begin Form NAME, not \"" +
                                   std::string(begin->text) + "\"");
  }
  if (!CheckName(*begin, words[2], "form")) return false;
  form->name = std::string(words[2]);
  return true;
}

bool Reader::ReadFormProperty(FormDescription* form, const FormProperty& p,
                              std::vector<std::string>* seen) {
  // Compared without regard to case, so Width and WIDTH are the same property given twice. The
  // caller keeps the list for the whole form, so properties that stand between or after control
  // blocks are checked too.
  for (const std::string& s : *seen) {
    if (SameName(s, p.name)) return Fail(p.line, p.name + " is given twice");
  }
  seen->push_back(p.name);
  if (SameName(p.name, "Caption")) {
    const auto* text = std::get_if<std::string>(&p.value);
    if (text == nullptr) return Fail(p.line, "the form's Caption is a text in quotes");
    form->caption = *text;
    return true;
  }
  if (!SameName(p.name, "Width") && !SameName(p.name, "Height")) {
    return Fail(p.line, "a form has no property " + p.name + ": only Caption, Width and Height");
  }
  const auto* size = std::get_if<int64_t>(&p.value);
  // A text or a real such as 100.0 is refused here as well, since only an integer is held as
  // int64_t. The check must come before the cast to SHORT, which would otherwise turn 40000 into a
  // negative size.
  if (size == nullptr || *size < 0 || *size > 32767) {
    return Fail(p.line, "the form's " + p.name + " = " + FormatFormValue(p.value, p.type) +
                            " is outside the 16-bit range of a size (0 to 32767)");
  }
  (SameName(p.name, "Width") ? form->width : form->height) = static_cast<SHORT>(*size);
  return true;
}

bool Reader::ReadControl(FormDescription* form, const Line& begin, std::string_view className,
                         std::string_view name) {
  if (!CheckName(begin, className, "class") || !CheckName(begin, name, "control")) return false;
  // The form's name is already known, as ReadFormBegin ran first. Controls and the form share one
  // set of names, without regard to case.
  if (SameName(name, form->name)) {
    return Fail(begin.number, "the control " + std::string(name) + " has the form's name");
  }
  for (const ControlDescription& c : form->controls) {
    if (SameName(c.name, name)) {
      return Fail(begin.number, "a second control is named " + std::string(name) +
                                    " (the first is at line " + std::to_string(c.line) + ")");
    }
  }
  // Built aside and added to the form only at its End, so form->controls holds complete blocks and
  // the search above does not meet the control itself.
  ControlDescription control{std::string(className), std::string(name), {}, begin.number};
  Line line;
  while (NextLine(&line)) {
    std::vector<std::string_view> words = Words(line.text);
    // End counts only when it stands alone. A line such as End = 3 has three words and goes on to
    // ReadProperty as a property of that name.
    if (words.size() == 1 && SameName(words[0], "End")) {
      form->controls.push_back(std::move(control));
      return true;
    }
    // Tested before ReadProperty so that a nested block, or a forgotten End, is reported by naming
    // the control that is still open, not as a line without =.
    if (!words.empty() && SameName(words[0], "Begin")) {
      return Fail(line.number, "a " + std::string(className) +
                                   " holds no controls: " + std::string(name) + " (line " +
                                   std::to_string(begin.number) + ") needs its End first");
    }
    FormProperty p;
    if (!ReadProperty(line, &p)) return false;
    for (const FormProperty& q : control.properties) {
      if (SameName(q.name, p.name)) {
        return Fail(line.number, p.name + " is given twice for " + std::string(name) +
                                     " (first at line " + std::to_string(q.line) + ")");
      }
    }
    control.properties.push_back(std::move(p));
  }
  // Reported at the line of the Begin, since the end of the text says nothing about which block
  // was left open.
  return Fail(begin.number, "the block Begin " + std::string(className) + " " + std::string(name) +
                                " has no End");
}

bool Reader::ReadFormBody(FormDescription* form, const Line& begin) {
  std::vector<std::string> seen;
  Line line;
  while (NextLine(&line)) {
    std::vector<std::string_view> words = Words(line.text);
    // A control's own End never gets here, because ReadControl takes it; this one closes the form.
    if (words.size() == 1 && SameName(words[0], "End")) {
      // The code starts on the next line, whatever it holds.
      form->codeLine = line.number + 1;
      // Taken from the untrimmed text, so blank lines, indents and line ends of the code stay as
      // they are. When End is the last line, next is the text's size and the code is empty.
      form->code = std::string(text_.substr(line.next));
      return true;
    }
    if (!words.empty() && SameName(words[0], "Begin")) {
      if (words.size() != 3) {
        return Fail(line.number, "a control's block begins with Begin CLASS NAME, not \"" +
                                     std::string(line.text) + "\"");
      }
      // The two words are views into the text, so they stay good while ReadControl reads further
      // lines into a Line of its own.
      if (!ReadControl(form, line, words[1], words[2])) return false;
      continue;
    }
    FormProperty p;
    if (!ReadProperty(line, &p) || !ReadFormProperty(form, p, &seen)) return false;
  }
  return Fail(begin.number, "the block Begin Form " + form->name + " has no End");
}

std::optional<FormDescription> Reader::Read() {
  if (!CheckText()) return std::nullopt;
  FormDescription form;
  form.caption = "";
  Line begin;
  if (!ReadFormBegin(&form, &begin)) return std::nullopt;
  // The caption when the form gives none. It must be set before the body is read, or it would
  // overwrite the Caption found there.
  form.caption = form.name;
  if (!ReadFormBody(&form, begin)) return std::nullopt;
  return form;
}

}  // namespace

bool IsFormName(std::string_view name) {
  if (name.empty() || name.size() > kLongestName) return false;
  // Compared by range rather than with isalpha, so that the locale plays no part and bytes above
  // 0x7F are never letters.
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (!letter(name[0])) return false;
  for (char c : name) {
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
  }
  return true;
}

std::string FormFileError::Text() const {
  if (line == 0) return file + ": " + message;
  return file + ":" + std::to_string(line) + ": " + message;
}

std::optional<FormDescription> ParseFormText(std::string_view text, const std::string& file,
                                             FormFileError* error) {
  // The Reader lives just for this statement. On success *error is left as it was, so the result,
  // not the error, tells whether the text was read.
  return Reader(text, file, error).Read();
}

}  // namespace vbhost
