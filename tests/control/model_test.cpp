// The models as a host finds them: VBGETMODELINFO's answer for each host version, read out of
// the library's data segment through far and near pointers. The expected tables are written
// here from the control's documentation, independently of the library's own tables.
// Fields of the packed records are compared as values (+field), since a comparison macro would
// otherwise bind a reference to a field that may lie at any address.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "contracts/host_api.h"
#include "loaded_library.h"
#include "segment_reader.h"

namespace {

using GetModelInfoFn = FARPTR(USHORT);

// --- Expected tables -------------------------------------------------------------------------

// Property flags by letter: R host reads the field, W host writes it, r get by message, w set
// by message, C check before set, S saved, D default, H hidden.
ULONG Flags(const char* letters) {
  // Each letter adds a bit of its own, so their order is free and a repeated letter changes
  // nothing: "RwH" is 0x2000 | 0x400 | 0x800 = 0x2C00, and "RWCSD" is 0x41A200.
  ULONG flags = 0;
  for (const char* p = letters; *p != '\0'; ++p) {
    switch (*p) {
      case 'R':
        flags |= 0x2000;
        break;
      case 'W':
        flags |= 0x200;
        break;
      case 'r':
        flags |= 0x4000;
        break;
      case 'w':
        flags |= 0x400;
        break;
      case 'C':
        flags |= 0x8000;
        break;
      case 'S':
        flags |= 0x10000;
        break;
      case 'D':
        flags |= 0x400000;
        break;
      case 'H':
        flags |= 0x800;
        break;
      default:
        // A wrong letter in a table fails the running test without ending it. The fatal macros
        // return from the function without a value, which this one cannot do.
        ADD_FAILURE() << "unknown flag letter " << *p;
    }
  }
  return flags;
}

// The type fills the low bits of a record's flags, below the lowest flag bit 0x200, so type and
// flags can be joined with |: kBool with "rwH" is 4 | 0x4C00 = 0x4C04.
enum Type : BYTE {
  kString = 1,
  kShort = 2,
  kLong = 3,
  kBool = 4,
  kColour = 5,
  kEnum = 6,
  kReal = 7
};

// One custom property; index is its place in the model's property list. Where enumTexts is empty,
// the record's list pointer must be 0; where it is filled, enumMax is the number of the last text,
// so three texts go with 2.
struct ExpectedProperty {
  USHORT index;
  const char* name;
  Type type;
  // For Alignment 0 is a real field offset, since the host reads and writes the field itself.
  // SelText, Text and Undo go by messages and also carry 0, and the comparison is made for them
  // just the same.
  USHORT offset;
  const char* flags;
  std::vector<std::string> enumTexts;
  BYTE enumMax;
};

// The rows cover indices 23 to 58 and 68; the gap is filled by the tables below, 59 with the
// standard properties and 60 to 67 with the link entries. EntryStyle is a kBool that has an
// enumeration list, so the check for a list goes by the row's texts, not by its type.
const std::vector<ExpectedProperty> kExpectedCustomProperties = {
    {23, "Alignment", kEnum, 0x00, "RWCSD", {"0 - Left", "1 - Right", "2 - Center"}, 2},
    {24, "BevelSize", kShort, 0x04, "RWCSD", {}, 0},
    {25,
     "BevelStyle",
     kEnum,
     0x06,
     "RWCSD",
     {"0 - Lowered", "1 - Raised", "2 - Chiseled", "3 - Shadowed Right", "4 - Shadowed Left"},
     4},
    {26, "BorderColor", kColour, 0x08, "RWCSD", {}, 0},
    {27,
     "BorderStyle",
     kEnum,
     0x0C,
     "RWCSD",
     {"0 - No Border", "1 - Single Line", "2 - Single Line with Rounded Corners"},
     2},
    {28, "FillColor", kColour, 0x0E, "RWCSD", {}, 0},
    {29, "LightColor", kColour, 0x16, "RWCSD", {}, 0},
    {30, "ShadowColor", kColour, 0x1A, "RWCSD", {}, 0},
    {31, "TextColor", kColour, 0x26, "RWCSD", {}, 0},
    {32, "SelLength", kLong, 0x1E, "RwH", {}, 0},
    {33, "SelStart", kLong, 0x22, "RwH", {}, 0},
    {34, "SelText", kString, 0x00, "rwH", {}, 0},
    {35, "Text", kString, 0x00, "rwS", {}, 0},
    {36, "MaxReal", kReal, 0x3C, "RWCSD", {}, 0},
    {37, "MinReal", kReal, 0x40, "RWCSD", {}, 0},
    {38, "ReadOnly", kBool, 0x50, "RWCSD", {}, 0},
    {39, "Spin", kEnum, 0x52, "RWCSD", {"0 - None", "1 - Left", "2 - Right"}, 2},
    {40, "SpinChangeReal", kReal, 0x58, "RWCSD", {}, 0},
    {41, "Undo", kBool, 0x00, "rwH", {}, 0},
    {42, "ValueReal", kReal, 0x60, "rwH", {}, 0},
    {43, "SpinDelay", kLong, 0x64, "RWCSD", {}, 0},
    {44, "SpinSpeed", kLong, 0x68, "RWCSD", {}, 0},
    {45, "Indent", kShort, 0x6C, "RWCSD", {}, 0},
    {46, "AutoHScroll", kBool, 0x6E, "RWCSD", {}, 0},
    {47,
     "FontStyle",
     kEnum,
     0x12,
     "RWCSD",
     {"0 - None", "1 - Raised", "2 - Raised with more shading", "3 - Lowered",
      "4 - Lowered with more Shading"},
     4},
    {48, "CaretHeight", kShort, 0x70, "RwSD", {}, 0},
    {49, "CaretWidth", kShort, 0x72, "RwSD", {}, 0},
    {50, "CaretColor", kColour, 0x74, "RwSD", {}, 0},
    {51, "CaretStyle", kEnum, 0x78, "RwSD", {"0 - Block", "1 - Up Arrow", "2 - Down Arrow"}, 2},
    {52,
     "CaretVAlign",
     kEnum,
     0x7A,
     "RWCSD",
     {"0 - Over Text", "1 - Below Text", "2 - Above Text"},
     2},
    {53, "CaretInterval", kShort, 0x7C, "RwSD", {}, 0},
    {54, "CaretVisible", kBool, 0x7E, "RWCSD", {}, 0},
    {55, "MoneyFormat", kBool, 0x80, "RwCSD", {}, 0},
    {56, "DecimalPlaces", kShort, 0x82, "RwCSD", {}, 0},
    {57, "EntryStyle", kBool, 0x84, "RwCSDH", {"0 - Decimal", "1 - Money"}, 1},
    {58, "Separator", kBool, 0x8A, "RwCSD", {}, 0},
    {68, "VAlignment", kEnum, 0x02, "RWCSD", {"0 - Top", "1 - Bottom", "2 - Center"}, 2},
};

// Standard properties common to all models: index and the host's standard number.
const std::map<USHORT, USHORT> kExpectedStandardProperties = {
    {0, 0},   {1, 1},   {2, 3},   {3, 22},  {4, 21}, {5, 9},   {6, 14}, {7, 15},
    {8, 13},  {9, 18},  {10, 16}, {11, 17}, {12, 4}, {13, 8},  {14, 5}, {15, 11},
    {16, 20}, {17, 19}, {18, 24}, {19, 25}, {20, 6}, {21, 10}, {22, 7}, {59, 2},
};

// Entries 60 to 67, by model: standard numbers; version 1 has the placeholder record.
const std::array<USHORT, 8> kExpectedLinkEntriesV2 = {31, 33, 32, 35, 34, 30, 30, 30};
// It differs from version 2 only at indices 65 to 67, where 40, 41 and 42 take the place of the
// repeated 30.
const std::array<USHORT, 8> kExpectedLinkEntriesV3 = {31, 33, 32, 35, 34, 40, 41, 42};

// Rows of standard events give only the first three fields. The others are then zero or empty and
// are not compared, because a standard event has no record to read them from.
struct ExpectedEvent {
  USHORT index;
  const char* name;
  int standard;  // the host's standard number, or -1 for a custom event
  USHORT paramCount;
  // Counted in 16-bit words, not in parameters: InvalidSetText has 2 parameters and 4 words.
  USHORT paramWords;
  std::vector<USHORT> paramTypes;
  const char* profile;
};

// The order matters: the first eleven rows, up to LostFocus, are the whole list of version 1, and
// the later versions go on from there. A row put in before index 11 would break the check of
// version 1.
const std::vector<ExpectedEvent> kExpectedEvents = {
    {0, "AutoTerminate", -1, 0, 0, {}, nullptr},
    {1, "Change", -1, 0, 0, {}, nullptr},
    {2, "DragDrop", 2},
    {3, "DragOver", 3},
    {4, "GotFocus", 4},
    {5, "InvalidEntry", -1, 0, 0, {}, nullptr},
    {6, "InvalidSetText", -1, 2, 4, {1, 6}, "Cancel As Integer, InvalidText As String"},
    {7, "KeyDown", 5},
    {8, "KeyPress", 6},
    {9, "KeyUp", 7},
    {10, "LostFocus", 8},
    {11, "LinkClose", 14},
    {12, "LinkError", 12},
    {13, "LinkNotify", 15},
    {14, "LinkOpen", 13},
    {15, "Click", 0},
    {16, "DblClick", 1},
    {17, "MouseDown", 9},
    {18, "MouseMove", 10},
    {19, "MouseUp", 11},
};

WORD Complement(USHORT n) {
  // The operand is widened to int before ~, so the result must be cut back to 16 bits: for 8 it is
  // 0xFFFFFFF7, then 0xFFF7. Numbers below 256 give 0xFF00 or more, which tells a standard entry
  // from a near pointer, and 0 gives 0xFFFF, so standard number 0 does not end a list.
  return static_cast<WORD>(~n);
}

// --- Reading the models ----------------------------------------------------------------------

struct FoundModel {
  USHORT infoVersion = 0;
  size_t modelCount = 0;
  // Kept beside the copy because the near pointers in the model are bare offsets; they can be
  // followed only with the selector of this address.
  FARPTR farModel = 0;
  MODEL model{};
};

// Find takes the host's path from the exported entry to the model, and the two list readers follow
// the model's near pointers in its own segment. The tests work on copies and go back to the
// segment with farModel's selector.
class ControlModel : public LoadedLibraryTest {
 protected:
  // The entry answers with a far pointer to a MODELINFO, whose models field is a far pointer to a
  // list of far pointers. That list may lie in another segment than the record, so it gets a
  // reader of its own.
  FoundModel Find(USHORT hostVersion) const {
    FoundModel found;
    FARPTR farInfo = Entry<GetModelInfoFn>("VBGETMODELINFO")(hostVersion);
    SegmentReader info(SELECTOROF(farInfo));
    auto record = info.Record<MODELINFO>(OFFSETOF(farInfo));
    found.infoVersion = record.version;
    SegmentReader list(SELECTOROF(record.models));
    // A far pointer takes four bytes, and a null one ends the list. The cast keeps the offset
    // within 16 bits after the addition in int.
    for (WORD at = OFFSETOF(record.models);; at = static_cast<WORD>(at + 4)) {
      auto model = list.Record<FARPTR>(at);
      if (model == 0) break;
      // The count is raised after the comparison, so only the first model is kept while the loop
      // still counts the others, letting a test notice a second one.
      if (found.modelCount++ == 0) found.farModel = model;
    }
    // Only as many bytes as the model's version has; the rest stays zero.
    const size_t size = record.version < 0x0200   ? offsetof(MODEL, valueProperty)
                        : record.version < 0x0300 ? offsetof(MODEL, controlVersion)
                                                  : sizeof(MODEL);
    // The offset of the first field that a later version adds is the length of the earlier record.
    // Copying sizeof(MODEL) for an older model would take the bytes behind it for fields it does
    // not have.
    std::memcpy(&found.model, MapSL(found.farModel), size);
    return found;
  }
  // The position in the result is the property index. An entry is either the complement of a
  // standard number or the near pointer of a PROPINFO, and the 0 that ends the list is left out.
  std::vector<WORD> Properties(const FoundModel& m) const {
    return SegmentReader(SELECTOROF(m.farModel)).List(m.model.propertyList);
  }
  // Built like the property list, except that near pointers lead to EVENTINFO records.
  std::vector<WORD> Events(const FoundModel& m) const {
    return SegmentReader(SELECTOROF(m.farModel)).List(m.model.eventList);
  }
};

// The lowest host version that gets each model, so passing one of these to Find selects the model
// of the same number.
constexpr std::array<USHORT, 3> kModelVersions = {0x0100, 0x0200, 0x0300};

// --- Tests -----------------------------------------------------------------------------------

TEST_F(ControlModel, EachHostVersionGetsTheModelWrittenForIt) {
  struct Case {
    USHORT host;
    USHORT model;
    USHORT classStyle;
    USHORT bitmap;
    size_t events;
  };
  const Case cases[] = {
      {0x0100, 0x0100, 0x0003, 8010, 11}, {0x01FF, 0x0100, 0x0003, 8010, 11},
      {0x0200, 0x0200, 0x000B, 8010, 20}, {0x02FF, 0x0200, 0x000B, 8010, 20},
      {0x0300, 0x0300, 0x000B, 8020, 20}, {0x0400, 0x0300, 0x000B, 8020, 20},
      {0xFFFF, 0x0300, 0x000B, 8020, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "host version 0x" << std::hex << c.host);
    FoundModel m = Find(c.host);
    EXPECT_EQ(m.infoVersion, c.model);
    EXPECT_EQ(m.modelCount, 1u) << "one model, then the null pointer";
    EXPECT_EQ(+m.model.version, c.model);
    EXPECT_EQ(+m.model.classStyle, c.classStyle);
    EXPECT_EQ(+m.model.toolboxBitmap, c.bitmap);
    // 24 standard properties, 37 custom ones and the 8 entries from 60 to 67 make 69, the same in
    // every version.
    EXPECT_EQ(Properties(m).size(), 69u);
    EXPECT_EQ(Events(m).size(), c.events);
    // An older model ends before this field, and Find leaves it zero in the copy, so it can be
    // compared only from version 2 on. The value is the index of Text.
    if (c.model >= 0x0200) {
      EXPECT_EQ(+m.model.valueProperty, 35);
    }
    if (c.model >= 0x0300) {
      EXPECT_EQ(+m.model.controlVersion, 3);
    }
  }
}

TEST_F(ControlModel, ModelsShareTheirCommonFields) {
  const FARPROC ctlProc = GetProcAddress(instance_, "GTXTCTLPROC");
  // Checked before the loop, since a missing export would give 0 and then compare equal to a model
  // whose pointer was left at 0.
  ASSERT_NE(ctlProc, 0u);
  for (USHORT version : kModelVersions) {
    SCOPED_TRACE(testing::Message() << "model 0x" << std::hex << version);
    FoundModel m = Find(version);
    SegmentReader seg(SELECTOROF(m.farModel));
    EXPECT_EQ(+m.model.flags, 0x73u);
    EXPECT_EQ(+m.model.ctlProc, ctlProc) << "the loader's fixup points the model at ordinal 1";
    EXPECT_EQ(+m.model.windowStyle, 0x40000000u);
    EXPECT_EQ(+m.model.extraBytes, 226);
    EXPECT_EQ(seg.Text(m.model.defaultName), "KoRealInput");
    EXPECT_EQ(seg.Text(m.model.className), "KoRealInput");
    EXPECT_EQ(+m.model.parentClassName, 0);
    // Both defaults are indices into the model's own lists, not standard numbers: property 35 is
    // Text, and event 8 is KeyPress, whose standard number is 6.
    EXPECT_EQ(+m.model.defaultProperty, 35);
    EXPECT_EQ(+m.model.defaultEvent, 8);
  }
}

TEST_F(ControlModel, ModelInformationIsTheSameAtEveryCall) {
  auto getModelInfo = Entry<GetModelInfoFn>("VBGETMODELINFO");
  for (USHORT version : kModelVersions) {
    FARPTR first = getModelInfo(version);
    EXPECT_NE(first, 0u);
    // Far addresses are compared, not contents: a second call must give the same record, not an
    // equal copy elsewhere. The versions must in turn have records of their own.
    EXPECT_EQ(getModelInfo(version), first);
  }
  EXPECT_NE(getModelInfo(0x0100), getModelInfo(0x0200));
  EXPECT_NE(getModelInfo(0x0200), getModelInfo(0x0300));
}

TEST_F(ControlModel, StandardPropertiesHoldTheComplementOfTheHostNumber) {
  for (USHORT version : kModelVersions) {
    SCOPED_TRACE(testing::Message() << "model 0x" << std::hex << version);
    std::vector<WORD> list = Properties(Find(version));
    // A fatal check, because the entries are then read by index without a bounds check, here up to
    // 67.
    ASSERT_EQ(list.size(), 69u);
    for (const auto& [index, number] : kExpectedStandardProperties) {
      EXPECT_EQ(list[index], Complement(number)) << "property " << index;
    }
    // Version 1 has near pointers to its placeholder at 60 to 67, which no complement would match;
    // they have their own test.
    if (version == 0x0100) continue;
    const auto& link = version == 0x0200 ? kExpectedLinkEntriesV2 : kExpectedLinkEntriesV3;
    for (size_t i = 0; i < link.size(); ++i) {
      // Entry 60, for example, is standard number 31 and so holds 0xFFE0.
      EXPECT_EQ(list[60 + i], Complement(link[i])) << "property " << 60 + i;
    }
  }
}

TEST_F(ControlModel, CustomPropertyRecordsMatchTheTable) {
  for (USHORT version : kModelVersions) {
    FoundModel m = Find(version);
    SegmentReader seg(SELECTOROF(m.farModel));
    std::vector<WORD> list = Properties(m);
    ASSERT_EQ(list.size(), 69u);
    for (const ExpectedProperty& e : kExpectedCustomProperties) {
      SCOPED_TRACE(testing::Message() << "model 0x" << std::hex << version << std::dec << ", "
                                      << e.index << " " << e.name);
      WORD at = list[e.index];
      ASSERT_NE(at, 0);
      ASSERT_LT(at, 0xFF00) << "a record's near pointer, never a standard entry";
      auto p = seg.Record<PROPINFO>(at);
      EXPECT_EQ(seg.Text(p.name), e.name);
      // Type and flags are compared as one value, so a bit too many fails as well as one missing.
      // Alignment must hold 6 | 0x41A200 = 0x41A206.
      EXPECT_EQ(+p.flags, e.type | Flags(e.flags));
      EXPECT_EQ(+p.offset, e.offset);
      EXPECT_EQ(+p.dataInfo, 0);
      EXPECT_EQ(+p.defaultValue, 0);
      if (e.enumTexts.empty()) {
        EXPECT_EQ(+p.enumList, 0);
      } else {
        // Fatal, because offset 0 would make TextList read the start of the segment as if it were
        // the list.
        ASSERT_NE(+p.enumList, 0);
        EXPECT_EQ(seg.TextList(p.enumList), e.enumTexts);
      }
      EXPECT_EQ(+p.enumMax, e.enumMax);
    }
  }
}

TEST_F(ControlModel, Version1HasOneHiddenPlaceholderForTheLinkAndDataProperties) {
  FoundModel m = Find(0x0100);
  SegmentReader seg(SELECTOROF(m.farModel));
  std::vector<WORD> list = Properties(m);
  ASSERT_EQ(list.size(), 69u);
  // All eight entries must be the same near pointer, so reading the record once is enough for all
  // of them.
  for (size_t i = 60; i <= 67; ++i) EXPECT_EQ(list[i], list[60]) << "property " << i;
  ASSERT_LT(list[60], 0xFF00);
  auto p = seg.Record<PROPINFO>(list[60]);
  EXPECT_EQ(seg.Text(p.name), " ");
  // The type kString, 1, with the hidden flag 0x800 and nothing else: the host is given no way to
  // read, write or save it.
  EXPECT_EQ(+p.flags, 0x801u);
  EXPECT_EQ(+p.offset, 0);
  EXPECT_EQ(+p.defaultValue, 0);
  EXPECT_EQ(+p.enumList, 0);
  // And so VAlignment keeps its index.
  EXPECT_EQ(seg.Text(seg.Record<PROPINFO>(list[68]).name), "VAlignment");
}

TEST_F(ControlModel, EventListsMatchTheTable) {
  for (USHORT version : kModelVersions) {
    FoundModel m = Find(version);
    SegmentReader seg(SELECTOROF(m.farModel));
    std::vector<WORD> list = Events(m);
    ASSERT_EQ(list.size(), version == 0x0100 ? 11u : 20u);
    for (const ExpectedEvent& e : kExpectedEvents) {
      // Version 1 stops after LostFocus, so rows 11 to 19 are passed over. The size check above
      // keeps this from hiding a list that is too short.
      if (e.index >= list.size()) continue;
      SCOPED_TRACE(testing::Message() << "model 0x" << std::hex << version << std::dec << ", "
                                      << e.index << " " << e.name);
      if (e.standard >= 0) {
        EXPECT_EQ(list[e.index], Complement(static_cast<USHORT>(e.standard)));
        // The entry holds a number and not an address, so it must not be followed as a near
        // pointer.
        continue;
      }
      ASSERT_LT(list[e.index], 0xFF00);
      auto ev = seg.Record<EVENTINFO>(list[e.index]);
      EXPECT_EQ(seg.Text(ev.name), e.name);
      EXPECT_EQ(+ev.paramCount, e.paramCount);
      EXPECT_EQ(+ev.paramWords, e.paramWords);
      EXPECT_EQ(+ev.flags, 0u);
      std::vector<USHORT> types;
      for (USHORT i = 0; i < ev.paramCount; ++i) {
        // The types are an array of 16-bit values behind a near pointer, with no end mark; the
        // record's own count says how many to read.
        types.push_back(seg.Record<USHORT>(static_cast<WORD>(ev.paramTypes + 2 * i)));
      }
      EXPECT_EQ(types, e.paramTypes);
      if (e.profile != nullptr) {
        EXPECT_EQ(seg.Text(ev.profile), e.profile);
      } else {
        EXPECT_EQ(+ev.profile, 0);
      }
    }
  }
}

// Saved forms aside, the two sit where a change between versions would move them: VAlignment comes
// after the eight entries that differ, and LostFocus is the last event of version 1, after which
// the later ones are added.
TEST_F(ControlModel, VAlignmentAndLostFocusKeepTheirIndicesUnderEveryVersion) {
  for (USHORT version : kModelVersions) {
    FoundModel m = Find(version);
    SegmentReader seg(SELECTOROF(m.farModel));
    EXPECT_EQ(seg.Text(seg.Record<PROPINFO>(Properties(m)[68]).name), "VAlignment");
    EXPECT_EQ(Events(m)[10], Complement(8)) << "LostFocus";
  }
}

}  // namespace
