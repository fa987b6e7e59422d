// The WIN.INI reader under any file: a WIN.INI of any bytes, asked for any section and key
// with buffers of any size, and for the seven [intl] keys the number text engine reads.
//
// Every answer is NUL-terminated within the caller's buffer, with its length as the result; an
// answer is the value cut to the buffer, or the default cut to it when the key is absent; a
// value holds no line end and starts and ends with no blank; names match without regard to
// case; GetProfileInt finds a key exactly when GetProfileString does.
//
// Input layout: a byte whose low three bits give the number of questions, each a section and a
// key (a length byte and its bytes) and a buffer size (a byte); then the file as the rest.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_bytes.h"
#include "fuzz_check.h"
#include "fuzz_target.h"
#include "scratch_win_ini.h"
#include "win16/kernel.h"

namespace {

fuzz::ScratchWinIni* winIni = nullptr;

// Longer than any line a test file holds, so that a value comes back whole.
constexpr INT kWholeValue = 0x7FFF;
constexpr const char* kDefaultA = "\x01no such key A";
constexpr const char* kDefaultB = "\x01no such key B";

// GetProfileString into a buffer of exactly `size` bytes, so that the sanitizer sees a write
// past it; checks the length and the terminating NUL.
std::string Read(const std::string& section, const std::string& key, const char* fallback, INT size,
                 const std::string& detail) {
  std::vector<char> buffer(size > 0 ? size : 1, '\x7F');
  const INT n = GetProfileString(section.c_str(), key.c_str(), fallback, buffer.data(), size);
  if (size <= 0) {
    FUZZ_CHECK(n == 0 && buffer[0] == '\x7F', detail);
    return {};
  }
  FUZZ_CHECK(n >= 0 && n < size, detail + " result " + std::to_string(n));
  FUZZ_CHECK(std::memchr(buffer.data(), '\0', size) == buffer.data() + n,
             detail + " result " + std::to_string(n));
  return std::string(buffer.data(), n);
}

std::string CutTo(std::string_view text, INT size) {
  return std::string(text.substr(0, size > 0 ? static_cast<size_t>(size - 1) : 0));
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string SwapAsciiCase(std::string name) {
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return name;
}

void Ask(const std::string& section, const std::string& key, INT size, const std::string& file) {
  std::string detail = "[";
  detail.append(fuzz::Shown(section)).append("] ").append(fuzz::Shown(key));
  detail.append(" size ").append(std::to_string(size)).append(" in ").append(fuzz::Shown(file));
  const std::string a = Read(section, key, kDefaultA, kWholeValue, detail);
  const std::string b = Read(section, key, kDefaultB, kWholeValue, detail);
  const bool found = a == b;
  if (found) {
    FUZZ_CHECK(a.find('\n') == std::string::npos, detail + " value " + fuzz::Shown(a));
    FUZZ_CHECK(a.empty() || (!IsBlank(a.front()) && !IsBlank(a.back())),
               detail + " value " + fuzz::Shown(a));
  } else {
    FUZZ_CHECK(a == kDefaultA && b == kDefaultB,
               detail + " answers " + fuzz::Shown(a) + " and " + fuzz::Shown(b));
  }
  const std::string cut = Read(section, key, kDefaultA, size, detail);
  FUZZ_CHECK(cut == CutTo(a, size),
             detail + " whole " + fuzz::Shown(a) + " cut " + fuzz::Shown(cut));

  const std::string swapped =
      Read(SwapAsciiCase(section), SwapAsciiCase(key), kDefaultA, kWholeValue, detail);
  FUZZ_CHECK(swapped == a, detail + " as named " + fuzz::Shown(a) + " with the case swapped " +
                               fuzz::Shown(swapped));

  const INT seven = GetProfileInt(section.c_str(), key.c_str(), 7);
  const INT nine = GetProfileInt(section.c_str(), key.c_str(), 9);
  FUZZ_CHECK(found == (seven == nine),
             detail + " GetProfileInt " + std::to_string(seven) + " and " + std::to_string(nine));
  if (!found) FUZZ_CHECK(seven == 7 && nine == 9, detail);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  winIni = new fuzz::ScratchWinIni;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzBytes in(data, size);
  struct Question {
    std::string section;
    std::string key;
    INT size;
  };
  std::vector<Question> questions;
  for (int n = in.Byte() & 7; n > 0; --n) {
    Question q;
    q.section = std::string(in.Counted());
    q.key = std::string(in.Counted());
    q.size = in.Byte();
    // A name ends at its first NUL, as a C string does.
    q.section.resize(std::strlen(q.section.c_str()));
    q.key.resize(std::strlen(q.key.c_str()));
    questions.push_back(std::move(q));
  }
  const std::string file(in.Rest());
  winIni->Write(file);
  for (const Question& q : questions) Ask(q.section, q.key, q.size, file);
  for (const char* key :
       {"sDecimal", "sThousand", "sCurrency", "iCurrency", "iNegCurr", "iCurrDigits", "iDigits"}) {
    Ask("intl", key, 4, file);
  }
  return 0;
}
