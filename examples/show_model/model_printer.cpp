/*
 * Writes a model as aligned text in three parts: the fields, then the properties, then the events.
 * PrintModel drives the order and passes one stream through the helpers, which put back the
 * alignment they change. Numbers in hex are built as separate strings, so the caller's stream
 * keeps its base and fill.
 */
#include "model_printer.h"

#include <iomanip>
#include <sstream>
#include <string>

namespace {

// The width is a minimum: 0x1F with 4 digits gives 0x001F, while a longer value is shown whole.
std::string Hex(unsigned long value, int digits) {
  std::ostringstream s;
  s << "0x" << std::uppercase << std::hex << std::setw(digits) << std::setfill('0') << value;
  return s.str();
}

const char* TypeName(BYTE type) {
  switch (type) {
    case DT_HSZ:
      return "string";
    case DT_SHORT:
      return "short";
    case DT_LONG:
      return "long";
    case DT_BOOL:
      return "boolean";
    case DT_COLOR:
      return "colour";
    case DT_ENUM:
      return "enumeration";
    case DT_REAL:
      return "real";
    default:
      return "?";
  }
}

// The flags as letters: R W r w C S D H.
std::string FlagLetters(ULONG flags) {
  struct Letter {
    ULONG bit;
    char letter;
  };
  // The table's order is the order of the letters, whatever the bit values: a property with
  // PF_SAVEDATA and PF_GETDATA prints as RS.
  const Letter letters[] = {{PF_GETDATA, 'R'}, {PF_SETDATA, 'W'},  {PF_GETMSG, 'r'},
                            {PF_SETMSG, 'w'},  {PF_SETCHECK, 'C'}, {PF_SAVEDATA, 'S'},
                            {PF_DEFVAL, 'D'},  {PF_NOSHOW, 'H'}};
  std::string s;
  for (const Letter& l : letters) {
    if ((flags & l.bit) != 0) s += l.letter;
  }
  return s.empty() ? "-" : s;
}

const char* EventTypeName(USHORT type) {
  return type == ET_I2 ? "Integer" : type == ET_HLSTR ? "String" : "?";
}

void PrintFields(std::ostream& out, const vbhost::ModelView& m) {
  out << "Model " << m.className << "\n";
  out << "  version          " << Hex(m.version, 4) << "\n";
  out << "  flags            " << Hex(m.flags, 8) << "\n";
  out << "  control proc     " << Hex(m.ctlProc, 8) << "\n";
  out << "  class style      " << Hex(m.classStyle, 4) << "\n";
  out << "  window style     " << Hex(m.windowStyle, 8) << "\n";
  out << "  extra bytes      " << m.extraBytes << "\n";
  out << "  toolbox bitmap   " << m.toolboxBitmap << "\n";
  out << "  default name     " << m.defaultName << "\n";
  out << "  class name       " << m.className << "\n";
  out << "  parent class     " << (m.parentClassName.empty() ? "(none)" : m.parentClassName)
      << "\n";
  // Converting to int prints a number even where the field is a byte type, which a stream would
  // write as a character.
  out << "  default property " << int{m.defaultProperty} << "\n";
  out << "  default event    " << int{m.defaultEvent} << "\n";
  // An absent value is told apart from index 0, which prints as 0.
  out << "  value property   "
      << (m.valueProperty ? std::to_string(*m.valueProperty) : std::string("(absent)")) << "\n";
  out << "  control version  "
      << (m.controlVersion ? std::to_string(*m.controlVersion) : std::string("(absent)")) << "\n";
}

void PrintProperty(std::ostream& out, const vbhost::PropertyView& p) {
  // Left alignment persists on the stream until changed, unlike the width, so it is set back to
  // right after the name.
  out << "  " << std::setw(3) << p.index << "  " << std::left << std::setw(16) << p.name
      << std::right;
  // A standard property shows just its standard number; type, offset and flags are left out.
  if (p.standard) {
    out << "  standard ~" << p.stdNumber << "\n";
    return;
  }
  out << "  " << std::left << std::setw(11) << TypeName(p.dataType) << std::right << "  offset "
      << Hex(p.offset, 2) << "  flags " << Hex(p.flags, 8) << " " << FlagLetters(p.flags);
  // The highest value is printed beside the texts, so the two can be compared by eye.
  if (!p.enumTexts.empty()) {
    out << "  highest " << int{p.enumMax} << ":";
    for (const std::string& t : p.enumTexts) out << " \"" << t << "\"";
  }
  out << "\n";
}

void PrintEvent(std::ostream& out, const vbhost::EventView& e) {
  out << "  " << std::setw(3) << e.index << "  " << std::left << std::setw(16) << e.name
      << std::right;
  if (e.standard) {
    out << "  standard ~" << e.stdNumber;
  } else {
    out << "  custom, " << e.paramTypes.size() << " parameters, " << e.paramWords << " words";
  }
  // Runs for standard events too, so their parameters are listed whenever the model view holds
  // some.
  if (!e.paramTypes.empty()) {
    out << "  (";
    for (size_t i = 0; i < e.paramTypes.size(); ++i) {
      // Types and names are paired by index, so paramNames must be at least as long as paramTypes.
      out << (i == 0 ? "" : ", ") << e.paramNames[i] << " As " << EventTypeName(e.paramTypes[i]);
    }
    out << ")";
  }
  // The profile is shown for custom events alone, and not when empty.
  if (!e.standard && !e.profile.empty()) out << "  profile \"" << e.profile << "\"";
  out << "\n";
}

}  // namespace

void PrintModel(std::ostream& out, const vbhost::ModelView& model) {
  PrintFields(out, model);
  out << "Properties (" << model.properties.size() << ")\n";
  for (const vbhost::PropertyView& p : model.properties) PrintProperty(out, p);
  out << "Events (" << model.events.size() << ")\n";
  for (const vbhost::EventView& e : model.events) PrintEvent(out, e);
}
