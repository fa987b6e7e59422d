// A host in strict mode with the control module loaded and a form to put controls on, and the
// means to watch what the controls did: the events fired, in order, with their arguments as
// they were offered.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/realinputdata.h"
#include "vbhost/host.h"
#include "win16/kernel.h"
#include "win16/paint.h"
#include "win16/platform.h"

namespace koreal_test {

inline int64_t AsInt(const vbhost::Value& v) {
  if (const auto* i = std::get_if<int64_t>(&v)) return *i;
  if (const auto* d = std::get_if<double>(&v)) return static_cast<int64_t>(*d);
  ADD_FAILURE() << "not a number";
  return 0;
}

inline std::string AsString(const vbhost::Value& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  ADD_FAILURE() << "not a string";
  return {};
}

// "Amount_InvalidSetText Cancel=0 InvalidText=\"12abc\"", as the scenarios name events.
inline std::string Describe(const vbhost::FiredEvent& ev) {
  std::string out = ev.control + "_" + ev.event;
  for (const vbhost::EventArg& arg : ev.args) {
    out += " " + arg.name + "=";
    if (const auto* s = std::get_if<std::string>(&arg.value)) {
      out += "\"" + *s + "\"";
    } else {
      out += std::to_string(AsInt(arg.value));
    }
  }
  return out;
}

class KoRealTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win16::ResetForTest();
    host_ = std::make_unique<vbhost::Host>();
    host_->SetStrict(true);
    host_->SetTraceHook([this](const vbhost::TraceEntry& entry) {
      if (entry.kind == vbhost::TraceEntry::Kind::Event) events_.push_back(Describe(*entry.event));
    });
  }

  void TearDown() override {
    host_->SetTraceHook({});
    host_.reset();
  }

  // Loads the module under a host version and makes the form.
  void Load(USHORT version = kHostVersion3) {
    ASSERT_TRUE(host_->SetVersion(version));
    std::string error;
    library_ = host_->LoadControlLibrary(KOINREL_PATH, &error);
    ASSERT_NE(library_, 0) << error;
    form_ = host_->CreateForm("Form", 320, 200);
    ASSERT_NE(form_, 0);
  }

  HCTL Add(const std::string& name, const std::vector<vbhost::SavedProperty>& saved = {}) {
    std::vector<vbhost::SavedProperty> all = {{"Left", int64_t{8}},
                                              {"Top", int64_t{8}},
                                              {"Width", int64_t{120}},
                                              {"Height", int64_t{24}}};
    all.insert(all.end(), saved.begin(), saved.end());
    std::string error;
    const HCTL hctl = host_->AddControl(form_, "KoRealInput", name, all, &error);
    EXPECT_NE(hctl, 0u) << error;
    return hctl;
  }

  const RealInputData& Record(HCTL hctl) {
    return *static_cast<const RealInputData*>(host_->RecordNative(hctl));
  }

  // The text buffer as it is now, read through the record's far pointer.
  std::string Text(HCTL hctl) {
    const char* text = static_cast<const char*>(MapSL(Record(hctl).lpText));
    return text != nullptr ? std::string(text) : std::string();
  }
  std::string Undo(HCTL hctl) {
    const char* text = static_cast<const char*>(MapSL(Record(hctl).lpText));
    return std::string(text + offsetof(TextBlock, UndoText));
  }
  // Writes the text and the undo copy directly, as typing and focus would have left them.
  void PutText(HCTL hctl, const std::string& text, const std::string& undo = "") {
    char* block = static_cast<char*>(MapSL(Record(hctl).lpText));
    std::memset(block, 0, 2 * kTextBufferSize);
    std::memcpy(block, text.data(), text.size());
    std::memcpy(block + offsetof(TextBlock, UndoText), undo.data(), undo.size());
  }
  void PutSelection(HCTL hctl, LONG selStart, LONG selLength) {
    auto& rec = const_cast<RealInputData&>(Record(hctl));
    rec.SelStart = selStart;
    rec.SelLength = selLength;
  }

  vbhost::Value Get(HCTL hctl, const std::string& name) {
    vbhost::Value v;
    EXPECT_EQ(host_->GetProperty(hctl, name, &v), 0) << name;
    return v;
  }

  // Puts a text on the clipboard as a program of the desktop would: a shareable block of its own.
  static void PutClipboard(std::string_view text) {
    const HGLOBAL h =
        GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(text.size() + 1));
    char* p = static_cast<char*>(MapSL(GlobalLock(h)));
    ASSERT_NE(p, nullptr);
    text.copy(p, text.size());
    p[text.size()] = '\0';
    GlobalUnlock(h);
    ASSERT_TRUE(OpenClipboard(0));
    EmptyClipboard();
    SetClipboardData(CF_TEXT, h);
    CloseClipboard();
  }

  std::unique_ptr<vbhost::Host> host_;
  HINSTANCE library_ = 0;
  HWND form_ = 0;
  std::vector<std::string> events_;
};

// One KoRealInput control named Amount on a form, with the events of its creation forgotten.
class AmountTest : public KoRealTest {
 protected:
  void SetUp() override {
    KoRealTest::SetUp();
    Load();
    amount_ = Add("Amount");
    events_.clear();
  }
  HCTL amount_ = 0;
};

// Compares event sequences and shows both whole when they differ.
inline std::string Sequence(const std::vector<std::string>& events) {
  std::string out;
  for (const std::string& e : events) out += "  " + e + "\n";
  return out;
}
#define EXPECT_EVENTS(actual, ...)                                                      \
  do {                                                                                  \
    const std::vector<std::string> expected_ = __VA_ARGS__;                             \
    EXPECT_EQ(actual, expected_) << "expected:\n"                                       \
                                 << ::koreal_test::Sequence(expected_) << "recorded:\n" \
                                 << ::koreal_test::Sequence(actual);                    \
  } while (0)

}  // namespace koreal_test
