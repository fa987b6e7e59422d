// The standard properties, as the default processing applies and reads them: the host keeps
// most of them itself, turns the font properties into a font for WM_SETFONT, and acts on the
// window for position, size, enabling and visibility.
#include <cmath>
#include <cstring>

#include "host_state.h"
#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace vbhost {
namespace {

constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;
// The largest size, in points, that FontSize accepts. At 96 dots per inch it comes to a height of
// 2731 pixels, which still fits 16 bits.
constexpr float kMaxFontSize = 2048.0f;

// The whole LONG is tested before narrowing, so a high bit such as WS_VISIBLE, which a cast to
// SHORT would drop, still counts as true.
SHORT AsBool(LONG value) {
  return value != 0 ? kHostTrue : kHostFalse;
}

// Copies the bits of an IEEE single without converting the number: 0x3F800000 gives 1.0. RealBits
// is the inverse.
float AsReal(LONG bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

LONG RealBits(float f) {
  LONG bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

// Both ends are included.
bool InRange(LONG value, LONG low, LONG high) {
  return value >= low && value <= high;
}

// The control's rectangle in its form's client coordinates.
RECT RectInForm(const Control& c) {
  // Only the top left corner is mapped, and the other corner is rebuilt from the size. A window at
  // (110, 220) to (210, 250) on the screen, in a form whose client area starts at (100, 200),
  // gives (10, 20) to (110, 50).
  RECT r{};
  GetWindowRect(c.hwnd, &r);
  POINT topLeft{r.left, r.top};
  ScreenToClient(GetParent(c.hwnd), &topLeft);
  return RECT{topLeft.x, topLeft.y, static_cast<SHORT>(topLeft.x + (r.right - r.left)),
              static_cast<SHORT>(topLeft.y + (r.bottom - r.top))};
}

// MoveWindow takes position and size together, so the current rectangle is read first and just one
// of its four values is replaced.
ERR MoveEdge(Control& c, USHORT number, LONG value) {
  if (c.hwnd == 0) return kErrInvalidValue;
  // Checked on the full LONG, before the cast to SHORT below could wrap it. Left and Top may be
  // negative, Width and Height may not.
  if (!InRange(value, -32768, 32767)) return kErrOverflow;
  if ((number == kStdWidth || number == kStdHeight) && value < 0) return kErrInvalidValue;
  RECT r = RectInForm(c);
  SHORT x = r.left, y = r.top;
  SHORT w = static_cast<SHORT>(r.right - r.left), h = static_cast<SHORT>(r.bottom - r.top);
  SHORT v = static_cast<SHORT>(value);
  switch (number) {
    case kStdLeft:
      x = v;
      break;
    case kStdTop:
      y = v;
      break;
    case kStdWidth:
      w = v;
      break;
    default:
      h = v;
      break;
  }
  MoveWindow(c.hwnd, x, y, w, h, TRUE);
  return 0;
}

}  // namespace

// A font from the font properties, sent to the control; the previous one goes afterwards,
// when the control no longer uses it.
ERR ApplyFont(Host::State& s, HCTL hctl) {
  Control* c = s.Find(hctl);
  // Without a window this is no error: the font values stay in the control's state for a later
  // call to use.
  if (c == nullptr || c->hwnd == 0) return 0;
  const StdValues& v = c->std;
  // A negative height asks for the height of the characters, without internal leading, as point
  // sizes are meant. 8.25 points give 8.25 * 96 / 72 = 11, passed as -11.
  INT height = static_cast<INT>(-std::lround(v.fontSize * kScreenDpi / kPointsPerInch));
  HFONT font = CreateFont(height, 0, 0, 0, v.fontBold ? FW_BOLD : FW_NORMAL, v.fontItalic ? 1 : 0,
                          v.fontUnderline ? 1 : 0, v.fontStrikethru ? 1 : 0, ANSI_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_DONTCARE, v.fontName.c_str());
  // On failure the control goes on drawing with the font it had.
  if (font == 0) return kErrOutOfMemory;
  HFONT previous = c->std.font;
  // Recorded before the message, so code that runs during WM_SETFONT already finds the new handle.
  // After the message the control is not touched through c again; the old handle is in a local.
  c->std.font = font;
  SendMessage(c->hwnd, WM_SETFONT, font, TRUE);
  if (previous != 0) DeleteObject(previous);
  return 0;
}

namespace {

// Checks the new value, stores it, then makes a whole new font, as CreateFont needs all the
// attributes together. A refused value leaves the stored ones as they were.
ERR ApplyFontProperty(Host::State& s, Control& c, USHORT number, LONG value) {
  StdValues& v = c.std;
  switch (number) {
    case kStdFontName: {
      std::optional<std::string> name = FarText(static_cast<FARPTR>(value));
      if (!name) return kErrOutOfStringSpace;
      // LF_FACESIZE counts the terminating zero, so a name of exactly that length is already too
      // long.
      if (name->empty() || name->size() >= static_cast<size_t>(LF_FACESIZE)) {
        return kErrInvalidValue;
      }
      v.fontName = std::move(*name);
      break;
    }
    case kStdFontSize: {
      float size = AsReal(value);
      // Phrased as what is accepted, so that a NaN, for which both comparisons are false, is
      // refused as well.
      if (!(size > 0.0f && size <= kMaxFontSize)) return kErrInvalidValue;
      v.fontSize = size;
      break;
    }
    case kStdFontBold:
      v.fontBold = AsBool(value);
      break;
    case kStdFontItalic:
      v.fontItalic = AsBool(value);
      break;
    case kStdFontStrikethru:
      v.fontStrikethru = AsBool(value);
      break;
    // Underline takes the default branch; the caller passes on only the six font properties.
    default:
      v.fontUnderline = AsBool(value);
      break;
  }
  return ApplyFont(s, c.hctl);
}

// The caption is the window's text, which the window's class draws.
ERR ApplyCaption(Control& c, LONG value) {
  std::optional<std::string> text = FarText(static_cast<FARPTR>(value));
  if (!text) return kErrOutOfStringSpace;
  if (c.hwnd != 0) SetWindowText(c.hwnd, text->c_str());
  return 0;
}

// The buffer has one place more for the terminating zero, and is then cut to the count copied:
// "OK" takes 3 bytes and comes back with length 2.
std::string CaptionOf(const Control& c) {
  if (c.hwnd == 0) return std::string();
  std::string text(static_cast<size_t>(GetWindowTextLength(c.hwnd)) + 1, '\0');
  text.resize(
      static_cast<size_t>(GetWindowText(c.hwnd, text.data(), static_cast<INT>(text.size()))));
  return text;
}

// A text that the host cannot hold is refused, and the property keeps the text it had.
ERR StoreText(std::string* field, LONG value) {
  std::optional<std::string> text = FarText(static_cast<FARPTR>(value));
  if (!text) return kErrOutOfStringSpace;
  *field = std::move(*text);
  return 0;
}

// The highest value is itself allowed: MousePointer, with 12, takes 0 to 12 and refuses 13.
ERR StoreEnum(SHORT* field, LONG value, BYTE highest) {
  if (!InRange(value, 0, highest)) return kErrInvalidValue;
  *field = static_cast<SHORT>(value);
  return 0;
}

ERR StoreShort(SHORT* field, LONG value) {
  // Without this check 40000 would be stored as -25536.
  if (!InRange(value, -32768, 32767)) return kErrOverflow;
  *field = static_cast<SHORT>(value);
  return 0;
}

}  // namespace

// Values are checked here and not in SetPropertyRaw, which sends a standard property straight to
// the control. Text values arrive as far pointers and are copied into the host's own strings.
ERR ApplyStdProperty(Host::State& s, Control& c, USHORT number, LONG value) {
  const StdPropertyInfo* info = FindStdProperty(number);
  if (info == nullptr || info->name[0] == '\0') return kErrNoSuchProperty;
  // Tested before the switch, so read-only properties need no case in it.
  if (info->readOnly) return kErrReadOnly;
  StdValues& v = c.std;
  switch (number) {
    case kStdBackColor:
      v.backColor = value;
      return 0;
    case kStdForeColor:
      v.foreColor = value;
      return 0;
    case kStdLeft:
    case kStdTop:
    case kStdWidth:
    case kStdHeight:
      return MoveEdge(c, number, value);
    // Enabled and Visible have no stored copy. The window holds the state, and ReadStdProperty
    // asks it again.
    case kStdEnabled:
      if (c.hwnd != 0) EnableWindow(c.hwnd, value != 0 ? TRUE : FALSE);
      return 0;
    case kStdVisible:
      // SW_SHOWNA shows the window without activating it.
      if (c.hwnd != 0) ShowWindow(c.hwnd, value != 0 ? SW_SHOWNA : SW_HIDE);
      return 0;
    case kStdMousePointer:
    case kStdDragMode:
    case kStdLinkMode: {
      SHORT* field = number == kStdMousePointer ? &v.mousePointer
                     : number == kStdDragMode   ? &v.dragMode
                                                : &v.linkMode;
      return StoreEnum(field, value, info->enumMax);
    }
    case kStdFontName:
    case kStdFontSize:
    case kStdFontBold:
    case kStdFontItalic:
    case kStdFontStrikethru:
    case kStdFontUnderline:
      return ApplyFontProperty(s, c, number, value);
    case kStdCaption:
      return ApplyCaption(c, value);
    case kStdTabIndex:
      // Negative values get a different error from ones that are too large: -1 is an invalid
      // value, 40000 an overflow from StoreShort.
      if (value < 0) return kErrInvalidValue;
      return StoreShort(&v.tabIndex, value);
    case kStdTabStop:
      v.tabStop = AsBool(value);
      return 0;
    case kStdDragIcon:
      v.dragIcon = value;
      return 0;
    case kStdHelpContextID:
      v.helpContextID = value;
      return 0;
    case kStdLinkTimeout:
      return StoreShort(&v.linkTimeout, value);
    case kStdTag:
      return StoreText(&v.tag, value);
    case kStdLinkItem:
      return StoreText(&v.linkItem, value);
    case kStdLinkTopic:
      return StoreText(&v.linkTopic, value);
    case kStdDataField:
      return StoreText(&v.dataField, value);
    case kStdDataSource:
      return StoreText(&v.dataSource, value);
    case kStdDataChanged:
      // Kept as a bit of the control's flags, the same word that VBSetControlFlags changes; the
      // other bits are preserved.
      c.flags = value != 0 ? (c.flags | CTLFLG_DATACHANGED) : (c.flags & ~CTLFLG_DATACHANGED);
      return 0;
    // A writable property added to the table ends here until it gets a case of its own.
    default:
      return kErrNoSuchProperty;
  }
}

// Each text is handed over as a new string handle that the receiver must free, as GetProgramValue
// does once it has copied the text. Where an error is returned, the slot is left untouched.
ERR ReadStdProperty(Host::State& /*s*/, Control& c, USHORT number, LONG* slot) {
  const StdValues& v = c.std;
  switch (number) {
    case kStdCtlName:
      *slot = MakeHsz(c.name);
      return 0;
    case kStdIndex:
      return kErrNotAnArray;  // the host makes no control arrays
    case kStdHwnd:
      *slot = c.hwnd;
      return 0;
    case kStdParent:
      *slot = c.form;
      return 0;
    case kStdBackColor:
      *slot = v.backColor;
      return 0;
    case kStdForeColor:
      *slot = v.foreColor;
      return 0;
    case kStdLeft:
    case kStdTop:
    case kStdWidth:
    case kStdHeight: {
      // Taken from the window at each reading, so a move made by other means than these properties
      // shows too.
      RECT r = RectInForm(c);
      *slot = number == kStdLeft    ? r.left
              : number == kStdTop   ? r.top
              : number == kStdWidth ? r.right - r.left
                                    : r.bottom - r.top;
      return 0;
    }
    case kStdEnabled:
      *slot = AsBool(IsWindowEnabled(c.hwnd));
      return 0;
    // Reads the control's own style bit, which stays set while the form is hidden; IsWindowVisible
    // would report false then.
    case kStdVisible:
      *slot = AsBool(static_cast<LONG>(GetWindowLong(c.hwnd, GWL_STYLE) & WS_VISIBLE));
      return 0;
    case kStdMousePointer:
      *slot = v.mousePointer;
      return 0;
    case kStdDragMode:
      *slot = v.dragMode;
      return 0;
    case kStdLinkMode:
      *slot = v.linkMode;
      return 0;
    case kStdFontName:
      *slot = MakeHsz(v.fontName);
      return 0;
    // The single's bits travel in the 32-bit slot, and FromRaw turns them back into a number.
    case kStdFontSize:
      *slot = RealBits(v.fontSize);
      return 0;
    case kStdFontBold:
      *slot = v.fontBold;
      return 0;
    case kStdFontItalic:
      *slot = v.fontItalic;
      return 0;
    case kStdFontStrikethru:
      *slot = v.fontStrikethru;
      return 0;
    case kStdFontUnderline:
      *slot = v.fontUnderline;
      return 0;
    case kStdCaption:
      *slot = MakeHsz(CaptionOf(c));
      return 0;
    case kStdTabIndex:
      *slot = v.tabIndex;
      return 0;
    case kStdTabStop:
      *slot = v.tabStop;
      return 0;
    case kStdDragIcon:
      *slot = v.dragIcon;
      return 0;
    case kStdHelpContextID:
      *slot = v.helpContextID;
      return 0;
    case kStdLinkTimeout:
      *slot = v.linkTimeout;
      return 0;
    case kStdTag:
      *slot = MakeHsz(v.tag);
      return 0;
    case kStdLinkItem:
      *slot = MakeHsz(v.linkItem);
      return 0;
    case kStdLinkTopic:
      *slot = MakeHsz(v.linkTopic);
      return 0;
    case kStdDataField:
      *slot = MakeHsz(v.dataField);
      return 0;
    case kStdDataSource:
      *slot = MakeHsz(v.dataSource);
      return 0;
    case kStdDataChanged:
      *slot = AsBool(static_cast<LONG>(c.flags & CTLFLG_DATACHANGED));
      return 0;
    default:
      return kErrNoSuchProperty;
  }
}

}  // namespace vbhost
