// What the form file tests share: a strict host with the control library loaded under a host
// version, a scratch folder, and the live counts that must come back to where they were.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "vbhost/form_file.h"
#include "vbhost/host.h"
#include "win16/platform.h"

namespace formtest {

inline std::string LiveCounts() {
  std::string live;
  for (const vbhost::LiveCount& c : vbhost::Host::LiveCounts()) {
    if (c.count != 0) live += c.kind + "=" + std::to_string(c.count) + " ";
  }
  return live;
}

inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void PutFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The files of a folder, by name.
inline std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class HostWithLibrary {
 public:
  explicit HostWithLibrary(USHORT version) {
    host_ = std::make_unique<vbhost::Host>();
    host_->SetStrict(true);
    EXPECT_TRUE(host_->SetVersion(version));
    std::string error;
    library_ = host_->LoadControlLibrary(KOINREL_PATH, &error);
    EXPECT_NE(library_, 0) << error;
  }
  ~HostWithLibrary() {
    for (HWND f : host_->Forms()) host_->DestroyForm(f);
    if (library_ != 0) host_->UnloadControlLibrary(library_);
    host_.reset();
  }
  vbhost::Host& host() { return *host_; }

 private:
  std::unique_ptr<vbhost::Host> host_;
  HINSTANCE library_ = 0;
};

// A fresh platform, a scratch folder, and nothing alive left after the test.
class FormFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win16::ResetForTest();
    std::string pattern = (std::filesystem::temp_directory_path() / "form_tests.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    EXPECT_EQ(LiveCounts(), "") << "objects left alive";
    std::filesystem::remove_all(folder_);
    win16::ResetForTest();
  }
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

  std::string folder_;
};

}  // namespace formtest
