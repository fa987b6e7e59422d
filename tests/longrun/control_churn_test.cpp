// Controls made and destroyed, one after another, many times over on one form: each is typed
// into and painted before it goes. Nothing the queue, the window tables, the profile or the
// host keep may grow with the windows made and destroyed, so the memory in use at the end is
// the memory in use after the first few, byte for byte.
//
// The number of controls comes from KOREAL_CHURN_CONTROLS.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#if defined(KOREAL_SANITIZE)
// The sanitizer allocator's own count; malloc's statistics do not see its heap.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "scratch_win_ini.h"
#include "vbhost/host.h"
#include "win16/input.h"
#include "win16/paint.h"
#include "win16/platform.h"
#include "win16/user.h"

namespace {

constexpr size_t kDefaultControls = 100000;
// Made and destroyed before the count is taken, so that every table has found its working size.
constexpr size_t kWarmUp = 200;

size_t ControlsToMake() {
  const char* text = std::getenv("KOREAL_CHURN_CONTROLS");
  if (text == nullptr || *text == '\0') return kDefaultControls;
  return static_cast<size_t>(std::strtoull(text, nullptr, 10));
}

int64_t BytesInUse() {
#if defined(KOREAL_SANITIZE)
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<int64_t>(mallinfo2().uordblks);
#endif
}

void Pump(vbhost::Host& host) {
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    if (host.TakeFormKey(m)) continue;
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
}

// One control's life: made with the focus, a digit typed, painted again, a message posted to
// it that it never reads, destroyed.
bool LiveOneControl(vbhost::Host& host, HWND form) {
  const HCTL hctl = host.AddControl(form, "KoRealInput", "Amount",
                                    {{"Left", int64_t{8}},
                                     {"Top", int64_t{8}},
                                     {"Width", int64_t{120}},
                                     {"Height", int64_t{24}},
                                     {"MoneyFormat", int64_t{-1}},
                                     {"Spin", int64_t{2}}});
  if (hctl == 0) return false;
  const HWND hwnd = host.ControlHwnd(hctl);
  SetFocus(hwnd);
  Pump(host);
  win16::KeyEvent('7', true);
  win16::KeyEvent('7', false);
  Pump(host);
  InvalidateRect(hwnd, nullptr, TRUE);
  PostMessage(hwnd, WM_USER, 0, 0);
  host.DestroyControl(hctl);
  Pump(host);
  return true;
}

TEST(ControlChurn, MakingAndDestroyingControlsEndsAtTheMemoryItBeganWith) {
  const size_t controls = ControlsToMake();
  ASSERT_GT(controls, kWarmUp);
  win16::ResetForTest();
  fuzz::ScratchWinIni winIni;
  winIni.Write("[intl]\nsDecimal=.\nsThousand=,\nsCurrency=$\niCurrDigits=2\n");
  vbhost::Host host;
  host.SetStrict(true);
  std::string error;
  const HINSTANCE library = host.LoadControlLibrary(KOINREL_PATH, &error);
  ASSERT_NE(library, 0) << error;
  const HWND form = host.CreateForm("Form", 320, 200);
  ASSERT_NE(form, 0);
  for (size_t i = 0; i < kWarmUp; ++i) ASSERT_TRUE(LiveOneControl(host, form)) << i;
  const int64_t began = BytesInUse();
  for (size_t i = kWarmUp; i < controls; ++i) ASSERT_TRUE(LiveOneControl(host, form)) << i;
  EXPECT_EQ(BytesInUse(), began) << "after " << controls << " controls made and destroyed";
  EXPECT_TRUE(host.Controls().empty());
  host.DestroyForm(form);
  EXPECT_TRUE(host.UnloadControlLibrary(library));
}

}  // namespace
