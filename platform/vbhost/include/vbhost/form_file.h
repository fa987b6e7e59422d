// Form files: a form and its controls as text, with the program's event code after them.
//
//   Begin Form Invoice
//      Caption = "Invoice"
//      Width = 320
//      Height = 200
//      Begin KoRealInput Amount
//         Left = 8
//         ...
//      End
//   End
//   function Amount_Change() ... end      <- the code: kept byte for byte, never rewritten
//
// docs/forms.md describes the format. How to use it:
//
//   vbhost::FormFileError error;
//   std::optional<vbhost::LoadedForm> loaded = vbhost::LoadFormFile(host, "invoice.frm", &error);
//   if (!loaded) { puts(error.Text().c_str()); ... }  // "invoice.frm:7: ...": nothing was made
//   ... the program runs loaded->description.code, the user changes the form ...
//   std::string why;
//   if (!vbhost::SaveFormFile(host, loaded->form, loaded->description.name,
//                             loaded->description.code, "invoice.frm", &why)) { ... }
//
// The libraries whose classes a file names must be loaded before LoadFormFile; ParseFormText
// gives the description alone (no host needed) for a caller that wants to see the classes
// first. A failed load makes nothing and leaves nothing alive; the file is only ever read.
// SaveFormFile writes a temporary file beside the target and renames it over the target, so
// that the target holds the old form or the new one, never a part of either.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vbhost/host.h"

namespace vbhost {

// One `Name = value` line: a string, an integer (a colour is one, written &H...&) or a real.
struct FormProperty {
  std::string name;
  Value value;
  int line = 0;  // where it was read; 0 for one that was not
  // How the value is written: DT_HSZ in quotes, DT_COLOR as &H...&, DT_REAL as the shortest
  // text that reads back as the same single-precision real, any other type as an integer.
  BYTE type = 0;
};

// One `Begin Class Name` block.
struct ControlDescription {
  std::string className;
  std::string name;
  std::vector<FormProperty> properties;  // in the order they are written
  int line = 0;                          // of the Begin line
};

// A form's size when its lines give none (the writer always gives Caption, Width, Height).
constexpr SHORT kDefaultFormWidth = 320;
constexpr SHORT kDefaultFormHeight = 200;

struct FormDescription {
  std::string name = "Form1";
  std::string caption = "Form1";
  SHORT width = kDefaultFormWidth;
  SHORT height = kDefaultFormHeight;
  std::vector<ControlDescription> controls;  // in creation order
  // Everything after the line of the form's End, byte for byte, and the line it starts on.
  std::string code;
  int codeLine = 0;
};

// Where a file went wrong and why. `error` is the host's error number when a control refused
// a value (380 for an invalid property value), else 0.
struct VBHOST_EXT FormFileError {
  std::string file;
  int line = 0;  // 0 when the file could not be read at all
  std::string message;
  ERR error = 0;
  // "file:line: message", or "file: message" without a line.
  std::string Text() const;
};

// A form made from a description: its window, its controls in the description's order.
struct LoadedForm {
  HWND form = 0;
  std::vector<HCTL> controls;
  FormDescription description;
};

// The text of a form file, read without a host: the block structure, the names and the
// values' syntax. `file` names the file in errors.
VBHOST_EXT std::optional<FormDescription> ParseFormText(std::string_view text,
                                                        const std::string& file,
                                                        FormFileError* error);
// The text of a description: the form's lines, each control's block with its properties in the
// order given, then the code as it is.
VBHOST_EXT std::string FormatFormText(const FormDescription& form);

// Makes the form and its controls, each as the host loads a saved control (record, window,
// initialise, the saved properties, loaded, created). On any error everything made so far is
// destroyed and the error names the line.
VBHOST_EXT std::optional<LoadedForm> BuildForm(Host& host, const FormDescription& form,
                                               const std::string& file, FormFileError* error);
// ParseFormText of the file's bytes, then BuildForm.
VBHOST_EXT std::optional<LoadedForm> LoadFormFile(Host& host, const std::string& path,
                                                  FormFileError* error);

// Whether a property of a model is saved with the form: a custom one whose flags say so, and
// the standard ones a form keeps (position and size, colours, fonts, Caption, Enabled,
// Visible, TabIndex, TabStop, Tag, the link and data settings, ...), not the run-time ones
// (CtlName, which is the block's name, Index, hWnd, Parent, DataChanged) nor DragIcon.
VBHOST_EXT bool IsSavedProperty(const PropertyView& property);

// The description of a live form: its caption and size, and for each control its class,
// name and the saved properties whose value differs from the value the class starts with, in
// the model's property order; Left, Top, Width and Height always; less those a load gives
// anyway from the other lines (a money box's "$0.00", which would tie the file to the locale);
// and more any other whose value a control loaded from those lines would not have (one saved
// property can change another as it loads: a centred Alignment turns AutoHScroll off, so an
// AutoHScroll turned on again is saved). A class's starting values, and a loaded control's, are read from controls made on a
// hidden form, unseen by the program's event handlers and the trace, and destroyed again.
// False with a reason when a value cannot be read.
VBHOST_EXT std::optional<FormDescription> DescribeForm(Host& host, HWND form,
                                                       const std::string& name,
                                                       const std::string& code, std::string* error);
// DescribeForm, FormatFormText and WriteFileWhole.
VBHOST_EXT bool SaveFormFile(Host& host, HWND form, const std::string& name,
                             const std::string& code, const std::string& path, std::string* error);

// Writes the bytes to a temporary file in the target's folder, flushes it to the disk and
// renames it over the target (keeping an existing target's permissions): the target is either
// untouched or whole. False with a reason, the temporary file removed, on any failure.
VBHOST_EXT bool WriteFileWhole(const std::string& path, std::string_view bytes, std::string* error);

// The bytes of a file; false with a reason ("no such file", "is a folder", ...).
VBHOST_EXT bool ReadFileWhole(const std::string& path, std::string* bytes, std::string* error);

// A name a form file gives a form or a control: a letter, then letters, digits and
// underscores, at most 40 characters.
VBHOST_EXT bool IsFormName(std::string_view name);

}  // namespace vbhost
