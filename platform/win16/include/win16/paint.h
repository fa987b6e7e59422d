// USER's display side: device contexts of windows, painting, system colours, the caret and
// the clipboard.
#pragma once

#include "win16/types.h"

// --- System colours: the Windows 3.1 defaults --------------------------------------------------
constexpr INT COLOR_SCROLLBAR = 0;
constexpr INT COLOR_BACKGROUND = 1;
constexpr INT COLOR_ACTIVECAPTION = 2;
constexpr INT COLOR_INACTIVECAPTION = 3;
constexpr INT COLOR_MENU = 4;
constexpr INT COLOR_WINDOW = 5;
constexpr INT COLOR_WINDOWFRAME = 6;
constexpr INT COLOR_MENUTEXT = 7;
constexpr INT COLOR_WINDOWTEXT = 8;
constexpr INT COLOR_CAPTIONTEXT = 9;
constexpr INT COLOR_ACTIVEBORDER = 10;
constexpr INT COLOR_INACTIVEBORDER = 11;
constexpr INT COLOR_APPWORKSPACE = 12;
constexpr INT COLOR_HIGHLIGHT = 13;
constexpr INT COLOR_HIGHLIGHTTEXT = 14;
constexpr INT COLOR_BTNFACE = 15;
constexpr INT COLOR_BTNSHADOW = 16;
constexpr INT COLOR_GRAYTEXT = 17;
constexpr INT COLOR_BTNTEXT = 18;
constexpr INT COLOR_INACTIVECAPTIONTEXT = 19;
constexpr INT COLOR_BTNHIGHLIGHT = 20;
// An index outside the table gives black.
WIN16_API COLORREF GetSysColor(INT index);

// --- Device contexts and painting ------------------------------------------------------------
#pragma pack(push, 1)
struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[16];
};
#pragma pack(pop)
static_assert(sizeof(PAINTSTRUCT) == 32);

// A context on the window's client area, starting with the system font, black text on a
// white opaque background, the black pen and the white brush.
WIN16_API HDC GetDC(HWND hwnd);
WIN16_API INT ReleaseDC(HWND hwnd, HDC hdc);

// The update region is kept as the rectangle that bounds everything invalidated. A null
// rectangle stands for the whole client area. Invalidating a window takes its visible
// children's parts with it, since a parent's painting covers them.
WIN16_API void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
WIN16_API void ValidateRect(HWND hwnd, const RECT* rect);
// FALSE when nothing needs painting; the rectangle is set either way.
WIN16_API BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
// Sends WM_ERASEBKGND when the invalidation asked for it, and gives a context clipped to the
// update rectangle; the window counts as painted from here on.
WIN16_API HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
WIN16_API void EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
// Sends WM_PAINT at once when the window has something to paint.
WIN16_API void UpdateWindow(HWND hwnd);

// --- The caret -------------------------------------------------------------------------------
// One caret for the system. A bitmap of 0 makes a solid caret of width by height (0 taking the
// window border's width, one pixel), 1 a grey one; another bitmap gives the caret
// its shape and size, and its pixels are XORed over the window. The caret starts hidden.
WIN16_API void CreateCaret(HWND hwnd, HBITMAP bitmap, INT width, INT height);
WIN16_API void DestroyCaret();
// Each HideCaret needs one more ShowCaret before the caret shows again.
WIN16_API void HideCaret(HWND hwnd);
WIN16_API void ShowCaret(HWND hwnd);
WIN16_API void SetCaretPos(INT x, INT y);
WIN16_API void GetCaretPos(POINT* point);
WIN16_API UINT GetCaretBlinkTime();
WIN16_API void SetCaretBlinkTime(UINT ms);

// --- The clipboard ---------------------------------------------------------------------------
WIN16_API BOOL OpenClipboard(HWND hwnd);
WIN16_API BOOL CloseClipboard();
// Frees every block the clipboard holds; the opener becomes the owner.
WIN16_API BOOL EmptyClipboard();
// The clipboard takes the block and frees it when emptied; only while open.
WIN16_API HANDLE SetClipboardData(UINT format, HANDLE data);
// The block stays the clipboard's; only while open.
WIN16_API HANDLE GetClipboardData(UINT format);
WIN16_API BOOL IsClipboardFormatAvailable(UINT format);
