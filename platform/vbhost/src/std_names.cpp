// The host's standard properties and events: names, types and parameters, by standard number.
#include "std_names.h"

#include <array>

namespace vbhost {
namespace {

// Columns: number, name, data type, highest enumeration value, read-only. The highest value counts
// only for DT_ENUM rows: DragMode's 1 allows 0 and 1. The array size must match the number of
// rows, as spare rows would be zeroed and hold a null name, which callers read through.
constexpr std::array<StdPropertyInfo, 34> kStdProperties{{
    {kStdCtlName, "CtlName", DT_HSZ, 0, true},
    {kStdIndex, "Index", DT_SHORT, 0, true},
    {kStdHwnd, "hWnd", DT_SHORT, 0, true},
    {kStdBackColor, "BackColor", DT_COLOR, 0, false},
    {kStdForeColor, "ForeColor", DT_COLOR, 0, false},
    {kStdLeft, "Left", DT_SHORT, 0, false},
    {kStdTop, "Top", DT_SHORT, 0, false},
    {kStdWidth, "Width", DT_SHORT, 0, false},
    {kStdHeight, "Height", DT_SHORT, 0, false},
    {kStdEnabled, "Enabled", DT_BOOL, 0, false},
    {kStdVisible, "Visible", DT_BOOL, 0, false},
    {kStdMousePointer, "MousePointer", DT_ENUM, 12, false},
    {kStdCaption, "Caption", DT_HSZ, 0, false},
    {kStdFontName, "FontName", DT_HSZ, 0, false},
    {kStdFontBold, "FontBold", DT_BOOL, 0, false},
    {kStdFontItalic, "FontItalic", DT_BOOL, 0, false},
    {kStdFontStrikethru, "FontStrikethru", DT_BOOL, 0, false},
    {kStdFontUnderline, "FontUnderline", DT_BOOL, 0, false},
    {kStdFontSize, "FontSize", DT_REAL, 0, false},
    {kStdTabIndex, "TabIndex", DT_SHORT, 0, false},
    {kStdParent, "Parent", DT_SHORT, 0, true},
    {kStdDragMode, "DragMode", DT_ENUM, 1, false},
    {kStdDragIcon, "DragIcon", DT_LONG, 0, false},
    {kStdTabStop, "TabStop", DT_BOOL, 0, false},
    {kStdTag, "Tag", DT_HSZ, 0, false},
    {kStdEmpty, "", 0, 0, true},
    {kStdHelpContextID, "HelpContextID", DT_LONG, 0, false},
    {kStdLinkMode, "LinkMode", DT_ENUM, 3, false},
    {kStdLinkItem, "LinkItem", DT_HSZ, 0, false},
    {kStdLinkTopic, "LinkTopic", DT_HSZ, 0, false},
    {kStdLinkTimeout, "LinkTimeout", DT_SHORT, 0, false},
    {kStdDataChanged, "DataChanged", DT_BOOL, 0, false},
    {kStdDataField, "DataField", DT_HSZ, 0, false},
    {kStdDataSource, "DataSource", DT_HSZ, 0, false},
}};

// Parameter names not given become null pointers, and paramCount stops at the first of them.
// StdEvent in the control models copies the names in this order, so the order is also that of the
// event's arguments.
constexpr std::array<StdEventInfo, 16> kStdEvents{{
    {kEvClick, "Click", {}},
    {kEvDblClick, "DblClick", {}},
    {kEvDragDrop, "DragDrop", {"Source", "X", "Y"}},
    {kEvDragOver, "DragOver", {"Source", "X", "Y", "State"}},
    {kEvGotFocus, "GotFocus", {}},
    {kEvKeyDown, "KeyDown", {"KeyCode", "Shift"}},
    {kEvKeyPress, "KeyPress", {"KeyAscii"}},
    {kEvKeyUp, "KeyUp", {"KeyCode", "Shift"}},
    {kEvLostFocus, "LostFocus", {}},
    {kEvMouseDown, "MouseDown", {"Button", "Shift", "X", "Y"}},
    {kEvMouseMove, "MouseMove", {"Button", "Shift", "X", "Y"}},
    {kEvMouseUp, "MouseUp", {"Button", "Shift", "X", "Y"}},
    {kEvLinkError, "LinkError", {"LinkErr"}},
    {kEvLinkOpen, "LinkOpen", {"Cancel"}},
    {kEvLinkClose, "LinkClose", {}},
    {kEvLinkNotify, "LinkNotify", {}},
}};

}  // namespace

// Searches by number, so the order of the rows doesn't matter. The pointer leads into the constant
// table: it stays valid throughout the run and is not to be freed. Null means an unknown number,
// which callers have to test for.
const StdPropertyInfo* FindStdProperty(USHORT number) {
  for (const StdPropertyInfo& p : kStdProperties) {
    if (p.number == number) return &p;
  }
  return nullptr;
}

// Works like FindStdProperty, with null for an unknown number.
const StdEventInfo* FindStdEvent(USHORT number) {
  for (const StdEventInfo& e : kStdEvents) {
    if (e.number == number) return &e;
  }
  return nullptr;
}

// The bound is tested before the entry is read, because a full list has no null at its end:
// KeyDown gives 2 at the first null, MouseDown gives 4 at the bound.
int StdEventInfo::paramCount() const {
  int n = 0;
  while (n < kMaxStdEventParams && params[n] != nullptr) ++n;
  return n;
}

// An unknown number gives an empty view instead of null, so the result can be compared without a
// test. The view refers to the table's own text and copies nothing.
std::string_view StdPropertyName(USHORT number) {
  const StdPropertyInfo* p = FindStdProperty(number);
  return p == nullptr ? std::string_view() : std::string_view(p->name);
}

// Same contract as StdPropertyName: empty for an unknown number, otherwise a view of the table's
// text.
std::string_view StdEventName(USHORT number) {
  const StdEventInfo* e = FindStdEvent(number);
  return e == nullptr ? std::string_view() : std::string_view(e->name);
}

}  // namespace vbhost
