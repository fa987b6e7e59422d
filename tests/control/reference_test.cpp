// The user's reference, docs/reference.md, against the model the library registers: every
// property and event the host finds in the model has its place there, each custom one a section
// of its own, with the enumeration texts the property list shows.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "loaded_library.h"
#include "vbhost/host.h"

namespace {

// A file that cannot be opened gives an empty string, which SetUp turns into a failure.
std::string ReadReference() {
  std::ifstream in(KOREAL_REFERENCE, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The line breaks on both sides make it match a whole line, so "TextColor" does not pass for
// "Text". A heading on the very first line would not be found.
bool HasHeading(const std::string& doc, const std::string& level, const std::string& name) {
  return doc.find("\n" + level + " " + name + "\n") != std::string::npos;
}

class Reference : public ::testing::TestWithParam<USHORT> {
 protected:
  void SetUp() override {
    win16::ResetForTest();
    // Created before the first assertion, because TearDown also runs after a failed SetUp and then
    // needs the host only if a library was loaded.
    host_ = std::make_unique<vbhost::Host>();
    host_->SetStrict(true);
    ASSERT_TRUE(host_->SetVersion(GetParam()));
    std::string error;
    library_ = host_->LoadControlLibrary(KOINREL_PATH, &error);
    ASSERT_NE(library_, 0) << error;
    model_ = host_->FindModel("KoRealInput");
    ASSERT_NE(model_, nullptr);
    doc_ = ReadReference();
    ASSERT_FALSE(doc_.empty()) << KOREAL_REFERENCE;
  }
  void TearDown() override {
    if (library_ != 0) {
      EXPECT_TRUE(host_->UnloadControlLibrary(library_));
    }
    // The host must be gone before the live objects are counted, or its own would be reported. The
    // model pointer is not usable after this.
    host_.reset();
    EXPECT_EQ(LiveObjects(), "") << "objects left alive";
    win16::ResetForTest();
  }

  std::unique_ptr<vbhost::Host> host_;
  HINSTANCE library_ = 0;
  const vbhost::ModelView* model_ = nullptr;
  std::string doc_;
};

TEST_P(Reference, DescribesEveryPropertyOfTheModel) {
  for (const vbhost::PropertyView& p : model_->properties) {
    if (p.name.empty() || p.name == " ") continue;  // the empty and placeholder entries
    // A mention anywhere in the text is enough for a standard property, while a custom one needs
    // its own heading.
    if (p.standard) {
      EXPECT_NE(doc_.find(p.name), std::string::npos) << p.name;
    } else {
      EXPECT_TRUE(HasHeading(doc_, "####", p.name)) << p.name << " has a section of its own";
    }
    for (const std::string& text : p.enumTexts) {
      EXPECT_NE(doc_.find(text), std::string::npos) << p.name << ": \"" << text << "\"";
    }
  }
}

TEST_P(Reference, DescribesEveryEventOfTheModel) {
  for (const vbhost::EventView& e : model_->events) {
    if (e.standard) {
      EXPECT_NE(doc_.find(e.name), std::string::npos) << e.name;
    } else {
      EXPECT_TRUE(HasHeading(doc_, "###", e.name)) << e.name << " has a section of its own";
      // An event without parameters has no profile to look for.
      if (!e.profile.empty()) {
        EXPECT_NE(doc_.find(e.profile), std::string::npos) << e.profile;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachHostVersion, Reference, ::testing::Values(0x0100, 0x0200, 0x0300));

}  // namespace
