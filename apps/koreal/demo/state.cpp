/*
 * Builds the state as one JSON text, appended piece by piece, and writes it out. StateJson drives
 * the work: it reads control values, the [intl] entries and the clipboard at the moment of the
 * call, while all that concerns the panels and the designer comes from the PanelsState its caller
 * has filled in. Text goes through one of two encoders, JsonString for Windows-1252 bytes and
 * JsonUtf8 for UTF-8, and the wrong one would garble characters above 0x7F. WriteStateFile takes
 * the finished text and knows nothing of its content.
 */
#include "demo/state.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "demo/locales.h"
#include "files/output_file.h"
#include "locale/ansi_text.h"
#include "play/scenario.h"
#include "win16/kernel.h"
#include "win16/paint.h"
#include "win16/platform.h"
#include "win16/user.h"

namespace koreal::demo {
namespace {

// Integers and doubles become bare JSON numbers; what is neither must be a string, since std::get
// throws for another alternative.
std::string JsonValue(const vbhost::Value& v) {
  if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&v)) {
    char text[32];
    // Nine significant digits at most: 0.1 stays 0.1, and 1234567890.5 becomes 1.23456789e+09.
    std::snprintf(text, sizeof text, "%.9g", *d);
    return text;
  }
  return JsonString(std::get<std::string>(v));
}

// A failed read puts an object in the value's place, so error 380 gives {"error": 380}. The
// document stays well formed, and a reader can tell a failure from a value.
std::string Property(vbhost::Host& host, HCTL hctl, const char* name) {
  vbhost::Value v;
  const ERR err = host.GetProperty(hctl, name, &v);
  return err == 0 ? JsonValue(v) : "{\"error\": " + std::to_string(err) + "}";
}

// Every property of the selected control that a property window reads, read now through the
// host by name; those hidden from the property window are left out, since reading one may act.
std::string SelectedProperties(vbhost::Host& host, const std::string& name) {
  // An empty name means that nothing is selected; it ends as an empty object, like a control
  // without a model.
  const HCTL hctl = name.empty() ? 0 : host.FindControl(name);
  const vbhost::ModelView* model = hctl != 0 ? host.ControlModel(hctl) : nullptr;
  if (model == nullptr) return "{}";
  std::string json = "{";
  bool first = true;
  for (const vbhost::PropertyView& p : model->properties) {
    // This test stands before the call of Property, so a hidden property is not read at all,
    // rather than read and dropped.
    if (p.name.empty() || p.name == " " || p.Has(PF_NOSHOW)) continue;
    json += (first ? "" : ", ") + JsonString(p.name) + ": " + Property(host, hctl, p.name.c_str());
    first = false;
  }
  return json + "}";
}

// The result is null when there is no CF_TEXT or the clipboard does not open, and an empty string
// when it opened but gave no text.
std::string ClipboardText() {
  std::string text;
  // The format is asked for first, so a clipboard without text is not opened, and neither early
  // return leaves it open.
  if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(0)) return "null";
  if (HANDLE h = GetClipboardData(CF_TEXT)) {
    // GlobalLock yields a segmented address here; MapSL turns it into a pointer this code can
    // read.
    if (const auto* bytes = static_cast<const char*>(MapSL(GlobalLock(h)))) {
      // The block may be larger than its text, and the text may lack a terminator, so the length
      // stops at the first NUL or at the block's size: "12,5" in a 32-byte block gives 4
      // characters.
      text.assign(bytes, strnlen(bytes, GlobalSize(h)));
    }
    GlobalUnlock(h);
  }
  CloseClipboard();
  return JsonString(text);
}

}  // namespace

std::string JsonString(const std::string& bytes) {
  return JsonUtf8(Utf8FromCp1252(bytes));
}

std::string JsonUtf8(const std::string& utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    // Where char is signed, the bytes of a multibyte UTF-8 character are negative and would pass
    // the test for control characters below; as unsigned they are copied through unchanged.
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", b);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

namespace {

// Appended in order to one string: a literal put in front of a temporary one is taken by GCC 12
// at -O3 for an overlapping copy (-Wrestrict).
std::string Place(const std::array<int, 4>& at) {
  std::string place = "[";
  for (size_t i = 0; i < at.size(); ++i) {
    if (i != 0) place += ", ";
    place += std::to_string(at[i]);
  }
  place += ']';
  return place;
}

}  // namespace

// Without a designer at work the whole value is null, so a reader must test for that before it
// looks for members.
std::string DesignerJson(const DesignerState& d) {
  if (!d.on) return "null";
  std::string json =
      "{\"mode\": " + JsonUtf8(d.mode) + ", \"file\": " + JsonUtf8(d.file) +
      ", \"dirty\": " + (d.dirty ? "true" : "false") + ", \"title\": " + JsonUtf8(d.title) +
      ",\n    \"form\": {\"name\": " + JsonString(d.form) +
      ", \"Caption\": " + JsonString(d.caption) + ", \"Width\": " + std::to_string(d.formWidth) +
      ", \"Height\": " + std::to_string(d.formHeight) + ", \"at\": " + Place(d.formAt) +
      "},\n    \"tools\": [";
  for (size_t i = 0; i < d.tools.size(); ++i) {
    json += std::string(i == 0 ? "" : ", ") + "{\"name\": " + JsonString(d.tools[i].name) +
            ", \"at\": " + Place(d.tools[i].at) +
            ", \"chosen\": " + (d.tools[i].chosen ? "true" : "false") +
            ", \"bitmap\": " + std::to_string(d.tools[i].bitmap) + "}";
  }
  json += "],\n    \"controls\": [";
  for (size_t i = 0; i < d.controls.size(); ++i) {
    const DesignerState::ControlAt& c = d.controls[i];
    // The leading std::string makes the chain a string concatenation; two literals cannot be added
    // to each other.
    json += std::string(i == 0 ? "\n      " : ",\n      ") +
            "{\"class\": " + JsonString(c.className) + ", \"name\": " + JsonString(c.name) +
            ", \"Left\": " + std::to_string(c.rect[0]) + ", \"Top\": " + std::to_string(c.rect[1]) +
            ", \"Width\": " + std::to_string(c.rect[2]) +
            ", \"Height\": " + std::to_string(c.rect[3]) + "}";
  }
  json += "],\n    \"selected\": " + JsonString(d.selected) +
          ", \"problem\": " + JsonString(d.problem) + "}";
  return json;
}

std::string StateJson(Scenario& scenario, int serial, const PanelsState& panels) {
  vbhost::Host& host = scenario.host();
  std::string json = "{\n  \"serial\": " + std::to_string(serial) + ",\n  \"controls\": [";
  bool first = true;
  for (HCTL hctl : host.Controls()) {
    json += first ? "\n" : ",\n";
    first = false;
    // A control that has no such property still gets both keys, with the error object from
    // Property as the value.
    json += "    {\"name\": " + JsonString(host.ControlName(hctl)) +
            ", \"Text\": " + Property(host, hctl, "Text") +
            ", \"ValueReal\": " + Property(host, hctl, "ValueReal") + "}";
  }
  json += "\n  ],\n  \"events\": [";
  const std::vector<std::string>& events = scenario.events();
  for (size_t i = 0; i < events.size(); ++i) {
    json += (i == 0 ? "\n    " : ",\n    ") + JsonString(events[i]);
  }
  json += "\n  ],\n  \"beeps\": " + std::to_string(win16::BeepCount()) + ",\n";
  json += "  \"zoom\": " + std::to_string(panels.zoom) + ",\n";
  json += "  \"window\": [" + std::to_string(panels.window[0]) + ", " +
          std::to_string(panels.window[1]) + "],\n";
  json += "  \"locale\": " + JsonString(panels.locale) + ",\n  \"locales\": [";
  for (size_t i = 0; i < panels.locales.size(); ++i) {
    const auto& [label, at] = panels.locales[i];
    json += std::string(i == 0 ? "\n" : ",\n") + "    {\"label\": " + JsonString(label) +
            ", \"x\": " + std::to_string(at[0]) + ", \"y\": " + std::to_string(at[1]) +
            ", \"w\": " + std::to_string(at[2]) + ", \"h\": " + std::to_string(at[3]) + "}";
  }
  json += "\n  ],\n  \"selected\": " + JsonString(panels.selected) + ",\n";
  json += "  \"properties\": " + SelectedProperties(host, panels.selected) + ",\n";
  json += "  \"status\": " + JsonUtf8(panels.status) + ",\n";
  json += "  \"chosen\": " + JsonString(panels.chosen) + ",\n";
  json += std::string("  \"settled\": ") + (panels.settled ? "true" : "false") + ",\n";
  json += "  \"log\": [";
  for (size_t i = 0; i < panels.log.size(); ++i) {
    json += (i == 0 ? "\n    " : ",\n    ") + JsonUtf8(panels.log[i]);
  }
  json += "\n  ],\n  \"glyphsMissing\": " + JsonUtf8(panels.glyphsMissing) + ",\n";
  json += "  \"pointer\": [" + std::to_string(panels.pointer[0]) + ", " +
          std::to_string(panels.pointer[1]) + "],\n";
  json += "  \"shown\": {";
  for (size_t i = 0; i < panels.shown.size(); ++i) {
    // Names are Windows-1252 and the displayed values UTF-8, hence the two encoders in one entry.
    json += (i == 0 ? "" : ", ") + JsonString(panels.shown[i].first) + ": " +
            JsonUtf8(panels.shown[i].second);
  }
  json += "},\n  \"places\": {";
  first = true;
  // The places are a std::map, so they come out sorted by key, whatever order they were drawn in.
  for (const auto& [what, at] : panels.places) {
    json += (first ? "\n    " : ",\n    ") + JsonUtf8(what) + ": [" + std::to_string(at[0]) + ", " +
            std::to_string(at[1]) + ", " + std::to_string(at[2]) + ", " + std::to_string(at[3]) +
            "]";
    first = false;
  }
  json += "\n  },\n";
  json += "  \"help\": {\"title\": " + JsonUtf8(panels.helpTitle) +
          ", \"from\": " + JsonUtf8(panels.helpFrom) + "},\n  \"intl\": {";
  first = true;
  for (const std::string& key : IntlKeyNames()) {
    char buffer[256];
    // A default that no value in a profile line can equal, since a line feed ends the line. A key
    // that is present but empty is thus written as "", while an absent one is left out.
    constexpr const char* kAbsent = "\n";
    const INT n = GetProfileString("intl", key.c_str(), kAbsent, buffer, sizeof buffer);
    // The length is the returned count, with a negative one taken as 0 so that the cast cannot
    // make it huge.
    const std::string value(buffer, static_cast<size_t>(n > 0 ? n : 0));
    if (value == kAbsent) continue;
    json += (first ? "" : ", ") + JsonString(key) + ": " + JsonString(value);
    first = false;
  }
  json += "},\n  \"column\": " + Place(panels.column);
  json += ",\n  \"designer\": " + DesignerJson(panels.designer);
  json += ",\n  \"clipboard\": " + ClipboardText() + "\n}\n";
  return json;
}

bool WriteStateFile(const std::string& path, const std::string& json, std::string* reason) {
  if (path == "-") {
    // One line a state on standard output, for a reader that waits for each.
    std::string line;
    // Dropping the line feeds loses only layout, because JsonUtf8 has escaped those inside
    // strings.
    for (char c : json) {
      if (c != '\n') line += c;
    }
    std::fputs((line + "\n").c_str(), stdout);
    // Standard output to a pipe is buffered in full, so without the flush a waiting reader would
    // not get its line yet.
    if (std::fflush(stdout) == 0) return true;
    *reason = "standard output refused it";
    return false;
  }
  return WriteWholeFile(path, json, reason);
}

}  // namespace koreal::demo
