// Making a live form from a description: each control's lines are checked against its model
// (the class, each property's name, whether a form saves it, the value's type and a position's
// 16-bit range), then the control is made as the host loads a saved control. The first error
// ends the load with its line, and the form goes with everything made for it.
#include "form_values.h"
#include "host_state.h"
#include "vbhost/form_file.h"

namespace vbhost {
namespace {

// Turns one parsed form description into a live form, carrying the host, the file name and the
// error slot through the steps. Build makes the form and calls MakeControl for each control in
// turn, which passes every line through CheckProperty before the host makes anything of it. A step
// that fails has recorded its reason through Fail, so its callers only pass the failure up. The
// host and file name are held by reference and must outlive the Builder.
class Builder {
 public:
  Builder(Host& host, const std::string& file, FormFileError* error)
      : host_(host), file_(file), error_(error) {}

  std::optional<LoadedForm> Build(const FormDescription& form);

 private:
  // Returns false in every case, so that a check can record its error and leave in one statement.
  // A null error_ drops the message but still fails the load, and err stays 0 where no error
  // number applies.
  bool Fail(int line, std::string message, ERR err = 0) {
    if (error_ != nullptr) *error_ = FormFileError{file_, line, std::move(message), err};
    return false;
  }
  bool CheckProperty(const ModelView& model, const FormProperty& p);
  bool MakeControl(HWND form, const ControlDescription& c, HCTL* made);

  Host& host_;
  const std::string& file_;
  FormFileError* error_;
};

bool IsEdge(const PropertyView& p) {
  return p.standard && (p.stdNumber == kStdLeft || p.stdNumber == kStdTop ||
                        p.stdNumber == kStdWidth || p.stdNumber == kStdHeight);
}

bool Builder::CheckProperty(const ModelView& model, const FormProperty& fp) {
  const PropertyView* p = model.FindProperty(fp.name);
  if (p == nullptr) {
    return Fail(fp.line, "the class " + model.className + " has no property " + fp.name,
                kErrNoSuchProperty);
  }
  // The same test DescribeForm uses to choose what it writes, so a line for a property such as
  // kStdHwnd or kStdIndex is refused though the model has it.
  if (!IsSavedProperty(*p)) {
    return Fail(fp.line, p->name + " of " + model.className + " is not saved with a form",
                kErrNoSuchProperty);
  }
  const bool text = std::holds_alternative<std::string>(fp.value);
  const bool real = std::holds_alternative<double>(fp.value);
  const std::string written = fp.name + " = " + FormatFormValue(fp.value, fp.type);
  if (p->dataType == DT_HSZ && !text) {
    return Fail(fp.line, written + ": " + p->name + " takes a text in quotes", kErrTypeMismatch);
  }
  if (p->dataType != DT_HSZ && text) {
    return Fail(fp.line, written + ": " + p->name + " takes a number", kErrTypeMismatch);
  }
  // Only a fraction in a property that is not DT_REAL is refused; a whole number given to a
  // DT_REAL property passes.
  if (p->dataType != DT_REAL && real) {
    return Fail(fp.line, written + ": " + p->name + " takes a whole number", kErrTypeMismatch);
  }
  if (IsEdge(*p)) {
    // std::get throws on any other alternative, so this must stay below the type checks, which
    // have turned away text and fractions for a whole-number property.
    const int64_t v = std::get<int64_t>(fp.value);
    const bool size = p->stdNumber == kStdWidth || p->stdNumber == kStdHeight;
    // A Left of -5 passes and a Width of -5 does not; 32768 is refused for both.
    const int64_t low = size ? 0 : -32768;
    if (v < low || v > 32767) {
      return Fail(
          fp.line,
          written + " is outside the 16-bit range of a " +
              (size ? std::string("size (0 to 32767)") : std::string("position (-32768 to 32767)")),
          kErrOverflow);
    }
  }
  return true;
}

bool Builder::MakeControl(HWND form, const ControlDescription& c, HCTL* made) {
  const ModelView* model = host_.FindModel(c.className);
  if (model == nullptr) {
    return Fail(c.line, "no loaded control library has the class " + c.className);
  }
  std::vector<SavedProperty> saved;
  for (const FormProperty& p : c.properties) {
    if (!CheckProperty(*model, p)) return false;
    // One entry for each line, in the same order: the index in failure.saved is used below to find
    // the line in c.properties.
    saved.push_back(SavedProperty{p.name, p.value});
  }
  AddFailure failure;
  *made = host_.AddControl(form, model->className, c.name, saved, &failure);
  if (*made != 0) return true;
  // With failure.saved at 2, the third property's line is blamed. A negative index names no
  // property, and the error goes to the control's own line with the host's reason.
  if (failure.saved >= 0 && static_cast<size_t>(failure.saved) < c.properties.size()) {
    const FormProperty& p = c.properties[static_cast<size_t>(failure.saved)];
    return Fail(p.line,
                p.name + " = " + FormatFormValue(p.value, p.type) + " was refused by " + c.name +
                    " with error " + std::to_string(failure.error),
                failure.error);
  }
  return Fail(c.line, c.name + " could not be made: " + failure.reason, failure.error);
}

std::optional<LoadedForm> Builder::Build(const FormDescription& d) {
  LoadedForm loaded;
  loaded.form = host_.CreateForm(d.caption, d.width, d.height);
  if (loaded.form == 0) {
    Fail(1, "the form " + d.name + " could not be made");
    return std::nullopt;
  }
  for (const ControlDescription& c : d.controls) {
    HCTL hctl = 0;
    if (!MakeControl(loaded.form, c, &hctl)) {
      // If the third control fails, the two already made go with the form, and the caller gets no
      // handle to any of them.
      host_.DestroyForm(loaded.form);
      return std::nullopt;
    }
    // Since any failure ends the load, loaded.controls[i] is the control made from d.controls[i].
    loaded.controls.push_back(hctl);
  }
  loaded.description = d;
  return loaded;
}

}  // namespace

std::optional<LoadedForm> BuildForm(Host& host, const FormDescription& form,
                                    const std::string& file, FormFileError* error) {
  return Builder(host, file, error).Build(form);
}

std::optional<LoadedForm> LoadFormFile(Host& host, const std::string& path, FormFileError* error) {
  std::string text;
  std::string why;
  if (!ReadFileWhole(path, &text, &why)) {
    if (error != nullptr) *error = FormFileError{path, 0, why, 0};
    return std::nullopt;
  }
  std::optional<FormDescription> form = ParseFormText(text, path, error);
  if (!form) return std::nullopt;
  return BuildForm(host, *form, path, error);
}

}  // namespace vbhost
