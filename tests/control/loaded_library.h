// The fixture of the control library's tests that need only the Windows layer: the library is
// loaded as the host would load it (LoadLibrary runs its start-up routine), and after each test
// it is freed and every live object of every kind must be gone.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "win16/kernel.h"
#include "win16/live_objects.h"
#include "win16/platform.h"

inline std::string LiveObjects() {
  std::string live;
  for (const win16::LiveCounter* c = win16::FirstLiveCounter(); c != nullptr; c = c->next()) {
    if (c->count() != 0) live += std::string(c->kind()) + "=" + std::to_string(c->count()) + " ";
  }
  return live;
}

class LoadedLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win16::ResetForTest();
    instance_ = LoadLibrary(KOINREL_PATH);
    ASSERT_GE(instance_, 32) << "LoadLibrary(" << KOINREL_PATH << ")";
  }
  void TearDown() override {
    if (instance_ >= 32) FreeLibrary(instance_);
    EXPECT_EQ(LiveObjects(), "") << "objects left alive";
    win16::ResetForTest();
  }

  // An exported entry as a native function, reached the way a 16-bit caller reaches it: its
  // far address by name, then the code that address stands for.
  template <typename Fn>
  Fn* Entry(const char* name) const {
    return reinterpret_cast<Fn*>(MapSL(GetProcAddress(instance_, name)));
  }

  HINSTANCE instance_ = 0;
};
