// Writing a form file's text: three blanks of indent a level, one `Name = value` a line, the
// code after the form's End as it is.
#include "form_values.h"
#include "vbhost/form_file.h"

namespace vbhost {
namespace {

void PutLine(std::string* out, int depth, const std::string& text) {
  out->append(static_cast<size_t>(3 * depth), ' ');
  out->append(text);
  out->push_back('\n');
}

void PutProperty(std::string* out, int depth, const FormProperty& p) {
  PutLine(out, depth, p.name + " = " + FormatFormValue(p.value, p.type));
}

}  // namespace

std::string FormatFormText(const FormDescription& form) {
  std::string out;
  PutLine(&out, 0, "Begin Form " + form.name);
  PutProperty(&out, 1, FormProperty{"Caption", form.caption, 0, DT_HSZ});
  PutProperty(&out, 1, FormProperty{"Width", int64_t{form.width}, 0, DT_SHORT});
  PutProperty(&out, 1, FormProperty{"Height", int64_t{form.height}, 0, DT_SHORT});
  for (const ControlDescription& c : form.controls) {
    PutLine(&out, 1, "Begin " + c.className + " " + c.name);
    for (const FormProperty& p : c.properties) PutProperty(&out, 2, p);
    PutLine(&out, 1, "End");
  }
  PutLine(&out, 0, "End");
  out += form.code;
  return out;
}

}  // namespace vbhost
