// KOCALLQELHELP and the help topics. The topics are the marked sections of the user's reference,
// docs/reference.md, built into the library, so that the help the demo shows is the reference
// committed with the code. A topic is the section whose heading follows a line
// "<!-- help: KEY -->", KEY being "control", "property N" or "event N" with N the index the host
// passes with its request; the heading is the topic's title, the paragraphs up to the next
// heading or mark its text.
#include <cstring>
#include <string_view>

#include "contracts/display_runtime.h"
#include "help_text.h"
#include "korun/help.h"
#include "win16/kernel.h"

namespace korun {
namespace {

constexpr BYTE kKindProperty = 1;
constexpr DWORD kMaxHelpPath = 260;
constexpr BYTE kKindEvent = 2;
constexpr BYTE kKindControl = 3;

std::vector<HelpRequest>& Requests() {
  static std::vector<HelpRequest> requests;
  return requests;
}

// The mark that opens a request's topic.
std::string MarkOf(USHORT request) {
  const BYTE kind = LOBYTE(request);
  const BYTE index = HIBYTE(request);
  if (kind == kKindControl) return "<!-- help: control -->";
  if (kind == kKindProperty) return "<!-- help: property " + std::to_string(index) + " -->";
  if (kind == kKindEvent) return "<!-- help: event " + std::to_string(index) + " -->";
  return {};
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Takes the next line off `rest`, trimmed.
std::string_view NextLine(std::string_view* rest) {
  const size_t end = rest->find('\n');
  const std::string_view line = Trim(rest->substr(0, end));
  *rest = end == std::string_view::npos ? std::string_view{} : rest->substr(end + 1);
  return line;
}

bool IsHeading(std::string_view line) {
  return line.starts_with("#");
}

// A paragraph line as the help shows it: the reference's code and emphasis marks dropped.
void AppendPlain(std::string* text, std::string_view line) {
  for (char c : line) {
    if (c != '`' && c != '*') *text += c;
  }
}

// The text of a topic's section: its lines joined by spaces, its paragraphs by line breaks.
std::string SectionText(std::string_view rest) {
  std::string text;
  bool paragraphOpen = false;
  while (!rest.empty()) {
    const std::string_view line = NextLine(&rest);
    if (IsHeading(line) || line.starts_with("<!--")) break;
    if (line.empty()) {
      paragraphOpen = false;
      continue;
    }
    if (!text.empty()) text += paragraphOpen ? ' ' : '\n';
    AppendPlain(&text, line);
    paragraphOpen = true;
  }
  return text;
}

}  // namespace

const std::vector<HelpRequest>& HelpRequests() {
  return Requests();
}

void ClearHelpRequests() {
  Requests().clear();
}

HelpTopic FindHelpTopic(USHORT request) {
  const std::string mark = MarkOf(request);
  HelpTopic topic;
  if (mark.empty()) return topic;
  std::string_view rest = kHelpTopics;
  while (!rest.empty()) {
    if (NextLine(&rest) != mark) continue;
    std::string_view heading;
    while (!rest.empty() && heading.empty()) heading = NextLine(&rest);
    if (!IsHeading(heading)) return topic;  // a mark without its section names no topic
    while (heading.starts_with("#")) heading.remove_prefix(1);
    topic.title = std::string(Trim(heading));
    topic.text = SectionText(rest);
    return topic;
  }
  return topic;
}

}  // namespace korun

KORUN_API void KOCALLQELHELP(USHORT request, LONG value, FARPTR lpszHelpFile) {
  korun::HelpRequest r;
  // A help file name is a short path; a far longer text is cut rather than read on.
  r.file = win16::FarString(lpszHelpFile, korun::kMaxHelpPath);
  r.request = request;
  r.value = value;
  r.title = korun::FindHelpTopic(request).title;
  korun::Requests().push_back(std::move(r));
}
