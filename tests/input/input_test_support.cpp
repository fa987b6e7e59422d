/*
 * Builds the desktop the tests run on and turns what its windows heard into text. One window
 * procedure serves both test classes: it appends input messages to the shared Desk, then lets the
 * test's react hook answer ahead of DefWindowProc. SetUp has to run first, since it resets the
 * layer and the Desk and attaches the timeline. TypeAt and MouseAt then fill that timeline, Run
 * pumps it dry, and Recorded formats the Desk with the names given through Call.
 */
#include "input_test_support.h"

#include <cstdio>

namespace inputtest {
namespace {

bool IsInput(UINT msg) {
  return msg == WM_SETFOCUS || msg == WM_KILLFOCUS || msg == WM_SETCURSOR ||
         (msg >= WM_KEYDOWN && msg <= WM_SYSCHAR) ||
         (msg >= WM_MOUSEMOVE && msg <= WM_MBUTTONDBLCLK);
}

// The message is recorded before react runs, so messages that react causes, say by calling
// SetFocus, are listed after the one it answers. A nonzero result from react is final; 0 lets
// DefWindowProc handle the message as well.
LRESULT RecordProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Desk& d = TheDesk();
  if (IsInput(msg)) d.seen.push_back(Seen{hwnd, msg, wp, lp, GetCurrentTime()});
  if (d.react) {
    LRESULT r = d.react(hwnd, msg, wp, lp);
    if (r != 0) return r;
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}

const char* MessageName(UINT msg) {
  switch (msg) {
    case WM_SETFOCUS:
      return "WM_SETFOCUS";
    case WM_KILLFOCUS:
      return "WM_KILLFOCUS";
    case WM_SETCURSOR:
      return "WM_SETCURSOR";
    case WM_KEYDOWN:
      return "WM_KEYDOWN";
    case WM_KEYUP:
      return "WM_KEYUP";
    case WM_CHAR:
      return "WM_CHAR";
    case WM_SYSKEYDOWN:
      return "WM_SYSKEYDOWN";
    case WM_SYSKEYUP:
      return "WM_SYSKEYUP";
    case WM_SYSCHAR:
      return "WM_SYSCHAR";
    case WM_MOUSEMOVE:
      return "WM_MOUSEMOVE";
    case WM_LBUTTONDOWN:
      return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP:
      return "WM_LBUTTONUP";
    case WM_LBUTTONDBLCLK:
      return "WM_LBUTTONDBLCLK";
    case WM_RBUTTONDOWN:
      return "WM_RBUTTONDOWN";
    case WM_RBUTTONUP:
      return "WM_RBUTTONUP";
    case WM_RBUTTONDBLCLK:
      return "WM_RBUTTONDBLCLK";
    default:
      return "?";
  }
}

}  // namespace

Desk& TheDesk() {
  static Desk desk;
  return desk;
}

void InputTest::SetUp() {
  win16::ResetForTest();
  win16::ResetInputForTest();
  // Besides the old records this drops a react hook left by the last test, whose captured
  // references would no longer be valid.
  TheDesk() = Desk{};
  classCursor = LoadCursor(0, IDC_IBEAM());
  for (const char* name : {kPlainClass, kDoubleClass}) {
    WNDCLASS wc{};
    // This compares pointers, not text, and works because the loop's list holds copies of the two
    // constants themselves.
    wc.style = name == kDoubleClass ? CS_DBLCLKS : 0;
    wc.lpfnWndProc = RecordProc;
    wc.hCursor = classCursor;
    wc.lpszClassName = name;
    ASSERT_TRUE(RegisterClass(&wc));
  }
  win16::SetInputSource(&timeline);
}

void InputTest::TearDown() {
  // Children are made after their parents, so going backwards destroys them first. IsWindow skips
  // windows a test has already destroyed, and a reused handle that is listed twice.
  for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
    if (IsWindow(*it)) DestroyWindow(*it);
  }
  UnregisterClass(kPlainClass, 0);
  UnregisterClass(kDoubleClass, 0);
  // The timeline is a member of the fixture, so the layer has to let go of it before the fixture
  // is destroyed.
  win16::SetInputSource(nullptr);
  win16::ResetInputForTest();
  EXPECT_EQ(win16::LiveCount("windows"), 0);
}

HWND InputTest::Top(const char* cls) {
  HWND h = CreateWindow(cls, "top", WS_VISIBLE, 0, 0, 200, 100, 0, 0, 0, 0);
  EXPECT_NE(h, 0);
  made_.push_back(h);
  Call(h, "top");
  return h;
}

HWND InputTest::Child(HWND parent, SHORT x, SHORT y, SHORT cx, SHORT cy, const char* cls,
                      DWORD extraStyle) {
  HWND h = CreateWindow(cls, "", WS_CHILD | WS_VISIBLE | extraStyle, x, y, cx, cy, parent,
                        static_cast<HMENU>(made_.size() + 1), 0, 0);
  EXPECT_NE(h, 0);
  made_.push_back(h);
  return h;
}

void InputTest::Run() {
  MSG m;
  while (!timeline.empty() && GetMessage(&m, 0, 0, 0)) {
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  // With the timeline empty, PeekMessage takes over because it returns at once when nothing is
  // queued, where GetMessage would wait.
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
}

// The first name given to a handle wins, so a new window that reuses a handle still appears under
// the old name. A handle without a name is shown as its number.
std::string InputTest::Name(HWND hwnd) const {
  for (const auto& [h, n] : names_) {
    if (h == hwnd) return n;
  }
  return std::to_string(hwnd);
}

std::string InputTest::Recorded(bool withSetCursor) const {
  std::string out;
  for (const Seen& s : TheDesk().seen) {
    if (!withSetCursor && s.msg == WM_SETCURSOR) continue;
    char detail[64];
    if (s.msg >= WM_MOUSEMOVE && s.msg <= WM_MBUTTONDBLCLK) {
      std::snprintf(detail, sizeof detail, "keys=%u x=%d y=%d", s.wp, GET_X_LPARAM(s.lp),
                    GET_Y_LPARAM(s.lp));
    } else if (s.msg == WM_SETCURSOR) {
      std::snprintf(detail, sizeof detail, "over=%s", Name(s.wp).c_str());
    } else if (s.msg == WM_SETFOCUS || s.msg == WM_KILLFOCUS) {
      std::snprintf(detail, sizeof detail, "other=%s", s.wp == 0 ? "0" : Name(s.wp).c_str());
    } else {
      std::snprintf(detail, sizeof detail, "0x%02X", s.wp);
    }
    out += Name(s.hwnd) + " " + MessageName(s.msg) + " " + detail + "\n";
  }
  return out;
}

// ASSERT_TRUE leaves only this helper: if the text does not parse, no keys are added and the
// calling test runs on, already marked as failed.
void TypeAt(win16::TimelineSource& t, DWORD due, const char* sendKeys) {
  win16::SendKeysResult r = win16::ParseSendKeys(sendKeys);
  ASSERT_TRUE(r.ok()) << r.error;
  t.AddKeys(due, r.strokes);
}

// The point is in client coordinates of over, which need not be the window that gets the message:
// (15, 12) over top reaches a child at (10, 10) as (5, 2).
void MouseAt(win16::TimelineSource& t, DWORD due, win16::MouseButton b, bool down, HWND over,
             SHORT x, SHORT y) {
  win16::InputEvent e{due, win16::InputEvent::Kind::MouseButton};
  e.button = b;
  e.down = down;
  e.at = win16::MousePoint{over, POINT{x, y}};
  t.Add(e);
}

}  // namespace inputtest
