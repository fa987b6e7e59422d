// The committed resource files are exactly what their generator writes, so that a picture
// or the version is changed in one place and the module never carries a stale copy.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<char> Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ControlResourceFiles, AreWhatTheGeneratorWrites) {
  const std::filesystem::path committed = KOINREL_RESOURCE_DIR;
  // A folder of this process' own, so that builds testing side by side never share it.
  const std::filesystem::path fresh = std::filesystem::path(testing::TempDir()) /
                                      ("koinrel_resources_" + std::to_string(::getpid()));
  std::filesystem::remove_all(fresh);
  std::filesystem::create_directories(fresh);
  const std::string command =
      "python3 '" + (committed / "make_resources.py").string() + "' '" + fresh.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const char* files[] = {
      "spin_up.cur",      "spin_down.cur",    "toolbox_8010.bmp", "toolbox_8011.bmp",
      "toolbox_8013.bmp", "toolbox_8016.bmp", "toolbox_8020.bmp", "toolbox_8021.bmp",
      "toolbox_8023.bmp", "toolbox_8026.bmp", "version.bin",
  };
  for (const char* file : files) {
    std::vector<char> written = Bytes(fresh / file);
    EXPECT_FALSE(written.empty()) << file << " written";
    EXPECT_EQ(written, Bytes(committed / file)) << file << " differs from its generator's output";
  }
  const auto generated = std::distance(std::filesystem::directory_iterator(fresh),
                                       std::filesystem::directory_iterator());
  EXPECT_EQ(generated, static_cast<std::ptrdiff_t>(std::size(files)))
      << "every generated file is committed and embedded";
  std::filesystem::remove_all(fresh);
}

}  // namespace
