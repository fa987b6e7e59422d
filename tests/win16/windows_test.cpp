// Windows: classes, the messages of creation and destruction in order, relations, geometry,
// visibility, enabling and text.
#include <cstring>
#include <string>

#include "message_trace.h"
#include "win16/kernel.h"
#include "win16/user.h"
#include "win16_test.h"

namespace {

// An arbitrary instance handle that owns the classes registered here. Tests that need a second
// instance use kApp + 0x10.
constexpr HINSTANCE kApp = 0x0200;

// A window procedure is a plain function and cannot reach the fixture, so the running test's trace
// is published here. While it is null, messages are handled but not recorded.
w16test::Trace* gTrace = nullptr;
// What the traced procedure answers to WM_NCCREATE and WM_CREATE.
LRESULT gNcCreateAnswer = TRUE;
// With 0 creation goes on, and with -1 it is refused.
LRESULT gCreateAnswer = 0;

// Records each message before handling it, so messages sent from inside DefWindowProc appear after
// the one that caused them, as WM_DESTROY does after WM_CLOSE.
LRESULT TracedProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (gTrace != nullptr) gTrace->Record(hwnd, msg);
  if (msg == WM_NCCREATE) {
    // The default handling still has to run, because it stores the window's text; only its result
    // is replaced by the test's answer.
    DefWindowProc(hwnd, msg, wp, lp);
    return gNcCreateAnswer;
  }
  if (msg == WM_CREATE) return gCreateAnswer;
  return DefWindowProc(hwnd, msg, wp, lp);
}

// Registers the "Traced" class for each test and collects the messages its windows receive. A test
// must destroy its windows before it ends, or the class cannot be unregistered in TearDown.
class Win16Windows : public Win16Test {
 protected:
  void SetUp() override {
    Win16Test::SetUp();
    gTrace = &trace_;
    // The answers are globals, so they are set again here in case an earlier test left a refusal
    // behind.
    gNcCreateAnswer = TRUE;
    gCreateAnswer = 0;
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = TracedProc;
    wc.cbClsExtra = 4;
    // Six extra bytes give offsets 0 to 5. The test of window words and longs depends on this size
    // for its limits.
    wc.cbWndExtra = 6;
    wc.hInstance = kApp;
    wc.lpszClassName = "Traced";
    ASSERT_TRUE(RegisterClass(&wc));
  }
  // The trace is unhooked first, so a late message cannot be recorded. The class goes before the
  // base TearDown, which counts the objects still alive.
  void TearDown() override {
    gTrace = nullptr;
    EXPECT_TRUE(UnregisterClass("Traced", kApp));
    Win16Test::TearDown();
  }
  // Makes a traced window, adding WS_CHILD when there is a parent.
  HWND Make(const char* name, HWND parent, SHORT x = 0, SHORT y = 0, SHORT cx = 10, SHORT cy = 10,
            DWORD style = 0) {
    HWND h = CreateWindow("Traced", name, style | (parent != 0 ? WS_CHILD : 0), x, y, cx, cy,
                          parent, 0, kApp, 0);
    // The handle is known only once CreateWindow returns, so messages sent during creation are
    // recorded without the name. Tests clear trace_.seen after making their windows to start from
    // a clean list.
    trace_.names[h] = name;
    return h;
  }
  w16test::Trace trace_;
};

TEST_F(Win16Windows, CreateSendsNcCreateThenCreateWithTheCreateStruct) {
  struct Seen {
    std::string name;
    std::string cls;
    SHORT x, y, cx, cy;
    FARPTR params;
  };
  // Static, because a lambda used as a plain function pointer cannot capture locals.
  static Seen seen;
  static LRESULT (*const proc)(HWND, UINT, WPARAM, LPARAM) = [](HWND h, UINT m, WPARAM w,
                                                                LPARAM l) -> LRESULT {
    if (m == WM_CREATE) {
      // lParam carries a far pointer, selector and offset, which MapSL turns into an ordinary one.
      // The struct's name and class are far pointers too and need the same step.
      const auto* cs = static_cast<const CREATESTRUCT*>(MapSL(static_cast<FARPTR>(l)));
      // The strings are copied during the message, since the selectors behind them are freed by
      // the time CreateWindow returns.
      seen = {static_cast<const char*>(MapSL(cs->lpszName)),
              static_cast<const char*>(MapSL(cs->lpszClass)),
              cs->x,
              cs->y,
              cs->cx,
              cs->cy,
              cs->lpCreateParams};
    }
    return DefWindowProc(h, m, w, l);
  };
  WNDCLASS wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = kApp;
  wc.lpszClassName = "Inspect";
  ASSERT_TRUE(RegisterClass(&wc));
  // The class was registered as "Inspect". The lower-case spelling shows that the lookup ignores
  // case, while the create struct passes on the name as the caller wrote it.
  HWND h = CreateWindow("inspect", "Amount", 0, 3, 4, 50, 20, 0, 0, kApp, 0x12345678);
  ASSERT_NE(h, 0);
  EXPECT_EQ(seen.name, "Amount");
  EXPECT_EQ(seen.cls, "inspect");
  EXPECT_EQ(seen.x, 3);
  EXPECT_EQ(seen.y, 4);
  EXPECT_EQ(seen.cx, 50);
  EXPECT_EQ(seen.cy, 20);
  EXPECT_EQ(seen.params, 0x12345678u);
  EXPECT_EQ(win16::LiveCount("selectors"), 0) << "the create struct's selectors are freed";
  char text[16];
  EXPECT_EQ(GetWindowText(h, text, sizeof text), 6);
  EXPECT_STREQ(text, "Amount") << "DefWindowProc kept the name at WM_NCCREATE";
  DestroyWindow(h);
  EXPECT_TRUE(UnregisterClass("Inspect", kApp));
}

// The last child made is on top, so b goes before a in both passes. WM_DESTROY reaches a parent
// before its children, giving form, b, a, a1; WM_NCDESTROY reaches it after them, giving b, a1, a,
// form.
TEST_F(Win16Windows, DestroyOrderIsDestroyTopDownThenNcDestroyBottomUp) {
  HWND form = Make("form", 0);
  HWND a = Make("a", form);
  HWND a1 = Make("a1", a);
  HWND b = Make("b", form);
  trace_.seen.clear();
  EXPECT_TRUE(DestroyWindow(form));
  // Children in Z order: the last made is on top.
  w16test::ExpectSequence(trace_.seen, {
                                           "form WM_DESTROY",
                                           "b WM_DESTROY",
                                           "a WM_DESTROY",
                                           "a1 WM_DESTROY",
                                           "b WM_NCDESTROY",
                                           "a1 WM_NCDESTROY",
                                           "a WM_NCDESTROY",
                                           "form WM_NCDESTROY",
                                       });
  for (HWND h : {form, a, a1, b}) EXPECT_FALSE(IsWindow(h));
}

TEST_F(Win16Windows, RefusedCreationDestroysTheHalfMadeWindow) {
  // A window refused at WM_NCCREATE gets only WM_NCDESTROY, while one refused at WM_CREATE gets
  // WM_DESTROY first. The names are "?" because CreateWindow returns 0 and there is no handle to
  // name.
  const struct {
    const char* what;
    LRESULT ncCreate;
    LRESULT create;
    std::vector<std::string> expected;
  } kCases[] = {
      {"WM_NCCREATE says FALSE", FALSE, 0, {"? WM_NCCREATE", "? WM_NCDESTROY"}},
      {"WM_CREATE says -1",
       TRUE,
       -1,
       {"? WM_NCCREATE", "? WM_CREATE", "? WM_DESTROY", "? WM_NCDESTROY"}},
  };
  for (const auto& c : kCases) {
    trace_.seen.clear();
    gNcCreateAnswer = c.ncCreate;
    gCreateAnswer = c.create;
    EXPECT_EQ(CreateWindow("Traced", "x", 0, 0, 0, 1, 1, 0, 0, kApp, 0), 0) << c.what;
    w16test::ExpectSequence(trace_.seen, c.expected);
    EXPECT_EQ(win16::LiveCount("windows"), 0) << c.what;
    EXPECT_EQ(win16::LiveCount("selectors"), 0) << c.what;
  }
}

TEST_F(Win16Windows, RelationsFollowParentsAndZOrder) {
  HWND form = Make("form", 0);
  HWND a = Make("a", form);
  HWND b = Make("b", form);
  HWND b1 = Make("b1", b);
  EXPECT_EQ(GetParent(a), form);
  EXPECT_EQ(GetParent(form), 0);
  // GW_CHILD gives the topmost child, which is b because it was made after a. From there
  // GW_HWNDNEXT goes down the Z order and GW_HWNDPREV up, with 0 at the end.
  EXPECT_EQ(GetWindow(form, GW_CHILD), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDPREV), b);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), 0);
  EXPECT_EQ(GetWindow(a, GW_HWNDFIRST), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDLAST), a);
  EXPECT_TRUE(IsChild(form, b1));
  EXPECT_FALSE(IsChild(a, b1));
  EXPECT_FALSE(IsChild(b1, form));
  // Calls CreateWindow directly, since Make adds WS_CHILD only when it is given a parent.
  EXPECT_EQ(CreateWindow("Traced", "", WS_CHILD, 0, 0, 1, 1, 0, 0, kApp, 0), 0)
      << "a child needs a parent";
  EXPECT_EQ(CreateWindow("Nowhere", "", 0, 0, 0, 1, 1, 0, 0, kApp, 0), 0);
  DestroyWindow(form);
}

TEST_F(Win16Windows, RectanglesAreScreenForTheWindowAndZeroBasedForTheClient) {
  HWND form = Make("form", 0, 100, 50, 300, 200);
  HWND box = Make("box", form, 8, 12, 120, 24);
  RECT r;
  GetWindowRect(box, &r);
  // A child's position counts from its parent: left is 100 + 8 = 108 and top 50 + 12 = 62, then
  // right is 108 + 120 = 228 and bottom 62 + 24 = 86.
  EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}),
            (std::vector<int>{108, 62, 228, 86}));
  GetClientRect(box, &r);
  EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}),
            (std::vector<int>{0, 0, 120, 24}));
  POINT p{5, 6};
  // The box has no border, so its client area starts at the window's own corner: 108 + 5 = 113 and
  // 62 + 6 = 68.
  ClientToScreen(box, &p);
  EXPECT_EQ(p.x, 113);
  EXPECT_EQ(p.y, 68);
  ScreenToClient(box, &p);
  EXPECT_EQ(p.x, 5);
  EXPECT_EQ(p.y, 6);
  DestroyWindow(form);
}

TEST_F(Win16Windows, MoveWindowSendsMoveAndSizeOnlyForWhatChanged) {
  HWND w = Make("w", 0, 1, 2, 30, 40);
  // The rows build on each other, each moving the window from where the last one left it. The
  // first repeats the geometry given to Make and so expects no message; the second changes only x,
  // the third only the width, the last both position and size.
  const struct {
    SHORT x, y, cx, cy;
    std::vector<std::string> expected;
  } kCases[] = {
      {1, 2, 30, 40, {}},
      {5, 2, 30, 40, {"w WM_MOVE"}},
      {5, 2, 31, 40, {"w WM_SIZE"}},
      {0, 0, 1, 1, {"w WM_MOVE", "w WM_SIZE"}},
  };
  for (const auto& c : kCases) {
    trace_.seen.clear();
    MoveWindow(w, c.x, c.y, c.cx, c.cy, TRUE);
    w16test::ExpectSequence(trace_.seen, c.expected);
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, c.x);
    EXPECT_EQ(r.bottom, c.y + c.cy);
  }
  DestroyWindow(w);
}

TEST_F(Win16Windows, VisibilityNeedsTheWholeParentChain) {
  HWND form = Make("form", 0);
  HWND box = Make("box", form, 0, 0, 1, 1, WS_VISIBLE);
  EXPECT_FALSE(IsWindowVisible(box)) << "the form is hidden";
  trace_.seen.clear();
  // ShowWindow answers whether the window was visible before the call, not whether it worked.
  EXPECT_FALSE(ShowWindow(form, SW_SHOW));
  EXPECT_TRUE(IsWindowVisible(box));
  EXPECT_TRUE(ShowWindow(form, SW_SHOWNORMAL)) << "it was visible";
  EXPECT_TRUE(ShowWindow(form, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(box));
  // Three calls but two messages: showing a form that is already visible sends nothing.
  w16test::ExpectSequence(trace_.seen, {"form WM_SHOWWINDOW", "form WM_SHOWWINDOW"});
  EXPECT_EQ(GetWindowLong(form, GWL_STYLE) & WS_VISIBLE, 0);
  DestroyWindow(form);
}

TEST_F(Win16Windows, EnableWindowAnswersWhetherItWasDisabled) {
  HWND w = Make("w", 0);
  trace_.seen.clear();
  // The answer is the earlier state, so disabling an enabled window gives FALSE.
  EXPECT_FALSE(EnableWindow(w, FALSE));
  EXPECT_FALSE(IsWindowEnabled(w));
  EXPECT_TRUE(EnableWindow(w, FALSE)) << "already disabled: no message";
  EXPECT_TRUE(EnableWindow(w, TRUE));
  EXPECT_TRUE(IsWindowEnabled(w));
  // Only the first and third calls change the state, so only they send WM_ENABLE.
  w16test::ExpectSequence(trace_.seen, {"w WM_ENABLE", "w WM_ENABLE"});
  DestroyWindow(w);
}

TEST_F(Win16Windows, TextTravelsByFarPointerThroughTheTextMessages) {
  HWND w = Make("w", 0);
  trace_.seen.clear();
  SetWindowText(w, "12,345.67");
  EXPECT_EQ(GetWindowTextLength(w), 9);
  char small[6];
  std::memset(small, '#', sizeof small);
  // The size includes the terminating NUL, so 5 leaves room for four characters. The sixth byte of
  // the buffer is a guard that must keep its '#'.
  EXPECT_EQ(GetWindowText(w, small, 5), 4);
  EXPECT_STREQ(small, "12,3");
  EXPECT_EQ(small[5], '#');
  w16test::ExpectSequence(trace_.seen, {"w WM_SETTEXT", "w WM_GETTEXTLENGTH", "w WM_GETTEXT"});
  // Each text message needs a selector for the caller's buffer, and none may outlive its call.
  EXPECT_EQ(win16::LiveCount("selectors"), 0);
  DestroyWindow(w);
}

TEST_F(Win16Windows, TextMessagesWithinTheirBlockWorkAndPastItFault) {
  HWND w = Make("w", 0);
  SetWindowText(w, "a text longer than the block");
  // The selector covers just these 8 bytes, so its limit, the last valid offset, is 7.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 8);
  FARPTR far = GlobalLock(block);
  EXPECT_EQ(SendMessage(w, WM_GETTEXT, 8, static_cast<LPARAM>(far)), 7);
  EXPECT_STREQ(static_cast<char*>(MapSL(far)), "a text ");
  // Two bytes remain from offset 6, exactly enough for one character and its NUL.
  EXPECT_EQ(SendMessage(w, WM_GETTEXT, 2, static_cast<LPARAM>(far + 6)), 1);
  // The caller claims 100 bytes; the block's selector ends after 8, and the text needs 29.
  EXPECT_EXIT(SendMessage(w, WM_GETTEXT, 100, static_cast<LPARAM>(far)), testing::ExitedWithCode(2),
              "writing 29 bytes passes the selector's limit 0007");
  std::memcpy(MapSL(far), "12345678", 8);  // no terminating NUL inside the block
  EXPECT_EXIT(SendMessage(w, WM_SETTEXT, 0, static_cast<LPARAM>(far)), testing::ExitedWithCode(2),
              "reading 9 bytes passes the selector's limit 0007");
  char text[32];
  GetWindowText(w, text, sizeof text);
  EXPECT_STREQ(text, "a text longer than the block") << "the text stays as it was";
  GlobalUnlock(block);
  GlobalFree(block);
  DestroyWindow(w);
}

TEST_F(Win16Windows, WindowAndClassWordsAndLongs) {
  HWND w = CreateWindow("Traced", "", WS_BORDER, 0, 0, 1, 1, 0, 0, kApp, 0);
  // For a child window the menu argument is its id, here 7.
  HWND child = CreateWindow("Traced", "", WS_CHILD, 0, 0, 1, 1, w, 7, kApp, 0);
  EXPECT_EQ(GetWindowWord(child, GWW_ID), 7);
  EXPECT_EQ(SetWindowWord(child, GWW_ID, 9), 7);
  EXPECT_EQ(GetWindowWord(child, GWW_ID), 9);
  // The word at offset 4 takes bytes 4 and 5, the last of the six. One at offset 5 would need byte
  // 6, so it reads as 0 below.
  EXPECT_EQ(GetWindowWord(w, 4), 0) << "extra bytes start zeroed";
  SetWindowWord(w, 4, 0xBEEF);
  EXPECT_EQ(GetWindowWord(w, 4), 0xBEEF);
  EXPECT_EQ(GetWindowWord(w, 5), 0) << "past the extra bytes";
  SetWindowLong(w, 0, 0x11223344);
  EXPECT_EQ(GetWindowLong(w, 0), 0x11223344);
  // Longs are stored low word first: 0x3344 is at offset 0 and 0x1122 at offset 2.
  EXPECT_EQ(GetWindowWord(w, 2), 0x1122);
  // Four bytes from offset 3 would end at byte 6, one past the last.
  EXPECT_EQ(GetWindowLong(w, 3), 0) << "would reach past the extra bytes";
  EXPECT_EQ(static_cast<DWORD>(SetWindowLong(w, GWL_STYLE, WS_BORDER | WS_TABSTOP)), WS_BORDER);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLong(w, GWL_STYLE)), WS_BORDER | WS_TABSTOP);
  EXPECT_EQ(GetClassWord(w, GCW_STYLE), CS_DBLCLKS);
  char name[4];
  // A buffer of 4 holds three characters and the NUL, so the name is cut and the length returned
  // is that of the cut text.
  EXPECT_EQ(GetClassName(w, name, sizeof name), 3);
  EXPECT_STREQ(name, "Tra");
  // The child goes with its parent, so it needs no call of its own.
  DestroyWindow(w);
}

TEST_F(Win16Windows, ClassesAreFoundByInstanceOrWhenGlobal) {
  WNDCLASS wc{};
  // The lookup ignores case but hands back the name as it was registered.
  EXPECT_TRUE(GetClassInfo(kApp, "TRACED", &wc));
  EXPECT_EQ(wc.lpfnWndProc, TracedProc);
  EXPECT_EQ(wc.cbWndExtra, 6);
  EXPECT_STREQ(wc.lpszClassName, "Traced");
  EXPECT_FALSE(GetClassInfo(kApp + 0x10, "Traced", &wc)) << "another instance's class";
  // This counts on the failed lookup having left wc as the first one filled it, so the same name
  // and instance are registered again.
  EXPECT_FALSE(RegisterClass(&wc)) << "registered twice";
  wc.style = CS_GLOBALCLASS;
  wc.lpszClassName = "Shared";
  wc.hInstance = kApp + 0x10;
  ASSERT_TRUE(RegisterClass(&wc));
  // The window is made for kApp, although the class belongs to kApp + 0x10; CS_GLOBALCLASS is what
  // lets it be found.
  HWND w = CreateWindow("Shared", "", 0, 0, 0, 1, 1, 0, 0, kApp, 0);
  EXPECT_NE(w, 0) << "a global class serves every instance";
  // A class cannot go while one of its windows lives, so the same call succeeds only after
  // DestroyWindow.
  EXPECT_FALSE(UnregisterClass("Shared", kApp + 0x10)) << "a window of it is alive";
  DestroyWindow(w);
  EXPECT_TRUE(UnregisterClass("Shared", kApp + 0x10));
}

TEST_F(Win16Windows, CloseDestroysThroughDefWindowProc) {
  HWND w = Make("w", 0);
  trace_.seen.clear();
  // TracedProc passes WM_CLOSE on to DefWindowProc, which destroys the window before SendMessage
  // returns.
  SendMessage(w, WM_CLOSE, 0, 0);
  w16test::ExpectSequence(trace_.seen, {"w WM_CLOSE", "w WM_DESTROY", "w WM_NCDESTROY"});
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 0) << "a dead window gets nothing";
  // Still three entries, so WM_USER never reached the procedure.
  EXPECT_EQ(trace_.seen.size(), 3u);
}

// A child destroying its sibling during WM_DESTROY must not upset the walk.
TEST_F(Win16Windows, DestroyingASiblingFromWmDestroyIsSafe) {
  static HWND victim = 0;
  static LRESULT (*const proc)(HWND, UINT, WPARAM, LPARAM) = [](HWND h, UINT m, WPARAM w,
                                                                LPARAM l) -> LRESULT {
    if (m == WM_DESTROY && victim != 0) {
      HWND v = victim;
      // Cleared before the call so that the sibling is destroyed only once, even if another
      // WM_DESTROY arrives here meanwhile.
      victim = 0;
      DestroyWindow(v);
    }
    return DefWindowProc(h, m, w, l);
  };
  WNDCLASS wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = kApp;
  wc.lpszClassName = "Killer";
  ASSERT_TRUE(RegisterClass(&wc));
  HWND form = Make("form", 0);
  HWND a = Make("a", form);
  // Made after a, the killer is on top and gets WM_DESTROY first. It therefore destroys a while
  // the walk over the form's children still has a ahead of it.
  HWND killer = CreateWindow("Killer", "", WS_CHILD, 0, 0, 1, 1, form, 0, kApp, 0);
  // Set only now that both children exist; until then the procedure has nothing to destroy.
  victim = a;
  DestroyWindow(form);
  EXPECT_FALSE(IsWindow(killer));
  EXPECT_FALSE(IsWindow(a));
  EXPECT_TRUE(UnregisterClass("Killer", kApp));
}

}  // namespace
