// KOCALLQELHELP and the help topics. The topics are the text under docs/help, built into the
// library, so that the help the demo shows is the one committed with the code.
#include <cstring>
#include <string_view>

#include "control/display_runtime.h"
#include "help_text.h"
#include "korun/help.h"
#include "win16/kernel.h"

namespace korun {
namespace {

constexpr BYTE kKindProperty = 1;
constexpr BYTE kKindEvent = 2;
constexpr BYTE kKindControl = 3;

std::vector<HelpRequest>& Requests() {
  static std::vector<HelpRequest> requests;
  return requests;
}

// The bracketed key that opens a request's topic.
std::string KeyOf(USHORT request) {
  const BYTE kind = LOBYTE(request);
  const BYTE index = HIBYTE(request);
  if (kind == kKindControl) return "[control]";
  if (kind == kKindProperty) return "[property " + std::to_string(index) + "]";
  if (kind == kKindEvent) return "[event " + std::to_string(index) + "]";
  return {};
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

const std::vector<HelpRequest>& HelpRequests() {
  return Requests();
}

void ClearHelpRequests() {
  Requests().clear();
}

HelpTopic FindHelpTopic(USHORT request) {
  const std::string key = KeyOf(request);
  HelpTopic topic;
  if (key.empty()) return topic;
  std::string_view rest = kHelpTopics;
  bool inTopic = false;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const std::string_view line = Trim(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (line.starts_with("#")) continue;
    if (line.starts_with("[")) {
      if (inTopic) break;
      if (line.starts_with(key)) {
        inTopic = true;
        topic.title = std::string(Trim(line.substr(key.size())));
      }
      continue;
    }
    if (inTopic && !line.empty()) {
      if (!topic.text.empty()) topic.text += ' ';
      topic.text += line;
    }
  }
  return topic;
}

}  // namespace korun

KORUN_API void KOCALLQELHELP(USHORT request, LONG value, FARPTR lpszHelpFile) {
  const char* file = static_cast<const char*>(MapSL(lpszHelpFile));
  korun::HelpRequest r;
  // A help file name is a short path; a far longer text is cut rather than read on.
  if (file != nullptr) r.file.assign(file, strnlen(file, 260));
  r.request = request;
  r.value = value;
  r.title = korun::FindHelpTopic(request).title;
  korun::Requests().push_back(std::move(r));
}
