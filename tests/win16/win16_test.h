// The fixture of the Windows layer's tests: a fresh start before each test, and after it
// every live object of every kind must be gone.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "win16/live_objects.h"
#include "win16/platform.h"

class Win16Test : public ::testing::Test {
 protected:
  void SetUp() override { win16::ResetForTest(); }
  void TearDown() override {
    std::string leaks;
    for (const win16::LiveCounter* c = win16::FirstLiveCounter(); c != nullptr; c = c->next()) {
      if (c->count() != 0) leaks += std::string(c->kind()) + "=" + std::to_string(c->count()) + " ";
    }
    EXPECT_EQ(leaks, "") << "objects left alive";
    win16::ResetForTest();
  }
};
