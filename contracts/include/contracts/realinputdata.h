// The control's instance record and its text block. The host reads and writes property fields
// of the record at these offsets and the display runtime draws from them, so every offset is
// fixed and checked below.
#pragma once

#include <cstddef>

#include "win16/types.h"

#pragma pack(push, 1)

struct RealInputData {
  SHORT Alignment;       // 0x00 text alignment: 0 left, 1 right, 2 centre; host-stored
  SHORT VAlignment;      // 0x02 0 top, 1 bottom, 2 centre; host-stored
  SHORT BevelSize;       // 0x04 bevel width in pixels; host-stored
  SHORT BevelStyle;      // 0x06 0 lowered .. 4 shadowed left; host-stored
  LONG BorderColor;      // 0x08 border line colour; host-stored
  SHORT BorderStyle;     // 0x0C 0 none, 1 single, 2 rounded; host-stored
  LONG FillColor;        // 0x0E entry area background, also the caret's; host-stored
  SHORT FontStyle;       // 0x12 text relief 0..4; host-stored
  BYTE reserved14[2];    // 0x14 display runtime
  LONG LightColor;       // 0x16 lit bevel edges; host-stored
  LONG ShadowColor;      // 0x1A shaded bevel edges; host-stored
  LONG SelLength;        // 0x1E signed selection length from the caret; set by message
  LONG SelStart;         // 0x22 the caret, 0 to text length; set by message
  LONG TextColor;        // 0x26 text colour; host-stored
  BYTE reserved2A[2];    // 0x2A display runtime
  WORD hFont;            // 0x2C font last given by WM_SETFONT, 0 until then; the control
  SHORT Created;         // 0x2E -1 once the host reported the control created; the control
  BYTE reserved30[12];   // 0x30 display runtime
  float MaxReal;         // 0x3C largest accepted value; host-stored
  float MinReal;         // 0x40 smallest accepted value; host-stored
  BYTE reserved44[12];   // 0x44 display runtime
  SHORT ReadOnly;        // 0x50 boolean: no editing, spinning, cut or paste; host-stored
  SHORT Spin;            // 0x52 0 none, 1 left edge, 2 right edge; host-stored
  LONG reserved54;       // 0x54 set to 1 by the initialise message, never read
  float SpinChangeReal;  // 0x58 amount of one spin step; host-stored
  BYTE reserved5C[4];    // 0x5C display runtime
  float ValueReal;       // 0x60 not kept current; 0.0 once the window is destroyed
  LONG SpinDelay;        // 0x64 ms from pressing a spin button to the first repeat; host-stored
  LONG SpinSpeed;        // 0x68 ms between spin repeats; host-stored
  SHORT Indent;          // 0x6C pixels between frame and text; host-stored
  SHORT AutoHScroll;     // 0x6E boolean: the text may scroll past the visible width; host-stored
  SHORT CaretHeight;     // 0x70 caret height in pixels; set by message
  SHORT CaretWidth;      // 0x72 caret width in pixels; set by message
  LONG CaretColor;       // 0x74 caret colour; set by message
  SHORT CaretStyle;      // 0x78 0 block, 1 up arrow, 2 down arrow; set by message
  SHORT CaretVAlign;     // 0x7A 0 over, 1 below, 2 above the text; host-stored
  SHORT CaretInterval;   // 0x7C caret blink interval; set by message
  SHORT CaretVisible;    // 0x7E boolean: show the caret while focused; host-stored
  SHORT MoneyFormat;     // 0x80 boolean: format as money; set by message
  SHORT DecimalPlaces;   // 0x82 decimals shown; negative takes the locale's; set by message
  SHORT EntryStyle;      // 0x84 0 decimal, 1 money; set by message
  BYTE reserved86[4];    // 0x86 display runtime
  SHORT Separator;       // 0x8A boolean: group the integer digits; set by message
  BYTE reserved8C[10];   // 0x8C display runtime
  SHORT HasFocus;        // 0x96 1 while the window has the focus; the control
  SHORT SpinState;    // 0x98 0 idle, 1 selecting, 2 increment held, 3 decrement held; the control
  RECT SpinUpRect;    // 0x9A increment button; written by the display runtime
  RECT SpinDownRect;  // 0xA2 decrement button; written by the display runtime
  WORD hSavedCursor;  // 0xAA cursor shown before a spin arrow cursor; the control
  SHORT SpinHover;    // 0xAC spin button under the idle mouse: 0, 2 or 3; the control
  SHORT CaretShown;   // 0xAE 1 after the control showed its caret; the control
  DWORD NextRepeatTime;  // 0xB0 time after which the next spin step is due; the control
  WORD SavedBlinkTime;   // 0xB4 blink time before the control took the focus; the control
  WORD hCaretBitmap;     // 0xB6 bitmap made for the caret, 0 if none; the control
  BYTE reservedB8[2];    // 0xB8 display runtime
  SHORT SpinWidth;       // 0xBA spin-button column width; written by the display runtime
  BYTE reservedBC[28];   // 0xBC display runtime
  WORD hTextBlock;       // 0xD8 handle of the text block, 0 when none; the control
  FARPTR lpText;         // 0xDA far pointer to the text block, 0 when none; the control
  BYTE reservedDE[4];    // 0xDE display runtime
};

constexpr size_t kTextCapacity = 1024;  // characters, without the NUL
constexpr size_t kTextBufferSize = kTextCapacity + 1;

// The text block: locked from WM_NCCREATE to WM_DESTROY, so lpText stays valid.
struct TextBlock {
  char Text[kTextBufferSize];            // 0x0000 the display text, the only store of the value
  char UndoText[kTextBufferSize];        // 0x0401 copy taken when the control gets the focus
  SHORT CharPositions[kTextBufferSize];  // 0x0802 pixel width of the first i characters
  BYTE reserved[4527];                   // 0x1004 display runtime
};

#pragma pack(pop)

#define KOREAL_CHECK_OFFSET(field, offset) \
  static_assert(offsetof(RealInputData, field) == (offset), #field " moved")
KOREAL_CHECK_OFFSET(Alignment, 0x00);
KOREAL_CHECK_OFFSET(VAlignment, 0x02);
KOREAL_CHECK_OFFSET(BevelSize, 0x04);
KOREAL_CHECK_OFFSET(BevelStyle, 0x06);
KOREAL_CHECK_OFFSET(BorderColor, 0x08);
KOREAL_CHECK_OFFSET(BorderStyle, 0x0C);
KOREAL_CHECK_OFFSET(FillColor, 0x0E);
KOREAL_CHECK_OFFSET(FontStyle, 0x12);
KOREAL_CHECK_OFFSET(reserved14, 0x14);
KOREAL_CHECK_OFFSET(LightColor, 0x16);
KOREAL_CHECK_OFFSET(ShadowColor, 0x1A);
KOREAL_CHECK_OFFSET(SelLength, 0x1E);
KOREAL_CHECK_OFFSET(SelStart, 0x22);
KOREAL_CHECK_OFFSET(TextColor, 0x26);
KOREAL_CHECK_OFFSET(reserved2A, 0x2A);
KOREAL_CHECK_OFFSET(hFont, 0x2C);
KOREAL_CHECK_OFFSET(Created, 0x2E);
KOREAL_CHECK_OFFSET(reserved30, 0x30);
KOREAL_CHECK_OFFSET(MaxReal, 0x3C);
KOREAL_CHECK_OFFSET(MinReal, 0x40);
KOREAL_CHECK_OFFSET(reserved44, 0x44);
KOREAL_CHECK_OFFSET(ReadOnly, 0x50);
KOREAL_CHECK_OFFSET(Spin, 0x52);
KOREAL_CHECK_OFFSET(reserved54, 0x54);
KOREAL_CHECK_OFFSET(SpinChangeReal, 0x58);
KOREAL_CHECK_OFFSET(reserved5C, 0x5C);
KOREAL_CHECK_OFFSET(ValueReal, 0x60);
KOREAL_CHECK_OFFSET(SpinDelay, 0x64);
KOREAL_CHECK_OFFSET(SpinSpeed, 0x68);
KOREAL_CHECK_OFFSET(Indent, 0x6C);
KOREAL_CHECK_OFFSET(AutoHScroll, 0x6E);
KOREAL_CHECK_OFFSET(CaretHeight, 0x70);
KOREAL_CHECK_OFFSET(CaretWidth, 0x72);
KOREAL_CHECK_OFFSET(CaretColor, 0x74);
KOREAL_CHECK_OFFSET(CaretStyle, 0x78);
KOREAL_CHECK_OFFSET(CaretVAlign, 0x7A);
KOREAL_CHECK_OFFSET(CaretInterval, 0x7C);
KOREAL_CHECK_OFFSET(CaretVisible, 0x7E);
KOREAL_CHECK_OFFSET(MoneyFormat, 0x80);
KOREAL_CHECK_OFFSET(DecimalPlaces, 0x82);
KOREAL_CHECK_OFFSET(EntryStyle, 0x84);
KOREAL_CHECK_OFFSET(reserved86, 0x86);
KOREAL_CHECK_OFFSET(Separator, 0x8A);
KOREAL_CHECK_OFFSET(reserved8C, 0x8C);
KOREAL_CHECK_OFFSET(HasFocus, 0x96);
KOREAL_CHECK_OFFSET(SpinState, 0x98);
KOREAL_CHECK_OFFSET(SpinUpRect, 0x9A);
KOREAL_CHECK_OFFSET(SpinDownRect, 0xA2);
KOREAL_CHECK_OFFSET(hSavedCursor, 0xAA);
KOREAL_CHECK_OFFSET(SpinHover, 0xAC);
KOREAL_CHECK_OFFSET(CaretShown, 0xAE);
KOREAL_CHECK_OFFSET(NextRepeatTime, 0xB0);
KOREAL_CHECK_OFFSET(SavedBlinkTime, 0xB4);
KOREAL_CHECK_OFFSET(hCaretBitmap, 0xB6);
KOREAL_CHECK_OFFSET(reservedB8, 0xB8);
KOREAL_CHECK_OFFSET(SpinWidth, 0xBA);
KOREAL_CHECK_OFFSET(reservedBC, 0xBC);
KOREAL_CHECK_OFFSET(hTextBlock, 0xD8);
KOREAL_CHECK_OFFSET(lpText, 0xDA);
KOREAL_CHECK_OFFSET(reservedDE, 0xDE);
#undef KOREAL_CHECK_OFFSET
static_assert(sizeof(RealInputData) == 226, "the model asks the host for 226 bytes");

static_assert(offsetof(TextBlock, Text) == 0x0000);
static_assert(offsetof(TextBlock, UndoText) == 0x0401);
static_assert(offsetof(TextBlock, CharPositions) == 0x0802);
static_assert(offsetof(TextBlock, reserved) == 0x1004);
static_assert(sizeof(TextBlock) == 8627, "the text block is 8627 bytes");

// The flags the text block is allocated with: movable, zero-filled, shareable.
constexpr UINT kTextBlockFlags = 0x2042;
