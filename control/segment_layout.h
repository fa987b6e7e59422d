// How the model tables are laid out in the module's automatic data segment, the way a 16-bit
// compiler would have placed them: every MODEL, MODELINFO, PROPINFO and EVENTINFO record, the
// property and event lists, the names, enumeration texts and event parameter types.
//
// The layout runs at compile time. One pass over the tables writes each record and gives back
// its offset, which the records written later (lists, models) use as their near pointers, so
// the segment is plain constant data when the module loads. Only two things are left for load
// time: the loader writes each model's ctlProc through a fixup, and the start-up routine puts
// the data segment selector into the far pointers of the model information (BindDataSelector).
#pragma once

#include <array>
#include <bit>
#include <cstddef>

#include "contracts/host_api.h"
#include "control/model_tables.h"

constexpr size_t kModelCount = kModelVariants.size();

// Where the records that the library hands out by far pointer lie, and which far pointers
// need the data segment selector.
struct SegmentMap {
  std::array<WORD, kModelCount> model{};
  std::array<WORD, kModelCount> modelInfo{};
  // MODELINFO::models of each record and the model pointer in each model list.
  std::array<WORD, 2 * kModelCount> farPointers{};
};

// Near pointers must never look like a standard entry (~n for the host's small numbers), and
// offset 0 must never be a record, because 0 ends every list.
constexpr size_t kSegmentLimit = 0xFF00;
constexpr size_t kNullGuardSize = 4;

// Appends to a segment image of N bytes; with N of 0 it only counts, for the sizing pass.
template <size_t N>
class SegmentWriter {
 public:
  std::array<BYTE, N> bytes{};
  size_t size = 0;

  constexpr WORD Bytes(const BYTE* data, size_t count) {
    const auto at = static_cast<WORD>(size);
    if constexpr (N > 0) {
      for (size_t i = 0; i < count; ++i) bytes[size + i] = data[i];
    }
    size += count;
    return at;
  }
  constexpr void Zeros(size_t count) {
    if constexpr (N > 0) {
      for (size_t i = 0; i < count; ++i) bytes[size + i] = 0;
    }
    size += count;
  }
  // Records and lists start on a 4-byte boundary, so that a reader may take their fields in
  // place; texts are packed.
  constexpr void Align() { Zeros((4 - size % 4) % 4); }

  // A record in its packed layout, or the first `length` bytes of it.
  template <typename T>
  constexpr WORD Record(const T& record, size_t length = sizeof(T)) {
    Align();
    const auto image = std::bit_cast<std::array<BYTE, sizeof(T)>>(record);
    return Bytes(image.data(), length);
  }
  constexpr WORD Text(const char* text) {
    const WORD at = static_cast<WORD>(size);
    for (; *text != '\0'; ++text) Byte(static_cast<BYTE>(*text));
    Byte(0);
    return at;
  }
  // NUL-terminated texts, the list ended by an empty one.
  template <size_t M>
  constexpr WORD TextList(const std::array<const char*, M>& texts) {
    const WORD at = static_cast<WORD>(size);
    for (const char* text : texts) {
      if (text != nullptr) Text(text);
    }
    Byte(0);
    return at;
  }

 private:
  constexpr void Byte(BYTE b) { Bytes(&b, 1); }
};

template <size_t N>
constexpr WORD LayOutProperty(SegmentWriter<N>& w, const CustomProperty& p) {
  const WORD name = w.Text(p.name);
  const WORD enumList = p.enumTexts[0] == nullptr ? 0 : w.TextList(p.enumTexts);
  return w.Record(PROPINFO{name, p.type | p.flags, p.offset, 0, 0, enumList, p.enumMax});
}

template <size_t N>
constexpr WORD LayOutEvent(SegmentWriter<N>& w, const CustomEvent& e) {
  const WORD name = w.Text(e.name);
  const WORD profile = e.profile == nullptr ? 0 : w.Text(e.profile);
  const WORD types = e.paramCount == 0 ? 0 : w.Record(e.paramTypes);
  return w.Record(EVENTINFO{name, e.paramCount, e.paramWords, types, profile, 0});
}

// The property list entry of index i in the model of the given variant.
constexpr WORD PropertyEntry(const PropertySlot& slot, WORD custom, WORD placeholder,
                             USHORT version) {
  switch (slot.kind) {
    case PropertySlot::Kind::Standard:
      return StdEntry(slot.standard);
    case PropertySlot::Kind::Custom:
      return custom;
    case PropertySlot::Kind::ByVersion:
      break;
  }
  if (version == kHostVersion1) return placeholder;
  return StdEntry(version == kHostVersion2 ? slot.standardV2 : slot.standardV3);
}

template <size_t N>
struct SegmentImage {
  std::array<BYTE, N> bytes{};
  size_t size = 0;
  SegmentMap map{};
};

template <size_t N>
constexpr SegmentImage<N> LayOutSegment() {
  SegmentWriter<N> w;
  SegmentMap map;
  w.Zeros(kNullGuardSize);

  const WORD className = w.Text(kClassName);
  std::array<WORD, kPropertyCount> propertyAt{};
  for (size_t i = 0; i < kPropertyCount; ++i) {
    if (kPropertyList[i].kind == PropertySlot::Kind::Custom)
      propertyAt[i] = LayOutProperty(w, *kPropertyList[i].custom);
  }
  const WORD placeholderName = w.Text(kPlaceholderName);
  const WORD placeholder = w.Record(PROPINFO{placeholderName, kPlaceholderFlags, 0, 0, 0, 0, 0});
  std::array<WORD, kEventCount> eventAt{};
  for (size_t i = 0; i < kEventCount; ++i) {
    if (kEventList[i].isCustom) eventAt[i] = LayOutEvent(w, *kEventList[i].custom);
  }

  for (size_t m = 0; m < kModelCount; ++m) {
    const ModelVariant& v = kModelVariants[m];
    std::array<WORD, kPropertyCount + 1> properties{};
    for (size_t i = 0; i < kPropertyCount; ++i) {
      properties[i] = PropertyEntry(kPropertyList[i], propertyAt[i], placeholder, v.version);
    }
    std::array<WORD, kEventCount + 1> events{};
    for (size_t i = 0; i < v.eventCount; ++i) {
      events[i] = kEventList[i].isCustom ? eventAt[i] : StdEntry(kEventList[i].standard);
    }
    const WORD propertyList = w.Record(properties);
    const WORD eventList = w.Record(events, (v.eventCount + 1) * sizeof(WORD));

    // ctlProc stays 0 here: the loader's fixup writes the entry's far address into it.
    const MODEL model{v.version,
                      kModelFlags,
                      0,
                      v.classStyle,
                      kModelWindowStyle,
                      kModelExtraBytes,
                      v.toolboxBitmap,
                      className,
                      className,
                      0,
                      propertyList,
                      eventList,
                      kDefaultProperty,
                      kDefaultEvent,
                      kValueProperty,
                      kControlVersion};
    map.model[m] = w.Record(model, v.recordSize);

    // The model list and the information record hold offsets only until the selector is known.
    const std::array<FARPTR, 2> models{MAKELP(0, map.model[m]), 0};
    const WORD modelList = w.Record(models);
    map.modelInfo[m] = w.Record(MODELINFO{v.version, MAKELP(0, modelList)});
    map.farPointers[2 * m] = modelList;
    map.farPointers[2 * m + 1] = static_cast<WORD>(map.modelInfo[m] + offsetof(MODELINFO, models));
  }
  return {w.bytes, w.size, map};
}

// Sizes and offsets, from the counting pass.
inline constexpr SegmentImage<0> kSegmentLayout = LayOutSegment<0>();
constexpr size_t kDataSegmentSize = kSegmentLayout.size;
static_assert(kDataSegmentSize <= kSegmentLimit, "the data segment outgrew its 16-bit offsets");

// The offset of each model's control procedure, for the loader's fixups.
constexpr WORD CtlProcAt(size_t model) {
  return static_cast<WORD>(kSegmentLayout.map.model[model] + offsetof(MODEL, ctlProc));
}
