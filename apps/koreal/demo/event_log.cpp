#include "demo/event_log.h"

#include <charconv>

#include "locale/ansi_text.h"

namespace koreal::demo {
namespace {

// The event's name: what follows the last underscore of the line's first word.
std::string_view EventName(std::string_view line) {
  const std::string_view word = line.substr(0, line.find(' '));
  const size_t under = word.rfind('_');
  return under == std::string_view::npos ? word : word.substr(under + 1);
}

// The five bytes Windows-1252 leaves undefined come back as the control characters of their
// number, which show as nothing; the log shows the replacement character for them.
std::string Utf8(std::string_view bytes) {
  icu::UnicodeString text = FromWindows1252(bytes);
  for (int32_t i = 0; i < text.length(); ++i) {
    if (text[i] >= 0x80 && text[i] <= 0x9F) text.setCharAt(i, 0xFFFD);
  }
  std::string out;
  text.toUTF8String(out);
  return out;
}

struct Named {
  int vk;
  const char* name;
};

// The keys without a letter, a digit or a function number on them.
constexpr Named kNamedKeys[] = {
    {0x03, "Break"},     {0x08, "Backspace"}, {0x09, "Tab"},
    {0x0C, "Clear"},     {0x0D, "Enter"},     {0x10, "Shift"},
    {0x11, "Ctrl"},      {0x12, "Alt"},       {0x13, "Pause"},
    {0x14, "Caps Lock"}, {0x1B, "Esc"},       {0x20, "Space"},
    {0x21, "Page Up"},   {0x22, "Page Down"}, {0x23, "End"},
    {0x24, "Home"},      {0x25, "Left"},      {0x26, "Up"},
    {0x27, "Right"},     {0x28, "Down"},      {0x2C, "Print Screen"},
    {0x2D, "Insert"},    {0x2E, "Delete"},    {0x6A, "Num *"},
    {0x6B, "Num +"},     {0x6D, "Num -"},     {0x6E, "Num ."},
    {0x6F, "Num /"},     {0x90, "Num Lock"},  {0x91, "Scroll Lock"},
    {0xBA, ";"},         {0xBB, "="},         {0xBC, ","},
    {0xBD, "-"},         {0xBE, "."},         {0xBF, "/"},
    {0xC0, "`"},         {0xDB, "["},         {0xDC, "\\"},
    {0xDD, "]"},         {0xDE, "'"},         {0xE2, "<>"},
};

// The number after `key=` in the line, and where it ends; false when there is none.
bool NumberAfter(std::string_view line, std::string_view key, int* value, size_t* end) {
  const size_t at = line.find(key);
  if (at == std::string_view::npos) return false;
  const char* from = line.data() + at + key.size();
  const auto [to, error] = std::from_chars(from, line.data() + line.size(), *value);
  if (error != std::errc() || to == from) return false;
  *end = static_cast<size_t>(to - line.data());
  return true;
}

// What a KeyAscii stands for: the character (its Windows-1252 byte), or the control key it is.
std::string CharacterName(int ascii) {
  switch (ascii) {
    case 8:
      return "Backspace";
    case 9:
      return "Tab";
    case 10:
      return "Ctrl+Enter";
    case 13:
      return "Enter";
    case 27:
      return "Esc";
    case 32:
      return "Space";
    default:
      break;
  }
  if (ascii > 0 && ascii < 32) return "Ctrl+" + std::string(1, static_cast<char>('@' + ascii));
  if (ascii < 32 || ascii > 255 || ascii == 127) return "";
  return std::string(1, static_cast<char>(ascii));
}

}  // namespace

const char* KindName(EventKind kind) {
  switch (kind) {
    case EventKind::Keys:
      return "Keys";
    case EventKind::Mouse:
      return "Mouse";
    case EventKind::Focus:
      return "Focus";
    case EventKind::Control:
      return "Control";
  }
  return "";
}

EventKind KindOf(std::string_view line) {
  const std::string_view name = EventName(line);
  if (name == "KeyDown" || name == "KeyPress" || name == "KeyUp") return EventKind::Keys;
  if (name == "MouseDown" || name == "MouseMove" || name == "MouseUp" || name == "Click" ||
      name == "DblClick" || name == "DragDrop" || name == "DragOver") {
    return EventKind::Mouse;
  }
  if (name == "GotFocus" || name == "LostFocus") return EventKind::Focus;
  return EventKind::Control;
}

std::string KeyName(int vk) {
  if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return std::string(1, char(vk));
  // A prefix and the key's number, appended in order to one string.
  const auto numbered = [](const char* prefix, int number) {
    std::string named = prefix;
    named += std::to_string(number);
    return named;
  };
  if (vk >= 0x60 && vk <= 0x69) return numbered("Num ", vk - 0x60);
  if (vk >= 0x70 && vk <= 0x87) return numbered("F", vk - 0x70 + 1);
  for (const Named& k : kNamedKeys) {
    if (k.vk == vk) return k.name;
  }
  return "";
}

std::string LogLine(std::string_view line) {
  std::string shown(line);
  int value = 0;
  size_t end = 0;
  const std::string_view name = EventName(line);
  if ((name == "KeyDown" || name == "KeyUp") && NumberAfter(line, " KeyCode=", &value, &end)) {
    if (const std::string key = KeyName(value); !key.empty()) shown.insert(end, " (" + key + ")");
  } else if (name == "KeyPress" && NumberAfter(line, " KeyAscii=", &value, &end)) {
    if (const std::string c = CharacterName(value); !c.empty()) shown.insert(end, " (" + c + ")");
  }
  return Utf8(shown);
}

void EventFilter::Show(EventKind kind, bool on) {
  if (on_[static_cast<size_t>(kind)] == on) return;
  on_[static_cast<size_t>(kind)] = on;
  looked_ = 0;
  through_.clear();
}

const std::vector<size_t>& EventFilter::Through(const std::vector<std::string>& events) {
  // Emptied since (by the panels' Clear or a script's clear_events()), though it may have grown
  // again: its first or its last event looked at are no longer where they were.
  const bool emptied = events.size() < looked_ ||
                       (looked_ > 0 && (events.front() != first_ || events[looked_ - 1] != last_));
  if (emptied) {
    looked_ = 0;
    through_.clear();
  }
  for (; looked_ < events.size(); ++looked_) {
    if (shows(KindOf(events[looked_]))) through_.push_back(looked_);
  }
  if (!events.empty()) {
    first_ = events.front();
    last_ = events.back();
  }
  return through_;
}

}  // namespace koreal::demo
