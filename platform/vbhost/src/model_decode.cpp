// Decoding a control library's model: the MODEL record by its version, then the property and
// event lists it points at. Near pointers are offsets in the segment of the model's far pointer.
#include <cstring>

#include "far_span.h"
#include "std_names.h"
#include "win16/kernel.h"

namespace vbhost {
namespace {

// Entries at or above this are complements of standard numbers; near pointers into a data
// segment never reach so high.
constexpr USHORT kFirstStdEntry = 0xFF00;

bool IsStdEntry(USHORT entry) {
  return entry >= kFirstStdEntry;
}

// The native address of `bytes` bytes at an offset in a segment; nullptr when they run past the
// segment's limit.
const void* Span(WORD segment, WORD offset, size_t bytes) {
  return MapSpan(MAKELP(segment, offset), bytes);
}

// Likewise at a near pointer, where 0 means none.
const void* Near(WORD segment, NPVOID offset, size_t bytes = 1) {
  return offset == 0 ? nullptr : Span(segment, offset, bytes);
}

// A NUL-terminated text, read no further than the segment reaches.
std::string NearText(WORD segment, NPVOID offset) {
  std::string text;
  for (DWORD at = offset; offset != 0 && at <= 0xFFFF; ++at) {
    const char* p = static_cast<const char*>(Near(segment, static_cast<NPVOID>(at)));
    if (p == nullptr || *p == '\0') break;
    text += *p;
  }
  return text;
}

USHORT ReadWord(const void* p) {
  USHORT v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// NUL-terminated texts ended by an empty one.
std::vector<std::string> EnumTexts(WORD segment, NPVOID list) {
  std::vector<std::string> texts;
  DWORD at = list;
  while (list != 0 && at <= 0xFFFF) {
    std::string text = NearText(segment, static_cast<NPVOID>(at));
    if (text.empty()) break;
    at += text.size() + 1;
    texts.push_back(std::move(text));
  }
  return texts;
}

// "Cancel As Integer, InvalidText As String" gives Cancel and InvalidText.
std::vector<std::string> ProfileNames(const std::string& profile) {
  std::vector<std::string> names;
  size_t pos = 0;
  while (pos < profile.size()) {
    size_t end = profile.find(',', pos);
    if (end == std::string::npos) end = profile.size();
    std::string part = profile.substr(pos, end - pos);
    size_t first = part.find_first_not_of(' ');
    if (first != std::string::npos) {
      size_t last = part.find(' ', first);
      std::string word = part.substr(first, last == std::string::npos ? last : last - first);
      // "ByVal X As Integer" names X.
      if (SameName(word, "ByVal") && last != std::string::npos) {
        size_t next = part.find_first_not_of(' ', last);
        size_t stop = next == std::string::npos ? next : part.find(' ', next);
        word = next == std::string::npos ? std::string() : part.substr(next, stop - next);
      }
      names.push_back(word);
    }
    pos = end + 1;
  }
  return names;
}

PropertyView DecodeProperty(WORD segment, USHORT index, USHORT entry) {
  PropertyView p;
  p.index = index;
  if (IsStdEntry(entry)) {
    p.standard = true;
    p.stdNumber = static_cast<USHORT>(~entry);
    if (const StdPropertyInfo* info = FindStdProperty(p.stdNumber)) {
      p.name = info->name;
      p.dataType = info->dataType;
      p.enumMax = info->enumMax;
    }
    return p;
  }
  PROPINFO info{};
  if (const void* raw = Near(segment, entry, sizeof info)) std::memcpy(&info, raw, sizeof info);
  p.name = NearText(segment, info.name);
  p.flags = info.flags;
  p.dataType = static_cast<BYTE>(info.flags & PF_DATATYPE);
  p.offset = info.offset;
  p.dataInfo = info.dataInfo;
  p.defaultValue = info.defaultValue;
  p.enumTexts = EnumTexts(segment, info.enumList);
  p.enumMax = info.enumMax;
  return p;
}

EventView DecodeEvent(WORD segment, USHORT index, USHORT entry) {
  EventView e;
  e.index = index;
  if (IsStdEntry(entry)) {
    e.standard = true;
    e.stdNumber = static_cast<USHORT>(~entry);
    if (const StdEventInfo* info = FindStdEvent(e.stdNumber)) {
      e.name = info->name;
      for (int i = 0; i < info->paramCount(); ++i) {
        e.paramNames.emplace_back(info->params[i]);
        e.paramTypes.push_back(ET_I2);
      }
      e.paramWords = static_cast<USHORT>(2 * e.paramTypes.size());
    }
    return e;
  }
  EVENTINFO info{};
  if (const void* raw = Near(segment, entry, sizeof info)) std::memcpy(&info, raw, sizeof info);
  e.name = NearText(segment, info.name);
  e.paramWords = info.paramWords;
  e.flags = info.flags;
  const BYTE* types =
      static_cast<const BYTE*>(Near(segment, info.paramTypes, 2u * info.paramCount));
  for (USHORT i = 0; types != nullptr && i < info.paramCount; ++i) {
    e.paramTypes.push_back(ReadWord(types + 2 * i));
  }
  e.profile = NearText(segment, info.profile);
  e.paramNames = ProfileNames(e.profile);
  // A profile that names fewer parameters than the event has leaves the rest numbered.
  while (e.paramNames.size() < e.paramTypes.size()) {
    e.paramNames.push_back("Param" + std::to_string(e.paramNames.size() + 1));
  }
  e.paramNames.resize(e.paramTypes.size());
  return e;
}

// The 16-bit entries of a list ended by 0.
std::vector<USHORT> ListEntries(WORD segment, NPVOID list) {
  std::vector<USHORT> entries;
  // A list without its ending 0 stops where the segment does.
  for (DWORD at = list; list != 0 && at < 0xFFFF; at += 2) {
    const void* p = Near(segment, static_cast<NPVOID>(at), 2);
    USHORT entry = p == nullptr ? 0 : ReadWord(p);
    if (entry == 0) break;
    entries.push_back(entry);
  }
  return entries;
}

size_t ModelSizeFor(USHORT version) {
  if (version < kHostVersion2) return kModelSizeV1;
  if (version < kHostVersion3) return kModelSizeV2;
  return kModelSizeV3;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

bool DecodeModel(FARPTR lpModel, ModelView* out, std::string* error) {
  WORD segment = SELECTOROF(lpModel);
  const BYTE* raw = static_cast<const BYTE*>(Span(segment, OFFSETOF(lpModel), sizeof(USHORT)));
  USHORT version = raw == nullptr ? 0 : ReadWord(raw);
  raw = static_cast<const BYTE*>(Span(segment, OFFSETOF(lpModel), ModelSizeFor(version)));
  if (raw == nullptr) {
    if (error != nullptr) *error = "the model's far pointer maps to no whole model";
    return false;
  }
  MODEL m{};
  std::memcpy(&m, raw, ModelSizeFor(version));
  ModelView v;
  v.farModel = lpModel;
  v.version = m.version;
  v.flags = m.flags;
  v.ctlProc = m.ctlProc;
  v.classStyle = m.classStyle;
  v.windowStyle = m.windowStyle;
  v.extraBytes = m.extraBytes;
  v.toolboxBitmap = m.toolboxBitmap;
  v.defaultName = NearText(segment, m.defaultName);
  v.className = NearText(segment, m.className);
  v.parentClassName = NearText(segment, m.parentClassName);
  v.defaultProperty = m.defaultProperty;
  v.defaultEvent = m.defaultEvent;
  // Copied out first: the packed fields may stand at odd addresses.
  BYTE valueProperty = m.valueProperty;
  USHORT controlVersion = m.controlVersion;
  if (version >= kHostVersion2) v.valueProperty = valueProperty;
  if (version >= kHostVersion3) v.controlVersion = controlVersion;
  std::vector<USHORT> props = ListEntries(segment, m.propertyList);
  for (size_t i = 0; i < props.size(); ++i) {
    v.properties.push_back(DecodeProperty(segment, static_cast<USHORT>(i), props[i]));
  }
  std::vector<USHORT> events = ListEntries(segment, m.eventList);
  for (size_t i = 0; i < events.size(); ++i) {
    v.events.push_back(DecodeEvent(segment, static_cast<USHORT>(i), events[i]));
  }
  *out = std::move(v);
  return true;
}

const PropertyView* ModelView::FindProperty(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (const PropertyView& p : properties) {
    if (SameName(p.name, name)) return &p;
  }
  return nullptr;
}

const EventView* ModelView::FindEvent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (const EventView& e : events) {
    if (SameName(e.name, name)) return &e;
  }
  return nullptr;
}

EventArg* FiredEvent::Arg(std::string_view name) {
  for (EventArg& a : args) {
    if (SameName(a.name, name)) return &a;
  }
  return nullptr;
}

const EventArg* FiredEvent::Arg(std::string_view name) const {
  return const_cast<FiredEvent*>(this)->Arg(name);
}

}  // namespace vbhost
