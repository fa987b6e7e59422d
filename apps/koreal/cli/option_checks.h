// The checks every command makes of its options' values once the line is read, each failing
// with a message that names the option and the value: "--zoom takes a whole factor from 1 to 3,
// not 4".
#pragma once

#include <CLI/CLI.hpp>

#include <string>

#include "win16/types.h"

namespace koreal::cli {

// The words the command's options and positional did not take (the command allows extras so
// that this can name them): an unknown option, or a second `what` ("script") after `first`.
bool CheckNothingLeft(const CLI::App& app, const std::string& what, const std::string& first,
                      std::string* error);
// An option given with an empty value, which would quietly mean "none" or the current folder.
bool CheckNotEmpty(const CLI::App& app, const std::string& option, const std::string& value,
                   std::string* error);
// --host-version: 1, 2 or 3, or the version numbers 0x0100, 0x0200, 0x0300; "" leaves *version.
bool ReadHostVersion(const std::string& text, USHORT* version, std::string* error);
// A file the command reads: there and readable, and not a folder.
bool CheckInputFile(const std::string& what, const std::string& path, std::string* error);
// A file the command writes, or a folder it writes files into, as the option names it.
bool CheckOutputFile(const std::string& option, const std::string& path, std::string* error);
bool CheckOutputFolder(const std::string& option, const std::string& path, std::string* error);
// A locale that ICU knows and whose [intl] values Windows-1252 can hold.
bool CheckLocale(const std::string& name, std::string* error);

}  // namespace koreal::cli
