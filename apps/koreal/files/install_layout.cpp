/*
 * Reads the link /proc/self/exe and derives the other folders from the program's own.
 */
#include "files/install_layout.h"

namespace koreal {

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path ModuleFolder() {
  // With no program folder this becomes the relative path ../lib/koreal.
  return (ProgramFolder() / ".." / "lib" / "koreal").lexically_normal();
}

std::filesystem::path ExamplesFolder() {
  return (ProgramFolder() / ".." / "share" / "koreal" / "examples").lexically_normal();
}

}  // namespace koreal
