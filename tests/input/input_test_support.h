// A small desktop for the input tests: windows of two classes (with and without CS_DBLCLKS)
// whose procedure records every input message in order, and a message loop that runs until
// the timeline has nothing more to give.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "win16/input.h"
#include "win16/kernel.h"
#include "win16/live_objects.h"
#include "win16/platform.h"
#include "win16/user.h"

namespace inputtest {

struct Seen {
  HWND hwnd;
  UINT msg;
  WPARAM wp;
  LPARAM lp;
  DWORD time;
};

// What the windows saw, and what a test wants one of them to do on a message.
struct Desk {
  std::vector<Seen> seen;
  std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> react;
};
Desk& TheDesk();

constexpr const char* kPlainClass = "InputTestPlain";
constexpr const char* kDoubleClass = "InputTestDouble";

class InputTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A top-level window at the screen origin, 200 by 100.
  HWND Top(const char* cls = kPlainClass);
  HWND Child(HWND parent, SHORT x, SHORT y, SHORT cx, SHORT cy, const char* cls = kPlainClass,
             DWORD extraStyle = 0);

  // Runs the main message loop until the timeline is empty and nothing is queued.
  void Run();

  // The recorded messages as text, one "window message detail" a line, for comparison with
  // an expected table.
  std::string Recorded(bool withSetCursor = true) const;
  std::string Name(HWND hwnd) const;
  void Call(HWND hwnd, const char* name) { names_.emplace_back(hwnd, name); }

  win16::TimelineSource timeline;
  HCURSOR classCursor = 0;

 private:
  std::vector<std::pair<HWND, std::string>> names_;
  std::vector<HWND> made_;
};

// "+a" at a time.
void TypeAt(win16::TimelineSource& t, DWORD due, const char* sendKeys);
void MouseAt(win16::TimelineSource& t, DWORD due, win16::MouseButton b, bool down, HWND over,
             SHORT x, SHORT y);

}  // namespace inputtest
