// A strict host with one control that has a real record and text block, and a WIN.INI of the
// test's own: what the engine's operations on a control are tested against.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "contracts/host_api.h"
#include "contracts/realinputdata.h"
#include "vbhost/host.h"
#include "win16/kernel.h"
#include "win16/messages.h"
#include "win16/platform.h"

namespace numtext_test {

class ControlFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    win16::ResetForTest();
    char name[] = "/tmp/numtext_winini_XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    iniPath_ = name;
    WriteIntl(nullptr);

    host_ = std::make_unique<vbhost::Host>();
    ASSERT_TRUE(host_->Strict());
    std::string error;
    ASSERT_NE(host_->LoadControlLibrary(TEXTCTL_PATH, &error), 0) << error;
    const HWND form = host_->CreateForm("Form", 320, 200);
    hctl_ = host_->AddControl(form, "TextCtl", "Amount", {}, &error);
    ASSERT_NE(hctl_, 0u) << error;
    ASSERT_NE(SHORT{Rec().Created}, 0);
    // What the initialise message gives a real control: the locale's decimals and the limits.
    Rec().DecimalPlaces = -1;
    Rec().MaxReal = std::bit_cast<float>(0x7F7843B0u);
    Rec().MinReal = std::bit_cast<float>(0xFEA58275u);
  }

  void TearDown() override {
    host_.reset();
    win16::SetWinIniPath(nullptr);
    std::remove(iniPath_.c_str());
  }

  // Writes the test's WIN.INI with these [intl] lines, or without the section for nullptr, and
  // gives it to the platform afresh, so that the next read takes the new file.
  void WriteIntl(const char* lines) {
    std::string body = "[windows]\nBeep=yes\n";
    if (lines != nullptr) body += std::string("[intl]\n") + lines;
    FILE* f = std::fopen(iniPath_.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(body.data(), 1, body.size(), f);
    std::fclose(f);
    win16::SetWinIniPath(iniPath_.c_str());
  }

  // The record where it is now; looked up afresh at each use, as the control does.
  RealInputData& Rec() const { return *static_cast<RealInputData*>(MapSL(VBDerefControl(hctl_))); }
  char* Text() const { return static_cast<char*>(MapSL(Rec().lpText)); }
  void SetText(const std::string& text) const {
    ASSERT_LE(text.size(), kTextCapacity);
    std::memcpy(Text(), text.c_str(), text.size() + 1);
  }

  // Runs host code for the control, which in strict mode moves its record (more than once: at
  // the delivery and again in the default processing), so an operation that kept an old address
  // would read freed memory. The sanitizer build, whose freed memory stays out of reuse for a
  // while, shows the record at a new address and reports any read of the old one.
  void MoveRecords() const {
    [[maybe_unused]] const void* before = host_->RecordNative(hctl_);
    host_->Send(hctl_, WM_NULL, 0, 0);
#if defined(KOREAL_SANITIZE)
    ASSERT_NE(host_->RecordNative(hctl_), before) << "the host did not move the record";
#endif
  }

  HWND Hwnd() const {
    return host_->ControlHwnd(hctl_);
  }

  std::unique_ptr<vbhost::Host> host_;
  HCTL hctl_ = 0;

 private:
  std::string iniPath_;
};

}  // namespace numtext_test
