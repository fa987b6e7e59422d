// The clipboard: one block per format, owned by the clipboard from SetClipboardData until it
// is emptied. Reading and writing need the clipboard open; asking what is there does not.
#include <map>

#include "win16/display.h"
#include "win16/kernel.h"
#include "win16/paint.h"
#include "win16/user.h"

namespace win16 {
namespace {

struct Clipboard {
  // Kept apart from opener because OpenClipboard accepts a zero window, so a zero opener doesn't
  // mean closed.
  bool open = false;
  HWND opener = 0;
  HWND owner = 0;
  std::map<UINT, HANDLE> data;
};

Clipboard& TheClipboard() {
  static Clipboard clipboard;
  return clipboard;
}

// Clearing the map along with the frees leaves no handle to a freed block behind.
void FreeAll(Clipboard& c) {
  for (const auto& [format, block] : c.data) GlobalFree(block);
  c.data.clear();
}

}  // namespace

void ClearClipboard() {
  Clipboard& c = TheClipboard();
  FreeAll(c);
  c = Clipboard{};
}

void ForgetWindowClipboard(HWND hwnd) {
  Clipboard& c = TheClipboard();
  // A window that goes away while holding the clipboard open would otherwise block every later
  // OpenClipboard. The data stays.
  if (c.opener == hwnd && c.open) c.open = false;
  if (c.owner == hwnd) c.owner = 0;
}

}  // namespace win16

BOOL OpenClipboard(HWND hwnd) {
  win16::Clipboard& c = win16::TheClipboard();
  if (c.open) return FALSE;
  c.open = true;
  c.opener = hwnd;
  return TRUE;
}

BOOL CloseClipboard() {
  win16::Clipboard& c = win16::TheClipboard();
  if (!c.open) return FALSE;
  c.open = false;
  c.opener = 0;
  return TRUE;
}

BOOL EmptyClipboard() {
  win16::Clipboard& c = win16::TheClipboard();
  if (!c.open) return FALSE;
  win16::FreeAll(c);
  // Ownership passes here, not in OpenClipboard or SetClipboardData; an opener of zero leaves no
  // owner.
  c.owner = c.opener;
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
  win16::Clipboard& c = win16::TheClipboard();
  if (!c.open || data == 0) return 0;
  auto it = c.data.find(format);
  // Only this format's old block is replaced. Setting the same handle again must not free it, or
  // the map would keep a dead block.
  if (it != c.data.end() && it->second != data) GlobalFree(it->second);
  c.data[format] = data;
  return data;
}

// The block stays in the map and will be freed from there, so the caller must not free the handle.
HANDLE GetClipboardData(UINT format) {
  const win16::Clipboard& c = win16::TheClipboard();
  if (!c.open) return 0;
  auto it = c.data.find(format);
  return it == c.data.end() ? 0 : it->second;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  return win16::TheClipboard().data.count(format) != 0 ? TRUE : FALSE;
}
