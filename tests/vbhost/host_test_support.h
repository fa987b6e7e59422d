// What the host's tests share: a fresh platform and a strict host with the test control loaded
// and one form, and a recorder that writes what the host traced as one line per entry, so that
// sequences compare as tables and a mismatch prints both in full.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "testctl_record.h"
#include "vbhost/host.h"
#include "win16/messages.h"
#include "win16/platform.h"

namespace hosttest {

using vbhost::Host;
using vbhost::Value;

inline std::string MessageName(USHORT msg) {
  switch (msg) {
    case WM_NCCREATE:
      return "WM_NCCREATE";
    case WM_CREATE:
      return "WM_CREATE";
    case WM_DESTROY:
      return "WM_DESTROY";
    case WM_NCDESTROY:
      return "WM_NCDESTROY";
    case WM_SETFONT:
      return "WM_SETFONT";
    case VBM_INITIALIZE:
      return "VBM_INITIALIZE";
    case VBM_LOADED:
      return "VBM_LOADED";
    case VBM_CREATED:
      return "VBM_CREATED";
    case VBM_CHECKPROPERTY:
      return "VBM_CHECKPROPERTY";
    case VBM_SETPROPERTY:
      return "VBM_SETPROPERTY";
    case VBM_GETPROPERTY:
      return "VBM_GETPROPERTY";
    default:
      return "message " + std::to_string(msg);
  }
}

inline std::string ValueText(const Value& v) {
  if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&v)) return std::to_string(*d);
  return "\"" + std::get<std::string>(v) + "\"";
}

// One line per traced entry: "VBM_SETPROPERTY 14", "event Notify Count=5 Message=\"abc\"".
// Property messages show their index; other messages only their name.
class Recorder {
 public:
  explicit Recorder(Host& host, bool messages = true) : host_(host) {
    host.SetTraceHook([this, messages](const vbhost::TraceEntry& e) {
      if (e.kind == vbhost::TraceEntry::Kind::Event) {
        std::string line = "event " + e.event->event;
        for (const vbhost::EventArg& a : e.event->args)
          line += " " + a.name + "=" + ValueText(a.value);
        lines.push_back(line);
        return;
      }
      if (!messages) return;
      std::string line = MessageName(e.msg);
      if (e.msg == VBM_CHECKPROPERTY || e.msg == VBM_SETPROPERTY || e.msg == VBM_GETPROPERTY) {
        line.append(" ").append(std::to_string(e.wp));
      }
      lines.push_back(line);
    });
  }
  ~Recorder() { host_.SetTraceHook(nullptr); }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  std::vector<std::string> lines;

 private:
  Host& host_;
};

class HostFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    win16::ResetForTest();
    host_ = std::make_unique<Host>();
    ASSERT_TRUE(host_->Strict());
    ConfigureHost(*host_);
    std::string error;
    library_ = host_->LoadControlLibrary(TESTCTL_PATH, &error);
    ASSERT_NE(library_, 0) << error;
    form_ = host_->CreateForm("Form", 320, 200);
    ASSERT_NE(form_, 0);
  }
  // Hooks that tests bound to their locals go before the host tears the form down.
  void TearDown() override {
    if (host_) {
      host_->SetTraceHook(nullptr);
      host_->SetEventSink(nullptr);
    }
    host_.reset();
  }

  // Settings made before the library loads.
  virtual void ConfigureHost(Host&) {}

  HCTL Add(const std::string& name, const std::vector<vbhost::SavedProperty>& saved = {}) {
    std::string error;
    HCTL hctl = host_->AddControl(form_, "TestCtl", name, saved, &error);
    EXPECT_NE(hctl, 0u) << error;
    return hctl;
  }

  testctl::Record Record(HCTL hctl) const {
    std::vector<BYTE> bytes = host_->RecordBytes(hctl);
    testctl::Record r{};
    if (bytes.size() == sizeof r) std::memcpy(&r, bytes.data(), sizeof r);
    return r;
  }

  Value Get(HCTL hctl, const std::string& name) {
    Value v;
    ERR err = host_->GetProperty(hctl, name, &v);
    EXPECT_EQ(err, 0) << name;
    return v;
  }

  std::unique_ptr<Host> host_;
  HINSTANCE library_ = 0;
  HWND form_ = 0;
};

}  // namespace hosttest
