// What the three control models say: the model fields, the property list and the event list,
// as tables in index order. These are descriptions only; data_segment.cpp lays them out as the
// host's MODEL, PROPINFO and EVENTINFO records in the module's data segment.
#pragma once

#include <array>

#include "contracts/host_api.h"
#include "control/property_indices.h"
#include "contracts/realinputdata.h"
#include "win16/user.h"

// --- Property flags, by the letters of the property table -------------------------------------
// R the host reads the record field, W it writes it, r read by message, w set by message,
// C checked by message before a set, S saved with the form, D has a default, H hidden.
constexpr ULONG kRWCSD = PF_GETDATA | PF_SETDATA | PF_SETCHECK | PF_SAVEDATA | PF_DEFVAL;
constexpr ULONG kRwH = PF_GETDATA | PF_SETMSG | PF_NOSHOW;
constexpr ULONG krwH = PF_GETMSG | PF_SETMSG | PF_NOSHOW;
constexpr ULONG krwS = PF_GETMSG | PF_SETMSG | PF_SAVEDATA;
constexpr ULONG kRwSD = PF_GETDATA | PF_SETMSG | PF_SAVEDATA | PF_DEFVAL;
constexpr ULONG kRwCSD = PF_GETDATA | PF_SETMSG | PF_SETCHECK | PF_SAVEDATA | PF_DEFVAL;
constexpr ULONG kRwCSDH = kRwCSD | PF_NOSHOW;

// A custom property: the PROPINFO fields that differ between properties. Every record has the
// data info byte 0 and the default value 0; a new control's values come from the initialise
// message instead.
struct CustomProperty {
  const char* name;
  ULONG type;                            // DT_ value
  USHORT offset;                         // of the field in RealInputData
  ULONG flags;                           // PF_ bits
  std::array<const char*, 5> enumTexts;  // in value order; the unused tail is nullptr
  BYTE enumMax;
};

// clang-format off
inline constexpr CustomProperty kAlignment{"Alignment", DT_ENUM, 0x00, kRWCSD,
    {"0 - Left", "1 - Right", "2 - Center"}, 2};
inline constexpr CustomProperty kBevelSize{"BevelSize", DT_SHORT, 0x04, kRWCSD};
inline constexpr CustomProperty kBevelStyle{"BevelStyle", DT_ENUM, 0x06, kRWCSD,
    {"0 - Lowered", "1 - Raised", "2 - Chiseled", "3 - Shadowed Right", "4 - Shadowed Left"}, 4};
inline constexpr CustomProperty kBorderColor{"BorderColor", DT_COLOR, 0x08, kRWCSD};
inline constexpr CustomProperty kBorderStyle{"BorderStyle", DT_ENUM, 0x0C, kRWCSD,
    {"0 - No Border", "1 - Single Line", "2 - Single Line with Rounded Corners"}, 2};
inline constexpr CustomProperty kFillColor{"FillColor", DT_COLOR, 0x0E, kRWCSD};
inline constexpr CustomProperty kLightColor{"LightColor", DT_COLOR, 0x16, kRWCSD};
inline constexpr CustomProperty kShadowColor{"ShadowColor", DT_COLOR, 0x1A, kRWCSD};
inline constexpr CustomProperty kTextColor{"TextColor", DT_COLOR, 0x26, kRWCSD};
inline constexpr CustomProperty kSelLength{"SelLength", DT_LONG, 0x1E, kRwH};
inline constexpr CustomProperty kSelStart{"SelStart", DT_LONG, 0x22, kRwH};
inline constexpr CustomProperty kSelText{"SelText", DT_HSZ, 0x00, krwH};
inline constexpr CustomProperty kText{"Text", DT_HSZ, 0x00, krwS};
inline constexpr CustomProperty kMaxReal{"MaxReal", DT_REAL, 0x3C, kRWCSD};
inline constexpr CustomProperty kMinReal{"MinReal", DT_REAL, 0x40, kRWCSD};
inline constexpr CustomProperty kReadOnly{"ReadOnly", DT_BOOL, 0x50, kRWCSD};
inline constexpr CustomProperty kSpin{"Spin", DT_ENUM, 0x52, kRWCSD,
    {"0 - None", "1 - Left", "2 - Right"}, 2};
inline constexpr CustomProperty kSpinChangeReal{"SpinChangeReal", DT_REAL, 0x58, kRWCSD};
inline constexpr CustomProperty kUndo{"Undo", DT_BOOL, 0x00, krwH};
inline constexpr CustomProperty kValueReal{"ValueReal", DT_REAL, 0x60, krwH};
inline constexpr CustomProperty kSpinDelay{"SpinDelay", DT_LONG, 0x64, kRWCSD};
inline constexpr CustomProperty kSpinSpeed{"SpinSpeed", DT_LONG, 0x68, kRWCSD};
inline constexpr CustomProperty kIndent{"Indent", DT_SHORT, 0x6C, kRWCSD};
inline constexpr CustomProperty kAutoHScroll{"AutoHScroll", DT_BOOL, 0x6E, kRWCSD};
inline constexpr CustomProperty kFontStyle{"FontStyle", DT_ENUM, 0x12, kRWCSD,
    {"0 - None", "1 - Raised", "2 - Raised with more shading", "3 - Lowered",
     "4 - Lowered with more Shading"}, 4};
inline constexpr CustomProperty kCaretHeight{"CaretHeight", DT_SHORT, 0x70, kRwSD};
inline constexpr CustomProperty kCaretWidth{"CaretWidth", DT_SHORT, 0x72, kRwSD};
inline constexpr CustomProperty kCaretColor{"CaretColor", DT_COLOR, 0x74, kRwSD};
inline constexpr CustomProperty kCaretStyle{"CaretStyle", DT_ENUM, 0x78, kRwSD,
    {"0 - Block", "1 - Up Arrow", "2 - Down Arrow"}, 2};
inline constexpr CustomProperty kCaretVAlign{"CaretVAlign", DT_ENUM, 0x7A, kRWCSD,
    {"0 - Over Text", "1 - Below Text", "2 - Above Text"}, 2};
inline constexpr CustomProperty kCaretInterval{"CaretInterval", DT_SHORT, 0x7C, kRwSD};
inline constexpr CustomProperty kCaretVisible{"CaretVisible", DT_BOOL, 0x7E, kRWCSD};
inline constexpr CustomProperty kMoneyFormat{"MoneyFormat", DT_BOOL, 0x80, kRwCSD};
inline constexpr CustomProperty kDecimalPlaces{"DecimalPlaces", DT_SHORT, 0x82, kRwCSD};
// A boolean that carries an enumeration list all the same: the host shows its two texts.
inline constexpr CustomProperty kEntryStyle{"EntryStyle", DT_BOOL, 0x84, kRwCSDH,
    {"0 - Decimal", "1 - Money"}, 1};
inline constexpr CustomProperty kSeparator{"Separator", DT_BOOL, 0x8A, kRwCSD};
inline constexpr CustomProperty kVAlignment{"VAlignment", DT_ENUM, 0x02, kRWCSD,
    {"0 - Top", "1 - Bottom", "2 - Center"}, 2};
// clang-format on

// The record that stands in for the link and data properties on a version 1 host, shared by
// all eight of those entries, so that VAlignment keeps its index there too.
inline constexpr const char* kPlaceholderName = " ";
constexpr ULONG kPlaceholderFlags = DT_HSZ | PF_NOSHOW;

// One entry of the property list: a standard property of the host, a custom property, or one
// of the entries 60 to 67 whose standard property depends on the host version.
struct PropertySlot {
  enum class Kind { Standard, Custom, ByVersion };
  Kind kind;
  USHORT standard;  // Standard: the host's number
  const CustomProperty* custom;
  USHORT standardV2;  // ByVersion: the host's number in the version 2 model
  USHORT standardV3;  // ByVersion: in the version 3 model; version 1 has the placeholder
};

constexpr PropertySlot Std(USHORT number) {
  return {PropertySlot::Kind::Standard, number, nullptr, 0, 0};
}
constexpr PropertySlot Custom(const CustomProperty& p) {
  return {PropertySlot::Kind::Custom, 0, &p, 0, 0};
}
constexpr PropertySlot ByVersion(USHORT v2, USHORT v3) {
  return {PropertySlot::Kind::ByVersion, 0, nullptr, v2, v3};
}

// The property list, by index; the comment names the index of the first entry of the row.
inline constexpr std::array<PropertySlot, kPropertyCount> kPropertyList{{
    /* 0 */ Std(kStdCtlName),
    Std(kStdIndex),
    Std(kStdBackColor),
    Std(kStdDragIcon),
    /* 4 */ Std(kStdDragMode),
    Std(kStdEnabled),
    Std(kStdFontBold),
    Std(kStdFontItalic),
    /* 8 */ Std(kStdFontName),
    Std(kStdFontSize),
    Std(kStdFontStrikethru),
    /* 11 */ Std(kStdFontUnderline),
    Std(kStdForeColor),
    Std(kStdHeight),
    Std(kStdLeft),
    /* 15 */ Std(kStdMousePointer),
    Std(kStdParent),
    Std(kStdTabIndex),
    Std(kStdTabStop),
    /* 19 */ Std(kStdTag),
    Std(kStdTop),
    Std(kStdVisible),
    Std(kStdWidth),
    /* 23 */ Custom(kAlignment),
    Custom(kBevelSize),
    Custom(kBevelStyle),
    Custom(kBorderColor),
    /* 27 */ Custom(kBorderStyle),
    Custom(kFillColor),
    Custom(kLightColor),
    Custom(kShadowColor),
    /* 31 */ Custom(kTextColor),
    Custom(kSelLength),
    Custom(kSelStart),
    Custom(kSelText),
    /* 35 */ Custom(kText),
    Custom(kMaxReal),
    Custom(kMinReal),
    Custom(kReadOnly),
    Custom(kSpin),
    /* 40 */ Custom(kSpinChangeReal),
    Custom(kUndo),
    Custom(kValueReal),
    Custom(kSpinDelay),
    /* 44 */ Custom(kSpinSpeed),
    Custom(kIndent),
    Custom(kAutoHScroll),
    Custom(kFontStyle),
    /* 48 */ Custom(kCaretHeight),
    Custom(kCaretWidth),
    Custom(kCaretColor),
    Custom(kCaretStyle),
    /* 52 */ Custom(kCaretVAlign),
    Custom(kCaretInterval),
    Custom(kCaretVisible),
    /* 55 */ Custom(kMoneyFormat),
    Custom(kDecimalPlaces),
    Custom(kEntryStyle),
    /* 58 */ Custom(kSeparator),
    Std(kStdHwnd),
    /* 60 */ ByVersion(kStdHelpContextID, kStdHelpContextID),
    /* 61 */ ByVersion(kStdLinkItem, kStdLinkItem),
    /* 62 */ ByVersion(kStdLinkMode, kStdLinkMode),
    /* 63 */ ByVersion(kStdLinkTimeout, kStdLinkTimeout),
    /* 64 */ ByVersion(kStdLinkTopic, kStdLinkTopic),
    /* 65 */ ByVersion(kStdEmpty, kStdDataChanged),
    /* 66 */ ByVersion(kStdEmpty, kStdDataField),
    /* 67 */ ByVersion(kStdEmpty, kStdDataSource),
    /* 68 */ Custom(kVAlignment),
}};

// A custom event: the EVENTINFO fields that differ between events; flags are 0 for all.
struct CustomEvent {
  const char* name;
  USHORT paramCount;
  USHORT paramWords;                 // 16-bit words the parameters take in the parameter block
  std::array<USHORT, 2> paramTypes;  // ET_ values, in declaration order
  const char* profile;  // the declaration as the program's code window shows it; nullptr if none
};

inline constexpr CustomEvent kAutoTerminate{"AutoTerminate", 0, 0, {}, nullptr};
inline constexpr CustomEvent kChange{"Change", 0, 0, {}, nullptr};
inline constexpr CustomEvent kInvalidEntry{"InvalidEntry", 0, 0, {}, nullptr};
inline constexpr CustomEvent kInvalidSetText{
    "InvalidSetText", 2, 4, {ET_I2, ET_HLSTR}, "Cancel As Integer, InvalidText As String"};

// One entry of the event list: a standard event of the host or a custom event. The kind is
// kept apart from the pointer, so that the compile-time layout never compares an address
// with null, which the compiler cannot evaluate when null checks are instrumented.
struct EventSlot {
  bool isCustom;
  USHORT standard;  // the host's number, for a standard event
  const CustomEvent* custom;
};
constexpr EventSlot StdEvent(USHORT number) {
  return {false, number, nullptr};
}
constexpr EventSlot CustomEv(const CustomEvent& e) {
  return {true, 0, &e};
}

// The event list of the version 2 and 3 models; a version 1 model has its first kEventCountV1.
inline constexpr std::array<EventSlot, kEventCount> kEventList{{
    /* 0 */ CustomEv(kAutoTerminate),  CustomEv(kChange),       StdEvent(kEvDragDrop),
    /* 3 */ StdEvent(kEvDragOver),     StdEvent(kEvGotFocus),   CustomEv(kInvalidEntry),
    /* 6 */ CustomEv(kInvalidSetText), StdEvent(kEvKeyDown),    StdEvent(kEvKeyPress),
    /* 9 */ StdEvent(kEvKeyUp),        StdEvent(kEvLostFocus),  StdEvent(kEvLinkClose),
    /* 12 */ StdEvent(kEvLinkError),   StdEvent(kEvLinkNotify), StdEvent(kEvLinkOpen),
    /* 15 */ StdEvent(kEvClick),       StdEvent(kEvDblClick),   StdEvent(kEvMouseDown),
    /* 18 */ StdEvent(kEvMouseMove),   StdEvent(kEvMouseUp),
}};

// --- The model records -----------------------------------------------------------------------
inline constexpr const char* kClassName = "KoRealInput";  // also the default control name
constexpr ULONG kModelFlags =
    MODEL_ARROWS | MODEL_FOCUSOK | MODEL_INITMSG | MODEL_LOADMSG | MODEL_DESIGNMOUSE;
static_assert(kModelFlags == 0x73);

// The fields by which the three models differ; the rest is the same for all.
struct ModelVariant {
  USHORT version;  // the host version the model is written for
  USHORT classStyle;
  USHORT toolboxBitmap;
  size_t eventCount;
  size_t recordSize;  // bytes of the MODEL record: older hosts read a shorter one
};

// A version 1 host does not send double-clicks to a control; the control treats a second
// click as a first one anyway.
inline constexpr std::array<ModelVariant, 3> kModelVariants{{
    {kHostVersion1, CS_VREDRAW | CS_HREDRAW, 8010, kEventCountV1, kModelSizeV1},
    {kHostVersion2, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, 8010, kEventCount, kModelSizeV2},
    {kHostVersion3, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, 8020, kEventCount, kModelSizeV3},
}};
constexpr DWORD kModelWindowStyle = WS_CHILD;
constexpr USHORT kModelExtraBytes = sizeof(RealInputData);
constexpr BYTE kDefaultProperty = kPropText;
constexpr BYTE kDefaultEvent = kEventKeyPress;
constexpr BYTE kValueProperty = kPropText;  // versions 2 and 3
constexpr USHORT kControlVersion = 3;       // version 3

// Which of the three models a host version gets (unsigned comparisons).
constexpr int ModelForHostVersion(USHORT hostVersion) {
  if (hostVersion < kHostVersion2) return 0;
  if (hostVersion < kHostVersion3) return 1;
  return 2;
}
